/*
 * Tests the static controls: group-box frame geometry, link colours, the colour swatch gradient,
 * label colour and wrapping, link opening and hover, and frame and line drawing. Painted checks
 * grab each widget into an image and read packed pixels with PixelAt. Through the ThemedTest base,
 * the fixture tests use theme settings and an opener whose links and paths lists record what was
 * opened.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>

#include "controls/theme_paint.h"
#include "controls/zov_group_box.h"
#include "controls/zov_link_ctrl.h"
#include "controls/zov_static.h"
#include "controls_test_util.h"

namespace quorvan {
namespace {

using testing::PixelAt;
using testing::ThemedTest;

// The caption starts at x=4, which is 2% of 200, and the top line sits at y=8, half the 16-pixel
// caption height. The five lines run: a stub up to the caption, from the caption's right edge
// (4+40=44) to x=199, down the right side, back along y=99, and up the left side to y=8.
TEST(GroupBoxFrame, CaptionStartsTwoPercentInAndBreaksTheTopLine) {
    const GroupBoxFrame frame = GroupBoxFrameFor(QRect(0, 0, 200, 100), QSize(40, 16));
    EXPECT_EQ(frame.caption, QRect(4, 0, 40, 16));
    ASSERT_EQ(frame.lines.size(), 5u);
    EXPECT_EQ(frame.lines[0], QLine(0, 8, 4, 8));
    EXPECT_EQ(frame.lines[1], QLine(44, 8, 199, 8));
    EXPECT_EQ(frame.lines[2], QLine(199, 8, 199, 99));
    EXPECT_EQ(frame.lines[3], QLine(199, 99, 0, 99));
    EXPECT_EQ(frame.lines[4], QLine(0, 99, 0, 8));
}

// Each state gives four colours, and every channel of each colour is the same or higher when
// hovering.
TEST(LinkColours, HoverBrightensBodyAndText) {
    EXPECT_EQ(LinkColorsFor(false),
              (LinkColors{Rgb(50, 60, 20), Rgb(40, 50, 10), Rgb(80, 96, 32), Rgb(90, 80, 20)}));
    EXPECT_EQ(LinkColorsFor(true),
              (LinkColors{Rgb(70, 80, 20), Rgb(60, 70, 10), Rgb(112, 128, 32), Rgb(150, 120, 20)}));
}

class StaticWidgets : public ThemedTest {};

// Left to right, the plain swatch runs from the start colour to nearly the end colour; the last
// column is only checked to be above 245 blue. The owner-drawn swatch starts at the end colour.
// Equal colours give one flat colour across the whole width.
TEST_F(StaticWidgets, ColourSwatchRunsFromStartToEndAndIsFlatForEqualColours) {
    CZovColorStatic swatch;
    swatch.resize(100, 10);
    swatch.SetColors(Rgb(255, 0, 0), Rgb(0, 0, 255));
    QImage image = swatch.grab().toImage();
    EXPECT_EQ(PixelAt(image, 0, 5), Rgb(255, 0, 0));
    EXPECT_GT(BlueOf(PixelAt(image, 99, 5)), 245);
    swatch.SetOwnerDrawn(true);  // the owner-drawn swatch runs the other way
    image = swatch.grab().toImage();
    EXPECT_EQ(PixelAt(image, 0, 5), Rgb(0, 0, 255));
    EXPECT_GT(RedOf(PixelAt(image, 99, 5)), 245);
    swatch.SetColors(Rgb(10, 120, 30), Rgb(10, 120, 30));
    image = swatch.grab().toImage();
    for (int x : {0, 50, 99}) EXPECT_EQ(PixelAt(image, x, 5), Rgb(10, 120, 30));
}

// Before SetCustomColor, CustomColor returns its default while TextColor follows the theme's text
// colour. Enabling a custom colour switches TextColor to it.
TEST_F(StaticWidgets, StaticUsesTheThemeColourUnlessACustomOneIsSet) {
    CZovStatic label(QStringLiteral("说明"));
    EXPECT_EQ(label.CustomColor(), Rgb(170, 170, 204));  // the first colour of the text record
    EXPECT_EQ(label.TextColor(), GlobalThemeSettings().text.value);
    label.SetCustomColor(true, Rgb(1, 2, 3));
    EXPECT_EQ(label.TextColor(), Rgb(1, 2, 3));
    label.SetText(QStringLiteral("新的说明"));
    EXPECT_EQ(label.text(), QStringLiteral("新的说明"));
}

// A help line that wraps shows its whole text on the lines its height was laid out for: the last line
// is drawn at the bottom of the label, and no line runs past its right edge.
TEST_F(StaticWidgets, WrappingStaticDrawsItsTextOnEveryLineItWasGiven) {
    // The long text at 160 wide is given the height heightForWidth asks for, and the test asserts
    // it spans at least three lines.
    CZovStatic label(
        QStringLiteral("提示:先选中教师,然后选中科目,再在班级列表里面同时选中2个以上的班级，"
                       "然后点击增加即可。"));
    label.setWordWrap(true);
    label.SetCustomColor(true, Rgb(255, 0, 0));
    const int width = 160;
    label.resize(width, label.heightForWidth(width));
    const int lineHeight = label.fontMetrics().lineSpacing();
    ASSERT_GE(label.height(), 3 * lineHeight);  // laid out over several lines
    // The custom red lets inked pixels be told from the background by the channel thresholds
    // below.
    const QImage image = label.grab().toImage();
    // The rows and columns the red text inks.
    int lowest = -1;
    int rightmost = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb ink = image.pixel(x, y); qRed(ink) > 150 && qGreen(ink) < 90 && qBlue(ink) < 90) {
                lowest = std::max(lowest, y);
                rightmost = std::max(rightmost, x);
            }
    // The lowest ink must fall within the last line's height, so the final line is drawn. The
    // rightmost ink must stay inside the width, yet within three CJK glyph widths of the edge, so
    // the lines are filled close to it.
    EXPECT_GE(lowest, label.height() - lineHeight);
    EXPECT_LT(rightmost, width);
    EXPECT_GT(rightmost, width - 3 * label.fontMetrics().horizontalAdvance(QChar(0x4E2D)));
}

// Hover state follows a mouse move and ends on a Leave event. A click opens the web target through
// the opener. A script scheme, a local path, an ftp URL and an http URL with no host add nothing
// to links or paths.
TEST_F(StaticWidgets, LinkOpensOnlyWebAndMailLinksAndHoversWhileTheMouseIsOver) {
    CZovLinkCtrl link(QStringLiteral("https://example.org/quorvan"));
    link.resize(link.sizeHint());
    link.show();
    EXPECT_FALSE(link.IsHovering());
    QTest::mouseMove(&link, QPoint(5, 5));
    EXPECT_TRUE(link.IsHovering());
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(opener.links, QStringList{QStringLiteral("https://example.org/quorvan")});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    EXPECT_FALSE(link.IsHovering());

    for (const char16_t* refused :
         {u"javascript:alert(1)", u"/usr/bin/xterm", u"ftp://example.org/", u"http://"}) {
        link.SetTarget(QString::fromUtf16(refused));
        QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5));
    }
    EXPECT_EQ(opener.links.size(), 1);
    EXPECT_TRUE(opener.paths.isEmpty());
}

TEST_F(StaticWidgets, GroupBoxDrawsItsFrameInTheGroupColour) {
    // The global group-line colour is set before the box is built. The frame's left, right and
    // bottom edges and the line control's top row must all show it.
    GlobalThemeSettings().group_line_color = Rgb(255, 0, 0);
    CZovGroupBox box(QStringLiteral("选项"));
    box.resize(200, 100);
    const QImage image = box.grab().toImage();
    EXPECT_EQ(PixelAt(image, 0, 60), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 199, 60), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 100, 99), Rgb(255, 0, 0));
    CZovLineCtrl line;
    line.resize(50, 4);
    EXPECT_EQ(PixelAt(line.grab().toImage(), 25, 0), Rgb(255, 0, 0));
}

}  // namespace
}  // namespace quorvan
