/*
 * Tests RichTextLayout with a fixed measurer that makes every character 10 pixels wide and as tall
 * as the absolute font height, so that line breaks, pages and positions can be worked out by hand.
 * FixedLayout zeroes the margins and gives the paper size in millimetres via kPixelsPerMm, so the
 * printable area is exactly the requested pixels. Tests add runs with AddText and then read Lines,
 * Pages, Chars, PageGlyphs and GetText, or call Layout again after changing charSpacing. LineTexts
 * rebuilds each line's text from its inclusive char range. The last test uses the default measurer
 * and checks real ink in an image.
 */
#include "controls/layout/rich_text_layout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "controls/layout/qt_font.h"
#include "controls_layout/gui_test_app.h"

namespace quorvan {
namespace {

// Every glyph 10 pixels wide and as high as its font.
QSizeF FixedMeasure(const LogFont& font, const QString&) { return QSizeF(10.0, std::abs(font.height)); }

// Heights are passed negative, as in the tests' -16; FixedMeasure uses the absolute value.
LogFont Font(int height, int weight = 400) {
    LogFont f;
    f.height = height;
    f.weight = weight;
    f.face_name = QStringLiteral("宋体");
    return f;
}

// A layout whose printable area is width x height pixels (margins 0, portrait).
RichTextLayout FixedLayout(double width, double height) {
    RichTextLayout layout(FixedMeasure);
    PageSetup setup;
    setup.direction = PageSetup::kPortrait;
    setup.left = setup.right = setup.top = setup.bottom = 0.0;
    // Dividing by kPixelsPerMm lets the layout's conversion back yield exactly the requested
    // pixels, e.g. 35 gives a printable width of 35.
    setup.width = width / RichTextLayout::kPixelsPerMm;
    setup.height = height / RichTextLayout::kPixelsPerMm;
    layout.SetPageSetup(setup);
    return layout;
}

// lastChar is inclusive, and line-break characters are part of the line they end, so they appear
// in the rebuilt text.
std::vector<QString> LineTexts(const RichTextLayout& layout) {
    std::vector<QString> texts;
    for (const RichTextLine& line : layout.Lines()) {
        QString text;
        // Each Chars entry holds one UTF-16 unit, so a surrogate pair comes back as two entries
        // and is rejoined here.
        for (int i = line.firstChar; i <= line.lastChar; ++i) text += QChar(layout.Chars()[i].ch);
        texts.push_back(text);
    }
    return texts;
}

TEST(RichTextLayoutTest, LineBreaksBelongToTheirLineAndComeBackAsCrLf) {
    struct Case {
        QString text;
        std::vector<QString> lines;
        QString plain;
    };
    // A lone "\n" stays at the end of its line. In "a\r\nb", CR and LF each end a line, so three
    // lines result, and GetText writes each break as CRLF, giving "a\r\n\r\nb". Empty text yields
    // no lines and zero pages.
    const Case cases[] = {
        {QStringLiteral("ab\nc"), {QStringLiteral("ab\n"), QStringLiteral("c")}, QStringLiteral("ab\r\nc")},
        {QStringLiteral("a\r\nb"),
         {QStringLiteral("a\r"), QStringLiteral("\n"), QStringLiteral("b")},
         QStringLiteral("a\r\n\r\nb")},
        {QString(), {}, QString()},
    };
    for (const Case& c : cases) {
        RichTextLayout layout = FixedLayout(1000, 1000);
        layout.AddText(Font(-16), c.text, true);
        EXPECT_EQ(LineTexts(layout), c.lines);
        EXPECT_EQ(layout.GetText(), c.plain);
        EXPECT_EQ(layout.PageCount(), c.text.isEmpty() ? 0 : 1);
    }
}

TEST(RichTextLayoutTest, LinesWrapAtThePrintableWidthWithCharacterSpacing) {
    // Width 35 holds three 10-pixel characters (30); a fourth would make 40.
    RichTextLayout layout = FixedLayout(35, 1000);
    layout.AddText(Font(-16), QStringLiteral("abcdefg"), true);
    EXPECT_EQ(LineTexts(layout),
              (std::vector<QString>{QStringLiteral("abc"), QStringLiteral("def"), QStringLiteral("g")}));
    layout.charSpacing = 3.0;  // 10 + 13 + 13 = 36 > 35
    // Changing charSpacing has no effect until Layout is called again.
    layout.Layout();
    EXPECT_EQ(LineTexts(layout), (std::vector<QString>{QStringLiteral("ab"), QStringLiteral("cd"),
                                                       QStringLiteral("ef"), QStringLiteral("g")}));
    // Two characters with spacing 3 give 10 + 13 = 23, and the second one starts at x 13.
    EXPECT_DOUBLE_EQ(layout.Lines()[0].width, 23.0);
    EXPECT_DOUBLE_EQ(layout.Chars()[1].x, 13.0);
}

TEST(RichTextLayoutTest, ACharacterWiderThanThePageStandsAloneWithItsLineBreak) {
    // Width 8 is narrower than any character, so each character takes its own line. The line feed
    // still joins "b" and does not open a line of its own.
    RichTextLayout layout = FixedLayout(8, 1000);
    layout.AddText(Font(-16), QStringLiteral("ab\ncd"), true);
    EXPECT_EQ(LineTexts(layout), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b\n"),
                                                       QStringLiteral("c"), QStringLiteral("d")}));
}

