/*
 * Tests how the three course kinds (alternate-week, combined and merged-class) travel between a
 * course document and spreadsheets. The fixture fills a small school into the document, records
 * every observer hint, and turns rows of texts into a saved ".xlsx" that its one SheetReader
 * reopens, as an import would. Courses are compared as texts without their ids, so a course
 * exported, deleted and imported again matches even under a new id. Other tests pin the exact
 * cells of each exported layout, the exact error lines of refused imports, the last free id, the
 * form's log handling and sheets saved by LibreOffice Calc.
 */
#include "exchange/imports/course_kind_exchange.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/course_sheet.h"
#include "model/value_conversions.h"
#include "platform/scripted_prompt.h"
#include "quorvan_test_paths.h"
#include "test_text.h"
#include "tests/exchange/imports/import_test_util.h"
#include "tests/sheet/sheet_test_files.h"
#include "tools/fixture_sheets/fixture_schools.h"

namespace quorvan {
namespace {

using testutil::kLogHeader;
using testutil::RecordingOpener;

// The course-kind exchange school: three classes with four periods of each subject; subjects of kinds
// 1, 1, 4 (self-study) and 2; three teachers; one room kind. The saved copy equals the current one.
class CourseKindExchangeTest : public ::testing::Test {
  protected:
    // Pointing the home at the temporary folder keeps every log the imports write under
    // home_/logs, where the log tests read it back.
    void SetUp() override {
        qputenv("QUORVAN_HOME", home_.path().toUtf8());
        FillCourseKindExchangeSchool(doc_);
        // Every hint is kept in order, so a test can check that the kind's "added" hint was the
        // last one sent, even when the run was undone and the table ends empty.
        doc_.AddObserver([this](int hint, const void*) { hints_.push_back(hint); });
    }

    // A sheet holding the rows (texts; "" leaves a cell empty) and the merges, read back as an import
    // reads it.
    SheetReader& Read(const std::vector<QStringList>& rows, const std::vector<SheetRange>& merges = {}) {
        // Row r of the list becomes sheet row r + 1 and item c becomes column c + 1, so rows[0][0]
        // lands in A1; an empty text is skipped, so that cell holds no value rather than empty
        // text.
        SheetModel sheet;
        for (int r = 0; r < int(rows.size()); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                if (!rows[r][c].isEmpty()) sheet.SetText(r + 1, c + 1, rows[r][c]);
            }
        }
        // Merges are applied after the texts, over cells that are already filled.
        for (const SheetRange& m : merges) sheet.Merge(m);
        return Read(sheet);
    }
    // Each call saves over the same "课程.xlsx" and reopens it in reader_, so the returned reference
    // outlives the call; an empty QString from SaveXlsx or Open means success.
    SheetReader& Read(const SheetModel& sheet) {
        const QString path = home_.filePath(Q("课程.xlsx"));
        EXPECT_EQ(sheet.SaveXlsx(path, QString()), QString());
        EXPECT_EQ(reader_.Open(path), QString());
        return reader_;
    }

    // Builds an alternate-week course whose classes carry names and empty ids; each entry's
    // student count is 20 plus its week code, so a week-1 entry holds 21 and a week-2 entry holds
    // 22, which tells them apart in an exported sheet.
    static jgdanshuangke Danshuangke(int num, QStringList classes,
                                     std::vector<std::tuple<int, const char*, const char*>> entries) {
        jgdanshuangke c;
        c.num = num;
        for (const QString& b : classes) c.banji.append({QString(), b});
        for (const auto& [ds, subject, teacher] : entries) {
            jgDanshuangKeT e;
            e.ds = ds;
            e.subject = Q(subject);
            e.teacher = Q(teacher);
            e.renshu = 20 + ds;
            c.kecheng.append(e);
        }
        return c;
    }

    // Each loop walks a copy of the id list, so deleting a course does not change the list being
    // walked; it empties all three course tables.
    void DropAllCourses() {
        for (const jgDanshuangke_id& id : QList<jgDanshuangke_id>(doc_.current.tables.DanshuangKe.Ids()))
            doc_.DeleteDanshuangke(id.id);
        for (const jgzuheke_id& id : QList<jgzuheke_id>(doc_.current.tables.zuheke.Ids()))
            doc_.DeleteZuheke(0, jgzuheke{0, id.id, {}, {}});
        for (const jgHebankeT& c : QList<jgHebankeT>(doc_.current.tables.Hebanke.CoursesById()))
            doc_.DeleteHebanke(c.id, 0);
    }

