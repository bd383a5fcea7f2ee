// quorvan-cli export and import on a small timetable: each kind exported and read back, options in any
// order, the timetable written even when the import failed, and the exit status of a failed import.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/cli_runner.h"
#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_reader.h"
#include "storage/file_road.h"
#include "test_text.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

class CliSheetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kSmall, 7);
        classes_ = doc.current.tables.BanjiInfo.Count();
        subjects_ = doc.current.tables.SubjectInfo.Count();
        teachers_ = doc.current.tables.TeacherInfo.Count();
        hours_ = doc.current.tables.GradeXuanke.Count();
        StderrPrompt prompt;
        ASSERT_EQ(SaveCourseFileAs(doc, Path("school.ruz"), prompt), QString());
    }
    QString Path(const char* name) const { return dir_.filePath(S(name)); }
    CliRun Run(const QStringList& args) const { return RunCli(Path("home"), args); }
    // The line that follows a result text when the import wrote its log.
    QString LogLine(const char* log) const {
        return S("\n详细信息见日志文件:") + Path("home") + S("/logs/") + S(log);
    }

    QTemporaryDir dir_;
    int classes_ = 0;
    int subjects_ = 0;
    int teachers_ = 0;
    int hours_ = 0;
};

TEST_F(CliSheetsTest, EveryKindExportsItsSheet) {
    struct Case {
        const char* kind;
        const char* header;
    } cases[] = {{"weekdays", "第几天/星期"}, {"subjects", "ID"}, {"grades", "年级ID"},
                 {"classes", "班级ID"},       {"rooms", "ID"},    {"allowances", "ID"}};
    for (const Case& c : cases) {
        const QString out = Path("out.xlsx");
        const CliRun run = Run({S("export"), S("--kind"), S(c.kind), Path("school.ruz"), out});
        ASSERT_EQ(run.exitCode, 0) << c.kind << run.err.toStdString();
        SheetReader sheet;
        ASSERT_EQ(sheet.Open(out), QString()) << c.kind;
        EXPECT_EQ(sheet.Cell(1, 1).Text(), S(c.header)) << c.kind;
    }
    EXPECT_EQ(Run({S("export"), Path("school.ruz"), S("--kind"), S("lessons"), Path("x.xlsx")}).exitCode, 2);
}

