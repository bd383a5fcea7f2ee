// The print workbench "打印课程表" on the scheduled large sample school, offscreen: every class of the
// list chosen and "增加选中班级" clicked, as a user does it, up to the preview painted with the last sheet.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "bench/bench_fixture.h"
#include "controls/zov_fonts.h"
#include "platform/scripted_prompt.h"
#include "print/views/print_course_ctrl.h"
#include "print/views/print_course_view.h"
#include "tests/grids/scheduled_sample.h"

namespace quorvan {
namespace {

CCourseDoc& WorkbenchSchool() {
    return bench::OnceSchool([](CCourseDoc& d) {
        grids_testing::FillScheduledSample(d, SampleSize::kLarge, 11);
        d.BuildDefaultPrintRows();
    });
}

void BM_PrintWorkbenchAddEveryClass(benchmark::State& state) {
    bench::OffscreenApp();
    [[maybe_unused]] static const bool substituted = (InstallFontSubstitutions(), true);
    QTemporaryDir home;
    qputenv("QUORVAN_HOME", home.path().toUtf8());
    ScriptedPrompt prompt;
    CPrintCourseView view(WorkbenchSchool(), &prompt);
    view.resize(1366, 768);
    view.InitialUpdate();
    view.show();
    QCoreApplication::processEvents();
    auto* classes = view.findChild<QListWidget*>(QStringLiteral("class_list"));
    auto* add = view.findChild<QPushButton*>(QStringLiteral("add_class"));
    auto* removeAll = view.findChild<QPushButton*>(QStringLiteral("remove_all"));
    if (classes == nullptr || add == nullptr || removeAll == nullptr) {
        state.SkipWithError("the workbench has no class list or buttons");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        removeAll->click();
        classes->setCurrentRow(0);
        classes->selectAll();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        add->click();
        // The preview's paint, which the click asked for.
        QCoreApplication::processEvents();
    }
    state.counters["sheets"] = view.PageModel().page_count;
    state.counters["timetables"] = double(view.PageModel().yuansu.size());
}
BENCHMARK(BM_PrintWorkbenchAddEveryClass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
