/*
 * Gives the head-teacher-kind table, which the titles and leave kinds share, its file block and
 * its Replace, while everything else goes straight to NamedTable.
 */
#include "model/banzhuren_type_set.h"

#include "model/block_fields.h"

namespace quorvan {

bool BanzhurenTypeSet::ReadRecord(BlockReader& r, jgbanzhuren_type& out) { return ReadRuzFields(r, out); }

bool BanzhurenTypeSet::Replace(const jgbanzhuren_type& record) {
    // Add runs whether or not Remove found the id, so an id that was absent is simply inserted.
    const bool replaced = Remove(record.id);
    Add(record);
    return replaced;
}

int BanzhurenTypeSet::WriteStream(QByteArray& out, int& count) const {
    return WriteBlockWith(ById(), &WriteRuzFields<jgbanzhuren_type>, out, count);
}

bool BanzhurenTypeSet::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgbanzhuren_type>(
        block, kMinBlockBytes, &ReadRuzFields<jgbanzhuren_type>,
        [this](QList<jgbanzhuren_type> all) { Assign(std::move(all)); });
}

}  // namespace quorvan
