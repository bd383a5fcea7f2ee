/*
 * Keeps the daily schedule in one array sorted by CompareScheduleItems, which insertion,
 * replacement and a whole fill all use. Find relies on that order, walking the positions of one
 * part of the day from wherever a probe search lands.
 */
#include "model/zuoxi_shijian_table.h"

#include "model/block_fields.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// Parts of the day compare as unsigned numbers.
auto WubieCmp(int32_t wubie) {
    return [wubie](const jgZuoxiShijian& r) {
        // Casting makes a negative part sort after every positive one.
        return Sign(static_cast<uint32_t>(r.wubie), static_cast<uint32_t>(wubie));
    };
}

// The table's order: part of day, position, name.
int CompareScheduleItems(const jgZuoxiShijian& a, const jgZuoxiShijian& b) {
    // The part of the day decides first; position, then name, only break ties.
    if (const int c = WubieCmp(b.wubie)(a); c != 0) return c;
    if (const int c = Sign(a.xuhao, b.xuhao); c != 0) return c;
    return CompareOrdinal(a.xiangmu, b.xiangmu);
}

}  // namespace

void jgZuoxiShijian::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

bool jgZuoxiShijian::Read(BlockReader& r, jgZuoxiShijian& out) { return ReadRuzFields(r, out); }

void ZuoxiShijianTable::Reset(int growStep) {
    items_.clear();
    items_.reserve(growStep);
}

void ZuoxiShijianTable::InsertSorted(const jgZuoxiShijian& item) {
    quorvan::InsertSorted(
        items_, item, [&](const jgZuoxiShijian& r) { return CompareScheduleItems(r, item); },
        Tie::kBeforeEqual);
}

void ZuoxiShijianTable::Assign(QList<jgZuoxiShijian> items) {
    SortInFileOrder(items, &CompareScheduleItems);
    items_ = std::move(items);
}

int ZuoxiShijianTable::Find(const jgZuoxiShijian& item) const {
    // The search meets some item of the part of day; its positions lie around it in order.
    int i = ProbeSearch(items_, WubieCmp(item.wubie));
    if (i < 0) return -1;
    // Positions are sorted within a part, so one direction suffices: with positions 0, 1, 2, 3, a
    // hit at 1 and 3 sought walks up through 1, 2, 3.
    const int step = items_[i].xuhao < item.xuhao ? 1 : -1;
    // The walk stops at the part's edge; with a repeated key the first item met is returned.
    for (; i >= 0 && i < items_.size() && items_[i].wubie == item.wubie; i += step) {
        if (items_[i].xuhao == item.xuhao) return i;
    }
    return -1;
}

int ZuoxiShijianTable::FindHalfFirst(int32_t wubie) const { return LowerBoundOf(items_, WubieCmp(wubie)); }

int ZuoxiShijianTable::FindHalfLast(int32_t wubie) const { return UpperBoundOf(items_, WubieCmp(wubie)); }

jgZuoxiShijian ZuoxiShijianTable::GetAt(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : jgZuoxiShijian{};
}

bool ZuoxiShijianTable::Remove(const jgZuoxiShijian& item) {
    const int at = Find(item);
    if (at < 0) return false;
    items_.removeAt(at);
    return true;
}

void ZuoxiShijianTable::Replace(const jgZuoxiShijian& item) {
    // Only one item with the key is removed, so other repeats of the key stay.
    Remove(item);
    InsertSorted(item);
}

int ZuoxiShijianTable::WriteStream(QByteArray& out, int& count) const {
    return WriteBlock(items_, out, count);
}

bool ZuoxiShijianTable::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgZuoxiShijian>(
        block, jgZuoxiShijian::kMinBlockBytes, &jgZuoxiShijian::Read,
        [this](QList<jgZuoxiShijian> items) { Assign(std::move(items)); });
}

}  // namespace quorvan
