// quorvan-cli print: opens the timetable as the print workbench does (settings from the data folder's
// "course.ini", the default printed rows when the timetable has none), adds the timetables as the add
// buttons do and prints every sheet, or one, into a PDF file.

#include "app/cli_print.h"

#include <QPrinter>
#include <cstdio>

#include "app/cli_pages.h"
#include "app/cli_run.h"
#include "controls/layout/page_printer.h"
#include "controls/layout/printout_target.h"
#include "document/course_doc.h"
#include "platform/output_file.h"
#include "platform/stderr_prompt.h"
#include "print/layout/sheet_printing.h"
#include "print/layout/text_measurer.h"
#include "storage/file_road.h"

namespace {

using namespace quorvan;

void Say(std::FILE* out, const QString& text) {
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
}

int PrintUsage() {
    Say(stderr,
        QStringLiteral("用法: quorvan-cli print 文件 --what class|teacher|room (--id 编号[,编号...] | --all)"
                       " --pdf 目标.pdf [--sheet N]"));
    return 2;
}

struct PrintArgs {
    QString file;
    QString what;
    QStringList ids;
    bool all = false;
    QString pdf;
    int sheet = 0;
};

bool ParsePrintArgs(const QStringList& args, PrintArgs& out) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--what") && hasValue) {
            out.what = args[++i];
        } else if (a == QLatin1String("--id") && hasValue) {
            out.ids = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (a == QLatin1String("--all")) {
            out.all = true;
        } else if (a == QLatin1String("--pdf") && hasValue) {
            out.pdf = args[++i];
        } else if (a == QLatin1String("--sheet") && hasValue) {
            bool ok = false;
            out.sheet = args[++i].toInt(&ok);
            if (!ok || out.sheet < 1) return false;
        } else if (a.startsWith(QLatin1String("--")) || !out.file.isEmpty()) {
            return false;
        } else {
            out.file = a;
        }
    }
    return IsCliOwnerKind(out.what) && !out.file.isEmpty() && !out.pdf.isEmpty() &&
           (out.all != !out.ids.isEmpty());
}

}  // namespace

int PrintCommand(QStringList args) {
    PrintArgs a;
    if (CliOutputOptionEmpty(args, QStringLiteral("--pdf")) || !ParsePrintArgs(args, a)) return PrintUsage();
    const QString refused = CheckOutputPath(a.pdf, OutputKind::kPdf, a.file);
    if (!refused.isEmpty()) return CliFail(refused);
    StderrPrompt prompt;
    CCourseDoc doc;
    const QString opened = OpenCliFile(doc, a.file, prompt);
    if (!opened.isEmpty()) {
        Say(stderr, opened);
        return 1;
    }
    const QStringList ids = a.all ? AllCliOwnerIds(doc, a.what) : a.ids;
    PrintSettings settings;
    print_course_doc pages;
    const FontTextMeasurer measurer;
    const QString unknown = FillCliPages(doc, a.what, ids, pages, settings, measurer);
    if (!unknown.isEmpty()) {
        Say(stderr, unknown);
        return 1;
    }
    const QString missing = MissingCliSheet(pages, a.sheet);
    if (!missing.isEmpty()) {
        Say(stderr, missing);
        return 1;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(a.pdf);
    ApplyPageSetup(settings.page, printer);
    const PrintOutcome outcome = PrintThroughTarget(
        printer, [&] { return PrintSheets(pages, printer, a.sheet); }, a.file);
    if (!outcome.ok) {
        Say(stderr, QStringLiteral("打印失败"));
        if (!outcome.reason.isEmpty()) Say(stderr, outcome.reason);
        return 1;
    }
    Say(stdout,
        QStringLiteral("%1 张课表, %2 页").arg(pages.yuansu.size()).arg(a.sheet > 0 ? 1 : pages.page_count));
    return 0;
}