TEST_F(CliSheetsTest, ImportsWriteTheTimetableAndFailLoudly) {
    ASSERT_EQ(
        Run({S("export"), Path("school.ruz"), S("--kind"), S("classes"), Path("classes.xlsx")}).exitCode, 0);
    // The class sheet read back as changes: every class named is changed, none added.
    CliRun run = Run({S("import"), Path("school.ruz"), Path("classes.xlsx"), Path("changed.ruz"), S("--kind"),
                      S("classes-modify")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("共导入修改成功%1个班级").arg(classes_)));
    // The same sheet as new classes: every row refused, nothing kept, the timetable still written.
    run = Run(
        {S("import"), Path("school.ruz"), S("--kind"), S("classes"), Path("classes.xlsx"), Path("same.ruz")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(S("共导入:0个班级") + LogLine("导入班级信息的结果.text")))
        << run.err.toStdString();
    CCourseDoc doc;
    ASSERT_EQ(OpenCourseFile(doc, Path("same.ruz")), QString());
    EXPECT_EQ(doc.current.tables.BanjiInfo.Count(), classes_);
    // The subject sheet read back: as changes every subject is taken; as new subjects every id is held.
    ASSERT_EQ(
        Run({S("export"), Path("school.ruz"), S("--kind"), S("subjects"), Path("subjects.xlsx")}).exitCode,
        0);
    run = Run({S("import"), Path("school.ruz"), S("--kind"), S("subjects-modify"), Path("subjects.xlsx"),
               Path("s.ruz")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("共导入修改成功%1个科目").arg(subjects_)));
    run = Run(
        {S("import"), Path("school.ruz"), S("--kind"), S("subjects"), Path("subjects.xlsx"), Path("s2.ruz")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(S("功导入成功:0个科目.") + LogLine("导入教师选课的错误信息.text")))
        << run.err.toStdString();
    // The teacher sheet read back as changes: every teacher keeps its own name and is taken.
    ASSERT_EQ(
        Run({S("export"), Path("school.ruz"), S("--kind"), S("teachers"), Path("teachers.xlsx")}).exitCode,
        0);
    run = Run({S("import"), Path("school.ruz"), S("--kind"), S("teachers-modify"), Path("teachers.xlsx"),
               Path("t.ruz")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("共导入成功%1位教师").arg(teachers_)));
    run = Run(
        {S("import"), Path("school.ruz"), S("--kind"), S("teachers"), Path("teachers.xlsx"), Path("t2.ruz")});
    // Every name is held already: the rows are passed over, none refused, so no log is named.
    EXPECT_TRUE(run.err.contains(S("共导入:0位教师"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(S("详细信息见日志文件"))) << run.err.toStdString();
    // An unreadable sheet.
    run = Run(
        {S("import"), Path("school.ruz"), S("--kind"), S("rooms-modify"), Path("none.xlsx"), Path("r.ruz")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(S(" 不存在!")));
}

// The special course kinds: each exported in either layout, and imports that fail (the courses' periods
// are taken already) or succeed (a sheet of headings only), the timetable written either way.
TEST_F(CliSheetsTest, SpecialCourseKindsExportAndImport) {
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kMedium, 7);
    ASSERT_FALSE(doc.current.tables.DanshuangKe.Ids().isEmpty());
    StderrPrompt prompt;
    ASSERT_EQ(SaveCourseFileAs(doc, Path("medium.ruz"), prompt), QString());
    struct Case {
        const char* kind;
        bool across;
        const char* header;
    } cases[] = {{"danshuangke", false, "编号"},
                 {"danshuangke", true, "项目"},
                 {"zuheke", true, "项目"},
                 {"hebanke", false, "项目"},
                 {"hebanke", true, "编号"}};
    for (const Case& c : cases) {
        QStringList args{S("export"), Path("medium.ruz"), S("--kind"), S(c.kind), Path("out.xlsx")};
        if (c.across) args.insert(1, S("--across"));
        const CliRun run = Run(args);
        ASSERT_EQ(run.exitCode, 0) << c.kind << run.err.toStdString();
        SheetReader sheet;
        ASSERT_EQ(sheet.Open(Path("out.xlsx")), QString());
        EXPECT_EQ(sheet.Cell(1, 1).Text(), S(c.header)) << c.kind;
        EXPECT_GT(sheet.RowCount(), 1) << c.kind;
    }
    EXPECT_EQ(Run({S("export"), Path("medium.ruz"), S("--kind"), S("classes"), S("--across"), Path("x.xlsx")})
                  .exitCode,
              2);

    ASSERT_EQ(Run({S("export"), Path("medium.ruz"), S("--kind"), S("danshuangke"), Path("d.xlsx")}).exitCode,
              0);
    CliRun run =
        Run({S("import"), Path("medium.ruz"), S("--kind"), S("danshuangke"), Path("d.xlsx"), Path("d.ruz")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(S("数据有错误!"))) << run.err.toStdString();
    CCourseDoc written;
    ASSERT_EQ(OpenCourseFile(written, Path("d.ruz")), QString());
    EXPECT_EQ(written.current.tables.DanshuangKe.Ids().size(), doc.current.tables.DanshuangKe.Ids().size());
    // A file that is no spreadsheet: the reader's reason, then the log.
    QFile damaged(Path("damaged.xlsx"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("PK\x03\x04 not a workbook");
    damaged.close();
    run = Run({S("import"), Path("medium.ruz"), S("--kind"), S("zuheke"), S("--across"), Path("damaged.xlsx"),
               Path("z.ruz")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(S("数据有错误!\nADO访问出错:damaged.xlsx "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(LogLine("导入组合课的结果.text"))) << run.err.toStdString();

    QFile headings(Path("h.csv"));
    ASSERT_TRUE(headings.open(QIODevice::WriteOnly));
    headings.write("项目,值\n");
    headings.close();
    run = Run({S("import"), Path("medium.ruz"), S("--across"), S("--kind"), S("hebanke"), Path("h.csv"),
               Path("h.ruz")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(S("恭喜您,导入合班课成功!"))) << run.err.toStdString();
}

TEST_F(CliSheetsTest, TeachingHoursSheetsReadBack) {
    ASSERT_EQ(Run({S("export"), Path("school.ruz"), S("--kind"), S("hours2"), Path("h2.xlsx")}).exitCode, 0);
    CliRun run =
        Run({S("import"), Path("school.ruz"), S("--kind"), S("hours2"), Path("h2.xlsx"), Path("a.ruz")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("共导入成功0门任课\n有%1门任课已有").arg(hours_)));
    run = Run(
        {S("import"), Path("school.ruz"), S("--kind"), S("hours2-modify"), Path("h2.xlsx"), Path("m.ruz")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("共导入成功%1门任课\n有0门任课不存在!").arg(hours_)));
    // The one-column sheet through the document's import: every filled cell counts, nothing is added.
    ASSERT_EQ(Run({S("export"), Path("school.ruz"), S("--kind"), S("hours"), Path("h.xlsx")}).exitCode, 0);
    run = Run({S("import"), Path("school.ruz"), S("--kind"), S("hours"), Path("h.xlsx"), Path("h.ruz")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("共导入成功:%1门课").arg(hours_)));
    CCourseDoc doc;
    ASSERT_EQ(OpenCourseFile(doc, Path("h.ruz")), QString());
    EXPECT_EQ(doc.current.tables.GradeXuanke.Count(), hours_);
}

// A class-by-subject sheet whose class cells hold names without ids is refused with the cell it could
// not read, and the command fails; no "0 imported" is told.
TEST_F(CliSheetsTest, ASheetWithoutOneReadableClassIsRefused) {
    SheetModel sheet;
    sheet.SetText(1, 2, S("语文\n正课\n001"));
    sheet.SetText(2, 1, S("初一(1)班"));
    sheet.SetNumber(2, 2, 4);
    ASSERT_EQ(sheet.SaveXlsx(Path("names.xlsx"), QString()), QString());
    for (const char* kind : {"hours", "assignments", "hours2"}) {
        const CliRun run =
            Run({S("import"), Path("school.ruz"), S("--kind"), S(kind), Path("names.xlsx"), Path("n.ruz")});
        EXPECT_EQ(run.exitCode, 1) << kind;
        EXPECT_TRUE(run.err.contains(S("导入失败:第2行1列的班级“初一(1)班”读不出班级ID")))
            << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(S("导入成功"))) << run.err.toStdString();
    }
}

TEST_F(CliSheetsTest, AssignmentSheetsExportAndReadBack) {
    struct Case {
        const char* kind;
        int row;
        int column;
        const char* text;
    } cases[] = {{"assignments", 1, 1, ""},
                 {"assignments-num", 1, 3, "节数"},
                 {"assignments-rows", 1, 3, "周课时"},
                 {"assignments-teachers", 1, 2, "总节数"},
                 {"workload", 1, 1, "姓名"},
                 {"unassigned", 1, 4, "剩余节数"}};
    for (const Case& c : cases) {
        const QString out = Path("a.xlsx");
        const CliRun run = Run({S("export"), Path("school.ruz"), S("--kind"), S(c.kind), out});
        ASSERT_EQ(run.exitCode, 0) << c.kind << run.err.toStdString();
        SheetReader sheet;
        ASSERT_EQ(sheet.Open(out), QString()) << c.kind;
        if (*c.text) {
            EXPECT_EQ(sheet.Cell(c.row, c.column).Text(), S(c.text)) << c.kind;
        }
    }
    // The sheets read back into the same timetable: nothing new; the grid without periods counts
    // the assignments it shows as already there.
    ASSERT_EQ(Run({S("export"), Path("school.ruz"), S("--kind"), S("assignments"), Path("g.xlsx")}).exitCode,
              0);
    CliRun run =
        Run({S("import"), Path("school.ruz"), S("--kind"), S("assignments"), Path("g.xlsx"), Path("g.ruz")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(S("导入成功:0门选课,"))) << run.err.toStdString();
    ASSERT_EQ(
        Run({S("export"), Path("school.ruz"), S("--kind"), S("assignments-rows"), Path("r.xlsx")}).exitCode,
        0);
    run = Run(
        {S("import"), Path("school.ruz"), S("--kind"), S("assignments-rows"), Path("r.xlsx"), Path("r.ruz")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(S("共导入成功0门任课"))) << run.err.toStdString();
    ASSERT_EQ(Run({S("export"), Path("school.ruz"), S("--kind"), S("headteachers"), Path("b.xlsx")}).exitCode,
              0);
    run = Run({S("import"), Path("school.ruz"), S("--kind"), S("headteachers-modify"), Path("b.xlsx"),
               Path("b.ruz")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(S("条不存在!"))) << run.err.toStdString();
}

// The master table kinds each write their own table: the affairs log one row more under every period
// than the class table across, the teacher master table the teachers down its first column.
TEST_F(CliSheetsTest, MasterKindsWriteTheirOwnTables) {
    const auto exported = [&](const char* kind) {
        const QString out = Path("m.xlsx");
        const CliRun run = Run({S("export"), Path("school.ruz"), S("--kind"), S(kind), out});
        EXPECT_EQ(run.exitCode, 0) << kind << run.err.toStdString();
        SheetReader sheet;
        EXPECT_EQ(sheet.Open(out), QString()) << kind;
        return sheet;
    };
    const auto firstColumn = [](const SheetReader& sheet) {
        QStringList texts;
        for (int r = 1; r <= sheet.RowCount(); ++r) texts << sheet.Cell(r, 1).Text();
        return texts;
    };
    EXPECT_GT(exported("affairs-log").RowCount(), exported("master-across").RowCount());
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, 7);
    const QString teacher = doc.current.tables.TeacherInfo.GetAtInPinyinOrder(0).quancheng;
    EXPECT_TRUE(firstColumn(exported("teacher-master")).contains(teacher));
    EXPECT_FALSE(firstColumn(exported("master-down")).contains(teacher));
}

}  // namespace
}  // namespace quorvan
