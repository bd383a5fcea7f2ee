// The print workbench's panels ("打印课程表", "设置课程表参数", "导出课程表") under the window manager: how
// they stack when they come back with the workbench's tab.

#include <QAbstractButton>
#include <QTest>

#include "print/views/print_course_panels.h"
#include "tests/window_manager/window_manager_test.h"

namespace quorvan::wmtest {
namespace {

constexpr int kSubjectForm = 32771;  // "科目信息"

class WorkbenchPanelsWindowTest : public WindowManagerTest {
  protected:
    // The workbench open with its three panels shown by their buttons, in the order given; the panels in
    // that order.
    QList<QWidget*> OpenPanels(const QStringList& buttons) {
        StartMaximised();
        workbench_ = frame_->OpenForm(kPrintForm);
        if (workbench_ == nullptr) return {};
        QList<QWidget*> panels;
        for (const QString& button : buttons) {
            workbench_->widget()->findChild<QAbstractButton*>(button)->click();
            for (PrintCoursePanel* panel : workbench_->widget()->findChildren<PrintCoursePanel*>()) {
                if (panel->isVisible() && !panels.contains(panel)) panels << panel;
            }
        }
        EXPECT_EQ(panels.size(), buttons.size());
        EXPECT_TRUE(AwaitOnScreen(panels));
        return panels;
    }
    static QList<xcb_window_t> XWindows(const QList<QWidget*>& windows) {
        QList<xcb_window_t> ids;
        for (QWidget* window : windows) ids << XWindow(window);
        return ids;
    }

    CChildFrame* workbench_ = nullptr;
};

// Stacked as they were when the workbench's tab left the front, round after round: the panels shown last
// on top, and a panel the user brought up (its title bar clicked) over the others.
TEST_F(WorkbenchPanelsWindowTest, TheyComeBackWithTheirTabStackedAsTheyWere) {
    const QList<QWidget*> panels = OpenPanels({Q("show_print"), Q("show_settings"), Q("show_export")});
    ASSERT_EQ(panels.size(), 3);
    const QList<xcb_window_t> ids = XWindows(panels);
    EXPECT_EQ(StackedOrder(ids), ids);
    CChildFrame* other = frame_->OpenForm(kSubjectForm);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(AwaitOffScreen(panels));
    Front(workbench_);
    ASSERT_TRUE(AwaitOnScreen(panels));
    EXPECT_EQ(StackedOrder(ids), ids);
    // Brought up by the user: "设置课程表参数" goes on top.
    const QRect settings = FrameOnScreen(ids[1]);
    const QPoint title(settings.center().x(), (settings.top() + panels[1]->mapToGlobal(QPoint()).y()) / 2);
    ASSERT_FALSE(FrameOnScreen(ids[0]).contains(title) || FrameOnScreen(ids[2]).contains(title));
    ASSERT_TRUE(Xdotool({Q("mousemove"), Q("--sync"), QString::number(title.x()), QString::number(title.y()),
                         Q("click"), Q("1")}));
    const QList<xcb_window_t> raised{ids[0], ids[2], ids[1]};
    ASSERT_TRUE(WaitUntil([&] { return StackedOrder(ids) == raised; }));
    // Moved by the user: "打印课程表" dragged by its title bar.
    const QRect movedPrint = FrameOnScreen(ids[0]).translated(-40, -30);
    MoveFrame(ids[0], movedPrint.topLeft());
    ASSERT_TRUE(WaitUntil([&] {
        return FrameOnScreen(ids[0]) == movedPrint && panels[0]->geometry() == InsideOnScreen(ids[0]);
    }));
    QList<QRect> places;
    for (const xcb_window_t id : ids) places << FrameOnScreen(id);
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        Front(other);
        ASSERT_TRUE(AwaitOffScreen(panels));
        Front(workbench_);
        ASSERT_TRUE(AwaitOnScreen(panels));
        EXPECT_EQ(StackedOrder(ids), raised);
        for (int i = 0; i < ids.size(); ++i) EXPECT_EQ(FrameOnScreen(ids[i]), places[i]) << i;
    }
}

}  // namespace
}  // namespace quorvan::wmtest
