// Where windows open under the window manager, on the screens of small laptops (each case runs on a
// screen of 1366 x 768 and again on one of 1280 x 800): the print workbench's panels, and the windows of
// "人工调课" beside its two folding panels unfolded, on every road by which the user comes to them.

#include <QAbstractButton>
#include <QCursor>

#include "grids/display_min_biao_ctrl.h"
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
    // Each panel of "人工调课" unfolded by the pointer over its strip, as the user does it: every window it
    // must leave in sight (`clearOfRules`, `clearOfFunctions`) lies clear of it, whole on the screen. The
    // screen is saved as `shot` + the panel's name + the screen's.
    void ExpectPanelsInSight(CTiaokeView* view, const QList<QWidget*>& clearOfRules,
                             const QList<QWidget*>& clearOfFunctions, const std::string& shot) {
        const struct {
            FoldingPanel* panel;
            const char* name;
            const QList<QWidget*>& clear;
        } cases[] = {{view->CanshuPanel(), "rules", clearOfRules},
                     {view->GongnengPanel(), "functions", clearOfFunctions}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            QCursor::setPos(OnScreen(c.panel, c.panel->FoldedSize()).center());
            // Unfolded, and the window manager has done with what came meanwhile.
            ASSERT_TRUE(WaitUntil([&c] { return c.panel->size() == c.panel->FullSize(); }) &&
                        AwaitWindowManager());
            const QRect unfolded = OnScreen(c.panel);
            SaveScreen(Q((shot + c.name + "_" + ScreenName() + ".png").c_str()));
            for (QWidget* window : c.clear) {
                const QRect frame = FrameOnScreen(XWindow(window));
                EXPECT_FALSE(frame.intersects(unfolded))
                    << window->windowTitle().toStdString() << " at " << ::testing::PrintToString(frame)
                    << " over " << ::testing::PrintToString(unfolded);
                EXPECT_TRUE(frame_->screen()->availableGeometry().contains(frame))
                    << window->windowTitle().toStdString() << " at " << ::testing::PrintToString(frame);
            }
            // Away from it, it folds again.
            QCursor::setPos(OnScreen(view->BanjiList()).center());
            ASSERT_TRUE(WaitUntil([&c] { return c.panel->size() == c.panel->FoldedSize(); }));
        }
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
    ExpectPanelsInSight(view, own, own + opened, "wm_tiaoke_unfolded_");
}

// The roads by which a user comes to the view's windows: "小课表浮动显示" and "显示小课表" saved ticked in
// "course.ini" by an earlier session (with the panel's size as it was left there), so that the panel
// opens with the view, or ticked once the view is open; the main window maximised before the view opens,
// or maximised by the user afterwards, or maximised before and given back its own size afterwards (both
// move the view and its panels under windows already open).
struct Road {
    enum MainWindow { kMaximisedBefore, kMaximisedAfter, kRestoredAfter };
    const char* name;
    bool saved;
    MainWindow main;
};
void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

class OpeningRoadsTest : public OpeningPlacesTest, public ::testing::WithParamInterface<Road> {};

// On every road, both panels unfold in sight: none of the view's windows (both windows of unplaced
// lessons, "小课表管理器", "查看变动情况", "不合理的课") lies over either. They open clear of both panels'
// unfolded places (the dialogs made shorter where the screen leaves no room for them whole); windows
// that the main window's change of size has left over a panel step aside as it unfolds.
TEST_P(OpeningRoadsTest, NoWindowOfTheAdjustmentViewCoversItsUnfoldedPanels) {
    const Road road = GetParam();
    if (road.saved) {
        TiaokeXuanxiang options;
        options.auto_xiaokebiao = 1;
        options.is_foudong = 1;
        ASSERT_TRUE(options.Save(CourseIniPath()));
        WriteCourseIniSize(kMiniWidthKey, kMiniHeightKey, QSize(400, 350));
        WriteCourseIniSize(kPanelWidthKey, kPanelHeightKey, QSize(346, 601));
    }
    if (road.main == Road::kMaximisedAfter)
        StartInItsSize();
    else
        StartMaximised();
    CTiaokeView* view = OpenAdjusting();
    ASSERT_NE(view, nullptr);
    tiaoke_gongneng_dlg* functions = view->GongnengPanel();
    if (!road.saved) functions->Control(tiaoke_gongneng_dlg::kFloatMiniTables)->click();
    functions->Control(tiaoke_gongneng_dlg::kShowAllUnplaced)->click();
    functions->Control(tiaoke_gongneng_dlg::kShowBiandong)->click();
    functions->Control(tiaoke_gongneng_dlg::kShowHeliCheck)->click();
    const QList<QWidget*> windows{view->UnplacedList(), view->AllUnplacedList(), view->MiniPanel(),
                                  view->BiandongDialog(), view->HeliDialog()};
    ASSERT_TRUE(AwaitOnScreen(windows));
    for (const QWidget* window : windows) {
        const QRect frame = FrameOnScreen(XWindow(window));
        for (const QRect& panel : view->UnfoldedPanelsOnScreen()) {
            EXPECT_FALSE(frame.intersects(panel))
                << window->windowTitle().toStdString() << " opened at " << ::testing::PrintToString(frame)
                << " over " << ::testing::PrintToString(panel);
        }
    }
    if (road.main == Road::kMaximisedAfter) MaximiseByUser();
    if (road.main == Road::kRestoredAfter) UnmaximiseByUser();
    ExpectPanelsInSight(view, windows, windows, std::string("wm_tiaoke_road_") + road.name + "_");
}

INSTANTIATE_TEST_SUITE_P(Roads, OpeningRoadsTest,
                         ::testing::Values(Road{"ticked_maximised_before", false, Road::kMaximisedBefore},
                                           Road{"saved_maximised_before", true, Road::kMaximisedBefore},
                                           Road{"saved_maximised_after", true, Road::kMaximisedAfter},
                                           Road{"ticked_maximised_after", false, Road::kMaximisedAfter},
                                           Road{"saved_restored_after", true, Road::kRestoredAfter}),
                         [](const ::testing::TestParamInfo<Road>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvan::wmtest