    // The courses of a kind without their ids, as texts to compare.
    QStringList DanshuangkeCourses() const {
        // One text per course in id order: the period count, the class names, then
        // "week/subject/teacher/room/count" for each entry; the id is left out so re-imported
        // courses compare equal.
        QStringList out;
        const DanshuangkeTable& t = doc_.current.tables.DanshuangKe;
        for (const jgDanshuangke_id& id : t.Ids()) {
            const jgdanshuangke c = GetDanshuangkeCourse(t, id.id);
            QStringList parts{QString::number(c.num)};
            for (const jgDanshuangKeB& b : c.banji) parts << b.banji;
            for (const jgDanshuangKeT& e : c.kecheng) {
                parts << Q("%1/%2/%3/%4/%5").arg(e.ds).arg(e.subject, e.teacher, e.jiaoshi).arg(e.renshu);
            }
            out << parts.join(u' ');
        }
        return out;
    }
    // Same idea for combined courses: period count, classes, then "subject/teacher/room/count" for
    // each member course.
    QStringList ZuhekeCourses() const {
        QStringList out;
        const ZuhekeTable& t = doc_.current.tables.zuheke;
        for (const jgzuheke_id& id : t.Ids()) {
            const jgzuheke c = GetCombinedCourse(t, id.id);
            QStringList parts{QString::number(c.num)};
            for (const jgzuheke_banji& b : c.banji) parts << b.banji;
            for (const jgzuheke_kecheng& m : c.kecheng) {
                parts << Q("%1/%2/%3/%4").arg(m.subject, m.teacher, m.jiaoshi).arg(m.renshu);
            }
            out << parts.join(u' ');
        }
        return out;
    }
    // For merged-class courses the text is the period count, the class count, teacher, subject,
    // room, then the class names.
    QStringList HebankeCourses() const {
        QStringList out;
        const HebankeTable& t = doc_.current.tables.Hebanke;
        for (const jgHebankeT& record : t.CoursesById()) {
            const jghebanke c = GetHebankeCourse(t, record.id);
            QStringList parts{QString::number(c.course.num), QString::number(c.course.banjishu),
                              c.course.teacher, c.course.subject, c.course.jiaoshi};
            for (const jgHebankeB& b : c.banji) parts << b.banji;
            out << parts.join(u' ');
        }
        return out;
    }

    // Temporary home for the logs and the saved sheet; it is removed with the fixture.
    QTemporaryDir home_;
    CCourseDoc doc_;
    // Kept as a member so that the reference Read returns stays valid after Read returns.
    SheetReader reader_;
    std::vector<int> hints_;
};

// A cell's value as text, so empty and missing cells both compare equal to an empty QString.
QString Cell(const SheetModel& sheet, int row, int column) { return VariantToText(sheet.Value(row, column)); }
// False when the cell's format does not set the text flag at all, not only when it sets it to
// false.
bool TextFormatted(const SheetModel& sheet, int row, int column) {
    return sheet.CellFormat(row, column).textFormat.value_or(false);
}

// Courses exported in either layout come back from the sheet as they were, under new ids; the
// horizontal alternate-week sheet also through an ".xls" workbook.
TEST_F(CourseKindExchangeTest, ExportedCoursesImportAgainUnderNewIds) {
    // Snapshots of one course of each kind, taken before any export, are the expected result of
    // every round trip below.
    ASSERT_TRUE(AddOneOfEachCourseKind(doc_));
    const QStringList danshuangke = DanshuangkeCourses(), zuheke = ZuhekeCourses(),
                      hebanke = HebankeCourses();

    // The flag picks the layout for each kind; the sheets are exported before the deletes, so they
    // still hold the courses.
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        const SheetModel sheets[] = {ExportDanshuangkeSheet(doc_, flag), ExportZuhekeSheet(doc_, flag),
                                     ExportHebankeSheet(doc_, flag)};
        // The first pass deletes the fixture's own ids (0007, 0003, 012); the second pass deletes
        // the courses the first pass imported, which got "0000".
        ASSERT_TRUE(doc_.DeleteDanshuangke(Q("0007")) || doc_.DeleteDanshuangke(Q("0000")));
        ASSERT_TRUE(doc_.DeleteZuheke(0, jgzuheke{0, Q("0003"), {}, {}}) ||
                    doc_.DeleteZuheke(0, jgzuheke{0, Q("0000"), {}, {}}));
        ASSERT_TRUE(doc_.DeleteHebanke(Q("012"), 0) || doc_.DeleteHebanke(Q("0000"), 0));
        // An empty result means the import found no error and kept its courses.
        EXPECT_EQ(ImportDanshuangke(doc_, Read(sheets[0]), flag), QString());
        EXPECT_EQ(ImportZuheke(doc_, Read(sheets[1]), flag), QString());
        EXPECT_EQ(ImportHebanke(doc_, Read(sheets[2]), flag), QString());
        EXPECT_EQ(DanshuangkeCourses(), danshuangke);
        EXPECT_EQ(ZuhekeCourses(), zuheke);
        EXPECT_EQ(HebankeCourses(), hebanke);
        // Re-imported courses take the lowest free id, which is "0000" once the old course is
        // gone.
        EXPECT_EQ(doc_.current.tables.DanshuangKe.Ids().front().id, Q("0000"));
        EXPECT_EQ(doc_.current.tables.Hebanke.CoursesById().front().id, Q("0000"));
    }

