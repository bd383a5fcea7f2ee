/*
 * Tallies periods per allowance key in rows_, sorted by jintie with no repeated key, and sums
 * periods, or periods times xishu, over all rows or over the rows of one type.
 */
#include "model/jintie_tongji_table.h"

#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// The comparator keeps a reference to key, so it may be used only while that string lives.
auto KeyCmp(const QString& key) {
    return [&key](const jgjintie_tongji_jieshu& r) { return CompareOrdinal(r.jintie, key); };
}

long double PeriodsOf(const jgjintie_tongji_jieshu& r) {
    return static_cast<long double>(r.zhengke_jieshu) + r.wanshang_jieshu + r.zaodu_jieshu;
}

}  // namespace

int JintieTongjiTable::Add(const jgjintie_tongji_jieshu& row) {
    const int at = Find(row.jintie);
    // An existing key returns its index and leaves the stored row unchanged.
    if (at >= 0) return at;
    return static_cast<int>(InsertSorted(rows_, row, KeyCmp(row.jintie), Tie::kAfterEqual));
}

int JintieTongjiTable::Find(const QString& key) const { return ProbeSearch(rows_, KeyCmp(key)); }

jgjintie_tongji_jieshu* JintieTongjiTable::Get(const QString& key) {
    const int at = Find(key);
    // The pointer points into rows_ and may be invalidated by a later Add.
    return at >= 0 ? &rows_[at] : nullptr;
}

double JintieTongjiTable::SumPeriods() const {
    long double sum = 0;
    for (const auto& r : rows_) sum += PeriodsOf(r);
    return static_cast<double>(sum);
}

double JintieTongjiTable::SumAmount() const {
    long double sum = 0;
    for (const auto& r : rows_) sum += PeriodsOf(r) * r.xishu;
    return static_cast<double>(sum);
}

double JintieTongjiTable::SumAmountOf(int32_t hoursKind) const {
    long double sum = 0;
    for (const auto& r : rows_) {
        if (r.type == hoursKind) sum += PeriodsOf(r) * r.xishu;
    }
    return static_cast<double>(sum);
}

}  // namespace quorvan
