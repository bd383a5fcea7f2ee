// quorvan-cli move and marks on a small timetable: the answers of the exchange checks, printed as the
// adjustment view would show them, and an exchange carried out and saved.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/cli_runner.h"

#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {


// Each test gets a fresh temporary folder holding the saved timetable and the program's data
// folder, so no run sees another test's files.
class CliRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without a valid folder every path below would be meaningless, so the test stops here.
        ASSERT_TRUE(dir_.isValid());
        // The small sample school with two lessons of class 00101 on Monday morning: 语文 of teacher
        // 0001 in period 1, 数学 of teacher 0003 in period 2, the second locked.
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kSmall, 7);
        // The last argument is the lock, so only the second lesson is locked and moving onto it is
        // refused by default.
        first_ = Lesson("00001", "0001", "001", Timeslice(1, 1, 1), 0);
        second_ = Lesson("00002", "0003", "002", Timeslice(1, 2, 1), 1);
        doc.AddCourse(0, 0, first_);
        doc.AddCourse(0, 0, second_);
        StderrPrompt prompt;
        // File() is the source of every run; --apply writes elsewhere, so this file stays as saved
        // for all later runs.
        ASSERT_EQ(SaveCourseFileAs(doc, File(), prompt), QString());
    }

    // Fields not set here keep their defaults; the whole value is compared after reopening, so
    // everything set must survive a save and open.
    static jgCourseAll Lesson(const char* id, const char* teacher, const char* subject, Timeslice ts,
                              int lock) {
        jgCourseAll c;
        c.id = QString::fromLatin1(id);
        c.banji = QStringLiteral("00101");
        c.teacher = QString::fromLatin1(teacher);
        c.subject = QString::fromLatin1(subject);
        c.type = LessonKind::kOrdinary;
        c.ts = ts;
        c.lock = lock;
        return c;
    }

    QString File() const { return dir_.filePath(QStringLiteral("school.ruz")); }

    // The data folder under the temporary folder keeps the program away from the user's own
    // settings.
    CliRun Run(const QStringList& args) const { return RunCli(dir_.filePath(QStringLiteral("home")), args); }

    QTemporaryDir dir_;
    jgCourseAll first_;
    jgCourseAll second_;
};

TEST_F(CliRulesTest, MoveAnswersAndCarriesOutTheExchange) {
    // The answer and its reason are joined by "\r\n" and the whole text ends in "\n"; the match is
    // exact.
    const QString lockText =
        QStringLiteral("初一(1)班 数学 星期一上午第2节 不满足  星期一上午第1节\r\n原因:  课程被锁定\n");
    // Moving 111 onto 112 meets the locked 数学 lesson, so the check refuses with status 1.
    CliRun a =
        Run({QStringLiteral("move"), File(), QStringLiteral("--class"), QStringLiteral("00101"),
             QStringLiteral("--from"), QStringLiteral("111"), QStringLiteral("--to"), QStringLiteral("112")});
    EXPECT_EQ(a.exitCode, 1);
    EXPECT_EQ(a.out, lockText);

    const QString out = dir_.filePath(QStringLiteral("moved.ruz"));
    // Passing check_lock lets the exchange go through despite the lock, and --apply saves the
    // result to a new file.
    a = Run({QStringLiteral("move"), File(), QStringLiteral("--class"), QStringLiteral("00101"),
             QStringLiteral("--from"), QStringLiteral("111"), QStringLiteral("--to"), QStringLiteral("112"),
             QStringLiteral("--switches"), QStringLiteral("check_lock"), QStringLiteral("--apply"), out});
    ASSERT_EQ(a.exitCode, 0) << a.err.toStdString();
    EXPECT_EQ(a.out, QStringLiteral("OK\n"));
    CCourseDoc doc;
    ASSERT_EQ(OpenCourseFile(doc, out), QString());
    // The expected outcome is a plain swap: each lesson takes the other's timeslice and keeps
    // every other field.
    jgCourseAll movedFirst = first_;
    movedFirst.ts = second_.ts;
    jgCourseAll movedSecond = second_;
    movedSecond.ts = first_.ts;
    ASSERT_EQ(doc.current.CourseAll.Count(), 2);
    // The test expects the swapped 数学 lesson at index 0 and the swapped 语文 lesson at index 1 of
    // the id order.
    EXPECT_EQ(doc.current.CourseAll.GetAtInIdOrder(1), movedFirst);
    EXPECT_EQ(doc.current.CourseAll.GetAtInIdOrder(0), movedSecond);

    // In the teacher timetable, into the teacher's free cell.
    a = Run({QStringLiteral("move"), File(), QStringLiteral("--teacher"), QStringLiteral("0001"),
             QStringLiteral("--from"), QStringLiteral("111"), QStringLiteral("--to"), QStringLiteral("113")});
    // Teacher 0001 has only the period-1 lesson, and 113 is free for that teacher, so the move is
    // answered OK.
    EXPECT_EQ(a.exitCode, 0) << a.err.toStdString();
    EXPECT_EQ(a.out, QStringLiteral("OK\n"));
}

