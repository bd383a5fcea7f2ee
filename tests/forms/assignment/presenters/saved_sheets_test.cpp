// Exchange sheets that come back after a spreadsheet program saved them. The files under
// tests/data/saved_by_calc are this school's exports opened and saved unchanged by LibreOffice Calc,
// which keeps the LF of a "name, line break, id" cell and drops the CR of a CR LF: every import reads
// them back whole. A sheet none of whose class rows or subject columns can be read is refused, not
// counted as "0 imported".
//
// make-fixture-sheets writes the exports again; "soffice --headless --convert-to xlsx --outdir SAVED
// OUT/*.xlsx" makes the saved copies from them.

#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include "exchange/imports/base_record_import.h"
#include "exchange/imports/grade_xuanke_import.h"
#include "exchange/imports/teacher_xuanke_import.h"
#include "forms/assignment/presenters/assignment_exchange.h"
#include "forms/assignment/presenters/banzhuren_form.h"
#include "forms/assignment/presenters/grade_xuanke_form.h"
#include "platform/opener.h"
#include "quorvan_test_paths.h"
#include "tests/forms/coursekinds/presenters/course_kind_school.h"
#include "tools/fixture_sheets/fixture_sheets.h"

namespace quorvan {
namespace {

using testutil::S;

// What an import brings back, as texts to compare: the hours (with or without their room kinds and
// coefficients, which only the triple layout carries), the assignments or the head teachers.
enum class Records { kPeriods, kHours, kAssignments, kHeads };

QStringList RecordsOf(const CCourseDoc& doc, Records what) {
    const DocTables& t = doc.current.tables;
    QStringList out;
    switch (what) {
        case Records::kPeriods:
        case Records::kHours:
            for (const jgGradeXuanke& e : t.GradeXuanke.ByClass()) {
                if (e.num <= 0) continue;  // an import never sets 0 periods
                QString line = e.grade + u' ' + e.subject + u' ' + QString::number(e.num);
                if (what == Records::kHours)
                    line += u' ' + e.jiaoshi + u' ' + QString::number(e.rentoufei_xishu);
                out << line;
            }
            break;
        case Records::kAssignments:
            for (const jgTeacherXuanke& a : t.TeacherXuanke.ByTeacher())
                out << a.teacher + u' ' + a.banji + u' ' + a.subject + u' ' + QString::number(a.num);
            break;
        case Records::kHeads:
            for (const jgBanzhuren& b : t.Banzhuren.ByBanji())
                out << b.banji + u' ' + b.teacher + u' ' + b.banzhuren_type + u' ' +
                           QString::number(b.jieshu);
            break;
    }
    return out;
}

// The course-kind school with a room kind and coefficient on 00001 语文, every period of the regular
// class subjects given to a teacher, and two head teachers.
class SavedSheetsSchool : public testutil::CourseKindSchoolTest {
  protected:
    void SetUp() override {
        CourseKindSchoolTest::SetUp();
        qputenv("QUORVAN_HOME", home.path().toUtf8());
        AddAssignmentsAndHeads(doc);
        hints.clear();
    }

  public:
    // The steps a case takes before its import.
    void DropHours() {
        for (const jgGradeXuanke& e : QList<jgGradeXuanke>(doc.current.tables.GradeXuanke.ByClass()))
            doc.DeleteGradeXuanke(0, e);
    }
    void DropAssignments() {
        for (const jgTeacherXuanke& a : QList<jgTeacherXuanke>(doc.current.tables.TeacherXuanke.ByTeacher()))
            doc.DeleteTeacherXuanke(0, a);
    }
    void ChangeHours() { doc.ModifyGradeXuanke(0, {0.0, 9, S("00001"), S("001"), QString()}); }
    void ChangeHead() { doc.ModifyBanzhuren({9.0, S("00001"), S("002"), QString()}, 0); }
    void DropHeads() {
        for (const jgBanzhuren& b : QList<jgBanzhuren>(doc.current.tables.Banzhuren.ByBanji()))
            doc.DeleteBanzhuren(b, 0);
    }
    int ImportGrid(const QString& path) {
        NullOpener opener;
        int added = 0, held = 0;
        ImportTeacherXuankeFromExcel(doc, path, prompt, opener, added, held);
        return added;
    }

