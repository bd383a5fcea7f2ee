// The subject, teacher and course assignment forms over the large sample school: the teacher list, a
// 2,000-row teacher import, every assignment export, and one subject given to 60 classes while the
// assignment form and its three list dialogs follow every hint.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench/bench_fixture.h"
#include "document/course_doc.h"
#include "exchange/imports/teacher_import.h"
#include "forms/assignment/presenters/assignment_exchange.h"
#include "forms/assignment/presenters/assignment_lists.h"
#include "forms/assignment/presenters/banzhuren_form.h"
#include "forms/assignment/presenters/grade_xuanke_form.h"
#include "forms/assignment/presenters/teacher_xuanke_form.h"
#include "forms/basic/presenters/teacher_form.h"
#include "model/hanzi_table.h"
#include "platform/opener.h"
#include "platform/scripted_prompt.h"
#include "quorvan_test_paths.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// OnceSchool keeps this school for the whole run. The pinyin table is loaded before the school is
// filled, and the fixed seed gives every run the same school.
CCourseDoc& LargeAssignmentSchool() {
    return bench::OnceSchool([](CCourseDoc& d) {
        LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat"));
        FillSampleSchool(d, SampleSize::kLarge, 20240901);
    });
}

// Times a full rebuild of the teacher rows. The counter reports the row count left after the last
// iteration.
void BM_TeacherFormList(benchmark::State& state) {
    ScriptedPrompt prompt;
    TeacherFormPresenter form(LargeAssignmentSchool(), prompt);
    for (auto _ : state) {
        form.Refill();
        benchmark::DoNotOptimize(form.Rows().size());
    }
    state.counters["rows"] = static_cast<double>(form.Rows().size());
}
BENCHMARK(BM_TeacherFormList)->Unit(benchmark::kMillisecond);

void BM_TeacherImport2000Rows(benchmark::State& state) {
    LargeAssignmentSchool();  // the pinyin table
    QTemporaryDir dir;
    // qputenv changes the environment for the rest of the process, not just for this benchmark.
    qputenv("QUORVAN_HOME", dir.path().toUtf8());
    // Every teacher in the one research group, which the import needs by name.
    const jgJiaoyanInfo group{1, QStringLiteral("001"), QStringLiteral("语文组"), QStringLiteral("语")};
    CCourseDoc source;
    source.AddJiaoyanInfo(group, 0);
    for (int i = 0; i < 2000; ++i) {
        // Codes are zero-padded to four digits (7 gives "0007"), so the 2,000 teachers get
        // distinct codes "0000" through "1999".
        source.AddTeacherInfo(
            {12.0, QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("教师%1").arg(i),
             QString(), group.id, QString(), QString(), QString(), QString()},
            0);
    }
    ScriptedPrompt prompt;
    const QString path = dir.filePath(QStringLiteral("teachers.xlsx"));
    // The sheet is written once, outside the timed loop, and every iteration imports the same
    // file.
    TeacherFormPresenter(source, prompt).ExportSheet().SaveXlsx(path, QString());
    NullOpener opener;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new target with only the group is built while timing is paused, so each import starts
        // from the same empty state. The counter keeps the last iteration's result.
        CCourseDoc target;
        target.AddJiaoyanInfo(group, 0);
        state.ResumeTiming();
        added = ImportTeacherFromExcel(target, path, prompt, opener);
    }
    state.counters["added"] = added;
}
BENCHMARK(BM_TeacherImport2000Rows)->Unit(benchmark::kMillisecond);

