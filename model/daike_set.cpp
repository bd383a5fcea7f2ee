/*
 * Keeps every substitution record in two lists sorted by `CompareInOrder`, one keyed on the absent
 * teacher and one on the substitute. Inserts and lookups first find a run of equal keys by binary
 * search, then scan that run to confirm the date and timeslice code. Removal matches the exact
 * same record in both lists so they keep holding the same records. The period counts walk one
 * teacher's run from its lower bound. Reading a block collects the records and sorts each list
 * once through `Assign`.
 */
#include "model/daike_set.h"

#include "model/block_fields.h"
#include "model/date_order.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {
namespace {

using NameField = QString jgDaike::*;

// The same record in every field, the date compared exactly: both orders hold copies of one record.
bool SameRecord(const jgDaike& a, const jgDaike& b) {
    // Used by `Remove` to pick, among records alike in key, the very copy taken from the other
    // order; the date's raw value and status are compared, not its place.
    return a.riqi.value == b.riqi.value && a.riqi.status == b.riqi.status && a.ts == b.ts &&
           a.banjiNum == b.banjiNum && a.zhouci == b.zhouci && a.course_type == b.course_type &&
           a.qteacher == b.qteacher && a.dteacher == b.dteacher && a.banji == b.banji &&
           a.subject == b.subject && a.yuanyin == b.yuanyin && a.beizhu == b.beizhu && a.xingzhi == b.xingzhi;
}

// The lambda holds `name` by reference, so the comparator must be used before the caller's string
// goes away, as the bound finders below do.
auto NameCmp(NameField field, const QString& name) {
    return [field, &name](const jgDaike& r) { return CompareOrdinal(r.*field, name); };
}

// Sign of the name, date and (for a placed date) timeslice code of a minus those of b, in the order of
// `field`; `withCode` false compares the name and date alone.
int CompareInOrder(NameField field, const jgDaike& a, const jgDaike& b, bool withCode = true) {
    // Name first, then the date's place; the timeslice code breaks ties only for a placed date, so
    // the unplaced-date records of one name form a single run whatever their codes.
    if (const int c = CompareOrdinal(a.*field, b.*field)) return c;
    const DatePlace pa = PlaceByValue(a.riqi);
    if (const int c = pa.Compare(PlaceByValue(b.riqi))) return c;
    return withCode && pa.placed ? Sign(a.ts.Code(), b.ts.Code()) : 0;
}

template <NameField field>
int CompareRecords(const jgDaike& a, const jgDaike& b) {
    return CompareInOrder(field, a, b);
}

// Sign of the key a lookup by absent teacher, date and timeslice finds, of two records it can find.
int CompareLookup(const jgDaike& a, const jgDaike& b) {
    if (const int c = CompareOrdinal(a.qteacher, b.qteacher)) return c;
    if (const int c = PlaceByValue(a.riqi).Compare(PlaceByValue(b.riqi))) return c;
    return Sign(a.ts.Code(), b.ts.Code());
}

bool DatePlaced(const jgDaike& r) { return PlaceByValue(r.riqi).placed; }

qsizetype InsertInOrder(QList<jgDaike>& list, const jgDaike& record, NameField field) {
    // `DatePlaced` lets the insertion treat unplaced dates apart; the returned index is what `Add`
    // reports for the substitute order.
    const qsizetype at = InsertPosByDate(
        list, record, [field](const jgDaike& a, const jgDaike& b) { return CompareInOrder(field, a, b); },
        &DatePlaced);
    list.insert(at, record);
    return at;
}

// The index range [first, end) of the records of `name` whose date stands where `riqi` stands (with the
// timeslice code of `ts` unless it is null): for a date that is not valid, every such record of the
// name.
struct Run {
    qsizetype first;
    qsizetype end;
};
Run RunOf(const QList<jgDaike>& list, NameField field, const QString& name, const OleDate& riqi,
          const Timeslice* ts) {
    jgDaike key;
    key.*field = name;
    key.riqi = riqi;
    const bool withCode = ts != nullptr;
    if (withCode) key.ts = *ts;
    // Two partition points give the half-open run of records equal to the key; the list must be
    // sorted by `CompareInOrder` on the same field.
    const auto below = [&](const jgDaike& r) { return CompareInOrder(field, r, key, withCode) < 0; };
    const auto upTo = [&](const jgDaike& r) { return CompareInOrder(field, r, key, withCode) <= 0; };
    return {std::partition_point(list.begin(), list.end(), below) - list.begin(),
            std::partition_point(list.begin(), list.end(), upTo) - list.begin()};
}

// A record of that name, date and timeslice, or -1: the first of its run.
int FindInOrder(const QList<jgDaike>& list, NameField field, const QString& name, const OleDate& riqi,
                const Timeslice& ts) {
    const Run run = RunOf(list, field, name, riqi, &ts);
    // The run groups records by date place only; each candidate is rechecked with `SameDatePlace`
    // and the exact code, so a date the lookup rule rejects yields -1 even when its run is not
    // empty.
    for (qsizetype i = run.first; i < run.end; ++i) {
        if (SameDatePlace(list[i].riqi, riqi, &PlaceByValue) && list[i].ts.Code() == ts.Code())
            return static_cast<int>(i);
    }
    return -1;
}

double CountPeriods(const QList<jgDaike>& list, int first, NameField field, const QString& name,
                    const QString& xingzhi, double coefficient, int method) {
    // A lower bound of -1 means the name has no records, so the sum is 0.
    if (first < 0) return 0.0;
    double sum = 0.0;
    // The walk stops at the first other name, relying on the list being sorted by `field`.
    for (qsizetype i = first; i < list.size() && list[i].*field == name; ++i) {
        const jgDaike& r = list[i];
        if (!xingzhi.isEmpty() && r.xingzhi != xingzhi) continue;
        const int n = r.banjiNum;
        // Zero or one class counts as one period whatever the method.
        if (n < 2) {
            sum += 1.0;
            continue;
        }
        switch (method) {
            // For example, n = 3 and coefficient 0.5 give 0.5 * 2 + 1 = 2.0 here, 0.5 * 3 + 1 =
            // 2.5 for plus-one and 1.5 for times.
            case kDaikeMinusOne:
                sum += coefficient * (n - 1) + 1.0;
                break;
            case kDaikePlusOne:
                sum += coefficient * n + 1.0;
                break;
            case kDaikeTimes:
                sum += coefficient * n;
                break;
            default:
                break;
        }
    }
    return sum;
}

}  // namespace

