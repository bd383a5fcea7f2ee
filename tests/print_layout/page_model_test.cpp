/*
 * Tests print_course_doc as a page model, together with the teacher-hours summary and the drawing
 * and printing of sheets. RecalcPages and AutoFitSize turn the page setup, spacing and element
 * size into rows and columns of slots. Append and RemoveAll keep page_count in step, and
 * GetPosition and FindIndex locate elements. TeacherHoursTally weighs lessons by kind and
 * allowance. The drawing tests relayout the model with parameters, add class or teacher sheets and
 * then paint them into an image or print them to PDF, checking pixels, page objects and extracted
 * text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "controls/layout/page_printer.h"
#include "pdf_text_util.h"
#include "print/layout/print_course_doc.h"
#include "print/layout/sheet_printing.h"
#include "print/layout/teacher_hours.h"
#include "print/layout/text_measurer.h"
#include "print_layout/print_fixture.h"
#include "quorvan_test_paths.h"

namespace quorvan {
namespace {

// Builds an element with only its owner kind and id set, enough for the counting and lookup tests.
print_course_yuansu Owner(int kind, const char* id) {
    print_course_yuansu e;
    e.owner_kind = kind;
    e.owner_id = Q(id);
    return e;
}

// Model units of one millimetre (25.4 dpi) keep the sheet arithmetic readable.
TEST(PageModelTest, SlotsSheetsAndPositions) {
    print_course_doc pages(25.4, 25.4);
    pages.SetPageSetup(PageSetup{});  // A4 landscape, margins 20: printable 257 x 170
    pages.SetSpacing(5, 5);
    struct Case {
        double width, height;
        int rows, cols;
    };
    const Case cases[] = {
        {257, 170, 1, 1},    {126, 170, 1, 2},  // two plus one gap
        {128.5, 170, 1, 2},                     // two reach half a gap into the margin
        {131.25, 170, 1, 1},                    // two would reach more than a gap into the margin
        {0, 170, 0, 0},
    };
    for (const Case& c : cases) {
        pages.yuansu_width = c.width;
        pages.yuansu_height = c.height;
        pages.RecalcPages();
        EXPECT_EQ(pages.rows, c.rows) << c.width;
        EXPECT_EQ(pages.cols, c.cols) << c.width;
        EXPECT_EQ(pages.slots.size(), c.rows * c.cols);
    }
    pages.yuansu_width = 257;
    pages.yuansu_height = 170;
    pages.RecalcPages();
    EXPECT_EQ(pages.page_count, 0);
    for (int i = 0; i < 3; ++i) pages.Append(Owner(1, "00101"));
    // With one slot per sheet, three appended elements make three sheets.
    EXPECT_EQ(pages.page_count, 3);
    pages.RemoveAll();
    EXPECT_EQ(pages.page_count, 0);

    pages.SetPageSetup(PageSetup{});
    // Four per sheet on 257 x 170 makes a 2 x 2 grid: (257 - 5) / 2 = 126 wide and (170 - 5) / 2 =
    // 82.5 high.
    EXPECT_EQ(pages.AutoFitSize(4), QSizeF(126, 82.5));
    EXPECT_EQ(pages.per_page, 4);
    for (int i = 0; i < 5; ++i) pages.Append(Owner(1, "x"));
    // With four slots per sheet, index 4, the fifth element, opens the second sheet, and index 3
    // takes the last slot of the first. Index 5 lies past the five elements and yields an empty
    // position.
    EXPECT_EQ(pages.GetPosition(4), (SheetPosition{2, 1, 1}));
    EXPECT_EQ(pages.GetPosition(3), (SheetPosition{1, 2, 2}));
    EXPECT_EQ(pages.GetPosition(5), SheetPosition{});
    // Slot 3 starts one size and one gap past the 20 margin in both directions.
    EXPECT_EQ(pages.slots[3], QPointF(20 + 126 + 5, 20 + 82.5 + 5));
    EXPECT_EQ(pages.AutoFitSize(0), QSizeF(0, 0));

    PageSetup portrait;
    portrait.direction = PageSetup::kPortrait;
    pages.SetPageSetup(portrait);
    // Upright, the printable area is 170 x 257, so two elements stack as rows: (257 - 5) / 2 = 126
    // high each.
    EXPECT_EQ(pages.AutoFitSize(2), QSizeF(170, 126));  // two rows of one on an upright area
    EXPECT_EQ(pages.rows, 2);
    pages.SetSpacing(-5, -5);
    // Negative spacing is clamped to zero.
    EXPECT_EQ(pages.row_gap, 0.0);
}

TEST(PageModelTest, FindsTheLaterElementOfAnOwnerByKind) {
    print_course_doc pages;
    pages.Append(Owner(1, "7"));
    pages.Append(Owner(2, "7"));
    pages.Append(Owner(1, "7"));
    EXPECT_EQ(pages.FindIndex(Q("7"), 1), 2);
    EXPECT_EQ(pages.FindIndex(Q("7"), 2), 1);
    // No kind-3 element exists for the id, so Contains gives 0.
    EXPECT_EQ(pages.Contains(Q("7"), 3), 0);
    pages.RemoveAt(2);
    // Once the later kind-1 element is removed, the lookup falls back to the earlier one at index
    // 0.
    EXPECT_EQ(pages.FindIndex(Q("7"), 1), 0);
}

TEST(TeacherHoursTest, WeightsByLessonKindAndWritesTheSummary) {
    CCourseDoc doc;
    printing::SmallPrintSchool(doc);
    for (const char* id : {"00103", "00104"}) printing::AddClass(doc, id, id, id);
    jgjintie_info meeting, extra;
    meeting.id = Q("J1");
    meeting.name = Q("班会");
    meeting.type = 0;
    extra.id = Q("J2");
    extra.name = Q("补课");
    extra.type = 1;
    doc.MutableCurrent().tables.jintie_info.Add(meeting);
    doc.MutableCurrent().tables.jintie_info.Add(extra);
    const auto add = [&doc](const char* id, const char* banji, int type, Timeslice ts, const char* jintie,
                            int ds = 0) {
        jgCourseAll l = printing::Lesson(id, banji, "001", "T01", type, ts);
        l.jintie = Q(jintie);
        l.ds = ds;
        doc.MutableCurrent().CourseAll.Insert(l);
    };
    // Three merged classes at one cell, an alternate-week pair, a self-study cell before an ordinary
    // lesson, an evening lesson of an unknown allowance kind.
    add("00001", "00101", LessonKind::kMerged, Timeslice(1, 1, 1), "");
    add("00002", "00102", LessonKind::kMerged, Timeslice(1, 1, 1), "");
    add("00003", "00103", LessonKind::kMerged, Timeslice(1, 1, 1), "");
    add("00004", "00101", LessonKind::kAlternate, Timeslice(1, 2, 1), "J2", 1);
    add("00005", "00102", LessonKind::kAlternate, Timeslice(1, 2, 1), "J2", 2);
    add("00006", "00101", LessonKind::kOrdinary, Timeslice(2, 1, 0), "J1");
    add("00007", "00101", LessonKind::kOrdinary, Timeslice(2, 1, 3), "JX");
    struct Case {
        int method;
        const char* text;
    };
    const Case cases[] = {
        {2022, "　课时统计　　基本：4（ 班会：1 ）　超课时：1（ 补课：1 ）　合计：5"},
        {2023, "　课时统计　　基本：4.50（ 班会：1 ）　超课时：1（ 补课：1 ）　合计：5.50"},
        {2024, "　课时统计　　基本：3.50（ 班会：1 ）　超课时：1（ 补课：1 ）　合计：4.50"},
        {1999, "　课时统计　　基本：2（ 班会：1 ）　超课时：1（ 补课：1 ）　合计：3"},
    };
    for (const Case& c : cases) {
        TeacherHoursTally tally;
        tally.canshu.heban_xishu = 0.5;
        tally.canshu.heban_fangshi = c.method;
        tally.Count(doc, Q("T01"));
        EXPECT_EQ(tally.SummaryText(doc), Q(c.text)) << c.method;
    }
    TeacherHoursTally none;
    none.Count(doc, Q("T02"));
    // A teacher with no lessons gets only the total, with no base or overtime parts.
    EXPECT_EQ(none.SummaryText(doc), Q("　课时统计　　合计：0"));
}

class SheetDrawingTest : public ::testing::Test {
  protected:
    SheetDrawingTest() {
        printing::SmallPrintSchool(doc);
        jgjintie_info kind;
        kind.id = Q("J1");
        kind.name = Q("班会");
        kind.color = 0x0000FF;  // red
        doc.MutableCurrent().tables.jintie_info.Add(kind);
        // The single lesson for T01 carries the allowance kind J1, so its cell can show the
        // coloured label.
        jgCourseAll l = printing::Lesson("00001", "00101", "001", "T01", LessonKind::kOrdinary,
                                         Timeslice(1, 1, 1), "R0101");
        l.jintie = Q("J1");
        doc.MutableCurrent().CourseAll.Insert(l);
        doc.BuildDefaultPrintRows();
        pages.doc = &doc;
        pages.SetPageSetup(PageSetup{});
    }
    // Prints every sheet into a PDF file, as the printer's page set-up has it.
    bool PrintAllSheets(const QString& path) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        ApplyPageSetup(pages.page, printer);
        // The model's own page setup is applied to the high-resolution PDF printer before all
        // sheets are printed, and success comes back as the return value.
        return PrintSheets(pages, printer, 0);
    }

    CCourseDoc doc;
    print_course_doc pages;
    FontTextMeasurer measurer;
};

TEST_F(SheetDrawingTest, ElementDrawsFrameTextsAndColouredLabel) {
    jgPrintCanshu canshu;
    canshu.display_jintie = 1;
    pages.Relayout(canshu, measurer);
    pages.add_teacher(Q("T01"), measurer);
    QImage image(1122, 793, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Only one sheet exists, so drawing page 2 leaves the image unchanged.
        pages.DrawPage(painter, 1, 1.0, 1.0);
        pages.DrawPage(painter, 2, 1.0, 1.0);  // no such sheet: nothing
    }
    const print_course_yuansu& e = pages.yuansu[0];
    // The outer frame's top edge is black, at least two pixels thick.
    const int midX = (e.frame_rct.left + e.frame_rct.right) / 2;
    EXPECT_EQ(image.pixelColor(midX, e.frame_rct.top), QColor(Qt::black));
    const COURSEBIAOKEJIE cell = e.GetKejie(1, 1, 1);
    int dark = 0, red = 0;
    // The 3-pixel inset keeps the cell's grid lines out of both pixel counts.
    for (int y = cell.rct.top + 3; y < cell.rct.bottom - 3; ++y) {
        for (int x = cell.rct.left + 3; x < cell.rct.right - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 100 && c.green() < 100) ++dark;
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++red;
        }
    }
    EXPECT_GT(dark, 20);  // subject, class and room lines
    EXPECT_GT(red, 5);    // the allowance label in its colour
    QDir().mkpath(QStringLiteral(QUORVAN_SCREENSHOT_DIR));
    // The picture is saved for inspection alongside the checks.
    image.save(QStringLiteral(QUORVAN_SCREENSHOT_DIR "/print_sheet_element.png"));
}

TEST_F(SheetDrawingTest, TwoSheetsGoIntoOnePdf) {
    jgPrintCanshu canshu;
    pages.Relayout(canshu, measurer);
    pages.add_banji(Q("00101"), measurer);
    pages.add_banji(Q("00102"), measurer);
    ASSERT_EQ(pages.page_count, 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.pdf"));
    ASSERT_TRUE(PrintAllSheets(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The lookahead excludes "/Type /Pages", the page-tree node, so the count matches page objects
    // only.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type /Page\\b(?!s)"))), 2);
}

// A remark of two lines, read from a file an earlier save wrote (CR CR LF for the break), prints both
// lines inside its band, one under the other.
TEST_F(SheetDrawingTest, ATwoLineRemarkPrintsEveryLine) {
    QTemporaryDir dir;
    {
        QFile remark(dir.filePath(jgPrintCanshu::kRemarkFileName));
        ASSERT_TRUE(remark.open(QIODevice::WriteOnly));
        remark.write("\xb5\xda\xd2\xbb\xd0\xd0\r\r\n\xb5\xda\xb6\xfe\xd0\xd0");  // GBK
    }
    jgPrintCanshu canshu;
    // The settings file itself does not exist, but the remark written beside it ends up in the
    // band, so the remark file is read from the same directory.
    canshu.LoadFromIni(dir.filePath(QStringLiteral("course.ini")), jgPrintCanshu::kSection);
    pages.Relayout(canshu, measurer);
    pages.add_banji(Q("00101"), measurer);
    ASSERT_EQ(pages.page_count, 1);
    const STR_RCT& band = pages.yuansu[0].beizhu;
    ASSERT_GT(band.font2.height, 0);
    // Both lines must fit, one above the other, in the band's second rectangle.
    EXPECT_LE(2 * band.font2.height, band.rct2.bottom - band.rct2.top);

    const QString path = dir.filePath(QStringLiteral("remark.pdf"));
    ASSERT_TRUE(PrintAllSheets(path));
    const QString text = PdfText(path);
    const qsizetype first = text.indexOf(Q("第一行")), second = text.indexOf(Q("第二行"));
    EXPECT_GE(first, 0) << text.toStdString();
    EXPECT_GT(second, first) << text.toStdString();
    // The lines appear in order and separated, so the CR CR LF break was kept as a line break.
    EXPECT_FALSE(text.contains(Q("第一行第二行")));
}

// The texts of the period column (titles and times) stay inside their cells on sheets of 1 to 10
// timetables and in the single timetable of that size, measured in the layout's units and with the fonts a
// 1200 dpi printer draws (12.5 times the model's).
TEST_F(SheetDrawingTest, PeriodColumnTextsStayInsideTheirCells) {
    struct Time {
        int part, period, h0, m0, h1, m1;
    };
    const Time times[] = {{0, 1, 7, 20, 7, 50},
                          {1, 1, 8, 0, 8, 45},
                          {1, 2, 11, 40, 12, 25},
                          {2, 1, 14, 0, 14, 45},
                          {3, 1, 19, 55, 20, 40}};
    QList<jgkejie_info> records;
    for (const Time& t : times) {
        jgkejie_info k;
        k.wubie = t.part;
        k.kejie = t.period;
        k.dt_start = OleDate::FromDate(2008, 1, 1, t.h0, t.m0);
        k.dt_end = OleDate::FromDate(2008, 1, 1, t.h1, t.m1);
        records << k;
    }
    AssignKejieInfo(doc.MutableCurrent().tables.kejie_info, records);
    doc.MutableCurrent().tables.print_course_hang = PrintCourseHangTable();
    doc.BuildDefaultPrintRows();
    // The scale from the model's 96 dpi to a 1200 dpi printer, used to recheck widths as the
    // printer draws them.
    constexpr double kPrinter = 1200.0 / 96.0;
    const struct {
        int perSheet;
        double headWidth;
    } cases[] = {{1, 0.9}, {4, 0.9}, {4, 0.5}, {6, 0.9}, {10, 0.9}, {10, 0.6}};
    for (const auto& c : cases) {
        jgPrintCanshu canshu;
        canshu.page_size = c.perSheet;
        canshu.headWidth = c.headWidth;
        // Sheets are cleared for each case, so first() is the element of that case.
        pages.RemoveAll();
        pages.Relayout(canshu, measurer);
        pages.add_banji(Q("00101"), measurer);
        const print_course_yuansu& e = pages.yuansu.first();
        int checked = 0;
        const auto inside = [&](const QString& text, const Rect& r, const LogFont& font) {
            // Empty texts and collapsed rectangles are skipped and not counted.
            if (text.isEmpty() || r.bottom <= r.top) return;
            ++checked;
            const int width = r.right - r.left;
            EXPECT_LE(measurer.Extent(font, text).width(), width) << text.toStdString() << " " << c.perSheet;
            LogFont printed = font;
            // Height and width are both scaled and truncated to integers, as the printer would see
            // them.
            printed.height = static_cast<int>(font.height * kPrinter);
            EXPECT_LE(measurer.Extent(printed, text).width(), static_cast<int>(width * kPrinter))
                << text.toStdString() << " " << c.perSheet;
        };
        for (const jgprint_course_hang& row : e.hang.Rows()) {
            inside(row.title, row.title_rct, row.title_font);
            inside(row.time_text, row.time_rct, row.time_font);
        }
        EXPECT_GE(checked, 10);
        // The single timetable of the element's size (preview, workbooks) shares the fitting.
        CPrintCourseDoc single;
        // The single timetable is built to the element's own size, so both layouts are checked at
        // the same dimensions.
        single.Build(doc, 0, 0, e.rct.right - e.rct.left, e.rct.bottom - e.rct.top);
        single.TakeParameters(canshu);
        single.LayoutGrid(single.rct.left, single.rct.top, single.rct.right, single.rct.bottom);
        single.FitFonts(measurer);
        checked = 0;
        for (const WUBIE_RCT& part : single.wubie) {
            for (const STR_RCT& h : part.kejie) {
                inside(h.text, h.rct, h.font);
                inside(h.text2, h.rct2, h.font2);
            }
        }
        EXPECT_GE(checked, 10);
    }
}

}  // namespace
}  // namespace quorvan
