#pragma once
// What the alternate-week, merged-class and combined course stores share: the search of a course id in the
// id-sorted course array (records of a period count `num` and an `id`), the three-way comparison of a text
// field with a key, and the bounded read of an array element.

#include <QList>
#include <QString>

#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

// Index of the record with exactly that id, or -1; binary search from the middle of the array.
template <class IdRecord>
int FindCombinedCourse(const QList<IdRecord>& ids, const QString& id) {
    return ProbeSearch(ids, [&](const IdRecord& r) { return CompareOrdinal(r.id, id); });
}

// Three-way comparison of an element's text field with a sought key, element minus key.
template <class T>
auto ByField(QString T::*field, const QString& key) {
    return [field, key](const T& e) { return CompareOrdinal(e.*field, key); };
}

// Three-way comparison of two elements by text fields in turn, a minus b: the first field that differs
// decides.
template <class T, class... Fields>
int CompareFields(const T& a, const T& b, Fields... fields) {
    int c = 0;
    ((c = c != 0 ? c : CompareOrdinal(a.*fields, b.*fields)), ...);
    return c;
}

// The comparison of an element with a sought key, element minus key, from a comparison of two elements.
template <class T, class Compare>
auto Against(Compare compare, const T& key) {
    return [compare, key](const T& e) { return compare(e, key); };
}

// The elements sorted by `compare`, elements of an equal key in the order given (`SortInFileOrder`).
template <class T, class Compare>
QList<T> FileOrder(QList<T> list, Compare compare) {
    SortInFileOrder(list, compare);
    return list;
}

// The elements first..last of a run the range finders gave (none when first is -1).
template <class T>
QList<T> RunOf(const QList<T>& list, int first, int last) {
    return first < 0 ? QList<T>() : list.mid(first, last - first + 1);
}

// The element at `index`, or a default record outside the array.
template <class T>
T At(const QList<T>& list, int index) {
    return index >= 0 && index < list.size() ? list[index] : T{};
}

}  // namespace quorvan
