// quorvan-cli invigilate: loads a timetable, runs the invigilation arrangement as the dialog's Start
// does (on a worker thread), commits its records as the dialog does at the end, prints the dialog's
// final text and writes the timetable. Ctrl+C stops the run as the dialog's stop button does; what was
// chosen until then is committed and written, then the interruption is told and the exit status is 130.

#include "app/cli_exams.h"

#include <cstdio>
#include <optional>

#include "app/cli_run.h"
#include "app/cli_usage.h"
#include "document/course_doc.h"
#include "exams/presenters/jiankao_session.h"
#include "platform/stderr_prompt.h"

namespace {

struct InvigilateOptions {
    QString in;
    QString out;
    std::optional<uint32_t> seed;
    quorvan::PaiJiankaoOptions engine;
};

CliSpec InvigilateSpec(InvigilateOptions& options) {
    quorvan::PaiJiankaoOptions& o = options.engine;
    return {QStringLiteral("invigilate"),
            QStringLiteral("源文件 目标文件"),
            {
                {QStringLiteral("--seed"), QStringLiteral("N"), CliTakeSeed(options.seed)},
                {QStringLiteral("--rule"), QStringLiteral("classes|grades|subject"),
                 [&o](const QString& rule, QString&) {
                     o.classes_rule = rule == QLatin1String("classes") ? 1 : 0;
                     o.grades_rule = rule == QLatin1String("grades") ? 1 : 0;
                     o.subject_rule = rule == QLatin1String("subject") ? 1 : 0;
                     return o.classes_rule + o.grades_rule + o.subject_rule == 1;
                 }},
                {QStringLiteral("--no-grade-subject"), QString(), CliSetInt(o.grade_subject_pref, 0)},
                {QStringLiteral("--no-subject"), QString(), CliSetInt(o.subject_pref, 0)},
                {QStringLiteral("--slow"), QString(), CliSetInt(o.fast_mode, 0)},
            }};
}

bool ParseInvigilateOptions(const QStringList& args, InvigilateOptions& options) {
    QStringList positional;
    if (!ParseCliArgs(InvigilateSpec(options), args, positional, 2)) return false;
    options.in = positional[0];
    options.out = positional[1];
    return true;
}

}  // namespace

QString InvigilateUsage() { return CliUsageOf(InvigilateSpec); }

int InvigilateCommand(QStringList args) {
    InvigilateOptions options;
    if (!ParseInvigilateOptions(args, options)) return 2;
    quorvan::CCourseDoc doc;
    quorvan::StderrPrompt prompt(false);
    if (const QString refused = OpenForRun(doc, options.in, options.out, prompt); !refused.isEmpty())
        return CliFail(refused);

    std::optional<QString> text;
    {
        quorvan::JiankaoSession session(doc, prompt);
        session.options = options.engine;
        session.seed = options.seed;
        const CliInterruptGuard interrupt(session.Run());
        session.Start(false);
        CliInterruptGuard::StopIfInterrupted();
        text = session.Wait();
    }
    return WriteRunResult(doc, options.out, text.value_or(QString()), QStringLiteral("编排监考表已被中断"));
}
