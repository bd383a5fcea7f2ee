#pragma once
// The substitution records of one timetable, each held twice: in the order of the absent teacher
// (`qteacher`, then date, then timeslice code) and in the order of the substitute teacher (`dteacher`,
// then date, then timeslice code), so that the lessons a teacher missed and the lessons a teacher
// covered are both found by binary search on the name. A record is identified by its absent teacher,
// date and timeslice. Duplicates are kept; callers check first (Contains, DaikeTeacherIsBusy).
//
// Dates: a lookup finds a record of a valid date at the same whole second (dates rounded to whole
// seconds), or of a null date for a null one; an invalid date finds nothing. Both orders place a date by
// the same strict rule (model/date_order.h): valid dates by their whole second, the dates that are not
// valid after them. Names compare ordinally, exactly as stored. Absent records and bad indexes never
// fail: finders give -1, getters a default record, a removal that finds nothing changes nothing.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/records.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

// The merged-lesson weighting of the substitution counts, with coefficient x and n classes.
enum DaikeCountMethod : int {
    kDaikeMinusOne = 1,  // x * (n - 1) + 1
    kDaikePlusOne = 2,   // x * n + 1
    kDaikeTimes = 3,     // x * n
};

class DaikeSet {
  public:
    int Count() const { return static_cast<int>(byQingjia_.size()); }
    const QList<jgDaike>& ByQingjia() const { return byQingjia_; }
    const QList<jgDaike>& ByDaike() const { return byDaike_; }

    // The records `keep` accepts, each order kept as it stands (a part of a sorted order is sorted).
    template <class Keep>
    DaikeSet Subset(Keep keep) const {
        DaikeSet out;
        for (const jgDaike& r : byQingjia_) {
            if (keep(r)) out.byQingjia_.append(r);
        }
        for (const jgDaike& r : byDaike_) {
            if (keep(r)) out.byDaike_.append(r);
        }
        return out;
    }

    // Empties both orders; `expected` records are to come.
    void RemoveAll(int expected = 0);

    // Inserts a copy into both orders, before stored records of an equal key; a record whose date is
    // not valid goes after every record of its name, also after the earlier ones of a date not valid.
    // Returns its position in the substitute order.
    int Add(const jgDaike& record);
    // Replaces the records by these, each order sorted once, records of an equal key in the order given (a
    // reader's fill keeps the file's order). With `refusePresent`, a record that Contains would find among
    // those before it is dropped.
    void Assign(QList<jgDaike> records, bool refusePresent = false);
    // Removes the stored record with the record's absent teacher, date and timeslice from both orders
    // (its other fields do not matter); false, with no change, unless it is found in both.
    bool Remove(const jgDaike& record);
    bool Contains(const jgDaike& record) const { return FindQingjia(record) >= 0; }
    // Whether the substitute teacher covers a lesson at that date and timeslice.
    bool DaikeTeacherIsBusy(const QString& dteacher, const OleDate& riqi, const Timeslice& ts) const;

    // Index in the absent-teacher order of a record of that teacher, date and timeslice, or -1; of
    // duplicates, the first.
    int FindQingjiaIndex(const QString& qteacher, const OleDate& riqi, const Timeslice& ts) const;
    int FindQingjia(const jgDaike& record) const {
        return FindQingjiaIndex(record.qteacher, record.riqi, record.ts);
    }
    // Index in the substitute-teacher order of the record FindQingjia finds, or -1.
    int FindDaike(const jgDaike& record) const;

    // First / last index of the teacher's records in the absent- / substitute-teacher order, or -1.
    int LowerBoundByQingjia(const QString& qteacher) const;
    int UpperBoundByQingjia(const QString& qteacher) const;
    int LowerBoundByDaike(const QString& dteacher) const;
    int UpperBoundByDaike(const QString& dteacher) const;
    // First index in the substitute-teacher order of the teacher's records that a lookup of the date
    // finds, or -1.
    int LowerBoundByDaikeDate(const QString& dteacher, const OleDate& riqi) const;

    // Copies; a default record outside the order.
    jgDaike GetAtByQingjia(int index) const;
    jgDaike GetAtByDaike(int index) const;

    // The periods the teacher missed (was absent from) / covered: per record of the teacher whose leave
    // type is `xingzhi` (every record when `xingzhi` is empty), 1 for a lesson of fewer than two
    // classes, else the weighting of `method` with `coefficient` (0 for an unknown method).
    double CountQingjiaPeriods(const QString& qteacher, const QString& xingzhi, double coefficient,
                               int method) const;
    double CountDaikePeriods(const QString& dteacher, const QString& xingzhi, double coefficient,
                             int method) const;

    // Block of the timetable file: every record in the absent-teacher order, its fields in their block
    // order. Returns the bytes written.
    int WriteStream(QByteArray& out, int& count) const;
    // Empties the set and adds every record of the block, sorted once. True for a skipped block (inverted
    // range, negative count); false when the block lies outside the file, cannot hold its count or is cut
    // short (the records read before stay).
    bool ReadStream(const BlockSource& block);

    static constexpr int kMinRecordBytes = RuzMinBytes<jgDaike>();
    static bool ReadRecord(BlockReader& r, jgDaike& out);
    static void WriteRecord(BlockWriter& w, const jgDaike& record);

  private:
    QList<jgDaike> byQingjia_;
    QList<jgDaike> byDaike_;
};

}  // namespace quorvan