void DaikeSet::RemoveAll(int expected) {
    byQingjia_.clear();
    byDaike_.clear();
    if (expected > 0) {
        byQingjia_.reserve(expected);
        byDaike_.reserve(expected);
    }
}

int DaikeSet::Add(const jgDaike& record) {
    InsertInOrder(byQingjia_, record, &jgDaike::qteacher);
    return static_cast<int>(InsertInOrder(byDaike_, record, &jgDaike::dteacher));
}

bool DaikeSet::Remove(const jgDaike& record) {
    const int i = FindQingjia(record);
    const int j = FindDaike(record);
    if (i < 0 || j < 0) return false;
    // Of several records alike in teacher, date and timeslice, take from the second order the very
    // record taken from the first, so that both orders keep holding the same records.
    const jgDaike stored = byQingjia_[i];
    // The run in the substitute order is rebuilt from the stored record, not from the argument,
    // because only the stored record carries the real `dteacher`.
    const Run run = RunOf(byDaike_, &jgDaike::dteacher, stored.dteacher, stored.riqi, &stored.ts);
    // If no record from `j` on is identical, `j` itself is removed.
    qsizetype at = j;
    for (qsizetype k = j; k < run.end; ++k) {
        if (SameRecord(byDaike_[k], stored)) {
            at = k;
            break;
        }
    }
    // Both removals come after both searches, so neither index is shifted by the other removal.
    byQingjia_.removeAt(i);
    byDaike_.removeAt(at);
    return true;
}

bool DaikeSet::DaikeTeacherIsBusy(const QString& dteacher, const OleDate& riqi, const Timeslice& ts) const {
    return FindInOrder(byDaike_, &jgDaike::dteacher, dteacher, riqi, ts) >= 0;
}

int DaikeSet::FindQingjiaIndex(const QString& qteacher, const OleDate& riqi, const Timeslice& ts) const {
    return FindInOrder(byQingjia_, &jgDaike::qteacher, qteacher, riqi, ts);
}

