// The exchange check of two cells of a class timetable chooses its pair check by the two lessons'
// kinds and passes the lessons in the order that check expects.

#include <gtest/gtest.h>

#include "rules/exchange_fixture.h"

namespace quorvan {
namespace {

using namespace exchange_fixture;

using Check = QString (CourseCheck::*)(jgCourseAll, jgCourseAll);

// The lesson of class 00101 of each kind at `ts`, its course's lessons in 00102 too; `lock` locks it.
jgCourseAll PlaceKind(Fixture& f, int kind, Timeslice ts, const char* id, int lock) {
    const char* const courseOf[] = {"", "", "H01", "D01", "", "Z01"};
    const char* const subjectOf[] = {"", "S01", "S02", "S01", "S05", "S02"};
    jgCourseAll shown = EmptyCell("00101", ts);
    if (kind == LessonKind::kNone) return shown;
    const bool single = kind == LessonKind::kOrdinary || kind == LessonKind::kSelfStudy;
    for (const char* banji : {"00101", "00102"}) {
        const bool shownClass = Q(banji) == QLatin1String("00101");
        if (!shownClass && single) continue;
        jgCourseAll c = Lesson(id, banji, subjectOf[kind], kind == LessonKind::kSelfStudy ? "" : "T03", kind,
                               ts, courseOf[kind]);
        c.id = Q(id) + Q(banji).right(1);
        if (kind == LessonKind::kAlternate) c.ds = 1;
        c.lock = lock;
        Put(f.doc, {c});
        if (shownClass) shown = c;
    }
    return shown;
}

void AddCourses(Fixture& f) {
    AddHebanke(f.doc, "H01", "T03", "S02", {"00101", "00102"});
    AddDanshuangke(f.doc, "D01", {"00101", "00102"}, {{1, "T03", "S01"}, {2, "", "S05"}});
    AddZuheke(f.doc, "Z01", {"00101", "00102"}, {{"T03", "S02"}});
}

TEST(ExchangeDispatch, EveryPairOfKindsReachesItsCheckInItsOrder) {
    using C = CourseCheck;
    struct Route {
        Check check;
        bool targetFirst;
    };
    // Rows: source kind; columns: target kind. Row 0, column 0 is the text of two empty cells.
    const Route table[6][6] = {
        {{nullptr, false},
         {&C::CheckMoveOrdinaryToEmpty, true},
         {&C::CheckSwapHebankeWithCell, true},
         {&C::CheckSwapDanshuangke, true},
         {&C::CheckMoveZixiToEmpty, true},
         {&C::CheckSwapZuheke, true}},
        {{&C::CheckMoveOrdinaryToEmpty, false},
         {&C::CheckSwapOrdinary, false},
         {&C::CheckSwapOrdinaryHebanke, false},
         {&C::CheckSwapDanshuangke, true},
         {&C::CheckSwapOrdinaryZixi, false},
         {&C::CheckSwapZuheke, true}},
        {{&C::CheckMoveHebankeToEmpty, false},
         {&C::CheckSwapOrdinaryHebanke, true},
         {&C::CheckSwapHebankeWithCell, false},
         {&C::CheckSwapDanshuangke, true},
         {&C::CheckSwapHebankeWithCell, false},
         {&C::CheckSwapZuheke, true}},
        {{&C::CheckSwapDanshuangke, false},
         {&C::CheckSwapDanshuangke, false},
         {&C::CheckSwapDanshuangke, false},
         {&C::CheckSwapDanshuangke, false},
         {&C::CheckSwapDanshuangke, false},
         {&C::CheckSwapDanshuangke, false}},
        {{&C::CheckMoveZixiToEmpty, false},
         {&C::CheckSwapOrdinaryZixi, true},
         {&C::CheckSwapHebankeWithCell, true},
         {&C::CheckSwapZixiDanshuangkeInClasses, true},
         {&C::CheckSwapZixi, false},
         {&C::CheckSwapZuheke, true}},
        {{&C::CheckSwapZuheke, false},
         {&C::CheckSwapZuheke, false},
         {&C::CheckSwapZuheke, false},
         {&C::CheckSwapZuheke, false},
         {&C::CheckSwapZuheke, false},
         {&C::CheckSwapZuheke, false}},
    };
    // Each pair is judged as it is, with the source or the target locked, and with the shown class
    // excluded at the target's or at the source's cell: the refusals name the lesson each check
    // takes first and the cell it moves to.
    int distinct = 0;
    for (int s = 0; s < 6; ++s) {
        for (int t = 0; t < 6; ++t) {
            for (int variant = 0; variant < 5; ++variant) {
                SCOPED_TRACE(testing::Message()
                             << "source kind " << s << ", target kind " << t << ", variant " << variant);
                Fixture f;
                AddCourses(f);
                const jgCourseAll source = PlaceKind(f, s, kP, "1", variant == 1);
                const jgCourseAll target = PlaceKind(f, t, kQ, "2", variant == 2);
                if (variant >= 3) f.T().banji_res_kepai.Add(Q("00101"), variant == 3 ? kQ : kP);
                const QString answer = f.check.CheckSwapCells(source, target);
                const Route& r = table[s][t];
                if (!r.check) {
                    EXPECT_EQ(answer, Q("都是空课!"));
                    continue;
                }
                const QString direct =
                    r.targetFirst ? (f.check.*r.check)(target, source) : (f.check.*r.check)(source, target);
                EXPECT_EQ(answer, direct);
                if (variant == 3 && answer != QLatin1String("OK")) ++distinct;
            }
        }
    }
    EXPECT_GT(distinct, 25);  // the exclusion decides most pairs, so the order of the arguments shows
}

TEST(ExchangeDispatch, KindsOutsideTheRangeAreRefusedWithoutText) {
    Fixture f;
    jgCourseAll odd = Ordinary("00001", "00101", "S01", "T01", kP);
    odd.type = 6;
    const jgCourseAll ordinary = Ordinary("00002", "00101", "S02", "T02", kQ);
    EXPECT_EQ(f.check.CheckSwapCells(odd, ordinary), QString());
    EXPECT_EQ(f.check.CheckSwapCells(ordinary, odd), QString());
    odd.type = -1;
    EXPECT_EQ(f.check.CheckSwapCells(odd, EmptyCell("00101", kQ)), QString());
}

TEST(ExchangeDispatch, SpecialKindsAgainstEachOtherInEitherOrder) {
    Fixture f;
    AddCourses(f);
    const jgCourseAll merged = PlaceKind(f, LessonKind::kMerged, kP, "1", 0);
    const jgCourseAll alternate = PlaceKind(f, LessonKind::kAlternate, kQ, "2", 0);
    const jgCourseAll combined = PlaceKind(f, LessonKind::kCombined, Mor(2, 2), "3", 0);
    struct Case {
        jgCourseAll source, target;
        const char* text;
    };
    const Case cases[] = {
        {alternate, combined, "暂时不支持单双课对组合课"},
        {combined, alternate, "对不起,暂不支持组合课对单双周课"},
        {alternate, merged, "暂时不支持单双课对合班课"},
        {merged, alternate, "暂时不支持单双课对合班课"},
        {combined, merged, "对不起,暂不支持组合课对合班课"},
        {merged, combined, "对不起,暂不支持组合课对合班课"},
    };
    for (const Case& c : cases) EXPECT_EQ(f.check.CheckSwapCells(c.source, c.target), Q(c.text)) << c.text;
}

}  // namespace
}  // namespace quorvan
