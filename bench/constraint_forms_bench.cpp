// The constraint forms on the large sample school, offscreen: a click on the subject form's grid with
// every subject and every class selected, and on the teacher form's grid with every teacher selected,
// each stored, announced and the grid painted again; and a record list refilled on its hint.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>

#include "bench/bench_fixture.h"
#include "controls/zov_list_ctrl.h"
#include "document/course_doc.h"
#include "document/view_hints.h"
#include "forms/constraints/views/subject_liantang_view.h"
#include "forms/constraints/views/subject_res_view.h"
#include "forms/constraints/views/teacher_res_view.h"
#include "grids/restricted_ctrl.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

CCourseDoc& ConstraintBenchSchool() {
    return bench::OnceSchool([](CCourseDoc& d) { FillSampleSchool(d, SampleSize::kLarge, 20240901); });
}

// The first enabled cell of the grid.
CRestrictedButton* ConstraintBenchCell(CRestrictedCtrl* grid) {
    for (int i = 0; i < grid->CellCount(); ++i) {
        if (grid->Cell(i)->isEnabled()) return grid->Cell(i);
    }
    return nullptr;
}

// Sets the cell to 不可排 and back by its menu, painting the grid after each click.
template <class View>
void ConstraintBenchClicks(benchmark::State& state, View& view, int records) {
    QImage image(1200, 800, QImage::Format_ARGB32);
    CRestrictedButton* cell = ConstraintBenchCell(view.Grid());
    bool closed = false;
    for (auto _ : state) {
        cell->OnMenuCommand(closed ? 4245 : 4247);
        closed = !closed;
        QPainter painter(&image);
        view.Grid()->render(&painter);
    }
    state.counters["pairs"] = records;
}

void BM_ConstraintSubjectGridClick(benchmark::State& state) {
    bench::OffscreenApp();
    CSubjectResView view(ConstraintBenchSchool());
    view.resize(1600, 900);
    view.InitialUpdate();
    view.show();
    view.findChild<QAbstractButton*>(QStringLiteral("1016"))->click();
    auto* classes = view.findChild<QListWidget*>(QStringLiteral("1077"));
    auto* subjects = view.findChild<QListWidget*>(QStringLiteral("1058"));
    // The subject button leaves the class list without a selection: select every class.
    view.OnToggleAllClasses();
    ConstraintBenchClicks(state, view, subjects->selectedItems().size() * classes->selectedItems().size());
}
BENCHMARK(BM_ConstraintSubjectGridClick)->Unit(benchmark::kMillisecond);

void BM_ConstraintTeacherGridClick(benchmark::State& state) {
    bench::OffscreenApp();
    CTeacherResView view(ConstraintBenchSchool());
    view.resize(1600, 900);
    view.InitialUpdate();
    view.show();
    auto* teachers = view.findChild<QListWidget*>(QStringLiteral("1057"));
    ConstraintBenchClicks(state, view, teachers->selectedItems().size());
}
BENCHMARK(BM_ConstraintTeacherGridClick)->Unit(benchmark::kMillisecond);

// The consecutive-period list refilled on its hint with a block for every class and every subject it takes.
void BM_ConstraintRecordListRefill(benchmark::State& state) {
    bench::OffscreenApp();
    CCourseDoc& doc = bench::OnceSchool([](CCourseDoc& d) {
        FillSampleSchool(d, SampleSize::kLarge, 20240901);
        for (const jgGradeXuanke& hours : d.current.tables.GradeXuanke.ByClass())
            d.AddSubjectLiantang({1, 2, hours.grade, hours.subject}, 0);
    });
    CSubjectLiantangView view(doc);
    view.resize(1600, 900);
    view.InitialUpdate();
    view.show();
    for (auto _ : state) doc.UpdateAllViews(kHintSubjectLiantangModified);
    state.counters["rows"] = view.List()->GetItemCount();
}
BENCHMARK(BM_ConstraintRecordListRefill)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
