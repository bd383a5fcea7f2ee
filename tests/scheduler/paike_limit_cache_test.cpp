// The limits the engine reads once per run for a class and subject (the weekly limit of a part of day,
// the daily maximum and its maximum per part of day) and the counts per day and part of day it reads in
// one walk answer as the checker's own counting does, in states where those limits bind.

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <cstdint>
#include <random>

#include "scheduler/course_paike.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// How often a rule refused a cell in the states compared: a comparison that never met a refusal would
// prove nothing.
struct Refusals {
    int weekPart = 0;  // the weekly limit of the cell's part of day
    int dayPart = 0;   // the cell's day's maximum in its part of day
    int day = 0;       // the day's maximum
};

// Adds lessons of every class's assigned subjects at cells drawn from the seed, whatever the rules say:
// each assignment gets from none to all its periods, at most one lesson per class and cell, so the
// counts fall below, at and over the limits.
void PlaceAtRandom(CCourseDoc& doc, uint32_t seed) {
    std::mt19937 draw(seed);
    const QList<Timeslice>& cells = doc.current.SchoolInfo.timeslice_info.Items();
    const QList<jgTeacherXuanke> assignments = doc.current.tables.TeacherXuanke.ByTeacher();
    QHash<QString, QSet<int32_t>> taken;  // class: cell codes already holding a lesson
    for (const jgTeacherXuanke& a : assignments) {
        const int periods = static_cast<int>(draw() % static_cast<uint32_t>(a.num + 1));
        for (int n = 0; n < periods; ++n) {
            jgCourseAll lesson;
            lesson.ts = cells[static_cast<qsizetype>(draw() % static_cast<uint32_t>(cells.size()))];
            if (lesson.ts.part != 1 && lesson.ts.part != 2) continue;
            if (taken[a.banji].contains(lesson.ts.Code())) continue;
            taken[a.banji].insert(lesson.ts.Code());
            lesson.type = static_cast<int32_t>(LessonKind::kOrdinary);
            lesson.banji = a.banji;
            lesson.subject = a.subject;
            lesson.teacher = a.teacher;
            ASSERT_TRUE(doc.AddCourse(0, 1, lesson));
        }
    }
}

// For every class and subject with a limit on parts of the day or on days, at every cell of the school:
// the engine's subject rules answer, from its limits read for the run and from the counts read in one
// walk, what the checker answers from the constraint tables and its own counts.
void ExpectCachedLimitsAnswerAsTheChecker(CoursePaike& engine, Refusals& refusals) {
    const DocData& data = engine.doc->current;
    const CourseCheck& check = engine.check;
    const QList<Timeslice>& cells = data.SchoolInfo.timeslice_info.Items();
    for (int i = 0; i < data.tables.BanjiInfo.Count(); ++i) {
        for (int j = 0; j < data.tables.SubjectInfo.Count(); ++j) {
            const QString b = data.tables.BanjiInfo.GetAt(i).id;
            const QString s = data.tables.SubjectInfo.GetAt(j).id;
            const SubjectRulesInUse& use = engine.SubjectRulesOf(b, s);
            if (!use.weekWubie && !use.dayNum) continue;
            ASSERT_NE(engine.SubjectLimitsAt(use), nullptr);
            CourseAllSet::BanjiSubjectDays days;
            data.CourseAll.CountBanjiSubjectDays(b, s, days);
            const SubjectCounts counts{&days, nullptr};
            for (const Timeslice& ts : cells) {
                const bool weekPart = !use.weekWubie || check.SubjectWeekWubieNumOk(b, s, ts);
                const bool dayPart = !use.dayNum || check.SubjectWubieDayNumOk(b, s, ts);
                const bool day = !use.dayNum || check.SubjectDayNumOk(b, s, ts.day);
                refusals.weekPart += weekPart ? 0 : 1;
                refusals.dayPart += dayPart ? 0 : 1;
                refusals.day += day ? 0 : 1;
                const bool open = (!use.slot || check.IsSubjectSlotOpen(b, s, ts)) &&
                                  (!use.weekKejie || check.SubjectWeekKejieNumOk(b, s, ts));
                const bool wholeDay = (!use.jiange || check.SubjectJiangeOk(b, s, ts)) && day &&
                                      (!use.dayHuchi || check.SubjectDayHuchiOk(b, s, ts));
                const auto where = [&] {
                    return (b + u' ' + s + u' ' + QString::number(ts.Code())).toStdString();
                };
                EXPECT_EQ(engine.SubjectCellRulesOk(b, s, ts, true, false, use), open && weekPart && dayPart)
                    << where();
                EXPECT_EQ(engine.SubjectCellRulesOk(b, s, ts, true, false, use, &counts),
                          open && weekPart && dayPart)
                    << where();
                // Without the daily maximums the engine leaves the part of day's maximum out.
                EXPECT_EQ(engine.SubjectCellRulesOk(b, s, ts, false, false, use, &counts), open && weekPart)
                    << where();
                EXPECT_EQ(engine.SubjectDayRulesOk(b, s, ts, true, use), wholeDay) << where();
                EXPECT_EQ(engine.SubjectDayRulesOk(b, s, ts, true, use, &counts), wholeDay) << where();
            }
        }
    }
}

// The sample school with limits on parts of the day (a weekly afternoon limit of Chinese, a morning
// maximum of mathematics per day, besides every subject's daily maximum): the states after seeded runs,
// where the engine filled the limits, and seeded states that ignore them.
TEST(PaikeLimitCacheTest, CachedSubjectLimitsAnswerAsTheCheckerCounts) {
    CCourseDoc school;
    FillSampleSchool(school, SampleSize::kMedium, 2, false, true);
    Refusals afterRuns;
    for (uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(testing::Message() << "run with seed " << seed);
        CoursePaike engine;
        engine.LoadFromDocument(school);
        engine.SetBanjiList(school.current.tables.BanjiInfo);
        engine.seed = seed;
        engine.StartRun();
        engine.Run();
        ASSERT_GT(engine.doc->added_courses.Count(), 0);
        ExpectCachedLimitsAnswerAsTheChecker(engine, afterRuns);
    }
    Refusals random;
    for (uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(testing::Message() << "random state " << seed);
        CoursePaike engine;
        engine.LoadFromDocument(school);
        engine.SetBanjiList(school.current.tables.BanjiInfo);
        PlaceAtRandom(*engine.doc, seed);
        ExpectCachedLimitsAnswerAsTheChecker(engine, random);
    }
    for (const Refusals& r : {afterRuns, random}) {
        EXPECT_GT(r.weekPart, 0);
        EXPECT_GT(r.dayPart, 0);
        EXPECT_GT(r.day, 0);
    }
}

}  // namespace
}  // namespace quorvan
