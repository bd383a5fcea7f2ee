#pragma once
// The rooms and venues, in four orders: by room kind then id (the rooms of one kind, for scheduling),
// by id, by full name and by the pinyin of the full name (display). A new room goes before a room of
// the same kind and id in the kind order and after the records with an equal key in the other three.
// The table refuses no repeated id; the document creates the ids. Block 10: per room in id order the
// marked texts `id`, `quancheng`, `Jiancheng`, `jiaoshi`, then `num` as 4 bytes.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/block_io.h"
#include "model/named_table.h"
#include "model/records.h"

namespace quorvan {

class JiaoshiBanjiTable {
  public:
    static constexpr int kMinBlockBytes = RuzMinBytes<jgJiaoshiBanjiInfo>();

    static void WriteRecord(BlockWriter& w, const jgJiaoshiBanjiInfo& room);
    static bool ReadRecord(BlockReader& r, jgJiaoshiBanjiInfo& room);

    // Empties the four orders, reserving room for `growStep` rooms.
    void Reset(int growStep = 100);
    int Count() const { return named_.Count(); }

    void Insert(const jgJiaoshiBanjiInfo& room);
    // Replaces the rooms by these, each order sorted once, rooms of an equal key in the order given (a
    // reader's fill keeps the file's order).
    void Assign(QList<jgJiaoshiBanjiInfo> rooms);
    // False, with no change, when no room has the id.
    bool Remove(const QString& id);

    int FindById(const QString& id) const { return named_.FindById(id); }
    // Some room of the kind in the kind order (the first equal one the search meets), and the first and
    // last room of the kind; -1 when the kind has none.
    int FindOfKind(const QString& kindId) const;
    int FindOfKindFirst(const QString& kindId) const;
    int FindOfKindLast(const QString& kindId) const;
    int FindNameFirst(const QString& name) const { return named_.LowerBoundByName(name); }
    int FindNameLast(const QString& name) const { return named_.UpperBoundByName(name); }
    int FindPinyinFirst(const QString& name) const { return named_.LowerBoundByPinyin(name); }
    int FindPinyinLast(const QString& name) const { return named_.UpperBoundByPinyin(name); }

    // Copies; a default room (empty texts, capacity 0) for an absent id or an index outside the order.
    jgJiaoshiBanjiInfo GetById(const QString& id) const { return named_.GetById(id); }
    jgJiaoshiBanjiInfo GetByIdAt(int index) const { return named_.GetAt(index); }
    jgJiaoshiBanjiInfo GetByKindAt(int index) const;
    jgJiaoshiBanjiInfo GetByNameAt(int index) const { return named_.GetByNameAt(index); }
    jgJiaoshiBanjiInfo GetDisplayAt(int index) const { return named_.GetByPinyinAt(index); }

    const QList<jgJiaoshiBanjiInfo>& ById() const { return named_.ById(); }
    const QList<jgJiaoshiBanjiInfo>& ByKind() const { return byKind_; }

    // Every room in id order; returns the byte count and sets `count`.
    int WriteStream(QByteArray& out, int& count) const;
    // Empties the table and inserts every room of the block, a repeated id included. False on a block
    // that cannot hold its count or ends inside a record, keeping the rooms read before; an inverted
    // range or a negative count reads nothing and succeeds.
    bool ReadStream(const BlockSource& block);

    friend bool operator==(const JiaoshiBanjiTable& a, const JiaoshiBanjiTable& b);

  private:
    NamedTable<jgJiaoshiBanjiInfo, QuanchengKeys<jgJiaoshiBanjiInfo>> named_;
    QList<jgJiaoshiBanjiInfo> byKind_;
};

// Room `number` (from 1) of a kind: id = kind id + "0%d" below 10, else "%d"; names = the kind's names
// + "(%d)"; `jiaoshi` = the kind id; capacity 0.
jgJiaoshiBanjiInfo RoomOfKind(const jgJiaoshiInfo& kind, int number);

// The operations under the names the document and the file readers use.

inline void InsertRoom(JiaoshiBanjiTable& table, const jgJiaoshiBanjiInfo& room) { table.Insert(room); }
inline bool RemoveRoom(JiaoshiBanjiTable& table, const QString& id) { return table.Remove(id); }
inline void ResetRoomTable(JiaoshiBanjiTable& table, int growStep) { table.Reset(growStep); }
inline void CopyJiaoshiBanjiTable(JiaoshiBanjiTable& target, const JiaoshiBanjiTable& source) {
    if (&target != &source) target = source;
}
inline JiaoshiBanjiTable CloneJiaoshiBanjiTable(const JiaoshiBanjiTable& source) { return source; }
inline int FindRoomIndex(const JiaoshiBanjiTable& table, const QString& id) { return table.FindById(id); }
inline jgJiaoshiBanjiInfo GetRoomById(const JiaoshiBanjiTable& table, const QString& id) {
    return table.GetById(id);
}
inline jgJiaoshiBanjiInfo GetRoomByIdAt(const JiaoshiBanjiTable& table, int index) {
    return table.GetByIdAt(index);
}
inline jgJiaoshiBanjiInfo GetRoomAt(const JiaoshiBanjiTable& table, int index) {
    return table.GetByKindAt(index);
}
inline jgJiaoshiBanjiInfo GetRoomDisplayAt(const JiaoshiBanjiTable& table, int index) {
    return table.GetDisplayAt(index);
}
inline int FindRoomOfKind(const JiaoshiBanjiTable& table, const QString& kindId) {
    return table.FindOfKind(kindId);
}
inline int FindRoomOfKindFirst(const JiaoshiBanjiTable& table, const QString& kindId) {
    return table.FindOfKindFirst(kindId);
}
inline int FindRoomOfKindLast(const JiaoshiBanjiTable& table, const QString& kindId) {
    return table.FindOfKindLast(kindId);
}
inline int FindRoomNameFirst(const JiaoshiBanjiTable& table, const QString& name) {
    return table.FindNameFirst(name);
}
inline int FindRoomNameLast(const JiaoshiBanjiTable& table, const QString& name) {
    return table.FindNameLast(name);
}
inline int FindRoomPinyinFirst(const JiaoshiBanjiTable& table, const QString& name) {
    return table.FindPinyinFirst(name);
}
inline int FindRoomPinyinLast(const JiaoshiBanjiTable& table, const QString& name) {
    return table.FindPinyinLast(name);
}
inline int WriteRoomStream(const JiaoshiBanjiTable& table, QByteArray& out, int& count) {
    return table.WriteStream(out, count);
}
inline bool ReadRoomStream(const BlockSource& block, JiaoshiBanjiTable& table) {
    return table.ReadStream(block);
}

}  // namespace quorvan
