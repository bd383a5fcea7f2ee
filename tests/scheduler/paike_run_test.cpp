// The run as a whole: its log in the edge cases, the best result kept over runs, the stop request,
// lesson ids running out, reproducibility from a seed, and saving a result into a document.

#include <gtest/gtest.h>

#include "document/course_doc.h"
#include "paike_fixture.h"
#include "scheduler/course_paike.h"
#include "scheduler/paike_texts.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

using test::Q;
using test::SmallSchool;

QString LogHead(int total) {
    return QStringLiteral(
               "排课开始.\r\n正在准备数据..\r\n本次总共要安排 %1节课..\r\n数据准备就绪..\r\n开始排课..\r\n")
        .arg(total);
}

void RunOnce(CoursePaike& engine, const CCourseDoc& doc, uint32_t seed) {
    engine.SetBanjiList(doc.current.tables.BanjiInfo);
    engine.LoadFromDocument(doc);
    engine.seed = seed;
    engine.StartRun();
    engine.Run();
}

// One class, four days of four morning periods, three periods of one subject to place.
struct OneClass : SmallSchool {
    OneClass() : SmallSchool(4, {0, 4, 0, 0}) {
        Subject("S1", 1).Class("C1").Teacher("T1").Assign("T1", "C1", "S1", 3);
    }
};

QList<int> AddedCells(const CoursePaike& engine) {
    QList<int> cells;
    const CourseAllSet& added = engine.doc->added_courses;
    for (int i = 0; i < added.Count(); ++i) cells.append(added.GetAtInIdOrder(i).ts.Code());
    std::sort(cells.begin(), cells.end());
    return cells;
}

TEST(PaikeRunTest, WithoutOpenCellsOnlyThePreparationAndTheFailureAreLogged) {
    SmallSchool s(5, {0, 0, 0, 0});
    s.Subject("S1", 1).Class("C1").Teacher("T1").Assign("T1", "C1", "S1", 3);
    CoursePaike engine;
    RunOnce(engine, s.doc, 1);
    EXPECT_EQ(engine.run.Log(),
              LogHead(3) + PaikeText::kNoTimeslices + QStringLiteral("\r\n已经完成排课..\r\n"));
    EXPECT_EQ(engine.run.done.load(), 0);
    EXPECT_EQ(engine.run.running.load(), 0);
    EXPECT_EQ(engine.run.stop.load(), 1);
    EXPECT_EQ(engine.doc->added_courses.Count(), 0);
}

TEST(PaikeRunTest, NothingToPlaceIsLoggedAndNeverReplacesTheBestResult) {
    SmallSchool s(5, {0, 4, 0, 0});
    s.Subject("S1", 1).Class("C1");
    CoursePaike engine;
    engine.SetBanjiList(s.doc.current.tables.BanjiInfo);
    engine.best_completion = 0.5;
    engine.LoadFromDocument(s.doc);
    engine.StartRun();
    engine.Run();
    EXPECT_EQ(engine.run.Log(),
              LogHead(0) + PaikeText::kNothingToPlace + QStringLiteral("\r\n已经完成排课..\r\n"));
    EXPECT_EQ(engine.best_completion, 0.5);
    EXPECT_TRUE(
        PaikeMonitor::Report(engine.run)
            .startsWith(QStringLiteral("已完成排课/总节数:0 / 0\r\n\r\n排课完成!完成度:100%\r\n用时:")));
}

TEST(PaikeRunTest, ACompleteRunIsKeptAsTheBestAndAnEqualLaterRunReplacesIt) {
    OneClass s;
    CoursePaike engine;
    RunOnce(engine, s.doc, 1);
    EXPECT_EQ(engine.run.done.load(), 3);
    EXPECT_EQ(engine.best_completion, 1.0);
    const QList<int> first = AddedCells(engine);
    ASSERT_EQ(first.size(), 3);

    RunOnce(engine, s.doc, 2);  // another seed, another timetable, the same completion
    const QList<int> second = AddedCells(engine);
    ASSERT_NE(first, second);
    QList<int> best;
    for (int i = 0; i < engine.best_courses.Count(); ++i)
        best.append(engine.best_courses.GetAtInIdOrder(i).ts.Code());
    std::sort(best.begin(), best.end());
    EXPECT_EQ(best, second);
}

