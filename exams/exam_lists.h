#pragma once
// The searches the examination tables share on their sorted arrays (KeyedList): the pair finder of
// the two-key arrays and the removal of one given record from the run of its key.

#include <QString>
#include <tuple>

#include "model/keyed_list.h"
#include "model/text_util.h"

namespace quorvan::exams {

// Position of a record with both keys in an array ordered by (first, second): a binary search on the
// first key alone, then, when the hit's second key differs, a walk inside the first key's run towards
// the wanted second key (upwards when the hit's is less, downwards when greater). -1 when the walk
// leaves the run or the array.
template <class R, class Order>
int FindPair(const KeyedList<R, Order>& list, const QString& first, const QString& second) {
    int i = list.FindKey(first);
    if (i < 0) return -1;
    const QList<R>& items = list.Items();
    const int c = CompareOrdinal(std::get<1>(Order::Key(items[i])), second);
    if (c == 0) return i;
    const int step = c < 0 ? 1 : -1;
    for (i += step; i >= 0 && i < items.size() && std::get<0>(Order::Key(items[i])) == first; i += step) {
        if (std::get<1>(Order::Key(items[i])) == second) return i;
    }
    return -1;
}

// Removes from the run of `first` (first to last position of that key) the first record for which
// `match` holds; false when there is none.
template <class R, class Order, class Match>
bool RemoveFromRun(KeyedList<R, Order>& list, const QString& first, Match match) {
    const int lo = list.FirstOfKey(first);
    if (lo < 0) return false;
    const int hi = list.LastOfKey(first);
    for (int i = lo; i <= hi; ++i) {
        if (match(list.Items()[i])) return list.RemoveAt(i);
    }
    return false;
}

// Number of records whose first key is `first`.
template <class R, class Order>
int CountRun(const KeyedList<R, Order>& list, const QString& first) {
    const int lo = list.FirstOfKey(first);
    return lo < 0 ? 0 : list.LastOfKey(first) - lo + 1;
}

}  // namespace quorvan::exams
