// The master tables of the export panel on the large sample school, its ordinary assignments laid out
// greedily into free cells: every class's cells across and every teacher's down, written to a sheet
// model (the saving of the workbook is not counted).

#include <benchmark/benchmark.h>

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
        int id = 0;
        for (const jgTeacherXuanke& a : doc.current.tables.TeacherXuanke.ByBanji()) {
            int left = a.num;
            for (const Timeslice& ts : doc.current.SchoolInfo.timeslice_info.Items()) {
                if (left == 0) break;
                const CourseAllSet& all = doc.current.CourseAll;
                if (all.HasBanjiAt(a.banji, ts) || all.HasTeacherAt(a.teacher, ts)) continue;
                jgCourseAll c;
                c.id = QString::number(++id).rightJustified(5, u'0');
                c.banji = a.banji;
                c.subject = a.subject;
                c.teacher = a.teacher;
                c.type = LessonKind::kOrdinary;
                c.ts = ts;
                doc.MutableCurrent().CourseAll.Insert(c);
                --left;
            }
        }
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
