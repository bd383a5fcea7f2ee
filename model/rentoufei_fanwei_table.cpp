/*
 * Implements the per-head fee range table, whose array stays sorted by ordinal id. Inserts go
 * through InsertSorted and lookups through ProbeSearch, both using the IdCmp comparator. A
 * replacement removes and then re-adds the range, so it ends up after any other ranges with its
 * id. Reading a block hands the decoded ranges to AssignRentoufeiFanwei, which sorts them once
 * instead of inserting them one at a time.
 */
#include "model/rentoufei_fanwei_table.h"

#include "model/block_fields.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {
namespace {

// The comparator captures `id` by reference, so each caller uses it within the same call while the
// string is still alive.
auto IdCmp(const QString& id) {
    return [&id](const jgrentoufei_fanwei& r) { return CompareOrdinal(r.id, id); };
}

}  // namespace

bool jgrentoufei_fanwei::Read(BlockReader& r, jgrentoufei_fanwei& out) { return ReadRuzFields(r, out); }

void jgrentoufei_fanwei::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

void AddRentoufeiFanwei(RentoufeiFanweiTable& t, const jgrentoufei_fanwei& record) {
    InsertSorted(t.items_, record, IdCmp(record.id), Tie::kAfterEqual);
}

void AssignRentoufeiFanwei(RentoufeiFanweiTable& t, QList<jgrentoufei_fanwei> records) {
    SortInFileOrder(records, [](const jgrentoufei_fanwei& a, const jgrentoufei_fanwei& b) {
        return CompareOrdinal(a.id, b.id);
    });
    t.items_ = std::move(records);
}

int FindRentoufeiFanweiById(const RentoufeiFanweiTable& t, const QString& id) {
    return ProbeSearch(t.items_, IdCmp(id));
}

jgrentoufei_fanwei GetRentoufeiFanweiAt(const RentoufeiFanweiTable& t, int index) {
    // A failed find passes -1 here and gets a default-constructed range.
    return index >= 0 && index < t.Count() ? t.items_[index] : jgrentoufei_fanwei{};
}

jgrentoufei_fanwei GetRentoufeiFanweiById(const QString& id, const RentoufeiFanweiTable& t) {
    return GetRentoufeiFanweiAt(t, FindRentoufeiFanweiById(t, id));
}

bool RemoveRentoufeiFanweiById(RentoufeiFanweiTable& t, const QString& id) {
    const int at = FindRentoufeiFanweiById(t, id);
    if (at < 0) return false;
    t.items_.removeAt(at);
    return true;
}

bool ReplaceRentoufeiFanwei(const jgrentoufei_fanwei& record, RentoufeiFanweiTable& t) {
    // Removal comes first, so an absent id leaves the table unchanged and nothing is added.
    if (!RemoveRentoufeiFanweiById(t, record.id)) return false;
    AddRentoufeiFanwei(t, record);
    return true;
}

// For example, with ranges 1–30 (id "000") and 20–40 (id "001"), a head count of 25 gets the
// coefficient of "000".
double GetRentoufeiXishu(const RentoufeiFanweiTable& t, int32_t renshu) {
    for (const jgrentoufei_fanwei& r : t.items_) {
        if (r.min_renshu <= renshu && renshu <= r.max_renshu) return r.xishu;
    }
    return 0.0;
}

int WriteRentoufeiFanweiStream(const RentoufeiFanweiTable& t, QByteArray& out, int& count) {
    return WriteBlock(t.items_, out, count);
}

bool ReadRentoufeiFanweiStream(const BlockSource& block, RentoufeiFanweiTable& t) {
    return ReadBlockSortedOnce<jgrentoufei_fanwei>(
        block, jgrentoufei_fanwei::kMinBlockBytes, &jgrentoufei_fanwei::Read,
        [&t](QList<jgrentoufei_fanwei> records) { AssignRentoufeiFanwei(t, std::move(records)); });
}

}  // namespace quorvan