int DaikeSet::FindDaike(const jgDaike& record) const {
    // The argument's `dteacher` may be unknown, so the absent order is searched first to learn it.
    const int i = FindQingjia(record);
    if (i < 0) return -1;
    const jgDaike& stored = byQingjia_[i];
    const Run run = RunOf(byDaike_, &jgDaike::dteacher, stored.dteacher, stored.riqi, &stored.ts);
    for (qsizetype j = run.first; j < run.end; ++j) {
        const jgDaike& r = byDaike_[j];
        // Among duplicates this returns the first match in the run, which is not always the copy
        // `Remove` picks by `SameRecord`.
        if (r.qteacher == record.qteacher && r.ts.Code() == record.ts.Code() &&
            SameDatePlace(r.riqi, stored.riqi, &PlaceByValue))
            return static_cast<int>(j);
    }
    return -1;
}

int DaikeSet::LowerBoundByQingjia(const QString& qteacher) const {
    return LowerBoundOf(byQingjia_, NameCmp(&jgDaike::qteacher, qteacher));
}

int DaikeSet::UpperBoundByQingjia(const QString& qteacher) const {
    return UpperBoundOf(byQingjia_, NameCmp(&jgDaike::qteacher, qteacher));
}

int DaikeSet::LowerBoundByDaike(const QString& dteacher) const {
    return LowerBoundOf(byDaike_, NameCmp(&jgDaike::dteacher, dteacher));
}

int DaikeSet::UpperBoundByDaike(const QString& dteacher) const {
    return UpperBoundOf(byDaike_, NameCmp(&jgDaike::dteacher, dteacher));
}

int DaikeSet::LowerBoundByDaikeDate(const QString& dteacher, const OleDate& riqi) const {
    // A null timeslice makes the run span every timeslice of that date place, so the first record
    // of the date is found whatever its code.
    const Run run = RunOf(byDaike_, &jgDaike::dteacher, dteacher, riqi, nullptr);
    for (qsizetype i = run.first; i < run.end; ++i) {
        if (SameDatePlace(byDaike_[i].riqi, riqi, &PlaceByValue)) return static_cast<int>(i);
    }
    return -1;
}

jgDaike DaikeSet::GetAtByQingjia(int index) const {
    // `Count` is the absent order's size; both orders always hold the same number of records.
    return index >= 0 && index < Count() ? byQingjia_[index] : jgDaike{};
}

jgDaike DaikeSet::GetAtByDaike(int index) const {
    return index >= 0 && index < Count() ? byDaike_[index] : jgDaike{};
}

double DaikeSet::CountQingjiaPeriods(const QString& qteacher, const QString& xingzhi, double coefficient,
                                     int method) const {
    return CountPeriods(byQingjia_, LowerBoundByQingjia(qteacher), &jgDaike::qteacher, qteacher, xingzhi,
                        coefficient, method);
}

double DaikeSet::CountDaikePeriods(const QString& dteacher, const QString& xingzhi, double coefficient,
                                   int method) const {
    return CountPeriods(byDaike_, LowerBoundByDaike(dteacher), &jgDaike::dteacher, dteacher, xingzhi,
                        coefficient, method);
}

bool DaikeSet::ReadRecord(BlockReader& r, jgDaike& out) { return ReadRuzFields(r, out); }

void DaikeSet::WriteRecord(BlockWriter& w, const jgDaike& record) { WriteRuzFields(w, record); }

int DaikeSet::WriteStream(QByteArray& out, int& count) const {
    // Writes the absent-teacher order, so reading the file back keeps it as the tie order for
    // equal keys.
    return WriteBlockWith(byQingjia_, &DaikeSet::WriteRecord, out, count);
}

void DaikeSet::Assign(QList<jgDaike> records, bool refusePresent) {
    if (refusePresent) {
        // Duplicates are dropped before the lists are built so both orders hold the same records.
        KeepFirstOfEachFoundKey(records, &CompareLookup,
                                [](const jgDaike& r) { return FindableDate(r.riqi, &PlaceByValue); });
    }
    // The copy for the substitute order is taken before `records` is sorted and moved; both sorts
    // keep the given order among equal keys.
    byDaike_ = records;
    SortInFileOrder(byDaike_, &CompareRecords<&jgDaike::dteacher>);
    SortInFileOrder(records, &CompareRecords<&jgDaike::qteacher>);
    byQingjia_ = std::move(records);
}

bool DaikeSet::ReadStream(const BlockSource& block) {
    // The block's records reach `Assign` without `refusePresent`, so duplicates in a file are
    // kept.
    return ReadBlockSortedOnce<jgDaike>(block, kMinRecordBytes, &DaikeSet::ReadRecord,
                                        [this](QList<jgDaike> records) { Assign(std::move(records)); });
}

}  // namespace quorvan
