// The constraint tests on the small school: limits allow while the count is below them, 0 means no
// limit (except the school-wide simultaneity, where 0 refuses), exclusions apply on every day.

#include <gtest/gtest.h>

#include <vector>

#include "rules/rules_fixture.h"

namespace quorvan {
namespace {

using namespace rules_fixture;

// Each test gets a fresh Fixture. `c` and `t` are references into it, so `f` must stay declared
// first: members are built in declaration order, and moving it below them would bind both
// references to an object not yet constructed.
class ConstraintTest : public ::testing::Test {
  protected:
    Fixture f;
    CourseCheck& c = f.check;
    DocTables& t = f.T();
};

// One lesson is placed at Mor(1,2) for class 00101, teacher T01 and room K0101. Each busy check
// answers 1 only for that exact owner, cell and part of day, and 0 for any other owner or cell.
TEST_F(ConstraintTest, BusyTestsOfClassesTeachersAndRooms) {
    jgCourseAll lesson = Ordinary("00001", "00101", "S06", "T01", Mor(1, 2));
    lesson.JiaoshiBanji = Q("K0101");
    Put(f.doc, {lesson});
    EXPECT_EQ(c.IsBanjiBusy(Q("00101"), Mor(1, 2)), 1);
    EXPECT_EQ(c.IsBanjiBusy(Q("00101"), Mor(1, 3)), 0);
    EXPECT_EQ(c.IsBanjiBusy(Q("00101"), Aft(1, 2)), 0);  // same day and period, other part of day
    EXPECT_EQ(c.IsTeacherBusy(Q("T01"), Mor(1, 2)), 1);
    EXPECT_EQ(c.IsTeacherBusy(Q("T02"), Mor(1, 2)), 0);
    EXPECT_EQ(c.IsJiaoshiBanjiBusy(Q("K0101"), Mor(1, 2)), 1);
    EXPECT_EQ(c.IsJiaoshiBanjiBusy(Q("K0102"), Mor(1, 2)), 0);
    // The empty id is asked about at Mor(3,3), where no lesson stands, so an empty room id counts
    // as busy whatever the cell.
    EXPECT_EQ(c.IsJiaoshiBanjiBusy(QString(), Mor(3, 3)), 1);  // an empty room id is busy
}

// The checks take a week side as their third argument, 1 or 2. A lesson with ds 1 occupies only
// side 1 of its cell.
TEST_F(ConstraintTest, WeekSidesOfAlternateWeekLessons) {
    jgCourseAll single = Lesson("00001", "00101", "S01", "T01", LessonKind::kAlternate, Mor(1, 1), "D1");
    single.ds = 1;
    single.JiaoshiBanji = Q("K0101");
    Put(f.doc, {single, Ordinary("00002", "00102", "S02", "T02", Mor(1, 2))});
    EXPECT_EQ(c.IsJiaoshiBanjiBusyInWeek(Q("K0101"), Mor(1, 1), 1), 1);
    EXPECT_EQ(c.IsJiaoshiBanjiBusyInWeek(Q("K0101"), Mor(1, 1), 2), 0);
    EXPECT_EQ(c.IsTeacherBusyInWeek(Q("T01"), Mor(1, 1), 1), 1);
    EXPECT_EQ(c.IsTeacherBusyInWeek(Q("T01"), Mor(1, 1), 2), 0);
    // An ordinary lesson occupies both weeks.
    EXPECT_EQ(c.IsTeacherBusyInWeek(Q("T02"), Mor(1, 2), 2), 1);
    EXPECT_EQ(c.IsTeacherBusyInWeek(Q("T02"), Mor(1, 3), 2), 0);
}

// Class and room restrictions close a cell just by being added. Teacher and subject records also
// carry a state, and only the state decides whether the cell is closed.
TEST_F(ConstraintTest, SlotRestrictionsAndCapacity) {
    t.banji_res_kepai.Add(Q("00101"), Mor(2, 1));
    t.changdi_res_kepai.Add(Q("K0101"), Mor(2, 1));
    // These two records give T01 state 4 at Mor(2,1) and state 2 at Mor(2,2).
    t.TeacherResKepai.Insert(jgTeacherResKepai{Mor(2, 1), 4, Q("T01")});
    t.TeacherResKepai.Insert(jgTeacherResKepai{Mor(2, 2), 2, Q("T01")});
    t.SubjectResKepai.Insert(jgSubjectResKepai{Mor(2, 1), 4, Q("00101"), Q("S01")});
    t.SubjectResKepai.Insert(jgSubjectResKepai{Mor(2, 2), 2, Q("00101"), Q("S01")});
    EXPECT_EQ(c.IsBanjiSlotOpen(Q("00101"), Mor(2, 1)), 0);
    EXPECT_EQ(c.IsBanjiSlotOpen(Q("00102"), Mor(2, 1)), 1);
    EXPECT_EQ(c.IsChangdiSlotOpen(Q("K0101"), Mor(2, 1)), 0);
    EXPECT_EQ(c.IsTeacherSlotOpen(Q("T01"), Mor(2, 1)), 0);
    EXPECT_EQ(c.IsTeacherSlotOpen(Q("T01"), Mor(2, 2)), 1);  // only state 4 closes the cell
    EXPECT_EQ(c.IsSubjectSlotOpen(Q("00101"), Q("S01"), Mor(2, 1)), 0);
    EXPECT_EQ(c.IsSubjectSlotOpen(Q("00101"), Q("S01"), Mor(2, 2)), 1);
    // The state-2 subject record marks a fixed-lesson slot and leaves the cell open; the state-4
    // record closes the cell and is not a fixed slot.
    EXPECT_EQ(c.IsFixedLessonSlot(Q("00101"), Q("S01"), Mor(2, 2)), 1);
    EXPECT_EQ(c.IsFixedLessonSlot(Q("00101"), Q("S01"), Mor(2, 1)), 0);
    // Capacity 40 fits 40 pupils, not 45; a missing room has capacity 0.
    EXPECT_EQ(c.JiaoshiBanjiFitsBanji(Q("K0101"), Q("00101")), 1);
    EXPECT_EQ(c.JiaoshiBanjiFitsBanji(Q("K0101"), Q("00102")), 0);
    EXPECT_EQ(c.JiaoshiBanjiFitsBanji(Q("K0102"), Q("00102")), 1);
    EXPECT_EQ(c.JiaoshiBanjiFitsBanji(Q("none"), Q("00102")), 0);
}

// Each limit is compared with the lessons already placed that day, before the new one. A placement
// passes while that count is below the limit.
TEST_F(ConstraintTest, PerDayLimitsCountTheLessonsBeforeThePlacement) {
    jgTeacherResDayNum teacherDay;
    teacherDay.teacher = Q("T01");
    teacherDay.Xingqi = 1;
    // morNum 2 caps T01's mornings on day 1. After lessons at Mor(1,1) and Mor(1,2), the count of
    // 2 reaches it and Mor(1,3) is refused.
    teacherDay.morNum = 2;
    teacherDay.DayNum = 3;
    t.TeacherResDayNum.Insert(teacherDay);
    jgSubjectResDayNum subjectDay;
    subjectDay.grade = Q("00101");
    subjectDay.subject = Q("S01");
    subjectDay.Xingqi = 1;
    subjectDay.DayNum = 2;
    t.SubjectResDayNum.Insert(subjectDay);

    Put(f.doc, {Ordinary("00001", "00101", "S01", "T01", Mor(1, 1))});
    EXPECT_EQ(c.TeacherWubieDayNumOk(Q("T01"), Mor(1, 3)), 1);
    EXPECT_EQ(c.SubjectDayNumOk(Q("00101"), Q("S01"), 1), 1);  // one lesson: the second is allowed
    Put(f.doc, {Ordinary("00002", "00101", "S01", "T01", Mor(1, 2))});
    EXPECT_EQ(c.TeacherWubieDayNumOk(Q("T01"), Mor(1, 3)), 0);
    EXPECT_EQ(c.TeacherWubieDayNumOk(Q("T01"), Aft(1, 1)), 1);  // afternoon has no limit (0)
    EXPECT_EQ(c.SubjectDayNumOk(Q("00101"), Q("S01"), 1), 0);   // two lessons: a third is refused
    EXPECT_EQ(c.SubjectDayNumOk(Q("00101"), Q("S01"), 2), 1);   // no record for day 2
    EXPECT_EQ(c.TeacherDayNumOk(Q("T01"), Aft(1, 1), 0, 0), 1);
    Put(f.doc, {Ordinary("00003", "00102", "S02", "T01", Aft(1, 1))});
    EXPECT_EQ(c.TeacherDayNumOk(Q("T01"), Aft(1, 2), 0, 0), 0);
    // Morning reading and evening targets are allowed at once while their flag is off.
    EXPECT_EQ(c.TeacherDayNumOk(Q("T01"), Zao(1, 1), 0, 0), 1);
    // Setting the third argument to 1 brings the morning-reading target back under the day limit,
    // and with three lessons counted it is refused.
    EXPECT_EQ(c.TeacherDayNumOk(Q("T01"), Zao(1, 1), 1, 0), 0);
    EXPECT_EQ(c.TeacherDayNumOk(Q("T01"), Eve(1, 1), 0, 0), 1);
}

// Both placed lessons are on day 1, so every refusal on days 3 and 4 comes from a weekly count,
// not a daily one.
TEST_F(ConstraintTest, WeeklyLimitsAndZeroMeaningNoLimit) {
    t.TeacherResWeekKejieNum.Insert(jgTeacherResWeekKejieNum{Timeslice(0, 1, 1), 1, Q("T01")});
    t.TeacherResWeekWubieNum.Insert(jgTeacherResWeekWubieNum{2, 1, Q("T01")});
    t.TeacherResWeekWubieNum.Insert(jgTeacherResWeekWubieNum{1, 0, Q("T01")});
    t.SubjectResWeekKejieNum.Insert(jgSubjectResWeekKejieNum{Timeslice(0, 1, 1), 1, Q("S01"), Q("00101")});
    t.SubjectResWeekWubieNum.Insert(jgSubjectResWeekWubieNum{2, 1, Q("00101"), Q("S01")});
    Put(f.doc, {Ordinary("00001", "00101", "S01", "T01", Mor(1, 1)),
                Ordinary("00002", "00101", "S01", "T01", Aft(1, 1))});
    // The period-1 record with limit 1 is already met by Mor(1,1), so another lesson at morning
    // period 1 is refused on day 3, while period 2 stays open.
    EXPECT_EQ(c.TeacherWeekKejieNumOk(Q("T01"), Mor(3, 1)), 0);
    EXPECT_EQ(c.TeacherWeekKejieNumOk(Q("T01"), Mor(3, 2)), 1);
    // The afternoon lesson at Aft(1,1) meets the record with limit 1, so Aft(3,2) is refused. The
    // record with limit 0 leaves Mor(3,2) open.
    EXPECT_EQ(c.TeacherWeekWubieNumOk(Q("T01"), Aft(3, 2)), 0);
    EXPECT_EQ(c.TeacherWeekWubieNumOk(Q("T01"), Mor(3, 2)), 1);  // a limit of 0 allows
    EXPECT_EQ(c.SubjectWeekKejieNumOk(Q("00101"), Q("S01"), Mor(4, 1)), 0);
    EXPECT_EQ(c.SubjectWeekKejieNumOk(Q("00102"), Q("S01"), Mor(4, 1)), 1);
    EXPECT_EQ(c.SubjectWeekWubieNumOk(Q("00101"), Q("S01"), Aft(4, 3)), 0);
    EXPECT_EQ(c.SubjectWeekWubieNumOk(Q("00101"), Q("S01"), Mor(4, 3)), 1);
}

// The third argument counts lessons still to be placed, which are added to those already in the
// cell.
TEST_F(ConstraintTest, SimultaneityLimitOfZeroRefuses) {
    t.SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{2, Q("S01")});
    t.SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{0, Q("S02")});
    Put(f.doc, {Ordinary("00001", "00101", "S01", "T01", Mor(1, 1))});
    EXPECT_EQ(c.SubjectQuanxiaoOk(Q("S01"), Mor(1, 1), 0), 1);
    // The one placed S01 lesson plus one pending lesson reaches the limit of 2, so the placement
    // is refused.
    EXPECT_EQ(c.SubjectQuanxiaoOk(Q("S01"), Mor(1, 1), 1), 0);  // one more not yet placed
    EXPECT_EQ(c.SubjectQuanxiaoOk(Q("S02"), Mor(2, 2), 0), 0);
    EXPECT_EQ(c.SubjectQuanxiaoOk(Q("S03"), Mor(2, 2), 0), 1);  // no record: no limit
}

