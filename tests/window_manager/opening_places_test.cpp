// Where windows open under the window manager, on the screens of small laptops (each case runs on a
// screen of 1366 x 768 and again on one of 1280 x 800): the print workbench's panels, and the windows of
// "人工调课" beside its two folding panels unfolded.

#include <QAbstractButton>
#include <QCursor>

#include "print/views/print_course_panels.h"
#include "tests/window_manager/window_manager_test.h"

namespace quorvan::wmtest {
namespace {

class OpeningPlacesTest : public WindowManagerTest {
  protected:
    // A name for the screen in messages and screenshots: "1366x768".
    std::string ScreenName() const {
        const QSize size = frame_->screen()->size();
        return std::to_string(size.width()) + "x" + std::to_string(size.height());
    }
    // The screen as the user sees it, saved in the screenshot folder.
    static void SaveScreen(const QString& name) {
        const QString dir = QStringLiteral(QUORVAN_SCREENSHOT_DIR);
        ASSERT_TRUE(QDir().mkpath(dir));
        EXPECT_TRUE(
            ScreenPixels(QGuiApplication::primaryScreen()->geometry()).save(dir + QLatin1Char('/') + name));
    }
};

// Opened by their three buttons, the panels lie whole on the screen, over the workbench, none over
// another, none over the column of buttons and lists on the left.
TEST_F(OpeningPlacesTest, TheWorkbenchPanelsOpenApartClearOfItsButtonsAndLists) {
    StartMaximised();
    CChildFrame* workbench = frame_->OpenForm(kPrintForm);
    ASSERT_NE(workbench, nullptr);
    QWidget* view = workbench->widget();
    QList<QWidget*> panels;
    for (const char* button : {"show_print", "show_settings", "show_export"}) {
        view->findChild<QAbstractButton*>(Q(button))->click();
        for (PrintCoursePanel* panel : view->findChildren<PrintCoursePanel*>()) {
            if (panel->isVisible() && !panels.contains(panel)) panels << panel;
        }
    }
    ASSERT_EQ(panels.size(), 3);
    ASSERT_TRUE(AwaitOnScreen(panels));
    SaveScreen(Q("wm_workbench_panels_") + Q(ScreenName().c_str()) + Q(".png"));
    QRect commands;
    for (const char* name :
         {"show_print", "show_settings", "show_export", "add_class", "add_teacher", "add_room",
          "remove_current", "remove_all", "room_list", "class_list", "teacher_list"}) {
        commands |= OnScreen(view->findChild<QWidget*>(Q(name)));
    }
    const QRect screen = frame_->screen()->availableGeometry();
    const QRect workbenchArea = OnScreen(view) & screen;
    for (int i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(panels[i]->windowTitle().toStdString());
        const QRect frame = FrameOnScreen(XWindow(panels[i]));
        EXPECT_TRUE(workbenchArea.contains(frame)) << ::testing::PrintToString(frame);
        EXPECT_FALSE(frame.intersects(commands)) << ::testing::PrintToString(frame);
        for (int j = i + 1; j < panels.size(); ++j) {
            EXPECT_FALSE(frame.intersects(FrameOnScreen(XWindow(panels[j]))))
                << "over " << panels[j]->windowTitle().toStdString();
        }
    }
}

// The windows of "人工调课" lie clear of its panels unfolded, every box and button of them in sight: the
// windows it opens by itself (the window of unplaced lessons, the floating "小课表管理器") clear of both
// "选择/取消各种限制" and "其它功能", and the change comparison and the soundness check, opened from
// "其它功能", clear of that one.
TEST_F(OpeningPlacesTest, TheAdjustmentViewsWindowsLeaveItsUnfoldedPanelsInSight) {
    StartMaximised();
    CTiaokeView* view = OpenAdjusting();
    ASSERT_NE(view, nullptr);
    tiaoke_gongneng_dlg* functions = view->GongnengPanel();
    functions->Control(tiaoke_gongneng_dlg::kFloatMiniTables)->click();
    functions->Control(tiaoke_gongneng_dlg::kShowBiandong)->click();
    functions->Control(tiaoke_gongneng_dlg::kShowHeliCheck)->click();
    const QList<QWidget*> own{view->UnplacedList(), view->MiniPanel()};
    const QList<QWidget*> opened{view->BiandongDialog(), view->HeliDialog()};
    ASSERT_TRUE(AwaitOnScreen(own + opened));
    const struct {
        FoldingPanel* panel;
        const char* name;
        QList<QWidget*> clear;
    } cases[] = {{view->CanshuPanel(), "rules", own}, {functions, "functions", own + opened}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer over its strip unfolds it, as the user sees it.
        QCursor::setPos(OnScreen(c.panel, c.panel->FoldedSize()).center());
        ASSERT_TRUE(WaitUntil([&c] { return c.panel->size() == c.panel->FullSize(); }));
        const QRect unfolded = OnScreen(c.panel);
        SaveScreen(Q("wm_tiaoke_unfolded_") + Q(c.name) + Q("_") + Q(ScreenName().c_str()) + Q(".png"));
        for (QWidget* window : c.clear) {
            const QRect frame = FrameOnScreen(XWindow(window));
            EXPECT_FALSE(frame.intersects(unfolded))
                << window->windowTitle().toStdString() << " at " << ::testing::PrintToString(frame)
                << " over " << ::testing::PrintToString(unfolded);
            EXPECT_TRUE(frame_->screen()->availableGeometry().contains(frame))
                << window->windowTitle().toStdString();
        }
        // Away from it, it folds again.
        QCursor::setPos(OnScreen(view->BanjiList()).center());
        ASSERT_TRUE(WaitUntil([&c] { return c.panel->size() == c.panel->FoldedSize(); }));
    }
}

}  // namespace
}  // namespace quorvan::wmtest
