#pragma once
// Runs the database reader program (quorvan-jet-reader, installed beside the executables) on a Jet
// database file and collects the stream of its tables. The database library works only in that
// separate process: whatever a damaged file does to it, this process sees a run that failed.

#include <QByteArray>
#include <QString>
#include <chrono>

#include "platform/reader_program.h"

namespace quorvan {

struct JetReaderRun {
    enum class Status {
        kRead,         // `stream` holds everything the program wrote; it ended successfully
        kNoProgram,    // the program could not be started
        kNotDatabase,  // the library could not open the file as a database
        kDamaged,      // the program failed while reading, or wrote more than it may
    };
    Status status = Status::kNoProgram;
    QByteArray stream;
};

// The path of the reader program.
QString JetReaderProgram();

// The wall-clock time a read may take (the program's own CPU and memory limits bound the rest).
constexpr std::chrono::milliseconds kJetReaderDeadline = kReaderProgramDeadline;

// Runs the program on `file`; a stream growing beyond `maxStreamBytes`, or a run past the deadline,
// stops the program and counts as damaged.
JetReaderRun RunJetReader(const QString& file, qint64 maxStreamBytes,
                          std::chrono::milliseconds deadline = kJetReaderDeadline);

}  // namespace quorvan
