#pragma once
// The period times: one record per (part of day, period) with its clock times, title and subtitle,
// held in one array ordered by part of day `wubie`, then period `kejie`. The array does not refuse a
// second record with a held key (callers keep keys unique); a new record goes before an equal one.
// The document keeps one table as its data and a copy inside the current school record.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "model/record_fields.h"
#include "platform/ole_date.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

struct jgkejie_info {
    OleDate dt_start;   // start of the period; only hour and minute are used
    OleDate dt_end;     // end of the period
    int32_t wubie = 0;  // part of day: 0 morning reading, 1 morning, 2 afternoon, 3 evening
    int32_t kejie = 0;  // period within the part of day, from 1
    QString title;      // the name under which the period is shown
    QString fubiaoti;   // subtitle

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    void Write(BlockWriter& w) const;
    static bool Read(BlockReader& r, jgkejie_info& out);

    friend bool operator==(const jgkejie_info&, const jgkejie_info&) = default;
};

template <>
struct RecordFields<jgkejie_info> {
    using R = jgkejie_info;
    static constexpr RecordField<R> kFields[] = {
        {"wubie", &R::wubie, Ruz(4)},       {"kejie", &R::kejie, Ruz(5)},
        {"title", &R::title, Ruz(0)},       {"fubiaoti", &R::fubiaoti, Ruz(1)},
        {"dt_start", &R::dt_start, Ruz(2)}, {"dt_end", &R::dt_end, Ruz(3)},
    };
};
inline constexpr int jgkejie_info::kMinBlockBytes = RuzMinBytes<jgkejie_info>();

class KejieInfoTable {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.isEmpty(); }
    const QList<jgkejie_info>& Items() const { return items_; }

    friend bool operator==(const KejieInfoTable&, const KejieInfoTable&) = default;

  private:
    friend void FreeKejieInfoTable(KejieInfoTable& table);
    friend void InsertKejieInfo(KejieInfoTable& table, const jgkejie_info& record);
    friend void AssignKejieInfo(KejieInfoTable& table, QList<jgkejie_info> records);
    friend bool RemoveKejieInfo(const jgkejie_info& record, KejieInfoTable& table);
    friend bool ReadKejieInfoStream(KejieInfoTable& table, const BlockSource& block);

    QList<jgkejie_info> items_;
};

// Empties the table.
void FreeKejieInfoTable(KejieInfoTable& table);
// Inserts the record before the first one whose (wubie, kejie) is not less than its own.
void InsertKejieInfo(KejieInfoTable& table, const jgkejie_info& record);
// Replaces the records by these, sorted once, records of an equal key in the order given (a reader's fill
// keeps the file's order).
void AssignKejieInfo(KejieInfoTable& table, QList<jgkejie_info> records);
// Index of the record with this key, -1 when there is none.
int FindKejieInfo(const KejieInfoTable& table, int32_t wubie, int32_t kejie);
int FindKejieInfoOf(const KejieInfoTable& table, const jgkejie_info& record);
bool HasKejieInfoOf(const KejieInfoTable& table, const jgkejie_info& record);
// Copy of the record with this key, a default record when there is none. Note the order: period
// first, then part of day.
jgkejie_info GetKejieInfo(int32_t kejie, int32_t wubie, const KejieInfoTable& table);
jgkejie_info GetKejieInfoOf(const jgkejie_info& key, const KejieInfoTable& table);
// Copy of the record at the index; a default record outside the table.
jgkejie_info GetKejieInfoAt(int index, const KejieInfoTable& table);
// Removes the record with the record's key; false, with no change, when there is none.
bool RemoveKejieInfo(const jgkejie_info& record, KejieInfoTable& table);
// Removes the record with the record's key when there is one, then inserts the record.
void ReplaceKejieInfo(const jgkejie_info& record, KejieInfoTable& table);
// Index of the first and of the last record of a part of day, -1 when it has none.
int FindKejieHalfFirst(const KejieInfoTable& table, int32_t wubie);
int FindKejieHalfLast(const KejieInfoTable& table, int32_t wubie);
// Makes the target a copy of the source.
void CopyKejieInfoTable(KejieInfoTable& target, const KejieInfoTable& source);

// The block: every record in array order. Returns the bytes written and sets `count`.
int WriteKejieInfoStream(const KejieInfoTable& table, QByteArray& out, int& count);
// Replaces the records by those of the block, each inserted at its sorted place. False on a short or
// damaged block; the records read before it stay.
bool ReadKejieInfoStream(KejieInfoTable& table, const BlockSource& block);

}  // namespace quorvan
