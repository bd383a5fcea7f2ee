/*
 * Checks that BackgroundJetReader hands Open to another thread and keeps the user interface
 * running behind a modal progress dialog meanwhile. SlowJetReader blocks in Open until a timer on
 * the UI thread has looked at the active modal widget and released the semaphore. The test thereby
 * proves both the thread switch and that events were served while waiting.
 */
#include "shell/background_jet_reader.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include "tests/shell/shell_harness.h"

namespace quorvan {
namespace {

// A database reader that notes the thread it ran on and takes until the user interface has been served
// (or a minute has passed).
class SlowJetReader : public JetTimetableReader {
  public:
    OpenResult Open(const QString&, JetError& error) override {
        thread = QThread::currentThread();
        // Waits for the timer's release, so Open cannot return before the UI thread has run; the
        // one-minute limit keeps a broken reader from hanging the test.
        served.tryAcquire(1, 60000);
        error.description = QStringLiteral("不是数据库");
        return OpenResult::kNoDatabase;
    }
    bool UpgradeSchema() override { return false; }
    bool Load(CCourseDoc&) override { return false; }
    void Close() override {}
    QThread* thread = nullptr;
    QSemaphore served;
};

TEST(BackgroundJetReaderTest, TheReadRunsOffTheUiThreadUnderABusyBox) {
    SlowJetReader slow;
    BackgroundJetReader reader(slow, nullptr);
    bool busyShown = false;
    bool uiServed = false;
    QTimer::singleShot(100, [&] {
        uiServed = true;
        auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        busyShown = box != nullptr && box->isVisible();
        slow.served.release();
    });
    JetError error;
    EXPECT_EQ(reader.Open(QStringLiteral("old.qv"), error), JetTimetableReader::OpenResult::kNoDatabase);
    EXPECT_EQ(error.description, QStringLiteral("不是数据库"));
    EXPECT_NE(slow.thread, QThread::currentThread());
    EXPECT_TRUE(uiServed);
    EXPECT_TRUE(busyShown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace quorvan
