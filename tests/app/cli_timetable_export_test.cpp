// quorvan-cli export of the print workbench's timetables: every one into its folders, the selected ones
// into one workbook, and the refusals.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/cli_runner.h"
#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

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
    lesson.ts = doc.current.SchoolInfo.timeslice_info.Items().first();
    doc.MutableCurrent().CourseAll.Insert(lesson);
    StderrPrompt prompt;
    const QString in = dir.filePath(QStringLiteral("in.ruz"));
    ASSERT_EQ(SaveCourseFileAs(doc, in, prompt), QString());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString out = dir.filePath(QStringLiteral("out"));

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
    run = RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("selected"),
                        QStringLiteral("--what"), QStringLiteral("class"), QStringLiteral("--id"),
                        lesson.banji, xlsx});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(xlsx));

    // Without --what, or with ids on another kind: the usage.
    run = RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("selected"),
                        QStringLiteral("--id"), lesson.banji, xlsx});
    EXPECT_EQ(run.exitCode, 2);
    run = RunCli(home, {QStringLiteral("export"), in, QStringLiteral("--kind"), QStringLiteral("subjects"),
                        QStringLiteral("--what"), QStringLiteral("class"), xlsx});
    EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace quorvan
