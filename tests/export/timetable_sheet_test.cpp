/*
 * Checks the writing of a laid-out print timetable into sheet cells. BlockRows finds the noon,
 * activity and last rows from the period counts of the four parts of day. WriteTimetableFrame
 * writes column widths, row heights, merges, labels and fonts, scaled by a points-per-pixel
 * factor. SheetFontOf turns a pixel font into a clamped sheet font. WriteLessonCell joins the text
 * blocks of one slot according to its kind and returns warnings for fonts it cannot set. Layout
 * and Block build these inputs directly, without a document.
 */
#include "export/timetable_sheet.h"

#include <gtest/gtest.h>

#include "test_text.h"

namespace quorvan {
namespace {

LogFont Font(int height, int weight, const char* face) {
    LogFont f;
    f.height = height;
    f.weight = weight;
    f.face_name = Q(face);
    return f;
}

STR_RCT Labelled(const char* text, Rect rct, const LogFont& font = Font(10, 400, "宋体")) {
    STR_RCT s;
    s.text = Q(text);
    s.rct = rct;
    s.font = font;
    return s;
}

// Two weekdays 100 px wide; periods per part of day as given, 40 px high with 15 px times.
CPrintCourseDoc Layout(std::array<int, 4> counts, bool withTime) {
    CPrintCourseDoc d;
    d.kejie_time = withTime ? 1 : 0;
    d.zhutitle = Labelled("课程表", {0, 0, 290, 30}, Font(20, 700, "黑体"));
    d.futitle.rct = {0, 30, 290, 50};
    d.head = Labelled("", {0, 50, 90, 90});
    d.xingqi = {Labelled("星期一", {90, 50, 190, 90}), Labelled("星期二", {190, 50, 290, 90})};
    // Each part's label is 35 px high. It is 30 px wide for part 1, the morning, and 20 px for the
    // others. Only the first period of a part carries the time 08:00, in an 8 px font.
    for (int part = 0; part < 4; ++part) {
        d.wubie[part].rct = {0, 0, part == 1 ? 30 : 20, 35};
        for (int i = 0; i < counts[part]; ++i) {
            STR_RCT p = Labelled("第节", {0, 0, 60, 40});
            p.text = QStringLiteral("第%1节").arg(i + 1);
            p.text2 = i == 0 ? Q("08:00") : QString();
            p.rct2 = {0, 0, 60, 15};
            p.font2 = Font(8, 400, "宋体");
            d.wubie[part].kejie << p;
        }
    }
    d.wujian = Labelled("午    间    休    息", {0, 0, 290, 12});
    d.kewai = Labelled("课外活动", {0, 0, 290, 14});
    return d;
}

TEST(TimetableSheetTest, FrameRowsFollowThePartsOfDay) {
    struct Case {
        std::array<int, 4> counts;
        int noon, activity, last;
    } cases[] = {
        {{0, 2, 1, 0}, 6, 0, 7},  // no morning reading: the morning follows the weekday row
        {{1, 2, 1, 1}, 7, 9, 10},
        {{0, 0, 0, 2}, 0, 0, 5},  // evening only: no activity row
        {{2, 1, 0, 1}, 0, 7, 8},  // no afternoon: no noon row
    };
    // For counts {1, 2, 1, 1}, morning reading is row 4, the morning rows 5 and 6, noon 7,
    // afternoon 8, activity 9 and evening 10. A row that does not exist is given as 0.
    for (const Case& c : cases) {
        const TimetableBlockRows rows = BlockRows(Layout(c.counts, false), 1);
        EXPECT_EQ(rows.noonRow, c.noon);
        EXPECT_EQ(rows.activityRow, c.activity);
        EXPECT_EQ(rows.lastRow, c.last);
    }
}

TEST(TimetableSheetTest, FrameOfOneMorningReadingPeriodWithTimes) {
    SheetModel sheet;
    WriteTimetableFrame(sheet, Layout({1, 2, 1, 1}, true), 1, 0.75);
    // Widths: weekdays 100 px, column 1 the morning label's 30 px, column 2 the corner less that.
    EXPECT_DOUBLE_EQ(*sheet.ColumnWidth(3), 100 * kColumnWidthPerPixel);
    EXPECT_DOUBLE_EQ(*sheet.ColumnWidth(4), 100 * kColumnWidthPerPixel);
    EXPECT_DOUBLE_EQ(*sheet.ColumnWidth(1), 30 * kColumnWidthPerPixel);
    EXPECT_DOUBLE_EQ(*sheet.ColumnWidth(2), 60 * kColumnWidthPerPixel);
    // Heights: title, header, corner, the single morning-reading row takes its label's height, the
    // others their period's with the time, the separators theirs.
    const double heights[] = {30, 20, 40, 35, 55, 55, 12, 55, 14, 55};
    for (int row = 1; row <= 10; ++row)
        EXPECT_DOUBLE_EQ(*sheet.RowHeight(row), heights[row - 1] * kRowHeightPerPixel) << row;

    // The one-period afternoon and evening labels are single cells, which need no merge.
    const std::vector<SheetRange> merges = {{1, 1, 1, 4}, {2, 1, 2, 4}, {3, 1, 3, 2}, {4, 1, 4, 2},
                                            {5, 1, 6, 1}, {7, 1, 7, 4}, {9, 1, 9, 4}};
    EXPECT_EQ(sheet.Merges(), merges);

    // The corner cell holds both headings, left-aligned. The thin diagonal is set on the next cell
    // of the merged corner.
    EXPECT_EQ(sheet.Value(3, 1).Text(), Q("          星期\n课节"));
    EXPECT_EQ(sheet.CellFormat(3, 1).horizontal, SheetHAlign::kLeft);
    EXPECT_EQ(sheet.CellFormat(3, 2).diagonalDown, SheetBorderWeight::kThin);
    EXPECT_EQ(sheet.CellFormat(10, 4).border, SheetBorderWeight::kThin);
    EXPECT_FALSE(sheet.CellFormat(2, 1).border.has_value());
    EXPECT_EQ(sheet.Value(4, 1).Text(), Q("第1节\n08:00"));  // the single period, no "早读" label
    EXPECT_EQ(sheet.Value(5, 1).Text(), Q("上\n\n午"));
    EXPECT_EQ(sheet.Value(6, 2).Text(), Q("第2节\n"));
    EXPECT_EQ(sheet.Value(7, 1).Text(), Q("午    间    休    息"));
    EXPECT_EQ(sheet.Value(9, 1).Text(), Q("课外活动"));
    EXPECT_EQ(sheet.Value(3, 4).Text(), Q("星期二"));

    // The title in 20 px x 0.75 = 15 points, bold; the time text in its own font.
    const std::vector<SheetTextRun> title = sheet.TextRuns(1, 1);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].font.size, 15.0);
    EXPECT_EQ(title[0].font.bold, true);
    EXPECT_EQ(title[0].font.name, Q("黑体"));
    // Row 5, column 2 is the first morning period with its time. The time font is 8 px, and at
    // 0.75 that gives the expected 6 points.
    const std::vector<SheetTextRun> period = sheet.TextRuns(5, 2);
    ASSERT_EQ(period.size(), 3u);
    EXPECT_EQ(period.back().start, 5);
    EXPECT_EQ(period.back().font.size, 6.0);
}

