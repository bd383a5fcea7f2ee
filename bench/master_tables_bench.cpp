// The master tables of the export panel on the large sample school, its ordinary assignments laid out
// greedily into free cells: every class's cells across and every teacher's down, written to a sheet
// model (the saving of the workbook is not counted).

#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "document/course_doc.h"
#include "export/master_tables.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

struct MasterSchool {
    CCourseDoc doc;
    QStringList teachers;

    MasterSchool() {
        FillSampleSchool(doc, SampleSize::kLarge, 11);
        bench::LayOutAssignments(doc, false);
        for (const jgTeacherInfo& t : doc.current.tables.TeacherInfo.ById()) teachers << t.id;
    }
};

MasterSchool& MasterTablesSchool() {
    static MasterSchool school;
    return school;
}

void BM_ClassMasterAcross(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ClassMasterAcross(MasterTablesSchool().doc, {}));
}
BENCHMARK(BM_ClassMasterAcross)->Unit(benchmark::kMillisecond);

void BM_TeacherMaster(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(TeacherMaster(MasterTablesSchool().doc, {}, MasterTablesSchool().teachers));
}
BENCHMARK(BM_TeacherMaster)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