TEST(PaikeRunTest, AStoppedRunCountsWithTheCompletionItReached) {
    OneClass s;
    CoursePaike engine;
    RunOnce(engine, s.doc, 1);
    const CourseAllSet kept = engine.best_courses;

    // Stop asked before the run: the daytime, evening and self-study passes never start; the run
    // still reaches its end.
    engine.LoadFromDocument(s.doc);
    engine.StartRun();
    engine.run.stop = 1;
    engine.Run();
    EXPECT_EQ(engine.run.done.load(), 0);
    EXPECT_EQ(engine.run.running.load(), 0);
    EXPECT_GT(engine.run.elapsed.load(), 0);
    EXPECT_TRUE(engine.run.Log().endsWith(QStringLiteral("\r\n已经完成排课..\r\n")));
    EXPECT_EQ(engine.best_completion, 1.0);  // 0 of 3 does not replace 3 of 3
    EXPECT_EQ(engine.best_courses.Count(), kept.Count());

    // Another selection resets the best completion: the next run is the best whatever it reached.
    BanjiInfoSet none;
    engine.SetBanjiList(none);
    EXPECT_EQ(engine.best_completion, 0.0);
    EXPECT_EQ(engine.best_courses.Count(), kept.Count());  // the lessons stay until replaced
}

TEST(PaikeRunTest, RunningOutOfLessonIdsStopsTheRunWithItsMessage) {
    OneClass s;
    s.Class("C2").Lesson("2147483647", "C2", "S1", "T9", LessonKind::kOrdinary, {1, 1, 1});
    CoursePaike engine;
    RunOnce(engine, s.doc, 1);
    EXPECT_TRUE(engine.run.Log().contains(PaikeText::kIdsExhausted));
    EXPECT_EQ(engine.run.stop.load(), 1);
    EXPECT_EQ(engine.run.running.load(), 0);
    EXPECT_EQ(engine.doc->current.CourseAll.Count(), 1);
    EXPECT_EQ(engine.run.done.load(), 0);  // a lesson that could not be written is not counted
}

TEST(PaikeRunTest, TheSameSeedGivesTheSameTimetable) {
    CCourseDoc school;
    FillSampleSchool(school, SampleSize::kMedium, 4);
    CoursePaike a, b, c;
    RunOnce(a, school, 11);
    RunOnce(b, school, 11);
    RunOnce(c, school, 12);
    const CourseAllSet& x = a.doc->current.CourseAll;
    const CourseAllSet& y = b.doc->current.CourseAll;
    ASSERT_EQ(x.Count(), y.Count());
    bool allEqual = true;
    for (int i = 0; i < x.Count(); ++i) allEqual = allEqual && x.GetAtInIdOrder(i) == y.GetAtInIdOrder(i);
    EXPECT_TRUE(allEqual);
    EXPECT_EQ(a.run.Log(), b.run.Log());
    EXPECT_NE(AddedCells(a), AddedCells(c));
}

TEST(PaikeRunTest, SavingAddsTheLessonsTheTargetLacksOnceAndResetsTheBest) {
    OneClass s;
    CoursePaike engine;
    RunOnce(engine, s.doc, 3);
    int hints = 0;
    s.doc.AddObserver([&hints](int hint, const void*) { hints += hint == 121 ? 1 : 0; });
    EXPECT_EQ(engine.SaveThisResult(s.doc), 3);
    EXPECT_EQ(s.doc.current.CourseAll.Count(), 3);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(engine.best_completion, 0.0);
    EXPECT_EQ(engine.best_courses.Count(), 0);
    // The engine was reloaded: the saved lessons are its existing lessons now, nothing is added twice.
    EXPECT_EQ(engine.existing_courses.Count(), 3);
    EXPECT_EQ(engine.SaveThisResult(s.doc), 0);
    EXPECT_EQ(engine.SaveBestResult(s.doc), 0);
    EXPECT_EQ(s.doc.current.CourseAll.Count(), 3);
}

TEST(PaikeRunTest, ExistingLessonsCountAsPlaced) {
    OneClass s;
    s.Lesson("00001", "C1", "S1", "T1", LessonKind::kOrdinary, {2, 3, 1});
    CoursePaike engine;
    RunOnce(engine, s.doc, 1);
    EXPECT_EQ(engine.run.total.load(), 2);
    EXPECT_EQ(engine.run.done.load(), 2);
    EXPECT_EQ(engine.doc->current.CourseAll.Count(), 3);
    EXPECT_EQ(engine.doc->added_courses.Count(), 3);  // the fixture's lesson was never saved
}

}  // namespace
}  // namespace quorvan
