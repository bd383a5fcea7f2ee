#pragma once
// The classes seated in each exam room, in two orders: by room then class and by class then room, a
// new record before the records of an equal pair (so equal pairs stand newest first). No duplicate is
// refused; the forms check first.
//
// The table is a value: construction, copy and assignment stand for its clone, copy and free
// operations. Absent pairs and bad positions never fail: finders give -1, getters a default record,
// a removal that finds nothing changes nothing and gives false.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "model/exam_lists.h"
#include "model/record_fields.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

struct jgKaochang_Banji {  // a class seated in an exam room
    int32_t renshu = 0;    // head count; carried, read by no table operation
    QString kaochang;      // room id
    QString banji;         // class id

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& r, jgKaochang_Banji& out);
    void Write(BlockWriter& w) const;

    friend bool operator==(const jgKaochang_Banji&, const jgKaochang_Banji&) = default;
};

template <>
struct RecordFields<jgKaochang_Banji> {
    using R = jgKaochang_Banji;
    static constexpr RecordField<R> kFields[] = {
        {"kaochang", &R::kaochang, Ruz(1)},
        {"banji", &R::banji, Ruz(0)},
        {"renshu", &R::renshu, Ruz(2)},
    };
};
inline constexpr int jgKaochang_Banji::kMinBlockBytes = RuzMinBytes<jgKaochang_Banji>();

class KaochangBanjiTable {
  public:
    int Count() const { return pairs_.Count(); }
    const QList<jgKaochang_Banji>& ItemsByRoom() const { return pairs_.FirstOrder().Items(); }
    const QList<jgKaochang_Banji>& ItemsByClass() const { return pairs_.SecondOrder().Items(); }
    void Clear(int growStep = 0) { pairs_.Clear(growStep); }

    // Inserts into the by-room and the by-class order.
    friend void AddKaochangBanji(KaochangBanjiTable& t, const jgKaochang_Banji& record);
    // Replaces the records by these, each order sorted once, records of an equal key in the order given (a
    // reader's fill keeps the file's order).
    friend void AssignKaochangBanji(KaochangBanjiTable& t, const QList<jgKaochang_Banji>& records);
    // Finds the record's room and class in both orders and removes it from each order where found;
    // false, with no change, when neither holds it.
    friend bool RemoveKaochangBanji(KaochangBanjiTable& t, const jgKaochang_Banji& record);

    // Position of the (room, class) pair in the by-room / by-class order, or -1.
    friend int FindKaochangBanji(const KaochangBanjiTable& t, const QString& kaochang, const QString& banji);
    friend int FindKaochangBanjiByClass(const KaochangBanjiTable& t, const QString& kaochang,
                                        const QString& banji);
    // Position in the by-room order of some record of the room (where the binary search meets the
    // room, not necessarily the first of its run), or -1.
    friend int FindKaochangInfoById(const KaochangBanjiTable& t, const QString& kaochang);
    // Copy of the record at the position of the by-room order.
    friend jgKaochang_Banji GetKaochangInfoAt(const KaochangBanjiTable& t, int index);
    friend int FindKaochangBanjiRoomFirst(const KaochangBanjiTable& t, const QString& kaochang);
    friend int FindKaochangBanjiRoomLast(const KaochangBanjiTable& t, const QString& kaochang);
    friend int FindKaochangBanjiClassFirst(const KaochangBanjiTable& t, const QString& banji);
    friend int FindKaochangBanjiClassLast(const KaochangBanjiTable& t, const QString& banji);
    // Copy of the record at the position of the by-class order.
    friend jgKaochang_Banji GetKaochangBanjiClassAt(const KaochangBanjiTable& t, int index);

    // The block: every record in by-class order. Returns the bytes written and sets `count`.
    friend int WriteKaochangBanjiStream(const KaochangBanjiTable& t, QByteArray& out, int& count);
    // Empties the table and adds every record of the block. True for a skipped block (inverted range,
    // negative count); false when the block lies outside the file, cannot hold its count or is cut
    // short (the records read before stay).
    friend bool ReadKaochangBanjiStream(const BlockSource& block, KaochangBanjiTable& t);

  private:
    // By room then class, and by class then room.
    exams::PairTable<jgKaochang_Banji, &jgKaochang_Banji::kaochang, &jgKaochang_Banji::banji> pairs_;
};

}  // namespace quorvan