    // The horizontal sheet as an ".xls" workbook; the vertical one needs merges, which ".xls" keeps from us.
    const SheetModel across = ExportDanshuangkeSheet(doc_, true);
    // XlsOf takes 0-based rows and columns, so sheet cell (r, c) is written as (r - 1, c - 1);
    // only text and number cells are carried over.
    std::vector<sheet_test::XlsCell> cells;
    for (int r = 1; r <= across.LastRow(); ++r) {
        for (int c = 1; c <= across.LastColumn(); ++c) {
            const CellValue v = across.Value(r, c);
            if (v.GetType() == CellValue::Type::kText)
                cells.push_back({r - 1, c - 1, sheet_test::XlsCell::kText, 0, v.Text()});
            if (v.GetType() == CellValue::Type::kNumber)
                cells.push_back({r - 1, c - 1, sheet_test::XlsCell::kNumber, v.Number(), QString()});
        }
    }
    QFile file(home_.filePath(Q("单双周课.xls")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sheet_test::XlsOf(cells));
    file.close();
    // The course imported from the ".xlsx" is removed, so that the ".xls" import can add it again.
    ASSERT_TRUE(doc_.DeleteDanshuangke(Q("0000")));
    EXPECT_EQ(ImportDanshuangkeFromExcel(doc_, file.fileName(), true), QString());
    EXPECT_EQ(DanshuangkeCourses(), danshuangke);
    // The vertical layout needs merges that cannot be read from an ".xls", so the result is the
    // access-error line naming the file, and the courses stay as the horizontal import left them.
    EXPECT_EQ(ImportDanshuangkeFromExcel(doc_, file.fileName(), false),
              Q("ADO访问出错:单双周课.xls ") + MergesUnreadText() + Q("\r\n"));
    EXPECT_EQ(DanshuangkeCourses(), danshuangke);
}

// The cells, merges and frame of each layout as the user sees them.
TEST_F(CourseKindExchangeTest, ExportLayouts) {
    // Two courses of two periods for two classes with three entries; the third entry, subject
    // "03", has no teacher, so the two courses under ids 0007 and 0008 differ only by id.
    jgdanshuangke d =
        Danshuangke(2, {Q("00101"), Q("00102")}, {{1, "01", "001"}, {2, "02", "002"}, {2, "03", ""}});
    d.id = Q("0007");
    ASSERT_TRUE(doc_.AddDanshuangke(d, 0));
    d.id = Q("0008");
    ASSERT_TRUE(doc_.AddDanshuangke(d, 0));

    // The vertical layout uses one row for each entry: heading row 1, course 0007 in rows 2 to 4
    // and 0008 in rows 5 to 7.
    const SheetModel down = ExportDanshuangkeSheet(doc_, false);
    EXPECT_EQ(Cell(down, 1, 6), Q("教室(类别)"));
    EXPECT_EQ(down.ColumnWidth(1), 20.0);
    EXPECT_EQ(down.ColumnWidth(2), std::nullopt);
    EXPECT_EQ(Cell(down, 2, 1), Q("0007"));
    EXPECT_FALSE(TextFormatted(down, 2, 1));
    EXPECT_EQ(down.Value(2, 1).GetType(), CellValue::Type::kText);
    EXPECT_TRUE(TextFormatted(down, 2, 3));
    // Row 4 is the third entry: there is no third class, subject "03" shows as the self-study text
    // with no teacher, and week code 2 shows as "双".
    EXPECT_EQ(Cell(down, 4, 3), QString());  // two classes, three entries
    EXPECT_EQ(Cell(down, 4, 4), Q("自习"));
    EXPECT_EQ(Cell(down, 4, 5), QString());
    EXPECT_FALSE(TextFormatted(down, 4, 5));
    EXPECT_EQ(Cell(down, 4, 7), Q("双"));
    EXPECT_EQ(Cell(down, 5, 1), Q("0008"));
    // Columns 1 and 2 are merged over each course's rows, so cell (3, 2) lies in 0007's merge
    // B2:B4 and (7, 1) in 0008's merge A5:A7.
    EXPECT_TRUE(down.MergeArea(3, 2) == (SheetRange{2, 2, 4, 2}));
    EXPECT_TRUE(down.MergeArea(7, 1) == (SheetRange{5, 1, 7, 1}));
    // The thin frame covers the used range through row 7 and column 8; row 8 gets no border.
    EXPECT_EQ(down.CellFormat(7, 8).border, SheetBorderWeight::kThin);
    EXPECT_EQ(down.CellFormat(8, 8).border, std::nullopt);
    EXPECT_TRUE(down.Selection() == (SheetRange{2, 2, 2, 2}));
    EXPECT_EQ(down.FrozenRow(), 2);

    // The horizontal layout gives each course a block of eight label rows and one empty row: 0007
    // starts at row 2, row 10 is empty and 0008's "编号" opens row 11.
    const SheetModel across = ExportDanshuangkeSheet(doc_, true);
    EXPECT_EQ(Cell(across, 2, 2), Q("0007"));
    EXPECT_TRUE(TextFormatted(across, 2, 2));
    EXPECT_EQ(Cell(across, 11, 1), Q("编号"));
    EXPECT_EQ(Cell(across, 10, 1), QString());
    // Row 18 is the count row of the second block (11 + 7); column 4 holds the third entry, a
    // week-2 entry, so its count is 20 + 2 = 22.
    EXPECT_EQ(Cell(across, 18, 4), Q("22"));
    // The frame takes in the empty row under the last block, but only as far as column 4, the last
    // entry column.
    EXPECT_EQ(across.CellFormat(19, 4).border, SheetBorderWeight::kThin);  // the empty row below
    EXPECT_EQ(across.CellFormat(19, 5).border, std::nullopt);

    // No courses: the headings alone, framed.
    const SheetModel zuhe = ExportZuhekeSheet(doc_, false);
    // With no combined courses the sheet holds only its heading row, still framed through column
    // 7.
    EXPECT_EQ(zuhe.LastRow(), 1);
    EXPECT_EQ(zuhe.CellFormat(1, 7).border, SheetBorderWeight::kThin);
    EXPECT_EQ(zuhe.ColumnWidth(7), 10.0);

    // Two merged-class courses, with three and with two classes, fed straight into the document.
    doc_.ImportHebanke(
        jghebanke{jgHebankeT{2, 3, Q("0012"), Q("003"), Q("02"), QString(), QString()},
                  {{Q("0012"), Q("00101")}, {Q("0012"), Q("00102")}, {Q("0012"), Q("00103")}}});
    doc_.ImportHebanke(jghebanke{jgHebankeT{1, 2, Q("0013"), Q("001"), Q("01"), QString(), QString()},
                                 {{Q("0013"), Q("00101")}, {Q("0013"), Q("00102")}}});
    const SheetModel hv = ExportHebankeSheet(doc_, true);
    // Vertical layout: one row for each class, so course 0012 fills rows 2 to 4, column 5 is
    // merged over them, and 0013's two rows end at row 6.
    EXPECT_TRUE(hv.MergeArea(4, 5) == (SheetRange{2, 5, 4, 5}));
    EXPECT_TRUE(TextFormatted(hv, 2, 2));
    EXPECT_EQ(hv.CellFormat(6, 6).border, SheetBorderWeight::kThin);
    EXPECT_EQ(hv.LastRow(), 6);
    // The other layout puts "编号:" labels in column 1 and lays out blocks seven rows apart: 0012 at
    // row 2 and 0013 at row 9; its frame ends at column 4 of row 15.
    const SheetModel hh = ExportHebankeSheet(doc_, false);
    EXPECT_EQ(Cell(hh, 2, 1), Q("编号:"));
    EXPECT_EQ(Cell(hh, 2, 2), Q("0012"));
    EXPECT_FALSE(TextFormatted(hh, 2, 2));
    EXPECT_EQ(Cell(hh, 9, 2), Q("0013"));
    EXPECT_EQ(hh.CellFormat(15, 4).border, SheetBorderWeight::kThin);
    EXPECT_EQ(hh.CellFormat(15, 5).border, std::nullopt);
}

// One import case: a trace name, the rows and merges of the sheet, the layout flag and the exact
// result text expected.
struct LineCase {
    const char* name;
    std::vector<QStringList> rows;
    std::vector<SheetRange> merges;
    bool flag;
    QString result;
};

// The error lines of the alternate-week import, and that a refused course takes every course of the
// run with it.
TEST_F(CourseKindExchangeTest, AlternateWeekImportLines) {
    // The vertical heading row and the horizontal block's label column hold the same eight texts.
    const QStringList head{Q("编号"), Q("节数"),       Q("班级"),  Q("科目"),
                           Q("教师"), Q("教室(类别)"), Q("单/双"), Q("学生人数")};
    const QStringList labels{Q("编号"), Q("节数"),       Q("班级"),  Q("科目"),
                             Q("教师"), Q("教室(类别)"), Q("单/双"), Q("学生人数")};
    // A horizontal block: each label followed by that row's values in the next columns, then an
    // empty row that ends the block.
    auto block = [&](std::vector<QStringList> values) {
        std::vector<QStringList> rows;
        for (int i = 0; i < 8; ++i) rows.push_back(QStringList{labels[i]} + values[size_t(i)]);
        rows.push_back({});
        return rows;
    };
    std::vector<QStringList> across = {{Q("项目"), Q("值")}};
    for (const auto& r : block({{Q("1")},
                                {Q("2")},
                                {Q("一班"), Q("九班")},
                                {Q("语文"), Q(""), Q("早读")},
                                {Q("张三"), Q(""), Q("李四")},
                                {Q("化学室"), Q(""), Q("")},
                                {Q("单"), Q("隔"), Q("双")},
                                {Q("3"), Q(""), Q("")}})) {
        across.push_back(r);
    }
    // A text below the block widens the used range, so the reader sees more rows after the last
    // block.
    across.push_back({Q("x")});  // the used range reaches below the block
    // In every case the table must end empty: in the first case the course in rows 2 to 3 has no
    // error and still goes, because another course of the run was refused.
    const LineCase cases[] = {
        {"good and bad together",
         {head,
          {Q("1"), Q("2"), Q("一班"), Q("语文"), Q("张三"), Q(""), Q("单"), Q("20")},
          {Q(""), Q(""), Q(""), Q("数学"), Q("李四"), Q(""), Q("双"), Q("20")},
          {Q("2"), Q("0"), Q("九班"), Q("自习"), Q("王五"), Q(""), Q(""), Q("")},
          {Q(""), Q(""), Q(""), Q("语文"), Q(""), Q(""), Q("隔"), Q("")},
          {Q(""), Q(""), Q(""), Q("早读"), Q("赵六"), Q(""), Q("单"), Q("")},
          {Q("end")}},
         {{2, 1, 3, 1}, {4, 1, 6, 1}},
         false,
         Q("第4行2列        读取错误,节数必须大于0 , \r\n"
           "第4行3列        读取错误,班级名称:九班  不存在\r\n"
           "第5行3列        读取错误,至少应该有一个班级 \r\n"
           "第4行5列       读取错误,自习课不能有教师:王五 \r\n"
           "第4行7列        请在这里设置“单”或者“双”  \r\n"
           "第5行7列       这里只能设置“单”或“双”。\r\n"
           "第6行4列        读取错误,科目类型与之前的不同:早读 \r\n"
           "第6行5列        读取错误,教师名称:赵六  不存在\r\n"
           "第7行4列       读取错误,当前的单双周课不符合规则.\r\n")},
        {"column 1 not merged",
         {head, {Q("1"), Q("2"), Q("一班"), Q("语文"), Q("张三"), Q(""), Q("单"), Q("")}, {Q("x")}},
         {},
         false,
         Q("第3行4列       读取错误,当前的单双周课不符合规则.\r\n")},
        {"too few free periods",
         {head,
          {Q("1"), Q("5"), Q("一班"), Q("语文"), Q("张三"), Q(""), Q("单"), Q("")},
          {Q(""), Q(""), Q(""), Q("数学"), Q("李四"), Q(""), Q("双"), Q("")},
          {Q("end")}},
         {{2, 1, 3, 1}},
         false,
         Q("第3行      读取错误,当前的单双周课节数大于了当前的剩余节数 "
           ",当前单双周课的所有课程中剩余最小节数为:4, "
           "\t\t\t\t\t\t \r\n")},
        {"horizontal block",
         across,
         {},
         true,
         Q("第4行3列        读取错误,班级名称:九班  不存在\r\n"
           "第7行2列        读取错误,教室(类别):化学室  不存在\r\n"
           "第5行3列        读取错误,科目不能为空. \r\n"
           "第8行3列       这里只能设置“单”或“双”。\r\n"
           "第5行4列        读取错误,科目类型与之前的不同:早读 \r\n")},
    };
    // Clearing the hints makes hints_.back() the hint of this run only.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        hints_.clear();
        EXPECT_EQ(ImportDanshuangke(doc_, Read(c.rows, c.merges), c.flag), c.result);
        EXPECT_TRUE(doc_.current.tables.DanshuangKe.Ids().isEmpty());
        EXPECT_EQ(hints_.back(), kHintDanshuangkeAdded);
    }
}

