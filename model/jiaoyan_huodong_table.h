#pragma once
// The activity slots of the research groups: one array ordered by group id, then timeslice code, never
// two slots of one group at one timeslice (the title takes no part in identity or order). Block 53: per
// slot in table order the marked texts `title` and `jiaoyanzu`, then day, period and part of day as
// 4 bytes each.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/block_io.h"
#include "model/records.h"

namespace quorvan {

class JiaoyanHuodongTable {
  public:
    static constexpr int kMinBlockBytes = RuzMinBytes<jgjiaoyan_huodong_ts>();

    static void WriteRecord(BlockWriter& w, const jgjiaoyan_huodong_ts& slot);
    static bool ReadRecord(BlockReader& r, jgjiaoyan_huodong_ts& slot);

    void Reset(int growStep = 100);
    int Count() const { return static_cast<int>(items_.size()); }
    const QList<jgjiaoyan_huodong_ts>& Items() const { return items_; }

    // False, with no change (the stored title stays), when the group already has a slot at the
    // timeslice.
    bool Insert(const jgjiaoyan_huodong_ts& slot);
    // Replaces the slots by these (a group's second slot at a timeslice is dropped, as inserting them in
    // order drops it), sorted once.
    void Assign(QList<jgjiaoyan_huodong_ts> slots);
    // Index of the group's slot at the timeslice, -1 when none.
    int Find(const QString& groupId, const Timeslice& ts) const;
    // A copy; a default slot outside the array.
    jgjiaoyan_huodong_ts GetAt(int index) const;
    // False, with no change, when there is no such element.
    bool RemoveAt(int index);
    bool Remove(const QString& groupId, const Timeslice& ts);
    // Removes every slot of the group; returns how many went.
    int RemoveGroup(const QString& groupId);

    // Every slot in table order; returns the byte count and sets `count`.
    int WriteStream(QByteArray& out, int& count) const;
    // Empties the table and inserts every slot of the block (a repeated group and timeslice is
    // dropped). False on a block that cannot hold its count or ends inside a record, keeping the slots
    // read before; an inverted range or a negative count reads nothing and succeeds.
    bool ReadStream(const BlockSource& block);

  private:
    QList<jgjiaoyan_huodong_ts> items_;
};

// The operations under the names (and argument orders) the document and the file readers use.

inline bool InsertJiaoyanHuodong(const jgjiaoyan_huodong_ts& slot, JiaoyanHuodongTable& table) {
    return table.Insert(slot);
}
inline int FindJiaoyanHuodong(const JiaoyanHuodongTable& table, const QString& groupId, int day, int period,
                              int part) {
    return table.Find(groupId, Timeslice(day, period, part));
}
inline jgjiaoyan_huodong_ts GetJiaoyanHuodongAt(int index, const JiaoyanHuodongTable& table) {
    return table.GetAt(index);
}
inline int WriteJiaoyanHuodongStream(const JiaoyanHuodongTable& table, QByteArray& out, int& count) {
    return table.WriteStream(out, count);
}
inline bool ReadJiaoyanHuodongStream(const BlockSource& block, JiaoyanHuodongTable& table) {
    return table.ReadStream(block);
}

}  // namespace quorvan
