#include "controls/window_placement.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorvan::testing {
namespace {

TEST(WindowPlacementTest, AtTheBottomRightOrJustAboveWhatItMustLeaveClear) {
    const QRect area(100, 50, 800, 600);  // right 899, bottom 649
    const QSize size(300, 100);
    struct Case {
        QList<QRect> keepClear;
        QPoint expected;
    } cases[] = {
        {{}, QPoint(600, 550)},
        {{QRect(100, 50, 800, 40)}, QPoint(600, 550)},  // a header at the top
        {{QRect(850, 600, 20, 20)}, QPoint(600, 500)},  // a button low at the right
        {{QRect(850, 600, 20, 20), QRect(500, 420, 200, 100)}, QPoint(600, 320)},  // and another above it
        {{QRect(100, 50, 800, 600)}, QPoint(600, 550)},                            // nowhere clear
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keepClear.size());
        EXPECT_EQ(PlaceClearOf(size, area, c.keepClear), c.expected);
    }
    EXPECT_EQ(PlaceClearOf(QSize(900, 700), area, {}), area.topLeft());
    EXPECT_EQ(KeepInside(QRect(-20, 600, 300, 100), area), QRect(100, 550, 300, 100));
    EXPECT_EQ(KeepInside(QRect(0, 0, 420, 800), area), QRect(100, 50, 420, 600));
}

// A grid of 4 × 3 cells of 100 × 50 filling the right part of the area; the left part is free.
TEST(WindowPlacementTest, OverTheFewestCellsClearOfWhatItMustLeaveClear) {
    const QRect area(0, 0, 600, 200);
    QList<QRect> cells;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) cells << QRect(200 + 100 * column, 50 + 50 * row, 100, 50);
    }
    const QRect header(200, 0, 400, 50);
    struct Case {
        const char* what;
        QSize size;
        QList<QRect> keepClear;
        QPoint expected;
    } cases[] = {
        // Beside the grid, at the bottom.
        {"fits beside", QSize(200, 100), {header}, QPoint(0, 100)},
        // Wider than the free part: over one cell at the least, the lowest and rightmost such place (one
        // step further right it would cover two).
        {"one cell", QSize(250, 50), {header}, QPoint(50, 150)},
        // The free part kept clear: over the header row is no place either, so the bottom right corner
        // covers as few cells as any.
        {"left kept clear", QSize(100, 50), {header, QRect(0, 0, 200, 200)}, QPoint(500, 150)},
        // Nowhere clear: the bottom right, as PlaceClearOf gives it.
        {"nowhere clear", QSize(100, 50), {area}, QPoint(500, 150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = PlaceCoveringFewest(c.size, area, c.keepClear, cells);
        EXPECT_EQ(at, c.expected);
        const QRect placed(at, c.size);
        EXPECT_TRUE(area.contains(placed));
    }
}

// Windows opened together: the largest first, each clear of what is kept clear and of those placed
// before it; a window that finds no clear place may overlap.
TEST(WindowPlacementTest, WindowsOpenedTogetherLieApart) {
    const QRect area(0, 0, 1000, 600);
    const QList<QRect> keepClear{QRect(0, 0, 400, 600)};  // a column of controls on the left
    const QList<QRect> cells{QRect(400, 60, 200, 30)};    // a control at the top, best left uncovered
    const QList<QSize> sizes{QSize(200, 100), QSize(400, 550), QSize(180, 100)};
    const QList<QPoint> places = PlaceApart(sizes, area, keepClear, cells);
    ASSERT_EQ(places.size(), 3);
    // The largest first, the lowest and rightmost place off the control; the next beside it at the
    // bottom; the smallest above that one.
    EXPECT_EQ(places[1], QPoint(600, 50));
    EXPECT_EQ(places[0], QPoint(400, 500));
    EXPECT_EQ(places[2], QPoint(420, 400));
    for (int i = 0; i < sizes.size(); ++i) {
        const QRect placed(places[i], sizes[i]);
        EXPECT_TRUE(area.contains(placed)) << i;
        EXPECT_FALSE(placed.intersects(keepClear[0])) << i;
        for (int j = i + 1; j < sizes.size(); ++j)
            EXPECT_FALSE(placed.intersects(QRect(places[j], sizes[j])));
    }
}

// A window wanted where it would cover something is moved the least (sideways or up and down) to lie
// clear of it inside the area; none where no such place is.
TEST(WindowPlacementTest, MovedTheLeastToLieClear) {
    const QRect area(0, 0, 1000, 700);
    const QRect panel(400, 0, 500, 130);
    struct Case {
        const char* what;
        QRect wanted;
        std::optional<QPoint> expected;
    } cases[] = {
        {"already clear", QRect(100, 300, 200, 100), QPoint(100, 300)},
        {"below the panel", QRect(300, 100, 600, 400), QPoint(300, 130)},
        {"beside it rather than far below", QRect(100, 50, 400, 600), QPoint(0, 50)},
        {"no room", QRect(0, 0, 1000, 650), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QRect> placed = PlaceNearestClearOf(c.wanted, area, {panel});
        ASSERT_EQ(placed.has_value(), c.expected.has_value());
        if (!placed) continue;
        EXPECT_EQ(placed->topLeft(), *c.expected);
        EXPECT_EQ(placed->size(), c.wanted.size());
        EXPECT_FALSE(placed->intersects(panel));
    }
}

// A window that fits nowhere whole beside the rectangles is made smaller, no smaller than its least
// size, to fit the free part of the area below, right of, above or left of them all where it moves the
// least; none where even its least size fits nowhere.
TEST(WindowPlacementTest, MadeSmallerWhereItFitsNowhereWhole) {
    // A screen of 1366 x 768 with the two panels of the adjustment view unfolded at its top.
    const QRect area(0, 0, 1366, 768);
    const QList<QRect> panels{QRect(263, 188, 581, 200), QRect(483, 188, 542, 141)};
    struct Case {
        const char* what;
        QRect wanted;
        QSize least;
        std::optional<QRect> expected;
    } cases[] = {
        {"whole where it fits", QRect(100, 300, 482, 300), QSize(200, 200), QRect(100, 388, 482, 300)},
        {"shorter below them", QRect(100, 328, 642, 425), QSize(200, 200), QRect(100, 388, 642, 380)},
        {"narrower right of them", QRect(1000, 100, 400, 660), QSize(200, 200), QRect(1025, 100, 341, 660)},
        {"no smaller than its least", QRect(100, 328, 642, 425), QSize(400, 400), std::nullopt},
        {"never made smaller without a least", QRect(100, 328, 642, 425), QSize(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QRect> placed = PlaceNearestClearOf(c.wanted, area, panels, c.least);
        ASSERT_EQ(placed.has_value(), c.expected.has_value());
        if (!placed) continue;
        EXPECT_EQ(*placed, *c.expected);
        for (const QRect& panel : panels) EXPECT_FALSE(placed->intersects(panel));
    }
}

}  // namespace
}  // namespace quorvan::testing