// Each case below expects the combined table to end empty, with the combined "added" hint still
// the last one sent.
TEST_F(CourseKindExchangeTest, CombinedImportLines) {
    const QStringList head{Q("编号"), Q("节数"),     Q("班级"),    Q("科目"),
                           Q("教师"), Q("教室类别"), Q("组合人数")};
    // In the vertical case the merge covers rows 2 to 4 only, so the course in row 5 has no class
    // of its own and is reported for it.
    const LineCase cases[] = {
        {"vertical",
         {head,
          {Q("1"), Q("-1"), Q("一班"), Q("语文"), Q("张三"), Q("实验室"), Q("-1")},
          {Q(""), Q(""), Q(""), Q("早读"), Q("张三"), Q("机房"), Q("")},
          {Q(""), Q(""), Q("二班"), Q(""), Q(""), Q(""), Q("")},
          {Q("2"), Q("1"), Q(""), Q("自习"), Q("王五"), Q(""), Q("")},
          {Q("end")}},
         {{2, 1, 4, 1}},
         false,
         Q("第2行2列        读取错误,组合节数必须大于0 , \r\n"
           "第2行7列        读取错误,组合人数必须大于等于0 \r\n"
           "第3行4列        读取错误,科目类型与之前的不同:早读 \r\n"
           "第3行5列        读取错误,教师:张三  已经存在,同一组合课内不能有相同的教师\r\n"
           "第3行6列        读取错误,教室类别:机房  不存在\r\n"
           "第5行3列        读取错误,至少应该有一个班级 \r\n"
           "第5行5列       读取错误,自习课不能有教师:王五 \r\n"
           "第6行4列       "
           "读取错误,组合课至少得有两门课程(这两门课程科目可以相同也可以不相同,但是教师必须不同)\r\n")},
        {"horizontal, periods row cut off",
         {{Q("项目"), Q("值")},
          {Q("编号")},
          {Q("班级"), Q("一班"), Q("二班"), Q("三班")},
          {Q("科目"), Q("语文"), Q("数学")},
          {Q("教师"), Q("张三"), Q("李四")},
          {Q("教室类别")},
          {Q("组合人数"), Q("10"), Q("")}},
         {},
         true,
         Q("第8行2列        读取错误,组合节数必须大于0 , \r\n")},
        {"two courses that together need more than is free",
         {{Q("项目"), Q("值")},
          {Q("编号")},
          {Q("班级"), Q("一班")},
          {Q("科目"), Q("语文"), Q("数学")},
          {Q("教师"), Q("张三"), Q("李四")},
          {Q("教室类别")},
          {Q("组合人数")},
          {Q("节数"), Q("3")},
          {},
          {Q("编号")},
          {Q("班级"), Q("一班")},
          {Q("科目"), Q("语文"), Q("自习")},
          {Q("教师"), Q("王五")},
          {Q("教室类别")},
          {Q("组合人数")},
          {Q("节数"), Q("2")}},
         {},
         true,
         Q("第16行      读取错误,当前的组合课节数大于了当前组合课的剩余节数 "
           ",当前组合课的所有课程中剩余最小节数为:1, "
           "\t\t\t\t\t\t \r\n")},
    };
    // The same checks as the alternate-week loop, without clearing the hints; hints_.back() is
    // still the one the latest run sends.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImportZuheke(doc_, Read(c.rows, c.merges), c.flag), c.result);
        EXPECT_TRUE(doc_.current.tables.zuheke.Ids().isEmpty());
        EXPECT_EQ(hints_.back(), kHintZuhekeAdded);
    }
}

