/*
 * Keeps the school-wide fixed lessons in one list sorted by timeslice code and converts it to and
 * from its block. Insert, Assign and ReadStream each leave the list in code order, which Find's
 * search relies on. Update and Remove find their entry through Find. Each record is read and
 * written purely from its field table.
 */
#include "model/quanxiao_gudingke_table.h"

#include <algorithm>

#include "model/block_fields.h"
#include "model/sorted_list.h"

namespace quorvan {

void jgquanxiao_gudingke::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

bool jgquanxiao_gudingke::Read(BlockReader& r, jgquanxiao_gudingke& out) { return ReadRuzFields(r, out); }

void QuanxiaoGudingkeTable::Reset(int growStep) {
    items_.clear();
    // ReadStream passes the block's record count here.
    items_.reserve(growStep);
}

void QuanxiaoGudingkeTable::Insert(const jgquanxiao_gudingke& entry) {
    const int32_t code = entry.ts.Code();
    // `kBeforeEqual` puts a new entry ahead of any entry with the same code, so Find may then
    // reach the newer one.
    InsertSorted(
        items_, entry, [code](const jgquanxiao_gudingke& r) { return Sign(r.ts.Code(), code); },
        Tie::kBeforeEqual);
}

void QuanxiaoGudingkeTable::Assign(QList<jgquanxiao_gudingke> entries) {
    // Entries with equal codes keep their given relative order.
    SortInFileOrder(entries, [](const jgquanxiao_gudingke& a, const jgquanxiao_gudingke& b) {
        return Sign(a.ts.Code(), b.ts.Code());
    });
    items_ = std::move(entries);
}

int QuanxiaoGudingkeTable::Find(const Timeslice& ts) const {
    const int32_t code = ts.Code();
    return ProbeSearch(items_, [code](const jgquanxiao_gudingke& r) { return Sign(r.ts.Code(), code); });
}

jgquanxiao_gudingke QuanxiaoGudingkeTable::GetAt(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : jgquanxiao_gudingke{};
}

bool QuanxiaoGudingkeTable::Update(const jgquanxiao_gudingke& entry) {
    const int at = Find(entry.ts);
    if (at < 0) return false;
    items_[at] = entry;
    return true;
}

bool QuanxiaoGudingkeTable::Remove(const Timeslice& ts) {
    const int at = Find(ts);
    if (at < 0) return false;
    items_.removeAt(at);
    return true;
}

int QuanxiaoGudingkeTable::WriteStream(QByteArray& out, int& count) const {
    return WriteBlock(items_, out, count);
}

bool QuanxiaoGudingkeTable::ReadStream(const BlockSource& block) {
    // Reset empties the list and reserves room for the count before any record is appended.
    const bool ok = ReadBlock<jgquanxiao_gudingke>(
        block, [this](int count) { Reset(count); },
        [this](jgquanxiao_gudingke&& entry) { items_.append(std::move(entry)); });
    // The writer leaves the block in code order; a block that is not must not break the searches.
    std::stable_sort(
        items_.begin(), items_.end(),
        [](const jgquanxiao_gudingke& a, const jgquanxiao_gudingke& b) { return a.ts.Code() < b.ts.Code(); });
    // The sort runs even after a failed read, so the entries kept stay searchable.
    return ok;
}

}  // namespace quorvan
