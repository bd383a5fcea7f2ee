// The adjustment view "人工调课" in a main window maximised on the screens of small laptops: every control
// and day column in view without scrolling, the floating mini timetables opening over the visible grid,
// and the window of unplaced lessons over the fewest grid cells.

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QScrollBar>

#include "adjust/tiaoke_view.h"
#include "grids/display_min_biao_ctrl.h"
#include "grids/grid_headers.h"
#include "shell/child_frame.h"
#include "tests/adjust_view/unplaced_window.h"
#include "tests/program/program_form_test.h"

namespace quorvan::shelltest {
namespace {

constexpr int kAdjustingView = 32812;  // "人工调课"

class AdjustViewFitTest : public ProgramFormTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // The view opened on its first class in a main window maximised on the named screen.
    CTiaokeView* OpenOn(const char* screen) {
        CMainFrame* frame = StartMaximisedOn(screen);
        if (frame == nullptr) return nullptr;
        CChildFrame* child = frame->OpenForm(kAdjustingView);
        if (child == nullptr) return nullptr;
        auto* view = qobject_cast<CTiaokeView*>(child->widget());
        view->BanjiList()->setCurrentRow(0);
        AwaitUnplacedWindow(*view);
        return view;
    }
    // What the view shows of itself, on the screen.
    static QRect Shown(const CTiaokeView* view) {
        return OnScreen(
            view, QSize(view->width() -
                            (view->VerticalScrollBar()->isVisible() ? view->VerticalScrollBar()->width() : 0),
                        view->height() - (view->HorizontalScrollBar()->isVisible()
                                              ? view->HorizontalScrollBar()->height()
                                              : 0)));
    }
    // The rectangles the window of unplaced lessons must leave uncovered: the grid's header row and the
    // two panel strips.
    static QList<QRect> KeepClear(const CTiaokeView* view) {
        CDisplayCourseCtrl* grid = view->Grid();
        QRect header = OnScreen(grid->Corner());
        for (const CRestrictedStatic* day : grid->Headers()) header |= OnScreen(day);
        return {header, OnScreen(view->CanshuPanel(), view->CanshuPanel()->FoldedSize()),
                OnScreen(view->GongnengPanel(), view->GongnengPanel()->FoldedSize())};
    }
};

// Every control and every day column (星期六 included) lies whole in the view as it opens: the view fits
// without scrolling sideways.
TEST_P(AdjustViewFitTest, EveryControlAndDayColumnIsInView) {
    CTiaokeView* view = OpenOn(GetParam());
    ASSERT_NE(view, nullptr);
    const QRect shown = Shown(view);
    EXPECT_FALSE(view->HorizontalScrollBar()->isVisible());
    CDisplayCourseCtrl* grid = view->Grid();
    ASSERT_GT(grid->Headers().size(), 0);
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    QList<const QWidget*> controls{view->BanjiList(), view->JiaoyanCombo(), view->TeacherList(),
                                   view->MiniPanel(), grid->Corner()};
    for (const CRestrictedStatic* day : grid->Headers()) controls << day;
    controls << grid->CellWidget(grid->CellCount() - 1);
    for (const QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString() + " " + control->metaObject()->className());
        EXPECT_TRUE(shown.contains(OnScreen(control)))
            << OnScreen(control).right() << " beyond " << shown.right();
    }
    for (const FoldingPanel* panel : {static_cast<const FoldingPanel*>(view->CanshuPanel()),
                                      static_cast<const FoldingPanel*>(view->GongnengPanel())})
        EXPECT_TRUE(shown.contains(OnScreen(panel, panel->FoldedSize())));
}

// "查看教师课表" and "查看教室班级课表" open their floating tables over the visible part of the grid (not
// over the ribbon or the tab strip), on screen: the manager's cascade (30 px right and 50 px lower each time,
// back to the top when the next would run low) counted from the visible grid's top left corner.
TEST_P(AdjustViewFitTest, FloatingMiniTablesCascadeOverTheVisibleGrid) {
    CTiaokeView* view = OpenOn(GetParam());
    ASSERT_NE(view, nullptr);
    const QRect grid = OnScreen(view->Grid()) & Shown(view);
    const QRect screen = view->screen()->availableGeometry();
    const TeacherInfoTable& teachers = Doc().current.tables.TeacherInfo;
    for (int i = 0; i < 3; ++i) {
        view->FloatingTables().Open(teachers.GetAtInPinyinOrder(i).id, 2, nullptr);
        ASSERT_EQ(view->FloatingTables().Teachers().size(), i + 1);
        const QWidget* table = view->FloatingTables().Teachers().last().table;
        ASSERT_TRUE(table->isVisible());
        const QRect opened = table->frameGeometry();
        EXPECT_TRUE(grid.contains(opened)) << opened.x() << "," << opened.y();
        EXPECT_TRUE(screen.contains(opened));
        EXPECT_EQ(opened.topLeft(), grid.topLeft() + view->FloatingTables().CascadePosition());
    }
}

// The window of unplaced lessons opens on screen, clear of the header row and the panel strips, over no
// more grid cells than any other such place (with the window of all unplaced lessons beside it).
TEST_P(AdjustViewFitTest, TheUnplacedWindowOpensOverTheFewestGridCells) {
    CTiaokeView* view = OpenOn(GetParam());
    ASSERT_NE(view, nullptr);
    const QRect screen = view->screen()->availableGeometry();
    const QRect first = view->UnplacedList()->frameGeometry();
    ASSERT_EQ(first, view->UnplacedWindowPlace(screen));
    const QRect both = first.adjusted(-50, 0, 0, 0);
    const QList<QRect> keepClear = KeepClear(view);
    QList<QRect> cells;
    for (int i = 0; i < view->Grid()->CellCount(); ++i) cells << OnScreen(view->Grid()->CellWidget(i));
    const auto covered = [&](const QRect& place) {
        return std::count_if(cells.begin(), cells.end(), [&](const QRect& c) { return place.intersects(c); });
    };
    const QRect area = Shown(view) & screen;
    EXPECT_TRUE(area.contains(both));
    for (const QRect& clear : keepClear) EXPECT_FALSE(both.intersects(clear));
    // Every other place of the visible part of the view, 10 px apart, clear of the same: none covers fewer.
    const auto opened = covered(both);
    int places = 0;
    for (int top = area.top(); top + both.height() <= area.bottom() + 1; top += 10) {
        for (int left = area.left(); left + both.width() <= area.right() + 1; left += 10) {
            const QRect place(QPoint(left, top), both.size());
            if (std::any_of(keepClear.begin(), keepClear.end(),
                            [&](const QRect& r) { return place.intersects(r); }))
                continue;
            ++places;
            EXPECT_LE(opened, covered(place)) << left << "," << top;
        }
    }
    EXPECT_GT(places, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, AdjustViewFitTest, ::testing::Values("1366x768", "1280x800"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).replace(4, 1, "_");
                         });

}  // namespace
}  // namespace quorvan::shelltest
