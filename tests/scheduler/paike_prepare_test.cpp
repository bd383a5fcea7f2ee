// Run preparation: what remains to be placed for the selected classes, with the lessons already in the
// timetable counted as placed, and the run's total.

#include <gtest/gtest.h>

#include "document/doc_fixture.h"
#include "paike_fixture.h"
#include "scheduler/course_paike.h"

namespace quorvan {
namespace {

using test::Q;

// Two classes; only C1 is selected for the run.
struct Prepared : test::SmallSchool {
    Prepared() : SmallSchool(5, {1, 4, 4, 2}) {
        Subject("S1", 1).Subject("X", 1).Subject("Z", 4).Subject("R", 2).Subject("E", 3);
        Class("C1").Class("C2").Teacher("T1").Teacher("T2").Teacher("T3");
        Assign("T1", "C1", "S1", 3);
        Assign("T2", "C2", "S1", 3);
        Hours("C1", "Z", 4);  // no teacher: four self-study periods
        Hours("C1", "X", 2);  // uncovered, but a regular subject
    }

    // Prepares an engine with C1 selected.
    void Run(CoursePaike& engine) {
        engine.LoadFromDocument(doc);
        BanjiInfoSet selection;
        selection.Add(t().BanjiInfo.GetById(Q("C1")));
        engine.SetBanjiList(selection);
        engine.ChushiHuaXuanke();
    }
};

int OpenPeriods(const OpenXuankeTable& table, const char* teacher, const char* banji, const char* subject) {
    const int at = table.Find(Q(teacher), Q(banji), Q(subject));
    return at < 0 ? 0 : table.GetAt(at).num;
}

TEST(PaikePrepareTest, AssignmentsOfTheSelectedClassesLessTheirPlacedLessons) {
    struct Case {
        int placed;        // lessons of (C1, S1, T1) already in the timetable
        int otherTeacher;  // lessons of (C1, S1) with another teacher
        int open;          // what remains of the assignment of 3
    } cases[] = {{0, 0, 3}, {2, 0, 1}, {3, 0, 0}, {4, 0, 0}, {0, 2, 3}};
    for (const Case& c : cases) {
        Prepared s;
        int id = 1;
        for (int i = 0; i < c.placed; ++i)
            s.Lesson(qPrintable(QStringLiteral("%1").arg(id++, 5, 10, QChar(u'0'))), "C1", "S1", "T1",
                     LessonKind::kOrdinary, {1 + i, 1, 1});
        for (int i = 0; i < c.otherTeacher; ++i)
            s.Lesson(qPrintable(QStringLiteral("%1").arg(id++, 5, 10, QChar(u'0'))), "C1", "S1", "T3",
                     LessonKind::kOrdinary, {1 + i, 2, 1});
        CoursePaike engine;
        s.Run(engine);
        EXPECT_EQ(OpenPeriods(engine.xuanke_left, "T1", "C1", "S1"), c.open)
            << c.placed << " " << c.otherTeacher;
        EXPECT_EQ(engine.xuanke_left.Find(Q("T1"), Q("C1"), Q("S1")) >= 0, c.open > 0);
        EXPECT_EQ(engine.xuanke_left.Find(Q("T2"), Q("C2"), Q("S1")), -1);  // C2 is not selected
    }
}

// Counting an assignment down to nothing closes it in place: every query and walk then answers as if
// it had been removed, and the assignments left keep their orders.
TEST(PaikePrepareTest, OpenPeriodsCountedDownLeaveTheQueriesAsRemoved) {
    auto assignment = [](const char* teacher, const char* banji, const char* subject, int num) {
        jgTeacherXuanke r;
        r.teacher = Q(teacher);
        r.banji = Q(banji);
        r.subject = Q(subject);
        r.num = num;
        return r;
    };
    TeacherXuankeTable source;
    source.Insert(assignment("T2", "C1", "S1", 2));
    source.Insert(assignment("T1", "C1", "S1", 1));
    source.Insert(assignment("T1", "C2", "S2", 3));
    source.Insert(assignment("T1", "C1", "S2", 0));  // no periods: it stays until counted down
    OpenXuankeTable open;
    open.Assign(source);
    ASSERT_EQ(open.Count(), 4);

    EXPECT_EQ(open.SubtractNum(Q("T1"), Q("C2"), Q("S2"), 1), 2);
    EXPECT_EQ(open.SubtractNum(Q("T1"), Q("C1"), Q("S1"), 1), 0);
    EXPECT_EQ(open.SubtractNum(Q("T1"), Q("C1"), Q("S1"), 1), 0);  // closed: nothing left to count
    EXPECT_EQ(open.Count(), 3);
    EXPECT_EQ(open.Find(Q("T1"), Q("C1"), Q("S1")), -1);
    EXPECT_TRUE(open.HasBanjiSubject(Q("C1"), Q("S1")));  // T2 still teaches it
    EXPECT_EQ(open.GetAt(open.Find(Q("T1"), Q("C2"), Q("S2"))).num, 2);

    QStringList ofTeacher, ofPair;
    open.ForEachOfTeacher(Q("T1"), [&](const jgTeacherXuanke& r) {
        ofTeacher << r.banji + r.subject;
        return true;
    });
    open.ForEachOfBanjiSubject(Q("C1"), Q("S1"), [&](const jgTeacherXuanke& r) {
        ofPair << r.teacher;
        return true;
    });
    EXPECT_EQ(ofTeacher, QStringList({Q("C1S2"), Q("C2S2")}));
    EXPECT_EQ(ofPair, QStringList({Q("T2")}));

    // The table of what is open holds the same records in the same orders as one counted down in place.
    source.SubtractNum(Q("T1"), Q("C2"), Q("S2"), 1);
    source.SubtractNum(Q("T1"), Q("C1"), Q("S1"), 1);
    const TeacherXuankeTable rebuilt = open.ToTable();
    EXPECT_EQ(rebuilt.ByTeacher(), source.ByTeacher());
    EXPECT_EQ(rebuilt.ByBanji(), source.ByBanji());
    EXPECT_EQ(open.OpenByTeacher(), source.ByTeacher());
}

TEST(PaikePrepareTest, SelfStudyPeriodsWithoutTeacherOnlyForSelfStudySubjects) {
    Prepared s;
    s.Lesson("00001", "C1", "Z", "", LessonKind::kSelfStudy, {1, 1, 2});
    CoursePaike engine;
    s.Run(engine);
    ASSERT_EQ(engine.zixi_left.Count(), 1);
    const jgTeacherXuanke entry = engine.zixi_left.GetAt(0);
    EXPECT_EQ(entry.banji, Q("C1"));
    EXPECT_EQ(entry.subject, Q("Z"));
    EXPECT_TRUE(entry.teacher.isEmpty());
    EXPECT_EQ(entry.num, 3);
    EXPECT_EQ(engine.run.total.load(), 3 + 3);
}

TEST(PaikePrepareTest, SpecialCoursesBySelectionAndPlacedCells) {
    Prepared s;
    // A merged-class course of C1 and C2 for 4 periods, one of them placed (a lesson in each class).
    jghebanke merged = fixture::Hebanke("0001", "T3", "S1", {"C1", "C2"});
    merged.course.num = 4;
    AddHebankeCourse(s.t().Hebanke, merged);
    jgCourseAll l1 = fixture::Lesson("00011", "C1", "S1", "T3", LessonKind::kMerged, {2, 2, 2}, "0001");
    jgCourseAll l2 = fixture::Lesson("00012", "C2", "S1", "T3", LessonKind::kMerged, {2, 2, 2}, "0001");
    s.doc.AddCourse(0, 0, l1);
    s.doc.AddCourse(0, 0, l2);
    // Alternate-week courses: one of C1 and C2 (not every class selected), one of C1 alone with 2
    // periods, one placed (two lessons, one per week side, at one cell).
    jgdanshuangke both = fixture::Danshuangke("0101", {"C1", "C2"}, "S1", "T1", "T2");
    AddDanshuangkeCourse(s.t().DanshuangKe, both);
    jgdanshuangke alone = fixture::Danshuangke("0102", {"C1"}, "X", "T1", "T2");
    alone.num = 2;
    AddDanshuangkeCourse(s.t().DanshuangKe, alone);
    jgCourseAll d1 = fixture::Lesson("00021", "C1", "X", "T1", LessonKind::kAlternate, {3, 3, 1}, "0102");
    d1.ds = 1;
    jgCourseAll d2 = fixture::Lesson("00022", "C1", "X", "T2", LessonKind::kAlternate, {3, 3, 1}, "0102");
    d2.ds = 2;
    s.doc.AddCourse(0, 0, d1);
    s.doc.AddCourse(0, 0, d2);
    // A combined course of C1 and C2 for 3 periods.
    jgzuheke combined = fixture::Zuheke("0201", {"C1", "C2"}, {{"T1", "S1"}, {"T2", "X"}});
    combined.num = 3;
    AddZuhekeCourse(s.t().zuheke, combined);

    CoursePaike engine;
    s.Run(engine);
    ASSERT_EQ(engine.hebanke_left.CoursesById().size(), 1);
    EXPECT_EQ(engine.hebanke_left.CoursesById()[0].num, 3);  // one cell, however many classes
    EXPECT_EQ(engine.hebanke_left.PairsById().size(), 2);    // both classes come along
    ASSERT_EQ(engine.danshuangke_left.Ids().size(), 1);
    EXPECT_EQ(engine.danshuangke_left.Ids()[0].id, Q("0102"));
    EXPECT_EQ(engine.danshuangke_left.Ids()[0].num, 1);
    ASSERT_EQ(engine.zuheke_left.Ids().size(), 1);
    EXPECT_EQ(engine.zuheke_left.Ids()[0].num, 3);
    // Assignment 3 + self-study 4 + merged 3 + alternate 1 + combined 3.
    EXPECT_EQ(engine.run.total.load(), 3 + 4 + 3 + 1 + 3);
}

TEST(PaikePrepareTest, NothingSelectedMeansNothingToPlace) {
    Prepared s;
    CoursePaike engine;
    engine.LoadFromDocument(s.doc);
    engine.ChushiHuaXuanke();
    EXPECT_EQ(engine.xuanke_left.Count() + engine.zixi_left.Count(), 0);
    EXPECT_EQ(engine.run.total.load(), 0);
    EXPECT_EQ(engine.liantang_list.size(), s.t().SubjectLiantang.Count());
}

}  // namespace
}  // namespace quorvan
