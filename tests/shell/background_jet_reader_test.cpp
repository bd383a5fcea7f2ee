#include "shell/background_jet_reader.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include "tests/shell/shell_harness.h"

namespace quorvan {
namespace {

// A database reader that takes its time and notes the thread it ran on.
class SlowJetReader : public JetTimetableReader {
  public:
    OpenResult Open(const QString&, JetError& error) override {
        thread = QThread::currentThread();
        QThread::msleep(400);
        error.description = QStringLiteral("不是数据库");
        return OpenResult::kNoDatabase;
    }
    bool UpgradeSchema() override { return false; }
    bool Load(CCourseDoc&) override { return false; }
    void Close() override {}
    QThread* thread = nullptr;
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
