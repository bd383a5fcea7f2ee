#include "model/banji_huchi_set.h"

#include "model/block_io.h"

namespace quorvan {
namespace {

constexpr int kMinEntryBytes = 2 * 8 + 12;

bool ReadEntry(BlockReader& reader, jgbanji_res_huchi& e) {
    return reader.Text(e.banji1) && reader.Text(e.banji2) && reader.Ts(e.ts);
}

void WriteEntry(BlockWriter& writer, const jgbanji_res_huchi& e) {
    writer.Text(e.banji1);
    writer.Text(e.banji2);
    writer.Ts(e.ts);
}

}  // namespace

bool BanjiHuchiSet::Add(const jgbanji_res_huchi& entry) {
    if (FindRecord(entry) >= 0) return false;
    orders_.InsertAll(entry, Tie::kBeforeEqual);
    return true;
}

void BanjiHuchiSet::Assign(QList<jgbanji_res_huchi> entries) {
    orders_.AssignFirstOfEachKey(std::move(entries), Tie::kBeforeEqual);
}

int BanjiHuchiSet::WriteStream(QByteArray& out, int& count) const {
    return WriteBlockWith(Items(), WriteEntry, out, count);
}

bool BanjiHuchiSet::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgbanji_res_huchi>(
        block, kMinEntryBytes, ReadEntry,
        [this](QList<jgbanji_res_huchi> entries) { Assign(std::move(entries)); });
}

}  // namespace quorvan
