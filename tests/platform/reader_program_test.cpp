/*
 * Tests RunReaderProgram, which runs an outside program on a file name and collects its output
 * within a byte limit and a deadline. Small shell scripts written into a temporary folder are run
 * in its place, so each outcome can be produced on demand: a normal exit, a hang, endless output,
 * or no program at all.
 */
#include "platform/reader_program.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>

namespace quorvan {
namespace {

using namespace std::chrono_literals;

// A stand-in for a reader program: a shell script with the given body.
QString FakeReader(const QTemporaryDir& dir, const QString& name, const QByteArray& body) {
    // The script goes into the test's own temporary folder, which is removed along with it.
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    // Owner-only permissions that include execute, so the script can be started.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

TEST(ReaderProgramTest, AProgramThatEndsGivesItsOutputAndExitCode) {
    QTemporaryDir dir;
    // The script echoes its first argument, so the output shows that the file name reached it.
    const QString program = FakeReader(dir, QStringLiteral("ends"), "echo \"$1\"; exit 3");
    const ReaderProgramRun run = RunReaderProgram(program, QStringLiteral("school.qv"), {}, 1024, 10s);
    EXPECT_EQ(run.status, ReaderProgramRun::Status::kExited);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.output, "school.qv\n");
}

TEST(ReaderProgramTest, AProgramThatHangsOrWritesTooMuchIsStoppedAndFails) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray body;
    } cases[] = {
        {"hangs silently", "exec /bin/sleep 60"},
        {"hangs after writing", "echo partial; exec /bin/sleep 60"},
        {"writes without end", "while :; do echo 0123456789abcdef; done"},
    };
    for (const Case& c : cases) {
        const QString program = FakeReader(dir, QString::fromLatin1(c.name).replace(u' ', u'_'), c.body);
        const auto started = std::chrono::steady_clock::now();
        // A 64 KiB limit and 500 ms: the sleeps outlast the deadline, and the loop can outrun the
        // byte limit first.
        const ReaderProgramRun run =
            RunReaderProgram(program, QStringLiteral("school.qv"), {}, 64 * 1024, 500ms);
        // Stopped at the deadline, never at the end of the program's sleep.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 30s) << c.name;
        EXPECT_EQ(run.status, ReaderProgramRun::Status::kFailed) << c.name;
        // Output is dropped on failure, even the line written before a hang.
        EXPECT_TRUE(run.output.isEmpty()) << c.name;
    }
}

TEST(ReaderProgramTest, AMissingProgramIsReportedAsSuch) {
    const ReaderProgramRun run =
        RunReaderProgram(QStringLiteral("/nonexistent/reader"), QStringLiteral("school.qv"), {}, 1024, 1s);
    // A path that does not exist gives kNoProgram, which is kept apart from a failed run.
    EXPECT_EQ(run.status, ReaderProgramRun::Status::kNoProgram);
}

}  // namespace
}  // namespace quorvan
