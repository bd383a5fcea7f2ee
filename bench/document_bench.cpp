// The document under the load of a large school: 80 classes in 6 grades with every table filled and
// about 3,500 lessons. Measures the copy the scheduling engine makes of the whole document, and the
// deletion of a grade of 20 classes with the cascade of every class.

#include <benchmark/benchmark.h>

#include <QHash>
#include <QString>
#include <vector>

#include "bench/bench_fixture.h"
#include "document/course_doc.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

constexpr uint32_t kDocumentSeed = 20240901;

// The sample school holds no lessons: place each class's teaching hours on its cells in turn, as the
// lesson kind that gives the periods out (an assignment, a merged-class, alternate-week or combined
// course), without looking at the teachers' clashes.
void PlaceLessons(DocData& data) {
    const DocTables& t = data.tables;
    const TimesliceSet& cells = t.TimesliceInfo;
    if (cells.Count() == 0) return;
    QHash<QString, int> nextCell;  // per class
    int nextId = 1;
    auto place = [&](jgCourseAll lesson) {
        int& cell = nextCell[lesson.banji];
        lesson.ts = cells.At(cell++ % cells.Count());
        lesson.id = QString::number(nextId++).rightJustified(5, u'0');
        data.CourseAll.Insert(lesson);
    };
    for (const jgGradeXuanke& hours : t.GradeXuanke.ByClass()) {
        jgCourseAll lesson;
        lesson.banji = hours.grade;
        lesson.subject = hours.subject;
        lesson.type = LessonKind::kOrdinary;
        const int assignment = t.TeacherXuanke.FindFirstByBanjiSubject(hours.grade, hours.subject);
        if (assignment >= 0) {
            lesson.teacher = t.TeacherXuanke.GetAtInBanjiOrder(assignment).teacher;
        } else if (const int merged = FindHebankeClassFirst(t.Hebanke, hours.grade); merged >= 0) {
            const jgHebankeT course = GetHebankeById(t.Hebanke, GetHebankeClassAt(t.Hebanke, merged).id);
            lesson.type = LessonKind::kMerged;
            lesson.hebanid = course.id;
            lesson.teacher = course.teacher;
        } else if (const int alternate = FindDanshuangkeClassFirst(t.DanshuangKe, hours.grade);
                   alternate >= 0) {
            lesson.type = LessonKind::kAlternate;
            lesson.ds = 1;
            lesson.DanshuangID = GetDanshuangkeClassAt(t.DanshuangKe, alternate).id;
        } else if (const int combined = FindZuhekeClass(t.zuheke, hours.grade); combined >= 0) {
            lesson.type = LessonKind::kCombined;
            lesson.other_id = t.zuheke.ClassesByClass()[combined].id;
        }
        for (int i = 0; i < hours.num; ++i) place(lesson);
    }
}

// The large sample school with its lessons, all of it the baseline as after loading a file.
const CCourseDoc& LargeTimetableSchool() {
    return bench::OnceSchool([](CCourseDoc& d) {
        FillSampleSchool(d, SampleSize::kLarge, kDocumentSeed);
        PlaceLessons(d.MutableCurrent());
        d.CopyWorkingToReference();
        d.MutableSaved().CourseAll = d.MutableCurrent().CourseAll;
    });
}

void BM_CopyFromLargeTimetable(benchmark::State& state) {
    const CCourseDoc& source = LargeTimetableSchool();
    CCourseDoc target;
    for (auto _ : state) {
        target.CopyFrom(source);
        benchmark::DoNotOptimize(target.current.CourseAll.Count());
    }
    state.counters["lessons"] = source.current.CourseAll.Count();
    state.counters["classes"] = source.current.tables.BanjiInfo.Count();
}
BENCHMARK(BM_CopyFromLargeTimetable)->Unit(benchmark::kMillisecond);

// The first grade, brought to `classes` classes by moving classes of the other grades into it.
jgGradeInfo GrowFirstGrade(CCourseDoc& doc, int classes) {
    const jgGradeInfo grade = GetGradeAt(doc.current.tables.GradeInfo, 0);
    const QList<jgBanjiInfo> all = doc.current.tables.BanjiInfo.ById();
    int held = 0;
    for (const jgBanjiInfo& c : all) held += c.grade == grade.id;
    for (auto it = all.crbegin(); it != all.crend() && held < classes; ++it) {
        if (it->grade == grade.id) continue;
        jgBanjiInfo moved = *it;
        moved.grade = grade.id;
        doc.ModifyBanjiInfo(0, moved);
        ++held;
    }
    return grade;
}

void BM_DeleteGradeOfClasses(benchmark::State& state) {
    const int classes = static_cast<int>(state.range(0));
    CCourseDoc prepared;
    prepared.CopyFrom(LargeTimetableSchool());
    const jgGradeInfo grade = GrowFirstGrade(prepared, classes);
    const int before = prepared.current.CourseAll.Count();
    int deletedLessons = 0;
    CCourseDoc doc;
    for (auto _ : state) {
        state.PauseTiming();
        doc.CopyFrom(prepared);
        state.ResumeTiming();
        doc.DeleteGradeInfo(1, grade);
        benchmark::DoNotOptimize(doc.current.tables.BanjiInfo.Count());
        deletedLessons = before - doc.current.CourseAll.Count();
    }
    state.counters["classes"] = classes;
    state.counters["lessons_deleted"] = deletedLessons;
}
BENCHMARK(BM_DeleteGradeOfClasses)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
