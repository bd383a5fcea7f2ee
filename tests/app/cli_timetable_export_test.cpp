// quorvan-cli export of the print workbench's timetables: every one into its folders, the selected ones
// into one workbook, and the refusals.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/cli_runner.h"
#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// One lesson is placed for the sample's first class, teacher and subject in the school's first
// cell. Then the files and selected kinds are run, and two wrong option mixes are checked for
// usage refusals.
TEST(CliTimetableExportTest, FilesIntoTheFoldersAndSelectedIntoOneWorkbook) {
    QTemporaryDir dir;
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, 7);
    jgCourseAll lesson;
    lesson.id = QStringLiteral("00001");
    lesson.banji = doc.current.tables.BanjiInfo.GetAt(0).id;
    lesson.teacher = doc.current.tables.TeacherInfo.GetAt(0).id;
    lesson.subject = doc.current.tables.SubjectInfo.GetAt(0).id;
    lesson.type = LessonKind::kOrdinary;
    // The school's own first timeslice is used, so the lesson sits in a cell the school has.
    lesson.ts = doc.current.SchoolInfo.timeslice_info.Items().first();
    // The lesson goes straight into CourseAll through MutableCurrent, not through AddCourse as in
    // the copy test.
    doc.MutableCurrent().CourseAll.Insert(lesson);
    StderrPrompt prompt;
    const QString in = dir.filePath(QStringLiteral("in.ruz"));
    ASSERT_EQ(SaveCourseFileAs(doc, in, prompt), QString());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString out = dir.filePath(QStringLiteral("out"));

    // Kind files writes into the folder given after it. With one lesson placed, the class folder
    // holds one workbook named by the class's full name and the teacher folder holds one file. The
    // room folder is only checked to exist.
    CliRun run =
        RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("files"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString className = doc.current.tables.BanjiInfo.GetAt(0).quancheng;
    EXPECT_TRUE(
        QFileInfo::exists(QDir(out).filePath(QStringLiteral("班级/") + className + QStringLiteral(".xlsx"))));
    EXPECT_EQ(QDir(QDir(out).filePath(QStringLiteral("班级"))).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(QDir(QDir(out).filePath(QStringLiteral("教师"))).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(QDir(QDir(out).filePath(QStringLiteral("教室"))).exists());

    const QString xlsx = dir.filePath(QStringLiteral("selected.xlsx"));
    // Kind selected takes --what and --id and writes one workbook to the .xlsx path; the id here
    // is the class the lesson was given.
    run = RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("selected"),
                        QStringLiteral("--what"), QStringLiteral("class"), QStringLiteral("--id"),
                        lesson.banji, xlsx});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(xlsx));

    // Without --what, or with ids on another kind: the usage.
    run = RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("selected"),
                        QStringLiteral("--id"), lesson.banji, xlsx});
    // Exit code 2 marks an argument error, as against 1 for a run that fails.
    EXPECT_EQ(run.exitCode, 2);
    // Giving --what with a kind other than selected or html is the second mix refused with exit 2.
    run = RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("subjects"),
                        QStringLiteral("--what"), QStringLiteral("class"), xlsx});
    EXPECT_EQ(run.exitCode, 2);
}

// The web pages: the timetables given are put on the sheets, sheet N gets its pages (one timetable a
// sheet by default), the contents page lists everything; without timetables given, every page.
TEST(CliTimetableExportTest, HtmlPagesOfTheChosenSheetOrOfEveryTimetable) {
    // No lesson is added here; the sample's own tables decide which pages exist.
    QTemporaryDir dir;
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, 7);
    StderrPrompt prompt;
    const QString in = dir.filePath(QStringLiteral("in.ruz"));
    ASSERT_EQ(SaveCourseFileAs(doc, in, prompt), QString());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString out = dir.filePath(QStringLiteral("web"));
    const jgBanjiInfo first = doc.current.tables.BanjiInfo.GetAt(0);
    const jgBanjiInfo second = doc.current.tables.BanjiInfo.GetAt(1);
    // Two class ids are joined by a comma, the form --id takes.
    const QString ids = first.id + u',' + second.id;
    // This is the expected path of a class page: banji/, then the full name with the id in
    // parentheses, then .html. Both the existence checks and the contents-page search use this
    // shape.
    const auto page = [&](const jgBanjiInfo& b) {
        return QDir(out).filePath(QStringLiteral("banji/") + b.quancheng + u'(' + b.id +
                                  QStringLiteral(").html"));
    };

    // Two ids at one timetable a sheet give two sheets. --sheet 2 asks for the second, so only the
    // second class's page is written and the first's must be absent.
    CliRun run = RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("html"),
                               out, QStringLiteral("--what"), QStringLiteral("class"), QStringLiteral("--id"),
                               ids, QStringLiteral("--sheet"), QStringLiteral("2")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(page(first)));
    ASSERT_TRUE(QFileInfo::exists(page(second)));
    QFile contents(QDir(out).filePath(QStringLiteral("contents.html")));
    ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
    const QByteArray bytes = contents.readAll();
    // The contents page starts with the bytes FF FE, the UTF-16 little-endian byte order mark. The
    // rest is read as (size - 2) / 2 UTF-16 code units.
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    // The first class's page was not written, yet the contents page still has an option pointing
    // at it, because it lists every timetable given.
    EXPECT_TRUE(text.contains(QStringLiteral("<option value=\"banji/") + first.quancheng + u'(' + first.id +
                              QStringLiteral(").html\">")));

    // No timetables named: what "导出所有课表到网页" writes, the page of every timetable the contents page
    // lists, and the contents page.
    const QString all = dir.filePath(QStringLiteral("all"));
    // With no --what or --id, every page is written into a fresh folder.
    run = RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("html"), all});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const DocTables& t = doc.current.tables;
    // There is one page per record: the class, teacher and room folders each hold as many files as
    // the matching table has rows, with rooms counted from JiaoshiBanjiInfo.
    EXPECT_EQ(QDir(all + QStringLiteral("/banji")).entryList(QDir::Files).size(), t.BanjiInfo.Count());
    EXPECT_EQ(QDir(all + QStringLiteral("/teacher")).entryList(QDir::Files).size(), t.TeacherInfo.Count());
    EXPECT_EQ(QDir(all + QStringLiteral("/jiaoshi")).entryList(QDir::Files).size(),
              t.JiaoshiBanjiInfo.Count());
    EXPECT_TRUE(QFileInfo::exists(all + QStringLiteral("/contents.html")));

    // A sheet beyond the last, an unknown id: refused by name; --what without ids, --sheet elsewhere: usage.
    run = RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("html"), out,
                        QStringLiteral("--what"), QStringLiteral("class"), QStringLiteral("--id"), first.id,
                        QStringLiteral("--sheet"), QStringLiteral("3")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("没有第 3 页 (共 1 页)\n"))) << run.err.toStdString();
    // X matches no room record, so the run fails with exit 1 and the message names the id.
    run = RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("html"), out,
                        QStringLiteral("--what"), QStringLiteral("room"), QStringLiteral("--id"),
                        QStringLiteral("X")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("未知的编号: X\n"))) << run.err.toStdString();
    // Giving --what with no --id is an argument error.
    run = RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("html"), out,
                        QStringLiteral("--what"), QStringLiteral("class")});
    EXPECT_EQ(run.exitCode, 2);
    // --sheet belongs to html only; with kind files it is an argument error.
    run = RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("files"), out,
                        QStringLiteral("--sheet"), QStringLiteral("2")});
    EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace quorvan
