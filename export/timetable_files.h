#pragma once
// Timetables of classes, teachers and rooms written to workbooks: one timetable per file, in the
// sub-folders "班级", "教室" and "教师" of a chosen folder, or the selected timetables one below the
// other in one sheet. Every timetable is laid out from the workbench's preview layout, which lends its
// parameters, fonts and geometry.

#include <QString>
#include <QStringList>

#include "export/timetable_sheet.h"
#include "print/layout/print_settings.h"
#include "print/layout/timetable_content.h"

namespace quorvan {

class CCourseDoc;
class TextMeasurer;

// The header row: the owner line, the second line (with "任教学科"), the total periods (with "显示节数")
// and the date, each padded with blanks to its part's width, as measured with "MMMM"; one font run each.
void WriteTimetableHeader(SheetModel& sheet, int row, const CPrintCourseDoc& filled,
                          const TextMeasurer& measurer, double pointsPerPixel);

// The lesson cells of the block starting at row `top`; returns the cell writer's warnings.
QStringList WriteTimetableLessons(SheetModel& sheet, const CPrintCourseDoc& filled, int top,
                                  double pointsPerPixel);

// The workbench's preview layout for the print settings, as it opens: the school's grid on the printable
// part of the page at the model's resolution, fitted for the measurer.
CPrintCourseDoc PreviewTimetable(const CCourseDoc& doc, const PrintSettings& settings,
                                 const TextMeasurer& measurer);

// Whether the owner has a lesson in the course set.
bool HasLessons(const CCourseDoc& doc, TimetableOwner owner, const QString& id);

// The template filled with the owner's timetable, laid out and fitted.
CPrintCourseDoc FilledTimetable(const CCourseDoc& doc, const CPrintCourseDoc& preview, TimetableOwner owner,
                                const QString& id, const TextMeasurer& measurer);

// One timetable in a sheet of its own: the frame of the preview's layout, the owner's header and lessons,
// and the row below hidden. The cell writer's warnings are added to `warnings` when given.
SheetModel TimetableWorkbookSheet(const CCourseDoc& doc, const CPrintCourseDoc& preview, TimetableOwner owner,
                                  const QString& id, const TextMeasurer& measurer, double pointsPerPixel,
                                  QStringList* warnings = nullptr);

// The timetables of the ids (those with lessons, in the given order) one below the other, a hidden row
// between two blocks; the widths once, from the last timetable laid out.
SheetModel SelectedTimetablesSheet(const CCourseDoc& doc, const CPrintCourseDoc& preview,
                                   TimetableOwner owner, const QStringList& ids, const TextMeasurer& measurer,
                                   double pointsPerPixel, QStringList* warnings = nullptr);

struct TimetableFileLists {
    QStringList classes, rooms, teachers;
};
// Every class, room and teacher id in the order of the workbench's lists (by id).
TimetableFileLists AllTimetableLists(const CCourseDoc& doc);
struct TimetableFilesResult {
    int written = 0;
    QStringList failures;  // one line per file or folder that could not be written
    QStringList warnings;  // the cell writer's, each text once
};

// The line listing a folder that could not be made.
QString FolderFailureLine(const QString& folder);
// Writes every listed timetable with lessons into "<folder>/班级", "<folder>/教室" and "<folder>/教师"
// (classes, then rooms, then teachers), named after the full name (made safe for a file name) with
// ".xlsx"; a name already written in this run gets "(" + id + ")". Every workbook goes through the
// checked output road, never onto the document's own file. A failed file or folder is listed and the
// run goes on.
TimetableFilesResult ExportTimetableFiles(const CCourseDoc& doc, const CPrintCourseDoc& preview,
                                          const TimetableFileLists& lists, const QString& folder,
                                          const TextMeasurer& measurer, double pointsPerPixel);

}  // namespace quorvan
