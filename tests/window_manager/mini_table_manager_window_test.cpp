// "小课表管理器", the floating mini-timetable panel of "人工调课", and the floating mini timetables of the
// view under the window manager: what its minimise button does, and where it comes back.

#include <QAbstractButton>
#include <QCursor>

#include "grids/display_min_biao_ctrl.h"
#include "tests/window_manager/window_manager_test.h"

namespace quorvan::wmtest {
namespace {

class MiniTableManagerWindowTest : public WindowManagerTest {
  protected:
    // The view opened with its panel floating; null when it did not open.
    CTiaokeView* OpenFloating() {
        StartMaximised();
        CTiaokeView* view = OpenAdjusting();
        if (view == nullptr) return nullptr;
        view->GongnengPanel()->Control(tiaoke_gongneng_dlg::kFloatMiniTables)->click();
        EXPECT_TRUE(AwaitOnScreen({view->MiniPanel()}));
        return view;
    }
    // "显示小课表" unticked and ticked again, as the user does in "其它功能".
    static void ToggleShown(CTiaokeView* view) {
        QAbstractButton* shown = view->GongnengPanel()->Control(tiaoke_gongneng_dlg::kShowMiniTables);
        ASSERT_TRUE(shown->isChecked());
        shown->click();
        ASSERT_TRUE(AwaitOffScreen({view->MiniPanel()}));
        shown->click();
    }
    // Where the user presses to minimise or move a window: its title bar.
    static QPoint TitleBar(const QWidget* window) {
        const QRect frame = FrameOnScreen(XWindow(window));
        return QPoint(frame.left() + frame.width() / 3,
                      (frame.top() + window->mapToGlobal(QPoint(0, 0)).y()) / 2);
    }
};

// Its minimise button (which the window manager may take for the main window's, minimising the program
// with it) takes the panel and the floating mini timetables off the screen and leaves the main window
// and the rest of the view on screen, and unticks "显示小课表"; ticking it brings them back where they
// were, painted.
TEST_F(MiniTableManagerWindowTest, ItsMinimiseButtonTakesItAndItsTablesAwayAndTheyComeBackPainted) {
    CTiaokeView* view = OpenFloating();
    ASSERT_NE(view, nullptr);
    QWidget* panel = view->MiniPanel();
    view->FloatingTables().Open(Doc().current.tables.TeacherInfo.GetAtInPinyinOrder(0).id, 2, nullptr);
    ASSERT_EQ(view->FloatingTables().Teachers().size(), 1);
    QWidget* table = view->FloatingTables().Teachers()[0].table;
    ASSERT_TRUE(AwaitOnScreen({panel, table}));
    const QRect panelPlace = FrameOnScreen(XWindow(panel));
    const QRect tablePlace = FrameOnScreen(XWindow(table));

    QCursor::setPos(TitleBar(panel));
    Minimise(XWindow(panel));
    EXPECT_TRUE(WaitUntil([&] {
        return OffScreenNow(panel) && OffScreenNow(table) && OnScreenNow(frame_) &&
               OnScreenNow(view->UnplacedList());
    })) << "panel on screen "
        << Viewable(XWindow(panel)) << " (state " << WmState(XWindow(panel)) << "), table "
        << Viewable(XWindow(table)) << ", main window " << Viewable(XWindow(frame_));
    // Nothing the window manager still had to do brings them back.
    ASSERT_TRUE(AwaitWindowManager());
    EXPECT_TRUE(OffScreenNow(panel) && OffScreenNow(table) && OnScreenNow(frame_));

    // "显示小课表" says it is away; ticking it brings it back.
    QAbstractButton* shown = view->GongnengPanel()->Control(tiaoke_gongneng_dlg::kShowMiniTables);
    EXPECT_FALSE(shown->isChecked());
    shown->click();
    ASSERT_TRUE(AwaitOnScreen({panel, table}));
    EXPECT_EQ(FrameOnScreen(XWindow(panel)), panelPlace);
    EXPECT_EQ(FrameOnScreen(XWindow(table)), tablePlace);
    // Painted: the window system shows what the windows drew, not a black frame.
    for (QWidget* window : {panel, table}) {
        EXPECT_TRUE(WaitUntil([window] {
            return BlackShare(ScreenPixels(FrameOnScreen(XWindow(window)))) < 0.2;
        })) << window->windowTitle().toStdString()
            << " black: " << BlackShare(ScreenPixels(FrameOnScreen(XWindow(window))));
    }
}

// Moved by the user and shown again by "显示小课表", it comes back where it was left, as often as that is
// done.
TEST_F(MiniTableManagerWindowTest, ShownAgainItComesBackWhereItWasLeft) {
    CTiaokeView* view = OpenFloating();
    ASSERT_NE(view, nullptr);
    QWidget* panel = view->MiniPanel();
    const QRect opened = FrameOnScreen(XWindow(panel));
    for (const QPoint by : {QPoint(-180, 40), QPoint(-60, -20)}) {
        SCOPED_TRACE(std::to_string(by.x()) + "," + std::to_string(by.y()));
        const QRect before = FrameOnScreen(XWindow(panel));
        MoveFrame(XWindow(panel), before.topLeft() + by);
        const QRect moved = before.translated(by);
        // Moved, and the program told so.
        ASSERT_TRUE(WaitUntil([&] {
            return FrameOnScreen(XWindow(panel)) == moved &&
                   panel->geometry() == InsideOnScreen(XWindow(panel));
        })) << ::testing::PrintToString(FrameOnScreen(XWindow(panel)));
        ToggleShown(view);
        ASSERT_TRUE(AwaitOnScreen({panel}));
        EXPECT_EQ(FrameOnScreen(XWindow(panel)), moved) << "opened at " << ::testing::PrintToString(opened);
    }
}

}  // namespace
}  // namespace quorvan::wmtest
