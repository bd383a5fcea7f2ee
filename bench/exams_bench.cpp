// The invigilation arrangement on the large sample school with an 8-session examination over 60 rooms
// (2 invigilators per room, 150 teachers as possible invigilators, some of them with a maximum): one
// whole run per iteration, seeds 1 to 10 in turn, in fast mode (rooms ordered once per phase) and slow
// mode (reordered after every room). Counters: admission tests per run, rooms fully staffed, teachers.
// BM_JiankaoStop measures how long a slow run takes to end once Stop is pressed mid-run.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <thread>

#include "bench/bench_fixture.h"
#include "document/course_doc.h"
#include "exams/pai_jiankao.h"
#include "exams/presenters/jiankao_session.h"
#include "exams/presenters/kaochang_teacher_form.h"
#include "tools/sample_school/sample_exam.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

const CCourseDoc& ExamSchool() {
    return bench::OnceSchool([](CCourseDoc& d) {
        FillSampleSchool(d, SampleSize::kLarge, 1);
        FillSampleExam(d, SampleExamSize{8, 60, 2, 150}, 1);
    });
}

void BM_JiankaoArrange(benchmark::State& state) {
    PaiJiankaoContext ctx;
    ctx.tables = LoadJiankaoTables(ExamSchool().current.tables);
    ctx.options.fast_mode = static_cast<int>(state.range(0));
    uint32_t seed = 0;
    int64_t calls = 0;
    double staffed = 0;
    int runs = 0;
    for (auto _ : state) {
        PrepareJiankaoRun(ctx, seed % 10 + 1);
        ++seed;
        ClearJiankaoBeforeArrange(ctx);
        calls += ctx.can_invigilate_calls;
        staffed += 100.0 * ctx.run.done.load() / std::max(1, ctx.run.total.load());
        ++runs;
    }
    state.counters["CanInvigilate"] = static_cast<double>(calls) / runs;
    state.counters["staffed%"] = staffed / runs;
    state.counters["rooms"] = ctx.run.total.load();
    state.counters["teachers"] =
        ctx.tables.xiangmu_teacher.Count() / std::max(1, ctx.tables.xiangmu_info.Count());
    state.SetLabel(state.range(0) != 0 ? "fast" : "slow");
}
BENCHMARK(BM_JiankaoArrange)->Arg(1)->ArgName("fast")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JiankaoArrange)->Arg(0)->ArgName("fast")->Iterations(3)->Unit(benchmark::kMillisecond);

// Time from Stop, pressed once a tenth of the rooms are staffed, to the end of the run.
void BM_JiankaoStop(benchmark::State& state) {
    PaiJiankaoContext ctx;
    ctx.tables = LoadJiankaoTables(ExamSchool().current.tables);
    ctx.options.fast_mode = 0;
    uint32_t seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareJiankaoRun(ctx, ++seed);
        std::thread worker([&ctx] { ClearJiankaoBeforeArrange(ctx); });
        const int total = static_cast<int>(ExamSchool().current.tables.Xiangmu_Kaochang.Count());
        while (ctx.run.done.load() < total / 10 && ctx.run.running.load() != 0) std::this_thread::yield();
        state.ResumeTiming();
        ctx.run.stop = 1;
        while (ctx.run.running.load() != 0) std::this_thread::yield();
        state.PauseTiming();
        worker.join();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JiankaoStop)->Iterations(10)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The invigilation table workbook of that examination once arranged: built and written as .xlsx.
void BM_JiankaoWorkbook(benchmark::State& state) {
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kLarge, 1);
    FillSampleExam(doc, SampleExamSize{8, 60, 2, 150}, 1);
    PaiJiankaoContext ctx;
    ctx.tables = LoadJiankaoTables(doc.current.tables);
    PrepareJiankaoRun(ctx, 1);
    ClearJiankaoBeforeArrange(ctx);
    CommitJiankao(doc, ctx.added);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jiankao.xlsx"));
    for (auto _ : state) {
        const SheetModel sheet = KaochangTeacherForm(doc).ExportSheet();
        if (!sheet.SaveXlsx(path, QString()).isEmpty()) state.SkipWithError("save failed");
    }
    state.counters["records"] = doc.current.tables.Kaochang_Teacher.Count();
}
BENCHMARK(BM_JiankaoWorkbook)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
