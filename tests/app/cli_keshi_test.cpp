// quorvan-cli keshi on a small timetable: the period count of one teacher, the stored parameters read
// before the options, the export, and the refusals of bad arguments.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "app/cli_runner.h"
#include "document/course_doc.h"
#include "platform/ini_file.h"
#include "platform/stderr_prompt.h"
#include "sheet/sheet_reader.h"
#include "storage/file_road.h"
#include "test_text.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

class CliKeshiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(Path("home")));
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kSmall, 7);
        doc.MutableCurrent().SchoolInfo.Kaixueriqi = OleDate::FromDate(2026, 3, 2);
        teacher_ = doc.current.tables.TeacherInfo.GetAt(0);
        const QString banji = doc.current.tables.BanjiInfo.ById().first().id;
        // Two ordinary periods on the first day of the cycle and one on its second, where the class is
        // on holiday on 2026-03-03.
        const Timeslice cells[] = {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}};
        int id = 99001;
        for (Timeslice ts : cells) {
            jgCourseAll c;
            c.id = QString::number(id++);
            c.banji = banji;
            c.subject = doc.current.tables.SubjectInfo.ById().first().id;
            c.teacher = teacher_.id;
            c.type = LessonKind::kOrdinary;
            c.ts = ts;
            doc.MutableCurrent().CourseAll.Insert(c);
        }
        jgFangjia f;
        f.banji = banji;
        f.riqi = OleDate::FromDate(2026, 3, 3);
        f.ts = {2, 1, 1};
        doc.AddFangjia(f, 0);
        StderrPrompt prompt;
        ASSERT_EQ(SaveCourseFileAs(doc, Path("school.ruz"), prompt), QString());
    }
    QString Path(const char* name) const { return dir_.filePath(S(name)); }
    CliRun Run(QStringList args) const {
        args.prepend(S("keshi"));
        return RunCli(Path("home"), args);
    }
    QJsonObject OnlyRow(const CliRun& run) const {
        const QJsonArray rows = QJsonDocument::fromJson(run.outBytes).array();
        EXPECT_EQ(rows.size(), 1) << run.out.toStdString();
        return rows.first().toObject();
    }

    QTemporaryDir dir_;
    jgTeacherInfo teacher_;
};

