// The assignment form's sheets: the four layouts and the workload sheet against their cells, widths,
// heights and borders; the two imports of the form read back from the exports, with their skips.

#include "forms/assignment/presenters/assignment_exchange.h"

#include <QTemporaryDir>

#include "sheet/sheet_reader.h"
#include "tests/forms/coursekinds/presenters/course_kind_school.h"

namespace quorvan {
namespace {

using testutil::S;

// Builds on the course-kind school fixture, whose doc, prompt and hints are used below. It adds a
// temporary folder for the saved sheets and short helpers for filling and reading the assignment
// table.
class AssignmentExchangeTest : public testutil::CourseKindSchoolTest {
  protected:
    // Goes through the document's add call rather than the table, so an assignment is recorded the
    // same way the forms record one.
    void Assign(const char* teacher, const char* banji, const char* subject, int num) {
        doc.AddTeacherXuanke({num, S(teacher), S(banji), S(subject), {}, {}}, 0);
    }
    // A failed save shows up as a test failure through the non-empty error text, but the path is
    // still returned so that the import that follows has something to try.
    QString Save(const SheetModel& sheet, const char* name) {
        const QString path = dir.filePath(S(name));
        EXPECT_EQ(sheet.SaveXlsx(path, QString()), QString());
        return path;
    }
    const TeacherXuankeTable& Assignments() const { return doc.current.tables.TeacherXuanke; }
    QTemporaryDir dir;
};

// Teacher 001 (张三) is the one shown for 00001 语文, although 002 was assigned first: the order of
// insertion does not decide which teacher is shown.
TEST_F(AssignmentExchangeTest, GridsShowTheFirstTeacherOfEachClassSubject) {
    Assign("002", "00001", "001", 2);
    Assign("001", "00001", "001", 2);  // shares 00001 语文: the first in class order is shown
    Assign("003", "00002", "002", 1);
    // Row 1 holds the subject headings and column 1 the classes, so three subjects end at column
    // 4. Row 2 is 00001 and row 3 is 00002, which puts 王五 under 数学 in column 3.
    const SheetModel plain = ExportXuankeGrid(doc, false);
    // Self-study gets no column: 语文, 数学, 早读.
    EXPECT_EQ(plain.Value(1, 2).Text(), S("语文\n正课\n001"));
    EXPECT_EQ(plain.Value(1, 4).Text(), S("早读\n早读\n004"));
    EXPECT_EQ(plain.LastColumn(), 4);
    EXPECT_EQ(plain.Value(2, 1).Text(), S("初一(1)班\n00001"));
    EXPECT_EQ(plain.Value(2, 2).Text(), S("张三"));
    EXPECT_EQ(plain.Value(3, 3).Text(), S("王五"));
    EXPECT_EQ(plain.RowHeight(1), 33);
    EXPECT_EQ(plain.RowHeight(2), 15);
    EXPECT_EQ(plain.ColumnWidth(1), 12);
    EXPECT_EQ(plain.ColumnWidth(2), 8);
    EXPECT_EQ(plain.CellFormat(2, 2).vertical, SheetVAlign::kCenter);
    EXPECT_EQ(plain.CellFormat(3, 4).border, SheetBorderWeight::kThin);
    // The thin frame stops at the last subject column, so column 5 carries no border.
    EXPECT_FALSE(plain.CellFormat(3, 5).border.has_value());

    // With periods, each subject takes two columns: its heading, then a 节数 column of width 5. The
    // three subjects therefore run to column 7, where the frame ends.
    const SheetModel periods = ExportXuankeGrid(doc, true);
    EXPECT_EQ(periods.Value(1, 2).Text(), S("语文\n (正课)\n001"));
    EXPECT_EQ(periods.Value(1, 3).Text(), S("节数"));
    EXPECT_EQ(periods.ColumnWidth(3), 5);
    EXPECT_EQ(periods.Value(2, 3).Number(), 2);
    EXPECT_EQ(periods.Value(3, 5).Number(), 1);
    EXPECT_EQ(periods.CellFormat(3, 7).border, SheetBorderWeight::kThin);

    // Every subject a self-study subject: the class column alone.
    CCourseDoc bare;
    bare.AddSubjectInfo({0.0, 4, S("003"), S("自习"), S("")}, 0);
    bare.AddBanjiInfo(1, 0, {S("00001"), S("初一(1)"), S(""), S(""), 40, S("000")});
    EXPECT_EQ(ExportXuankeGrid(bare, true).LastColumn(), 1);
}

// The row layout writes one row per class and subject. Pairs with no teacher or no hours are
// included too, so the heading plus four pairs ends at row 5.
TEST_F(AssignmentExchangeTest, RowAndTeacherLayouts) {
    Assign("001", "00001", "001", 3);
    Assign("001", "00002", "001", 2);
    const SheetModel rows = ExportXuankeRows(doc);
    EXPECT_EQ(rows.Value(1, 3).Text(), S("周课时"));
    // 00001 语文 with its teacher, 00001 数学 with its hours and no teacher, 00002 语文, 00002 数学 (0
    // hours).
    EXPECT_EQ(rows.LastRow(), 5);
    EXPECT_EQ(rows.Value(2, 2).Text(), S("语文\n正课\n001"));
    EXPECT_EQ(rows.Value(2, 3).Number(), 3);
    EXPECT_EQ(rows.Value(2, 4).Text(), S("张三"));
    EXPECT_EQ(rows.Value(3, 3).Number(), 3);
    EXPECT_TRUE(rows.Value(3, 4).IsEmpty());
    EXPECT_EQ(rows.RowHeight(2), 28);
    EXPECT_EQ(rows.RowHeight(1), 33);

    // After the total in column 2, each assignment fills its own block of columns. 张三's second
    // class, 初一(2)班, lands at column 6 with its 2 periods at column 8, and 3 + 2 gives the total
    // of 5.
    const SheetModel teachers = ExportTeacherXuanke(doc);
    EXPECT_EQ(teachers.Value(2, 1).Text(), S("张三"));
    EXPECT_EQ(teachers.Value(2, 2).Number(), 5);
    EXPECT_EQ(teachers.Value(2, 6).Text(), S("初一(2)班"));
    EXPECT_EQ(teachers.Value(2, 8).Number(), 2);
    EXPECT_EQ(teachers.Value(3, 2).Number(), 0);  // no assignment: 0
    EXPECT_EQ(teachers.CellFormat(4, 8).shrinkToFit, true);
    EXPECT_EQ(teachers.RowHeight(1), 15);
    // One assignment each at most: the frame still reaches column 6.
    CCourseDoc one;
    one.AddTeacherInfo({0.0, S("001"), S("张三"), S(""), S(""), S(""), S(""), S(""), S("")}, 0);
    EXPECT_EQ(ExportTeacherXuanke(one).CellFormat(2, 6).border, SheetBorderWeight::kThin);
}

// Only 王五 (003) has periods, so he is the only name with 4 in columns 2 and 5. 李四 shows 0 in
// column 5.
TEST_F(AssignmentExchangeTest, TheWorkloadSheetFollowsThePinyinOfTheNames) {
    Assign("003", "00001", "001", 4);
    const SheetModel sheet = ExportGongzuoliang(doc);
    EXPECT_EQ(sheet.Value(1, 4).Text(), S("晚自习节数"));
    // 李四, 王五, 张三 by pinyin.
    EXPECT_EQ(sheet.Value(2, 1).Text(), S("李四"));
    EXPECT_EQ(sheet.Value(3, 1).Text(), S("王五"));
    EXPECT_EQ(sheet.Value(3, 2).Number(), 4);
    EXPECT_EQ(sheet.Value(3, 5).Number(), 4);
    EXPECT_EQ(sheet.Value(2, 5).Number(), 0);
    EXPECT_EQ(sheet.ColumnWidth(5), 12);
    EXPECT_EQ(sheet.CellFormat(4, 5).borderColor, 0x0000AAu);
    EXPECT_EQ(sheet.CellFormat(1, 1).borderColor, 0x0000AAu);
}

// Both files are written first, while the table holds both assignments. The first import then
// finds both pairs already present, adds nothing and raises no hint.
TEST_F(AssignmentExchangeTest, ImportsReadTheirExportsBack) {
    Assign("001", "00001", "001", 2);
    Assign("002", "00002", "001", 2);
    const QString grid = Save(ExportXuankeGrid(doc, true), "grid.xlsx");
    const QString rows = Save(ExportXuankeRows(doc), "rows.xlsx");
    EXPECT_EQ(ImportXuankeWithNum(doc, prompt, grid), 0);
    EXPECT_EQ(prompt.Texts().back(), S("共导入成功0门任课\r\n有2门任课已有"));
    EXPECT_TRUE(hints.empty());
    // Into an empty table: both come back with their periods.
    for (const jgTeacherXuanke& a : QList<jgTeacherXuanke>(Assignments().ByTeacher()))
        doc.DeleteTeacherXuanke(0, a);
    hints.clear();
    EXPECT_EQ(ImportXuankeWithNum(doc, prompt, grid), 2);
    EXPECT_EQ(hints, std::vector<int>{81});
    EXPECT_EQ(Assignments().ByTeacher().size(), 2);
    // The row layout: 00001 数学 has hours but no teacher: skipped.
    for (const jgTeacherXuanke& a : QList<jgTeacherXuanke>(Assignments().ByTeacher()))
        doc.DeleteTeacherXuanke(0, a);
    // The row file was saved while 00001 数学 had hours but no teacher, so only the two assigned
    // rows come back.
    EXPECT_EQ(ImportXuankeRows(doc, prompt, rows), 2);
    // A file that cannot be read returns -1 rather than a count.
    EXPECT_EQ(ImportXuankeRows(doc, prompt, dir.filePath(S("none.xlsx"))), -1);
}

// 00001 语文 has 4 periods and the first row takes 3 of them. 李四's 2 periods no longer fit, so his
// row is skipped. Of the six rows, only the first and the self-study row are imported.
TEST_F(AssignmentExchangeTest, RowImportTakesWhatRemainsInRowOrder) {
    SheetModel sheet;
    sheet.SetText(1, 1, S("班级"));
    const QString banji = S("初一(1)班\r\n00001");
    const QString yuwen = S("语文\r\n正课\r\n001");
    struct Row {
        QString banji, subject;
        double periods;
        QString teacher;
    } rows[] = {{banji, yuwen, 3, S("张 三")},                          // blanks typed in the name
                {banji, yuwen, 2, S("李四")},                           // only 1 left: skipped
                {banji, S("自习\r\n自习\r\n003"), 2, S("王\u3000五")},  // self-study imported like any
                {banji, S("数学\r\n正课\r\n002"), 0, S("李四")},        // no periods
                {banji, S("数学\r\n正课\r\n002"), 1, S("无名")},        // no such teacher
                {S("初三\r\n00301"), yuwen, 1, S("李四")}};
    // The data starts at sheet row 2, under the single 班级 heading. Its columns are class, subject,
    // periods and teacher.
    for (int i = 0; i < 6; ++i) {
        sheet.SetText(i + 2, 1, rows[i].banji);
        sheet.SetText(i + 2, 2, rows[i].subject);
        sheet.SetNumber(i + 2, 3, rows[i].periods);
        sheet.SetText(i + 2, 4, rows[i].teacher);
    }
    const QString path = Save(sheet, "r.xlsx");
    EXPECT_EQ(ImportXuankeRows(doc, prompt, path), 2);
    EXPECT_EQ(prompt.Texts().back(), S("共导入成功2门任课\r\n有0门任课已有"));
    EXPECT_EQ(Assignments().Find(S("001"), S("00001"), S("001")) >= 0, true);
    EXPECT_EQ(Assignments().Find(S("003"), S("00001"), S("003")) >= 0, true);
    // A second run finds both pairs held: it imports 0 and reports 2 already present.
    EXPECT_EQ(ImportXuankeRows(doc, prompt, path), 0);
    EXPECT_EQ(prompt.Texts().back(), S("共导入成功0门任课\r\n有2门任课已有"));
}

}  // namespace
}  // namespace quorvan
