// The limit forms on the large sample school with a daily maximum for every class and subject,
// offscreen: the record list of the subject and teacher per-day forms refilled on their hint and
// painted; "设置" over every subject and class on every weekday.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "bench/bench_fixture.h"
#include "controls/zov_list_ctrl.h"
#include "document/view_hints.h"
#include "forms/constraints/views/subject_limit_view.h"
#include "forms/constraints/views/teacher_limit_view.h"
#include "platform/scripted_prompt.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

CCourseDoc& LimitBenchSchool() {
    return bench::OnceSchool([](CCourseDoc& d) { FillSampleSchool(d, SampleSize::kLarge, 11, true); });
}

template <class View, class Kind>
void RefillOnHint(benchmark::State& state, Kind kind, int hint) {
    bench::OffscreenApp();
    ScriptedPrompt prompt;
    View view(LimitBenchSchool(), kind, nullptr, &prompt);
    view.resize(1600, 900);
    view.InitialUpdate();
    view.show();
    QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        LimitBenchSchool().UpdateAllViews(hint);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);  // the refill queued by the hint
        if (paint) view.RecordList()->render(&image);
    }
    state.counters["rows"] = view.RecordList()->GetItemCount();
}

void BM_SubjectDayLimitsRefilledOnHint(benchmark::State& state) {
    RefillOnHint<SubjectLimitView>(state, SubjectLimitKind::kPerDay, kHintSubjectResDayNumModified);
}
BENCHMARK(BM_SubjectDayLimitsRefilledOnHint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TeacherDayLimitsRefilledOnHint(benchmark::State& state) {
    RefillOnHint<TeacherLimitView>(state, TeacherLimitKind::kPerDay, kHintTeacherResDayNumModified);
}
BENCHMARK(BM_TeacherDayLimitsRefilledOnHint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SubjectDayLimitRowsBuilt(benchmark::State& state) {
    ScriptedPrompt prompt;
    std::unique_ptr<SubjectLimitForm> form =
        MakeSubjectLimitForm(SubjectLimitKind::kPerDay, LimitBenchSchool(), prompt);
    for (auto _ : state) form->Refill();
    state.counters["rows"] = form->Rows().size();
}
BENCHMARK(BM_SubjectDayLimitRowsBuilt)->Unit(benchmark::kMillisecond);

// Every subject and class, every weekday: each record present is modified (values alternate).
void BM_SubjectDayLimitsSetOverEverything(benchmark::State& state) {
    CCourseDoc& doc = LimitBenchSchool();
    ScriptedPrompt prompt;
    std::unique_ptr<SubjectLimitForm> form = MakeSubjectLimitForm(SubjectLimitKind::kPerDay, doc, prompt);
    QStringList subjects, classes;
    for (const jgSubjectInfo& s : doc.current.tables.SubjectInfo.ById()) subjects << s.id;
    for (const jgBanjiInfo& c : doc.current.tables.BanjiInfo.ById()) classes << c.id;
    QList<LimitPlace> places;
    for (int day : ChosenDays(doc, kEveryDay)) places.append({day, 0, 0});
    int value = 6;
    for (auto _ : state) {
        form->Set(subjects, classes, places, {value, 4, 4});
        value = value == 6 ? 7 : 6;
    }
    state.counters["records"] = doc.current.tables.SubjectResDayNum.Count();
}
BENCHMARK(BM_SubjectDayLimitsSetOverEverything)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
