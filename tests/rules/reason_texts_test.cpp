// The refusal texts of every reason code, long and short, with the names of the small school.

#include <gtest/gtest.h>

#include "rules/rules_fixture.h"

namespace quorvan {
namespace {

using namespace rules_fixture;

class ReasonTextTest : public ::testing::Test {
  protected:
    ReasonTextTest() {
        first.JiaoshiBanji = Q("K0101");
        second.JiaoshiBanji = Q("K0102");
    }
    Fixture f;
    jgCourseAll first = Ordinary("00001", "00101", "S01", "T01", Mor(1, 1));
    jgCourseAll second = Ordinary("00002", "00102", "S02", "T02", Aft(2, 3));
};

// Descriptions of the first lesson as the long form writes them.
#define OWN "星期一上午第1节"
#define OTHER "星期二下午第3节"
#define SUBJECT_D "一年级1班 语文 " OWN " 不满足  " OTHER
#define BANJI_D "一年级1班 " OWN " 不满足  " OTHER
#define TEACHER_D "张老师 " OWN " 不满足  " OTHER
#define ROOM_D "实验室1 " OWN " 不满足  " OTHER

TEST_F(ReasonTextTest, EveryCodeDescribingTheFirstLesson) {
    struct Case {
        int code;
        const char* longText;
        const char* shortText;
    };
    const Case cases[] = {
        {0, "一年级1班 语文   " OWN "\r\n原因: 固定课不能调整",
         "一年级1班 语文  " OWN "\r\n原因: 固定课不能调整"},
        {1, SUBJECT_D "\r\n原因: 科目不可排", "一年级1班 语文 不满足  " OTHER "\r\n原因: 科目不可排"},
        {2, SUBJECT_D "\r\n原因: 科目不满足每天节数限制",
         "一年级1班 语文 不满足  " OTHER "\r\n原因: 科目不满足每天节数限制"},
        {3, SUBJECT_D "\r\n原因: 科目不满足同时上课节数",
         " 语文 不满足  " OTHER "\r\n原因: 科目不满足同时上课节数"},
        {4, SUBJECT_D "\r\n原因: 科目课节全周最多节数不满足",
         "一年级1班 语文 不满足  " OTHER "\r\n原因: 科目课节全周最多节数不满足"},
        {5, SUBJECT_D "\r\n原因:  科目午别全周最多节数不满足",
         "一年级1班 语文 不满足  " OTHER "\r\n原因:  科目午别全周最多节数不满足"},
        {6, BANJI_D "\r\n原因: 班级已排", "一年级1班  不满足  " OTHER "\r\n原因: 班级已排"},
        {7, TEACHER_D "\r\n原因: 教师不可排", "张老师 不满足  " OTHER "\r\n原因: 教师不可排"},
        {8, TEACHER_D "\r\n原因: 教师每天节数限制不满足",
         "张老师 不满足  " OTHER "\r\n原因: 教师每天节数限制不满足"},
        {9, " 都是空课!", " 都是空课!"},
        {10, TEACHER_D "\r\n原因: 教师已排", "张老师 不满足  " OTHER "\r\n原因: 教师已排"},
        {11, TEACHER_D "\r\n原因: 教师全周课节最多节数不满足",
         "张老师 不满足  " OTHER "\r\n原因: 教师全周课节最多节数不满足"},
        {12, TEACHER_D "\r\n原因: 教师全周午别最多节数不满足",
         "张老师 不满足  " OTHER "\r\n原因: 教师全周午别最多节数不满足"},
        {13, ROOM_D "\r\n原因: 教室有课", "实验室1 不满足  " OTHER "\r\n原因: 教室有课"},
        {14, ROOM_D "\r\n原因: 教室人数不满足", "实验室1 不满足  " OTHER "\r\n原因: 教室人数不满足"},
        {15, TEACHER_D "\r\n原因: 与当前教师互斥的教师有课",
         "张老师 不满足  " OTHER "\r\n原因: 与当前教师互斥的教师有课"},
        {16, SUBJECT_D "\r\n原因:  科目每天互斥不满足",
         "一年级1班 语文 不满足  " OTHER "\r\n原因:  科目每天互斥不满足"},
        {17, "\r\n原因: 当前课节找不到合适的教室班级", "当前课节找不到合适的教室班级\r\n教室类别:实验室"},
        {18, SUBJECT_D "\r\n原因:  课程被锁定", "当前课程被锁定"},
        {19, BANJI_D "\r\n原因:  当前班级的课节不可排", "一年级1班  不满足  " OTHER "\r\n原因: 班级不可排"},
        {20, SUBJECT_D "\r\n原因: 不满足科目间隔天数",
         "一年级1班 语文 不满足  " OTHER "\r\n原因:  科目间隔天数不满足"},
        {21, TEACHER_D "\r\n原因: 教师最多连堂节数不满足",
         "张老师 不满足  " OTHER "\r\n原因: 教师最多连排节数不满足"},
        {22, BANJI_D "\r\n原因:  与当前班级互斥班级有课'",
         "一年级1班  不满足  " OTHER "\r\n原因: 与此班级互斥的班级有课"},
        {23, ROOM_D "\r\n原因: 场地/教室不可排.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(f.check.FailureReasonText(1, c.code, first, second), Q(c.longText));
        EXPECT_EQ(f.check.FailureReasonTextShort(1, c.code, first, second), Q(c.shortText));
    }
}

TEST_F(ReasonTextTest, DescribingTheSecondLesson) {
    // Long form: the second lesson with its own time first; classes take a second blank for 19 and 22.
    EXPECT_EQ(f.check.FailureReasonText(0, 7, first, second),
              Q("李老师 " OTHER " 不满足  " OWN "\r\n原因: 教师不可排"));
    EXPECT_EQ(f.check.FailureReasonText(0, 6, first, second),
              Q("一年级2班 " OTHER " 不满足  " OWN "\r\n原因: 班级已排"));
    EXPECT_EQ(f.check.FailureReasonText(0, 19, first, second),
              Q("一年级2班  " OTHER " 不满足  " OWN "\r\n原因:  当前班级的课节不可排"));
    EXPECT_EQ(f.check.FailureReasonText(0, 9, first, second), Q(" 都是空课!"));
    // Short form: the reason line alone, except the fixed lesson, which describes the second lesson.
    EXPECT_EQ(f.check.FailureReasonTextShort(0, 7, first, second), Q("\r\n原因: 教师不可排"));
    EXPECT_EQ(f.check.FailureReasonTextShort(0, 0, first, second),
              Q("一年级2班 数学  " OTHER "\r\n原因: 固定课不能调整"));
    // Code 17 names the kind of the first lesson's room whichever lesson is described.
    EXPECT_EQ(f.check.FailureReasonTextShort(0, 17, first, second),
              Q("当前课节找不到合适的教室班级\r\n教室类别:实验室"));
}

TEST_F(ReasonTextTest, UnknownCodesMissingRecordsAndEmptyTimes) {
    EXPECT_TRUE(f.check.FailureReasonText(1, 24, first, second).isEmpty());
    EXPECT_TRUE(f.check.FailureReasonText(1, -1, first, second).isEmpty());
    EXPECT_TRUE(f.check.FailureReasonTextShort(1, 23, first, second).isEmpty());
    jgCourseAll unknown = Ordinary("00003", "99999", "S99", "T99", Timeslice(0, 0, 0));
    EXPECT_EQ(f.check.FailureReasonText(1, 10, unknown, second), Q("  不满足  " OTHER "\r\n原因: 教师已排"));
    EXPECT_EQ(f.check.FailureReasonText(0, 1, second, unknown),
              Q("   不满足  " OTHER "\r\n原因: 科目不可排"));
    // A checker without a document names nothing but still gives the reason line.
    CourseCheck lone;
    EXPECT_EQ(lone.FailureReasonTextShort(0, 18, first, second), Q("当前课程被锁定"));
}

}  // namespace
}  // namespace quorvan
