/*
 * Subject block of the timetable file: written in id order, read by gathering every record and
 * assigning them at once.
 */
#include "model/subject_info_table.h"

#include "model/block_fields.h"

namespace quorvan {

bool SubjectInfoTable::ReadRecord(BlockReader& r, jgSubjectInfo& out) { return ReadRuzFields(r, out); }

int SubjectInfoTable::WriteStream(QByteArray& out, int& count) const {
    return WriteBlockWith(ById(), &WriteRuzFields<jgSubjectInfo>, out, count);
}

bool SubjectInfoTable::ReadStream(const BlockSource& block) {
    // A single Assign sorts each of the three orders once instead of inserting record by record.
    return ReadBlockSortedOnce<jgSubjectInfo>(block, kMinBlockBytes, &ReadRuzFields<jgSubjectInfo>,
                                              [this](QList<jgSubjectInfo> all) { Assign(std::move(all)); });
}

}  // namespace quorvan
