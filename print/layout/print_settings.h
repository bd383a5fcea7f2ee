#pragma once
// The settings the print workbench opens with and the geometry it derives from them: the print
// parameters and page set-up from "course.ini" (defaults when absent, absurd values brought into range),
// the title and date line from the school record, and the preview's printable rectangle.

#include <QString>

#include "controls/layout/page_setup.h"
#include "model/cell_layout.h"
#include "model/jg_print_canshu.h"
#include "platform/ole_date.h"

namespace quorvan {

class CCourseDoc;

// Section of "course.ini" holding the workbench's page set-up.
inline const QString kPrintPageSection = QStringLiteral("biao_yemian");

struct PrintSettings {
    jgPrintCanshu canshu;
    PageSetup page;
    QString remarkNotice;  // the remark file was cut to the longest remark: the message saying so
};

// Brings parameters read from a file into range: sizes and spacings 0 to 2000 mm, ratios 0 to 100,
// shares 0 to 1, timetables per sheet 1 to 10, font heights within ±1000, face names of at most 31
// characters, switches 0 or 1.
void ClampPrintParameters(jgPrintCanshu& canshu);

// The execution date line of a date: "执行日期：YYYY年MM月DD日"; empty for a date that is not valid. The one
// date line of the sheets, the preview, the workbooks and the web pages.
QString ExecutionDateLine(const OleDate& start);

// Reads the page set-up and parameters from the settings file at iniPath, then takes the title from the
// timetable's name and the date line from its term start.
PrintSettings LoadPrintSettings(const CCourseDoc& doc, const QString& iniPath);

// The printable rectangle of the page set-up on a device of dpiX x dpiY dots per inch, and the sheet's
// size there (the preview's scroll area).
struct PreviewGeometry {
    Rect printable;
    int sheetWidth = 0;
    int sheetHeight = 0;
};
PreviewGeometry PreviewGeometryOf(const PageSetup& page, double dpiX, double dpiY);

}  // namespace quorvan

namespace quorvan {

// The last step of the parameter dialog's OK: the title from the term, the date line from the date, the
// logo loaded from its path (empty when unreadable). Returns the refusal text when a first-line share
// lies outside 0..1 or the remark is longer than the longest remark (the parameters then keep their
// title, date line and logo), else empty.
QString FinishTableParameters(jgPrintCanshu& canshu, const QString& term, const OleDate& date);

}  // namespace quorvan
