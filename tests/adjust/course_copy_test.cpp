/*
 * Tests CopyCoursesByRequest on a fixture whose class 00101 has two Monday lessons. Requests copy
 * the lessons of chosen classes either from one day to other days, with a repeat count, or from
 * one cell to another. The cases check which days end up holding the lessons, the added count and
 * the single 121 announcement. They also check that copies keep the lock, carry copy_flag and get
 * new ids, that cells where the teacher is busy are skipped, and that merged courses are copied
 * for both listed classes. The last test checks the order in which invalid requests are refused.
 */
#include "adjust/presenters/course_copy.h"

#include <gtest/gtest.h>

#include "rules/rules_fixture.h"
#include "test_text.h"

namespace quorvan {
namespace {

using namespace rules_fixture;

// Monday of class 00101: 语文 (张老师, locked) in morning period 1 and 数学 (李老师) in morning period 2.
struct CopyFixture : Fixture {
    std::vector<int> hints;
    CopyFixture() {
        jgCourseAll a = Ordinary("L0001", "00101", "S01", "T01", Mor(1, 1));
        a.lock = 1;
        Put(doc, {a, Ordinary("L0002", "00101", "S02", "T02", Mor(1, 2))});
        // Records every hint so each test can expect exactly one announcement for a copy.
        doc.AddObserver([this](int hint, const void*) { hints.push_back(hint); });
    }
    // The days on which the class has 语文 in morning period 1.
    std::vector<int> DaysOf(const char* banji, const char* subject, int period) const {
        std::vector<int> days;
        for (int day = 1; day <= 5; ++day) {
            // Only days 1 to 5 are looked at; a negative index means the class has nothing in that
            // cell.
            const int at = doc.current.CourseAll.FindFirstBanjiAt(Q(banji), Mor(day, period));
            if (at >= 0 && doc.current.CourseAll.GetAtInBanjiOrder(at).subject == Q(subject))
                days.push_back(day);
        }
        return days;
    }
    jgCourseAll LessonAt(const char* banji, Timeslice ts) const {
        const int at = doc.current.CourseAll.FindFirstBanjiAt(Q(banji), ts);
        // A default record, with type kNone, when the class has nothing in that cell.
        return at < 0 ? jgCourseAll() : doc.current.CourseAll.GetAtInBanjiOrder(at);
    }
};

// A by-day request; the class list defaults to 00101 alone.
CourseCopyRequest ByDay(int from, int to, int repeat, QList<QString> classes = {Q("00101")}) {
    CourseCopyRequest r;
    r.sourceDay = from;
    r.targetDay = to;
    r.repeat = repeat;
    r.classes = classes;
    return r;
}

TEST(CourseCopyTest, ByDayWithRepeats) {
    const struct Case {
        int from, to, repeat;
        std::vector<int> days;
    } cases[] = {
        {1, 2, 0, {1, 2}},          {1, 2, 2, {1, 2, 3, 4}}, {1, 4, 2, {1, 4}},
        {1, 2, 9, {1, 2, 3, 4, 5}}, {1, 2, -3, {1, 2}},
    };
    for (const Case& c : cases) {
        CopyFixture f;
        const CourseCopyResult r = CopyCoursesByRequest(f.doc, ByDay(c.from, c.to, c.repeat));
        EXPECT_EQ(r.refusal, QString());
        EXPECT_EQ(f.DaysOf("00101", "S01", 1), c.days) << c.from << "->" << c.to << " x" << c.repeat;
        EXPECT_EQ(f.DaysOf("00101", "S02", 2), c.days);
        // Two lessons for every new day, for example 2 × (4 − 1) = 6 for days {1, 2, 3, 4}.
        EXPECT_EQ(r.added, 2 * static_cast<int>(c.days.size() - 1));
        EXPECT_EQ(f.hints, std::vector<int>{121});
    }
}

TEST(CourseCopyTest, CopiesKeepTheLockAndCarryTheCopyFlagAndSkipBusyTargets) {
    CopyFixture f;
    Put(f.doc, {Ordinary("L0003", "00102", "S02", "T02", Mor(2, 2))});  // 李老师 busy on Tuesday
    const CourseCopyResult r = CopyCoursesByRequest(f.doc, ByDay(1, 2, 0));
    // Only L0001 is copied, because T02 is already busy at day 2, morning 2 where L0002 would go.
    EXPECT_EQ(r.added, 1);
    const jgCourseAll copy = f.LessonAt("00101", Mor(2, 1));
    EXPECT_EQ(copy.subject, Q("S01"));
    EXPECT_EQ(copy.lock, 1);
    EXPECT_EQ(copy.copy_flag, 1);
    EXPECT_NE(copy.id, Q("L0001"));
    EXPECT_EQ(f.LessonAt("00101", Mor(2, 2)).type, LessonKind::kNone);
    EXPECT_EQ(f.LessonAt("00102", Mor(2, 2)).id, Q("L0003"));
}

TEST(CourseCopyTest, SpecialCourseOfSeveralClassesOnce) {
    CopyFixture f;
    AddHebanke(f.doc, "H01", "T03", "S02", {"00102", "00103"});
    Put(f.doc, {Lesson("H0001", "00102", "S02", "T03", LessonKind::kMerged, Mor(1, 3), "H01"),
                Lesson("H0002", "00103", "S02", "T03", LessonKind::kMerged, Mor(1, 3), "H01")});
    CourseCopyRequest r;
    r.byDay = false;
    r.sourceCell = Mor(1, 3);
    r.targetCell = Mor(1, 4);
    // The classes are listed in reverse order, yet both halves of the merged course are copied.
    r.classes = {Q("00103"), Q("00102")};
    EXPECT_EQ(CopyCoursesByRequest(f.doc, r).added, 2);
    EXPECT_EQ(f.LessonAt("00102", Mor(1, 4)).type, LessonKind::kMerged);
    EXPECT_EQ(f.LessonAt("00103", Mor(1, 4)).type, LessonKind::kMerged);

    QList<jgcopy_course> plan;
    jgCourseAll a = Lesson("H0001", "00102", "S02", "T03", LessonKind::kMerged, Mor(1, 3), "H01");
    jgCourseAll b = a;
    b.id = Q("H0002");
    b.banji = Q("00103");
    a.other_id = b.other_id = Q("H01");
    // A second entry for the same lesson id replaces the first one's target, so Mor(2,4) wins.
    // Entries are kept in id order, so b, inserted first, ends up second.
    InsertCopyPlan(plan, {b, Mor(1, 4), 0});
    InsertCopyPlan(plan, {a, Mor(1, 4), 0});
    InsertCopyPlan(plan, {a, Mor(2, 4), 0});
    ASSERT_EQ(plan.size(), 2);
    EXPECT_EQ(plan[0].lesson.id, Q("H0001"));  // id order
    EXPECT_EQ(plan[0].target, Mor(2, 4));
    EXPECT_EQ(plan[1].lesson.id, Q("H0002"));
}

TEST(CourseCopyTest, ChecksInOrder) {
    CopyFixture f;
    const auto byCell = [](Timeslice from, Timeslice to, QList<QString> classes) {
        CourseCopyRequest r;
        r.byDay = false;
        r.sourceCell = from;
        r.targetCell = to;
        r.classes = classes;
        return r;
    };
    const QList<QString> one{Q("00101")};
    const struct Case {
        CourseCopyRequest request;
        const char* refusal;
    } cases[] = {
        {ByDay(0, 0, 0, {}), "请设置原星期!"},
        {ByDay(1, 0, 0, {}), "请设置目标星期!"},
        {ByDay(7, 9, 0, {}), "原星期无效!"},
        {ByDay(1, 9, 0, {}), "目标星期无效!"},
        {ByDay(2, 2, 0, {}), "原星期与目标星期不能一样!"},
        {ByDay(1, 2, 0, {}), "请至少选中一个班级!"},
        {byCell(Timeslice(0, 0, -1), Mor(1, 1), {}), "请设置原课节!"},
        {byCell(Mor(1, 1), Timeslice(0, 0, -1), {}), "请设置目标课节!"},
        {byCell(Mor(1, 9), Mor(1, 1), {}), "原课节无效!"},
        {byCell(Mor(1, 1), Aft(1, 9), {}), "目标课节无效!"},
        {byCell(Mor(1, 1), Mor(1, 1), {}), "原课节与目标课节不能一样!"},
        {byCell(Mor(1, 1), Mor(1, 3), {}), "请至少选中一个班级!"},
        {byCell(Mor(1, 1), Mor(1, 3), one), ""},
    };
    for (const Case& c : cases) {
        const int before = f.doc.current.CourseAll.Count();
        EXPECT_EQ(CopyCoursesByRequest(f.doc, c.request).refusal, Q(c.refusal));
        // A refused request must leave the lessons untouched. The accepted last case may add
        // lessons, so it is not counted.
        if (*c.refusal) {
            EXPECT_EQ(f.doc.current.CourseAll.Count(), before) << c.refusal;
        }
    }
}

}  // namespace
}  // namespace quorvan
