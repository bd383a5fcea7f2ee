/*
 * DaikeSet holds every substitution record twice: byQingjia_ is kept sorted by absent teacher
 * (qteacher) and byDaike_ by substitute teacher (dteacher), each then by date and then by
 * timeslice code. Add inserts one copy into each list, and Remove takes the matching copy out of
 * each, so the two lists always hold the same records and the same count. Lookups binary-search a
 * name's run with ProbeSearch and then walk it linearly, relying on that ordering. Streams are
 * written in byQingjia_ order, and reading clears both lists before each record read goes through
 * Add.
 */
#include "substitute/daike_set.h"

#include "model/block_io.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {
namespace {

using NameField = QString jgDaike::*;

// False when either date is invalid, so an invalid date is neither earlier nor later than any
// other date. InsertInOrder therefore places a record with an invalid date after every record of
// its name with a different date.
bool Earlier(const OleDate& a, const OleDate& b) { return a.IsValid() && b.IsValid() && a.value < b.value; }

// The same record in every field, the date compared exactly: both orders hold copies of one record.
bool SameRecord(const jgDaike& a, const jgDaike& b) {
    return a.riqi.value == b.riqi.value && a.riqi.status == b.riqi.status && a.ts == b.ts &&
           a.banjiNum == b.banjiNum && a.zhouci == b.zhouci && a.course_type == b.course_type &&
           a.qteacher == b.qteacher && a.dteacher == b.dteacher && a.banji == b.banji &&
           a.subject == b.subject && a.yuanyin == b.yuanyin && a.beizhu == b.beizhu && a.xingzhi == b.xingzhi;
}

// The comparator keeps a reference to name, so it is valid only while name lives. Every use in
// this file ends within the calling function.
auto NameCmp(NameField field, const QString& name) {
    return [field, &name](const jgDaike& r) { return CompareOrdinal(r.*field, name); };
}

// Before the first record whose name is greater, or whose name is equal and whose date is later than
// the new (unequal) date, or whose name and date are equal and whose timeslice code is not less.
qsizetype InsertInOrder(QList<jgDaike>& list, const jgDaike& record, NameField field) {
    // Only the timeslice code orders records of equal name and date, so it is computed once for
    // the whole scan.
    const int code = record.ts.Code();
    // The names are sorted: every record before the name's run has a smaller name.
    qsizetype at = InsertPos(list, NameCmp(field, record.*field), Tie::kBeforeEqual);
    // Example: the run holds A(d1,ts3) and A(d2,ts1), and A(d1,ts5) is new. At A(d1,ts3) the dates
    // are equal and 3 < 5, so the scan goes on. At A(d2,ts1) the dates differ and d1 is earlier,
    // so the scan stops and the record goes to index 1.
    for (; at < list.size(); ++at) {
        const jgDaike& r = list[at];
        const int c = CompareOrdinal(r.*field, record.*field);
        if (c > 0) break;
        if (c < 0) continue;
        if (!(r.riqi == record.riqi)) {
            if (Earlier(record.riqi, r.riqi)) break;
        } else if (r.ts.Code() >= code) {
            break;
        }
    }
    // The returned index is the record's position in this list only; positions in the other order
    // differ.
    list.insert(at, record);
    return at;
}

// A record of that name, date and timeslice: from where the binary search meets the name, forward and
// then backward through the name's run.
int FindInOrder(const QList<jgDaike>& list, NameField field, const QString& name, const OleDate& riqi,
                const Timeslice& ts) {
    // ProbeSearch lands somewhere inside the name's run, not necessarily at its start, which is
    // why both directions are scanned.
    const int m = ProbeSearch(list, NameCmp(field, name));
    if (m < 0) return -1;
    // Timeslices are matched by code, the same key InsertInOrder sorts on.
    const auto matches = [&](int i) { return list[i].riqi == riqi && list[i].ts.Code() == ts.Code(); };
    for (int i = m; i < list.size() && list[i].*field == name; ++i) {
        if (matches(i)) return i;
    }
    for (int i = m - 1; i >= 0 && list[i].*field == name; --i) {
        if (matches(i)) return i;
    }
    return -1;
}

// Sums the periods of the name's run from first, counting only records of that xingzhi when
// xingzhi is not empty. A record of fewer than two classes counts 1. With coefficient 0.5 and
// three classes, kDaikeMinusOne adds 0.5*2+1 = 2, kDaikePlusOne adds 0.5*3+1 = 2.5 and kDaikeTimes
// adds 1.5. Any other method adds nothing for such records.
double CountPeriods(const QList<jgDaike>& list, int first, NameField field, const QString& name,
                    const QString& xingzhi, double coefficient, int method) {
    // A negative first means the name has no records.
    if (first < 0) return 0.0;
    double sum = 0.0;
    for (qsizetype i = first; i < list.size() && list[i].*field == name; ++i) {
        const jgDaike& r = list[i];
        if (!xingzhi.isEmpty() && r.xingzhi != xingzhi) continue;
        const int n = r.banjiNum;
        if (n < 2) {
            sum += 1.0;
            continue;
        }
        switch (method) {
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

// Empties both orders; expected, which is the record count from ReadStream, only pre-sizes them.
void DaikeSet::RemoveAll(int expected) {
    byQingjia_.clear();
    byDaike_.clear();
    if (expected > 0) {
        byQingjia_.reserve(expected);
        byDaike_.reserve(expected);
    }
}

// The position in byQingjia_ is dropped; callers receive the position in the substitute-teacher
// order.
int DaikeSet::Add(const jgDaike& record) {
    InsertInOrder(byQingjia_, record, &jgDaike::qteacher);
    return static_cast<int>(InsertInOrder(byDaike_, record, &jgDaike::dteacher));
}

// Removes nothing and returns false unless both orders yield the record.
bool DaikeSet::Remove(const jgDaike& record) {
    const int i = FindQingjia(record);
    int j = FindDaike(record);
    if (i < 0 || j < 0) return false;
    // Of several records alike in teacher, date and timeslice, take from the second order the very
    // record taken from the first, so that both orders keep holding the same records.
    const jgDaike stored = byQingjia_[i];
    // Walks forward from j while teacher and date stay the same. If no copy equals stored in every
    // field, j keeps the index FindDaike returned.
    for (int k = j; k < Count() && byDaike_[k].dteacher == stored.dteacher && byDaike_[k].riqi == stored.riqi;
         ++k) {
        if (SameRecord(byDaike_[k], stored)) {
            j = k;
            break;
        }
    }
    byQingjia_.removeAt(i);
    byDaike_.removeAt(j);
    return true;
}

// True when any record of that substitute has the same date and timeslice code.
bool DaikeSet::DaikeTeacherIsBusy(const QString& dteacher, const OleDate& riqi, const Timeslice& ts) const {
    return FindInOrder(byDaike_, &jgDaike::dteacher, dteacher, riqi, ts) >= 0;
}

int DaikeSet::FindQingjiaIndex(const QString& qteacher, const OleDate& riqi, const Timeslice& ts) const {
    return FindInOrder(byQingjia_, &jgDaike::qteacher, qteacher, riqi, ts);
}

// Locates the record in the absent-teacher order first. It then searches the substitute order
// using that stored copy's dteacher and date, not the argument's. Within that teacher-and-date
// stretch it takes the first record with the argument's qteacher and timeslice code.
int DaikeSet::FindDaike(const jgDaike& record) const {
    const int i = FindQingjia(record);
    if (i < 0) return -1;
    const jgDaike& stored = byQingjia_[i];
    // LowerBoundByDaikeDate returns -1 when nothing matches, and the j >= 0 test ends the loop at
    // once in that case.
    for (int j = LowerBoundByDaikeDate(stored.dteacher, stored.riqi);
         j >= 0 && j < Count() && byDaike_[j].dteacher == stored.dteacher && byDaike_[j].riqi == stored.riqi;
         ++j) {
        if (byDaike_[j].qteacher == record.qteacher && byDaike_[j].ts.Code() == record.ts.Code()) return j;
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

// Returns the index of the first record of that substitute on that date, or -1.
int DaikeSet::LowerBoundByDaikeDate(const QString& dteacher, const OleDate& riqi) const {
    int i = ProbeSearch(byDaike_, NameCmp(&jgDaike::dteacher, dteacher));
    if (i < 0) return -1;
    if (!(byDaike_[i].riqi == riqi)) {
        // Towards the wanted date within the teacher's run, to the first record of an equal date.
        const int step = Earlier(riqi, byDaike_[i].riqi) ? -1 : 1;
        do {
            i += step;
            // Leaving the teacher's run without meeting the date means no record has it.
            if (i < 0 || i >= Count() || byDaike_[i].dteacher != dteacher) return -1;
        } while (!(byDaike_[i].riqi == riqi));
    }
    while (i > 0 && byDaike_[i - 1].dteacher == dteacher && byDaike_[i - 1].riqi == riqi) --i;
    return i;
}

// Out-of-range indexes, including negative ones, give a default-constructed record rather than
// failing.
jgDaike DaikeSet::GetAtByQingjia(int index) const {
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

// Reads fields in exactly the order WriteRecord writes them. The first failed read stops the chain
// and returns false, leaving out partly filled.
bool DaikeSet::ReadRecord(BlockReader& r, jgDaike& out) {
    return r.Text(out.banji) && r.Text(out.subject) && r.Text(out.qteacher) && r.Text(out.dteacher) &&
           r.Text(out.yuanyin) && r.Text(out.xingzhi) && r.Text(out.beizhu) && r.Date(out.riqi) &&
           r.Ts(out.ts) && r.Int32(out.banjiNum) && r.Int32(out.zhouci) && r.Int32(out.course_type);
}

void DaikeSet::WriteRecord(BlockWriter& w, const jgDaike& record) {
    w.Text(record.banji);
    w.Text(record.subject);
    w.Text(record.qteacher);
    w.Text(record.dteacher);
    w.Text(record.yuanyin);
    w.Text(record.xingzhi);
    w.Text(record.beizhu);
    w.Date(record.riqi);
    w.Ts(record.ts);
    w.Int32(record.banjiNum);
    w.Int32(record.zhouci);
    w.Int32(record.course_type);
}

// Records go out in absent-teacher order. Since ReadStream re-sorts through Add, this order is not
// needed on reading.
int DaikeSet::WriteStream(QByteArray& out, int& count) const {
    return WriteBlockWith(byQingjia_, &DaikeSet::WriteRecord, out, count);
}

// The reset callback clears both orders and reserves space for the stream's count before any
// record is added. Each record read is then inserted into both orders through Add.
bool DaikeSet::ReadStream(const BlockSource& block) {
    return ReadBlockWith<jgDaike>(
        block, kMinRecordBytes, &DaikeSet::ReadRecord, [this](int32_t count) { RemoveAll(count); },
        [this](const jgDaike& record) { Add(record); });
}

}  // namespace quorvan
