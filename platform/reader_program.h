#pragma once
// Runs a reader program on a file in a process of its own and collects what it writes to standard output.
// Libraries that read damaged files unsafely run only in such a process: whatever a file does to them,
// the caller sees a run that failed. The program gets no input, its warnings go nowhere, and its whole
// environment is the one given.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <chrono>

namespace quorvan {

struct ReaderProgramRun {
    enum class Status {
        kExited,     // the program ended by itself with `exitCode`; `output` holds what it wrote
        kNoProgram,  // the program could not be started
        kFailed,     // the program was killed or crashed, or wrote more than it may
    };
    Status status = Status::kNoProgram;
    int exitCode = -1;
    QByteArray output;
};

// A program that has not finished writing by then is stopped: a reader blocked on a lock, a FIFO or a
// damaged file never hangs its caller.
inline constexpr std::chrono::milliseconds kReaderProgramDeadline{180'000};

// Runs `program` with the one argument `file`; output growing beyond `maxOutputBytes`, or a run still
// writing at the deadline, stops the program and fails the run.
ReaderProgramRun RunReaderProgram(const QString& program, const QString& file,
                                  const QByteArrayList& environment, qint64 maxOutputBytes,
                                  std::chrono::milliseconds deadline = kReaderProgramDeadline);

}  // namespace quorvan
