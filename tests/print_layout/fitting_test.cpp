/*
 * Tests CPrintCourseDoc::FitFonts, which gives every text on the single timetable a font fitted to
 * its rectangle. It is checked against a fake measurer for the title and weekday headers, the
 * band's total and date texts with the subtitle cap, configured cell fonts against automatic
 * fitting, and zero-size rectangles.
 */
#include <gtest/gtest.h>

#include "print/layout/laid_out_timetable.h"
#include "print/layout/text_measurer.h"
#include "print_layout/print_fixture.h"
#include "test_text.h"

namespace quorvan {
namespace {

// The fake measures a CJK character as wide as the font is high.
const FakeTextMeasurer kMeasurer;

TEST(FontFittingTest, TitleAndWeekdayHeadersShrinkOnceInProportion) {
    struct Case {
        Rect title;
        int titleHeight;
        Rect weekday;
        int weekdayHeight;
    };
    const Case cases[] = {
        {{0, 0, 300, 50}, 40, {0, 0, 100, 36}, 20},
        {{0, 0, 100, 50}, 26, {0, 0, 90, 36}, 18},
    };
    for (const Case& c : cases) {
        CPrintCourseDoc doc;
        doc.zhutitle.text = Q("课程表");
        doc.zhutitle.rct = c.title;
        STR_RCT day;
        day.text = Q("星期一");
        day.rct = c.weekday;
        doc.xingqi.append(day);
        doc.FitFonts(kMeasurer);
        // Titles are fitted in the 黑体 face with the GB2312 charset, and weekday headers in 仿宋.
        EXPECT_EQ(doc.zhutitle.font.height, c.titleHeight);
        EXPECT_EQ(doc.zhutitle.font.face_name, Q("黑体"));
        EXPECT_EQ(doc.zhutitle.font.char_set, LogFont::kCharsetGb2312);
        // The second case narrows both rectangles, and both headers come out at smaller heights
        // than in the first case.
        EXPECT_EQ(doc.xingqi[0].font.height, c.weekdayHeight);
        EXPECT_EQ(doc.xingqi[0].font.face_name, Q("仿宋"));
    }
}

TEST(FontFittingTest, TotalAndDateTextsAndTheSubtitleCap) {
    struct Case {
        double total;
        const char* text;
    };
    // A whole total prints without decimals, a fractional one with two, and zero prints as 0.
    for (const Case& c : {Case{12, "总节数:12节"}, Case{12.5, "总节数:12.50节"}, Case{0, "总节数:0节"}}) {
        CPrintCourseDoc doc;
        doc.futitle.zongjieshu = c.total;
        doc.futitle.date = OleDate::FromDate(2026, 9, 1);
        doc.FitFonts(kMeasurer);
        EXPECT_EQ(doc.futitle.zongjieshu_text, Q(c.text));
        // The one date line of sheets, preview and workbooks.
        EXPECT_EQ(doc.futitle.date_text, Q("执行日期：2026年09月01日"));
    }
    CPrintCourseDoc doc;
    // An invalid date leaves the date text empty rather than formatting a value.
    doc.futitle.date = OleDate{0.0, OleDate::kInvalid};
    doc.futitle.text2 = Q("任");
    doc.futitle.rct1 = Rect{0, 0, 100, 26};  // empty owner line: cap trunc(26 / 1.3) = 20
    doc.futitle.rct2 = Rect{0, 0, 1000, 65};
    doc.FitFonts(kMeasurer);
    EXPECT_EQ(doc.futitle.date_text, QString());
    // The second line is 65 high but capped at 20, the cap taken from the owner line's height.
    EXPECT_EQ(doc.futitle.font2.height, 20);
}

TEST(FontFittingTest, ConfiguredFontsAndCellKinds) {
    CPrintCourseDoc doc;
    // With automatic fitting off, the configured fonts apply: a negative height is used by its
    // size (-30 gives 30), and face and weight are kept.
    doc.font.zidong = 0;
    doc.font.kejiezhu.height = -30;
    doc.font.kejiezhu.face_name = Q("楷体");
    doc.font.kejiezhu.weight = 700;
    doc.font.kejiefu2.height = 0;  // falls back to the automatic fit
    COURSEBIAOKEJIE cell;
    cell.kind = 4;
    cell.block1 = printing::Lines("自习", "张三", "[实]");
    cell.block1.rct0 = Rect{0, 0, 200, 100};
    cell.block1.rct1 = Rect{0, 0, 200, 100};
    cell.block1.rct2 = Rect{0, 0, 200, 20};
    doc.kejie.append(cell);
    COURSEBIAOKEJIE other = cell;
    other.kind = 9;
    doc.kejie.append(other);
    doc.FitFonts(kMeasurer);
    const CellTextBlock& b = doc.kejie[0].block1;
    EXPECT_EQ(b.font0.height, 30);
    EXPECT_EQ(b.font0.face_name, Q("楷体"));
    EXPECT_EQ(b.font0.weight, 700);
    EXPECT_EQ(b.font1, DefaultCellFont());  // kind 4 fits no second line
    // The zero-height kejiefu2 falls back to the automatic fit: 16 in 黑体 for the 20-high third
    // line.
    EXPECT_EQ(b.font2.height, 16);
    EXPECT_EQ(b.font2.face_name, Q("黑体"));
    // Kind 9 is not fitted at all, so its fonts stay at the default.
    EXPECT_EQ(doc.kejie[1].block1.font0, DefaultCellFont());

    doc.font.zidong = 1;  // the switch overrides every configured font
    doc.FitFonts(kMeasurer);
    // Automatic fitting puts the two characters at 80 in the 200 x 100 rectangle, replacing the
    // configured -30 楷体.
    EXPECT_EQ(doc.kejie[0].block1.font0.height, 80);
    EXPECT_EQ(doc.kejie[0].block1.font0.face_name, Q("黑体"));
}

TEST(FontFittingTest, NothingDividesByZero) {
    CPrintCourseDoc doc;
    doc.zhutitle.text = Q("课程表");
    // A zero-size title rectangle and a default weekday rectangle both yield height 0 instead of
    // dividing by a zero extent.
    doc.zhutitle.rct = Rect{0, 0, 0, 0};
    STR_RCT day;
    day.text = Q("一");
    doc.xingqi.append(day);
    doc.FitFonts(kMeasurer);
    EXPECT_EQ(doc.zhutitle.font.height, 0);
    EXPECT_EQ(doc.xingqi[0].font.height, 0);
}

}  // namespace
}  // namespace quorvan
