#pragma once
// The tables of the ".ruz" timetable file by their codes: the constant the directory records for each,
// the message of a failed read, the order in which the writer lays the tables out, and for each code
// the table's block writer and the block reader of its owner.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace quorvan {

struct BlockSource;
struct DocData;

enum class RuzVersion { k12, k13, k15 };

struct RuzTable {
    int32_t code;
    int32_t constant;           // the table constant of the directory entry
    const char16_t* message;    // a failed read of versions 1.3 and 1.5
    const char16_t* message12;  // a failed read of version 1.2, when it differs
};

// The table of a code from 1 to 59; nullptr for 56 and every other code.
const RuzTable* FindRuzTable(int32_t code);
// The message of a failed read of the table of `code` in a file of the version.
QString RuzReadMessage(int32_t code, RuzVersion version);
// What the table holds, as its message names it ("班级信息" for "读取班级信息错误").
QString RuzTableName(int32_t code);

constexpr int kRuzWrittenTables = 56;
// The codes version 1.5 writes, in the writer's order: every code from 1 to 59 but 20, 29 and 56, the
// lessons (39) last.
const std::array<int32_t, kRuzWrittenTables>& RuzWriterOrder();

// The block of the table of a written code, serialised from `data`; `count` is set to the records
// written. Returns the bytes written; -1 for 39 (the lessons) and every code that is not written.
int WriteRuzTableBlock(int32_t code, const DocData& data, QByteArray& out, int& count);

// The table's own block reader: codes 1 to 55 as version 1.2 lays them out (code 20 the oldest form of
// the alternate-week courses, 29 the teacher exclusions without a timeslice, 39 the lessons without
// their last integer), 58 and 59. True when the block was read or had nothing to read; false when its
// data ran short or it does not fit the file, and for any other code.
bool ReadRuzTableBlock(int32_t code, DocData& data, const BlockSource& block);

// The teacher period exclusions of a version 1.2 file at code 29 or 55. Writers of that version put
// either record form (two texts, or two texts and a timeslice) at either code, so the block is read in
// the form that consumes it exactly: the form without the timeslice first when `oldFormFirst`, the
// other when the first does not fit. False when neither does.
bool ReadTeacherExclusionsEitherForm(DocData& data, const BlockSource& block, bool oldFormFirst);

}  // namespace quorvan
