#pragma once
// The spreadsheet exports and imports of the alternate-week (单双周课), combined (组合课) and
// merged-class (合班课) courses, each in two layouts chosen by the forms' box "班级科目横向导入导出":
//   alternate-week and combined courses: box clear = vertical (one course over several rows, its id
//   and periods merged down columns 1 and 2), ticked = horizontal (a labelled block per course, then
//   one empty row);
//   merged-class courses: box ticked = vertical (columns 1 to 5 merged down over the course's classes),
//   clear = horizontal (a labelled block of six rows, then one empty row).
// An import reads the layout its export writes with the box in the same state (course_sheet.h tells
// the run). The result of an import is "" when every course was added, else the lines that say why
// not, each ending "\r\n", or one text for the whole run.

#include <QString>

#include "sheet/sheet_model.h"
#include "sheet/sheet_reader.h"

namespace quorvan {

class CCourseDoc;

SheetModel ExportDanshuangkeSheet(const CCourseDoc& doc, bool across);
SheetModel ExportZuhekeSheet(const CCourseDoc& doc, bool across);
SheetModel ExportHebankeSheet(const CCourseDoc& doc, bool vertical);

// Imports over a sheet already read.
QString ImportDanshuangke(CCourseDoc& doc, const SheetReader& sheet, bool across);
QString ImportZuheke(CCourseDoc& doc, const SheetReader& sheet, bool across);
QString ImportHebanke(CCourseDoc& doc, const SheetReader& sheet, bool vertical);

// Imports from the first sheet of a file; a file that cannot be read, or an ".xls" workbook read in a
// layout told by merged cells, gives the reason and changes nothing.
QString ImportDanshuangkeFromExcel(CCourseDoc& doc, const QString& path, bool across);
QString ImportZuhekeFromExcel(CCourseDoc& doc, const QString& path, bool across);
QString ImportHebankeFromExcel(CCourseDoc& doc, const QString& path, bool vertical);

}  // namespace quorvan
