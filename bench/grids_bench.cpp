// The timetable grids on the scheduled large sample school (6 days × 13 periods): one class's or
// teacher's cells composed headless, a class grid filled and painted offscreen, every cell marked from
// the checker's answers and painted, a relayout, and the whole-school unplaced list of the unscheduled
// sample.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "bench/bench_fixture.h"
#include "grids/display_course_ctrl.h"
#include "grids/display_no_course_ctrl.h"
#include "rules/course_check.h"
#include "tests/grids/scheduled_sample.h"

namespace quorvan {
namespace {

// The scheduled sample is built once; its class is the first in BanjiInfo, and its teacher is the
// teacher of the first lesson in teacher order.
struct Scheduled {
    CCourseDoc doc;
    QString banji;
    QString teacher;
    Scheduled() {
        grids_testing::FillScheduledSample(doc, SampleSize::kLarge, 11);
        banji = doc.current.tables.BanjiInfo.GetAt(0).id;
        teacher = doc.current.CourseAll.GetAtInTeacherOrder(0).teacher;
    }
};
Scheduled& GridsSchool() {
    static Scheduled school;
    return school;
}

// A class grid of the sample, built, shown offscreen and filled.
struct ShownGrid {
    // Declared before the grid, so it is initialised first.
    QApplication& app = bench::OffscreenApp();  // before the first widget
    CDisplayCourseCtrl grid;
    ShownGrid() {
        grid.resize(900, 700);
        grid.show();
        // Built from the school's cell layout and enabled before it is filled with the class's
        // lessons.
        grid.Build(GridsSchool().doc.current.SchoolInfo);
        grid.EnableGrid(1);
        FillBanjiTimetable(&grid, nullptr, nullptr, GridsSchool().banji, &GridsSchool().doc, 1);
    }
    void Paint(QImage& image) {
        QPainter painter(&image);
        grid.render(&painter);
    }
};

void BM_FillClassCellsHeadless(benchmark::State& state) {
    Scheduled& s = GridsSchool();
    for (auto _ : state) {
        // New recorders on each iteration, so every pass composes the cells from empty.
        CellRecorder cells;
        UnplacedRecorder list;
        FillBanjiTimetable(&cells, &list, nullptr, s.banji, &s.doc, 1);
        benchmark::DoNotOptimize(cells.cells.size());
    }
}
BENCHMARK(BM_FillClassCellsHeadless)->Unit(benchmark::kMillisecond);

void BM_FillTeacherCellsHeadless(benchmark::State& state) {
    Scheduled& s = GridsSchool();
    for (auto _ : state) {
        CellRecorder cells;
        UnplacedRecorder list;
        FillTeacherTimetable(&cells, &list, s.teacher, &s.doc);
        benchmark::DoNotOptimize(cells.cells.size());
    }
}
BENCHMARK(BM_FillTeacherCellsHeadless)->Unit(benchmark::kMillisecond);

void BM_RepaintClassGrid(benchmark::State& state) {
    ShownGrid shown;
    QImage image(shown.grid.size(), QImage::Format_RGB32);
    for (auto _ : state) shown.Paint(image);
}
BENCHMARK(BM_RepaintClassGrid)->Unit(benchmark::kMillisecond);

void BM_MarkEveryCellAndRepaint(benchmark::State& state) {
    ShownGrid shown;
    Scheduled& s = GridsSchool();
    CourseCheck check;
    check.document = &s.doc;
    QImage image(shown.grid.size(), QImage::Format_RGB32);
    // Cell 1's lesson is the source that every enabled cell is checked against.
    const jgCourseAll source = shown.grid.Cell(1)->GetCourse();
    for (auto _ : state) {
        for (int i = 0; i < shown.grid.CellCount(); ++i) {
            CDisplayCourseButton* cell = shown.grid.Cell(i);
            if (!cell->isEnabled()) continue;
            const QString answer = check.CheckSwapCells(source, cell->GetCourse());
            // Each enabled cell gets 2 when the checker answers "OK" and 3 otherwise, before the
            // whole grid is painted.
            cell->mark = answer == QLatin1String("OK") ? 2 : 3;
        }
        shown.Paint(image);
    }
}
BENCHMARK(BM_MarkEveryCellAndRepaint)->Unit(benchmark::kMillisecond);

void BM_RelayoutClassGrid(benchmark::State& state) {
    ShownGrid shown;
    for (auto _ : state) shown.grid.Layout();
}
BENCHMARK(BM_RelayoutClassGrid)->Unit(benchmark::kMicrosecond);

void BM_WholeSchoolUnplacedList(benchmark::State& state) {
    bench::OffscreenApp();
    // The unscheduled sample, kept apart from the scheduled one, so its classes have unplaced
    // lessons to list.
    CCourseDoc& unscheduled =
        bench::OnceSchool([](CCourseDoc& d) { FillSampleSchool(d, SampleSize::kLarge, 11); });
    CDisplayNoCourseCtrl_all list;
    list.resize(900, 300);
    list.show();
    const BanjiInfoSet& classes = unscheduled.current.tables.BanjiInfo;
    for (auto _ : state) {
        // Cleared before each refill, so the number of buttons does not grow from one iteration to
        // the next.
        list.RemoveAllButtons();
        for (int i = 0; i < classes.Count(); ++i)
            FillBanjiTimetable(nullptr, nullptr, &list, classes.GetAt(i).id, &unscheduled, 0);
        list.LayoutButtons();
        state.PauseTiming();
        // Handles the deferred deletions queued during the iteration, untimed, so they do not
        // build up over the run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // The number of buttons left by the last iteration.
    state.counters["buttons"] = list.ButtonCount();
}
BENCHMARK(BM_WholeSchoolUnplacedList)->Unit(benchmark::kMillisecond);

// The same entries composed without widgets: what the list's buttons cost beyond them.
void BM_WholeSchoolEntriesHeadless(benchmark::State& state) {
    // A document built for this benchmark alone rather than taken from the shared sample.
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kLarge, 11);
    const BanjiInfoSet& classes = doc.current.tables.BanjiInfo;
    for (auto _ : state) {
        UnplacedRecorder list;
        for (int i = 0; i < classes.Count(); ++i)
            FillBanjiTimetable(nullptr, nullptr, &list, classes.GetAt(i).id, &doc, 0);
        benchmark::DoNotOptimize(list.entries.size());
    }
}
BENCHMARK(BM_WholeSchoolEntriesHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
