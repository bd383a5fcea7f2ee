// quorvan-cli started with Ctrl+C ignored (under nohup, as a background job): the signal stays ignored,
// and a scheduling run goes on to its end.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "app/cli_runner.h"
#include "test_text.h"

namespace quorvan {
namespace {

TEST(CliIgnoredInterrupt, AScheduleRunGoesOnToItsEnd) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath(S("home"));
    const QString in = dir.filePath(S("in.ruz"));
    const QString out = dir.filePath(S("out.ruz"));
    ASSERT_EQ(RunCli(home, {S("sample"), S("--size"), S("small"), in}).exitCode, 0);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(S("QUORVAN_HOME"), home);
    process.setProcessEnvironment(env);
    process.setChildProcessModifier([] { std::signal(SIGINT, SIG_IGN); });
    process.start(S(QUORVAN_CLI), {S("schedule"), in, out, S("--seed"), S("1"), S("--runs"), S("3")});
    ASSERT_TRUE(process.waitForStarted());
    // Ctrl+C again and again while the program works: every one is ignored.
    const QDeadlineTimer deadline(300000);
    while (!process.waitForFinished(5) && !deadline.hasExpired()) ::kill(process.processId(), SIGINT);
    ASSERT_EQ(process.state(), QProcess::NotRunning);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(out));
}

}  // namespace
}  // namespace quorvan
