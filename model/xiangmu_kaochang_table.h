#pragma once
// The rooms each exam item uses, with the number of invigilators each needs, in three orders: by item
// then room, by room then item and by session then room, a new record before the records of an equal
// pair. The pair (session, room) identifies a record for lookup and removal: the item-room form keeps
// it unique, a room serving at most one item of a session.
//
// The table is a value: construction, copy and assignment stand for its init, clone, copy and free
// operations. Absent pairs and bad positions never fail: finders give -1, getters a default record,
// a removal that finds nothing changes nothing and gives false.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <tuple>

#include "model/exam_lists.h"
#include "model/record_fields.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

struct jgXiangmu_Kaochang {   // a room used by an exam item
    int32_t teacher_num = 0;  // invigilators needed
    QString changci;          // session id
    QString xiangmu;          // item id
    QString kaochang;         // room id

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& r, jgXiangmu_Kaochang& out);
    void Write(BlockWriter& w) const;

    friend bool operator==(const jgXiangmu_Kaochang&, const jgXiangmu_Kaochang&) = default;
};

template <>
struct RecordFields<jgXiangmu_Kaochang> {
    using R = jgXiangmu_Kaochang;
    static constexpr RecordField<R> kFields[] = {
        {"changci", &R::changci, Ruz(1)},
        {"xiangmu", &R::xiangmu, Ruz(0)},
        {"kaochang", &R::kaochang, Ruz(2)},
        {"teacher_num", &R::teacher_num, Ruz(3)},
    };
};
inline constexpr int jgXiangmu_Kaochang::kMinBlockBytes = RuzMinBytes<jgXiangmu_Kaochang>();

class XiangmuKaochangTable {
  public:
    struct ByItem {
        static auto Key(const jgXiangmu_Kaochang& r) { return std::tie(r.xiangmu, r.kaochang); }
    };
    struct ByRoom {
        static auto Key(const jgXiangmu_Kaochang& r) { return std::tie(r.kaochang, r.xiangmu); }
    };
    struct BySession {
        static auto Key(const jgXiangmu_Kaochang& r) { return std::tie(r.changci, r.kaochang); }
    };

    int Count() const { return orders_.Count(); }
    const QList<jgXiangmu_Kaochang>& ItemsByItem() const { return orders_.In<ByItem>().Items(); }
    const QList<jgXiangmu_Kaochang>& ItemsByRoom() const { return orders_.In<ByRoom>().Items(); }
    const QList<jgXiangmu_Kaochang>& ItemsBySession() const { return orders_.In<BySession>().Items(); }
    void Clear(int growStep = 0) { orders_.Clear(growStep); }

    // Inserts into the by-item, the by-room and the by-session order.
    friend void AddXiangmuKaochang(XiangmuKaochangTable& t, const jgXiangmu_Kaochang& record);
    // Replaces the records by these, each order sorted once, records of an equal key in the order given (a
    // reader's fill keeps the file's order).
    friend void AssignXiangmuKaochang(XiangmuKaochangTable& t, const QList<jgXiangmu_Kaochang>& records);
    // Removes the record with the given record's session and room from the three orders and copies
    // the removed record into `record` (so the caller learns its item and invigilator count); false,
    // with `record` and the table unchanged, when there is none.
    friend bool RemoveXiangmuKaochang(XiangmuKaochangTable& t, jgXiangmu_Kaochang& record);
    // Whether a record with the record's session and room exists.
    friend bool FindXiangmuKaochang(const jgXiangmu_Kaochang& record, const XiangmuKaochangTable& t);
    // Position in the by-session order of the record of that session and room, or -1.
    friend int FindXiangmuKaochangSessionRoom(const XiangmuKaochangTable& t, const QString& changci,
                                              const QString& kaochang);
    friend int FindXiangmuKaochangItemFirst(const XiangmuKaochangTable& t, const QString& xiangmu);
    friend int FindXiangmuKaochangItemLast(const XiangmuKaochangTable& t, const QString& xiangmu);
    friend int FindXiangmuKaochangRoomFirst(const XiangmuKaochangTable& t, const QString& kaochang);
    friend int FindXiangmuKaochangRoomLast(const XiangmuKaochangTable& t, const QString& kaochang);
    // Copies of the record at a position of the by-item, by-room and by-session order.
    friend jgXiangmu_Kaochang GetXiangmuKaochangAt(const XiangmuKaochangTable& t, int index);
    friend jgXiangmu_Kaochang GetXiangmuKaochangRoomAt(const XiangmuKaochangTable& t, int index);
    friend jgXiangmu_Kaochang GetXiangmuKaochangSessionAt(const XiangmuKaochangTable& t, int index);

    // The block: every record in by-item order. Returns the bytes written and sets `count`.
    friend int WriteXiangmuKaochangStream(const XiangmuKaochangTable& t, QByteArray& out, int& count);
    // Empties the table and adds every record of the block. True for a skipped block (inverted range,
    // negative count); false when the block lies outside the file, cannot hold its count or is cut
    // short (the records read before stay).
    friend bool ReadXiangmuKaochangStream(const BlockSource& block, XiangmuKaochangTable& t);

  private:
    exams::ExamOrders<jgXiangmu_Kaochang, ByItem, ByRoom, BySession> orders_;
};

}  // namespace quorvan
