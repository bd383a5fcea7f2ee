/*
 * Holds the research groups' activity slots in one list sorted by group, then timeslice code.
 * Insert uses Find to refuse a second slot of a group at a timeslice, and Assign drops such
 * repeats before sorting, so the list keeps that rule. Find, Remove and RemoveGroup rely on a
 * group's slots lying together.
 */
#include "model/jiaoyan_huodong_table.h"

#include "model/block_fields.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// The table's order: group, then timeslice code.
int CompareActivitySlots(const jgjiaoyan_huodong_ts& a, const jgjiaoyan_huodong_ts& b) {
    const int c = CompareOrdinal(a.jiaoyanzu, b.jiaoyanzu);
    return c != 0 ? c : Sign(a.ts.Code(), b.ts.Code());
}

}  // namespace

void JiaoyanHuodongTable::WriteRecord(BlockWriter& w, const jgjiaoyan_huodong_ts& slot) {
    WriteRuzFields(w, slot);
}

bool JiaoyanHuodongTable::ReadRecord(BlockReader& r, jgjiaoyan_huodong_ts& slot) {
    return ReadRuzFields(r, slot);
}

void JiaoyanHuodongTable::Reset(int growStep) {
    items_.clear();
    items_.reserve(growStep);
}

bool JiaoyanHuodongTable::Insert(const jgjiaoyan_huodong_ts& slot) {
    // A duplicate is refused before inserting, so the tie rule below never meets an equal slot.
    if (Find(slot.jiaoyanzu, slot.ts) >= 0) return false;
    InsertSorted(
        items_, slot, [&](const jgjiaoyan_huodong_ts& r) { return CompareActivitySlots(r, slot); },
        Tie::kBeforeEqual);
    return true;
}

void JiaoyanHuodongTable::Assign(QList<jgjiaoyan_huodong_ts> slots) {
    // Dropping repeats before sorting keeps the first slot in the given order, as inserting one by
    // one would.
    KeepFirstOfEachKey(slots, &CompareActivitySlots);
    SortInFileOrder(slots, &CompareActivitySlots);
    items_ = std::move(slots);
}

int JiaoyanHuodongTable::Find(const QString& groupId, const Timeslice& ts) const {
    // The search meets some slot of the group; the group's slots lie around it in code order.
    int i = ProbeSearch(items_,
                        [&](const jgjiaoyan_huodong_ts& r) { return CompareOrdinal(r.jiaoyanzu, groupId); });
    if (i < 0) return -1;
    const int32_t code = ts.Code();
    // Walks toward the wanted code from where the probe landed. With codes 10, 20, 30 and the
    // probe on 20, code 30 steps up (20, 30) and code 10 steps down (20, 10); the walk ends when
    // the group changes or the list ends.
    const int step = items_[i].ts.Code() < code ? 1 : -1;
    for (; i >= 0 && i < items_.size() && items_[i].jiaoyanzu == groupId; i += step) {
        if (items_[i].ts.Code() == code) return i;
    }
    return -1;
}

jgjiaoyan_huodong_ts JiaoyanHuodongTable::GetAt(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : jgjiaoyan_huodong_ts{};
}

bool JiaoyanHuodongTable::RemoveAt(int index) {
    if (index < 0 || index >= items_.size()) return false;
    items_.removeAt(index);
    return true;
}

bool JiaoyanHuodongTable::Remove(const QString& groupId, const Timeslice& ts) {
    // When Find returns -1, RemoveAt returns false.
    return RemoveAt(Find(groupId, ts));
}

int JiaoyanHuodongTable::RemoveGroup(const QString& groupId) {
    return static_cast<int>(
        items_.removeIf([&](const jgjiaoyan_huodong_ts& r) { return r.jiaoyanzu == groupId; }));
}

int JiaoyanHuodongTable::WriteStream(QByteArray& out, int& count) const {
    return WriteBlockWith(items_, &WriteRecord, out, count);
}

bool JiaoyanHuodongTable::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgjiaoyan_huodong_ts>(
        block, kMinBlockBytes, &ReadRecord,
        [this](QList<jgjiaoyan_huodong_ts> slots) { Assign(std::move(slots)); });
}

}  // namespace quorvan