// In the vertical case the merges A2:A4 and A6:A7 make two multi-row courses, while row 5 stands
// alone with a single class.
TEST_F(CourseKindExchangeTest, MergedClassImportLines) {
    const QStringList head{Q("编号"), Q("节数"), Q("教师"), Q("科目"), Q("教室类别"), Q("班级")};
    const LineCase cases[] = {
        {"vertical",
         {head,
          {Q("1"), Q("0"), Q(""), Q("物理"), Q("机房"), Q("一班")},
          {Q(""), Q(""), Q(""), Q(""), Q(""), Q("九班")},
          {Q(""), Q(""), Q(""), Q(""), Q(""), Q("")},
          {Q("2"), Q("1"), Q("王五"), Q("自习"), Q(""), Q("一班")},
          {Q("3"), Q("9"), Q("张三"), Q("语文"), Q(""), Q("一班")},
          {Q(""), Q(""), Q(""), Q(""), Q(""), Q("二班")},
          {Q("end")}},
         {{2, 1, 4, 1}, {6, 1, 7, 1}},
         true,
         Q("第2行2列        读取错误,节数必须大于0 , \r\n"
           "第2行3列       读取错误,教师不能为空 \r\n"
           "第2行4列       读取错误,科目名称:物理  不存在\r\n"
           "第2行5列        读取错误,教室类别:机房  不存在\r\n"
           "第3行6列        读取错误,班级名称:九班  不存在\r\n"
           "第4行6列        读取错误,合班课至少应该有2个班级 \r\n"
           "第5行4列       读取错误,自习课不能有教师:自习 \r\n"
           "第6行6列        读取错误,合班课至少应该有2个班级 \r\n"
           "第6行      读取错误,当前的合班课节数大于了当前合班课的剩余节数 "
           ",当前合班课的所有课程中剩余最小节数为:4, "
           "\t\t\t\t\t\t \r\n")},
        {"horizontal",
         {{Q("项目"), Q("值")},
          {Q("编号:")},
          {Q("教师")},
          {Q("科目"), Q("语文")},
          {Q("教室类别")},
          {Q("班级"), Q("一班"), Q("二班")},
          {Q("节数"), Q("1")},
          {},
          {Q("编号:")},
          {Q("教师"), Q("王五")},
          {Q("科目"), Q("自习")},
          {Q("教室类别")},
          {Q("班级"), Q("一班")},
          {Q("节数")},
          {},
          {Q("编号:")},
          {Q("教师"), Q("李四")},
          {Q("科目")}},
         {},
         false,
         Q("第3行2列        读取错误,教师不能为空.\r\n"
           "第4行2列       读取错误,科目不为自习时教师不能为空\r\n"
           "第11行2列       读取错误,科目为自习时不需要教师\r\n"
           "第13行3列        读取错误,至少应该有2个班级 \r\n"
           "第14行2列        读取错误,节数必须大于0 , \r\n"
           // The block cut short after its subject row.
           "第18行2列       读取错误,科目不能为空\r\n"
           "第20行2列        读取错误,至少应该有2个班级 \r\n"
           "第21行2列        读取错误,节数必须大于0 , \r\n")},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImportHebanke(doc_, Read(c.rows, c.merges), c.flag), c.result);
        EXPECT_TRUE(doc_.current.tables.Hebanke.CoursesById().isEmpty());
        EXPECT_EQ(hints_.back(), kHintHebankeAdded);
    }
}

