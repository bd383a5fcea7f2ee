// The desktop opener hands a saved file to the desktop's opener program and learns from its exit code
// whether an application took it. Stand-in programs play the desktop's opener here.

#include "controls/desktop_opener.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "test_text.h"

namespace quorvan {
namespace {

class DesktopOpenerTest : public ::testing::Test {
  protected:
    // A stand-in opener program that writes its argument count and first argument to "args", then
    // exits with `code`.
    QString Program(int code) {
        const QString path = dir_.filePath(QString::asprintf("opener%d", code));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString::asprintf("#!/bin/sh\nprintf '%%s\\n%%s\\n' \"$#\" \"$1\" > '%s'\nexit %d\n",
                                     qPrintable(dir_.filePath(Q("args"))), code)
                       .toUtf8());
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }
    // Lets the event loop run until the opener's programs have ended (a deadline, not a pause).
    static void WaitForOpenings(const DesktopOpener& opener) {
        const QDeadlineTimer deadline(30000);
        while (opener.Running() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        ASSERT_EQ(opener.Running(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QTemporaryDir dir_;
};

TEST_F(DesktopOpenerTest, AnOpenerProgramThatExitsWithAnErrorIsAFailureReportedLater) {
    const QString file = dir_.filePath(Q("教师 信息-1.xlsx"));
    struct Case {
        int code;
        bool failed;
    } const cases[] = {{0, false}, {3, true}, {4, true}};
    for (const Case& c : cases) {
        DesktopOpener opener(Program(c.code));
        int failures = 0;
        EXPECT_TRUE(opener.OpenSavedPath(file, [&failures] { ++failures; })) << c.code;
        WaitForOpenings(opener);
        EXPECT_EQ(failures, c.failed ? 1 : 0) << c.code;
        // One argument, the file's URL: no shell, no option.
        QFile args(dir_.filePath(Q("args")));
        ASSERT_TRUE(args.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(args.readAll()).split(u'\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], Q("1"));
        EXPECT_EQ(QUrl::fromEncoded(lines[1].toUtf8()).toLocalFile(), file);
    }
}

TEST_F(DesktopOpenerTest, WithoutAnOpenerProgramNothingStartsAndTheFailureIsAtOnce) {
    DesktopOpener opener(dir_.filePath(Q("no-such-opener")));
    int failures = 0;
    EXPECT_FALSE(opener.OpenSavedPath(dir_.filePath(Q("a.xlsx")), [&failures] { ++failures; }));
    EXPECT_FALSE(opener.OpenSavedPath(QString(), [&failures] { ++failures; }));
    EXPECT_EQ(opener.Running(), 0);
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace quorvan
