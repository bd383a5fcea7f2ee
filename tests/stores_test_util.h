#pragma once
// Helpers of the record store tests: blocks in the text marks of the oldest timetable files, and the
// exact comparison of dates (OleDate's own equality never holds for an invalid date).

#include <QByteArray>

#include "platform/ole_date.h"

namespace quorvan::testing {

// The block with every standard start and end mark replaced by "<*" and "*>". Only for blocks whose
// texts and numbers hold no mark bytes by chance.
inline QByteArray ToLegacyMarks(QByteArray block) {
    block.replace(QByteArray::fromHex("f6009e00"), QByteArray::fromHex("3c002a00"));
    block.replace(QByteArray::fromHex("9c00e400"), QByteArray::fromHex("2a003e00"));
    return block;
}

inline bool SameDate(const OleDate& a, const OleDate& b) {
    return a.value == b.value && a.status == b.status;
}

}  // namespace quorvan::testing
