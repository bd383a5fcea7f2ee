// The marking pass of the manual adjustment: once a lesson is selected, the exchange check runs for
// every cell of its class timetable (or of its teacher's). Measured on the large sample school with
// its ordinary assignments laid out greedily into free cells.

#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "document/course_doc.h"
#include "rules/course_check.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

struct LaidOutSchool {
    CCourseDoc doc;
    CourseCheck check;
    QString banji;
    QString teacher;

    LaidOutSchool() {
        FillSampleSchool(doc, SampleSize::kLarge, 11);
        bench::LayOutAssignments(doc, true);
        check.document = &doc;
        const jgCourseAll first = doc.current.CourseAll.GetAtInBanjiOrder(0);
        banji = first.banji;
        teacher = first.teacher;
    }

    jgCourseAll At(bool byTeacher, Timeslice ts) const {
        return ShownCellRecord(doc.current.CourseAll, byTeacher, byTeacher ? teacher : banji, ts);
    }
};

LaidOutSchool& ExchangeSchool() {
    static LaidOutSchool school;
    return school;
}

// One marking pass: the selected lesson against every cell of the school.
void MarkTimetable(benchmark::State& state, bool byTeacher) {
    LaidOutSchool& s = ExchangeSchool();
    const QList<Timeslice>& cells = s.doc.current.SchoolInfo.timeslice_info.Items();
    const jgCourseAll selected = s.At(byTeacher, s.doc.current.CourseAll.GetAtInBanjiOrder(0).ts);
    for (auto _ : state) {
        int allowed = 0;
        for (const Timeslice& ts : cells) {
            const jgCourseAll target = s.At(byTeacher, ts);
            const QString answer = byTeacher ? s.check.CheckTeacherAdjust(selected, target)
                                             : s.check.CheckSwapCells(selected, target);
            allowed += answer == QLatin1String("OK");
        }
        benchmark::DoNotOptimize(allowed);
    }
    state.counters["cells"] = static_cast<double>(cells.size());
}

void BM_MarkClassTimetable(benchmark::State& state) { MarkTimetable(state, false); }
void BM_MarkTeacherTimetable(benchmark::State& state) { MarkTimetable(state, true); }
BENCHMARK(BM_MarkClassTimetable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkTeacherTimetable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvan
