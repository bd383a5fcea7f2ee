/*
 * Prints the page model on a QPrinter. It names the print job, scales model units by the printer's
 * resolution over kModelDpi, and draws either the one sheet asked for or every sheet, each on its
 * own page.
 */
#include "print/layout/sheet_printing.h"

#include <QPainter>
#include <QPrinter>

#include "controls/layout/page_printer.h"
#include "controls/layout/pdf_text_layer.h"
#include "print/layout/print_course_doc.h"
#include "print/layout/print_texts.h"

namespace quorvan {

bool PrintSheets(print_course_doc& pages, QPrinter& printer, int sheet) {
    printer.setDocName(PrintText(PrintTextId::kDocumentName));
    const QPointF scale = PrinterScale(printer, print_course_doc::kModelDpi);
    const bool all = sheet <= 0;
    // When every sheet is asked for and there are none, it returns true before the painter starts,
    // so no page is produced at all.
    if (all && pages.page_count == 0) return true;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    if (!all) {
        pages.DrawPage(painter, sheet, scale.x(), scale.y());
        return EndPrinting(painter, printer);
    }
    for (int p = 1; p <= pages.page_count; ++p) {
        if (p > 1 && !printer.newPage()) {
            painter.end();
            return false;
        }
        pages.DrawPage(painter, p, scale.x(), scale.y());
    }
    return EndPrinting(painter, printer);
}

}  // namespace quorvan
