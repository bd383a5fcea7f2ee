#include "storage/jet/jet_reader_process.h"

#include "platform/paths.h"
#include "platform/reader_program.h"
#include "storage/jet/jet_stream.h"

namespace quorvan {

namespace {

// Exit statuses of the reader program.
constexpr int kProgramRead = 0;
constexpr int kProgramNotDatabase = 2;

}  // namespace

QString JetReaderProgram() { return ExecutableFolder() + QStringLiteral("/quorvan-jet-reader"); }

JetReaderRun RunJetReader(const QString& file, qint64 maxStreamBytes, std::chrono::milliseconds deadline) {
    // The program's whole environment: texts of the database come as UTF-8; those of a Jet 3 database,
    // which are stored in the code page of the system that wrote them, in the simplified Chinese one.
    QByteArrayList environment = {"MDB_ICONV=UTF-8", "MDB_JET3_CHARSET=CP936", "LC_ALL=C"};
    // Set by the tests only (jet_stream.h).
    const QByteArray probe = qgetenv(jet::kTestAllocationVariable);
    if (!probe.isEmpty()) environment << QByteArray(jet::kTestAllocationVariable) + '=' + probe;
    ReaderProgramRun program =
        RunReaderProgram(JetReaderProgram(), file, environment, maxStreamBytes, deadline);
    JetReaderRun run;
    if (program.status == ReaderProgramRun::Status::kNoProgram) return run;
    if (program.status == ReaderProgramRun::Status::kExited && program.exitCode == kProgramRead) {
        run.status = JetReaderRun::Status::kRead;
        run.stream = std::move(program.output);
    } else if (program.status == ReaderProgramRun::Status::kExited &&
               program.exitCode == kProgramNotDatabase) {
        run.status = JetReaderRun::Status::kNotDatabase;
    } else {
        run.status = JetReaderRun::Status::kDamaged;
    }
    return run;
}

}  // namespace quorvan
