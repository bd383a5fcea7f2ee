// The lists of the base-data forms over the large sample school: the class form's rows (names, head
// counts and grade names) built from the document, and a sort by the pinyin of the full names.

#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "document/course_doc.h"
#include "forms/basic/presenters/class_form.h"
#include "forms/basic/presenters/room_form.h"
#include "model/hanzi_table.h"
#include "platform/paths.h"
#include "platform/scripted_prompt.h"
#include "quorvan_test_paths.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

CCourseDoc& BasicFormsSchool() {
    return bench::OnceSchool([](CCourseDoc& d) {
        LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat"));
        FillSampleSchool(d, SampleSize::kLarge, 20240901);
    });
}

void BM_ClassFormList(benchmark::State& state) {
    ScriptedPrompt prompt;
    ClassFormPresenter form(BasicFormsSchool(), prompt);
    for (auto _ : state) {
        form.Refill();
        benchmark::DoNotOptimize(form.Rows().size());
    }
    state.counters["rows"] = static_cast<double>(form.Rows().size());
}
BENCHMARK(BM_ClassFormList)->Unit(benchmark::kMillisecond);

void BM_ClassFormListSortedByName(benchmark::State& state) {
    ScriptedPrompt prompt;
    ClassFormPresenter form(BasicFormsSchool(), prompt);
    for (auto _ : state) {
        form.Refill();
        form.SortBy(1);
        benchmark::DoNotOptimize(form.Rows().size());
    }
}
BENCHMARK(BM_ClassFormListSortedByName)->Unit(benchmark::kMillisecond);

void BM_RoomFormList(benchmark::State& state) {
    ScriptedPrompt prompt;
    RoomFormPresenter form(BasicFormsSchool(), prompt);
    for (auto _ : state) {
        form.Refill();
        benchmark::DoNotOptimize(form.Rows().size());
    }
    state.counters["rows"] = static_cast<double>(form.Rows().size());
}
BENCHMARK(BM_RoomFormList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