// With "0000" to "9998" taken in the saved copy, the first course gets "9999" and the next stops the
// run with the limit text, taking the first out again.
TEST_F(CourseKindExchangeTest, TheLastFreeIdAndThenTheLimit) {
    // The saved copy holds 9999 courses, "0000" to "9998", so "9999" is the only id the import may
    // give.
    for (int i = 0; i < 9999; ++i) {
        InsertHebankeCourseRecord(doc_.MutableSaved().tables.Hebanke,
                                  jgHebankeT{1, 2, Q("%1").arg(i, 4, 10, QLatin1Char('0')), Q("001"), Q("01"),
                                             QString(), QString()});
    }
    // One horizontal merged-class block, then an "end" row below it.
    const std::vector<QStringList> rows = {{Q("项目"), Q("值")},   {Q("编号:")},
                                           {Q("教师"), Q("张三")}, {Q("科目"), Q("语文")},
                                           {Q("教室类别")},        {Q("班级"), Q("一班"), Q("二班")},
                                           {Q("节数"), Q("1")},    {}};
    std::vector<QStringList> one = rows;
    one.push_back({Q("end")});
    EXPECT_EQ(ImportHebanke(doc_, Read(one), false), QString());
    EXPECT_EQ(HebankeCourses(), QStringList({Q("1 2 001 01  00101 00102")}));
    EXPECT_EQ(doc_.current.tables.Hebanke.CoursesById().front().id, Q("9999"));

    // "9999" is taken out of the current copy but put into the saved one, so no id is free for the
    // next run.
    ASSERT_TRUE(doc_.DeleteHebanke(Q("9999"), 0));
    InsertHebankeCourseRecord(doc_.MutableSaved().tables.Hebanke,
                              jgHebankeT{1, 2, Q("9999"), Q("002"), Q("02"), QString(), QString()});
    hints_.clear();
    // Out of ids, the run ends with the limit text, leaves the table empty and still sends the
    // added hint.
    EXPECT_EQ(ImportHebanke(doc_, Read(one), false), Q("支持的合班课已经到达上限,请保存后再试试.."));
    EXPECT_TRUE(doc_.current.tables.Hebanke.CoursesById().isEmpty());
    EXPECT_EQ(hints_.back(), kHintHebankeAdded);
}

