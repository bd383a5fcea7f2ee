#pragma once
// The commands of the print workbench's export panel ("导出课程表") without a window: each sub-code
// runs its export over what the workbench holds (its lists, the preview's single-timetable layout, the
// sheets of its page model, the panel's options) and hands the result over as the panel's user expects:
// web pages and timetable files are written into a chosen folder, which is opened; the selected
// timetables, the master tables and the school affairs log are saved under the data folder's "exports"
// and opened. Whatever the desktop does not open is named in a message ("导出的文件已保存在:" and the
// folder, "导出的文件已保存为:" and the file). Failures and the cell writer's font warnings are told
// through the prompt.

#include <QString>

#include "export/html_export.h"
#include "export/master_tables.h"
#include "export/timetable_files.h"

namespace quorvan {

class CCourseDoc;
class CPrintCourseDoc;
class Opener;
class Prompt;
class TextMeasurer;
class print_course_doc;

// The panel's sub-codes.
enum ExportPanelCode : int {
    kExportHtml = 7285,           // "导出所有课表到网页"
    kExportFiles = 7286,          // "单个文件方式导出所有课表"
    kExportClasses = 7287,        // "导出所有选中班级课表"
    kExportTeachers = 7288,       // "导出所有选中教师课表"
    kExportRooms = 7289,          // "导出所有选中场地课表"
    kExportMasterAcross = 7290,   // "班级横向显示导出总表"
    kExportMasterDown = 7291,     // "班级竖向显示导出总表"
    kExportAffairsLog = 7292,     // "导出校务日志"
    kExportTeacherMaster = 7293,  // "导出教师总表"
};

// What the workbench holds when a button is pressed.
struct WorkbenchExportState {
    const CCourseDoc* doc = nullptr;
    const CPrintCourseDoc* preview = nullptr;  // the preview's single-timetable layout
    const print_course_doc* pages = nullptr;
    TimetableFileLists lists;     // every entry of the class, room and teacher lists, in list order
    TimetableFileLists selected;  // the selected entries, top to bottom
    MasterTableOptions options;   // "科目使用简称" and "输出教师名单"
    HtmlColours colours;
    double pointsPerPixel = 0.75;
};

// Whether the sub-code asks for a folder first (the web pages and the one-file-per-timetable export).
bool ExportNeedsFolder(int code);
// Whether the sub-code shows the wait cursor while it runs.
bool ExportShowsWaitCursor(int code);

// The text that lists what could not be written.
QString ExportFailuresText(const QStringList& failures);

// Runs the export of the sub-code; `folder` is the one chosen for ExportNeedsFolder codes. Returns the
// folder or file written, empty when nothing was (an unknown code does nothing).
QString RunWorkbenchExport(int code, const WorkbenchExportState& state, const QString& folder,
                           const TextMeasurer& measurer, Prompt& prompt, Opener& opener);

}  // namespace quorvan
