// The watch of the test programs over modal windows: a window opened modal that nobody answers fails
// the running test with its title and text and is closed, so that the test ends instead of waiting.

#include "unanswered_modal_watch.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <chrono>

namespace quorvan {
namespace {

// A watch of its own with a short deadline: the program-wide one would take its full time.
constexpr std::chrono::milliseconds kShortDeadline{20};

void LeaveAQuestionUnanswered() {
    UnansweredModalWatch watch(kShortDeadline);
    QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), QStringLiteral("确定要删除吗?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.exec();
}

void LeaveADialogUnanswered() {
    UnansweredModalWatch watch(kShortDeadline);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("页面设置"));
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST(UnansweredModalWatch, AnUnansweredMessageBoxFailsTheTestWithItsTitleAndTextAndCloses) {
    EXPECT_NONFATAL_FAILURE(LeaveAQuestionUnanswered(), "QMessageBox \"提示\": 确定要删除吗?");
}

TEST(UnansweredModalWatch, AnUnansweredDialogFailsTheTestWithItsTitleAndCloses) {
    EXPECT_NONFATAL_FAILURE(LeaveADialogUnanswered(),
                            "left open with nobody answering it: QDialog \"页面设置\"");
}

}  // namespace
}  // namespace quorvan