// The record allows T01 a run of at most two consecutive morning periods. Lessons already stand at
// periods 1 and 2.
TEST_F(ConstraintTest, ConsecutivePeriodsWithAndWithoutTheVacatedCell) {
    t.teacher_res_liangpai.Insert(jgteacher_res_liangpai{1, 2, Q("T01")});
    Put(f.doc, {Ordinary("00001", "00101", "S01", "T01", Mor(1, 1)),
                Ordinary("00002", "00102", "S01", "T01", Mor(1, 2))});
    EXPECT_EQ(c.TeacherLianpaiOk(Q("T01"), Mor(1, 3)), 0);
    // The Except form ignores the vacated cell Mor(1,2). Periods 1 and 3 then leave a gap, so no
    // run forms and the placement passes.
    EXPECT_EQ(c.TeacherLianpaiOkExcept(Q("T01"), Mor(1, 2), Mor(1, 3)), 1);
    EXPECT_EQ(c.TeacherLianpaiOk(Q("T01"), Mor(1, 4)), 1);
    EXPECT_EQ(c.TeacherLianpaiOk(Q("T01"), Aft(1, 3)), 1);  // no limit in the afternoon
    // An afternoon record with limit 0 still allows, so zero means no limit here too.
    t.teacher_res_liangpai.Insert(jgteacher_res_liangpai{2, 0, Q("T01")});
    EXPECT_EQ(c.TeacherLianpaiOk(Q("T01"), Aft(1, 3)), 1);
}

