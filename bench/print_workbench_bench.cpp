// The print workbench "打印课程表" on the scheduled large sample school, offscreen: every class of the
// list chosen and "增加选中班级" clicked, as a user does it, up to the preview painted with the last sheet.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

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

// Each click in a workbench just opened, as the first click after opening it is.
void BM_PrintWorkbenchAddEveryClass(benchmark::State& state) {
    bench::OffscreenApp();
    [[maybe_unused]] static const bool substituted = (InstallFontSubstitutions(), true);
    QTemporaryDir home;
    qputenv("QUORVAN_HOME", home.path().toUtf8());
    ScriptedPrompt prompt;
    double sheets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<CPrintCourseView>(WorkbenchSchool(), &prompt);
        view->resize(1366, 768);
        view->InitialUpdate();
        view->show();
        auto* classes = view->findChild<QListWidget*>(QStringLiteral("class_list"));
        auto* add = view->findChild<QPushButton*>(QStringLiteral("add_class"));
        if (classes == nullptr || add == nullptr) {
            state.SkipWithError("the workbench has no class list or add button");
            break;
        }
        classes->setCurrentRow(0);
        classes->selectAll();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        add->click();
        // The preview's paint, which the click asked for.
        QCoreApplication::processEvents();

        state.PauseTiming();
        sheets = view->PageModel().page_count;
        view.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_PrintWorkbenchAddEveryClass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
