// The teaching-hour statistics on the scheduled large sample school over a 20-week term with 1000
// holidays and 500 absences: the period count, the allowance count and each fee driver over every
// teacher.

#include <benchmark/benchmark.h>

#include "platform/engine_random.h"
#include "statistics/presenters/fee_counting.h"
#include "statistics/presenters/keshi_tongji_calc.h"
#include "tests/grids/scheduled_sample.h"

namespace quorvan {
namespace {

// The one school every statistics benchmark reads: the large scheduled sample with a 20-week term,
// 1000 random holidays and 500 random substitutions, all added in the constructor.
struct StatisticsSchool {
    CCourseDoc doc;
    jgTongjiFeiyongCanshu canshu;

    StatisticsSchool() {
        grids_testing::FillScheduledSample(doc, SampleSize::kLarge, 11);
        const jgSchoolInfo& school = doc.current.SchoolInfo;
        canshu.keshi.start_date = school.Kaixueriqi.DayStart();
        // The end date is inclusive: start plus 20*7-1 days is the last day of the twentieth week,
        // a term of 140 days, so the random offsets drawn below with draw(140), 0 to 139, all fall
        // inside it.
        canshu.keshi.end_date = canshu.keshi.start_date.AddDays(20 * 7 - 1);
        canshu.keshi.heban_xishu = 0.5;
        canshu.keshi.zuhe_xishu = 0.3;
        canshu.weeks = 20;
        // A fixed seed draws the same holidays and absences on every run, so timings from
        // different runs compare.
        EngineRandom random(20261216);
        // draw(n) is random.Next() % n, a value from 0 to n-1, so n must not be zero; the period
        // counts go through std::max(1, ...) for that reason.
        const auto draw = [&](int n) { return random.Next() % n; };
        const BanjiInfoSet& classes = doc.current.tables.BanjiInfo;
        const TeacherInfoTable& teachers = doc.current.tables.TeacherInfo;
        for (int i = 0; i < 1000; ++i) {
            jgFangjia f;
            f.banji = classes.ById()[draw(classes.Count())].id;
            f.riqi = canshu.keshi.start_date.AddDays(draw(140));
            // Holidays take a period from 1 to Mornum on the date's day in the cycle with third
            // field 1; the absences below take a period from 1 to Aftnum with third field 2.
            f.ts = Timeslice{school.DayInCycle(f.riqi), 1 + draw(std::max(1, school.Mornum)), 1};
            doc.AddFangjia(f, 0);
        }
        for (int i = 0; i < 500; ++i) {
            jgDaike d;
            d.qteacher = teachers.GetAt(draw(teachers.Count())).quancheng;
            d.dteacher = teachers.GetAt(draw(teachers.Count())).quancheng;
            d.riqi = canshu.keshi.start_date.AddDays(draw(140));
            d.ts = Timeslice{school.DayInCycle(d.riqi), 1 + draw(std::max(1, school.Aftnum)), 2};
            doc.AddDaike(0, d);
        }
    }
};

StatisticsSchool& StatisticsBenchSchool() {
    // Built on the first call and never deleted, so the costly fill runs once per process and the
    // school outlives every benchmark that uses it.
    static StatisticsSchool* school = new StatisticsSchool;
    return *school;
}

// A period counter over the benchmark school with its counting settings.
KeshiTongjiCalc BenchKeshiCalc(StatisticsSchool& s) {
    KeshiTongjiCalc calc;
    calc.SetDocument(&s.doc);
    calc.SetCanshu(s.canshu.keshi);
    return calc;
}

void BM_KeshiPeriodCount(benchmark::State& state) {
    StatisticsSchool& s = StatisticsBenchSchool();
    KeshiTongjiCalc calc = BenchKeshiCalc(s);
    for (auto _ : state) {
        // Each iteration recounts over the whole teacher table; DoNotOptimize on the result's size
        // keeps the count from being dropped.
        calc.CountTeacherPeriods(s.doc.current.tables.TeacherInfo);
        benchmark::DoNotOptimize(calc.Periods().size());
    }
}
BENCHMARK(BM_KeshiPeriodCount)->Unit(benchmark::kMillisecond);

void BM_KeshiAllowanceCount(benchmark::State& state) {
    StatisticsSchool& s = StatisticsBenchSchool();
    KeshiTongjiCalc calc = BenchKeshiCalc(s);
    for (auto _ : state) {
        calc.CountTeacherJintie(s.doc.current.tables.TeacherInfo);
        benchmark::DoNotOptimize(calc.Jintie().size());
    }
}
BENCHMARK(BM_KeshiAllowanceCount)->Unit(benchmark::kMillisecond);

// One body for every fee driver: the driver is a template argument, so each BENCHMARK_TEMPLATE
// below times one driver with the same school and settings.
template <void (*Driver)(const CCourseDoc&, const jgTongjiFeiyongCanshu&, TeacherInfoTable, KeshifeiDataSet&)>
void BM_FeeDriver(benchmark::State& state) {
    StatisticsSchool& s = StatisticsBenchSchool();
    for (auto _ : state) {
        // A fresh set each iteration, so a driver never adds to rows left by an earlier run.
        KeshifeiDataSet set;
        // The teacher table parameter is taken by value, so each call also copies the table inside
        // the timed region.
        Driver(s.doc, s.canshu, s.doc.current.tables.TeacherInfo, set);
        benchmark::DoNotOptimize(set.Count());
    }
}
BENCHMARK_TEMPLATE(BM_FeeDriver, CountChaoKeshiFeeAll)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FeeDriver, CountBanzhurenJintieAll)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FeeDriver, CountRentoufeiAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
