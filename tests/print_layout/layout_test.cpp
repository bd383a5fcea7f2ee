/*
 * Tests the geometry of the printed timetable. It covers the single timetable's grid (Build,
 * LayoutGrid, CalcLayout), the rules for the noon and activity rows shared by layout, font fitting
 * and drawing, and cell interiors by kind. It also covers the sheet element laid out over the
 * print rows and moved by SetPosition, and the print-settings helpers: preview geometry, the
 * execution-date line, FinishTableParameters and ClampPrintParameters. Painting and real font
 * measuring need the Qt application environment registered at start-up.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "print/layout/laid_out_drawing.h"
#include "print/layout/laid_out_timetable.h"
#include "print/layout/print_settings.h"
#include "print/layout/text_measurer.h"
#include "print_layout/print_fixture.h"
#include "qt_test_application.h"

namespace quorvan {
namespace {

// The variable is never read; its initialisation registers the Qt application environment with
// gtest before any test runs.
[[maybe_unused]] ::testing::Environment* const kApp = AddQtTestApplication("print_layout_tests");

class PrintLayoutTest : public ::testing::Test {
  protected:
    PrintLayoutTest() { printing::SmallPrintSchool(doc); }
    CCourseDoc doc;
};

// 2 weekday columns + 0.9 header column over 290 units: 100 per column; 5 periods, title, band, header,
// noon and activity rows: 8.4 row units over 840: 100 per row.
TEST_F(PrintLayoutTest, PlainGridFollowsTheRatiosAndTheRowRule) {
    CPrintCourseDoc grid;
    // The rectangle arguments read as left, top, right, bottom, as the expected rectangles show.
    grid.Build(doc, 0, 0, 290, 840);
    EXPECT_EQ(grid.zhutitle.text, Q("城南中学课程表"));
    // Row units: title 0.8, band 0.6, header 0.8, five periods 5, noon 0.6 and activity 0.6 make
    // 8.4. Over 840 that is 100 per unit, so the title is 80 high and the band 60.
    EXPECT_EQ(grid.zhutitle.rct, (Rect{0, 0, 290, 80}));
    EXPECT_EQ(grid.futitle.rct, (Rect{0, 80, 290, 140}));
    EXPECT_EQ(grid.head.rct, (Rect{0, 140, 90, 220}));
    EXPECT_EQ(grid.xingqi[1].rct, (Rect{190, 140, 290, 220}));
    EXPECT_EQ(grid.xingqi[1].text, Q("星期二"));
    // The single morning-reading period shares the header column with its label, split for its time.
    EXPECT_EQ(grid.wubie[0].rct, (Rect{0, 220, 90, 320}));
    EXPECT_EQ(grid.wubie[0].kejie[0].text, Q("早 读"));
    EXPECT_EQ(grid.wubie[0].kejie[0].rct, (Rect{0, 220, 90, 270}));
    EXPECT_EQ(grid.wubie[0].kejie[0].rct2, (Rect{0, 270, 90, 320}));
    // A part with several periods splits the header column: 35 for the part label, and 35 to 90
    // for the period labels.
    EXPECT_EQ(grid.wubie[1].rct, (Rect{0, 320, 35, 520}));
    EXPECT_EQ(grid.wubie[1].kejie[0].text, Q("第1节"));
    EXPECT_EQ(grid.wubie[1].kejie[0].text2, Q("08:00-08:45"));
    EXPECT_EQ(grid.wubie[1].kejie[1].text2, QString());  // no times in the period table
    EXPECT_EQ(grid.wujian.rct, (Rect{0, 520, 290, 580}));
    EXPECT_EQ(grid.wujian.text, Q("午    间    休    息"));
    // Each period label puts its title in the upper half and its time in the lower half, here 630
    // to 680 of the row 580 to 680.
    EXPECT_EQ(grid.wubie[2].kejie[0].rct2, (Rect{35, 630, 90, 680}));
    EXPECT_EQ(grid.kewai.rct, (Rect{0, 680, 290, 740}));
    EXPECT_EQ(grid.wubie[3].rct, (Rect{0, 740, 35, 840}));
    EXPECT_EQ(grid.GetKejie(1, 2, 1).rct, (Rect{90, 420, 190, 520}));
    EXPECT_EQ(grid.GetKejie(2, 1, 0).rct, (Rect{190, 220, 290, 320}));
    // The school has two weekdays, so day 3 returns a cell with no part (-1).
    EXPECT_EQ(grid.GetKejie(3, 1, 1).wubie, -1);
    EXPECT_EQ(grid.kejie.size(), 10);
    // The band: owner line, second line, total and date over 0.95 of the width.
    EXPECT_EQ(grid.futitle.rct1, (Rect{4, 80, 87, 140}));
    EXPECT_EQ(grid.futitle.rct2, (Rect{87, 80, 174, 140}));
    EXPECT_EQ(grid.futitle.zongjieshu_rct, (Rect{174, 80, 217, 140}));
    EXPECT_EQ(grid.futitle.date_rct, (Rect{217, 80, 275, 140}));

    // With times off, the period label fills its whole row and the time rectangle is empty.
    grid.kejie_time = 0;
    grid.LayoutGrid(0, 0, 290, 840);
    EXPECT_EQ(grid.wubie[1].kejie[0].rct, (Rect{35, 320, 90, 420}));
    EXPECT_EQ(grid.wubie[1].kejie[0].rct2, Rect{});
}

TEST_F(PrintLayoutTest, WithoutAfternoonTheEveningFollowsTheActivityRowAlone) {
    doc.MutableCurrent().SchoolInfo.Aftnum = 0;
    CPrintCourseDoc grid;
    grid.Build(doc, 0, 0, 290, 840);
    EXPECT_TRUE(grid.wujian.text.isEmpty());
    EXPECT_EQ(grid.wujian.rct, Rect{});
    // Without an afternoon there is no noon row, so the activity row starts right below the
    // morning part.
    EXPECT_EQ(grid.kewai.rct.top, grid.wubie[1].rct.bottom);
    EXPECT_EQ(grid.wubie[3].rct.top, grid.kewai.rct.bottom);
}

// The noon and activity rows follow one rule in the layout, the font fitting and the drawing: a school with
// morning reading but no morning periods keeps its noon row, laid out, given its font and drawn.
TEST_F(PrintLayoutTest, SeparatorRowsFollowOneRuleInLayoutFittingAndDrawing) {
    const struct {
        int z, m, a, e;
        bool noon, activity;
    } rules[] = {{1, 0, 2, 1, true, true},  {0, 0, 2, 1, false, true},  {0, 2, 0, 1, false, true},
                 {1, 2, 2, 0, true, false}, {0, 0, 0, 2, false, false}, {1, 0, 0, 0, false, false}};
    for (const auto& r : rules) {
        EXPECT_EQ(HasNoonRow(r.z, r.m, r.a), r.noon) << r.z << r.m << r.a << r.e;
        EXPECT_EQ(HasActivityRow(r.z, r.m, r.a, r.e), r.activity) << r.z << r.m << r.a << r.e;
    }

    jgSchoolInfo& s = doc.MutableCurrent().SchoolInfo;
    // Removing the first two morning periods of both days leaves morning reading but no morning
    // periods.
    s.Mornum = 0;
    for (int d = 1; d <= 2; ++d) {
        for (int j = 1; j <= 2; ++j) s.timeslice_info.Remove(Timeslice(d, j, 1));
    }
    CPrintCourseDoc grid;
    grid.Build(doc, 0, 0, 290, 840);
    ASSERT_TRUE(grid.HasNoonRow());
    EXPECT_FALSE(grid.wujian.text.isEmpty());
    // The noon row sits directly below the morning-reading part.
    EXPECT_EQ(grid.wujian.rct.top, grid.wubie[0].rct.bottom);
    FontTextMeasurer measurer;
    grid.FitFonts(measurer);
    EXPECT_NE(grid.wujian.font, DefaultCellFont());  // fitted, as the activity row is
    EXPECT_EQ(grid.wujian.font.face_name, grid.kewai.font.face_name);
    QImage image(290, 840, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawCourseDoc(painter, grid, 1.0, PreviewFlags{});
    }
    int dark = 0;
    // The 3-pixel inset keeps the row's border lines out of the dark-pixel count.
    for (int y = grid.wujian.rct.top + 3; y < grid.wujian.rct.bottom - 3; ++y) {
        for (int x = grid.wujian.rct.left + 3; x < grid.wujian.rct.right - 3; ++x) {
            if (image.pixelColor(x, y).lightness() < 128) ++dark;
        }
    }
    EXPECT_GT(dark, 20);  // the row's text is drawn
}

TEST_F(PrintLayoutTest, CellInteriorsByKindAndSwitches) {
    CPrintCourseDoc grid;
    grid.Build(doc, 0, 0, 290, 840);  // cell (90, 420, 190, 520): inner 93..187 x 423..517, h 94
    struct Case {
        int kind;
        bool third;
        int onlySubject;
        Rect rct0, rct1, rct2;
        Rect second0;
    };
    const Case cases[] = {
        {1, false, 0, {93, 423, 187, 486}, {93, 486, 187, 517}, {}, {}},
        {1, true, 0, {93, 423, 187, 470}, {93, 470, 187, 494}, {93, 494, 187, 517}, {}},
        {2, false, 1, {93, 439, 187, 501}, {}, {}, {}},
        {3, false, 0, {93, 423, 140, 486}, {93, 486, 140, 517}, {}, {140, 423, 187, 486}},
        {0, false, 0, {90, 436, 190, 504}, {}, {}, {}},
        {4, true, 0, {90, 420, 190, 483}, {}, {90, 483, 190, 517}, {}},
    };
    for (const Case& c : cases) {
        CourseCellContent content;
        content.block1 = printing::Lines("语文", "张三", c.third ? "[实]" : "");
        content.block2.text0 = Q("数学");
        // The grid is reused across cases, so the switch is set each time, and CalcLayout
        // recomputes the interiors after SetKejie.
        grid.onlysubject = c.onlySubject;
        grid.SetKejie(1, 2, 1, content, c.kind);
        grid.CalcLayout();
        const COURSEBIAOKEJIE cell = grid.GetKejie(1, 2, 1);
        EXPECT_EQ(cell.block1.rct0, c.rct0) << c.kind;
        EXPECT_EQ(cell.block1.rct1, c.rct1) << c.kind;
        EXPECT_EQ(cell.block1.rct2, c.rct2) << c.kind;
        if (c.kind == 3) {
            EXPECT_EQ(cell.block2.rct0, c.second0);
        }
    }
}

// One unit per millimetre (25.4 dpi): 290 x 920 with default rows of factor 1 gives 100 per column
// and per row.
TEST_F(PrintLayoutTest, SheetElementFollowsThePrintedRows) {
    doc.BuildDefaultPrintRows();
    jgPrintCanshu canshu;
    canshu.width = 290;
    canshu.height = 920;
    print_course_yuansu e;
    // Build takes a zero rectangle; Layout sizes the element from the parameters' 290 x 920 at
    // 25.4 units per inch, that is per millimetre.
    e.Build(&doc, 0, 0, 0, 0);
    const FakeTextMeasurer measurer;
    e.Layout(canshu, measurer, 25.4, 25.4);
    EXPECT_EQ(e.zhutitle.text, Q("城南中学课程表"));
    EXPECT_EQ(e.logo_rct, (Rect{0, 0, 80, 80}));
    EXPECT_EQ(e.head.rct, (Rect{0, 140, 90, 220}));
    const QList<jgprint_course_hang>& rows = e.hang.Rows();
    // Seven rows: morning reading, two morning periods, noon, afternoon, activity and evening,
    // each 100 high with factor 1.
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[0].rct, (Rect{35, 220, 90, 320}));
    EXPECT_EQ(rows[3].rct, (Rect{0, 520, 290, 620}));        // noon: the whole width
    EXPECT_EQ(rows[3].title_rct, (Rect{0, 520, 290, 620}));  // no times around it: the title fills it
    EXPECT_EQ(rows[1].title_rct, (Rect{35, 320, 90, 370}));
    EXPECT_EQ(rows[1].time_text, Q("08:00-08:45"));
    EXPECT_EQ(e.frame_rct, (Rect{0, 140, 290, 920}));
    // The remark band sits 3 below the frame's bottom edge and is 80 high.
    EXPECT_EQ(e.beizhu.rct, (Rect{0, 923, 290, 1003}));
    EXPECT_EQ(e.wubie[1].rct, (Rect{0, 320, 35, 520}));
    EXPECT_EQ(e.wubie[3].rct, (Rect{0, 820, 35, 920}));
    EXPECT_EQ(e.GetKejie(2, 2, 1).rct, (Rect{190, 420, 290, 520}));
    EXPECT_EQ(e.GetKejie(1, 1, 2).rct, (Rect{90, 620, 190, 720}));

    const print_course_yuansu before = e;
    // Moving to the origin changes nothing. Moving to 10.5, 20 shifts every rectangle by 10 and
    // 20, the half unit lost in the integer rectangles.
    e.SetPosition(0.0, 0.0);
    EXPECT_EQ(e.GetKejie(2, 2, 1).rct, before.GetKejie(2, 2, 1).rct);
    e.SetPosition(10.5, 20.0);
    EXPECT_EQ(e.GetKejie(2, 2, 1).rct, (Rect{200, 440, 300, 540}));
    EXPECT_EQ(e.hang.Rows()[0].rct, (Rect{45, 240, 100, 340}));
}

TEST(PrintSettingsTest, PreviewRectangleAndDateLine) {
    const PreviewGeometry g = PreviewGeometryOf(PageSetup{}, 96.0, 96.0);
    // At 96 dpi the 20 mm margins come to 75 pixels, and A4 landscape measures 1122 x 793.
    EXPECT_EQ(g.printable, (Rect{75, 75, 1046, 717}));
    EXPECT_EQ(g.sheetWidth, 1122);
    EXPECT_EQ(g.sheetHeight, 793);
    PageSetup portrait;
    portrait.direction = PageSetup::kPortrait;
    EXPECT_EQ(PreviewGeometryOf(portrait, 96.0, 96.0).sheetWidth, 793);
    EXPECT_EQ(ExecutionDateLine(OleDate::FromDate(2026, 9, 1)), Q("执行日期：2026年09月01日"));
    // An invalid date gives no date line at all.
    EXPECT_TRUE(ExecutionDateLine(OleDate{0.0, OleDate::kInvalid}).isEmpty());
}

// The single timetable (preview, workbooks) and the sheet element show one title and one date line:
// the school's name with the term, and the term start until the parameter dialog sets another date.
TEST_F(PrintLayoutTest, OneTitleAndDateLineForSheetsAndTheSingleTimetable) {
    doc.BuildDefaultPrintRows();
    doc.MutableCurrent().SchoolInfo.Kaixueriqi = OleDate::FromDate(2026, 9, 1);
    const FakeTextMeasurer measurer;
    // Builds the single timetable and the sheet element with the same parameters and checks that
    // their title and date texts agree before returning them.
    const auto shown = [&](const jgPrintCanshu& canshu, const OleDate* dialogDate) {
        CPrintCourseDoc single;
        single.Build(doc, 0, 0, 290, 840);
        if (dialogDate != nullptr) single.futitle.date = *dialogDate;
        single.TakeParameters(canshu);
        single.FitFonts(measurer);
        print_course_yuansu e;
        e.Build(&doc, 0, 0, 0, 0);
        e.Layout(canshu, measurer, 25.4, 25.4);
        EXPECT_EQ(single.zhutitle.text, e.zhutitle.text);
        EXPECT_EQ(single.futitle.date_text, e.futitle.date_text);
        return std::pair{single.zhutitle.text, single.futitle.date_text};
    };
    // A settings file that does not exist yields the default parameters.
    jgPrintCanshu canshu = LoadPrintSettings(doc, QStringLiteral("/nonexistent/course.ini")).canshu;
    EXPECT_EQ(shown(canshu, nullptr), std::pair(Q("城南中学课程表"), Q("执行日期：2026年09月01日")));
    const OleDate set = OleDate::FromDate(2027, 2, 20);
    // An empty string means the parameters were accepted; the title becomes the school name
    // followed by the given term text.
    ASSERT_EQ(FinishTableParameters(canshu, Q("2026学年第二学期"), set), QString());
    EXPECT_EQ(shown(canshu, &set), std::pair(Q("城南中学2026学年第二学期"), Q("执行日期：2027年02月20日")));
}

// A remark set longer than the longest remark is refused in the dialog's OK, naming the limit; one of
// exactly that length (a line break counting as one character) is taken.
TEST(PrintSettingsTest, ARemarkLongerThanTheLongestIsRefused) {
    const int max = jgPrintCanshu::kMaxRemarkLength;
    struct Case {
        QString remark;
        bool refused;
    } const cases[] = {
        {QString(max, u'备'), false},
        {QString(max / 2, u'a') + Q("\r\n") + QString(max / 2 - 1, u'b'), false},
        {QString(max + 1, u'备'), true},
        {QString(max / 2, u'a') + Q("\r\n") + QString(max / 2, u'b'), true},
    };
    for (const Case& c : cases) {
        jgPrintCanshu canshu;
        canshu.beizhu_text = c.remark;
        const QString refusal = FinishTableParameters(canshu, Q("学期"), OleDate::FromDate(2027, 2, 20));
        EXPECT_EQ(refusal.isEmpty(), !c.refused) << c.remark.size();
        if (c.refused) {
            EXPECT_EQ(refusal, Q("备注不能超过2000个字符(换行算一个字符),现在有2001个字符,请删减后再确定。"));
            // A refused remark leaves the other parameters untouched, so the title keeps its
            // default.
            EXPECT_EQ(canshu.zhutitle_text, jgPrintCanshu().zhutitle_text);
        }
    }
}

TEST(PrintSettingsTest, AbsurdParametersAreBroughtIntoRange) {
    jgPrintCanshu c;
    c.page_size = 5000;
    c.width = -3;
    c.height = 1e300;
    c.headWidth = std::numeric_limits<double>::quiet_NaN();
    c.kejie_zhu_rct_bili_1 = 7;
    c.fonts.zhulf.height = -2000000;
    c.fonts.beizhu.face_name = QString(200, QLatin1Char('x'));
    c.jintie = 9;
    // Each field is clamped to its range: at most 10 per sheet, non-negative sizes, height capped
    // at 2000, NaN replaced by 0, ratios capped at 1, font heights floored at -1000, face names
    // cut to 31 characters and switches brought back to 1.
    ClampPrintParameters(c);
    EXPECT_EQ(c.page_size, 10);
    EXPECT_EQ(c.width, 0.0);
    EXPECT_EQ(c.height, 2000.0);
    EXPECT_EQ(c.headWidth, 0.0);
    EXPECT_EQ(c.kejie_zhu_rct_bili_1, 1.0);
    EXPECT_EQ(c.fonts.zhulf.height, -1000);
    EXPECT_EQ(c.fonts.beizhu.face_name.size(), 31);
    EXPECT_EQ(c.jintie, 1);
}

}  // namespace
}  // namespace quorvan
