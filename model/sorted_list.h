#pragma once
// The searches every record table shares. Arrays are QLists kept sorted by the table's own key; a
// search takes a three-way comparison `cmp(element)` giving the sign of element-key minus search-key.

#include <QList>
#include <algorithm>

namespace quorvan {

// Binary search with low = 0, high = n-1, middle = (low+high)/2: the first probe whose key equals the
// searched key, or -1. Which of several equal elements answers is fixed by this probe sequence.
template <class Cmp>
int ProbeSearch(int count, Cmp cmpAt) {
    int low = 0;
    int high = count - 1;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const int c = cmpAt(mid);
        if (c == 0) return mid;
        if (c < 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return -1;
}

template <class T, class Cmp>
int ProbeSearch(const QList<T>& list, Cmp cmp) {
    return ProbeSearch(static_cast<int>(list.size()), [&](int i) { return cmp(list[i]); });
}

// First and last index of the run of elements whose key equals the searched key, -1 when absent.
template <class T, class Cmp>
int LowerBoundOf(const QList<T>& list, Cmp cmp) {
    int i = ProbeSearch(list, cmp);
    if (i < 0) return -1;
    while (i > 0 && cmp(list[i - 1]) == 0) --i;
    return i;
}

template <class T, class Cmp>
int UpperBoundOf(const QList<T>& list, Cmp cmp) {
    int i = ProbeSearch(list, cmp);
    if (i < 0) return -1;
    const int last = static_cast<int>(list.size()) - 1;
    while (i < last && cmp(list[i + 1]) == 0) ++i;
    return i;
}

// Where a new element goes among elements with an equal key.
enum class Tie { kAfterEqual, kBeforeEqual };

// Index at which an element whose key compares by `cmp` is inserted: before the first greater element
// (kAfterEqual) or before the first equal-or-greater one (kBeforeEqual).
template <class T, class Cmp>
qsizetype InsertPos(const QList<T>& list, Cmp cmp, Tie tie) {
    if (tie == Tie::kAfterEqual) {
        return std::partition_point(list.begin(), list.end(), [&](const T& e) { return cmp(e) <= 0; }) -
               list.begin();
    }
    return std::partition_point(list.begin(), list.end(), [&](const T& e) { return cmp(e) < 0; }) -
           list.begin();
}

template <class T, class Cmp>
qsizetype InsertSorted(QList<T>& list, T value, Cmp cmp, Tie tie) {
    const qsizetype at = InsertPos(list, cmp, tie);
    list.insert(at, std::move(value));
    return at;
}

// Sorts elements given in the order in which they would be inserted one by one, each at its InsertPos
// with `tie`, into the order those insertions give, with one stable sort: equal keys stand in the order
// given (kAfterEqual) or newest first (kBeforeEqual). `cmp(a, b)` is the sign of a's key minus b's.
template <class T, class Cmp>
void SortAsInserted(QList<T>& list, Cmp cmp, Tie tie) {
    if (tie == Tie::kBeforeEqual) std::reverse(list.begin(), list.end());
    std::stable_sort(list.begin(), list.end(), [&cmp](const T& a, const T& b) { return cmp(a, b) < 0; });
}

// The tie of a fill at once that keeps the order given: a reader's fill of a whole table, which keeps
// the file's order of elements with an equal key. The forms put a new element before its equals, so a
// table and its file hold them newest first; a load that sorted them as inserted would turn every such
// run round at each save, and a timetable saved twice unchanged would differ.
inline constexpr Tie kFileOrder = Tie::kAfterEqual;

// The elements sorted by `cmp`, elements of an equal key in the order given: one stable sort.
template <class T, class Cmp>
void SortInFileOrder(QList<T>& list, Cmp cmp) {
    SortAsInserted(list, cmp, kFileOrder);
}

// Drops every element whose key an earlier element holds: what inserting the elements one by one into a
// table that refuses a present key keeps, in the order given. `cmp(a, b)` compares two keys.
template <class T, class Cmp>
void KeepFirstOfEachKey(QList<T>& list, Cmp cmp) {
    const qsizetype n = list.size();
    QList<qsizetype> order(n);
    for (qsizetype i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return cmp(list[a], list[b]) < 0; });
    QList<bool> kept(n, false);
    for (qsizetype i = 0; i < n; ++i) {
        if (i == 0 || cmp(list[order[i - 1]], list[order[i]]) != 0) kept[order[i]] = true;
    }
    QList<T> firsts;
    firsts.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (kept[i]) firsts.append(std::move(list[i]));
    }
    list = std::move(firsts);
}

// Three-way helpers for keys.
template <class A>
int Sign(const A& a, const A& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace quorvan