TEST_F(CliKeshiTest, CountsOneTeacherWithTheStoredParametersThenTheOptions) {
    const QStringList base{Path("school.ruz"), S("--from"),     S("2026-03-02"), S("--to"),
                           S("2026-03-03"),    S("--teachers"), teacher_.id};
    CliRun run = Run(base);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonObject row = OnlyRow(run);
    EXPECT_EQ(row[S("id")].toString(), teacher_.id);
    EXPECT_EQ(row[S("teacher")].toString(), teacher_.quancheng);
    EXPECT_EQ(row[S("zhengke")].toDouble(), 2);  // the holiday takes the third period
    // One day, the start its end: the first day's two periods.
    run = Run({Path("school.ruz"), S("--from"), S("2026-03-02"), S("--to"), S("2026-03-02"), S("--teachers"),
               teacher_.id});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(OnlyRow(run)[S("zong")].toDouble(), 2);

    ASSERT_TRUE(IniFile::WriteInt(Path("home/course.ini"), S("keshitongji_canshu"), S("fangjia"), 0));
    row = OnlyRow(Run(base));
    EXPECT_EQ(row[S("zong")].toDouble(), 3);

    run = Run(base + QStringList{S("--xlsx"), Path("periods.xlsx")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    SheetReader sheet;
    ASSERT_EQ(sheet.Open(Path("periods.xlsx")), QString());
    EXPECT_EQ(sheet.Cell(1, 2).Text(), S("正课节数"));
    EXPECT_EQ(sheet.Cell(2, 1).Text(), teacher_.quancheng);
    EXPECT_EQ(sheet.Cell(2, 5).Number(), 3);
}

// What no school can mean is refused before the timetable is read, and no workbook is written: weeks and
// coefficients outside 0 to 100, a method that is none of the three, a start after the end. The edges are
// counted, and no amount or period is ever null.
TEST_F(CliKeshiTest, RefusesValuesNoSchoolCanMeanAndWritesNothing) {
    const QString file = Path("school.ruz");
    const QStringList range{S("--from"), S("2026-03-02"), S("--to"), S("2026-03-03")};
    const QStringList fee{S("--fee"), S("chaokeshi")};
    const struct {
        QStringList options;
        const char* message;
    } cases[] = {
        {fee + QStringList{S("--weeks"), S("1e308")}, "选项 --weeks 的值应在0到100之间:1e308"},
        {fee + QStringList{S("--weeks"), S("-1")}, "选项 --weeks 的值应在0到100之间:-1"},
        {fee + QStringList{S("--weeks"), S("100.5")}, "选项 --weeks 的值应在0到100之间:100.5"},
        {{S("--heban"), S("2022,1e308")}, "选项 --heban 的系数应在0到100之间:1e308"},
        {{S("--heban"), S("2022,-0.5")}, "选项 --heban 的系数应在0到100之间:-0.5"},
        {{S("--zuhe"), S("2024,101")}, "选项 --zuhe 的系数应在0到100之间:101"},
        {{S("--heban"), S("2021,0.5")}, "选项 --heban 的值无效:2021,0.5"},
        {{S("--zuhe"), S("0,0.5")}, "选项 --zuhe 的值无效:0,0.5"},
    };
    for (const auto& c : cases) {
        const CliRun run =
            Run(QStringList{file} + range + c.options + QStringList{S("--xlsx"), Path("k.xlsx")});
        const std::string shown = c.options.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_TRUE(run.err.startsWith(S(c.message) + u'\n')) << shown << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << shown;
        EXPECT_FALSE(QFile::exists(Path("k.xlsx"))) << shown;
    }
    // A start after the end.
    CliRun run =
        Run({file, S("--from"), S("2024-09-30"), S("--to"), S("2024-09-01"), S("--xlsx"), Path("k.xlsx")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, S("开始日期不能晚于结束日期!\n"));
    EXPECT_FALSE(QFile::exists(Path("k.xlsx")));
    // The usage names the bounds.
    run = Run({S("--help")});
    EXPECT_TRUE(run.out.contains(S("--weeks 周数(0-100)"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(S("--heban 2022|2023|2024,系数(0-100)"))) << run.out.toStdString();

    // The edges are counted; every number is a number.
    for (const QStringList& options :
         {fee + QStringList{S("--weeks"), S("100"), S("--heban"), S("2022,100"), S("--zuhe"), S("2024,0")},
          QStringList{S("--heban"), S("2023,100"), S("--zuhe"), S("2024,100")}}) {
        run = Run(QStringList{file} + range + options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(run.out.contains(S("null"))) << run.out.toStdString();
        EXPECT_FALSE(QJsonDocument::fromJson(run.outBytes).array().isEmpty());
    }
}

TEST_F(CliKeshiTest, RefusesBadArguments) {
    const QString file = Path("school.ruz");
    const QStringList bad[] = {
        {file, S("--from"), S("2026-03-02")},
        {file, S("--from"), S("2026-13-02"), S("--to"), S("2026-03-03")},
        {file, S("--from"), S("2026-03-02"), S("--to"), S("2026-03-03"), S("--heban"), S("2022")},
        {file, S("--from"), S("2026-03-02"), S("--to"), S("2026-03-03"), S("--weeks"), S("4")},
        {file, S("--from"), S("2026-03-02"), S("--to"), S("2026-03-03"), S("--fee"), S("wages")},
        {file, S("--from"), S("2026-03-02"), S("--to"), S("2026-03-03"), S("--jintie"), S("--fee"),
         S("rentoufei")},
    };
    for (const QStringList& args : bad) EXPECT_EQ(Run(args).exitCode, 2) << args.join(u' ').toStdString();
    // A number that is not finite is refused by its option, whether NaN, infinity or beyond a double.
    const struct {
        const char* option;
        const char* value;
        const char* shown;  // the refused number as the message names it
    } notFinite[] = {
        {"--weeks", "NaN", "NaN"},     {"--weeks", "-inf", "-inf"},
        {"--weeks", "1e309", "1e309"}, {"--heban", "2022,NaN", "NaN"},
        {"--zuhe", "2023,inf", "inf"}, {"--zuhe", "2023,-Infinity", "-Infinity"},
    };
    for (const auto& c : notFinite) {
        const CliRun run = Run({file, S("--from"), S("2026-03-02"), S("--to"), S("2026-03-03"), S("--fee"),
                                S("chaokeshi"), S(c.option), S(c.value)});
        EXPECT_EQ(run.exitCode, 2) << c.option << c.value;
        EXPECT_TRUE(run.err.contains(S("选项 %1 的值不是有效的数字:%2").arg(S(c.option), S(c.shown))))
            << run.err.toStdString();
    }
    EXPECT_EQ(
        Run({file, S("--from"), S("2026-03-02"), S("--to"), S("2026-03-03"), S("--teachers"), S("nobody")})
            .exitCode,
        1);
}

// A range of more than twenty years is refused before the timetable is counted; twenty years are counted.
TEST_F(CliKeshiTest, RefusesARangeOverTwentyYears) {
    const QString file = Path("school.ruz");
    CliRun run = Run({file, S("--from"), S("0100-01-01"), S("--to"), S("9999-12-31")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.trimmed(), S("统计的日期范围不能超过20年,请重新选择开始日期和结束日期!"));
    EXPECT_TRUE(run.out.isEmpty());
    run = Run({file, S("--from"), S("2026-03-02"), S("--to"), S("2046-03-02"), S("--teachers"), teacher_.id});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_GT(OnlyRow(run)[S("zong")].toDouble(), 0);
}

TEST_F(CliKeshiTest, FeeRowsAndTheFeeTableExport) {
    const CliRun run =
        Run({Path("school.ruz"), S("--from"), S("2026-03-02"), S("--to"), S("2026-03-03"), S("--teachers"),
             teacher_.id, S("--fee"), S("chaokeshi"), S("--weeks"), S("0"), S("--xlsx"), Path("fee.xlsx")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject row = OnlyRow(run);
    EXPECT_EQ(row[S("item")].toString(), S("超课时费"));
    EXPECT_EQ(row[S("periods")].toDouble(), 2);
    SheetReader sheet;
    ASSERT_EQ(sheet.Open(Path("fee.xlsx")), QString());
    const char* header[] = {"教师", "超课时费",   "节数", "备注", "人头费", "节数",
                            "备注", "班主任津贴", "节数", "备注", "合计"};
    for (int c = 0; c < 11; ++c) EXPECT_EQ(sheet.Cell(1, c + 1).Text(), S(header[c])) << c;
    EXPECT_EQ(sheet.Cell(2, 3).Number(), 2);
}

}  // namespace
}  // namespace quorvan
