// The windows dialog of the tabbed area and the document menu at the right end of the tab bar: both list
// the open forms by title and act on the one chosen, not on the active one.

#include "shell/windows_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "shell/command_table.h"
#include "shell/main_client_area.h"
#include "shell/tab_document_menu.h"
#include "tests/shell/shell_harness.h"

namespace quorvan::shelltest {
namespace {

constexpr int kClassForm = 32777;  // "班级信息": its view refuses to close

// Every close event is ignored, so a sub-window holding this form stays open when asked to close.
// The close test relies on this to check that a refusing form is kept and stays chosen.
class StubbornForm : public QLabel {
  protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// The forms are registered in SetUp, before any Start, because MakeApp passes handlers_ to the
// program as it builds it.
class WindowsDialogTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The two plain forms are bare QLabels, and the binding's other two members are left null.
        for (int id : {kSubjectForm, kGradeForm})
            handlers_.RegisterForm(id, FormBinding{[](CCourseDoc&) { return new QLabel; }, nullptr, nullptr});
        handlers_.RegisterForm(kClassForm,
                               FormBinding{[](CCourseDoc&) { return new StubbornForm; }, nullptr, nullptr});
    }
    // The program with the three forms open, the last one active.
    CMainFrame& StartWithForms() {
        // The forms open over a freshly written timetable. The order of the OpenForm calls gives
        // the list order 科目信息, 年级信息, 班级信息 and leaves 班级信息 active, which the tests expect as row 2.
        CMainFrame& frame = Start({WriteTimetable("a.ruz")});
        for (int id : {kSubjectForm, kGradeForm, kClassForm}) frame.OpenForm(id);
        return frame;
    }
    QString ActiveTitle() {
        // When no sub-window is active, the title is empty.
        const QMdiSubWindow* active = app_->MainFrame()->ClientArea()->activeSubWindow();
        return active != nullptr ? active->windowTitle() : QString();
    }
    static QStringList Titles(const QListWidget& list) {
        QStringList titles;
        for (int row = 0; row < list.count(); ++row) titles << list.item(row)->text();
        return titles;
    }
    // The selection is cleared first, so the given rows replace any earlier choice. An empty list
    // leaves nothing chosen.
    static void Choose(QListWidget& list, std::initializer_list<int> rows) {
        list.clearSelection();
        for (int row : rows) list.item(row)->setSelected(true);
    }
    // Runs `open`, which shows a modal dialog, and records the title of that dialog before closing it.
    static QString ModalTitleShownBy(const std::function<void()>& open) {
        QString title;
        // open() blocks until the modal dialog closes, so this zero-delay timer fires inside the
        // dialog's own event loop. It keeps the title only when the modal is a WindowsDialog, then
        // rejects it so that open() returns. If no modal is up when it fires, the title stays
        // empty.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                title = qobject_cast<WindowsDialog*>(modal) != nullptr ? modal->windowTitle() : QString();
                static_cast<QDialog*>(modal)->reject();
            }
        });
        open();
        return title;
    }
};

