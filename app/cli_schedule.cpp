// quorvan-cli schedule: loads a timetable, runs the scheduling engine on the chosen classes (on a worker
// thread, with the progress line on standard error every 200 ms), prints the final report, saves the
// chosen result into the timetable and writes it out. Ctrl+C stops the run in progress; the result so
// far is still saved and written, then the interruption is told on standard error and the exit status
// is 130. The target is checked before the file is read.

#include "app/cli_schedule.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <future>
#include <optional>
#include <thread>

#include "app/cli_run.h"
#include "app/cli_usage.h"
#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "scheduler/course_paike.h"
#include "scheduler/paike_texts.h"

namespace {

using quorvan::CoursePaike;

struct ScheduleOptions {
    QString in;
    QString out;
    QString classes = QStringLiteral("all");
    int speed = 1;
    std::optional<uint32_t> seed;
    int runs = 1;
    bool saveBest = true;
    bool raise = true;
    bool yes = false;
};

CliSpec ScheduleSpec(ScheduleOptions& o) {
    return {QStringLiteral("schedule"),
            QStringLiteral("源文件 目标文件"),
            {
                {QStringLiteral("--classes"), QStringLiteral("all|班级编号,..."),
                 [&o](const QString& v, QString&) {
                     o.classes = v;
                     return !CliIdList(v).isEmpty();
                 }},
                {QStringLiteral("--speed"), QStringLiteral("0..3"), CliTakeInt(o.speed, 0, 3)},
                {QStringLiteral("--seed"), QStringLiteral("N"), CliTakeSeed(o.seed)},
                {QStringLiteral("--runs"), QStringLiteral("K"), CliTakeInt(o.runs, 1, INT_MAX)},
                {QStringLiteral("--save"), QStringLiteral("best|last"),
                 [&o](const QString& v, QString&) {
                     o.saveBest = v == QLatin1String("best");
                     return o.saveBest || v == QLatin1String("last");
                 }},
                {QStringLiteral("--no-raise"), QString(), CliSetFlag(o.raise, false)},
                {QStringLiteral("--yes"), QString(), CliSetFlag(o.yes)},
            }};
}

bool ParseOptions(const QStringList& args, ScheduleOptions& options) {
    QStringList positional;
    if (!ParseCliArgs(ScheduleSpec(options), args, positional, 2)) return false;
    options.in = positional[0];
    options.out = positional[1];
    return true;
}

// The classes to schedule: every class of the timetable, or the listed ids.
bool SelectClasses(const quorvan::CCourseDoc& doc, const QString& classes, quorvan::BanjiInfoSet& selection,
                   QString& error) {
    const quorvan::BanjiInfoSet& all = doc.current.tables.BanjiInfo;
    if (classes == QLatin1String("all")) {
        selection = all;
        return true;
    }
    selection.Clear();
    for (const QString& id : CliIdList(classes)) {
        if (all.FindById(id) < 0) {
            error = QStringLiteral("找不到班级: %1").arg(id);
            return false;
        }
        selection.Add(all.GetById(id));
    }
    return true;
}

// One run on a worker thread while this thread shows the progress line every 200 ms.
void RunOnce(CoursePaike& engine) {
    using namespace std::chrono_literals;
    engine.StartRun();
    CliInterruptGuard::StopIfInterrupted();
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker([&engine, &done] {
        engine.Run();
        done.set_value();
    });
    quorvan::PaikeMonitor monitor;
    while (finished.wait_for(200ms) == std::future_status::timeout)
        WriteCliText(stderr, monitor.Poll(engine.run) + u'\n');
    worker.join();
}

}  // namespace

QString ScheduleUsage() { return CliUsageOf(ScheduleSpec); }

int ScheduleCommand(QStringList args) {
    ScheduleOptions options;
    if (!ParseOptions(args, options)) return 2;
    quorvan::CCourseDoc doc;
    quorvan::StderrPrompt prompt(options.yes);
    if (const QString refused = OpenForRun(doc, options.in, options.out, prompt); !refused.isEmpty())
        return CliFail(refused);
    quorvan::BanjiInfoSet selection;
    QString error;
    if (!SelectClasses(doc, options.classes, selection, error)) return CliFail(error);

    CoursePaike engine;
    engine.speed = options.speed;
    engine.raise_success = options.raise ? 1 : 0;
    {
        const CliInterruptGuard interrupt(engine.run);
        for (int k = 0; k < options.runs && !CliInterruptGuard::Interrupted(); ++k) {
            engine.SetBanjiList(selection);
            engine.LoadFromDocument(doc);
            if (options.seed) engine.seed = *options.seed + static_cast<uint32_t>(k);
            RunOnce(engine);
        }
    }

    const double best = engine.best_completion;
    const QString report =
        quorvan::PaikeMonitor::Report(engine.run) + QStringLiteral("\n多次排课的最高完成度:") +
        (best >= 1.0 ? QStringLiteral("100%") : QString::asprintf("%2.2f%%", best * 100.0));
    if (options.saveBest)
        engine.SaveBestResult(doc);
    else
        engine.SaveThisResult(doc);
    return WriteRunResult(doc, options.out, report, QStringLiteral("排课已被中断"));
}
