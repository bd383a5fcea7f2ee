/*
 * Tests the theme painting helpers. Colours are integers packed with red in the low byte. The
 * checks cover lighten and darken arithmetic, the two-band background split and painting, MulDiv
 * rounding, and pen-style mapping.
 */
#include "controls/theme_paint.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "controls_test_util.h"

namespace quorvan {
namespace {

// Each channel is multiplied by 1+k, truncated and capped at 255. With k=0.6: 30 becomes 48, 159
// becomes 254.4 then 254, and 160 becomes 256 then 255. With k=0.4: 102 becomes 142.8 then 142.
TEST(ColourArithmetic, LightenCapsEachChannelAt255) {
    struct Case {
        int32_t color;
        double k;
        int32_t expected;
    } cases[] = {
        {Rgb(0, 30, 60), 0.6, Rgb(0, 48, 96)},
        {Rgb(160, 159, 100), 0.6, Rgb(255, 254, 160)},  // 160 + 96 = 256 is capped
        {Rgb(102, 136, 0), 0.4, Rgb(142, 190, 0)},
        {Rgb(102, 136, 0), 0.8, Rgb(183, 244, 0)},
        {Rgb(255, 255, 255), 0.8, Rgb(255, 255, 255)},
    };
    for (const Case& c : cases) EXPECT_EQ(Lighten(c.color, c.k), c.expected) << std::hex << c.color;
}

// Each channel loses k times itself with the fraction dropped. 30 loses 12 and becomes 18, 255
// loses 102 and becomes 153, and 1 loses trunc(0.4)=0 and stays 1.
TEST(ColourArithmetic, DarkenTruncatesTheFraction) {
    EXPECT_EQ(Darken(Rgb(0, 30, 60), 0.4), Rgb(0, 18, 36));
    EXPECT_EQ(Darken(Rgb(5, 255, 1), 0.4), Rgb(3, 153, 1));
}

TEST(ColourArithmetic, ColourValuesAreBlueGreenRed) {
    EXPECT_EQ(Rgb(1, 2, 3), 0x030201);
    EXPECT_EQ(ToQColor(0x3C1E00), QColor(0, 30, 60));
    EXPECT_EQ(FromQColor(QColor(80, 200, 250)), 0xFAC850);
}

// For a height of 90 the split is at a third, 30. The light colour is the first colour lightened
// by 0.6 (45 becomes 72). The upper band runs from light to the first colour, and the lower band
// from the first colour to the second.
TEST(ThemedBackground, TopThirdBrightensUpwardsAndTheRestRunsToTheSecondColour) {
    const TwoBandBackground bg = ThemedBackground(QRect(0, 0, 300, 90), Rgb(0, 45, 0), Rgb(0, 0, 20));
    EXPECT_EQ(bg.light, Rgb(0, 72, 0));
    EXPECT_EQ(bg.split, 30);
    EXPECT_EQ(bg.upper, (GradientBand{QRect(0, 0, 300, 30), Rgb(0, 72, 0), Rgb(0, 45, 0), false}));
    EXPECT_EQ(bg.lower, (GradientBand{QRect(0, 30, 300, 60), Rgb(0, 45, 0), Rgb(0, 0, 20), false}));
}

// For heights 1 and 2 a third truncates to 0, so the upper band is empty and the lower band covers
// the whole rect.
TEST(ThemedBackground, ClientOneOrTwoPixelsHighHasNoUpperBand) {
    for (int height : {1, 2}) {
        const TwoBandBackground bg = ThemedBackground(QRect(0, 0, 10, height), Rgb(10, 10, 10), 0);
        EXPECT_EQ(bg.split, 0);
        EXPECT_TRUE(bg.upper.rect.isEmpty());
        EXPECT_EQ(bg.lower.rect, QRect(0, 0, 10, height));
    }
}

TEST(ThemedBackground, PaintsTheBandColoursAtTheirEdges) {
    QImage image(40, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintThemedBackground(painter, image.rect(), Rgb(100, 50, 0), Rgb(0, 0, 200));
    }
    using testing::PixelAt;
    // Row 0 shows the light colour (100 becomes 160, 50 becomes 80), row 30 shows the first
    // colour, and the bottom row shows the second colour within a small tolerance.
    EXPECT_EQ(PixelAt(image, 5, 0), Rgb(160, 80, 0));  // the light colour at the top edge
    EXPECT_EQ(PixelAt(image, 5, 30), Rgb(100, 50, 0));
    const int32_t bottom = PixelAt(image, 5, 89);
    EXPECT_LE(RedOf(bottom), 3);
    EXPECT_GE(BlueOf(bottom), 195);
}

// -12*10/120 is exactly -1, ±0.5 rounds away from zero, and 50/120 rounds to 0. A zero divisor
// gives -1. 100*96/2540 = 3.78 rounds to 4.
TEST(MulDiv, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(MulDiv(-120, 10, 120), -10);
    EXPECT_EQ(MulDiv(-12, 10, 120), -1);
    EXPECT_EQ(MulDiv(6, 10, 120), 1);    // 0.5
    EXPECT_EQ(MulDiv(-6, 10, 120), -1);  // -0.5
    EXPECT_EQ(MulDiv(5, 10, 120), 0);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(MulDiv(100, 96, 2540), 4);
}

// At width 1, codes 0, 1 and 2 give solid, dash and dot lines, and code 5 gives no pen. Dotted
// code 2 at width 3 and code 6 at width 2 are both solid.
TEST(PenStyles, WindowsStylesMapAndWidePensAreSolid) {
    EXPECT_EQ(PenStyleOf(0, 1), Qt::SolidLine);
    EXPECT_EQ(PenStyleOf(1, 1), Qt::DashLine);
    EXPECT_EQ(PenStyleOf(2, 1), Qt::DotLine);
    EXPECT_EQ(PenStyleOf(2, 3), Qt::SolidLine);
    EXPECT_EQ(PenStyleOf(5, 1), Qt::NoPen);
    EXPECT_EQ(PenStyleOf(6, 2), Qt::SolidLine);
}

}  // namespace
}  // namespace quorvan
