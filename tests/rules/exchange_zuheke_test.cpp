// Exchanges with a combined cell: checked class by class of the course; in each class the partner
// moves into the combined cell and every member lesson of the class into the partner's cell.

#include <gtest/gtest.h>

#include "rules/exchange_fixture.h"

namespace quorvan {
namespace {

using namespace exchange_fixture;

jgCourseAll Combined(const char* id, const char* banji, const char* subject, const char* teacher,
                     Timeslice ts, const char* room = "") {
    // Every lesson built here is tied to course Z01, whatever the id. The default empty room
    // clears any room the helper gave the lesson.
    jgCourseAll c = Lesson(id, banji, subject, teacher, LessonKind::kCombined, ts, "Z01");
    c.JiaoshiBanji = Q(room);
    return c;
}

// A (ordinary, 00101 at kP) against B, the member lesson 李老师 数学 of course Z01 (00101 only; its
// other member is 自习 without a teacher) at kQ. The member lessons take the first place of their pairs.
TEST(ExchangeZuheke, RuleOrderOfAnOrdinaryLessonAgainstACombinedCell) {
    // The pair is rebuilt from each fixture's mark. B's other_id is set to Z01 so that the check
    // treats B as a member of that course.
    auto lessons = [](const Fixture& f) {
        jgCourseAll b = Build(kB, LessonKind::kCombined, f.mark);
        b.other_id = Q("Z01");
        return std::pair{Build(kA, LessonKind::kOrdinary, f.mark), b};
    };
    // Expected order: class rules for both cells first, then A's teacher, fixed, subject and room
    // rules, then B's teacher rules (ending in kFixed), then B's subject and room rules.
    std::vector<Step> order;
    Append(order, {Rule::kLock, Rule::kBanjiSlot, Rule::kBanjiHuchi}, On::kBoth);
    Append(order, kTeacherRules, On::kA);
    Append(order, {Rule::kFixed}, On::kA);
    Append(order, kSubjectRules, On::kA);
    Append(order, {Rule::kRoomBusy, Rule::kChangdiSlot}, On::kA);
    Append(
        order,
        {Rule::kTeacherBusy, Rule::kTeacherSlot, Rule::kTeacherLianpai, Rule::kTeacherDayHalf,
         Rule::kTeacherDayWhole, Rule::kTeacherKejie, Rule::kTeacherWubie, Rule::kTeacherHuchi, Rule::kFixed},
        On::kB);
    Append(order, kSubjectRules, On::kB);
    Append(order, {Rule::kRoomBusy, Rule::kChangdiSlot}, On::kB);
    ExpectStepOrder(
        order,
        [&](Fixture& f) {
            // Z01 lists only class 00101 and two members. The second member has no teacher, so its
            // lesson B0002 at kQ brings no teacher rules.
            AddZuheke(f.doc, "Z01", {"00101"}, {{"T02", "S02"}, {"", "S05"}});
            const auto [a, b] = lessons(f);
            Put(f.doc, {a, b, Combined("B0002", "00101", "S05", "", kQ)});
            // The course is looked up by id in the zuheke table and passed to the check together
            // with both lessons.
            return f.check.CheckSwapOrdinaryZuheke(GetCombinedCourse(f.T().zuheke, Q("Z01")), a, b);
        },
        [&](Fixture& f, const Step& step) {
            const auto [a, b] = lessons(f);
            // B-side steps other than the three class rules are reported for the member lesson.
            // Their text puts b before a, with 1 as the first argument.
            const bool member = step.second && step.rule != Rule::kLock && step.rule != Rule::kBanjiSlot &&
                                step.rule != Rule::kBanjiHuchi;
            // For example, a B-side kTeacherBusy step gives ExchangeReasonText(1,
            // ReasonOf(kTeacherBusy), b, a) rather than StepText.
            if (member) return f.check.ExchangeReasonText(1, ReasonOf(step.rule), b, a);
            return StepText(f, step, a, b);
        });
}

// Course Z01 of 00101 and 00102 (张老师 语文 in 实验室1, 李老师 数学) at kQ; O, the ordinary lesson of
// 00101 (赵老师 物理) at kP.
struct CombinedFixture : Fixture {
    CombinedFixture() {
        // Each class of Z01 gets both member lessons at kQ. Only `member` (00011) has a room,
        // K0101.
        AddZuheke(doc, "Z01", {"00101", "00102"}, {{"T01", "S01"}, {"T02", "S02"}});
        Put(doc, {member, Combined("00012", "00101", "S02", "T02", kQ),
                  Combined("00013", "00102", "S01", "T01", kQ), Combined("00014", "00102", "S02", "T02", kQ),
                  ordinary});
    }
    // Default member initializers run before the constructor body, so `member` and `ordinary`
    // already exist when Put is called.
    jgCourseAll member = Combined("00011", "00101", "S01", "T01", kQ, "K0101");
    jgCourseAll ordinary = Ordinary("00001", "00101", "S06", "T04", kP);
};

TEST(ExchangeZuheke, AnswersOfTheCourseAndItsClasses) {
    // Each case gives a description, a setup applied to a fresh fixture, and the expected answer
    // text.
    const SwapCase<CombinedFixture> cases[] = {
        {"nothing in the way", [](CombinedFixture&) {}, "OK"},
        {"a member's teacher teaches the course's other class there",
         [](CombinedFixture& f) { Put(f.doc, {Ordinary("00031", "00102", "S06", "T01", kP)}); }, "OK"},
        {"a member's teacher teaches a class outside the course there",
         [](CombinedFixture& f) { Put(f.doc, {Ordinary("00031", "00103", "S06", "T01", kP)}); },
         "张老师 星期三下午第1节 不满足  星期一上午第2节\r\n原因: 教师已排"},
        {"a member's teacher teaches a class outside the course there, which has a lesson in the combined "
         "cell",
         [](CombinedFixture& f) {
             // A second lesson of 00103 inside the combined cell does not change the answer: the
             // teacher clash at kP is still reported.
             Put(f.doc, {Ordinary("00031", "00103", "S06", "T01", kP),
                         Ordinary("00032", "00103", "S02", "T03", kQ)});
         },
         "张老师 星期三下午第1节 不满足  星期一上午第2节\r\n原因: 教师已排"},
        {"a member's room is used there by a class outside the course",
         [](CombinedFixture& f) {
             jgCourseAll c = Ordinary("00031", "00103", "S06", "T03", kP);
             c.JiaoshiBanji = Q("K0101");
             Put(f.doc, {c});
         },
         "实验室1 星期三下午第1节 不满足  星期一上午第2节\r\n原因: 教室有课"},
        {"the second class holds a merged-class lesson there",
         [](CombinedFixture& f) {
             // A merged-class lesson of the course's other class in the partner cell gets a fixed
             // refusal text.
             Put(f.doc, {Lesson("00031", "00102", "S06", "T03", LessonKind::kMerged, kP, "H01")});
         },
         "对不起,暂不支持组合课对合班课"},
        {"the course lists a class without the course's lessons",
         [](CombinedFixture& f) {
             // Removing both lessons of 00102 leaves Z01 listing a class that has no lessons
             // there. The check then answers that the course cannot be found.
             RemoveLessons(f, {"00013", "00014"});
         },
         "找不到该课程所属的组合课!"},
    };
    ExpectSwapAnswersBothWays(cases, [](CombinedFixture& f) { return std::pair{f.member, f.ordinary}; });
}

TEST(ExchangeZuheke, TeacherOfAMemberIsNotTestedForTheOrdinaryLesson) {
    CombinedFixture f;
    // This lesson shares the member's teacher T01 and sits at Mor(2, 2). It is tested against the
    // combined cell kQ.
    const jgCourseAll ordinary = Ordinary("00002", "00101", "S06", "T01", Mor(2, 2));
    Put(f.doc, {ordinary});
    // T01 is excluded at kQ with kind 4, yet the answer stays OK.
    f.T().TeacherResKepai.Insert(jgTeacherResKepai{kQ, 4, Q("T01")});
    EXPECT_EQ(f.check.CheckSwapCells(ordinary, f.member), Q("OK"));
}

TEST(ExchangeZuheke, EmptyPartnerGetsNoRule) {
    CombinedFixture f;
    // The class rules are those of the combined lessons' class in the empty cell.
    f.T().banji_res_kepai.Add(Q("00101"), kQ);
    EXPECT_EQ(f.check.CheckSwapCells(EmptyCell("00101", Mor(2, 2)), f.member), Q("OK"));
    f.T().banji_res_kepai.Add(Q("00101"), Mor(2, 2));
    EXPECT_EQ(f.check.CheckSwapCells(EmptyCell("00101", Mor(2, 2)), f.member),
              Q("一年级1班 星期三下午第1节 不满足  星期二上午第2节\r\n原因:  当前班级的课节不可排"));
}

TEST(ExchangeZuheke, Kind4LessonInAMembersRoomIsFoundInItsOwnCell) {
    CombinedFixture f;
    // A kind-4 lesson without a room passes. Once it holds K0101, the member's room, it clashes
    // with the member moving into its cell.
    jgCourseAll zixi = Lesson("00002", "00101", "S05", "", LessonKind::kSelfStudy, Mor(2, 2));
    Put(f.doc, {zixi});
    EXPECT_EQ(f.check.CheckSwapCells(zixi, f.member), Q("OK"));
    zixi.JiaoshiBanji = Q("K0101");
    // zixi is a local copy, so the document's record must be updated before the second check sees
    // the room.
    f.doc.MutableCurrent().CourseAll.Update(zixi);
    EXPECT_EQ(f.check.CheckSwapCells(zixi, f.member),
              Q("实验室1 星期三下午第1节 不满足  星期二上午第2节\r\n原因: 教室有课"));
}

TEST(ExchangeZuheke, FixedTexts) {
    CombinedFixture f;
    EXPECT_EQ(f.check.CheckSwapCells(f.member, f.member), Q("同一节课"));
    // A lesson of another combined course, Z02, as partner gets the combined-against-combined
    // refusal.
    const jgCourseAll other = Lesson("00041", "00101", "S06", "T03", LessonKind::kCombined, kP, "Z02");
    Put(f.doc, {other});
    EXPECT_EQ(f.check.CheckSwapCells(f.member, other), Q("对不起,暂不支持组合课对组合课"));
    // Course Z09 is never added, so a lesson claiming it is refused with the course-not-found
    // text.
    const jgCourseAll orphan = Lesson("00042", "00103", "S06", "T03", LessonKind::kCombined, kP, "Z09");
    Put(f.doc, {orphan});
    EXPECT_EQ(f.check.CheckSwapCells(orphan, EmptyCell("00103", kQ)), Q("找不到该课程所属的组合课!"));
}

}  // namespace
}  // namespace quorvan
