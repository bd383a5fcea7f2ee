/*
 * Tests the print-row editing functions on the small print school's default rows. Each test starts
 * from the fixture's seven default rows and checks row ids, titles and prompt messages after
 * inserting, modifying, deleting and time-shifting rows, and checks the refusals and stored values
 * when a row's fields are finished.
 */
#include <gtest/gtest.h>

#include <QTime>

#include "platform/scripted_prompt.h"
#include "print/layout/print_row_editor.h"
#include "print_layout/print_fixture.h"

namespace quorvan {
namespace {

class RowEditorTest : public ::testing::Test {
  protected:
    RowEditorTest() {
        printing::SmallPrintSchool(doc);
        doc.BuildDefaultPrintRows();  // 7 rows: 0-2 periods, 3 noon, 4 period, 5 activity, 6 period
    }
    // Row titles in table order, to show the effect of a deletion at once.
    QStringList Titles() const {
        QStringList t;
        for (const jgprint_course_hang& r : doc.current.tables.print_course_hang.Rows()) t << r.title;
        return t;
    }
    // Looks a row up by its id, so each check also shows that ids were renumbered after an insert
    // or delete.
    jgprint_course_hang Row(int id) const {
        return GetPrintCourseHangAt(doc.current.tables.print_course_hang, id);
    }
    CCourseDoc doc;
    ScriptedPrompt prompt;
};

TEST_F(RowEditorTest, InsertBeforeAfterOrAtTheEnd) {
    jgprint_course_hang row;
    row.type = kHangCustom;
    row.title = Q("新");
    // An empty selection appends: the new row becomes id 7.
    InsertPrintRow(doc, {}, false, row);
    EXPECT_EQ(Row(7).title, Q("新"));
    // With {5, 3} and true the row lands at 4, one past the smaller chosen id 3, and the old
    // period row 4 moves to 5.
    InsertPrintRow(doc, {5, 3}, true, row);
    EXPECT_EQ(Row(4).title, Q("新"));
    EXPECT_EQ(Row(4).id, 4);
    EXPECT_EQ(Row(5).title, Q("第1节"));
    InsertPrintRow(doc, {0}, false, row);
    EXPECT_EQ(Row(0).title, Q("新"));
    EXPECT_EQ(doc.current.tables.print_course_hang.Count(), 10);
}

TEST_F(RowEditorTest, ModifyTakesTheFirstChosenRowAndDeleteRenumbers) {
    jgprint_course_hang row;
    EXPECT_FALSE(RowToModify(doc, {}, row, prompt));
    EXPECT_EQ(prompt.Texts().back(), Q("请在列表中选中一条记录."));
    // From {4, 1} the row taken is id 1, the lower of the two.
    ASSERT_TRUE(RowToModify(doc, {4, 1}, row, prompt));
    EXPECT_EQ(row.id, 1);
    EXPECT_EQ(row.wubie, 1);
    row.title = Q("改");
    ModifyPrintRow(doc, row);
    EXPECT_EQ(Row(1).title, Q("改"));

    // Deleting {3, 1, 5} leaves old rows 0, 2, 4 and 6, renumbered 0 to 3.
    DeletePrintRows(doc, {3, 1, 5});
    EXPECT_EQ(Titles(), (QStringList{Q("第1节"), Q("第2节"), Q("第1节"), Q("第1节")}));
    EXPECT_EQ(Row(3).id, 3);
}

TEST_F(RowEditorTest, MovingTimesAndTheListLine) {
    jgprint_course_hang late = Row(0);
    late.start_time = OleDate::FromDate(2008, 1, 1, 23, 30);
    late.end_time = OleDate::FromDate(2008, 1, 1, 23, 50);
    ModifyPrintRow(doc, late);
    // 361 minutes is refused, while the -360 below is accepted.
    EXPECT_FALSE(MovePrintRowTimes(doc, {0}, 361, prompt));
    EXPECT_EQ(prompt.Texts().back(), Q("您设置的提前量有误,数值太大了."));
    EXPECT_FALSE(MovePrintRowTimes(doc, {}, 10, prompt));
    EXPECT_EQ(prompt.Texts().back(), Q("请您在列表中至少选择一条记录."));
    // 23:30 + 45 minutes wraps past midnight to 00:15, and 23:50 to 00:35; the length stays 20
    // minutes.
    ASSERT_TRUE(MovePrintRowTimes(doc, {0}, 45, prompt));
    EXPECT_EQ(PrintRowLine(Row(0)),
              (QStringList{Q("0"), Q("第1节"), Q("早读"), Q("第1节"), Q("节次(具体的某节课)"), Q("00:15"),
                           Q("00:35"), Q("20 分钟"), Q("1.00")}));
    // 00:15 - 360 minutes wraps back to 18:15 of the day before.
    ASSERT_TRUE(MovePrintRowTimes(doc, {0}, -360, prompt));
    EXPECT_EQ(PrintRowLine(Row(0))[5], Q("18:15"));
    EXPECT_EQ(PrintRowLine(Row(3))[2], QString());  // no part of day on a part-of-day separator
}

TEST_F(RowEditorTest, RowDialogChecks) {
    struct Case {
        int kind, wubie, kejie;
        QTime start, end;
        const char* refusal;
        int storedWubie, storedKejie;
    };
    const QTime eight(8, 0), nine(9, 0);
    // The last two cases store no period for kind 3 or 2, and no part of day for kind 3 even when
    // -1 is given.
    const Case cases[] = {
        {0, 1, 1, eight, nine, "请选择类别.", 0, 0},
        {1, -1, 1, eight, nine, "当类别不为午别分隔时,必须设置午别", 0, 0},
        {1, 1, 0, eight, nine, "当类别为节次时,节次必须大于0", 0, 0},
        {1, 1, 2, nine, eight, "结束时间不能小于开始时间.", 0, 0},
        {1, 2, 3, eight, eight, "", 2, 3},
        {3, -1, 5, eight, nine, "", 0, 0},
        {2, 1, 7, eight, nine, "", 1, 0},
    };
    for (const Case& c : cases) {
        PrintRowFields f;
        f.kind = c.kind;
        f.wubie = c.wubie;
        f.kejie = c.kejie;
        f.start = c.start;
        f.end = c.end;
        f.title = Q("标题");
        f.xishu = 1.5;
        jgprint_course_hang row;
        EXPECT_EQ(FinishPrintRow(f, row), Q(c.refusal)) << c.kind;
        // A refused row must stay default-constructed.
        if (*c.refusal != 0) {
            EXPECT_EQ(row, jgprint_course_hang{});
            continue;
        }
        EXPECT_EQ(row.type, c.kind);
        EXPECT_EQ(row.wubie, c.storedWubie);
        EXPECT_EQ(row.kejie, c.storedKejie);
        EXPECT_EQ(row.hanggao_xishu, 1.5);
        EXPECT_EQ(row.time_text, c.start == c.end ? Q("08:00--08:00") : Q("08:00--09:00"));
    }
}

}  // namespace
}  // namespace quorvan
