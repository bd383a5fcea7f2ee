/*
 * Implements the period-times table as one list, items_, kept in the order of ComparePeriodTimes.
 * Lookups start with ProbeHalf, a binary search on the part of day alone that lands somewhere
 * inside that part's run. They then walk step by step to the wanted period or to the run's ends.
 * Insertion places a record before any equal one, and reading a block gathers every record before
 * a single sort.
 */
#include "model/kejie_info_table.h"

#include "model/block_fields.h"
#include "model/sorted_list.h"

namespace quorvan {

void jgkejie_info::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

bool jgkejie_info::Read(BlockReader& r, jgkejie_info& out) { return ReadRuzFields(r, out); }

namespace {

// The first probe of the binary search on the part of day that lands in that part, -1 when none does.
int ProbeHalf(const QList<jgkejie_info>& items, int32_t wubie) {
    // The comparison looks only at wubie, so the probe can land anywhere in the part-of-day run.
    return ProbeSearch(items, [wubie](const jgkejie_info& k) { return Sign(k.wubie, wubie); });
}

// The table's order: part of day, then period.
int ComparePeriodTimes(const jgkejie_info& a, const jgkejie_info& b) {
    const int byPart = Sign(a.wubie, b.wubie);
    return byPart != 0 ? byPart : Sign(a.kejie, b.kejie);
}

}  // namespace

void FreeKejieInfoTable(KejieInfoTable& table) { table.items_.clear(); }

void InsertKejieInfo(KejieInfoTable& table, const jgkejie_info& record) {
    // The comparison runs stored record against new record; kBeforeEqual puts the new one ahead of
    // any record with the same key.
    InsertSorted(
        table.items_, record, [&](const jgkejie_info& k) { return ComparePeriodTimes(k, record); },
        Tie::kBeforeEqual);
}

void AssignKejieInfo(KejieInfoTable& table, QList<jgkejie_info> records) {
    SortInFileOrder(records, &ComparePeriodTimes);
    table.items_ = std::move(records);
}

int FindKejieInfo(const KejieInfoTable& table, int32_t wubie, int32_t kejie) {
    const QList<jgkejie_info>& items = table.Items();
    const int mid = ProbeHalf(items, wubie);
    if (mid < 0) return -1;
    if (items[mid].kejie == kejie) return mid;
    // The run is sorted by period, so the walk goes toward the wanted period. For example, with
    // periods 1 to 5 and the probe on 3, a search for 5 steps +1 through 4 to 5, and a search for
    // 2 steps -1.
    const int step = items[mid].kejie < kejie ? 1 : -1;
    // The walk stops at either end of the list or on leaving the part of day. A missing period
    // therefore ends in -1.
    for (int i = mid + step; i >= 0 && i < items.size() && items[i].wubie == wubie; i += step) {
        if (items[i].kejie == kejie) return i;
    }
    return -1;
}

int FindKejieInfoOf(const KejieInfoTable& table, const jgkejie_info& record) {
    return FindKejieInfo(table, record.wubie, record.kejie);
}

bool HasKejieInfoOf(const KejieInfoTable& table, const jgkejie_info& record) {
    return FindKejieInfoOf(table, record) >= 0;
}

jgkejie_info GetKejieInfo(int32_t kejie, int32_t wubie, const KejieInfoTable& table) {
    // An absent key gives -1, which GetKejieInfoAt turns into a default record.
    return GetKejieInfoAt(FindKejieInfo(table, wubie, kejie), table);
}

jgkejie_info GetKejieInfoOf(const jgkejie_info& key, const KejieInfoTable& table) {
    return GetKejieInfo(key.kejie, key.wubie, table);
}

jgkejie_info GetKejieInfoAt(int index, const KejieInfoTable& table) {
    if (index < 0 || index >= table.Count()) return {};
    return table.Items()[index];
}

bool RemoveKejieInfo(const jgkejie_info& record, KejieInfoTable& table) {
    const int at = FindKejieInfoOf(table, record);
    if (at < 0) return false;
    // Only the found record goes; another with the same key stays.
    table.items_.removeAt(at);
    return true;
}

void ReplaceKejieInfo(const jgkejie_info& record, KejieInfoTable& table) {
    // The removal's result is ignored, so an absent key simply ends in an insert.
    RemoveKejieInfo(record, table);
    InsertKejieInfo(table, record);
}

int FindKejieHalfFirst(const KejieInfoTable& table, int32_t wubie) {
    const QList<jgkejie_info>& items = table.Items();
    int i = ProbeHalf(items, wubie);
    if (i < 0) return -1;
    while (i > 0 && items[i - 1].wubie == wubie) --i;
    return i;
}

int FindKejieHalfLast(const KejieInfoTable& table, int32_t wubie) {
    const QList<jgkejie_info>& items = table.Items();
    int i = ProbeHalf(items, wubie);
    if (i < 0) return -1;
    while (i + 1 < items.size() && items[i + 1].wubie == wubie) ++i;
    return i;
}

void CopyKejieInfoTable(KejieInfoTable& target, const KejieInfoTable& source) {
    if (&target != &source) target = source;
}

int WriteKejieInfoStream(const KejieInfoTable& table, QByteArray& out, int& count) {
    return WriteBlock(table.Items(), out, count);
}

bool ReadKejieInfoStream(KejieInfoTable& table, const BlockSource& block) {
    // All records are read first; the lambda then sorts and assigns them once.
    return ReadBlockSortedOnce<jgkejie_info>(
        block, jgkejie_info::kMinBlockBytes, &jgkejie_info::Read,
        [&](QList<jgkejie_info> records) { AssignKejieInfo(table, std::move(records)); });
}

}  // namespace quorvan