TEST(TimetableSheetTest, SeveralMorningReadingPeriodsGetTheirLabelAndIgnoreTimes) {
    SheetModel sheet;
    // With two reading periods, the label 早读 is merged over rows 4 and 5. Those rows keep the
    // period's 40 px without the time, while morning row 6 still takes 40 + 15 = 55 px.
    WriteTimetableFrame(sheet, Layout({2, 1, 0, 0}, true), 1, 1.0);
    EXPECT_EQ(sheet.Value(4, 1).Text(), Q("早\n\n读"));
    EXPECT_EQ(sheet.MergeArea(5, 1), (SheetRange{4, 1, 5, 1}));
    EXPECT_DOUBLE_EQ(*sheet.RowHeight(4), 40 * kRowHeightPerPixel);
    EXPECT_DOUBLE_EQ(*sheet.RowHeight(6), 55 * kRowHeightPerPixel);
}

TEST(TimetableSheetTest, FontSizesAreKeptWithinTheSpreadsheetRange) {
    // 1000 px × 0.75 = 750 points is cut to 409, and 0 is raised to 1. Weight 600 is the first
    // that counts as bold.
    EXPECT_EQ(SheetFontOf(Font(1000, 400, "宋体"), 0.75).size, 409.0);
    EXPECT_EQ(SheetFontOf(Font(0, 400, "宋体"), 0.75).size, 1.0);
    EXPECT_EQ(SheetFontOf(Font(12, 599, "宋体"), 0.75).bold, false);
    EXPECT_EQ(SheetFontOf(Font(12, 600, "宋体"), 0.75).bold, true);
    // 96 dpi gives 72 / 96 = 0.75 points per pixel, and a zero resolution yields 1.0.
    EXPECT_EQ(PointsPerPixel(96), 0.75);
    EXPECT_EQ(PointsPerPixel(0), 1.0);
}

