// The ribbon's "电脑自动排课" opens the scheduling dialog modally on the open timetable, with the result
// viewer the program was given.

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QTreeWidget>

#include "controls/zov_ribbon_bar.h"
#include "scheduler/dialog/paike_dlg.h"
#include "shell/command_table.h"
#include "tests/shell/shell_harness.h"

namespace quorvan::shelltest {
namespace {

class PaikeCommandTest : public ShellTest {};

// This test builds its own program instead of calling Start, so that resultViewer can be a
// counter. The count shows that the dialog uses the viewer it was given.
TEST_F(PaikeCommandTest, TheRibbonOpensTheDialogOnTheOpenTimetable) {
    int viewed = 0;
    ShellServices services;
    services.prompt = &prompt_;
    services.files = &files_;
    services.resultViewer = [&](QWidget*, const CCourseDoc&) { ++viewed; };
    app_ = std::make_unique<CCourseApp>(std::move(services));
    ASSERT_TRUE(app_->InitInstance({WriteTimetable("a.ruz")}));
    CMainFrame& frame = *app_->MainFrame();
    QAbstractButton* button = frame.Ribbon()->CommandButton(kIdPaike);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), Q("电脑自动排课"));

    int classes = -1;
    bool sawDialog = false;
    // The zero-delay timer fires once the modal dialog's event loop is running. If no CPaikeDlg is
    // the active modal widget then, sawDialog stays false and the test fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CPaikeDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        sawDialog = true;
        EXPECT_EQ(dialog->parentWidget(), &frame);
        auto* tree = dialog->findChild<QTreeWidget*>(Q("id1094"));
        // The children of the tree's first top-level item must number as many as the document's
        // classes.
        classes = tree->topLevelItem(0)->childCount();
        // This click must call the viewer exactly once. Rejecting afterwards ends the modal loop
        // so RunCommand returns.
        dialog->findChild<QAbstractButton*>(Q("id1063"))->click();
        dialog->reject();
    });
    EXPECT_TRUE(frame.RunCommand(kIdPaike));
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(classes, Doc().current.tables.BanjiInfo.Count());
    EXPECT_EQ(viewed, 1);
}

}  // namespace
}  // namespace quorvan::shelltest