// The form's end of an import: success, or the log with the result and "数据有错误!", or the refusal
// when the log cannot be made. A second run's log holds its own lines only.
TEST_F(CourseKindExchangeTest, TheFormWritesTheResultToTheLog) {
    // An empty result means success: the success text is shown, true is returned and nothing is
    // opened.
    ScriptedPrompt prompt;
    RecordingOpener opener;
    EXPECT_TRUE(
        FinishCourseImport(QString(), Q("恭喜您!导入单双周课成功了!"), QString(), QString(), prompt, opener));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{Q("恭喜您!导入单双周课成功了!")});
    EXPECT_TRUE(opener.opened.isEmpty());

    const QString log = home_.path() + Q("/logs/导入组合课的结果.text");
    // The second run's log holds the header and its one line only, so each run writes the log anew
    // rather than adding to it.
    for (const char* result : {"第2行2列   甲\r\n第3行3列   乙\r\n", "第9行1列   丙\r\n"}) {
        prompt.Clear();
        EXPECT_FALSE(FinishCourseImport(Q(result), Q("恭喜您!导入单双周课成功了!"), QString(), QString(),
                                        prompt, opener));
        // On error the prompt names the log by its native path, and the opener is handed the log
        // path itself.
        EXPECT_EQ(prompt.Texts(), std::vector<QString>{Q("数据有错误!\r\n详细信息见日志文件:") +
                                                       QDir::toNativeSeparators(log)});
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), kLogHeader + QByteArray(result));
        EXPECT_EQ(opener.opened.back(), log);
    }

    QFile::remove(log);
    // A folder at the log's path makes writing fail: the prompt names the path and why, false is
    // returned and nothing is opened.
    QDir(home_.path()).mkpath(log);  // a folder where the log should be
    prompt.Clear();
    opener.opened.clear();
    EXPECT_FALSE(FinishCourseImport(Q("x\r\n"), QString(), QString(), QString(), prompt, opener));
    // The box's text, then why, naming the log.
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{Q("不能打开日志文件\n不能写入") + log +
                                                   Q(":这是一个文件夹,请给出文件名")});
    EXPECT_TRUE(opener.opened.isEmpty());
}

