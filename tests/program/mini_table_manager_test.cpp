// "小课表管理器", the floating mini-timetable panel of "人工调课", in the program maximised on the screens of
// small laptops: where it opens and what its minimise button minimises.

#include <QAbstractButton>
#include <QCursor>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTabBar>

#include "adjust/tiaoke_view.h"
#include "shell/child_frame.h"
#include "shell/main_client_area.h"
#include "tests/adjust_view/unplaced_window.h"
#include "tests/program/program_form_test.h"

namespace quorvan::shelltest {
namespace {

constexpr int kAdjustForm = 32812;  // "人工调课"

class MiniTableManagerTest : public ProgramFormTest {
  protected:
    // "人工调课" opened on its first class in the program maximised on the screen named `screen`, its
    // mini tables floating: the view, or null.
    CTiaokeView* OpenFloating(const char* screen) {
        frame_ = StartMaximisedOn(screen);
        if (frame_ == nullptr) return nullptr;
        tab_ = frame_->OpenForm(kAdjustForm);
        if (tab_ == nullptr) return nullptr;
        auto* view = qobject_cast<CTiaokeView*>(tab_->widget());
        view->BanjiList()->setCurrentRow(0);
        view->GongnengPanel()->Control(tiaoke_gongneng_dlg::kFloatMiniTables)->click();
        // The window of unplaced lessons appears after the view's first paint.
        AwaitUnplacedWindow(*view);
        return view;
    }
    // The label of the view's tab, on the screen.
    QRect TabLabel() const {
        auto* labels = frame_->ClientArea()->findChild<QTabBar*>();
        for (int i = 0; labels != nullptr && i < labels->count(); ++i) {
            if (labels->tabText(i) == tab_->windowTitle())
                return QRect(labels->mapToGlobal(labels->tabRect(i).topLeft()), labels->tabRect(i).size());
        }
        return QRect();
    }

    CMainFrame* frame_ = nullptr;
    QMdiSubWindow* tab_ = nullptr;
};

// It opens inside the available screen, clear of the class list, the teacher list with its group box
// and the "人工调课" tab label.
class MiniTableManagerPlacement : public MiniTableManagerTest,
                                  public ::testing::WithParamInterface<const char*> {};

TEST_P(MiniTableManagerPlacement, OpensOnScreenClearOfTheListsAndTheTabLabel) {
    const char* screen = GetParam();
    CTiaokeView* view = OpenFloating(screen);
    if (frame_ == nullptr) GTEST_SKIP() << "no screen " << screen;
    ASSERT_NE(view, nullptr);
    QWidget* panel = view->MiniPanel();
    ASSERT_TRUE(panel->isWindow() && panel->isVisible());
    ASSERT_EQ(panel->windowTitle(), QStringLiteral("小课表管理器"));
    const QRect placed = panel->frameGeometry();
    EXPECT_TRUE(panel->screen()->availableGeometry().contains(placed));
    const QRect label = TabLabel();
    ASSERT_FALSE(label.isEmpty());
    for (const QRect& clear : {OnScreen(view->BanjiList()), OnScreen(view->JiaoyanCombo()),
                               OnScreen(view->TeacherList()), label}) {
        EXPECT_FALSE(placed.intersects(clear))
            << placed.x() << "," << placed.y() << " over " << clear.x() << "," << clear.y();
    }
    EXPECT_GE(placed.width(), 200);
    QPixmap shot = frame_->grab();
    QPainter painter(&shot);
    painter.drawPixmap(panel->mapToGlobal(QPoint(0, 0)) - frame_->mapToGlobal(QPoint(0, 0)), panel->grab());
    painter.end();
    ASSERT_TRUE(QDir().mkpath(Q(QUORVAN_SCREENSHOT_DIR)));
    EXPECT_TRUE(shot.save(Q(QUORVAN_SCREENSHOT_DIR "/tiaoke_view_mini_manager_") + Q(screen) + Q(".png")));
}

INSTANTIATE_TEST_SUITE_P(SmallLaptops, MiniTableManagerPlacement, ::testing::Values("1366x768", "1280x800"));

// Minimised by its own button it leaves the screen alone, also where the window manager minimised the
// main window with it; minimised with the main window (the program minimised) it stays so.
TEST_F(MiniTableManagerTest, ItsMinimiseButtonActsOnItAlone) {
    const struct Case {
        const char* name;
        bool mainMinimisedToo;
        bool pointerOnPanel;
        bool panelHidden;
        bool mainMinimised;
    } cases[] = {
        {"the panel alone minimised", false, true, true, false},
        {"the main window taken along", true, true, true, false},
        {"the program minimised", true, false, false, true},
    };
    CTiaokeView* view = OpenFloating("1366x768");
    if (frame_ == nullptr) GTEST_SKIP() << "no screen 1366x768";
    ASSERT_NE(view, nullptr);
    QWidget* panel = view->MiniPanel();
    QWidget* unplaced = view->UnplacedList();
    ASSERT_TRUE(panel->isWindow() && unplaced->isVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(panel->isVisible());
        const QRect placed = panel->frameGeometry();
        QCursor::setPos(c.pointerOnPanel ? placed.center() : OnScreen(view->Grid()).center());
        if (c.mainMinimisedToo) frame_->setWindowState(frame_->windowState() | Qt::WindowMinimized);
        panel->setWindowState(panel->windowState() | Qt::WindowMinimized);
        QCoreApplication::processEvents();
        EXPECT_EQ(frame_->isMinimized(), c.mainMinimised);
        EXPECT_EQ(!panel->isVisible(), c.panelHidden);
        EXPECT_EQ(panel->isMinimized(), !c.panelHidden);
        EXPECT_TRUE(frame_->isVisible() && unplaced->isVisible());
        // Back: the program restored, or the panel shown again from "其它功能", where it was.
        frame_->setWindowState(frame_->windowState() & ~Qt::WindowMinimized);
        panel->setWindowState(panel->windowState() & ~Qt::WindowMinimized);
        // Taken away, "显示小课表" is unticked; ticking it brings the panel back.
        QAbstractButton* shown = view->GongnengPanel()->Control(tiaoke_gongneng_dlg::kShowMiniTables);
        EXPECT_EQ(shown->isChecked(), !c.panelHidden);
        if (c.panelHidden) shown->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(panel->isWindow());
        EXPECT_EQ(panel->frameGeometry(), placed);
    }
}

}  // namespace
}  // namespace quorvan::shelltest
