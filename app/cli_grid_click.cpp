// quorvan-cli grid-click: opens IN, runs the constraint form's presenter as a user would (initial
// update, the subjects selected, then exactly the given classes, teachers or rooms), sets the cell,
// stores the grid, saves OUT and prints the hints announced, blank-separated, on one line.

#include "app/cli_grid_click.h"

#include <QMap>
#include <cstdio>

#include "app/cli_run.h"
#include "document/course_doc.h"
#include "forms/constraints/presenters/grid_click.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"

namespace {

void GridClickPrint(FILE* out, const QString& text) { std::fprintf(out, "%s\n", text.toUtf8().constData()); }

int GridClickFail(const QString& message) {
    GridClickPrint(stderr, message);
    return 1;
}

int GridClickUsage() {
    GridClickPrint(stderr, QStringLiteral("用法: quorvan-cli grid-click 源文件 目标文件 --form "
                                          "subject|teacher|head-teacher|class|venue [--subjects 科目,...]"
                                          " [--members 编号,...] --cell 课节 [--state 0..4]"));
    return 2;
}

QStringList GridClickList(const QString& text) { return text.split(u',', Qt::SkipEmptyParts); }

}  // namespace

int GridClickCommand(QStringList args) {
    QStringList files;
    QMap<QString, QString> options;
    const QStringList known = {QStringLiteral("--form"), QStringLiteral("--subjects"),
                               QStringLiteral("--members"), QStringLiteral("--cell"),
                               QStringLiteral("--state")};
    for (int i = 0; i < args.size(); ++i) {
        if (known.contains(args[i]) && i + 1 < args.size() && !options.contains(args[i])) {
            options.insert(args[i], args[i + 1]);
            ++i;
        } else if (!args[i].startsWith(QLatin1String("--")) && files.size() < 2) {
            files << args[i];
        } else {
            return GridClickUsage();
        }
    }
    const std::optional<quorvan::GridClickForm> form =
        quorvan::ParseGridClickForm(options.value(QStringLiteral("--form")));
    if (files.size() != 2 || !form || !options.contains(QStringLiteral("--cell"))) return GridClickUsage();

    quorvan::GridClickRequest request;
    request.form = *form;
    request.subjects = GridClickList(options.value(QStringLiteral("--subjects")));
    if (options.contains(QStringLiteral("--members")))
        request.members = GridClickList(options.value(QStringLiteral("--members")));
    bool ok = false;
    const QString cell = options.value(QStringLiteral("--cell"));
    const int code = cell.toInt(&ok);
    if (!ok || code <= 0) return GridClickFail(QStringLiteral("课程表中没有这个课节: %1").arg(cell));
    request.cell = quorvan::Timeslice::FromCode(code);
    if (options.contains(QStringLiteral("--state"))) {
        const int state = options.value(QStringLiteral("--state")).toInt(&ok);
        if (!ok) return GridClickUsage();
        request.state = state;
    }
    if (const QString refused = quorvan::CheckSaveTarget(files[1]); !refused.isEmpty())
        return GridClickFail(refused);

    quorvan::StderrPrompt prompt;
    quorvan::CCourseDoc doc;
    if (const QString result = OpenCliFile(doc, files[0], prompt); !result.isEmpty())
        return GridClickFail(result);
    QList<int> hints;
    if (const QString message = quorvan::RunGridClick(doc, request, hints); !message.isEmpty())
        return GridClickFail(message);
    if (const QString saved = quorvan::SaveCourseFileAs(doc, files[1], prompt); !saved.isEmpty())
        return GridClickFail(saved);
    QStringList numbers;
    for (int hint : hints) numbers << QString::number(hint);
    GridClickPrint(stdout, numbers.join(u' '));
    return 0;
}
