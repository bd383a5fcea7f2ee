// The time printed beside a row is the same on the sheets (and their preview), in the workbooks and on
// the web pages: the span of the row's two times, nothing when they are not set.

#include <gtest/gtest.h>

#include <functional>

#include "export/class_sheets.h"
#include "export/html_export.h"
#include "export/timetable_files.h"
#include "print/layout/print_course_doc.h"
#include "print/layout/print_settings.h"
#include "print/layout/text_measurer.h"
#include "print_layout/print_fixture.h"
#include "storage/markup_writer.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

jgkejie_info PeriodTimes(int part, int period, int startHour, int startMinute, int endHour, int endMinute) {
    jgkejie_info info;
    info.wubie = part;
    info.kejie = period;
    info.dt_start = OleDate::FromDate(2008, 1, 1, startHour, startMinute);
    info.dt_end = OleDate::FromDate(2008, 1, 1, endHour, endMinute);
    return info;
}

// The noon row of the document's printed rows, changed and stored back.
void ChangeNoonRow(CCourseDoc& doc, const std::function<void(jgprint_course_hang&)>& change) {
    for (jgprint_course_hang row : doc.current.tables.print_course_hang.Rows()) {
        if (row.type != kHangWubieGap || row.title != Q("午  间  休  息")) continue;
        change(row);
        ASSERT_TRUE(doc.ModifyPrintCourseHang(0, row));
    }
}

// The noon row's two times as the user sets them in the row editor.
void SetNoonTimes(CCourseDoc& doc, const OleDate& start, const OleDate& end) {
    ChangeNoonRow(doc, [&](jgprint_course_hang& row) {
        row.start_time = start;
        row.end_time = end;
        row.RebuildTimeText();
    });
}

const jgprint_course_hang* NoonRowOf(const print_course_yuansu& element) {
    for (const jgprint_course_hang& row : element.hang.Rows()) {
        if (row.type == kHangWubieGap && row.title == Q("午  间  休  息")) return &row;
    }
    return nullptr;
}

TEST(PrintedTimesTest, OneTimeTextForSheetsWorkbooksAndWebPages) {
    testutil::LoadShippedPinyin();
    struct Case {
        const char* name;
        std::function<void(CCourseDoc&)> periods;  // before the default rows are built
        std::function<void(CCourseDoc&)> rows;     // afterwards
        const char* noon;                          // on the sheet and the web page; "" prints none
        const char* afternoonLabel;                // the workbook's label of the afternoon's period
    };
    const auto none = [](CCourseDoc&) {};
    const Case cases[] = {
        {"from the periods around it",
         [](CCourseDoc& doc) {
             doc.AddKejieInfo(PeriodTimes(1, 2, 8, 55, 11, 40), 0);
             doc.AddKejieInfo(PeriodTimes(2, 1, 14, 0, 14, 45), 0);
         },
         none, "11:40-14:00", "第1节\n14:00-14:45"},
        {"set by the user", none,
         [](CCourseDoc& doc) {
             SetNoonTimes(doc, OleDate::FromDate(2008, 1, 1, 12, 0), OleDate::FromDate(2008, 1, 1, 13, 30));
         },
         "12:00-13:30", "第1节\n"},
        // One time set prints the span with the other at 00:00: only a row with neither prints none.
        {"start only", none,
         [](CCourseDoc& doc) {
             SetNoonTimes(doc, OleDate::FromDate(2008, 1, 1, 12, 0), OleDate::FromDate(2008, 1, 1));
         },
         "12:00-00:00", "第1节\n"},
        {"end only", none,
         [](CCourseDoc& doc) {
             SetNoonTimes(doc, OleDate::FromDate(2008, 1, 1), OleDate::FromDate(2008, 1, 1, 13, 30));
         },
         "00:00-13:30", "第1节\n"},
        {"not set", none, none, "", "第1节\n"},
        {"not set, as a file stores it", none,
         [](CCourseDoc& doc) {
             ChangeNoonRow(doc, [](jgprint_course_hang& row) { row.time_text = Q("00:00--00:00"); });
         },
         "", "第1节\n"},
    };
    const FakeTextMeasurer measurer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        printing::SmallPrintSchool(doc);
        c.periods(doc);
        ASSERT_EQ(doc.BuildDefaultPrintRows(), 1);
        c.rows(doc);

        // The sheet: the row's time text, and a rectangle for it only when there is one.
        print_course_doc pages;
        LayOutClassSheets(pages, doc, measurer, "00101");
        ASSERT_EQ(pages.yuansu.size(), 1);
        const print_course_yuansu& element = pages.yuansu.first();
        const jgprint_course_hang* noon = NoonRowOf(element);
        ASSERT_NE(noon, nullptr);
        EXPECT_EQ(noon->time_text, Q(c.noon));
        EXPECT_EQ(noon->time_rct.bottom > noon->time_rct.top, *c.noon != '\0');

        // The web page of the same element.
        MarkupDocument page(BuildTimetablePage(element, HtmlPageNames(doc), HtmlColours(), HtmlMark()));
        const QString html = page.ToText();
        const QString afterTitle = html.section(Q("午  间  休  息</font>"), 1).section(Q("</tr>"), 0, 0);
        EXPECT_EQ(afterTitle.contains(Q("<br>")), *c.noon != '\0') << afterTitle.toStdString();
        if (*c.noon != '\0') {
            EXPECT_TRUE(afterTitle.contains(Q("<br>") + Q(c.noon) + Q("</font>")));
        }
        EXPECT_FALSE(html.contains(Q("00:00-00:00")));

        // The workbook: rows title, header, weekdays, morning reading, two morning, noon, afternoon.
        const CPrintCourseDoc preview = PreviewTimetable(doc, PrintSettings{}, measurer);
        const SheetModel sheet =
            TimetableWorkbookSheet(doc, preview, TimetableOwner::kClass, Q("00101"), measurer, 0.75);
        EXPECT_EQ(sheet.Value(8, 2).Text(), Q(c.afternoonLabel));
    }
}

}  // namespace
}  // namespace quorvan
