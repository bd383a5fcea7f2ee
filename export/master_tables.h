#pragma once
// The master tables of the export panel, built from the document's current data. The class master
// tables ("班级横向显示导出总表", "班级竖向显示导出总表") put every class's timetable in one sheet. Across:
// the classes side by side in row 1, the days with their half-days and periods down the sheet; down: the
// classes down column 1, the days with their half-days and periods across rows 1 to 3. With the teacher
// rows each class or period takes two rows, the second holding the teachers.

#include <QString>
#include <QStringList>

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

// The school affairs log ("导出校务日志"): the classes across as in ClassMasterAcross, narrower
// columns, and one more empty row under every period.
SheetModel SchoolAffairsLog(const CCourseDoc& doc, const MasterTableOptions& options);

// A teacher's cell at a timeslice: subjects with rooms, and the classes taught.
MasterCellTexts TeacherCellTexts(const CCourseDoc& doc, const QString& teacher, const Timeslice& ts,
                                 bool shortNames);
// The teacher master table ("导出教师总表"): the teachers given (ids of the workbench's list; unknown
// ids are left out) down the side in the pinyin order of their full names, ties in the given order; the
// days across as in ClassMasterDown.
SheetModel TeacherMaster(const CCourseDoc& doc, const MasterTableOptions& options,
                         const QStringList& teacherIds);

}  // namespace quorvan
