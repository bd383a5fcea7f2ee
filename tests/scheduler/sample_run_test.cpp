// Runs of the engine on the sample schools: the timetable it builds has no clash, holds every per-day
// and consecutive-period limit, and every lesson it placed passes the move check of its own cell.

#include <gtest/gtest.h>

#include "scheduler/course_paike.h"
#include "timetable_checks.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

struct SampleCase {
    SampleSize size;
    uint32_t seed;
    bool constraints = false;  // the sample's heavier constraints (consecutive-period limits among them)
};

class SampleRun : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleRun, BuildsASoundTimetable) {
    CCourseDoc school;
    FillSampleSchool(school, GetParam().size, 1, GetParam().constraints);
    CoursePaike engine;
    engine.LoadFromDocument(school);
    engine.SetBanjiList(school.current.tables.BanjiInfo);
    engine.seed = GetParam().seed;
    engine.StartRun();
    engine.Run();

    EXPECT_EQ(engine.run.running.load(), 0);
    EXPECT_GT(engine.run.total.load(), 0);
    EXPECT_GT(engine.run.done.load(), 0);
    EXPECT_LE(engine.run.done.load(), engine.run.total.load());
    EXPECT_TRUE(engine.run.Log().endsWith(QStringLiteral("\r\n已经完成排课..\r\n")));
    test::ExpectNoClashes(engine.doc->current.CourseAll);
    test::ExpectLimitsHeld(engine.doc->current, engine.liantang_courses);
    const CourseAllSet placed = engine.doc->added_courses;
    test::ExpectEveryLessonPassesMoveCheck(*engine.doc, placed);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRun,
                         ::testing::Values(SampleCase{SampleSize::kSmall, 1},
                                           SampleCase{SampleSize::kMedium, 1},
                                           SampleCase{SampleSize::kMedium, 2},
                                           SampleCase{SampleSize::kLarge, 3},
                                           SampleCase{SampleSize::kLarge, 1, true}),
                         [](const ::testing::TestParamInfo<SampleCase>& info) {
                             return SampleSizeName(info.param.size).toStdString() +
                                    (info.param.constraints ? "_constrained" : "") + "_seed" +
                                    std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace quorvan
