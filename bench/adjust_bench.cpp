// The manual adjustment on the scheduled large sample school, offscreen: opening the view; a first click with
// every cell marked and the grid repainted; an exchange applied with the grid, the unplaced list, both mini
// tables and an open change comparison refreshed; the whole-school soundness check; a one-day copy of
// every class.

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <memory>

#include "adjust/presenters/course_copy.h"
#include "adjust/presenters/soundness.h"
#include "adjust/tiaoke_view.h"
#include "bench/bench_fixture.h"
#include "tests/grids/scheduled_sample.h"

namespace quorvan {
namespace {

CCourseDoc& AdjustSchool() {
    return bench::OnceSchool([](CCourseDoc& d) {
        grids_testing::FillScheduledSample(d, SampleSize::kLarge, 11);
        d.MutableSaved().CourseAll = d.MutableCurrent().CourseAll;
    });
}

void Press(QWidget* w) {
    const QPoint p = w->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The adjustment view with the first class shown.
struct ShownView {
    QApplication& app = bench::OffscreenApp();
    CTiaokeView view{AdjustSchool()};
    QImage image{1200, 800, QImage::Format_ARGB32};
    ShownView() {
        view.resize(1600, 900);
        view.InitialUpdate();
        view.show();
        view.BanjiList()->setCurrentRow(0);
    }
    CDisplayCourseButton* Cell(int index) {
        const Timeslice ts = view.Session().Cells()[index].lesson.ts;
        return view.Grid()->Cell(view.Grid()->FindButton(ts.day, ts.period, ts.part));
    }
    int FirstLesson() {
        const QList<AdjustCell>& cells = view.Session().Cells();
        for (int i = 0; i < cells.size(); ++i) {
            if (cells[i].lesson.type == LessonKind::kOrdinary) return i;
        }
        return 0;
    }
    void PaintGrid() {
        QPainter painter(&image);
        view.Grid()->render(&painter);
    }
};

// Counts the paints of the view and of its window of unplaced lessons (the window's list area).
class OpeningPaints : public QObject {
  public:
    OpeningPaints(QWidget* view, QWidget* window) : view_(view), window_(window) {
        view->installEventFilter(this);
        window->installEventFilter(this);
    }
    bool BothPainted() const { return viewPaints_ > 0 && windowPaints_ > 0; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            viewPaints_ += watched == view_;
            windowPaints_ += watched == window_;
        }
        return false;
    }

  private:
    QObject* view_;
    QObject* window_;
    int viewPaints_ = 0;
    int windowPaints_ = 0;
};

// Opening the view as the program does: the view shown in a window of the size a maximised main window
// gives it at 1366 × 768, filled, and painted until the screen has settled: to the last paint, with the
// view and its window of unplaced lessons both painted and nothing left to do.
void BM_AdjustOpenView(benchmark::State& state) {
    QApplication& app = bench::OffscreenApp();
    CCourseDoc& school = AdjustSchool();
    QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
    for (auto _ : state) {
        auto view = std::make_unique<CTiaokeView>(school);
        OpeningPaints paints(view.get(), view->UnplacedList()->viewport());
        view->resize(1366, 599);
        view->show();
        view->InitialUpdate();
        for (int round = 0; round < 1000; ++round) {
            if (!events->processEvents(QEventLoop::AllEvents) && paints.BothPainted()) break;
        }
        if (!paints.BothPainted()) {
            state.SkipWithError("the view or its window of unplaced lessons was never painted");
            break;
        }
        state.PauseTiming();
        view.reset();
        app.processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AdjustOpenView)->Unit(benchmark::kMillisecond);

void BM_AdjustSelectAndMark(benchmark::State& state) {
    ShownView shown;
    const int lesson = shown.FirstLesson();
    for (auto _ : state) {
        Press(shown.Cell(lesson));
        shown.PaintGrid();
        state.PauseTiming();
        shown.view.Session().ClickCell(lesson);  // cancels
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AdjustSelectAndMark)->Unit(benchmark::kMillisecond);

void BM_AdjustExchangeAndRefresh(benchmark::State& state) {
    ShownView shown;
    shown.view.ShowBiandong();
    // A lesson with an allowed exchange partner.
    AdjustSession& session = shown.view.Session();
    int lesson = -1, target = -1;
    for (int i = 0; i < session.Cells().size() && target < 0; ++i) {
        if (session.Cells()[i].lesson.type != LessonKind::kOrdinary) continue;
        session.ClickCell(i);
        for (int k = 0; k < session.Cells().size(); ++k) {
            if (k != i && session.Cells()[k].mark == 2) target = k;
        }
        session.ClickCell(i);  // cancels
        lesson = i;
    }
    if (target < 0) {
        state.SkipWithError("no allowed exchange");
        return;
    }
    int from = lesson, to = target;
    for (auto _ : state) {
        state.PauseTiming();
        Press(shown.Cell(from));
        state.ResumeTiming();
        Press(shown.Cell(to));
        shown.PaintGrid();
        std::swap(from, to);
    }
}
BENCHMARK(BM_AdjustExchangeAndRefresh)->Unit(benchmark::kMillisecond);

void BM_AdjustSoundnessCheck(benchmark::State& state) {
    const CCourseDoc& doc = AdjustSchool();
    BuheliCourseSet findings;
    for (auto _ : state) benchmark::DoNotOptimize(CheckTimetableSoundness(&doc, findings));
    state.counters["findings"] = findings.Count();
}
BENCHMARK(BM_AdjustSoundnessCheck)->Unit(benchmark::kMillisecond);

void BM_AdjustCopyDayAllClasses(benchmark::State& state) {
    CourseCopyRequest request;
    request.sourceDay = 1;
    request.targetDay = 2;
    const CCourseDoc& school = AdjustSchool();
    for (int i = 0; i < school.current.tables.BanjiInfo.Count(); ++i)
        request.classes << school.current.tables.BanjiInfo.GetAt(i).id;
    // Tuesday emptied, so that every lesson of Monday is copied.
    CCourseDoc base;
    base.CopyFrom(school);
    for (int i = base.current.CourseAll.Count() - 1; i >= 0; --i) {
        const jgCourseAll l = base.current.CourseAll.GetAtInIdOrder(i);
        if (l.ts.day == 2) base.DeleteCourse(0, 1, l);
    }
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCourseDoc doc;
        doc.CopyFrom(base);
        state.ResumeTiming();
        added = CopyCoursesByRequest(doc, request).added;
    }
    state.counters["added"] = added;
}
BENCHMARK(BM_AdjustCopyDayAllClasses)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
