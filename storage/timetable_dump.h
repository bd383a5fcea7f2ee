#pragma once
// Plain-text views of a timetable for the command line and for comparisons: the kind of a timetable
// file, the record count of every table and the whole current data as JSON. Tables are named after the
// document's members and listed in the order the ".ruz" writer lays them out.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace quorvan {

struct DocData;

// The document member a table code of the ".ruz" container stands for ("SchoolInfo" for 5,
// "CourseAll" for 39); "" for a code that is not written.
QString RuzTableKey(int32_t code);

// The codes of every table of a dump, in order: the writer's order (the lessons last).
const QList<int32_t>& DumpTableCodes();

// The number of records the container writer would write for the table of `code`.
int TableRecordCount(const DocData& data, int32_t code);

// What a timetable file is by its first bytes: "XML", ".ruz 1.2", ".ruz 1.3", ".ruz 1.5", "Jet
// database" (the Jet signature or the program's marker in its place), or for any other file, which only
// the container readers open when it holds a table, ".ruz (signature not recognised)".
QString TimetableFileKind(const QByteArray& head);

// The current data as a UTF-8 JSON object: one member per table in `DumpTableCodes` order, each an
// array of records in the order of the table's block, each record an object whose members are the
// record's fields in declaration order. A timeslice is [day, period, part], a date [value, status].
// The same data always gives the same bytes.
QByteArray DumpTimetableJson(const DocData& data);

}  // namespace quorvan
