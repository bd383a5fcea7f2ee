/*
 * Adds, assigns and streams class-pair exclusion entries through a list kept in two orders, with
 * field reading and writing left to the shared record helpers.
 */
#include "model/banji_huchi_set.h"

#include "model/block_fields.h"

namespace quorvan {
namespace {

constexpr int kMinEntryBytes = RuzMinBytes<jgbanji_res_huchi>();

bool ReadEntry(BlockReader& reader, jgbanji_res_huchi& e) { return ReadRuzFields(reader, e); }

void WriteEntry(BlockWriter& writer, const jgbanji_res_huchi& e) { WriteRuzFields(writer, e); }

}  // namespace

bool BanjiHuchiSet::Add(const jgbanji_res_huchi& entry) {
    // A held triple is refused before either order changes, so both orders keep the same entries.
    if (FindRecord(entry) >= 0) return false;
    orders_.InsertAll(entry, Tie::kBeforeEqual);
    return true;
}

void BanjiHuchiSet::Assign(QList<jgbanji_res_huchi> entries) {
    orders_.AssignFirstOfEachKey(std::move(entries), kFileOrder);
}

int BanjiHuchiSet::WriteStream(QByteArray& out, int& count) const {
    // Entries are written in first-class order.
    return WriteBlockWith(Items(), WriteEntry, out, count);
}

bool BanjiHuchiSet::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgbanji_res_huchi>(
        block, kMinEntryBytes, ReadEntry,
        [this](QList<jgbanji_res_huchi> entries) { Assign(std::move(entries)); });
}

}  // namespace quorvan
