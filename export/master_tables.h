#pragma once
// The class master tables of the export panel ("班级横向显示导出总表", "班级竖向显示导出总表"): every
// class's timetable in one sheet, built from the document's current data. Across: the classes side by
// side in row 1, the days with their half-days and periods down the sheet; down: the classes down
// column 1, the days with their half-days and periods across rows 1 to 3. With the teacher rows each
// class or period takes two rows, the second holding the teachers.

#include <QString>

#include "sheet/sheet_model.h"

namespace quorvan {

class CCourseDoc;
struct Timeslice;

struct MasterTableOptions {
    bool shortNames = false;  // "科目使用简称"
    bool teacherRows = true;  // "输出教师名单"
};

// The two texts of a class's cell at a timeslice: subjects with rooms, and teachers.
struct MasterCellTexts {
    QString first;
    QString second;
};
MasterCellTexts ClassCellTexts(const CCourseDoc& doc, const QString& banji, const Timeslice& ts,
                               bool shortNames);

SheetModel ClassMasterAcross(const CCourseDoc& doc, const MasterTableOptions& options);
SheetModel ClassMasterDown(const CCourseDoc& doc, const MasterTableOptions& options);

}  // namespace quorvan
