// quorvan-cli schedule, run as a user would: the report on standard output, the result in the written
// timetable, the same timetable again from the same seed.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/cli_runner.h"
#include "paike_fixture.h"

namespace {

// Whether the process has a handler of its own for the signal: its bit in the SigCgt mask of the process's
// status.
bool CatchesSignal(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

class CliScheduleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        home_ = dir_.filePath(QStringLiteral("home"));
        school_ = dir_.filePath(QStringLiteral("school.ruz"));
        const CliRun run = RunCli(
            home_, {QStringLiteral("sample"), QStringLiteral("--size"), QStringLiteral("medium"), school_});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    CliRun Schedule(const QString& out, QStringList options) {
        return RunCli(home_, QStringList{QStringLiteral("schedule"), school_, out} + options);
    }

    QTemporaryDir dir_;
    QString home_;
    QString school_;
};

TEST_F(CliScheduleTest, ReportsSavesAndReproducesFromASeed) {
    const QStringList options{QStringLiteral("--seed"), QStringLiteral("9"), QStringLiteral("--runs"),
                              QStringLiteral("2")};
    const CliRun first = Schedule(Path("a.ruz"), options);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.startsWith(
        QStringLiteral("已完成排课/总节数:848 / 848\r\n\r\n排课完成!完成度:100%\r\n用时:")))
        << first.out.left(200).toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("\r\n\r\n以下是排课过程中的信息:\r\n\r\n排课开始.\r\n")));
    EXPECT_TRUE(first.out.endsWith(QStringLiteral("\r\n已经完成排课..\r\n\n多次排课的最高完成度:100%\n")));

    const CliRun second = Schedule(Path("b.ruz"), options);
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    const CliRun dumpA = RunCli(home_, {QStringLiteral("dump"), Path("a.ruz")});
    const CliRun dumpB = RunCli(home_, {QStringLiteral("dump"), Path("b.ruz")});
    ASSERT_EQ(dumpA.exitCode, 0);
    EXPECT_EQ(dumpA.outBytes, dumpB.outBytes);
    const CliRun info = RunCli(home_, {QStringLiteral("info"), Path("a.ruz")});
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("\nCourseAll +896\n"))))
        << info.out.toStdString();
}

TEST_F(CliScheduleTest, ChosenClassesOnlyAndClearRefusals) {
    const CliRun one =
        Schedule(Path("c.ruz"), {QStringLiteral("--classes"), QStringLiteral("00101,00102"),
                                 QStringLiteral("--speed"), QStringLiteral("3"), QStringLiteral("--save"),
                                 QStringLiteral("last"), QStringLiteral("--no-raise")});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    EXPECT_TRUE(one.out.contains(QStringLiteral("本次总共要安排 ")));
    EXPECT_FALSE(one.out.startsWith(QStringLiteral("已完成排课/总节数:848")));

    const CliRun unknown = Schedule(Path("d.ruz"), {QStringLiteral("--classes"), QStringLiteral("99999")});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.err, QStringLiteral("找不到班级: 99999\n"));
    for (const QStringList& bad : {QStringList{QStringLiteral("--speed"), QStringLiteral("4")},
                                   QStringList{QStringLiteral("--runs"), QStringLiteral("0")},
                                   QStringList{QStringLiteral("--save"), QStringLiteral("first")},
                                   QStringList{QStringLiteral("--seed")}}) {
        EXPECT_EQ(Schedule(Path("e.ruz"), bad).exitCode, 2) << bad.join(u' ').toStdString();
    }
    const CliRun missing = RunCli(home_, {QStringLiteral("schedule"), Path("none.ruz"), Path("f.ruz")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(missing.err.isEmpty());
}

// The target is checked before the input is read and before any run: a name the save would not write
// as given, a missing folder, an empty class list, and the XML question answered No.
TEST_F(CliScheduleTest, TargetsAndClassListsAreRefusedBeforeTheRun) {
    const QByteArray school = [&] {
        QFile file(school_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    struct Case {
        QString out;
        QStringList options;
        int exitCode;
        const char* error;  // the start of standard error
    } cases[] = {
        {Path("school.result"), {}, 1, "不能保存到"},
        {Path("missing/out.ruz"), {}, 1, "写入文件:"},
        {Path("out.ruz"), {QStringLiteral("--classes"), QString()}, 2, "选项 --classes 的值无效:\n用法"},
        {Path("out.ruz"),
         {QStringLiteral("--classes"), QStringLiteral(",")},
         2,
         "选项 --classes 的值无效:,\n用法"},
        {Path("out.qv"), {}, 1, "提示: 以XML格式(.qv)保存时"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out.toStdString());
        const CliRun run = Schedule(c.out, c.options);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.error))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.left(200).toStdString();
        EXPECT_FALSE(QFile::exists(c.out));
    }
    QFile file(school_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), school);

    const CliRun yes =
        Schedule(Path("out.qv"), {QStringLiteral("--yes"), QStringLiteral("--seed"), QStringLiteral("3")});
    EXPECT_EQ(yes.exitCode, 0) << yes.err.toStdString();
    EXPECT_EQ(yes.err.count(QStringLiteral("以XML格式(.qv)保存时")), 1);
    EXPECT_TRUE(QFile::exists(Path("out.qv")));
}

// Ctrl+C stops the runs; the result so far is still written, and the caller learns it was interrupted.
TEST_F(CliScheduleTest, AnInterruptedRunWritesItsResultAndSaysSo) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVAN_HOME"), home_);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUORVAN_CLI), {QStringLiteral("schedule"), school_, Path("out.ruz"),
                                                QStringLiteral("--runs"), QStringLiteral("100000")});
    // Ctrl+C comes once the runs are under way: their handler of it is in place. A hundred thousand runs
    // take far longer than the whole test.
    ASSERT_TRUE(process.waitForStarted(60000));
    const QDeadlineTimer deadline(60000);
    while (!CatchesSignal(process.processId(), SIGINT)) {
        ASSERT_FALSE(deadline.hasExpired());
        ASSERT_FALSE(process.waitForFinished(10)) << process.readAllStandardError().toStdString();
    }
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).endsWith(QStringLiteral("排课已被中断\n")));
    EXPECT_TRUE(QFile::exists(Path("out.ruz")));
}

}  // namespace
