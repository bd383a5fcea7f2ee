#pragma once
// The holidays of one timetable: one class has no lesson in one period of one calendar date. One
// array sorted by class, then date, then timeslice code; the holiday form writes dates at 00:00 of
// their day, so lookups must use dates at midnight. Dates stand by the strict rule of
// model/date_order.h, by calendar position: valid dates by their whole second, the dates that are not
// valid after them in the order they came. A lookup finds a record of a valid date at the same whole
// second, or of a null date for a null one; an invalid date finds nothing. Duplicates of a key are
// kept, the newest after the others; callers check with FindFangjia first.
//
// The table is a value: construction, copy and Clear stand for its init, copy and free operations.
// Absent keys and bad indexes never fail: finders give -1, getters a default record, removals false.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/record_fields.h"
#include "model/records.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

struct jgFangjia {  // a holiday
    OleDate riqi = OleDate::FromDateTime(QDateTime::currentDateTime());
    Timeslice ts{0, 0, 0};
    QString yuanyin;  // reason
    QString banji;    // class id
    QString beizhu;   // remark

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& r, jgFangjia& out);
    void Write(BlockWriter& w) const;
};

template <>
struct RecordFields<jgFangjia> {
    using R = jgFangjia;
    static constexpr RecordField<R> kFields[] = {
        {"banji", &R::banji, Ruz(0)}, {"beizhu", &R::beizhu, Ruz(2)}, {"yuanyin", &R::yuanyin, Ruz(1)},
        {"ts", &R::ts, Ruz(4)},       {"riqi", &R::riqi, Ruz(3)},
    };
};
inline constexpr int jgFangjia::kMinBlockBytes = RuzMinBytes<jgFangjia>();

class FangjiaTable {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    const QList<jgFangjia>& Items() const { return items_; }
    void Clear() { items_.clear(); }

    // Inserts a copy at its sorted place, after the records of an equal key.
    friend void AddFangjia(FangjiaTable& t, const jgFangjia& record);
    // Replaces the records by these, sorted once, records of an equal key in the order given (a reader's fill
    // keeps the file's order). With `refusePresent`, a record that FindFangjia would find among those before
    // it is dropped.
    friend void AssignFangjia(FangjiaTable& t, QList<jgFangjia> records, bool refusePresent);
    // Index of a record with the key's class, date and timeslice code, or -1; of duplicates, the first.
    friend int FindFangjia(const FangjiaTable& t, const jgFangjia& key);
    // First / last index of the class's records, or -1.
    friend int FindFangjiaClassFirst(const FangjiaTable& t, const QString& banji);
    friend int FindFangjiaClassLast(const FangjiaTable& t, const QString& banji);
    // Copy of the record at the index; a default record outside the table.
    friend jgFangjia GetFangjiaAt(const FangjiaTable& t, int index);
    // False, with no change, outside the table.
    friend bool RemoveFangjiaAt(FangjiaTable& t, int index);

    // The block: every record in table order. Returns the bytes written and sets `count`.
    friend int WriteFangjiaStream(const FangjiaTable& t, QByteArray& out, int& count);
    // Fills the table with the block's records in the block's order, unsorted (the writer wrote
    // sorted data). True for a skipped block (inverted range, negative count); false when the block
    // lies outside the file, cannot hold its count or is cut short: then the records read stay at
    // their places and default records fill the places not read.
    friend bool ReadFangjiaStream(const BlockSource& block, FangjiaTable& t);

  private:
    QList<jgFangjia> items_;
};

}  // namespace quorvan
