/*
 * Keeps every room twice: once in named_, which holds the id, name and pinyin orders, and once in
 * byKind_, sorted by kind then id. Insert, Assign, Remove and Reset change both together, so the
 * two hold the same rooms. The kind searches probe byKind_ by kind alone, and a stream read fills
 * the table through Assign.
 */
#include "model/jiaoshi_banji_table.h"

#include "model/block_fields.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// Compares only the kind, so in byKind_ (sorted by kind first) all rooms of one kind form one run,
// which these searches find and bound.
auto KindCmp(const QString& kindId) {
    return [kindId](const jgJiaoshiBanjiInfo& r) { return CompareOrdinal(r.jiaoshi, kindId); };
}

}  // namespace

void JiaoshiBanjiTable::WriteRecord(BlockWriter& w, const jgJiaoshiBanjiInfo& room) {
    WriteRuzFields(w, room);
}

bool JiaoshiBanjiTable::ReadRecord(BlockReader& r, jgJiaoshiBanjiInfo& room) {
    return ReadRuzFields(r, room);
}

void JiaoshiBanjiTable::Reset(int growStep) {
    named_.Clear(growStep);
    byKind_.clear();
    byKind_.reserve(growStep);
}

namespace {
// The kind order: kind, then id.
int CompareRoomKindOrder(const jgJiaoshiBanjiInfo& a, const jgJiaoshiBanjiInfo& b) {
    const int c = CompareOrdinal(a.jiaoshi, b.jiaoshi);
    return c != 0 ? c : CompareOrdinal(a.id, b.id);
}
}  // namespace

void JiaoshiBanjiTable::Insert(const jgJiaoshiBanjiInfo& room) {
    named_.Add(room);
    // Before an existing room of the same kind and id.
    InsertSorted(
        byKind_, room, [&room](const jgJiaoshiBanjiInfo& r) { return CompareRoomKindOrder(r, room); },
        Tie::kBeforeEqual);
}

void JiaoshiBanjiTable::Assign(QList<jgJiaoshiBanjiInfo> rooms) {
    // The copy must be taken before named_ takes the list by move.
    byKind_ = rooms;
    SortInFileOrder(byKind_, &CompareRoomKindOrder);
    named_.Assign(std::move(rooms));
}

bool JiaoshiBanjiTable::Remove(const QString& id) {
    const int at = named_.FindById(id);
    if (at < 0) return false;
    const QString kind = named_.ById()[at].jiaoshi;
    // Narrows the id scan to the run of the room's kind; when that run is empty, first is -1 and
    // the loop never starts.
    const int first = FindOfKindFirst(kind);
    const int last = FindOfKindLast(kind);
    for (int i = first; first >= 0 && i <= last; ++i) {
        // Only the first room with the id in the run is removed.
        if (byKind_[i].id == id) {
            byKind_.removeAt(i);
            break;
        }
    }
    named_.Remove(id);
    return true;
}

int JiaoshiBanjiTable::FindOfKind(const QString& kindId) const {
    return ProbeSearch(byKind_, KindCmp(kindId));
}

int JiaoshiBanjiTable::FindOfKindFirst(const QString& kindId) const {
    return LowerBoundOf(byKind_, KindCmp(kindId));
}

int JiaoshiBanjiTable::FindOfKindLast(const QString& kindId) const {
    return UpperBoundOf(byKind_, KindCmp(kindId));
}

jgJiaoshiBanjiInfo JiaoshiBanjiTable::GetByKindAt(int index) const {
    return index >= 0 && index < byKind_.size() ? byKind_[index] : jgJiaoshiBanjiInfo{};
}

int JiaoshiBanjiTable::WriteStream(QByteArray& out, int& count) const {
    return WriteBlockWith(named_.ById(), &WriteRecord, out, count);
}

bool JiaoshiBanjiTable::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgJiaoshiBanjiInfo>(
        block, kMinBlockBytes, &ReadRecord,
        [this](QList<jgJiaoshiBanjiInfo> all) { Assign(std::move(all)); });
}

bool operator==(const JiaoshiBanjiTable& a, const JiaoshiBanjiTable& b) {
    if (!(a.named_ == b.named_)) return false;
    // named_ already compares the rooms themselves; byKind_ is checked only by its sequence of
    // ids.
    for (qsizetype i = 0; i < a.byKind_.size(); ++i) {
        if (a.byKind_[i].id != b.byKind_[i].id) return false;
    }
    return true;
}

jgJiaoshiBanjiInfo RoomOfKind(const jgJiaoshiInfo& kind, int number) {
    jgJiaoshiBanjiInfo room;
    // Numbers below 10 are padded to two digits: kind id A with number 3 gives A03, and with 12
    // gives A12; the names get (3) or (12).
    room.id = kind.id + (number < 10 ? QStringLiteral("0%1").arg(number) : QString::number(number));
    const QString suffix = QStringLiteral("(%1)").arg(number);
    room.quancheng = kind.quancheng + suffix;
    room.Jiancheng = kind.Jiancheng + suffix;
    room.jiaoshi = kind.id;
    room.num = 0;
    return room;
}

}  // namespace quorvan
