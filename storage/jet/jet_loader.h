#pragma once
// Loading a timetable database (after its schema upgrade) into the document: the 52 tables in their
// fixed order, each read whole. Every record goes into the baseline with its table's insert routine,
// and each finished table is copied whole into the current data. Column values are converted as the
// database interface's values are (VariantToText, VariantToInt, VariantToDouble, VariantToDate);
// tables keyed by grade are expanded to the classes of the grade; the combined courses are assembled
// from the member and class rows of each course id. A table or column that cannot be read ends the
// load at once, after its error box.

namespace quorvan {

class CCourseDoc;
class JetDatabase;
class Prompt;

// Clears the document and fills it from the database. True when all 52 tables were read: the
// baseline and the current data are then equal and the document is unmodified. False after the error
// box (through `prompt`, when given): the document holds what was read before the failing table,
// which the caller clears.
bool LoadJetTimetable(const JetDatabase& db, CCourseDoc& doc, Prompt* prompt);

}  // namespace quorvan
