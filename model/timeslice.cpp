/*
 * Keeps the cells sorted by Code() with no duplicates. Find binary-searches that order. Insert
 * checks Find, then scans for its place. Assign deduplicates and sorts a whole list at once. The
 * stream methods write 12-byte records in set order and read them back as stored.
 */
#include "model/timeslice.h"

#include "model/block_io.h"
#include "model/sorted_list.h"

namespace quorvan {

int TimesliceSet::Find(const Timeslice& ts) const {
    const int32_t code = ts.Code();
    int low = 0;
    int high = Count() - 1;
    while (low <= high) {
        // For example, cell day 3, part 1, period 2 has code 312, which is compared against each
        // mid's code.
        const int mid = (low + high) / 2;
        const int32_t c = items_[mid].Code();
        if (c == code) return mid;
        if (code < c)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return -1;
}

void TimesliceSet::Insert(const Timeslice& ts) {
    if (Find(ts) >= 0) return;
    const int32_t code = ts.Code();
    qsizetype i = 0;
    while (i < items_.size() && items_[i].Code() <= code) ++i;
    items_.insert(i, ts);
}

void TimesliceSet::Assign(QList<Timeslice> cells) {
    const auto byCode = [](const Timeslice& a, const Timeslice& b) { return Sign(a.Code(), b.Code()); };
    // Dropping repeats before sorting keeps each code's first occurrence, as one-by-one Insert
    // would, since it ignores later repeats.
    KeepFirstOfEachKey(cells, byCode);
    SortAsInserted(cells, byCode, Tie::kAfterEqual);
    items_ = std::move(cells);
}

bool TimesliceSet::Remove(const Timeslice& ts) {
    const int i = Find(ts);
    if (i < 0) return false;
    items_.removeAt(i);
    return true;
}

void TimesliceSet::CollectDay(int day, TimesliceSet& target) const {
    for (const Timeslice& ts : items_) {
        if (ts.day == day) target.Insert(ts);
    }
}

Timeslice TimesliceSet::At(int index) const {
    // An out-of-range index gives a default cell rather than failing.
    if (index < 0 || index >= Count()) return {};
    return items_[index];
}

int TimesliceSet::WriteStream(QByteArray& out, int& count) const {
    BlockWriter w(items_.size() * kRecordBytes);
    for (const Timeslice& ts : items_) w.Ts(ts);
    // count is the number of cells written, each taking kRecordBytes.
    count = Count();
    out = w.Take();
    return static_cast<int>(out.size());
}

bool TimesliceSet::ReadStream(const BlockSource& block) {
    return ReadBlockWith<Timeslice>(
        block, kRecordBytes, [](BlockReader& reader, Timeslice& ts) { return reader.Ts(ts); },
        [this](int32_t count) {
            // The set is cleared only here, once the block's count is known, and then each record
            // is appended in file order with no sort and no duplicate check.
            items_.clear();
            items_.reserve(count);
        },
        [this](const Timeslice& ts) { items_.append(ts); });
}

}  // namespace quorvan
