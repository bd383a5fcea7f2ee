#pragma once
// The per-head fee ranges of one timetable: per range a lowest and a highest head count (both
// inclusive) and the coefficient that applies to a class or group of that size. One array in
// ascending ordinal order of `id`; a range whose id equals present ones goes after them. Nothing
// forbids equal ids or overlapping ranges: the lookup takes the first match in table order.
//
// The table is a value: construction, copy and Clear stand for its init, copy and free operations.
// Absent ids and bad indexes never fail: finders give -1, getters a default record, a replacement or
// removal of an absent id changes nothing and gives false.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "model/record_fields.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

struct jgrentoufei_fanwei {  // a per-head fee range
    double xishu = 0.0;
    int32_t min_renshu = 0;
    int32_t max_renshu = 0;
    QString id;     // "000" to "999"
    QString grade;  // kept and stored; no lookup reads it

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& r, jgrentoufei_fanwei& out);
    void Write(BlockWriter& w) const;

    friend bool operator==(const jgrentoufei_fanwei&, const jgrentoufei_fanwei&) = default;
};

// The database has no grade column.
template <>
struct RecordFields<jgrentoufei_fanwei> {
    using R = jgrentoufei_fanwei;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"grade", &R::grade, Ruz(1), kAsKey, kNotCarried},
        {"min_renshu", &R::min_renshu, Ruz(3)},
        {"max_renshu", &R::max_renshu, Ruz(4)},
        {"xishu", &R::xishu, Ruz(2)},
    };
};
inline constexpr int jgrentoufei_fanwei::kMinBlockBytes = RuzMinBytes<jgrentoufei_fanwei>();

class RentoufeiFanweiTable {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    const QList<jgrentoufei_fanwei>& Items() const { return items_; }
    void Clear() { items_.clear(); }

    // Inserts before the first range whose id is greater.
    friend void AddRentoufeiFanwei(RentoufeiFanweiTable& t, const jgrentoufei_fanwei& record);
    // Replaces the ranges by these, as adding them one by one in order would, sorted once.
    friend void AssignRentoufeiFanwei(RentoufeiFanweiTable& t, QList<jgrentoufei_fanwei> records);
    // Index of a range with that id (binary search), or -1.
    friend int FindRentoufeiFanweiById(const RentoufeiFanweiTable& t, const QString& id);
    friend jgrentoufei_fanwei GetRentoufeiFanweiAt(const RentoufeiFanweiTable& t, int index);
    friend jgrentoufei_fanwei GetRentoufeiFanweiById(const QString& id, const RentoufeiFanweiTable& t);
    // Removes the range found for the id; false, with no change, when there is none.
    friend bool RemoveRentoufeiFanweiById(RentoufeiFanweiTable& t, const QString& id);
    // Removes the range with the record's id and adds the record; false, with no change, when the id
    // is absent.
    friend bool ReplaceRentoufeiFanwei(const jgrentoufei_fanwei& record, RentoufeiFanweiTable& t);
    // The coefficient of the first range in table order with min <= head count <= max; 0.0 when none.
    friend double GetRentoufeiXishu(const RentoufeiFanweiTable& t, int32_t renshu);

    // The block: every range in table order. Returns the bytes written and sets `count`.
    friend int WriteRentoufeiFanweiStream(const RentoufeiFanweiTable& t, QByteArray& out, int& count);
    // Empties the table and adds every range of the block. True for a skipped block (inverted range,
    // negative count); false when the block lies outside the file, cannot hold its count or is cut
    // short (the ranges read before stay).
    friend bool ReadRentoufeiFanweiStream(const BlockSource& block, RentoufeiFanweiTable& t);

    friend bool operator==(const RentoufeiFanweiTable&, const RentoufeiFanweiTable&) = default;

  private:
    QList<jgrentoufei_fanwei> items_;
};

}  // namespace quorvan
