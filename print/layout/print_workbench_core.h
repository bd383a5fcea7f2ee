#pragma once
// The decisions of the print workbench without a window: which classes, teachers and rooms its lists
// show under their filters, the states of the sheet controls, and adding timetables to the sheets with
// the question for an owner already there.

#include <QSet>
#include <QString>
#include <QStringList>

#include "print/layout/print_course_doc.h"

namespace quorvan {

class Prompt;

// Restriction of the lists to some owners (the instance the change comparison opens).
struct ListRestriction {
    bool on = false;
    QSet<QString> banji;
    QSet<QString> teachers;
    QSet<QString> rooms;
};

// Class ids in id order, of the grade when one is given.
QStringList FilterClasses(const CCourseDoc& doc, const QString& grade, const ListRestriction& restriction);
// Teacher ids in pinyin order: of the research group (first or second group field), with a lesson of the
// subject and with a class of the grade in the timetable, and matching the typed text (trimmed) by the
// first letters of the name's pinyin, lower-cased, or by a part of the name.
QStringList FilterTeachers(const CCourseDoc& doc, const QString& group, const QString& subject,
                           const QString& grade, const QString& text, const ListRestriction& restriction);
// Room ids in id order, of the room category when one is given.
QStringList FilterRooms(const CCourseDoc& doc, const QString& category, const ListRestriction& restriction);

// Enabled states and texts of the sheet controls for pageCount sheets; `page` is brought into range.
struct SheetControlState {
    bool first = false, previous = false, next = false, last = false, go = false, number = false;
    bool removeAll = false, removeCurrent = false;
    QString countText;   // " / N"
    QString numberText;  // "p"
};
SheetControlState SheetControls(int pageCount, int& page);

// The duplicate question for an owner already on the sheets (kind 1 class, 2 teacher, 3 room).
QString DuplicateQuestion(int kind, const QString& name, const SheetPosition& at);

// Adds the owners' timetables in order, asking through prompt before adding one already there (the
// preview turned first to its sheet through showSheet). Returns the number added.
int AddTimetables(print_course_doc& pages, int kind, const QStringList& ids, Prompt& prompt,
                  const TextMeasurer& measurer, const std::function<void(int sheet)>& showSheet);

// Hints after which the timetables on the sheets are laid out again from the document: lessons added,
// deleted or modified, subjects, classes, teachers and rooms deleted or modified.
bool HintRebuildsTimetables(int hint);

// The workbench's remove of the current sheet: the timetable at index (sheet - 1).
void RemoveCurrentTimetable(print_course_doc& pages, int sheet);

}  // namespace quorvan
