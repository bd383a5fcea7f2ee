/*
 * Writes the allowance kinds as one block in id order and reads such a block back, collecting
 * every record first and then handing the whole list to the table's Assign.
 */
#include "model/jintie_info_table.h"

#include "model/block_fields.h"

namespace quorvan {

void WriteJintieRecord(BlockWriter& w, const jgjintie_info& kind) { WriteRuzFields(w, kind); }

bool ReadJintieRecord(BlockReader& r, jgjintie_info& kind) { return ReadRuzFields(r, kind); }

int WriteJintieInfoStream(const JintieInfoTable& table, QByteArray& out, int& count) {
    return WriteBlockWith(table.ById(), &WriteJintieRecord, out, count);
}

bool ReadJintieInfoStream(const BlockSource& block, JintieInfoTable& table) {
    return ReadBlockSortedOnce<jgjintie_info>(
        block, kJintieMinBlockBytes, &ReadJintieRecord,
        [&](QList<jgjintie_info> all) { table.Assign(std::move(all)); });
}

}  // namespace quorvan
