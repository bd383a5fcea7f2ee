// Exchanges with an alternate-week cell: checked class by class of the course, an ordinary partner
// with its own order of rules, the course's own lessons never counting against it.

#include <gtest/gtest.h>

#include "rules/exchange_fixture.h"

namespace quorvan {
namespace {

using namespace exchange_fixture;

jgCourseAll Alternate(const char* id, const char* banji, const char* subject, const char* teacher, int ds,
                      Timeslice ts, const char* course = "D01") {
    jgCourseAll c = Lesson(id, banji, subject, teacher, LessonKind::kAlternate, ts, course);
    c.ds = ds;
    return c;
}

// A (ordinary, 00101 at kP) against B, the single-week lesson of course D01 (00101 only: 李老师 数学
// in single weeks, 自习 without a teacher in double weeks) at kQ.
TEST(ExchangeDanshuangke, RuleOrderOfAnOrdinaryLessonAgainstAnAlternateWeekCell) {
    auto lessons = [](const Fixture& f) {
        jgCourseAll b = Build(kB, LessonKind::kAlternate, f.mark);
        b.DanshuangID = b.other_id = Q("D01");
        b.ds = 1;
        return std::pair{Build(kA, LessonKind::kOrdinary, f.mark), b};
    };
    std::vector<Step> order;
    Append(order, {Rule::kLock, Rule::kBanjiSlot, Rule::kBanjiHuchi}, On::kBoth);
    Append(order, {Rule::kPartOfDay, Rule::kSameCell, Rule::kFixed}, On::kA);
    Append(order, kSubjectRules, On::kA);
    // The ordinary lesson's room before its teacher.
    Append(order, {Rule::kRoomBusy, Rule::kChangdiSlot}, On::kA);
    Append(order, kTeacherRules, On::kA);
    // Then the alternate-week lessons of the cell: the busy test before the other teacher rules.
    Append(order,
           {Rule::kPartOfDay, Rule::kTeacherBusy, Rule::kTeacherSlot, Rule::kTeacherLianpai,
            Rule::kTeacherDayHalf, Rule::kTeacherDayWhole, Rule::kTeacherKejie, Rule::kTeacherWubie,
            Rule::kTeacherHuchi},
           On::kB);
    Append(order, kSubjectRules, On::kB);
    Append(order, {Rule::kRoomBusy, Rule::kChangdiSlot}, On::kB);
    ExpectStepOrder(
        order,
        [&](Fixture& f) {
            AddDanshuangke(f.doc, "D01", {"00101"}, {{1, "T02", "S02"}, {2, "", "S05"}});
            const auto [a, b] = lessons(f);
            Put(f.doc, {a, b, Alternate("B0002", "00101", "S05", "", 2, kQ)});
            return f.check.CheckSwapOrdinaryDanshuangke(a, b);
        },
        [&](Fixture& f, const Step& step) {
            const auto [a, b] = lessons(f);
            return StepText(f, step, a, b);
        });
}

// The course D01 of classes 00101 and 00102 (张老师 语文 single weeks, 李老师 数学 double weeks) at kQ,
// and the ordinary lesson O of 00101 (赵老师 物理) at kP.
struct AlternateFixture : Fixture {
    AlternateFixture() {
        AddDanshuangke(doc, "D01", {"00101", "00102"}, {{1, "T01", "S01"}, {2, "T02", "S02"}});
        Put(doc, {single, Alternate("00012", "00101", "S02", "T02", 2, kQ),
                  Alternate("00013", "00102", "S01", "T01", 1, kQ),
                  Alternate("00014", "00102", "S02", "T02", 2, kQ), ordinary});
    }
    jgCourseAll single = Alternate("00011", "00101", "S01", "T01", 1, kQ);
    jgCourseAll ordinary = Ordinary("00001", "00101", "S02", "T04", kP);
};

TEST(ExchangeDanshuangke, AnswersOfTheCourseAndItsClasses) {
    const SwapCase<AlternateFixture> cases[] = {
        {"nothing in the way", [](AlternateFixture&) {}, "OK"},
        {"the second class holds a merged-class lesson at the other time",
         [](AlternateFixture& f) {
             Put(f.doc, {Lesson("00021", "00102", "S06", "T03", LessonKind::kMerged, kP, "H01")});
         },
         "暂时不支持单双课对合班课"},
        {"the second class holds a combined lesson at the other time",
         [](AlternateFixture& f) {
             Put(f.doc, {Lesson("00021", "00102", "S06", "T03", LessonKind::kCombined, kP, "Z01")});
         },
         "暂时不支持单双课对组合课"},
        // A class without a lesson at the other time is a move into an empty cell.
        {"the second class excluded at the other time",
         [](AlternateFixture& f) { f.T().banji_res_kepai.Add(Q("00102"), kP); },
         "一年级2班 星期三下午第1节 不满足  星期一上午第2节\r\n原因:  当前班级的课节不可排"},
        // The ordinary lesson's teacher busy elsewhere, not with the course's own lessons.
        {"the single-week teacher teaches another class at the other time",
         [](AlternateFixture& f) { Put(f.doc, {Ordinary("00031", "00103", "S01", "T01", kP)}); },
         "张老师 星期三下午第1节 不满足  星期一上午第2节\r\n原因: 教师已排"},
        {"the single-week teacher teaches the course's other class, which holds the course in its cell",
         [](AlternateFixture& f) { Put(f.doc, {Ordinary("00031", "00102", "S06", "T01", kP)}); }, "OK"},
        {"the single-week teacher has a double-week lesson of another course there",
         [](AlternateFixture& f) { Put(f.doc, {Alternate("00031", "00103", "S01", "T01", 2, kP, "D02")}); },
         "OK"},
        {"the single-week teacher has a single-week lesson of another course there",
         [](AlternateFixture& f) { Put(f.doc, {Alternate("00031", "00103", "S01", "T01", 1, kP, "D02")}); },
         "张老师 星期三下午第1节 不满足  星期一上午第2节\r\n原因: 教师已排"},
        {"the course's class lists a class without the course's lessons",
         [](AlternateFixture& f) {
             RemoveLessons(f, {"00013", "00014"});
         },
         "找不到该课程所属的单双周课!"},
    };
    ExpectSwapAnswersBothWays(cases, [](AlternateFixture& f) { return std::pair{f.single, f.ordinary}; });
}

TEST(ExchangeDanshuangke, TeacherOfTheCourseMeetsOnlyItsOwnLessons) {
    AlternateFixture f;
    // 张老师 teaches the ordinary lesson and the course's single weeks.
    const jgCourseAll ordinary = Ordinary("00002", "00101", "S06", "T01", Mor(2, 2));
    Put(f.doc, {ordinary});
    EXPECT_EQ(f.check.CheckSwapCells(ordinary, f.single), Q("OK"));
    Put(f.doc, {Ordinary("00031", "00103", "S01", "T01", kQ)});
    EXPECT_EQ(f.check.CheckSwapCells(ordinary, f.single),
              Q("张老师 星期二上午第2节 不满足  星期三下午第1节\r\n原因: 教师已排"));
}

TEST(ExchangeDanshuangke, FixedTexts) {
    AlternateFixture f;
    EXPECT_EQ(f.check.CheckSwapCells(f.single, f.single), Q("同一节课"));
    EXPECT_EQ(f.check.CheckSwapCells(f.ordinary, f.ordinary), Q("同一节课!"));
    const jgCourseAll other = Alternate("00041", "00101", "S01", "T03", 1, kP, "D02");
    Put(f.doc, {other});
    EXPECT_EQ(f.check.CheckSwapCells(f.single, other), Q("暂时不支持单双课对单双课"));
    // The partner's subject in the course's cell, then the course's subjects in the partner's cell.
    const jgCourseAll evening = Ordinary("00042", "00101", "S04", "T03", Eve(2, 1));
    EXPECT_EQ(f.check.CheckSwapCells(f.single, evening), Q("晚自习只能安排在晚上时段!"));
    EXPECT_EQ(f.check.CheckSwapCells(f.single, EmptyCell("00101", Eve(2, 1))),
              Q("正课只能安排在上午或下午时段!"));
}

TEST(ExchangeDanshuangke, CourseThatIsGoneIsRefused) {
    Fixture f;
    const jgCourseAll orphan = Alternate("00011", "00101", "S01", "T01", 1, kQ, "D09");
    Put(f.doc, {orphan});
    EXPECT_EQ(f.check.CheckSwapCells(orphan, EmptyCell("00101", kP)), Q("找不到该课程所属的单双周课!"));
    EXPECT_EQ(f.check.CheckSwapCells(EmptyCell("00101", kP), orphan), Q("找不到该课程所属的单双周课!"));
}

}  // namespace
}  // namespace quorvan
