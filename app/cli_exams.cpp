// quorvan-cli invigilate: loads a timetable, runs the invigilation arrangement as the dialog's Start
// does (on a worker thread), commits its records as the dialog does at the end, prints the dialog's
// final text and writes the timetable. Ctrl+C stops the run as the dialog's stop button does; what was
// chosen until then is committed and written, then the interruption is told and the exit status is 130.

#include "app/cli_exams.h"

#include <cstdio>
#include <optional>

#include "app/cli_run.h"
#include "document/course_doc.h"
#include "exams/presenters/jiankao_session.h"
#include "platform/stderr_prompt.h"

namespace {

int InvigilateUsage() {
    WriteCliText(stderr, QStringLiteral("用法: quorvan-cli invigilate 源文件 目标文件 [--seed N]"
                                        " [--rule classes|grades|subject] [--no-grade-subject] [--no-subject]"
                                        " [--slow]\n"));
    return 2;
}

struct InvigilateOptions {
    QString in;
    QString out;
    std::optional<uint32_t> seed;
    quorvan::PaiJiankaoOptions engine;
};

bool ParseInvigilateOptions(const QStringList& args, InvigilateOptions& options) {
    QStringList positional;
    quorvan::PaiJiankaoOptions& o = options.engine;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (arg == QLatin1String("--seed") && hasValue) {
            options.seed = args[++i].toUInt(&ok);
        } else if (arg == QLatin1String("--rule") && hasValue) {
            const QString& rule = args[++i];
            o.classes_rule = rule == QLatin1String("classes") ? 1 : 0;
            o.grades_rule = rule == QLatin1String("grades") ? 1 : 0;
            o.subject_rule = rule == QLatin1String("subject") ? 1 : 0;
            ok = o.classes_rule + o.grades_rule + o.subject_rule == 1;
        } else if (arg == QLatin1String("--no-grade-subject")) {
            o.grade_subject_pref = 0;
        } else if (arg == QLatin1String("--no-subject")) {
            o.subject_pref = 0;
        } else if (arg == QLatin1String("--slow")) {
            o.fast_mode = 0;
        } else if (!arg.startsWith(QLatin1String("--"))) {
            positional.append(arg);
        } else {
            ok = false;
        }
        if (!ok) return false;
    }
    if (positional.size() != 2) return false;
    options.in = positional[0];
    options.out = positional[1];
    return true;
}

}  // namespace

int InvigilateCommand(QStringList args) {
    InvigilateOptions options;
    if (!ParseInvigilateOptions(args, options)) return InvigilateUsage();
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
        if (CliInterruptGuard::Interrupted()) session.Stop();
        text = session.Wait();
    }
    WriteCliText(stdout, text.value_or(QString()) + u'\n');
    return WriteRunResult(doc, options.out, QStringLiteral("编排监考表已被中断"));
}