TEST(ConstraintBoundaryTest, ConsecutivePeriodsAllowARunOfExactlyTheLimit) {
    struct Case {
        const char* name;
        std::vector<int> taught;  // morning periods of day 1 the teacher already teaches
        int target;
        int vacated;  // the period the teacher's lesson leaves, 0 none
        int ok;
    } cases[] = {
        {"run of 2 upwards", {1}, 2, 0, 1},
        {"run of 2 downwards", {2}, 1, 0, 1},
        {"run of 3 upwards", {1, 2}, 3, 0, 0},
        {"run of 3 downwards", {2, 3}, 1, 0, 0},
        {"run of 3 joining both sides", {1, 3}, 2, 0, 0},
        {"run of 2 once the lesson of period 1 moves", {1, 2}, 3, 1, 1},
    };
    // A new Fixture per case keeps lessons from one case out of the next.
    for (const Case& k : cases) {
        Fixture f;
        f.T().teacher_res_liangpai.Insert(jgteacher_res_liangpai{1, 2, Q("T01")});  // two in the morning
        // The ids are consumed one per taught period, so `taught` may list at most two periods.
        const char* ids[] = {"00001", "00002"};
        const char* const* id = ids;
        for (int period : k.taught) Put(f.doc, {Ordinary(*id++, "00101", "S01", "T01", Mor(1, period))});
        // A `vacated` of 0 selects the plain check. Otherwise, in the last case, period 1 is
        // ignored and periods 2 and 3 form a run of exactly 2, which passes.
        const int answer =
            k.vacated == 0 ? f.check.TeacherLianpaiOk(Q("T01"), Mor(1, k.target))
                           : f.check.TeacherLianpaiOkExcept(Q("T01"), Mor(1, k.vacated), Mor(1, k.target));
        EXPECT_EQ(answer, k.ok) << k.name;
    }
}

