#include "controls/window_placement.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quorvan::testing
