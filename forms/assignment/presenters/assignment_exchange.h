#pragma once
// The spreadsheet exchange of the teacher course assignment form. Exports: the class-by-subject grid of
// teachers ("导出选课(没有节数,建议这种方式)"), the same grid with each teacher's periods
// ("导出选课(有节数)"), one row per class subject ("导出选课(每个班级科目为一行)"), one row per teacher
// ("以教师为单位导出选课") and the teachers' workloads ("导出工作量"). Imports: the grid with periods and the
// row layout, each assignment under the form's rules (teaching hours held, periods within what remains, no
// triple twice); rows that break a rule are skipped and only the counts are told.

#include <QString>

#include "sheet/sheet_model.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

SheetModel ExportXuankeGrid(const CCourseDoc& doc, bool withPeriods);
SheetModel ExportXuankeRows(const CCourseDoc& doc);
SheetModel ExportTeacherXuanke(const CCourseDoc& doc);
SheetModel ExportGongzuoliang(const CCourseDoc& doc);

// The number added; -1 when the file is missing or could not be read.
int ImportXuankeWithNum(CCourseDoc& doc, Prompt& prompt, const QString& path);
int ImportXuankeRows(CCourseDoc& doc, Prompt& prompt, const QString& path);

}  // namespace quorvan
