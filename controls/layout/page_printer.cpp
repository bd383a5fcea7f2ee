/*
 * Turns a PageSetup into QPrinter settings, chooses a printer, converts model pixels to printer
 * units, and reports print failures through a Prompt or a message box.
 */
#include "controls/layout/page_printer.h"

#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "controls/layout/layout_texts.h"
#include "platform/prompt.h"

namespace quorvan {

namespace {

QPageSize PageSizeOfSetup(const PageSetup& setup) {
    // Codes from 1 to 255 are looked up as Windows paper ids; for example, type 9 becomes A4.
    // Unknown ids, 0, and codes of 256 and above fall through to the custom size.
    if (setup.type > 0 && setup.type < PageSetup::kPaperCustom) {
        const QPageSize::PageSizeId id = QPageSize::id(setup.type);
        if (id != QPageSize::Custom) return QPageSize(id);
    }
    // The printer gets a custom size in tenths of a millimetre.
    const double width = std::trunc(setup.width * 10.0) / 10.0;
    const double height = std::trunc(setup.height * 10.0) / 10.0;
    // A size that truncates to zero or less falls back to A4; for example, a width of 0.04
    // truncates to 0.0.
    if (width <= 0.0 || height <= 0.0) return QPageSize(QPageSize::A4);
    return QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

}  // namespace

void ApplyPageSetup(const PageSetup& setup, QPrinter& printer) {
    printer.setFullPage(false);
    printer.setPageSize(PageSizeOfSetup(setup));
    printer.setPageOrientation(setup.direction == PageSetup::kPortrait ? QPageLayout::Portrait
                                                                       : QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QPointF PrinterScale(const QPrinter& printer, double modelDpi) {
    // A non-positive dpi gives a unit scale instead of dividing by zero. For example, a 600 dpi
    // printer over a 96 dpi model gives 6.25.
    if (modelDpi <= 0.0) return QPointF(1.0, 1.0);
    return QPointF(printer.logicalDpiX() / modelDpi, printer.logicalDpiY() / modelDpi);
}

bool PreparePrinter(QPrinter& printer, const PageSetup& setup, QWidget* parent) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // The printer is named before the page set-up is applied to it.
    if (!info.isNull()) printer.setPrinterName(info.printerName());
    ApplyPageSetup(setup, printer);
    // When there is a default printer, no dialog is shown. The dialog opens on the printer only
    // after it has already been set up.
    if (!info.isNull()) return true;
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void ReportPrintFailure(Prompt* prompt, QWidget* parent, const QString& reason) {
    QString text = LayoutText(LayoutTextId::kPrintFailed);
    // The reason is added on its own line only when it is not empty.
    if (!reason.isEmpty()) text += u'\n' + reason;
    const QString caption = LayoutText(LayoutTextId::kPrintFailedCaption);
    if (prompt != nullptr) {
        prompt->Message(text, caption, PromptIcon::kError);
    } else {
        QMessageBox::critical(parent, caption, text);
    }
}

}  // namespace quorvan
