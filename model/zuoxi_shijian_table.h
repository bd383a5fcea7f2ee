#pragma once
// The daily schedule: items of each part of the day with start and end times, in one array ordered by
// part of day (unsigned), position in the part (signed), then item name (ordinal). The key of an item is
// (part of day, position); the table does not refuse a repeated key. Block 40: per item in table order
// the marked `xiangmu`, then both times (value and status each) and `wubie`, `xuhao`: 32 bytes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "model/block_io.h"
#include "model/record_fields.h"
#include "platform/ole_date.h"

namespace quorvan {

struct jgZuoxiShijian {  // one item of the daily schedule
    OleDate dt_start = OleDate::FromDateTime(QDateTime::currentDateTime());
    OleDate dt_end = dt_start;
    int32_t wubie = 0;  // part of the day: 1 morning, 2 afternoon, 3 evening
    int32_t xuhao = 0;  // position within its part of the day, from 0
    QString xiangmu;    // name of the item

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    void Write(BlockWriter& w) const;
    static bool Read(BlockReader& r, jgZuoxiShijian& out);
};

// The start time's element is "dt_strat", in writing and in reading alike.
template <>
struct RecordFields<jgZuoxiShijian> {
    using R = jgZuoxiShijian;
    static constexpr RecordField<R> kFields[] = {
        {"wubie", &R::wubie, Ruz(3)},
        {"xiangmu", &R::xiangmu, Ruz(0)},
        {"xuhao", &R::xuhao, Ruz(4)},
        {"dt_end", &R::dt_end, Ruz(2)},
        {"dt_start", &R::dt_start, Ruz(1), "dt_strat"},
    };
};
inline constexpr int jgZuoxiShijian::kMinBlockBytes = RuzMinBytes<jgZuoxiShijian>();

class ZuoxiShijianTable {
  public:
    void Reset(int growStep = 100);
    int Count() const { return static_cast<int>(items_.size()); }
    const QList<jgZuoxiShijian>& Items() const { return items_; }

    // Inserts at the item's place in the order, before an item equal in part, position and name.
    void InsertSorted(const jgZuoxiShijian& item);
    // Replaces the items by these, sorted once, items of an equal key in the order given (a reader's fill
    // keeps the file's order).
    void Assign(QList<jgZuoxiShijian> items);
    // Index of an item with the same part of day and position, -1 when none.
    int Find(const jgZuoxiShijian& item) const;
    // First and last index of the part of day, -1 when it has no item.
    int FindHalfFirst(int32_t wubie) const;
    int FindHalfLast(int32_t wubie) const;
    // A copy; a default item outside the array.
    jgZuoxiShijian GetAt(int index) const;
    // Removes the item with the same key; false, with no change, when there is none.
    bool Remove(const jgZuoxiShijian& item);
    // Removes the item with the same key when there is one, then inserts the item.
    void Replace(const jgZuoxiShijian& item);

    // Every item in table order; returns the byte count and sets `count`.
    int WriteStream(QByteArray& out, int& count) const;
    // Empties the table and inserts every item of the block. False on a block that cannot hold its
    // count or ends inside a record, keeping the items read before; an inverted range or a negative
    // count reads nothing and succeeds.
    bool ReadStream(const BlockSource& block);

  private:
    QList<jgZuoxiShijian> items_;
};

// The operations under the names the document and the file readers use.

inline void InsertZuoxiShijianSorted(ZuoxiShijianTable& table, const jgZuoxiShijian& item) {
    table.InsertSorted(item);
}
inline bool RemoveZuoxiShijian(ZuoxiShijianTable& table, const jgZuoxiShijian& item) {
    return table.Remove(item);
}
inline int FindZuoxiShijian(const ZuoxiShijianTable& table, const jgZuoxiShijian& item) {
    return table.Find(item);
}
inline int FindZuoxiHalfFirst(const ZuoxiShijianTable& table, int32_t wubie) {
    return table.FindHalfFirst(wubie);
}
inline int FindZuoxiHalfLast(const ZuoxiShijianTable& table, int32_t wubie) {
    return table.FindHalfLast(wubie);
}
inline jgZuoxiShijian GetZuoxiShijianAt(const ZuoxiShijianTable& table, int index) {
    return table.GetAt(index);
}
inline void AddZuoxiShijian(ZuoxiShijianTable& table, const jgZuoxiShijian& item) { table.Replace(item); }
inline void CopyZuoxiShijianTable(ZuoxiShijianTable& target, const ZuoxiShijianTable& source) {
    if (&target != &source) target = source;
}
inline ZuoxiShijianTable CloneZuoxiShijianTable(const ZuoxiShijianTable& source) { return source; }
inline void ResetZuoxiShijianTable(ZuoxiShijianTable& table, int growStep) { table.Reset(growStep); }
inline int WriteZuoxiShijianStream(const ZuoxiShijianTable& table, QByteArray& out, int& count) {
    return table.WriteStream(out, count);
}
inline bool ReadZuoxiShijianStream(ZuoxiShijianTable& table, const BlockSource& block) {
    return table.ReadStream(block);
}

}  // namespace quorvan
