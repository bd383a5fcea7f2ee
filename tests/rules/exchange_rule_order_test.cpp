// The order of the rules of the exchange checks of ordinary and kind-4 lessons: a pair of cells that
// breaks two neighbouring rules answers with the earlier one, with its exact text.

#include <gtest/gtest.h>

#include "rules/exchange_fixture.h"

namespace quorvan {
namespace {

using namespace exchange_fixture;

// A pair check over A (of kind `a`) and B (of kind `b`, 0 for an empty cell) put into the document.
struct PairRun {
    // Kind of A and kind of B; LessonKind::kNone for B makes it an empty cell.
    int a;
    int b;
    QString (CourseCheck::*check)(jgCourseAll, jgCourseAll);

    // A and B are built at kA and kB with the fixture's mark. B becomes an empty cell when its
    // kind is kNone, so the same pair feeds both the check and the expected text.
    std::pair<jgCourseAll, jgCourseAll> Lessons(const Fixture& f) const {
        return {Build(kA, a, f.mark), b == LessonKind::kNone ? EmptyB(f.mark) : Build(kB, b, f.mark)};
    }
    // Stores A, and B unless it is empty, then calls the chosen member check on the pair.
    QString operator()(Fixture& f) const {
        const auto [first, second] = Lessons(f);
        Put(f.doc, {first});
        if (b != LessonKind::kNone) Put(f.doc, {second});
        return (f.check.*check)(first, second);
    }
    // Builds the expected refusal text for one step from the same pair the check sees.
    QString Expected(Fixture& f, const Step& step) const {
        const auto [first, second] = Lessons(f);
        return StepText(f, step, first, second);
    }
};

// The run serves as the check, and its `Expected` gives each step's exact text for the order
// comparison.
void ExpectOrder(const PairRun& run, const std::vector<Step>& order) {
    ExpectStepOrder(order, run, [&](Fixture& f, const Step& s) { return run.Expected(f, s); });
}

// Each side adds room-busy then the place's own slot rule, A's pair before B's; On::kBoth yields
// four steps.
std::vector<Step> RoomSteps(On on) {
    std::vector<Step> order;
    if (on != On::kB) Append(order, {Rule::kRoomBusy, Rule::kChangdiSlot}, On::kA);
    if (on != On::kA) Append(order, {Rule::kRoomBusy, Rule::kChangdiSlot}, On::kB);
    return order;
}

std::vector<Step> Concat(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::vector<Step> Steps(std::initializer_list<Rule> rules, On on) {
    std::vector<Step> order;
    Append(order, rules, on);
    return order;
}

// Two ordinary lessons: the class rules and part of day are tested on both sides, the same-cell
// test once. Then come the teachers, fixed lessons, subject rules and rooms, each on both sides.
TEST(ExchangeRuleOrder, TwoOrdinaryLessons) {
    ExpectOrder(
        {LessonKind::kOrdinary, LessonKind::kOrdinary, &CourseCheck::CheckSwapOrdinary},
        Concat({Steps({Rule::kLock, Rule::kBanjiSlot, Rule::kBanjiHuchi, Rule::kPartOfDay}, On::kBoth),
                Steps({Rule::kSameCell}, On::kA), Steps(kTeacherRules, On::kBoth),
                Steps({Rule::kFixed}, On::kBoth), Steps(kSubjectRules, On::kBoth), RoomSteps(On::kBoth)}));
}

// Beside a kind-4 lesson, part of day and the teacher rules are tested only for the ordinary side
// A. Fixed-lesson, subject and room rules still cover both sides.
TEST(ExchangeRuleOrder, OrdinaryWithKind4Lesson) {
    ExpectOrder(
        {LessonKind::kOrdinary, LessonKind::kSelfStudy, &CourseCheck::CheckSwapOrdinaryZixi},
        Concat({Steps({Rule::kLock, Rule::kBanjiSlot, Rule::kBanjiHuchi}, On::kBoth),
                Steps({Rule::kPartOfDay, Rule::kSameCell}, On::kA), Steps(kTeacherRules, On::kA),
                Steps({Rule::kFixed}, On::kBoth), Steps(kSubjectRules, On::kBoth), RoomSteps(On::kBoth)}));
}

// Into an empty cell every rule concerns A. Subject spacing in days runs right after the
// fixed-lesson rule, before the subject's slot, unlike the shared subject order.
TEST(ExchangeRuleOrder, OrdinaryIntoEmptyCell) {
    ExpectOrder(
        {LessonKind::kOrdinary, LessonKind::kNone, &CourseCheck::CheckMoveOrdinaryToEmpty},
        Concat({Steps({Rule::kLock, Rule::kBanjiSlot, Rule::kBanjiHuchi, Rule::kPartOfDay, Rule::kSameCell},
                      On::kA),
                Steps(kTeacherRules, On::kA),
                // The spacing in days comes before the subject's slot here.
                Steps({Rule::kFixed, Rule::kSubjectJiange, Rule::kSubjectSlot, Rule::kSubjectDayHalf,
                       Rule::kSubjectDayWhole, Rule::kSubjectQuanxiao, Rule::kSubjectKejie,
                       Rule::kSubjectWubie, Rule::kSubjectDayHuchi},
                      On::kA),
                RoomSteps(On::kA)}));
}

// Two kind-4 lessons: no part-of-day and no teacher rule appears in the order.
TEST(ExchangeRuleOrder, TwoKind4Lessons) {
    ExpectOrder({LessonKind::kSelfStudy, LessonKind::kSelfStudy, &CourseCheck::CheckSwapZixi},
                Concat({Steps({Rule::kLock, Rule::kBanjiSlot, Rule::kBanjiHuchi}, On::kBoth),
                        Steps({Rule::kSameCell}, On::kA), Steps({Rule::kFixed}, On::kBoth),
                        Steps(kSubjectRules, On::kBoth), RoomSteps(On::kBoth)}));
}

// A kind-4 lesson into an empty cell: part of day and teachers are left out, and the same-cell
// test sits between the class rules and the fixed-lesson rule.
TEST(ExchangeRuleOrder, Kind4LessonIntoEmptyCell) {
    ExpectOrder(
        {LessonKind::kSelfStudy, LessonKind::kNone, &CourseCheck::CheckMoveZixiToEmpty},
        Concat(
            {Steps({Rule::kLock, Rule::kBanjiSlot, Rule::kBanjiHuchi, Rule::kSameCell, Rule::kFixed}, On::kA),
             Steps(kSubjectRules, On::kA), RoomSteps(On::kA)}));
}

// The class rules are tested in the target cell before the same-cell test.
TEST(ExchangeRuleOrder, ClassRulesComeBeforeTheSameCell) {
    // Moving the lesson onto its own cell first answers with the same-cell text. Once class 00101
    // is closed at kP, the class-slot refusal wins, so the class rules run first.
    Fixture f;
    const jgCourseAll zixi = Lesson("00001", "00101", "S05", "", LessonKind::kSelfStudy, kP);
    Put(f.doc, {zixi});
    EXPECT_EQ(f.check.CheckMoveZixiToEmpty(zixi, EmptyCell("00101", kP)), QStringLiteral("同一节课!"));
    f.T().banji_res_kepai.Add(Q("00101"), kP);
    EXPECT_EQ(f.check.CheckMoveZixiToEmpty(zixi, EmptyCell("00101", kP)),
              Q("一年级1班 星期一上午第2节 不满足  星期一上午第2节\r\n原因:  当前班级的课节不可排"));
}

// Rules a check does not apply: breaking them alone leaves the exchange allowed.
TEST(ExchangeRuleOrder, SkippedRules) {
    // Each case names a check and the rule breaks that check must ignore.
    struct Case {
        const char* name;
        PairRun run;
        std::vector<Step> broken;
    };
    const Case cases[] = {
        {"kind-4 partner: no subject-kind rule",
         {LessonKind::kOrdinary, LessonKind::kSelfStudy, &CourseCheck::CheckSwapOrdinaryZixi},
         {{Rule::kPartOfDay, true}}},
        {"kind-4 lessons: no subject-kind rule",
         {LessonKind::kSelfStudy, LessonKind::kSelfStudy, &CourseCheck::CheckSwapZixi},
         {{Rule::kPartOfDay, false}, {Rule::kPartOfDay, true}}},
        {"kind-4 into an empty cell: no subject-kind rule",
         {LessonKind::kSelfStudy, LessonKind::kNone, &CourseCheck::CheckMoveZixiToEmpty},
         {{Rule::kPartOfDay, false}}},
    };
    for (const Case& c : cases) {
        Fixture f;
        // Each broken step is applied to B when its `second` flag is set, otherwise to A; the
        // check must still answer OK.
        for (const Step& s : c.broken) Break(f, s.rule, s.second ? kB : kA);
        EXPECT_EQ(c.run(f), QStringLiteral("OK")) << c.name;
    }
}

}  // namespace
}  // namespace quorvan
