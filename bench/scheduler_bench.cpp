// The scheduling engine on the sample schools: one whole run (loading the engine's working copy,
// preparation and every pass) per iteration, the seeds 1 to 10 in turn. Counters: the share of periods
// placed and the number of complete runs. bench/schedule_runs.sh times the whole command instead
// (process start, reading and writing the timetable included).

#include <benchmark/benchmark.h>

#include "document/course_doc.h"
#include "scheduler/course_paike.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

void BM_ScheduleRun(benchmark::State& state) {
    const SampleSize size = state.range(0) == 0 ? SampleSize::kMedium : SampleSize::kLarge;
    CCourseDoc school;
    FillSampleSchool(school, size, 1);
    CoursePaike engine;
    engine.speed = static_cast<int>(state.range(1));
    uint32_t seed = 0;
    double placed = 0;
    int complete = 0;
    int runs = 0;
    for (auto _ : state) {
        engine.SetBanjiList(school.current.tables.BanjiInfo);
        engine.LoadFromDocument(school);
        engine.seed = seed % 10 + 1;
        ++seed;
        engine.StartRun();
        engine.Run();
        const int total = engine.run.total.load();
        placed += total > 0 ? static_cast<double>(engine.run.done.load()) / total : 1.0;
        complete += engine.run.done.load() == total ? 1 : 0;
        ++runs;
    }
    state.counters["placed%"] = 100.0 * placed / runs;
    state.counters["complete"] = complete;
    state.SetLabel(SampleSizeName(size).toStdString());
}
// Medium and large sample, at the default speed (1) and the fastest (3).
BENCHMARK(BM_ScheduleRun)
    ->ArgsProduct({{0, 1}, {1, 3}})
    ->ArgNames({"size", "speed"})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
