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

}  // namespace
}  // namespace quorvan::testing