// A file that cannot be read changes nothing and says why, in the message as in the log.
TEST_F(CourseKindExchangeTest, AnUnreadableFileIsTheResult) {
    // No file exists at this path, so the import fails before touching the document and sends no
    // hint.
    const QString et = home_.filePath(Q("课程.et"));
    const QString result = ImportZuhekeFromExcel(doc_, et, true);
    EXPECT_TRUE(result.startsWith(Q("ADO访问出错:课程.et 导入失败"))) << result.toStdString();
    EXPECT_TRUE(result.endsWith(Q("\r\n")));
    EXPECT_TRUE(hints_.empty());
    ScriptedPrompt prompt;
    RecordingOpener opener;
    EXPECT_FALSE(
        FinishCourseImport(result, Q("恭喜您,导入组合课成功!"), QString(), QString(), prompt, opener));
    // The result goes into the message without its closing CRLF (chopped(2)), between "数据有错误!" and
    // the pointer to the log.
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{
                                  Q("数据有错误!\r\n") + result.chopped(2) + Q("\r\n详细信息见日志文件:") +
                                  QDir::toNativeSeparators(home_.path() + Q("/logs/导入组合课的结果.text"))});
}

// The saved copies of the sheets of one course of each kind in both layouts, under the names
// make-fixture-sheets writes the exports by.
struct CourseKindFile {
    // Name of the fixture file under saved_by_calc in the test data.
    const char* file;
    bool flag;  // across (alternate-week, combined) or vertical (merged-class)
    // The import run on the file, called with the file's path and its flag.
    QString (*import)(CCourseDoc&, const QString&, bool);
    int kind;  // 0 alternate-week, 1 combined, 2 merged-class
};
const CourseKindFile kCourseKindFiles[] = {
    {"danshuangke.xlsx", false, ImportDanshuangkeFromExcel, 0},
    {"danshuangke-across.xlsx", true, ImportDanshuangkeFromExcel, 0},
    {"zuheke.xlsx", false, ImportZuhekeFromExcel, 1},
    {"zuheke-across.xlsx", true, ImportZuhekeFromExcel, 1},
    {"hebanke.xlsx", false, ImportHebankeFromExcel, 2},
    {"hebanke-vertical.xlsx", true, ImportHebankeFromExcel, 2},
};

// Each sheet, opened and saved unchanged by LibreOffice Calc (merges, numbers and texts as it keeps
// them), brings its course back.
TEST_F(CourseKindExchangeTest, CoursesComeBackFromCopiesSavedByCalc) {
    ASSERT_TRUE(AddOneOfEachCourseKind(doc_));
    const QStringList courses[] = {DanshuangkeCourses(), ZuhekeCourses(), HebankeCourses()};
    // All courses are dropped first, so the kind's list afterwards holds only what this file
    // brought back, and only that kind's list is compared.
    for (const CourseKindFile& f : kCourseKindFiles) {
        SCOPED_TRACE(f.file);
        DropAllCourses();
        const QString path = QStringLiteral(QUORVAN_TEST_DATA "/saved_by_calc/") + QString::fromUtf8(f.file);
        EXPECT_EQ(f.import(doc_, path, f.flag), QString());
        const QStringList now[] = {DanshuangkeCourses(), ZuhekeCourses(), HebankeCourses()};
        EXPECT_EQ(now[f.kind], courses[f.kind]);
    }
}

}  // namespace
}  // namespace quorvan