void BM_AssignmentExport(benchmark::State& state) {
    CCourseDoc& doc = LargeAssignmentSchool();
    ScriptedPrompt prompt;
    // The argument range runs from 0 to 7, and the default branch handles 7.
    const int kind = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SheetModel sheet;
        switch (kind) {
            case 0:
                sheet = ExportXuankeGrid(doc, false);
                break;
            case 1:
                sheet = ExportXuankeGrid(doc, true);
                break;
            case 2:
                sheet = ExportXuankeRows(doc);
                break;
            case 3:
                sheet = ExportTeacherXuanke(doc);
                break;
            case 4:
                sheet = ExportGongzuoliang(doc);
                break;
            case 5: {
                UnassignedList list(doc, prompt);
                list.Fill(true);
                sheet = list.ExportSheet();
                break;
            }
            case 6:
                sheet = GradeXuankeForm(doc, prompt).ExportSheet(true);
                break;
            default:
                sheet = BanzhurenForm(doc, prompt).ExportSheet();
                break;
        }
        // DoNotOptimize on the last row keeps the compiler from discarding the sheet.
        benchmark::DoNotOptimize(sheet.LastRow());
    }
}
// 0 grid, 1 grid with periods, 2 rows, 3 teachers, 4 workload, 5 unassigned, 6 teaching hours, 7 head
// teachers.
BENCHMARK(BM_AssignmentExport)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_AddSubjectTo60ClassesWithDialogsOpen(benchmark::State& state) {
    CCourseDoc& doc = LargeAssignmentSchool();
    ScriptedPrompt prompt;
    // The school is shared across the run, so the subject is added only if an earlier run has not
    // already added it.
    if (doc.current.tables.SubjectInfo.FindById(QStringLiteral("990")) < 0)
        doc.AddSubjectInfo({0.0, 1, QStringLiteral("990"), QStringLiteral("书法"), QStringLiteral("书")}, 0);
    QStringList classes;
    // Takes up to the first 60 classes in id order; a smaller school uses all of its classes.
    for (const jgBanjiInfo& banji : doc.current.tables.BanjiInfo.ById()) {
        if (classes.size() < 60) classes << banji.id;
    }
    GradeXuankeForm hours(doc, prompt);
    TeacherXuankeForm assignments(doc, prompt);
    UnassignedList unassigned(doc, prompt);
    WorkloadList workload(doc);
    CourseTotalsGrid totals = BuildCourseTotals(doc);
    const QStringList shown = {classes.first()};
    // What the two open forms and the three dialogs redo on each hint.
    const int observer = doc.AddObserver([&](int hint, const void*) {
        if (GradeXuankeForm::RefreshOn(hint) & GradeXuankeForm::kEntries) {
            benchmark::DoNotOptimize(hours.ClassRows(shown).size());
            benchmark::DoNotOptimize(hours.SubjectRows(QString()).size());
        }
        const int parts = TeacherXuankeForm::RefreshOn(hint);
        if (parts & TeacherXuankeForm::kSubjectList)
            benchmark::DoNotOptimize(assignments.Subjects(shown).size());
        if (parts & TeacherXuankeForm::kWorkloadDialog) workload.Fill();
        if (parts & TeacherXuankeForm::kUnassignedRecompute) unassigned.Fill(true);
        if (parts & (TeacherXuankeForm::kTotalsCells | TeacherXuankeForm::kTotalsGrid))
            totals = BuildCourseTotals(doc);
    });
    for (auto _ : state) {
        // The timed step is the add for all the classes, together with whatever observer work it
        // triggers.
        hours.Add(classes, QStringLiteral("990"), QString(), 2, 0.0);
        state.PauseTiming();
        // Deleting the rows while paused returns the school to its starting state, so every
        // iteration adds the same 60 rows. The observer work caused by the deletions is not timed.
        for (const QString& banji : classes)
            doc.DeleteGradeXuanke(0, {0.0, 2, banji, QStringLiteral("990"), {}});
        state.ResumeTiming();
    }
    // The observer captures local forms by reference, so it has to be removed before they go out
    // of scope. Removing it also keeps later benchmarks on the shared school from running it.
    doc.RemoveObserver(observer);
    state.counters["classes"] = static_cast<double>(classes.size());
}
BENCHMARK(BM_AddSubjectTo60ClassesWithDialogsOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
