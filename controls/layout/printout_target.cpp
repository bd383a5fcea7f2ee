/*
 * Routes a PDF printout through a temporary file so that the target is replaced only by a complete
 * file. PrintThroughTarget installs the message filter for its whole run. Output that is not PDF,
 * or has no file name, goes straight to the draw callback. Otherwise it checks the target path,
 * opens an OutputFile, points the printer at the temporary path while drawing, and then restores
 * the target name. The draw result and the temporary file's tail (empty, ending in "%%EOF", or
 * neither) decide whether the target is left alone, the output fails, or the output is committed.
 */
#include "controls/layout/printout_target.h"

#include <QByteArray>
#include <QFile>
#include <QPrinter>
#include <QtGlobal>
#include <algorithm>

#include "platform/output_file.h"

namespace quorvan {

namespace {

// The handler installed before the filter; the destructor puts it back, and it receives every
// message the filter lets through.
QtMessageHandler g_printoutPreviousHandler = nullptr;

void DropPainterBeginWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QPainter::begin"))) return;
    if (g_printoutPreviousHandler != nullptr) g_printoutPreviousHandler(type, context, message);
}

// Keeps "QPainter::begin(): Returned false" and its kin off standard error while it lives.
class PainterWarningFilter {
  public:
    PainterWarningFilter() { g_printoutPreviousHandler = qInstallMessageHandler(&DropPainterBeginWarning); }
    ~PainterWarningFilter() { qInstallMessageHandler(g_printoutPreviousHandler); }
    PainterWarningFilter(const PainterWarningFilter&) = delete;
    PainterWarningFilter& operator=(const PainterWarningFilter&) = delete;
};

// How a PDF file that the writer finished ends: its trailer's "%%EOF" within the last bytes.
enum class PdfState { kEmpty, kWhole, kTorn };

PdfState PdfStateOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return PdfState::kTorn;
    const qint64 size = file.size();
    if (size == 0) return PdfState::kEmpty;
    // Reads at most the last 32 bytes, or the whole file when it is shorter, so "%%EOF" is looked
    // for only in the tail.
    file.seek(std::max<qint64>(0, size - 32));
    return file.readAll().contains("%%EOF") ? PdfState::kWhole : PdfState::kTorn;
}

}  // namespace

PrintOutcome PrintThroughTarget(QPrinter& printer, const std::function<bool()>& draw,
                                const QString& openedTimetable) {
    PrintOutcome outcome;
    const PainterWarningFilter filter;
    const QString target = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty()) {
        outcome.ok = draw();
        return outcome;
    }
    outcome.reason = CheckOutputPath(target, OutputKind::kPdf, openedTimetable);
    if (!outcome.reason.isEmpty()) {
        outcome.ok = false;
        return outcome;
    }
    OutputFile output(target, OutputKind::kPdf, openedTimetable);
    if (!output.Error().isEmpty()) {
        outcome.ok = false;
        outcome.reason = output.Error();
        return outcome;
    }
    printer.setOutputFileName(output.TemporaryPath());
    const bool drawn = draw();
    // The target name is restored before the outcome is decided, so the printer names the real
    // file on every path below.
    printer.setOutputFileName(target);
    const PdfState state = PdfStateOf(output.TemporaryPath());
    // Here ok stays true and reason stays empty, and the OutputFile is neither committed nor
    // failed.
    if (drawn && state == PdfState::kEmpty) {
        // Nothing to print (no pages): the temporary file goes and the target stays as it was.
        return outcome;
    }
    if (!drawn || state != PdfState::kWhole) {
        outcome.ok = false;
        outcome.reason = output.Fail(QStringLiteral("PDF文件没有写完整"));
        return outcome;
    }
    outcome.reason = output.Commit();
    outcome.ok = outcome.reason.isEmpty();
    return outcome;
}

}  // namespace quorvan