TEST(RichTextLayoutTest, PagesFillUpToThePrintableHeightAndLineNumbersRunOn) {
    RichTextLayout layout = FixedLayout(1000, 50);
    // Lines on a page are separated by the 2 pixels of lineSpacing, which is included in the sums
    // in the comment below.
    layout.lineSpacing = 2.0;
    layout.AddText(Font(-16), QStringLiteral("a\nb\nc\n"), false);
    layout.AddText(Font(-30), QStringLiteral("D\n"), false);
    layout.AddText(Font(-60), QStringLiteral("E"), true);
    // 16 + 2 + 16 = 34; + 2 + 16 = 52 > 50: page 2 starts with "c", then "D" (30): 16 + 2 + 30 = 48.
    ASSERT_EQ(layout.PageCount(), 3);
    EXPECT_EQ(layout.Pages()[0].firstLine, 0);
    EXPECT_EQ(layout.Pages()[0].lastLine, 1);
    EXPECT_EQ(layout.Pages()[1].firstLine, 2);
    EXPECT_EQ(layout.Pages()[1].lastLine, 3);
    EXPECT_EQ(layout.Pages()[2].firstLine, 4);  // taller than a page: a page of its own
    const RichTextChar& d = layout.Chars()[6];
    EXPECT_EQ(d.ch, u'D');
    EXPECT_EQ(d.line, 4);
    EXPECT_EQ(d.page, 2);
    EXPECT_DOUBLE_EQ(d.y, 18.0);
    EXPECT_DOUBLE_EQ(d.x, 0.0);
}

TEST(RichTextLayoutTest, LandscapeTakesThePrintableWidthFromThePaperHeight) {
    // With a default PageSetup, the expected values take the paper as 210 x 297 mm with 20 mm on
    // each side, at 96/25.4 pixels per mm. Landscape turns the 297 side into the width.
    RichTextLayout layout(FixedMeasure);
    PageSetup setup;
    setup.direction = PageSetup::kLandscape;
    layout.SetPageSetup(setup);
    EXPECT_DOUBLE_EQ(layout.PrintableWidth(), (297.0 - 40.0) * 96.0 / 25.4);
    EXPECT_DOUBLE_EQ(layout.PrintableHeight(), (210.0 - 40.0) * 96.0 / 25.4);
    EXPECT_DOUBLE_EQ(layout.Origin().x(), 20.0 * 96.0 / 25.4);
    setup.direction = PageSetup::kPortrait;
    layout.SetPageSetup(setup);
    EXPECT_DOUBLE_EQ(layout.PrintableWidth(), (210.0 - 40.0) * 96.0 / 25.4);
}

TEST(RichTextLayoutTest, DrawingAtDoubleScaleDoublesFontsAndPositionsAndKeepsTheWeight) {
    RichTextLayout layout = FixedLayout(1000, 1000);
    layout.AddText(Font(-16, 700), QStringLiteral("ab\nc"), true);
    // Pages are numbered from 1, and this text fills only one page, so page 2 yields no glyphs.
    EXPECT_TRUE(layout.PageGlyphs(2, 1.0, 1.0).empty());
    // At scale 2 the chars of "ab\nc" become three glyphs. "b" moves to x 20 (10 x 2), "c" to y 32
    // (16 x 2), and the font height doubles to -32 while the weight stays 700.
    const std::vector<RichTextGlyph> glyphs = layout.PageGlyphs(1, 2.0, 2.0);
    ASSERT_EQ(glyphs.size(), 3u);  // the line feed is not drawn
    EXPECT_EQ(glyphs[1].text, QStringLiteral("b"));
    EXPECT_EQ(glyphs[1].topLeft, QPointF(20.0, 0.0));
    EXPECT_EQ(glyphs[2].topLeft, QPointF(0.0, 32.0));
    EXPECT_EQ(glyphs[2].font.height, -32);
    EXPECT_EQ(glyphs[2].font.weight, 700);
}

TEST(RichTextLayoutTest, SurrogatePairsAreMeasuredAndDrawnWhole) {
    RichTextLayout layout = FixedLayout(1000, 1000);
    layout.AddText(Font(-16), QStringLiteral("a𠀀b"), true);
    ASSERT_EQ(layout.Chars().size(), 4u);
    // The pair's second unit has width 0, so the pair adds 10 in total and "b" lands at 20.
    EXPECT_DOUBLE_EQ(layout.Chars()[2].width, 0.0);
    const std::vector<RichTextGlyph> glyphs = layout.PageGlyphs(1, 1.0, 1.0);
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[1].text, QStringLiteral("𠀀"));
    EXPECT_EQ(glyphs[2].topLeft.x(), 20.0);
    EXPECT_EQ(layout.GetText(), QStringLiteral("a𠀀b"));
}

// Without a measurer the layout measures real fonts, so only lower bounds are checked. Drawing
// then has to put more than 30 dark pixels into a 60 x 40 box at the page origin.
TEST(RichTextLayoutTest, ScreenMeasuredTextIsDrawnInItsColour) {
    RichTextLayout layout;
    layout.AddText(SongtiLogFont(12, 96.0), QStringLiteral("课程表\n排课"), true);
    ASSERT_EQ(layout.PageCount(), 1);
    EXPECT_GT(layout.Chars()[0].width, 8.0);
    EXPECT_GT(layout.Chars()[0].height, 12.0);
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        layout.DrawPage(1, 1.0, 1.0, &p);
    }
    const QPointF origin = layout.Origin();
    int dark = 0;
    for (int y = int(origin.y()); y < int(origin.y()) + 40; ++y) {
        for (int x = int(origin.x()); x < int(origin.x()) + 60; ++x) dark += qGray(image.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 30);
}

}  // namespace
}  // namespace quorvan
