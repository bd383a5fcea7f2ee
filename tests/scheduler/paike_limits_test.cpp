// The per-day and consecutive-period limits in a whole run, at their boundary: as many lessons as the
// limit allows are placed, and the one over it is refused, on a day that has room for more.

#include <gtest/gtest.h>

#include <functional>

#include "paike_fixture.h"
#include "scheduler/course_paike.h"
#include "timetable_checks.h"

namespace quorvan {
namespace {

using test::Q;

TEST(PaikeLimitsTest, ALimitAllowsExactlyItsNumberOfLessons) {
    struct Case {
        const char* name;
        int periods;  // morning periods of the one day
        int hours;    // periods of S1 for C1 with T1
        std::function<void(DocTables&)> limit;
        int placed;
    } cases[] = {
        {"科目每天节数 2 of 3 periods", 4, 3,
         [](DocTables& t) {
             jgSubjectResDayNum r;
             r.grade = Q("C1"), r.subject = Q("S1"), r.Xingqi = 1, r.DayNum = 2;
             t.SubjectResDayNum.Insert(r);
         },
         2},
        {"教师每天节数 2 of 3 periods", 4, 3,
         [](DocTables& t) {
             jgTeacherResDayNum r;
             r.teacher = Q("T1"), r.Xingqi = 1, r.DayNum = 2;
             t.TeacherResDayNum.Insert(r);
         },
         2},
        // Two periods in a row fill a two-period morning; three periods in a three-period morning
        // would make a run of three.
        {"教师连排节数 2 in a morning of 2", 2, 2,
         [](DocTables& t) {
             t.teacher_res_liangpai.Insert(jgteacher_res_liangpai{1, 2, Q("T1")});
         },
         2},
        {"教师连排节数 2 in a morning of 3", 3, 3,
         [](DocTables& t) {
             t.teacher_res_liangpai.Insert(jgteacher_res_liangpai{1, 2, Q("T1")});
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SmallSchool s(1, {0, c.periods, 0, 0});
        s.Subject("S1", 1).Class("C1").Teacher("T1").Assign("T1", "C1", "S1", c.hours);
        c.limit(s.t());
        for (uint32_t seed : {1u, 2u, 3u}) {
            CoursePaike engine;
            engine.SetBanjiList(s.doc.current.tables.BanjiInfo);
            engine.LoadFromDocument(s.doc);
            engine.seed = seed;
            engine.StartRun();
            engine.Run();
            EXPECT_EQ(engine.doc->added_courses.Count(), c.placed) << "seed " << seed;
            test::ExpectLimitsHeld(engine.doc->current, engine.liantang_courses);
        }
    }
}

// The consecutive-period pass places its blocks without the subjects' per-day limits by default, but
// starts a block only on a day where the class's subject is still below its limit: with one lesson of
// the subject already on the one day, a limit of 2 leaves room for a block of two, a limit of 1 none.
TEST(PaikeLimitsTest, ABlockStartsOnlyOnADayBelowTheSubjectsLimit) {
    struct Case {
        int dayNum;
        int blockLessons;
    } cases[] = {{2, 2}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayNum);
        test::SmallSchool s(1, {0, 4, 0, 0});
        s.Subject("S1", 1).Class("C1").Teacher("T1").Assign("T1", "C1", "S1", 3).Liantang("C1", "S1", 1, 2);
        s.Lesson("00001", "C1", "S1", "T1", LessonKind::kOrdinary, {1, 1, 1});
        jgSubjectResDayNum r;
        r.grade = Q("C1"), r.subject = Q("S1"), r.Xingqi = 1, r.DayNum = c.dayNum;
        s.t().SubjectResDayNum.Insert(r);
        CoursePaike engine;
        test::Prepare(engine, s.doc);
        engine.PlaceLiantang();
        EXPECT_EQ(engine.liantang_courses.Count(), c.blockLessons);
    }
}

}  // namespace
}  // namespace quorvan