  protected:
    QTemporaryDir home;
};

QString SavedCopy(const char* file) {
    return QStringLiteral(QUORVAN_TEST_DATA "/saved_by_calc/") + QString::fromUtf8(file);
}

struct SavedCase {
    const char* kind;
    const char* file;  // the saved copy, named as the export of AssignmentSheets() it was made from
    void (SavedSheetsSchool::*before)();  // takes away what the import should bring back
    std::function<int(CCourseDoc&, Prompt&, const QString&)> import;  // null: the assignment grid
    Records brought;
    int taken;
    const char* told;          // the tally, or nothing where the caller tells it
    SubjectHeadings subjects;  // where the sheet names its subjects
};

void PrintTo(const SavedCase& c, std::ostream* os) { *os << c.kind; }

SheetModel ExportOf(const char* file, CCourseDoc& doc, Prompt& prompt) {
    for (const FixtureSheet& e : AssignmentSheets())
        if (qstrcmp(e.file, file) == 0) return e.build(doc, prompt);
    return SheetModel();
}

// The cell's text up to its last line break: the name without its id, followed by `id` when given.
void ReplaceId(SheetModel& sheet, int row, int column, const char* id) {
    const QString text = sheet.Value(row, column).Text();
    if (!text.contains(u'\n')) return;
    const QString name = text.left(text.lastIndexOf(u'\n'));
    sheet.SetText(row, column, *id == 0 ? name.left(name.indexOf(u'\n')) : name + u'\n' + S(id));
}

class SavedSheetsTest : public SavedSheetsSchool, public ::testing::WithParamInterface<SavedCase> {};

// Every import of "name, line break, id" cells takes the whole sheet back from the saved copy.
TEST_P(SavedSheetsTest, ImportsTheSheetBack) {
    const SavedCase& c = GetParam();
    const QStringList exported = RecordsOf(doc, c.brought);
    (this->*c.before)();
    ASSERT_NE(RecordsOf(doc, c.brought), exported);
    const int taken = c.import ? c.import(doc, prompt, SavedCopy(c.file)) : ImportGrid(SavedCopy(c.file));
    EXPECT_EQ(taken, c.taken);
    if (*c.told != 0) {
        ASSERT_FALSE(prompt.Texts().empty());
        EXPECT_EQ(prompt.Texts().back(), S(c.told));
    }
    EXPECT_EQ(RecordsOf(doc, c.brought), exported);
}

// A sheet from which not one class row, or not one subject column, can be read is refused, naming the
// first heading cell it could not read; nothing is imported and no tally is told.
TEST_P(SavedSheetsTest, ASheetWithoutOneReadableHeadingIsRefused) {
    const SavedCase& c = GetParam();
    (this->*c.before)();
    const QStringList before = RecordsOf(doc, c.brought);
    struct Damage {
        SubjectHeadings where;  // kNone: the class cells
        const char* id;         // the id each heading gets instead of its own; "": none (the name alone)
        int row, column;        // the first heading cell, named in the refusal
        const char* named;      // in the refusal after the cell's position
    } damages[] = {
        {SubjectHeadings::kNone, "", 2, 1, "班级“初一(1)班”读不出班级ID"},
        {SubjectHeadings::kNone, "99999", 2, 1, "班级“初一(1)班 99999”中的班级ID“99999”在当前课表中不存在"},
        {SubjectHeadings::kAcross, "", 1, 2, "科目“语文”读不出科目ID"},
        {SubjectHeadings::kAcross, "999", 1, 2, "”中的科目ID“999”在当前课表中不存在"},
        {SubjectHeadings::kDown, "", 2, 2, "科目“"}};
    QTemporaryDir dir;
    for (const Damage& d : damages) {
        if (d.where != SubjectHeadings::kNone && d.where != c.subjects) continue;
        SCOPED_TRACE(d.named);
        SheetModel sheet = ExportOf(c.file, doc, prompt);
        if (d.where == SubjectHeadings::kAcross) {
            for (int column = 2; column <= sheet.LastColumn(); ++column) ReplaceId(sheet, 1, column, d.id);
        } else {
            for (int row = 2; row <= sheet.LastRow(); ++row) ReplaceId(sheet, row, d.column, d.id);
        }
        const QString path = dir.filePath(QString::fromUtf8(c.file));
        ASSERT_EQ(sheet.SaveXlsx(path, QString()), QString());
        const size_t messages = prompt.Texts().size();
        EXPECT_EQ(c.import ? c.import(doc, prompt, path) : ImportGrid(path), -1);
        ASSERT_EQ(prompt.Texts().size(), messages + 1);
        const QString told = prompt.Texts().back();
        EXPECT_TRUE(told.startsWith(S("导入失败:第%1行%2列的").arg(d.row).arg(d.column)))
            << told.toStdString();
        EXPECT_TRUE(told.contains(S(d.named))) << told.toStdString();
        EXPECT_EQ(RecordsOf(doc, c.brought), before);
    }
}

const SavedCase kSavedCases[] = {
    {"hours", "hours.xlsx", &SavedSheetsSchool::DropHours,
     [](CCourseDoc& d, Prompt& p, const QString& f) {
         NullOpener opener;
         return ImportGradeXuankeFromExcel(d, f, p, opener);
     },
     Records::kPeriods, 5, "", SubjectHeadings::kAcross},
    {"hours2", "hours2.xlsx", &SavedSheetsSchool::DropHours,
     [](CCourseDoc& d, Prompt& p, const QString& f) { return GradeXuankeForm(d, p).ImportTriples(f, false); },
     Records::kHours, 5, "共导入成功5门任课\r\n有0门任课已有", SubjectHeadings::kAcross},
    {"hours2_modify", "hours2.xlsx", &SavedSheetsSchool::ChangeHours,
     [](CCourseDoc& d, Prompt& p, const QString& f) { return GradeXuankeForm(d, p).ImportTriples(f, true); },
     Records::kHours, 5, "共导入成功5门任课\r\n有0门任课不存在!", SubjectHeadings::kAcross},
    {"assignments", "assignments.xlsx", &SavedSheetsSchool::DropAssignments, nullptr, Records::kAssignments,
     3, "", SubjectHeadings::kAcross},
    {"assignments_num", "assignments-num.xlsx", &SavedSheetsSchool::DropAssignments,
     [](CCourseDoc& d, Prompt& p, const QString& f) { return ImportXuankeWithNum(d, p, f); },
     Records::kAssignments, 3, "共导入成功3门任课\r\n有0门任课已有", SubjectHeadings::kAcross},
    {"assignments_rows", "assignments-rows.xlsx", &SavedSheetsSchool::DropAssignments,
     [](CCourseDoc& d, Prompt& p, const QString& f) { return ImportXuankeRows(d, p, f); },
     Records::kAssignments, 3, "共导入成功3门任课\r\n有0门任课已有", SubjectHeadings::kDown},
    {"headteachers", "headteachers.xlsx", &SavedSheetsSchool::DropHeads,
     [](CCourseDoc& d, Prompt& p, const QString& f) { return BanzhurenForm(d, p).Import(f, false); },
     Records::kHeads, 2, "共导入成功2位教师\r\n有0位教师已有", SubjectHeadings::kNone},
    {"headteachers_modify", "headteachers.xlsx", &SavedSheetsSchool::ChangeHead,
     [](CCourseDoc& d, Prompt& p, const QString& f) { return BanzhurenForm(d, p).Import(f, true); },
     Records::kHeads, 2, "共导入成功2条\r\n有0条不存在!", SubjectHeadings::kNone},
};

INSTANTIATE_TEST_SUITE_P(Kinds, SavedSheetsTest, ::testing::ValuesIn(kSavedCases),
                         [](const ::testing::TestParamInfo<SavedCase>& info) { return info.param.kind; });

}  // namespace
}  // namespace quorvan
