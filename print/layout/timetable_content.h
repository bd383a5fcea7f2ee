#pragma once
// The texts of a printed timetable of one class, teacher or room: the three lines of every cell (and the
// second block of an alternate-week cell), the cell's kind, the sub-title band, the owner id and the
// total of periods. Two families share the composition: the single-timetable document and the sheet
// element, which also shows research activities and allowance labels and writes full-width colons.

#include <QString>
#include <functional>

#include "model/cell_layout.h"
#include "model/course_all.h"

namespace quorvan {

class CCourseDoc;
class CPrintCourseDoc;

enum class TimetableOwner { kClass = 1, kTeacher = 2, kRoom = 3 };

struct TimetableContent {
    QString text1;           // owner line
    QString text2;           // second line
    double fixedCount = 0;   // school-wide fixed lessons counted
    double lessonCount = 0;  // the owner's period count (the sheet element counts a teacher otherwise)
};

// Receives every composed cell: its timeslice, content, kind and the lesson that goes with it.
using ContentCellSink = std::function<void(const Timeslice& ts, const CourseCellContent& content, int kind,
                                           const jgCourseAll& lesson)>;

// Composes the timetable of the owner for the single-timetable family (element = false) or the sheet
// element family (element = true), handing every cell to sink.
TimetableContent ComposeTimetable(const CCourseDoc& doc, TimetableOwner owner, const QString& id,
                                  bool element, const ContentCellSink& sink);

// The single-timetable family: fills the document (already built for the school) with the texts of the
// class, teacher or room.
void PrintCourseB(const CCourseDoc& doc, const QString& id, CPrintCourseDoc& target);
void PrintCourseT(const CCourseDoc& doc, const QString& id, CPrintCourseDoc& target);
void PrintCourseJ(const CCourseDoc& doc, const QString& id, CPrintCourseDoc& target);

}  // namespace quorvan
