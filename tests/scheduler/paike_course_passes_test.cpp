// The passes that search cells for a course: consecutive periods, ordinary lessons, merged-class,
// alternate-week and combined courses, self-study, and the relaxed placement that moves a lesson
// aside. Each fixture leaves the pass one outcome.

#include <gtest/gtest.h>

#include <algorithm>

#include "document/doc_fixture.h"
#include "paike_fixture.h"
#include "scheduler/course_paike.h"

namespace quorvan {
namespace {

using test::Q;

// Sorts the codes test::CodesOf gives for the lessons, so expectations do not depend on the order
// lessons come back in; the preferred cell {2, 3, 1} shows up as 213 in the list below.
QList<int> SortedCodes(const QList<jgCourseAll>& lessons) {
    QList<int> codes = test::CodesOf(lessons);
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Days of a four-period morning and nothing else, one class with teacher T1 for subject S1.
struct Mornings : test::SmallSchool {
    // The second entry of the part sizes holds the morning periods, so every lesson here lies in
    // part 1 of a day; the teachers get no work until a test assigns it.
    explicit Mornings(int days, int periods = 4) : SmallSchool(days, {0, periods, 0, 0}) {
        Subject("S1", 1).Subject("S2", 1).Class("C1").Teacher("T1").Teacher("T2");
    }
};

// Two blocks of two, from five hours of T1 with C1 in S1, over two days: four lessons are placed
// and one hour is left.
TEST(PaikeLiantangTest, BlocksAreWholeLockedAndOnePerDay) {
    Mornings s(2);
    s.Assign("T1", "C1", "S1", 5).Liantang("C1", "S1", 2, 2);
    CoursePaike engine;
    test::Prepare(engine, s.doc);
    engine.PlaceLiantang();
    // Lessons are read back ordered by day and then period, which lets consecutive indexes be
    // checked as one block.
    const QList<jgCourseAll> lessons = test::LessonsOf(engine, "C1");
    ASSERT_EQ(lessons.size(), 4);
    // Two blocks of two adjacent periods, one on each day.
    EXPECT_EQ(lessons[0].ts.day, 1);
    EXPECT_EQ(lessons[1].ts.day, 1);
    EXPECT_EQ(lessons[1].ts.period, lessons[0].ts.period + 1);
    EXPECT_EQ(lessons[2].ts.day, 2);
    EXPECT_EQ(lessons[3].ts.period, lessons[2].ts.period + 1);
    for (const jgCourseAll& l : lessons) {
        EXPECT_EQ(l.lock, 1);
        EXPECT_EQ(l.teacher, Q("T1"));
        EXPECT_GE(engine.liantang_courses.FindById(l.id), 0);
    }
    // The done counter counts the four placed lessons. The assignment keeps its fifth hour in
    // xuanke_left (5 assigned minus 4 placed is 1).
    EXPECT_EQ(engine.run.done.load(), 4);
    EXPECT_EQ(engine.xuanke_left.GetAt(0).num, 1);
}

// S2 lessons hold periods 2 and 4 of the only day, so the two free periods are split apart and a
// two-period block has no room.
TEST(PaikeLiantangTest, ABlockThatCannotReachItsLengthIsRemovedWhole) {
    Mornings s(1);
    s.Assign("T1", "C1", "S1", 3).Liantang("C1", "S1", 1, 2);
    s.Lesson("00001", "C1", "S2", "T2", LessonKind::kOrdinary, {1, 2, 1});
    s.Lesson("00002", "C1", "S2", "T2", LessonKind::kOrdinary, {1, 4, 1});
    CoursePaike engine;
    test::Prepare(engine, s.doc);
    engine.PlaceLiantang();
    EXPECT_EQ(test::LessonsOf(engine, "C1").size(), 2);  // periods 1 and 3 are free but not adjacent
    // Nothing of the half-built block survives: the block list is emptied, no lesson is counted,
    // and the assignment still owes all three hours.
    EXPECT_EQ(engine.liantang_courses.Count(), 0);
    EXPECT_EQ(engine.run.done.load(), 0);
    EXPECT_EQ(engine.xuanke_left.GetAt(0).num, 3);
}

// The engine is set up by hand so that a selection of C1 alone can be given before
// ChushiHuaXuanke. C2's block falls outside the selection, and C1's block for S2 has no assignment
// behind it, so nothing is placed.
TEST(PaikeLiantangTest, SettingsOfUnselectedClassesOrWithoutOpenAssignmentAreDropped) {
    Mornings s(2);
    s.Class("C2").Assign("T1", "C2", "S1", 4).Liantang("C2", "S1", 1, 2).Liantang("C1", "S2", 1, 2);
    CoursePaike engine;
    engine.LoadFromDocument(s.doc);
    BanjiInfoSet selection;
    selection.Add(s.t().BanjiInfo.GetById(Q("C1")));
    engine.SetBanjiList(selection);
    engine.ChushiHuaXuanke();
    engine.PlaceLiantang();
    EXPECT_EQ(engine.doc->current.CourseAll.Count(), 0);
}

// Mark 4 is written on every cell except day 2 periods 1 and 3, and mark 1 on period 3. The two
// hours must land on exactly those two cells.
TEST(PaikeXuankeTest, DaytimeLessonsAvoidMustNotCellsAndPreferMarkedOnes) {
    Mornings s(2);
    s.Assign("T1", "C1", "S1", 2);
    // Only day 2 periods 1 and 3 are allowed; period 3 is preferred.
    for (int day = 1; day <= 2; ++day) {
        for (int period = 1; period <= 4; ++period) {
            if (day == 2 && (period == 1 || period == 3)) continue;
            s.SubjectMark("C1", "S1", {day, period, 1}, 4);
        }
    }
    s.SubjectMark("C1", "S1", {2, 3, 1}, 1);
    // Each speed setting runs on a fresh engine and must reach the same cells.
    for (int speed : {0, 1, 3}) {
        CoursePaike engine;
        engine.speed = speed;
        test::Prepare(engine, s.doc);
        engine.PlaceXuankeDaytime();
        EXPECT_EQ(SortedCodes(test::LessonsOf(engine, "C1")), (QList<int>{211, 213})) << speed;
        EXPECT_EQ(engine.xuanke_left.Count(), 0);
        EXPECT_EQ(engine.run.done.load(), 2);
    }
}

// The S2 lesson holds period 1, so the three S1 lessons fill periods 2 to 4. The expected codes
// include 111 because LessonsOf lists every lesson of C1.
TEST(PaikeXuankeTest, BlocksGrowFromTheSeedByTheHalfOfTheMorning) {
    // One free cell pair in the morning: a block of the assignment's three periods grows around it.
    Mornings s(1);
    s.Assign("T1", "C1", "S1", 3);
    s.Lesson("00001", "C1", "S2", "T2", LessonKind::kOrdinary, {1, 1, 1});
    CoursePaike engine;
    engine.raise_success = 0;
    test::Prepare(engine, s.doc);
    engine.PlaceXuankeDaytime();
    EXPECT_EQ(SortedCodes(test::LessonsOf(engine, "C1")), (QList<int>{111, 112, 113, 114}));
    EXPECT_EQ(engine.run.done.load(), 3);
}

// Each day has one morning period and two evening periods. Under wanzixi_mode 1 an evening is
// filled whole: C1's single hour cannot fill one, while C2's two hours take both periods of one
// evening.
TEST(PaikeXuankeTest, WholeEveningsOnlyWithEnoughOpenPeriods) {
    test::SmallSchool s(2, {0, 1, 0, 2});
    s.Subject("E", 3).Class("C1").Class("C2").Teacher("T1").Teacher("T2");
    s.Assign("T1", "C1", "E", 1).Assign("T2", "C2", "E", 2);
    CoursePaike engine;
    engine.wanzixi_mode = 1;
    test::Prepare(engine, s.doc);
    engine.PlaceXuankeEvening();
    EXPECT_TRUE(test::LessonsOf(engine, "C1").isEmpty());  // 1 open period, 2 evening periods a day
    const QList<jgCourseAll> c2 = test::LessonsOf(engine, "C2");
    ASSERT_EQ(c2.size(), 2);
    EXPECT_EQ(c2[0].ts.day, c2[1].ts.day);
}

// One merged cell places the lesson for all three classes at once. The two cells give six lessons
// but count as two toward done, and nothing of the course is left.
TEST(PaikeHebankeTest, AMergedCellGivesEveryClassTheSameLessonAndCountsOnce) {
    Mornings s(1);
    s.Class("C2").Class("C3").RoomKind("K").Room("K01", "K", 40);
    jghebanke merged = fixture::Hebanke("0001", "T1", "S1", {"C1", "C2", "C3"});
    merged.course.num = 2;
    merged.course.jiaoshi = Q("K");
    AddHebankeCourse(s.t().Hebanke, merged);
    CoursePaike engine;
    test::Prepare(engine, s.doc);
    engine.PlaceHebankeDaytime();
    EXPECT_EQ(engine.run.done.load(), 2);
    EXPECT_EQ(engine.doc->current.CourseAll.Count(), 6);
    EXPECT_TRUE(engine.hebanke_left.CoursesById().isEmpty());
    const QList<jgCourseAll> c1 = test::LessonsOf(engine, "C1");
    ASSERT_EQ(c1.size(), 2);
    for (const char* banji : {"C2", "C3"}) {
        const QList<jgCourseAll> other = test::LessonsOf(engine, banji);
        ASSERT_EQ(other.size(), 2);
        for (int i = 0; i < 2; ++i) {
            // Lessons are compared by index, so each class's i-th lesson must sit in the same cell
            // as C1's i-th.
            EXPECT_EQ(other[i].ts, c1[i].ts);
            EXPECT_EQ(other[i].type, LessonKind::kMerged);
            EXPECT_EQ(other[i].hebanid, Q("0001"));
            EXPECT_EQ(other[i].other_id, Q("0001"));
            // The room holds one class of 40, not the 120 pupils together.
            EXPECT_EQ(other[i].JiaoshiBanji, Q("K01"));
        }
    }
}

// An alternate-week course of two classes with entries `sides` (week side, room kind).
struct Alternate : Mornings {
    // The i-th entry of sides takes teacher Ti and subject Si and seats 30 pupils. Each class's
    // lesson counts toward S1's hours. The `rooms` rooms of kind K each hold 60.
    Alternate(std::initializer_list<std::pair<int, const char*>> sides, int rooms, int num) : Mornings(1) {
        Class("C2").Teacher("T3").Subject("S3", 1).RoomKind("K");
        for (int r = 1; r <= rooms; ++r) Room(qPrintable(QStringLiteral("K0%1").arg(r)), "K", 60);
        jgdanshuangke d;
        d.id = Q("0101");
        d.num = num;
        d.banji = {jgDanshuangKeB{d.id, Q("C1")}, jgDanshuangKeB{d.id, Q("C2")}};
        const char* teachers[] = {"T1", "T2", "T3"};
        const char* subjects[] = {"S1", "S2", "S3"};
        int i = 0;
        for (const auto& [ds, kind] : sides) {
            jgDanshuangKeT entry;
            entry.id = d.id;
            entry.ds = ds;
            entry.teacher = Q(teachers[i]);
            entry.subject = Q(subjects[i]);
            entry.jiaoshi = Q(kind);
            entry.renshu = 30;
            d.kecheng.append(entry);
            ++i;
        }
        AddDanshuangkeCourse(t().DanshuangKe, d);
    }
};

// With no room kind needed, three cells times two classes times two entries give twelve lessons,
// yet done counts three.
TEST(PaikeDanshuangkeTest, EachCellGivesEveryClassOneLessonPerEntry) {
    Alternate s({{1, ""}, {2, ""}}, 0, 3);
    CoursePaike engine;
    test::Prepare(engine, s.doc);
    engine.PlaceDanshuangkeDaytime();
    EXPECT_EQ(engine.doc->current.CourseAll.Count(), 12);
    EXPECT_EQ(engine.run.done.load(), 3);
    EXPECT_TRUE(engine.danshuangke_left.Ids().isEmpty());
    for (const jgCourseAll& l : test::LessonsOf(engine, "C2")) {
        EXPECT_EQ(l.type, LessonKind::kAlternate);
        EXPECT_EQ(l.DanshuangID, Q("0101"));
        // T1 is the first entry, on week side 1, so each lesson carries the side of its teacher.
        EXPECT_EQ(l.ds, l.teacher == Q("T1") ? 1 : 2);
    }
}

// Two entries run in week 1 and one in week 2, and all need a K room. With one room the two week-1
// entries collide, so nothing is placed. With two rooms the single cell fits.
TEST(PaikeDanshuangkeTest, EntriesOfOneWeekSideNeverShareARoom) {
    struct Case {
        int rooms;
        int placed;
    } cases[] = {{1, 0}, {2, 1}};
    for (const Case& c : cases) {
        Alternate s({{1, "K"}, {1, "K"}, {2, "K"}}, c.rooms, 1);
        CoursePaike engine;
        test::Prepare(engine, s.doc);
        engine.PlaceDanshuangkeDaytime();
        EXPECT_EQ(engine.run.done.load(), c.placed) << c.rooms;
        QList<jgCourseAll> c1 = test::LessonsOf(engine, "C1");
        if (c.placed == 0) continue;
        ASSERT_EQ(c1.size(), 3);
        QStringList singleWeek;
        for (const jgCourseAll& l : c1) {
            if (l.ds == 1) singleWeek.append(l.JiaoshiBanji);
        }
        ASSERT_EQ(singleWeek.size(), 2);
        EXPECT_NE(singleWeek[0], singleWeek[1]);
    }
}

// C1 takes only S1 and C2 takes both subjects. Each member of the combined course needs a K room,
// so one room cannot hold both members in a cell, while two rooms let both cells go in.
TEST(PaikeZuhekeTest, MembersTakeDistinctRoomsAndOnlyTheirClasses) {
    struct Case {
        int rooms;
        int placed;
    } cases[] = {{1, 0}, {2, 2}};
    for (const Case& c : cases) {
        Mornings s(1);
        s.Class("C2").RoomKind("K").Hours("C1", "S1", 2).Hours("C2", "S1", 2).Hours("C2", "S2", 2);
        for (int r = 1; r <= c.rooms; ++r) s.Room(qPrintable(QStringLiteral("K0%1").arg(r)), "K");
        jgzuheke z = fixture::Zuheke("0201", {"C1", "C2"}, {{"T1", "S1"}, {"T2", "S2"}});
        z.num = 2;
        for (jgzuheke_kecheng& member : z.kecheng) member.jiaoshi = Q("K");
        AddZuhekeCourse(s.t().zuheke, z);
        CoursePaike engine;
        test::Prepare(engine, s.doc);
        engine.PlaceZuhekeDaytime();
        EXPECT_EQ(engine.run.done.load(), c.placed) << c.rooms;
        if (c.placed == 0) continue;
        // C1 does not take S2: one lesson per cell; C2 takes both: two.
        EXPECT_EQ(test::LessonsOf(engine, "C1").size(), 2);
        const QList<jgCourseAll> c2 = test::LessonsOf(engine, "C2");
        ASSERT_EQ(c2.size(), 4);
        for (const jgCourseAll& l : c2) EXPECT_EQ(l.other_id, Q("0201"));
        // The first two of C2's lessons are expected to be the two members of one cell, in
        // different rooms.
        EXPECT_NE(c2[0].JiaoshiBanji, c2[1].JiaoshiBanji);
    }
}

// The day has one period in part 0, two in part 1 and one in part 3. S1 holds both part-1 periods,
// so the two self-study hours go to part 0 and part 3 (codes 101 and 131).
TEST(PaikeZixiTest, SelfStudyTakesAnyPartOfTheDayWithoutTeacher) {
    test::SmallSchool s(1, {1, 2, 0, 1});
    s.Subject("S1", 1).Subject("Z", 4).Class("C1").Teacher("T1").Hours("C1", "Z", 2);
    s.Lesson("00001", "C1", "S1", "T1", LessonKind::kOrdinary, {1, 1, 1});
    s.Lesson("00002", "C1", "S1", "T1", LessonKind::kOrdinary, {1, 2, 1});
    CoursePaike engine;
    test::Prepare(engine, s.doc);
    engine.PlaceXuankeFinal();
    QList<jgCourseAll> zixi;
    for (const jgCourseAll& l : test::LessonsOf(engine, "C1")) {
        if (l.type == LessonKind::kSelfStudy) zixi.append(l);
    }
    EXPECT_EQ(SortedCodes(zixi), (QList<int>{101, 131}));
    for (const jgCourseAll& l : zixi) EXPECT_TRUE(l.teacher.isEmpty());
    EXPECT_EQ(engine.zixi_left.Count(), 0);
}

// One day of two morning periods. T1 teaches C2 in period 2, so C1's lesson of T1 can only go to
// period 1, which holds a lesson of T2 that could move to period 2.
struct Crowded : Mornings {
    // C1 also owes one S2 hour; lesson 00001 is that hour, already placed.
    Crowded() : Mornings(1, 2) {
        Class("C2").Assign("T1", "C1", "S1", 1).Hours("C1", "S2", 1);
        Lesson("00001", "C1", "S2", "T2", LessonKind::kOrdinary, {1, 1, 1});
        Lesson("00002", "C2", "S1", "T1", LessonKind::kOrdinary, {1, 2, 1});
    }
};

// The lesson has no id or cell of its own; PlaceWithChecks has to find the cell for it.
jgCourseAll T1Lesson() {
    jgCourseAll lesson;
    lesson.type = LessonKind::kOrdinary;
    lesson.banji = Q("C1");
    lesson.subject = Q("S1");
    lesson.teacher = Q("T1");
    return lesson;
}

// With keep_existing 0, the S2 lesson at period 1 may move to the free period 2. That frees the
// only cell where T1 can teach C1.
TEST(PaikeRelaxedTest, AMovableLessonStepsAsideForTheLessonToPlace) {
    Crowded s;
    CoursePaike engine;
    engine.keep_existing = 0;
    test::Prepare(engine, s.doc);
    ASSERT_EQ(engine.PlaceWithChecks(T1Lesson()), 1);
    const QList<jgCourseAll> c1 = test::LessonsOf(engine, "C1");
    ASSERT_EQ(c1.size(), 2);
    EXPECT_EQ(c1[0].teacher, Q("T1"));
    EXPECT_EQ(c1[0].ts, (Timeslice{1, 1, 1}));
    EXPECT_EQ(c1[1].id, Q("00001"));  // moved with its id
    EXPECT_EQ(c1[1].ts, (Timeslice{1, 2, 1}));
    EXPECT_EQ(engine.xuanke_left.Count(), 0);
    EXPECT_EQ(engine.run.done.load(), 1);
}

// With keep 1 the S2 lesson may not move. With keep 0, raise_success 0 keeps the relaxed pass off.
// In both cases the T1 lesson is refused and C1 keeps only its lesson at 111.
TEST(PaikeRelaxedTest, ExistingLessonsStayAndTheOptionGatesThePass) {
    for (int keep : {1, 0}) {
        Crowded s;
        CoursePaike engine;
        engine.keep_existing = keep;
        engine.raise_success = keep;  // with keep 0 the option is off
        test::Prepare(engine, s.doc);
        EXPECT_EQ(engine.PlaceWithChecks(T1Lesson()), 0);
        EXPECT_EQ(test::CodesOf(test::LessonsOf(engine, "C1")), QList<int>{111});
        EXPECT_EQ(engine.run.done.load(), 0);
    }
}

}  // namespace
}  // namespace quorvan
