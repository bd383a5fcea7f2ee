// The desktop program's start with the large sample school as its last timetable: how long its main
// window stands visible before its first paint (what a user sees as an empty, black window), and the
// whole start up to that paint.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>

#include "bench/bench_fixture.h"
#include "platform/scripted_prompt.h"
#include "shell/course_app.h"
#include "shell/main_client_area.h"
#include "shell/main_frame.h"
#include "storage/file_road.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// Times the main window's show and its tabbed area's first paint.
class FirstPaintWatch : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<CMainFrame*>(watched) != nullptr && shownAt < 0)
            shownAt = clock.nsecsElapsed();
        if (event->type() == QEvent::Paint && watched->parent() != nullptr &&
            qobject_cast<MainClientArea*>(watched->parent()) != nullptr && paintedAt < 0)
            paintedAt = clock.nsecsElapsed();
        return false;
    }
    QElapsedTimer clock;
    qint64 shownAt = -1;
    qint64 paintedAt = -1;
};

void BM_StartWithTheLargeSample(benchmark::State& state) {
    bench::OffscreenApp();
    static QTemporaryDir folder;
    static const QString file = [] {
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kLarge, 20240901);
        ScriptedPrompt quiet;
        const QString path = folder.filePath(QStringLiteral("large.ruz"));
        SaveCourseFileAs(doc, path, quiet);
        return path;
    }();
    qputenv("QUORVAN_HOME", QFile::encodeName(folder.filePath(QStringLiteral("home"))));
    double unpainted = 0;
    for (auto _ : state) {
        ScriptedPrompt prompt;
        ShellServices services;
        services.prompt = &prompt;
        services.login = [] { return true; };
        FirstPaintWatch watch;
        qApp->installEventFilter(&watch);
        watch.clock.start();
        {
            CCourseApp app(std::move(services));
            app.InitInstance({file});
            while (watch.paintedAt < 0) QCoreApplication::processEvents();
            app.MainFrame()->hide();
        }
        qApp->removeEventFilter(&watch);
        state.SetIterationTime(static_cast<double>(watch.paintedAt) / 1e9);
        unpainted += static_cast<double>(watch.paintedAt - watch.shownAt) / 1e6;
    }
    state.counters["shown_unpainted_ms"] =
        benchmark::Counter(unpainted / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StartWithTheLargeSample)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(6)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
