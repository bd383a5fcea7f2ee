#pragma once
// A page set-up applied to a printer, for every printout of the program: paper (a printer paper code
// below 256 by its Windows id, any other code as a custom size in millimetres), orientation, and the
// origin at the printable area. Drawing laid out in model pixels is scaled by the printer's resolution
// over the model's dpi.

#include <QPointF>
#include <QString>

#include "controls/layout/page_setup.h"

class QPrinter;
class QWidget;

namespace quorvan {

class Prompt;

// Sets paper, orientation and zero page margins (clamped by the printer to its printable area), so
// that a painter's origin is the top-left corner of the printable area.
void ApplyPageSetup(const PageSetup& setup, QPrinter& printer);

// Scale from model units (pixels at modelDpi) to the printer's device units, across and down.
QPointF PrinterScale(const QPrinter& printer, double modelDpi);

// Makes printer ready to print with the page set-up: the default printer when there is one; otherwise a
// print dialog preset with the set-up (it offers printing to a PDF file). False when there is no
// printer and the user cancelled the dialog.
bool PreparePrinter(QPrinter& printer, const PageSetup& setup, QWidget* parent);

// Tells that the printout failed ("打印失败", caption "错误"), through prompt when given, else in a
// message box over parent; a known reason follows on a line of its own.
void ReportPrintFailure(Prompt* prompt, QWidget* parent, const QString& reason = QString());

}  // namespace quorvan
