// quorvan-cli cells on a small timetable: the cell texts of a class, a teacher and a room as JSON
// lines, the class's unplaced entries after its cells, and the refusal of unknown ids.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/cli_runner.h"
#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// The fixture saves a small sample school to a temporary .ruz file, with one added lesson for
// class 00101. It also remembers the timeslice count and the subject and teacher full names that
// the lesson's cell is expected to show.
class CliCellsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kSmall, 7);
        jgCourseAll lesson;
        lesson.id = QStringLiteral("00012");
        lesson.banji = QStringLiteral("00101");
        lesson.teacher = QStringLiteral("0001");
        lesson.subject = QStringLiteral("001");
        lesson.type = LessonKind::kOrdinary;
        lesson.ts = Timeslice(2, 3, 1);
        // AddCourse must succeed here. If it were refused, the later search for the placed line
        // would fail for a reason unrelated to the command.
        ASSERT_TRUE(doc.AddCourse(0, 0, lesson));
        // The class output has one line per timeslice before any unplaced entry, so lines[cells_]
        // is the first entry line.
        cells_ = doc.current.SchoolInfo.timeslice_info.Count();
        subject_ = doc.current.tables.SubjectInfo.GetById(lesson.subject).quancheng;
        teacher_ = doc.current.tables.TeacherInfo.GetById(lesson.teacher).quancheng;
        StderrPrompt prompt;
        // An empty QString means the save succeeded. The StderrPrompt answers any question the
        // save asks.
        ASSERT_EQ(SaveCourseFileAs(doc, File(), prompt), QString());
    }
    QString File() const { return dir_.filePath(QStringLiteral("school.ruz")); }
    // Every run gets a home folder inside the temporary directory rather than a shared one.
    CliRun Run(const QStringList& args) const { return RunCli(dir_.filePath(QStringLiteral("home")), args); }

    QTemporaryDir dir_;
    int cells_ = 0;
    QString subject_;
    QString teacher_;
};

TEST_F(CliCellsTest, ClassCellsInCodeOrderThenTheUnplacedEntries) {
    const CliRun run =
        Run({QStringLiteral("cells"), File(), QStringLiteral("--class"), QStringLiteral("00101")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // There must be more lines than cells, so at least one unplaced entry follows them.
    ASSERT_GT(lines.size(), cells_);
    // The first cell, ts 111, is empty: kind 0 and three empty texts. Only its start is checked.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("{\"ts\":111,\"kind\":0,\"t\":[\"\",\"\",\"\"]")));
    // The added lesson's cell is matched as a whole line: ts 213, kind 1, subject and teacher in
    // the first two texts, everything else empty or 0.
    const QString placed = QStringLiteral(
                               "{\"ts\":213,\"kind\":1,\"t\":[\"%1\",\"%2\",\"\"],\"u\":[\"\",\"\",\"\"],"
                               "\"corner\":\"\",\"color\":0,\"lesson\":\"00012\"}")
                               .arg(subject_, teacher_);
    EXPECT_TRUE(lines.contains(placed)) << run.out.toStdString();
    // The entries start exactly at index cells_, numbered from 0, which proves the cells come
    // first and are cells_ in number.
    EXPECT_TRUE(lines[cells_].startsWith(QStringLiteral("{\"entry\":0,\"count\":")));
}

TEST_F(CliCellsTest, TeacherAndRoomTimetablesAndUnknownIds) {
    const CliRun teacher =
        Run({QStringLiteral("cells"), File(), QStringLiteral("--teacher"), QStringLiteral("0001")});
    EXPECT_EQ(teacher.exitCode, 0);
    EXPECT_TRUE(teacher.out.contains(QStringLiteral("\"lesson\":\"00012\"")));
    // Each selection option with an unknown id gives exit code 1, no standard output and a
    // one-line message naming the kind of timetable.
    const struct Case {
        const char* option;
        const char* message;
    } cases[] = {{"--class", "找不到班级: X"}, {"--teacher", "找不到教师: X"}, {"--room", "找不到教室: X"}};
    for (const Case& c : cases) {
        const CliRun run =
            Run({QStringLiteral("cells"), File(), QString::fromLatin1(c.option), QStringLiteral("X")});
        EXPECT_EQ(run.exitCode, 1) << c.option;
        EXPECT_EQ(run.out, QString()) << c.option;
        EXPECT_EQ(run.err.trimmed(), QString::fromUtf8(c.message)) << c.option;
    }
    // Leaving out every selection option is a usage error with exit code 2, which is kept apart
    // from the 1 for an unknown id.
    EXPECT_EQ(Run({QStringLiteral("cells"), File()}).exitCode, 2);
}

}  // namespace
}  // namespace quorvan
