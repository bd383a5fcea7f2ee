#pragma once
// The print workbench's sheets as the command line builds them: the settings of the data folder's
// "course.ini", the default printed rows when the timetable has none, and the timetables of the given
// classes, teachers or rooms added as the workbench's add buttons do. Shared by print and export.

#include <QString>
#include <QStringList>

#include "print/layout/print_course_doc.h"
#include "print/layout/print_settings.h"

namespace quorvan {
class CCourseDoc;
class TextMeasurer;
}  // namespace quorvan

// The kinds of timetable the commands name: "class", "teacher", "room".
const QStringList& CliOwnerKinds();

// Every id of the kind, in the order the workbench's list shows them (by id).
QStringList AllCliOwnerIds(const quorvan::CCourseDoc& doc, const QString& what);

// Lays out the sheets of `pages` (which keeps a pointer to `doc`) with the saved settings and adds the
// timetables of the ids. Returns "" on success, else the message naming the first unknown id (nothing
// is added then).
QString FillCliPages(quorvan::CCourseDoc& doc, const QString& what, const QStringList& ids,
                     quorvan::print_course_doc& pages, quorvan::PrintSettings& settings,
                     const quorvan::TextMeasurer& measurer);

// The message naming the first id in `ids` that names no class, teacher or room (as `what` says):
// "未知的编号: ID"; "" when every id is known.
QString UnknownCliId(const quorvan::CCourseDoc& doc, const QString& what, const QStringList& ids);

// The message for a sheet number beyond the sheets' count; "" when the sheet exists (or is 0, all).
QString MissingCliSheet(const quorvan::print_course_doc& pages, int sheet);