TEST_F(CliRulesTest, MarksAnswerForEveryCellOfTheSchool) {
    // The same cell 111 is asked in both views; the teacher view uses teacher 0001, whose lesson
    // sits there.
    for (const QString& mode : {QStringLiteral("--class"), QStringLiteral("--teacher")}) {
        SCOPED_TRACE(mode.toStdString());
        const CliRun a =
            Run({QStringLiteral("marks"), File(), mode,
                 mode == QLatin1String("--class") ? QStringLiteral("00101") : QStringLiteral("0001"),
                 QStringLiteral("--cell"), QStringLiteral("111")});
        ASSERT_EQ(a.exitCode, 0) << a.err.toStdString();
        // One answer per cell: a line that starts with the cell's code (refusals go on after "\r\n").
        const QStringList codes =
            a.out.split(u'\n').filter(QRegularExpression(QStringLiteral("^[1-9]\\d\\d ")));
        // A reason line follows "\r\n" and starts with "原因", so it is not counted; 5 * 7 = 35 cell
        // lines are expected.
        EXPECT_EQ(codes.size(), 5 * 7);
        // The cell compared with itself comes first and answers "同一节课!".
        EXPECT_TRUE(a.out.startsWith(QStringLiteral("111 同一节课!\n")));
        EXPECT_TRUE(a.out.contains(QStringLiteral("\n113 OK\n")));
    }
    const CliRun locked = Run({QStringLiteral("marks"), File(), QStringLiteral("--class"),
                               QStringLiteral("00101"), QStringLiteral("--cell"), QStringLiteral("111")});
    // marks gives the same refusal text for 112 as move does, after that cell's code.
    EXPECT_TRUE(locked.out.contains(QStringLiteral(
        "\n112 初一(1)班 数学 星期一上午第2节 不满足  星期一上午第1节\r\n原因:  课程被锁定\n")));
}

TEST_F(CliRulesTest, WrongArgumentsAreRefused) {
    // err is nullptr where only the status is checked.
    struct Case {
        QStringList args;
        int status;
        const char* err;
    };
    // The base arguments already hold --class, so adding --teacher gives two views at once, a
    // usage error with status 2; the other two cases fail with status 1.
    const Case cases[] = {
        {{QStringLiteral("--switches"), QStringLiteral("check_nothing")}, 1, "未知的开关: check_nothing\n"},
        {{QStringLiteral("--to"), QStringLiteral("999")}, 1, "课程表中没有这个课节: 999\n"},
        {{QStringLiteral("--teacher"), QStringLiteral("0001")}, 2, nullptr},
    };
    for (const Case& c : cases) {
        QStringList args = {QStringLiteral("move"),    File(),
                            QStringLiteral("--class"), QStringLiteral("00101"),
                            QStringLiteral("--from"),  QStringLiteral("111")};
        // --to 113 is added only when a case has none of its own, so the 999 case carries a single
        // --to.
        if (!c.args.contains(QStringLiteral("--to"))) args << QStringLiteral("--to") << QStringLiteral("113");
        args << c.args;
        const CliRun a = Run(args);
        EXPECT_EQ(a.exitCode, c.status) << args.join(u' ').toStdString();
        if (c.err) {
            EXPECT_EQ(a.err, QString::fromUtf8(c.err));
        }
        // Every refusal leaves standard output empty.
        EXPECT_TRUE(a.out.isEmpty());
    }
    const CliRun a = Run({QStringLiteral("marks"), File(), QStringLiteral("--class"), QStringLiteral("00999"),
                          QStringLiteral("--cell"), QStringLiteral("111")});
    // An unknown class in marks fails with status 1 and names the id.
    EXPECT_EQ(a.exitCode, 1);
    EXPECT_EQ(a.err, QStringLiteral("找不到班级: 00999\n"));
}

}  // namespace
}  // namespace quorvan
