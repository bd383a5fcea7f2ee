/*
 * Keeps each fee row in two lists, one sorted by (item, teacher) and one by (teacher, item), both
 * using case-sensitive ordinal order. Lookups are binary searches through partition_point. Add
 * merges a repeated pair into both copies and otherwise inserts into both at their sorted places.
 * Removal by index touches only the list it names.
 */
#include "statistics/presenters/keshifei_data_set.h"

#include <algorithm>

namespace quorvan {

namespace {

// Ordinal comparison of two key pairs.
int ComparePair(const QString& a1, const QString& a2, const QString& b1, const QString& b2) {
    const int c = QString::compare(a1, b1, Qt::CaseSensitive);
    return c != 0 ? c : QString::compare(a2, b2, Qt::CaseSensitive);
}

// Requires the list to be sorted by the same key pair. Returns the first index whose pair is not
// less than (k1, k2), which is the list's size when all pairs are smaller.
int LowerBound(const QList<jgtongji_keshifei_data>& rows, const QString& k1, const QString& k2, bool byItem) {
    const auto it = std::partition_point(rows.begin(), rows.end(), [&](const jgtongji_keshifei_data& r) {
        return byItem ? ComparePair(r.item, r.teacher, k1, k2) < 0
                      : ComparePair(r.teacher, r.item, k1, k2) < 0;
    });
    return static_cast<int>(it - rows.begin());
}

}  // namespace

void KeshifeiDataSet::Add(const jgtongji_keshifei_data& row) {
    const int a = FindByItemName(row.item, row.teacher);
    if (a < 0) {
        Insert(row);
        return;
    }
    // The pair was found in item order, so its copy in name order is looked up, and both copies
    // are updated alike.
    const int b = FindByNameItem(row.teacher, row.item);
    for (jgtongji_keshifei_data* r : {&byItem_[a], &byName_[b]}) {
        r->periods += row.periods;
        r->amount += row.amount;
        // Remarks are joined with no separator.
        r->remark += row.remark;
    }
}

void KeshifeiDataSet::Insert(const jgtongji_keshifei_data& row) {
    byItem_.insert(LowerBound(byItem_, row.item, row.teacher, true), row);
    byName_.insert(LowerBound(byName_, row.teacher, row.item, false), row);
}

int KeshifeiDataSet::FindByItemName(const QString& item, const QString& teacher) const {
    const int at = LowerBound(byItem_, item, teacher, true);
    return at < byItem_.size() && byItem_[at].item == item && byItem_[at].teacher == teacher ? at : -1;
}

int KeshifeiDataSet::FindByNameItem(const QString& teacher, const QString& item) const {
    const int at = LowerBound(byName_, teacher, item, false);
    return at < byName_.size() && byName_[at].teacher == teacher && byName_[at].item == item ? at : -1;
}

int KeshifeiDataSet::LowerBoundByName(const QString& teacher) const {
    const auto it =
        std::partition_point(byName_.begin(), byName_.end(), [&](const jgtongji_keshifei_data& r) {
            return QString::compare(r.teacher, teacher, Qt::CaseSensitive) < 0;
        });
    // Returns the index of the teacher's first row in name order, or -1 when the teacher has none.
    return it != byName_.end() && it->teacher == teacher ? static_cast<int>(it - byName_.begin()) : -1;
}

int KeshifeiDataSet::UpperBoundByName(const QString& teacher) const {
    const int first = LowerBoundByName(teacher);
    if (first < 0) return -1;
    int last = first;
    while (last + 1 < byName_.size() && byName_[last + 1].teacher == teacher) ++last;
    return last;
}

jgtongji_keshifei_data KeshifeiDataSet::GetByNameItem(const QString& teacher, const QString& item) const {
    const int at = FindByNameItem(teacher, item);
    // A missing pair gives a default-constructed row rather than an error.
    return at < 0 ? jgtongji_keshifei_data{} : byName_[at];
}

jgtongji_keshifei_data KeshifeiDataSet::GetAt(int index) const {
    return index >= 0 && index < byName_.size() ? byName_[index] : jgtongji_keshifei_data{};
}

double KeshifeiDataSet::SumAmountByName(const QString& teacher) const {
    const int first = LowerBoundByName(teacher);
    if (first < 0) return 0.0;
    double sum = 0.0;
    const int last = UpperBoundByName(teacher);
    // Sums the teacher's consecutive block of rows in name order, from the first to the last index
    // inclusive.
    for (int i = first; i <= last; ++i) sum += byName_[i].amount;
    return sum;
}

bool KeshifeiDataSet::RemoveAtInItemOrder(int index) {
    if (index < 0 || index >= byItem_.size()) return false;
    // Only the item-order list loses the row.
    byItem_.removeAt(index);
    return true;
}

bool KeshifeiDataSet::RemoveAtInNameOrder(int index) {
    if (index < 0 || index >= byName_.size()) return false;
    // Only the name-order list loses the row.
    byName_.removeAt(index);
    return true;
}

void KeshifeiDataSet::Clear() {
    byItem_.clear();
    byName_.clear();
}

}  // namespace quorvan