// The class pair record is dated Mor(3,1) and the teacher pair record Mor(5,2), but they refuse at
// the same period on other days. Only the period is compared.
TEST_F(ConstraintTest, PairExclusionsIgnoreTheRecordsDay) {
    t.banji_res_huchi.Add(jgbanji_res_huchi{Mor(3, 1), Q("00101"), Q("00102")});
    t.TeacherResKejieHuchi.Insert(jgTeacherResKejieHuchi{Mor(5, 2), Q("T01"), Q("T02")});
    Put(f.doc, {Ordinary("00001", "00102", "S01", "T02", Mor(2, 1)),
                Ordinary("00002", "00101", "S01", "T01", Mor(4, 2))});
    // Each answer, and the same answer from the partners read beforehand.
    auto banji = [&](const char* id, Timeslice ts) {
        // Asking directly and asking through the partner list read first must give the same answer
        // in every case below.
        const int direct = c.BanjiHuchiOk(Q(id), ts);
        EXPECT_EQ(c.BanjiPartnersFree(c.BanjiHuchiPartners(Q(id)), ts), direct) << id;
        return direct;
    };
    auto teacher = [&](const char* id, Timeslice ts) {
        const int direct = c.TeacherHuchiOk(Q(id), ts);
        EXPECT_EQ(c.TeacherPartnersFree(c.TeacherHuchiPartners(Q(id)), ts), direct) << id;
        return direct;
    };
    // Partner 00102 already has a lesson at Mor(2,1), so 00101 is refused there.
    EXPECT_EQ(banji("00101", Mor(2, 1)), 0);
    EXPECT_EQ(banji("00101", Mor(1, 1)), 1);  // the partner is free that day
    EXPECT_EQ(banji("00101", Mor(2, 2)), 1);  // another period
    EXPECT_EQ(banji("00103", Mor(2, 1)), 1);
    // Found from either member of the pair.
    EXPECT_EQ(teacher("T02", Mor(4, 2)), 0);
    // T02 is free at Mor(4,2), so T01 passes even though T01 itself teaches there.
    EXPECT_EQ(teacher("T01", Mor(4, 2)), 1);
    Put(f.doc, {Ordinary("00003", "00103", "S01", "T02", Mor(3, 2))});
    EXPECT_EQ(teacher("T01", Mor(3, 2)), 0);
    EXPECT_EQ(banji("00102", Mor(1, 1)), 1);
    Put(f.doc, {Ordinary("00004", "00101", "S01", "T03", Mor(1, 1))});
    // Once 00101 teaches at Mor(1,1), 00102 is refused there. The record is found from its second
    // member as well, and it yields one partner.
    EXPECT_EQ(banji("00102", Mor(1, 1)), 0);
    EXPECT_EQ(c.BanjiHuchiPartners(Q("00102")).size(), 1u);
    EXPECT_TRUE(c.TeacherHuchiPartners(Q("T09")).empty());
}

