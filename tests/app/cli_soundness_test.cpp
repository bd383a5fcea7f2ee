// quorvan-cli soundness and copy on a small timetable: one tab-separated line per split pair of
// lessons; the lessons of chosen classes copied to another day, or the form's refusal.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/cli_runner.h"
#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// All three lessons share one class, teacher and subject, so any finding can only come from how
// their cells sit against each other; the expected output is a single line naming the first two
// cells.
TEST(CliSoundnessTest, OneLinePerFinding) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, 7);
    // This checks that the class and subject ids the lessons use exist in the seeded sample, so a
    // change to the generator fails here and not later.
    ASSERT_TRUE(doc.current.tables.GradeXuanke.Has(QStringLiteral("00101"), QStringLiteral("001")));
    // The first two cells share their first argument; the third differs in it. Only the first two
    // appear in the expected line, so the third must produce no finding.
    const Timeslice cells[] = {Timeslice(2, 1, 1), Timeslice(2, 3, 1), Timeslice(4, 1, 1)};
    int n = 0;
    for (const Timeslice ts : cells) {
        jgCourseAll lesson;
        // The counter is pre-incremented before formatting, so the ids come out as 00091, 00092
        // and 00093, one per cell with none repeated.
        lesson.id = QStringLiteral("0009%1").arg(++n);
        lesson.banji = QStringLiteral("00101");
        lesson.teacher = QStringLiteral("0001");
        lesson.subject = QStringLiteral("001");
        lesson.type = LessonKind::kOrdinary;
        lesson.ts = ts;
        ASSERT_TRUE(doc.AddCourse(0, 0, lesson));
    }
    const QString file = dir.filePath(QStringLiteral("school.ruz"));
    StderrPrompt prompt;
    // SaveCourseFileAs reports success with an empty string. The command reads this file, not the
    // in-memory document.
    ASSERT_EQ(SaveCourseFileAs(doc, file, prompt), QString());

    const CliRun run = RunCli(dir.filePath(QStringLiteral("home")), {QStringLiteral("soundness"), file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The fields are separated by tabs: class id, subject id, teacher id, the two cells' codes
    // joined by a comma, the number 1, then the message. The single trailing newline means exactly
    // one line is printed.
    const QString expected = QStringLiteral("00101\t001\t0001\t%1,%2\t1\t同天同午别的课没有有连在一起\n")
                                 .arg(cells[0].Code())
                                 .arg(cells[1].Code());
    EXPECT_EQ(run.out, expected);

    // A file that was never written is a failure of the run, not of the arguments, so the exit
    // code is 1 rather than the 2 of usage errors.
    EXPECT_EQ(RunCli(dir.filePath(QStringLiteral("home")),
                     {QStringLiteral("soundness"), dir.filePath(QStringLiteral("none.ruz"))})
                  .exitCode,
              1);
}

TEST(CliCopyTest, CopiesByDayAndRefusesLikeTheForm) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, 7);
    jgCourseAll lesson;
    lesson.id = QStringLiteral("00091");
    lesson.banji = QStringLiteral("00101");
    lesson.teacher = QStringLiteral("0001");
    lesson.subject = QStringLiteral("001");
    lesson.type = LessonKind::kOrdinary;
    lesson.ts = Timeslice(1, 1, 1);
    ASSERT_TRUE(doc.AddCourse(0, 0, lesson));
    const QString in = dir.filePath(QStringLiteral("in.ruz"));
    const QString out = dir.filePath(QStringLiteral("out.ruz"));
    StderrPrompt prompt;
    ASSERT_EQ(SaveCourseFileAs(doc, in, prompt), QString());
    const QString home = dir.filePath(QStringLiteral("home"));

    // This copies all classes from day 1 to day 2 with --repeat 2. The command prints a count, and
    // reopening the written file shows four lessons.
    CliRun run = RunCli(home, {QStringLiteral("copy"), in, out, QStringLiteral("--classes"),
                               QStringLiteral("all"), QStringLiteral("--day"), QStringLiteral("1:2"),
                               QStringLiteral("--repeat"), QStringLiteral("2")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("3\n"));
    CCourseDoc copied;
    ASSERT_EQ(OpenCourseFile(copied, out), QString());
    EXPECT_EQ(copied.current.CourseAll.Count(), 4);

    // An empty --classes value is refused with exit 1 and the form's message. The named output
    // file is never created, so the refusal comes before any write.
    run = RunCli(
        home, {QStringLiteral("copy"), in, dir.filePath(QStringLiteral("none.ruz")),
               QStringLiteral("--classes"), QString(), QStringLiteral("--cell"), QStringLiteral("111:112")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("请至少选中一个班级!\n"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.ruz"))));
    // Target day 9 is refused with its own message; only the message is compared.
    run = RunCli(home, {QStringLiteral("copy"), in, out, QStringLiteral("--classes"), QStringLiteral("00101"),
                        QStringLiteral("--day"), QStringLiteral("1:9")});
    EXPECT_EQ(run.err, QStringLiteral("目标星期无效!\n"));
}

}  // namespace
}  // namespace quorvan
