/*
 * Checks the busy/free teacher query and its two exports. CheckTeachers splits the document's
 * teachers by whether any lesson falls in one of the chosen periods, and keeps those periods
 * sorted. CheckTeacherRows turns the busy table into list rows, optionally filtered by group id.
 * FillCheckTeacherSheet writes the table to a sheet, and fills the ninth column only when periods
 * are passed.
 */
#include "statistics/presenters/check_teacher.h"

#include <gtest/gtest.h>

#include "sheet/sheet_model.h"
#include "stats_fixture.h"

namespace quorvan {
namespace {

using namespace statsfixture;

TEST(CheckTeacher, BusyWithALessonInAnyChosenPeriodAndTheExports) {
    CCourseDoc doc;
    MakeSchool(doc);
    jgJiaoyanInfo group;
    group.id = Q("001"), group.quancheng = Q("语文组");
    doc.MutableCurrent().tables.JiaoyanzuInfo.Add(group);
    // The record comes back as a value, so the edited copy is stored by removing the old record
    // and inserting it.
    jgTeacherInfo t = doc.current.tables.TeacherInfo.GetById(Q("T02"));
    t.jiaoyanzu = Q("001"), t.phone = Q("0791"), t.jiben_num = 12;
    doc.MutableCurrent().tables.TeacherInfo.RemoveById(t.id);
    doc.MutableCurrent().tables.TeacherInfo.Insert(t);
    doc.MutableCurrent().CourseAll.Insert(Lesson("00001", "10101", "T01", LessonKind::kOrdinary, {1, 2, 1}));
    doc.MutableCurrent().CourseAll.Insert(
        Lesson("00002", "10102", "T02", LessonKind::kAlternate, {1, 3, 1}, "D1", 2));

    CheckTeacherResult r;
    // An empty period list fails. T01 at {1, 2, 1} and T02's alternate lesson at {1, 3, 1} are
    // busy, so only T03 is free, and the periods come back in code order.
    EXPECT_FALSE(CheckTeachers(doc, {}, r));
    ASSERT_TRUE(CheckTeachers(doc, {{1, 3, 1}, {1, 1, 1}, {1, 2, 1}}, r));
    EXPECT_EQ(r.busy.Count(), 2);
    EXPECT_EQ(r.free.Count(), 1);
    EXPECT_EQ(r.free.GetAt(0).id, Q("T03"));
    EXPECT_EQ(r.periods.first().Code(), Timeslice(1, 1, 1).Code());

    const QList<FormRow> rows = CheckTeacherRows(doc, r.busy, Q("001"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].key, Q("T02"));
    EXPECT_EQ(rows[0].cells, (QStringList{Q("李老师"), Q("语文组"), Q("0791")}));
    EXPECT_EQ(CheckTeacherRows(doc, r.busy, QString()).size(), 2);

    SheetModel busy;
    FillCheckTeacherSheet(busy, doc, r.busy, &r.periods);
    EXPECT_EQ(busy.Value(1, 9).Text(), Q("当前课程情况"));
    EXPECT_EQ(busy.FrozenColumn(), 2);
    // The order of the busy rows is not fixed, so T02's row is looked up.
    int li = busy.Value(2, 1).Text() == Q("T02") ? 2 : 3;
    EXPECT_EQ(busy.Value(li, 4).Text(), Q("语文组"));
    EXPECT_EQ(busy.Value(li, 8).Number(), 12);
    EXPECT_FALSE(busy.Value(li, 9).Text().isEmpty());
    EXPECT_EQ(busy.CellFormat(3, 4).border, SheetBorderWeight::kThin);
    EXPECT_FALSE(busy.CellFormat(3, 5).border.has_value());
    EXPECT_EQ(busy.CellFormat(2, 1).textFormat, true);

    SheetModel empty;
    FillCheckTeacherSheet(empty, doc, TeacherInfoTable(), nullptr);
    EXPECT_EQ(empty.LastRow(), 1);
    EXPECT_EQ(empty.Value(1, 8).Text(), Q("基本节数"));
    EXPECT_TRUE(empty.Value(1, 9).IsEmpty());
    EXPECT_EQ(empty.CellFormat(1, 4).border, SheetBorderWeight::kThin);
}

}  // namespace
}  // namespace quorvan
