// quorvan-cli print: opens the timetable as the print workbench does (settings from the data folder's
// "course.ini", the default printed rows when the timetable has none), adds the timetables as the add
// buttons do and prints every sheet, or one, into a PDF file.

#include "app/cli_print.h"

#include <QPrinter>
#include <climits>
#include <cstdio>

#include "app/cli_pages.h"
#include "app/cli_run.h"
#include "app/cli_usage.h"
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

// Appends the line break and writes raw UTF-8 bytes without flushing.
void Say(std::FILE* out, const QString& text) {
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
}

// `sheet` 0 means every sheet; --sheet itself only accepts 1 to INT_MAX.
struct PrintArgs {
    QString file;
    QString what;
    QStringList ids;
    bool all = false;
    QString pdf;
    int sheet = 0;
};

// Each option's taker writes into a field of `a`, so the spec is only valid while `a` lives.
CliSpec PrintSpec(PrintArgs& a) {
    return {QStringLiteral("print"),
            QStringLiteral("文件"),
            {
                {QStringLiteral("--what"), CliWords(CliOwnerKinds()), CliTakeWord(CliOwnerKinds(), a.what)},
                {QStringLiteral("--id"), QStringLiteral("编号[,编号...]"), CliTakeList(a.ids)},
                {QStringLiteral("--all"), QString(), CliSetFlag(a.all)},
                {QStringLiteral("--pdf"), QStringLiteral("目标.pdf"),
                 CliTakeFile(QStringLiteral("--pdf"), a.pdf)},
                {QStringLiteral("--sheet"), QStringLiteral("N"), CliTakeInt(a.sheet, 1, INT_MAX)},
            },
            QStringLiteral("必须给出 --what 和 --pdf, 以及 --id 与 --all 之一")};
}

// The file and the options; false after the usage when they are bad.
bool ParsePrintArgs(const QStringList& args, PrintArgs& out) {
    const CliSpec spec = PrintSpec(out);
    QStringList files;
    // Exactly one positional argument, the timetable file, is accepted.
    if (!ParseCliArgs(spec, args, files, 1)) return false;
    out.file = files[0];
    // `all == !ids.isEmpty()` is true when both --all and --id were given or neither was: --all
    // alone gives true == false, which passes.
    if (out.what.isEmpty() || out.file.isEmpty() || out.pdf.isEmpty() || out.all == !out.ids.isEmpty()) {
        CliUsage(spec);
        return false;
    }
    return true;
}

}  // namespace

QString PrintUsage() { return CliUsageOf(PrintSpec); }

int PrintCommand(QStringList args) {
    PrintArgs a;
    // Bad arguments exit with 2, after the usage block.
    if (!ParsePrintArgs(args, a)) return 2;
    // The PDF target is checked, with the input file named, before the timetable is read, so a
    // refused target costs no read.
    const QString refused = CheckOutputPath(a.pdf, OutputKind::kPdf, a.file);
    if (!refused.isEmpty()) return CliFail(refused);
    StderrPrompt prompt;
    CCourseDoc doc;
    const QString opened = OpenCliFile(doc, a.file, prompt);
    if (!opened.isEmpty()) {
        Say(stderr, opened);
        return 1;
    }
    // With --all, the ids come from the opened document in the workbench's order.
    const QStringList ids = a.all ? AllCliOwnerIds(doc, a.what) : a.ids;
    PrintSettings settings;
    print_course_doc pages;
    // The same measurer lays out the sheets and adds the timetables, so their sizes agree.
    const FontTextMeasurer measurer;
    const QString unknown = FillCliPages(doc, a.what, ids, pages, settings, measurer);
    if (!unknown.isEmpty()) {
        Say(stderr, unknown);
        return 1;
    }
    // Checked only after filling, because the page count depends on the timetables added.
    const QString missing = MissingCliSheet(pages, a.sheet);
    if (!missing.isEmpty()) {
        Say(stderr, missing);
        return 1;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(a.pdf);
    // The printer takes the page setup from the settings FillCliPages loaded.
    ApplyPageSetup(settings.page, printer);
    const PrintOutcome outcome = PrintThroughTarget(
        printer, [&] { return PrintSheets(pages, printer, a.sheet); }, a.file);
    // A failure prints "打印失败" and then the reason when one is given.
    if (!outcome.ok) {
        Say(stderr, QStringLiteral("打印失败"));
        if (!outcome.reason.isEmpty()) Say(stderr, outcome.reason);
        return 1;
    }
    // Reports the timetables and the pages written: with --sheet 2 and 4 timetables over 3 pages,
    // "4 张课表, 1 页".
    Say(stdout,
        QStringLiteral("%1 张课表, %2 页").arg(pages.yuansu.size()).arg(a.sheet > 0 ? 1 : pages.page_count));
    return 0;
}
