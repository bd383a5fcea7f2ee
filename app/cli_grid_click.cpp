// quorvan-cli grid-click: opens IN, runs the constraint form's presenter as a user would (initial
// update, the subjects selected, then exactly the given classes, teachers or rooms), sets the cell,
// stores the grid, saves OUT and prints the hints announced, blank-separated, on one line.

#include "app/cli_grid_click.h"

#include <QMap>
#include <cstdio>

#include "app/cli_run.h"
#include "app/cli_usage.h"
#include "document/course_doc.h"
#include "forms/constraints/presenters/grid_click.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"

namespace {

// Writes the text as UTF-8 followed by a newline; it carries both the hint line to standard output
// and failure messages to standard error.
void GridClickPrint(FILE* out, const QString& text) { std::fprintf(out, "%s\n", text.toUtf8().constData()); }

// Prints the message to standard error and returns exit status 1, which keeps file and run
// failures apart from the status 2 that argument parsing gives.
int GridClickFail(const QString& message) {
    GridClickPrint(stderr, message);
    return 1;
}

// Each option's take callback fills this map while ParseCliArgs runs, keyed by the option's name
// such as "--cell".
struct GridClickArgs {
    QMap<QString, QString> options;
};

// Each take in the returned spec writes into `a`, so `a` must outlive any use of the spec.
CliSpec GridClickSpec(GridClickArgs& a) {
    CliSpec spec{QStringLiteral("grid-click"), QStringLiteral("源文件 目标文件"),
                 CliValueOptions(a.options, {{"--form", CliWords(quorvan::GridClickFormNames())},
                                             {"--subjects", QStringLiteral("科目,...")},
                                             {"--members", QStringLiteral("编号,...")},
                                             {"--cell", QStringLiteral("课节")},
                                             {"--state", QStringLiteral("0..4")}}),
                 QStringLiteral("必须给出 --form 和 --cell"), true};
    // The form is one of the forms' names.
    const CliTake store = spec.options[0].take;
    // This wraps the first option's take, which is --form because of the order in the list above.
    // The form name is checked with ParseGridClickForm before the original store runs, so an
    // unknown name is refused and never stored.
    spec.options[0].take = [store](const QString& value, QString& refusal) {
        return quorvan::ParseGridClickForm(value).has_value() && store(value, refusal);
    };
    return spec;
}

}  // namespace

QString GridClickUsage() { return CliUsageOf(GridClickSpec); }

int GridClickCommand(QStringList args) {
    GridClickArgs a;
    const CliSpec spec = GridClickSpec(a);
    QStringList files;
    // Exactly two file arguments are taken, IN as files[0] and OUT as files[1]; a parse failure
    // returns 2.
    if (!ParseCliArgs(spec, args, files, 2)) return 2;
    const QMap<QString, QString>& options = a.options;
    const std::optional<quorvan::GridClickForm> form =
        quorvan::ParseGridClickForm(options.value(QStringLiteral("--form")));
    // An invalid --form was already refused by its take, so `form` is empty here only when --form
    // was omitted; a missing --cell takes the same usage path.
    if (!form || !options.contains(QStringLiteral("--cell"))) return CliUsage(spec);

    quorvan::GridClickRequest request;
    request.form = *form;
    // The subjects are always set, from an empty value when --subjects is absent, while the
    // members are set only when --members is given, so an absent --members leaves the request's
    // own default.
    request.subjects = CliIdList(options.value(QStringLiteral("--subjects")));
    if (options.contains(QStringLiteral("--members")))
        request.members = CliIdList(options.value(QStringLiteral("--members")));
    bool ok = false;
    const QString cell = options.value(QStringLiteral("--cell"));
    const int code = cell.toInt(&ok);
    // The cell must read as a positive integer, so "0", "-3" or "abc" are refused with status 1
    // and the raw text before any file is opened.
    if (!ok || code <= 0) return GridClickFail(QStringLiteral("课程表中没有这个课节: %1").arg(cell));
    request.cell = quorvan::Timeslice::FromCode(code);
    if (options.contains(QStringLiteral("--state"))) {
        // Only the integer reading is checked here; a non-integer is refused through CliRefuse
        // with the spec.
        const int state = options.value(QStringLiteral("--state")).toInt(&ok);
        if (!ok)
            return CliRefuse(
                spec, CliValueRefused(QStringLiteral("--state"), options.value(QStringLiteral("--state"))));
        request.state = state;
    }
    // The save target is checked before IN is opened, so a bad OUT stops the command before any
    // work is done.
    if (const QString refused = quorvan::CheckSaveTarget(files[1]); !refused.isEmpty())
        return GridClickFail(refused);

    quorvan::StderrPrompt prompt;
    quorvan::CCourseDoc doc;
    if (const QString result = OpenCliFile(doc, files[0], prompt); !result.isEmpty())
        return GridClickFail(result);
    // The file is opened, the click is run and the result is saved, in that order; the first step
    // that returns a non-empty message ends the command with status 1, so hints are printed only
    // after OUT is saved.
    QList<int> hints;
    if (const QString message = quorvan::RunGridClick(doc, request, hints); !message.isEmpty())
        return GridClickFail(message);
    if (const QString saved = quorvan::SaveCourseFileAs(doc, files[1], prompt); !saved.isEmpty())
        return GridClickFail(saved);
    QStringList numbers;
    // Hints {3, 7} print as "3 7"; an empty list prints an empty line.
    for (int hint : hints) numbers << QString::number(hint);
    GridClickPrint(stdout, numbers.join(u' '));
    return 0;
}