CellTextBlock Block(const char* t0, const char* t1, const char* t2) {
    CellTextBlock b;
    b.text0 = Q(t0);
    b.text1 = Q(t1);
    b.text2 = Q(t2);
    // All three rectangles are 10 px high, so no part is dropped for lack of height.
    b.rct0 = b.rct1 = b.rct2 = {0, 0, 10, 10};
    b.font0 = Font(12, 700, "黑体");
    b.font1 = Font(10, 400, "宋体");
    b.font2 = Font(8, 400, "楷体");
    return b;
}

// Writes the cell at row 2, column 3 with scale 1.0 and checks that wrapping is on for every call.
// It hands back the sheet and the warnings only when pointers are given.
QString LessonText(const COURSEBIAOKEJIE& cell, SheetModel* out = nullptr, QStringList* warnings = nullptr) {
    SheetModel sheet;
    const QStringList w = WriteLessonCell(sheet, 2, 3, cell, 1.0);
    if (warnings) *warnings = w;
    EXPECT_EQ(sheet.CellFormat(2, 3).wrapText, true);
    if (out) *out = sheet;
    return sheet.Value(2, 3).Text();
}

TEST(TimetableSheetTest, LessonCellJoinsThePartsOfItsKind) {
    COURSEBIAOKEJIE cell;
    cell.block1 = Block("语文", "张三", "[101]");
    cell.block2 = Block("数学", "李四", "[102]");
    struct Case {
        int kind;
        const char* text;
    } cases[] = {{0, "语文\n[101]"},
                 {4, "语文\n[101]"},
                 {1, "语文\n张三\n[101]"},
                 {5, "语文\n张三\n[101]"},
                 {3, "语文 数学\n张三 李四\n[101] [102]"},
                 {6, ""},
                 {-1, ""}};
    // Kinds 0 and 4 give the title and the third text, while 1 and 5 give all three lines. Kind 3
    // puts both blocks side by side with a blank between on each line, and 6 or -1 gives nothing.
    for (const Case& c : cases) {
        cell.kind = c.kind;
        EXPECT_EQ(LessonText(cell), Q(c.text)) << c.kind;
    }
    // An empty slot, and a part whose rectangle has no height.
    EXPECT_EQ(LessonText(COURSEBIAOKEJIE{}), QString());
    cell.kind = 1;
    // A part whose rectangle has zero height is left out together with its line.
    cell.block1.rct1.bottom = 0;
    EXPECT_EQ(LessonText(cell), Q("语文\n[101]"));
}

TEST(TimetableSheetTest, AlternateWeekCellSidesAndRuns) {
    COURSEBIAOKEJIE cell;
    cell.kind = 3;
    cell.block2 = Block("数学", "李四", "");
    SheetModel sheet;
    // Kind 3 with only the second block is right-aligned. With both blocks it keeps the default
    // alignment, and with only the first it is left-aligned.
    EXPECT_EQ(LessonText(cell, &sheet), Q("数学\n李四"));
    EXPECT_EQ(sheet.CellFormat(2, 3).horizontal, SheetHAlign::kRight);

    cell.block1 = Block("语文", "", "");
    EXPECT_EQ(LessonText(cell, &sheet), Q("语文 数学\n李四"));  // B2 starts its own line
    EXPECT_FALSE(sheet.CellFormat(2, 3).horizontal.has_value());
    // The separator takes the font of the part after it.
    const std::vector<SheetTextRun> runs = sheet.TextRuns(2, 3);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].length, 5);
    EXPECT_EQ(runs[1].start, 6);
    EXPECT_EQ(runs[1].font.name, Q("宋体"));

    cell.block2 = CellTextBlock{};
    LessonText(cell, &sheet);
    EXPECT_EQ(sheet.CellFormat(2, 3).horizontal, SheetHAlign::kLeft);
}

TEST(TimetableSheetTest, UnusableTitleFontsAreReported) {
    COURSEBIAOKEJIE cell;
    cell.block1 = Block("语文", "张三", "");
    // The title height 0 and the subtitle height 2000 cannot be set. For kind 5 both are reported,
    // each with its height in six decimals and the block's title. One warning is expected for kind
    // 1 and none for kind 0.
    cell.block1.font0.height = 0;
    cell.block1.font1.height = 2000;
    QStringList warnings;
    cell.kind = 5;
    LessonText(cell, nullptr, &warnings);
    EXPECT_EQ(warnings, QStringList({Q("不能设置课节主标题的字体:0.000000\n语文"),
                                     Q("不能设置课节副标题的字体:2000.000000\n语文")}));
    cell.kind = 1;
    LessonText(cell, nullptr, &warnings);
    EXPECT_EQ(warnings.size(), 1);
    cell.kind = 0;
    LessonText(cell, nullptr, &warnings);
    EXPECT_TRUE(warnings.isEmpty());
}

}  // namespace
}  // namespace quorvan
