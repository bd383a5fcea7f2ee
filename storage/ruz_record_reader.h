#pragma once
// The tables that the readers of ".ruz" versions 1.3 and 1.5 read record by record: each record is read
// in its table's block layout, tested against the tables read before it from the same file and either
// inserted into the document's current data or dropped without a message, so that records naming
// missing classes, subjects, teachers, rooms or timeslices are left out. Of two records with one key the
// first wins. The lessons are all taken: which of them the timetable holds is decided once the whole
// file is read, by the step that hands back the lessons it leaves out (left_out_lessons.h).

#include <cstdint>

#include "storage/ruz_tables.h"

namespace quorvan {

class CCourseDoc;
struct BlockSource;

// Whether versions 1.3 and 1.5 read the table of `code` record by record (else through its block reader).
bool IsRuzRecordTable(int32_t code);

// Reads the table of a record-by-record code into the current data. An inverted range reads nothing;
// otherwise the table (the school record excepted) is emptied before its first record. The lessons (39)
// carry their last integer in version 1.5 only. False when the block does not fit the file or cannot
// hold its count, or when a record cannot be read completely; the records accepted before stay.
bool ReadRuzTableRecords(CCourseDoc& doc, int32_t code, const BlockSource& block, RuzVersion version);

}  // namespace quorvan