// S01 and S02 of class 00101 may not share a day. S06 needs one day of spacing from its other
// lessons.
TEST_F(ConstraintTest, DailySubjectExclusionAndSpacingInDays) {
    t.SubjectResDayHuchi.Insert(jgSubjectResDayHuchi{Q("00101"), Q("S01"), Q("S02")});
    jgsubject_res_jiange_daynum spacing;
    spacing.banji = Q("00101");
    spacing.subject = Q("S06");
    spacing.daynum = 1;
    t.subject_res_jiange_daynum.Insert(spacing);
    Put(f.doc, {Ordinary("00001", "00101", "S02", "T01", Aft(2, 3)),
                Ordinary("00002", "00101", "S06", "T02", Mor(3, 1))});
    // S02's afternoon lesson on day 2 refuses S01 in that day's morning, so the part of day does
    // not matter.
    EXPECT_EQ(c.SubjectDayHuchiOk(Q("00101"), Q("S01"), Mor(2, 1)), 0);
    EXPECT_EQ(c.SubjectDayHuchiOk(Q("00101"), Q("S01"), Mor(1, 1)), 1);
    EXPECT_EQ(c.SubjectDayHuchiOk(Q("00102"), Q("S01"), Mor(2, 1)), 1);
    Put(f.doc, {Ordinary("00003", "00101", "S01", "T01", Mor(4, 1))});
    EXPECT_EQ(c.SubjectDayHuchiOk(Q("00101"), Q("S02"), Mor(4, 2)), 0);  // found by the second subject

    // A lesson on Wednesday refuses Tuesday and Thursday, not Monday and Friday.
    struct Case {
        int day;
        int ok;
    } cases[] = {{1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}};
    for (const Case& k : cases)
        EXPECT_EQ(c.SubjectJiangeOk(Q("00101"), Q("S06"), Mor(k.day, 2)), k.ok) << k.day;
    // Moving Wednesday's only lesson to Thursday leaves Wednesday out; a second one that day does not.
    EXPECT_EQ(c.SubjectJiangeOkExcept(Q("00101"), Q("S06"), Mor(3, 1), Mor(4, 2)), 1);
    Put(f.doc, {Ordinary("00004", "00101", "S06", "T02", Aft(3, 1))});
    EXPECT_EQ(c.SubjectJiangeOkExcept(Q("00101"), Q("S06"), Mor(3, 1), Mor(4, 2)), 0);
}

// T01 teaches at Mor(1,3) and at Zao(1,1). A neighbour is a lesson in the period just before or
// after, within the same part of day.
TEST_F(ConstraintTest, NeighbourLessons) {
    Put(f.doc, {Ordinary("00001", "00101", "S01", "T01", Mor(1, 3)),
                Ordinary("00002", "00101", "S01", "T01", Zao(1, 1))});
    EXPECT_EQ(c.TeacherHasNeighbourLesson(Q("T01"), Mor(1, 4)), 1);  // last period: previous only
    EXPECT_EQ(c.TeacherHasNeighbourLesson(Q("T01"), Mor(1, 2)), 1);  // next period
    EXPECT_EQ(c.TeacherHasNeighbourLesson(Q("T01"), Mor(1, 1)), 0);  // period 1 looks at period 2 only
    EXPECT_EQ(c.TeacherHasNeighbourLesson(Q("T01"), Zao(1, 1)), 0);  // one period: never a neighbour
    // This cell has no lesson of T01 on either side, so the answer is 0.
    EXPECT_EQ(c.TeacherHasNeighbourLesson(Q("T01"), Timeslice(1, 1, 7)), 0);
}

}  // namespace
}  // namespace quorvan
