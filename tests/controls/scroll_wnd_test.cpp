/*
 * Tests the scrolling window. Free functions are checked first: step sizes, wheel amounts,
 * scroll-code targets and scroll-bar layout. A live ZovScrollWnd subclass then records the painter
 * transform its Draw receives, so scroll offset, centring and scale can be read from an actual
 * paint triggered by grab(). The last tests cover a parent that answers the client-size query
 * event, and Create making an owned top-level window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include "controls/zov_scroll_wnd.h"
#include "controls_test_util.h"

namespace quorvan {
namespace {

// For 1000x500 the page step is 100x50, a tenth of the content. The line step is 10x5, a tenth of
// the page.
TEST(ScrollSteps, PageIsATenthAndLineATenthOfThePage) {
    const ScrollSteps steps = ScrollStepsFor(QSize(1000, 500));
    EXPECT_EQ(steps.page, QSize(100, 50));
    EXPECT_EQ(steps.line, QSize(10, 5));
}

// Every row uses line step 5 and page step 100. One 120 notch moves ten lines, 50 pixels, and a
// positive delta scrolls up. Two notches give 100, no more than the page. The small delta 12 moves
// a full page up, -12 moves one line down, and 5 moves nothing.
TEST(WheelScroll, NotchesScrollTenLinesAndSmallStepsAPageOrALine) {
    struct Case {
        int delta;
        int expected;
    } cases[] = {
        {120, -50},   // away from the user: up by 10 line steps
        {-120, 50},   // towards the user: down by 10 line steps
        {-240, 100},  // never more than one page step
        {12, -100},   // n = -1: a whole page up
        {-12, 5},     // n = 1: one line down
        {5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(WheelScrollAmount(c.delta, 5, 100), c.expected) << c.delta;
}

TEST(ScrollCodes, EachCodeMovesItsAxis) {
    EXPECT_EQ(ScrollCodeTarget(kScrollLineUp, 50, 5, 40, 0), 45);
    EXPECT_EQ(ScrollCodeTarget(kScrollLineDown, 50, 5, 40, 0), 55);
    EXPECT_EQ(ScrollCodeTarget(kScrollPageUp, 50, 5, 40, 0), 10);
    EXPECT_EQ(ScrollCodeTarget(kScrollPageDown, 50, 5, 40, 0), 90);
    EXPECT_EQ(ScrollCodeTarget(kScrollThumbTrack, 50, 5, 40, 7), 7);
    EXPECT_EQ(ScrollCodeTarget(kScrollThumbPosition, 50, 5, 40, 7), 50);
    EXPECT_EQ(ScrollCodeTarget(kScrollTop, 50, 5, 40, 0), 0);
    EXPECT_EQ(ScrollCodeTarget(kScrollBottom, 50, 5, 40, 0), INT_MAX);
    EXPECT_EQ(ScrollCodeTarget(kScrollEnd, 50, 5, 40, 0), 50);
}

// The result holds the horizontal and vertical bar flags, the range (content minus usable client,
// negative when the content fits) and the clamped position. Row 1: 100x100 in 200x200 needs no
// bars, and (30,30) clamps to 0. Row 2: width range is 300-200=100, and height is 150-184=-34. Row
// 3: 190 exceeds 184, so the vertical bar is added too, giving a width range of 300-184=116 and a
// height range of 6. Row 4: y=500 clamps to the range 116.
TEST(ScrollBars, SmallContentNeedsNoBarsAndWideContentMayNeedBoth) {
    const QSize bars(16, 16);
    EXPECT_EQ(ComputeScrollBars(QSize(100, 100), QSize(200, 200), bars, QPoint(30, 30)),
              (ScrollBarLayout{false, false, QSize(-100, -100), QPoint(0, 0)}));
    // Wider only: the horizontal bar; its height still leaves room for the height.
    EXPECT_EQ(ComputeScrollBars(QSize(300, 150), QSize(200, 200), bars, QPoint()),
              (ScrollBarLayout{true, false, QSize(100, -34), QPoint(0, 0)}));
    // Wider, and the horizontal bar's height makes the content taller than what remains: both.
    EXPECT_EQ(ComputeScrollBars(QSize(300, 190), QSize(200, 200), bars, QPoint()),
              (ScrollBarLayout{true, true, QSize(116, 6), QPoint(0, 0)}));
    // Taller only, and the vertical bar's width makes it wider than what remains: both.
    EXPECT_EQ(ComputeScrollBars(QSize(190, 300), QSize(200, 200), bars, QPoint(0, 500)),
              (ScrollBarLayout{true, true, QSize(6, 116), QPoint(0, 116)}));
}

// A scrolling window that records the origin it was drawn at.
class RecordingScrollWnd : public ZovScrollWnd {
  public:
    // drawnOrigin is where the content's (0,0) lands on the viewport, and drawnTransform keeps the
    // whole transform for the scale checks.
    QPoint drawnOrigin;
    QTransform drawnTransform;

  protected:
    // Nothing is painted here. Draw only records the painter's state, so a grab() is enough to
    // capture it.
    void Draw(QPainter& painter) override {
        drawnTransform = painter.transform();
        drawnOrigin = painter.transform().map(QPoint(0, 0));
    }
};

class ScrollWindow : public ::testing::Test {
  protected:
    // The window is sized and shown so that the viewport has a real 200x200 area before any bars
    // are added.
    void SetUp() override {
        wnd.resize(200, 200);
        wnd.show();
    }
    // Builds a vertical wheel event with the given angle delta and sends it to the viewport, where
    // the scroll area handles wheel input.
    void Wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWheelEvent event(QPointF(50, 50), wnd.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(wnd.viewport(), &event);
    }

    RecordingScrollWnd wnd;
};

// The default map mode is kText. Content that fits turns both bar policies to AlwaysOff, and
// larger content turns them to AlwaysOn. The vertical maximum is 500 minus the visible height,
// which is 200 less the horizontal bar's extent.
TEST_F(ScrollWindow, BarsFollowTheContentSize) {
    EXPECT_EQ(wnd.MapModeValue(), ZovScrollWnd::kText);
    wnd.SetScrollSizes(100, 100);
    EXPECT_EQ(wnd.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(wnd.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(wnd.ScrollPosition(), QPoint(0, 0));
    wnd.SetScrollSizes(1000, 500);
    EXPECT_EQ(wnd.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(wnd.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(wnd.PageStep(), QSize(100, 50));
    EXPECT_EQ(wnd.LineStep(), QSize(10, 5));
    const int bar = wnd.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &wnd);
    EXPECT_EQ(wnd.verticalScrollBar()->maximum(), 500 - (200 - bar));
}

TEST_F(ScrollWindow, CodesAndWheelMoveTheContentWithinItsRange) {
    wnd.SetScrollSizes(1000, 500);
    // ScrollCodeOf takes the horizontal code first and the vertical code second. LineDown moves y
    // by 5, and PageDown on the horizontal axis moves x by 100. ThumbPosition with End moves
    // nothing, so OnScroll returns false. Bottom clamps to the bar maximum.
    EXPECT_TRUE(wnd.OnScroll(ScrollCodeOf(kScrollNone, kScrollLineDown), 0));
    EXPECT_EQ(wnd.ScrollPosition(), QPoint(0, 5));
    EXPECT_TRUE(wnd.OnScroll(ScrollCodeOf(kScrollPageDown, kScrollNone), 0));
    EXPECT_EQ(wnd.ScrollPosition(), QPoint(100, 5));
    EXPECT_FALSE(wnd.OnScroll(ScrollCodeOf(kScrollThumbPosition, kScrollEnd), 0));
    EXPECT_TRUE(wnd.OnScroll(ScrollCodeOf(kScrollNone, kScrollBottom), 0));
    EXPECT_EQ(wnd.ScrollPosition().y(), wnd.verticalScrollBar()->maximum());
    EXPECT_TRUE(wnd.OnScroll(ScrollCodeOf(kScrollTop, kScrollTop), 0));
    EXPECT_EQ(wnd.ScrollPosition(), QPoint(0, 0));
    EXPECT_FALSE(wnd.OnScrollBy(QSize(-10, -10), true));  // already at the top

    // A -120 notch scrolls down ten lines, to y=50, and +120 returns to 0. Shift and Control
    // wheels leave the position unchanged.
    Wheel(-120);
    EXPECT_EQ(wnd.ScrollPosition(), QPoint(0, 50));
    Wheel(120);
    EXPECT_EQ(wnd.ScrollPosition(), QPoint(0, 0));
    Wheel(-120, Qt::ShiftModifier);
    Wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(wnd.ScrollPosition(), QPoint(0, 0));

    // ThumbTrack with 37 on both axes, then a grab: the origin drawn at (-37,-37) shows the
    // painter is translated by the scroll position.
    wnd.OnScroll(ScrollCodeOf(kScrollThumbTrack, kScrollThumbTrack), 37);
    wnd.viewport()->grab();
    EXPECT_EQ(wnd.drawnOrigin, QPoint(-37, -37));
}

// With centring on, 100x60 content in a 200x200 client is drawn at ((200-100)/2, (200-60)/2) =
// (50,70). Scale-to-fit of 400x100 into 200x200 scales x by 0.5 and y by 2 and shows no bars. A
// later SetScrollSizes returns the mode to kText.
TEST_F(ScrollWindow, SmallContentIsCentredOnRequestAndScaleToFitHasNoBars) {
    wnd.SetScrollSizes(100, 60);
    wnd.SetCentering(true);
    wnd.viewport()->grab();
    EXPECT_EQ(wnd.drawnOrigin, QPoint(50, 70));
    wnd.SetScaleToFitSize(400, 100);
    EXPECT_EQ(wnd.MapModeValue(), ZovScrollWnd::kScaleToFit);
    EXPECT_EQ(wnd.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    wnd.viewport()->grab();
    EXPECT_DOUBLE_EQ(wnd.drawnTransform.m11(), 0.5);
    EXPECT_DOUBLE_EQ(wnd.drawnTransform.m22(), 2.0);
    wnd.SetScrollSizes(100, 60);
    EXPECT_EQ(wnd.MapModeValue(), ZovScrollWnd::kText);
}

// A parent that gives its scrolling child a client size of its own choosing.
class SizingParent : public QWidget {
  public:
    // The size handed back to the child. While it is nullopt, the child uses its own client size.
    std::optional<QSize> answer;

  protected:
    // Fills the query with the answer and returns true so the event counts as handled. Other
    // events go to QWidget.
    bool event(QEvent* event) override {
        if (event->type() == ScrollParentSizeQuery::EventType()) {
            static_cast<ScrollParentSizeQuery*>(event)->clientSize = answer;
            return true;
        }
        return QWidget::event(event);
    }
};

// With its own 200x200 client, 300x190 content needs both bars, as in the third ComputeScrollBars
// row. Once the parent answers 200x200, the bars no longer reduce the client: a height of 190
// fits, so there is no vertical bar, and the width range is 300-200=100. UpdateBars re-reads the
// parent's answer.
TEST(ScrollWindowParent, AParentGivenClientSizeLeavesTheBarsOutOfTheRanges) {
    SizingParent parent;
    parent.resize(300, 300);
    auto* wnd = new ZovScrollWnd(&parent);
    wnd->resize(200, 200);
    parent.show();
    wnd->SetScrollSizes(300, 190);  // its own client: the horizontal bar's height brings the vertical bar
    EXPECT_EQ(wnd->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    parent.answer = QSize(200, 200);
    wnd->UpdateBars();
    EXPECT_EQ(wnd->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(wnd->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(wnd->horizontalScrollBar()->maximum(), 100);
}

// Create with an owner makes a top-level window parented to that owner. It takes its title and
// size from the arguments and stays hidden until shown.
TEST(ScrollWindowPopup, CreateMakesAHiddenOwnedWindow) {
    QWidget owner;
    ZovScrollWnd wnd;
    EXPECT_TRUE(wnd.Create(QStringLiteral("课表预览"), &owner, QRect(10, 20, 300, 200)));
    EXPECT_TRUE(wnd.isWindow());
    EXPECT_EQ(wnd.parentWidget(), &owner);
    EXPECT_EQ(wnd.windowTitle(), QStringLiteral("课表预览"));
    EXPECT_EQ(wnd.geometry().size(), QSize(300, 200));
    EXPECT_FALSE(wnd.isVisible());
    EXPECT_EQ(wnd.MapModeValue(), ZovScrollWnd::kText);
}

}  // namespace
}  // namespace quorvan
