/*
 * Reads and writes the teacher block through the shared field helpers: writing follows the id
 * order, and reading gathers the records and hands them to Assign.
 */
#include "model/teacher_info_table.h"

#include "model/block_fields.h"

namespace quorvan {

bool TeacherInfoTable::ReadRecord(BlockReader& r, jgTeacherInfo& out) { return ReadRuzFields(r, out); }

int TeacherInfoTable::WriteStream(QByteArray& out, int& count) const {
    return WriteBlockWith(ById(), &WriteRuzFields<jgTeacherInfo>, out, count);
}

bool TeacherInfoTable::ReadStream(const BlockSource& block) {
    // The whole list goes to Assign in one call, so the three orders are rebuilt together rather
    // than one record at a time.
    return ReadBlockSortedOnce<jgTeacherInfo>(block, kMinBlockBytes, &ReadRuzFields<jgTeacherInfo>,
                                              [this](QList<jgTeacherInfo> all) { Assign(std::move(all)); });
}

}  // namespace quorvan