TEST_F(WindowsDialogTest, TheDialogListsTheFormsAndActivatesTheChosenOne) {
    CMainFrame& frame = StartWithForms();
    WindowsDialog dialog(*frame.ClientArea(), &frame);
    EXPECT_EQ(dialog.ActivateButton()->text(), Q("激活"));
    EXPECT_EQ(dialog.CloseButton()->text(), Q("关闭窗口"));
    EXPECT_EQ(dialog.OkButton()->text(), Q("确定"));
    EXPECT_EQ(Titles(*dialog.List()), QStringList({Q("科目信息"), Q("年级信息"), Q("班级信息")}));
    EXPECT_EQ(dialog.List()->currentRow(), 2);  // the active form starts chosen

    // With two rows chosen, Activate is disabled because it acts on one form, while Close stays
    // enabled. With no rows chosen, Close is disabled too.
    Choose(*dialog.List(), {0, 1});
    EXPECT_FALSE(dialog.ActivateButton()->isEnabled());
    EXPECT_TRUE(dialog.CloseButton()->isEnabled());
    Choose(*dialog.List(), {});
    EXPECT_FALSE(dialog.CloseButton()->isEnabled());

    Choose(*dialog.List(), {0});
    // Activate works on row 0 although row 2 is the active form. It accepts the dialog and closes
    // nothing, so all three sub-windows remain.
    QTest::mouseClick(dialog.ActivateButton(), Qt::LeftButton);
    EXPECT_EQ(ActiveTitle(), Q("科目信息"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(frame.ClientArea()->subWindowList().size(), 3);
}

TEST_F(WindowsDialogTest, OkActivatesOnlyASingleChoice) {
    CMainFrame& frame = StartWithForms();
    {
        WindowsDialog dialog(*frame.ClientArea(), &frame);
        // OK with two rows chosen still accepts the dialog but leaves 班级信息 active. The second
        // dialog shows that OK with one row activates that row.
        Choose(*dialog.List(), {0, 1});
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(ActiveTitle(), Q("班级信息"));
    }
    WindowsDialog dialog(*frame.ClientArea(), &frame);
    Choose(*dialog.List(), {1});
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(ActiveTitle(), Q("年级信息"));
}

TEST_F(WindowsDialogTest, CloseWindowsClosesTheChosenFormsAndKeepsOneThatRefuses) {
    CMainFrame& frame = StartWithForms();
    WindowsDialog dialog(*frame.ClientArea(), &frame);
    // A QPointer is held to prove the sub-window is actually destroyed, not only hidden.
    QPointer<QMdiSubWindow> subjects = frame.ClientArea()->subWindowList().at(0);
    Choose(*dialog.List(), {0, 2});
    // Rows 0 and 2 are closed. Row 2 refuses, so the list keeps 年级信息 and 班级信息, with the refusing
    // one still selected.
    QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
    EXPECT_EQ(Titles(*dialog.List()), QStringList({Q("年级信息"), Q("班级信息")}));
    EXPECT_EQ(dialog.List()->selectedItems().size(), 1);  // the refusing form stays chosen
    // Deferred deletions are flushed, so the closed sub-window is gone before the QPointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(subjects.isNull());
    EXPECT_EQ(frame.ClientArea()->subWindowList().size(), 2);
    // Closing forms leaves the timetable open.
    EXPECT_TRUE(Doc().IsOpen());
}

TEST_F(WindowsDialogTest, TheTabMenuListsTheFormsAndEndsWithTheWindowsDialog) {
    CMainFrame& frame = StartWithForms();
    TabDocumentMenu& menu = *frame.DocumentMenu();
    // Fill builds the menu from the current sub-windows: three titles, a separator, and the
    // windows-dialog entry, five actions in all.
    menu.Fill();
    const QList<QAction*> items = menu.Menu()->actions();
    ASSERT_EQ(items.size(), 5);
    QStringList titles;
    for (int i = 0; i < 3; ++i) titles << items[i]->text();
    EXPECT_EQ(titles, QStringList({Q("科目信息"), Q("年级信息"), Q("班级信息")}));
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_EQ(items[4]->text(), Q("窗口(&W)..."));

    // Triggering a title activates that form.
    items[1]->trigger();
    EXPECT_EQ(ActiveTitle(), Q("年级信息"));
    // The menu's last item and the kIdWindowsDialog command both open the same modal dialog titled
    // 窗口.
    EXPECT_EQ(ModalTitleShownBy([&] { items[4]->trigger(); }), Q("窗口"));
    EXPECT_EQ(ModalTitleShownBy([&] { EXPECT_TRUE(frame.RunCommand(kIdWindowsDialog)); }), Q("窗口"));
}

TEST_F(WindowsDialogTest, TheMenuButtonSitsAtTheRightEndOfTheTabBar) {
    CMainFrame& frame = StartWithForms();
    QTabBar* tabs = frame.ClientArea()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(tabs->isVisible());
    const QToolButton* button = frame.DocumentMenu()->Button();
    EXPECT_TRUE(button->isVisible());
    // The button starts one pixel right of the tab bar's right edge, shares its top, and ends on
    // the client area's last column.
    EXPECT_EQ(button->geometry().left(), tabs->geometry().right() + 1);
    EXPECT_EQ(button->geometry().top(), tabs->geometry().top());
    EXPECT_EQ(button->geometry().right(), frame.ClientArea()->width() - 1);

    // After the frame shrinks by 100 pixels and events are processed, the layout is redone, and
    // the button is again flush with both edges.
    frame.resize(frame.width() - 100, frame.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(button->geometry().left(), tabs->geometry().right() + 1);
    EXPECT_EQ(button->geometry().right(), frame.ClientArea()->width() - 1);
}

}  // namespace
}  // namespace quorvan::shelltest
