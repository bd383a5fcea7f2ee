#pragma once
// The period restrictions of one kind of owner (classes, or venues): an entry (owner id, timeslice)
// means that the owner cannot take a lesson at that timeslice. One array sorted by owner id, then
// timeslice code; equal pairs may occur more than once, a new one going before the equal ones. A block
// read back is placed in the block's order.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <tuple>

#include "model/keyed_list.h"
#include "model/records.h"

namespace quorvan {

struct BlockSource;

struct KepaiOrder {
    static auto Key(const jgbanji_res_kepai& r) {
        return std::tuple<const QString&, int32_t>(r.owner, r.ts.Code());
    }
};

struct KepaiCodec {
    static bool Read(BlockReader& reader, jgbanji_res_kepai& record);
    static void Write(BlockWriter& writer, const jgbanji_res_kepai& record);
    static constexpr int MinBytes() { return RuzMinBytes<jgbanji_res_kepai>(); }
};

class KepaiList {
  public:
    int Count() const { return list_.Count(); }
    const QList<jgbanji_res_kepai>& Items() const { return list_.Items(); }

    // Index at which the pair was inserted.
    int Add(const QString& owner, const Timeslice& ts) {
        return list_.InsertRecord(jgbanji_res_kepai{ts, owner}, Tie::kBeforeEqual);
    }
    // Replaces the pairs by these, sorted once, pairs of an equal key in the order given; with
    // `dropRepeated` a pair held before is dropped, as adding only pairs not contained would.
    void Assign(QList<jgbanji_res_kepai> pairs, bool dropRepeated) {
        if (dropRepeated) KeepFirstOfEachKey(pairs, &Keyed::CompareRecords);
        list_.AssignRecords(std::move(pairs), kFileOrder);
    }
    // Removes one matching pair; false, with no change, when there is none.
    bool Remove(const QString& owner, const Timeslice& ts) {
        return list_.RemoveAt(list_.FindKey(owner, ts.Code()));
    }

    bool Contains(const QString& owner, int32_t day, int32_t period, int32_t part) const {
        return Find(owner, day, period, part) >= 0;
    }
    int Find(const QString& owner, int32_t day, int32_t period, int32_t part) const {
        return list_.FindKey(owner, Timeslice(day, period, part).Code());
    }
    // First / last index of the owner's pairs, or -1.
    int LowerBoundByName(const QString& owner) const { return list_.FirstOfKey(owner); }
    int UpperBoundByName(const QString& owner) const { return list_.LastOfKey(owner); }
    // A default pair (empty owner, timeslice 0, 0, 0) outside 0..count-1.
    jgbanji_res_kepai GetAt(int index) const { return list_.GetAt(index); }

    // Per pair, in list order, the owner id, then the timeslice.
    int WriteStream(QByteArray& out, int& count) const { return list_.WriteStream(out, count); }
    // Places the pairs in the block's order, trusting the stored order.
    bool ReadStream(const BlockSource& block) { return list_.ReadStream(block); }

  private:
    using Keyed = KeyedList<jgbanji_res_kepai, KepaiOrder, KepaiCodec>;
    Keyed list_;
};

}  // namespace quorvan
