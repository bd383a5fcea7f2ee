#include "model/jintie_info_table.h"

namespace quorvan {

void WriteJintieRecord(BlockWriter& w, const jgjintie_info& kind) {
    w.Text(kind.id);
    w.Text(kind.name);
    w.Text(kind.Jiancheng);
    w.Double(kind.xishu);
    w.Int32(kind.color);
    w.Int32(kind.type);
}

bool ReadJintieRecord(BlockReader& r, jgjintie_info& kind) {
    return r.Text(kind.id) && r.Text(kind.name) && r.Text(kind.Jiancheng) && r.Double(kind.xishu) &&
           r.Int32(kind.color) && r.Int32(kind.type);
}

int WriteJintieInfoStream(const JintieInfoTable& table, QByteArray& out, int& count) {
    return WriteBlockWith(table.ById(), &WriteJintieRecord, out, count);
}

bool ReadJintieInfoStream(const BlockSource& block, JintieInfoTable& table) {
    return ReadBlockSortedOnce<jgjintie_info>(
        block, kJintieMinBlockBytes, &ReadJintieRecord,
        [&](QList<jgjintie_info> all) { table.Assign(std::move(all)); });
}

}  // namespace quorvan
