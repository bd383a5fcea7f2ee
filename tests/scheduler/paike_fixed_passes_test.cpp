// The passes that place lessons at given cells: the fixed lessons of subjects, the head teachers'
// cells and the morning reading in front of the first morning period.

#include <gtest/gtest.h>

#include "paike_fixture.h"
#include "scheduler/course_paike.h"
#include "scheduler/paike_texts.h"

namespace quorvan {
namespace {

using test::Q;

constexpr Timeslice kMon2{1, 2, 1};

// One class with two teachers of S1 (T1 assigned 3, T2 assigned 1) and a self-study subject Z.
struct Fixed : test::SmallSchool {
    Fixed() : SmallSchool(3, {1, 4, 2, 2}) {
        Subject("S1", 1).Subject("Z", 4).Class("C1").Class("C2").Teacher("T1").Teacher("T2");
        Assign("T1", "C1", "S1", 3).Assign("T2", "C1", "S1", 1).Hours("C1", "Z", 2);
    }
    QString Cell(Timeslice ts) const { return doc.current.SchoolInfo.TimesliceText(ts); }
    // S1 of C1 needs a room of kind K, and a must mark on Monday's second period.
    void MarkNeedingRoom() {
        RoomKind("K");
        t().GradeXuanke.Remove(Q("C1"), Q("S1"));
        Hours("C1", "S1", 4, "K");
        SubjectMark("C1", "S1", kMon2, 2);
    }
};

jgCourseAll OnlyLessonAt(const CoursePaike& engine, const char* banji, Timeslice ts) {
    const CourseAllSet& all = engine.doc->current.CourseAll;
    const int at = all.FindFirstBanjiAt(Q(banji), ts);
    EXPECT_EQ(at, all.FindLastBanjiAt(Q(banji), ts));
    return all.GetAtInBanjiOrder(at);
}

TEST(PaikeGudingkeTest, AMustMarkBecomesALessonOfAnAssignedTeacher) {
    Fixed s;
    s.SubjectMark("C1", "S1", kMon2, 2).SubjectMark("C1", "S1", {9, 1, 1}, 2);  // day 9 is not scheduled
    CoursePaike engine;
    test::Prepare(engine, s.doc);
    engine.PlaceGudingke();
    const jgCourseAll lesson = OnlyLessonAt(engine, "C1", kMon2);
    EXPECT_EQ(lesson.teacher, Q("T1"));
    EXPECT_EQ(lesson.type, LessonKind::kOrdinary);
    EXPECT_EQ(lesson.lock, 0);
    EXPECT_EQ(engine.doc->current.CourseAll.Count(), 1);
    EXPECT_EQ(engine.xuanke_left.GetAt(engine.xuanke_left.Find(Q("T1"), Q("C1"), Q("S1"))).num, 2);
    EXPECT_EQ(engine.run.done.load(), 1);
    EXPECT_TRUE(engine.run.Log().isEmpty());
}

TEST(PaikeGudingkeTest, TeachersAreTriedByTheirMarkAtTheCell) {
    struct Case {
        int t1Tag, t2Tag;
        const char* teacher;  // who gets the lesson; empty: nobody
    } cases[] = {{0, 2, "T2"}, {0, 0, "T1"}, {3, 0, "T2"}, {4, 1, "T2"}, {4, 4, ""}};
    for (const Case& c : cases) {
        Fixed s;
        s.SubjectMark("C1", "S1", kMon2, 2);
        if (c.t1Tag) s.TeacherMark("T1", kMon2, c.t1Tag);
        if (c.t2Tag) s.TeacherMark("T2", kMon2, c.t2Tag);
        CoursePaike engine;
        test::Prepare(engine, s.doc);
        engine.PlaceGudingke();
        const QList<jgCourseAll> lessons = test::LessonsOf(engine, "C1");
        if (*c.teacher == 0) {
            EXPECT_TRUE(lessons.isEmpty());
            EXPECT_EQ(engine.run.Log(),
                      PaikeText::kGudingTeachersExcluded + QStringLiteral("C1  S1  ") + s.Cell(kMon2));
        } else {
            ASSERT_EQ(lessons.size(), 1);
            EXPECT_EQ(lessons[0].teacher, Q(c.teacher)) << c.t1Tag << " " << c.t2Tag;
        }
    }
}

TEST(PaikeGudingkeTest, RefusalsAreLoggedPerCandidateWithTheirDescriptions) {
    Fixed s;
    s.SubjectMark("C1", "S1", kMon2, 2);
    s.Lesson("00001", "C2", "S1", "T1", LessonKind::kOrdinary, kMon2);  // T1 teaches C2 then
    s.TeacherMark("T2", kMon2, 3);
    s.SubjectMark("C1", "S1", {1, 1, 3}, 2);  // a regular subject in the evening
    CoursePaike engine;
    test::Prepare(engine, s.doc);
    engine.PlaceGudingke();
    // Marks are handled from the last gathered (the evening one) to the first.
    EXPECT_EQ(engine.run.Log(), PaikeText::kGudingEveningOnly + QStringLiteral("C1  S1  ") +
                                    s.Cell({1, 1, 3}) + PaikeText::kGudingTeacherBusy +
                                    QStringLiteral("C1  S1  T1") + s.Cell(kMon2));
    EXPECT_EQ(OnlyLessonAt(engine, "C1", kMon2).teacher, Q("T2"));
}

TEST(PaikeGudingkeTest, SelfStudyMarksNeedNoTeacherAndNoPartOfDay) {
    Fixed s;
    s.SubjectMark("C1", "Z", {2, 1, 3}, 2);
    CoursePaike engine;
    test::Prepare(engine, s.doc);
    engine.PlaceGudingke();
    const jgCourseAll lesson = OnlyLessonAt(engine, "C1", {2, 1, 3});
    EXPECT_EQ(lesson.type, LessonKind::kSelfStudy);
    EXPECT_TRUE(lesson.teacher.isEmpty());
    EXPECT_EQ(engine.zixi_left.GetAt(0).num, 1);
}

TEST(PaikeGudingkeTest, ASchoolWithOneRoomTakesItWithoutADraw) {
    Fixed s;
    s.MarkNeedingRoom();
    s.Room("K01", "K");
    CoursePaike engine;
    test::Prepare(engine, s.doc);
    engine.PlaceGudingke();
    EXPECT_EQ(OnlyLessonAt(engine, "C1", kMon2).JiaoshiBanji, Q("K01"));
}

TEST(PaikeGudingkeTest, NoUsableRoomIsLoggedWithTheRoomKind) {
    Fixed s;
    s.MarkNeedingRoom();
    s.Room("K01", "K", 30).Room("K02", "K", 30);  // too small for 40 pupils
    CoursePaike engine;
    test::Prepare(engine, s.doc);
    engine.PlaceGudingke();
    const QString cell = s.Cell(kMon2);
    EXPECT_EQ(engine.run.Log(), PaikeText::kGudingNoRoom + QStringLiteral("C1  S1  T1  K  ") + cell +
                                    PaikeText::kGudingNoRoom + QStringLiteral("C1  S1  T2  K  ") + cell);
    EXPECT_TRUE(test::LessonsOf(engine, "C1").isEmpty());
}

TEST(PaikeBanzhurenTest, HeadTeachersTakeTheFixedCellsLockedLargestRemainderFirst) {
    Fixed s;
    s.Subject("S2", 1).Teacher("T3").Assign("T3", "C1", "S2", 2);
    for (const char* head : {"T1", "T3"}) {
        jgBanzhuren b;
        b.banji = Q("C1");
        b.teacher = Q(head);
        s.t().Banzhuren.Add(b);
    }
    for (Timeslice ts : {Timeslice{1, 1, 1}, Timeslice{2, 1, 1}, Timeslice{3, 1, 1}, Timeslice{9, 1, 1}})
        s.t().Banzhuren_guding_timeslice.Insert(ts);
    s.Lesson("00001", "C2", "S1", "T1", LessonKind::kOrdinary, {1, 1, 1});  // T1 busy on day 1
    CoursePaike engine;
    test::Prepare(engine, s.doc);
    engine.PlaceBanzhurenDaytime();
    const QList<jgCourseAll> lessons = test::LessonsOf(engine, "C1");
    ASSERT_EQ(lessons.size(), 3);
    // T1 (3 open) goes first from the highest code down and is busy on day 1, where T3 (2 open) teaches.
    EXPECT_EQ(test::CodesOf(lessons), (QList<int>{111, 211, 311}));
    EXPECT_EQ(lessons[0].teacher, Q("T3"));
    EXPECT_EQ(lessons[1].teacher, Q("T1"));
    EXPECT_EQ(lessons[2].teacher, Q("T1"));
    for (const jgCourseAll& l : lessons) EXPECT_EQ(l.lock, 1);
    EXPECT_EQ(engine.xuanke_left.GetAt(engine.xuanke_left.Find(Q("T1"), Q("C1"), Q("S1"))).num, 1);
    EXPECT_EQ(engine.run.done.load(), 3);
}

TEST(PaikeZaoduTest, MorningReadingGoesBeforeTheLinkedFirstPeriodOnlyAtScheduledCells) {
    Fixed s;
    s.Subject("R", 2).Assign("T1", "C1", "R", 3);
    InsertZhengkeZaodu(s.t().ZhengkeZaodu, Q("S1"), Q("R"));
    s.doc.MutableCurrent().SchoolInfo.timeslice_info.Remove({2, 1, 0});  // no morning reading on day 2
    for (int day = 1; day <= 3; ++day)
        s.Lesson(qPrintable(QStringLiteral("0000%1").arg(day)), "C1", "S1", day == 3 ? "T2" : "T1",
                 LessonKind::kOrdinary, {day, 1, 1});
    CoursePaike engine;
    test::Prepare(engine, s.doc);
    engine.PlaceXuankeZaodu(1);
    QList<int> reading;
    for (const jgCourseAll& l : test::LessonsOf(engine, "C1")) {
        if (l.subject == Q("R")) reading.append(l.ts.Code());
    }
    // Day 2 has no morning-reading cell, day 3's first period is another teacher's.
    EXPECT_EQ(reading, QList<int>{101});
    EXPECT_EQ(engine.xuanke_left.GetAt(engine.xuanke_left.Find(Q("T1"), Q("C1"), Q("R"))).num, 2);
}

}  // namespace
}  // namespace quorvan
