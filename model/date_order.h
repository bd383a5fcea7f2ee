#pragma once
// The place of a date in a table kept in date order. Date equality (less than half a second apart, an
// invalid date equal to nothing) is no order one can sort by: 0.4 s equals 0.0 s and 0.8 s, which
// differ. The dated tables therefore order by a strict rule, the same for inserting one record and for
// filling a table at once: a valid date by its moment rounded to whole seconds, and every date that is
// not valid (null, invalid, or valid without a number) after all valid ones, in the order the records
// came. For dates that are whole days or whole seconds, as every file and form writes them, the rule
// orders exactly as comparing the dates does.

#include <QList>
#include <algorithm>
#include <cmath>

#include "model/sorted_list.h"
#include "platform/ole_date.h"

namespace quorvan {

struct DatePlace {
    bool placed = false;  // valid, with a number
    double second = 0;    // the moment in whole seconds, when placed

    // Sign of this place minus the other; 0 for two dates that are not valid.
    int Compare(const DatePlace& other) const {
        if (placed != other.placed) return placed ? -1 : 1;
        if (!placed || second == other.second) return 0;
        return second < other.second ? -1 : 1;
    }
};

// By the date's value, days since the epoch with the time as the fraction.
inline DatePlace PlaceByValue(const OleDate& date) {
    if (!date.IsValid() || std::isnan(date.value)) return {};
    return {true, std::round(date.value * 86400.0)};
}

// By the date's position on the calendar: before the epoch the fraction counts forward from midnight,
// so -1.25 (1899-12-29 06:00) lies at -0.75.
inline DatePlace PlaceOnCalendar(const OleDate& date) {
    if (!date.IsValid() || std::isnan(date.value)) return {};
    double position = date.value;
    if (position < 0) {
        const double whole = std::trunc(position);
        position = whole + (whole - position);
    }
    return {true, std::round(position * 86400.0)};
}

// Whether a lookup of date `key` finds a record of date `stored`, both placed by `place`: two valid
// dates of one place, or two null dates. An invalid date finds nothing.
template <class Place>
bool SameDatePlace(const OleDate& stored, const OleDate& key, Place place) {
    if (stored.status == OleDate::kNull || key.status == OleDate::kNull) return stored.status == key.status;
    const DatePlace a = place(stored);
    return a.placed && a.Compare(place(key)) == 0;
}

// Whether a lookup can find a record of this date: a valid date with a number, or a null date.
template <class Place>
bool FindableDate(const OleDate& date, Place place) {
    return date.status == OleDate::kNull || place(date).placed;
}

// The dated tables keep a new record before the stored records of an equal key when its date has a
// place (the newest first) and after them when it has none (in the order they came).
// `cmp(a, b)` is the sign of a's key minus b's; two records of an equal key agree on `newestFirst`.
template <class T, class Cmp, class NewestFirst>
qsizetype InsertPosByDate(const QList<T>& list, const T& record, Cmp cmp, NewestFirst newestFirst) {
    return InsertPos(
        list, [&](const T& e) { return cmp(e, record); },
        newestFirst(record) ? Tie::kBeforeEqual : Tie::kAfterEqual);
}

// Drops every record that looking up the key of an earlier one would find: what inserting the records
// one by one into a table that refuses a found key keeps, in the order given. `findable(record)` tells
// whether a lookup can find the record at all (one that cannot is always kept); `cmp(a, b)` compares
// the lookup keys of two findable records, 0 when a lookup of one finds the other.
template <class T, class Cmp, class Findable>
void KeepFirstOfEachFoundKey(QList<T>& list, Cmp cmp, Findable findable) {
    const qsizetype n = list.size();
    QList<qsizetype> order;
    order.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (findable(list[i])) order.append(i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return cmp(list[a], list[b]) < 0; });
    QList<bool> dropped(n, false);
    for (qsizetype k = 1; k < order.size(); ++k) {
        if (cmp(list[order[k - 1]], list[order[k]]) == 0) dropped[order[k]] = true;
    }
    QList<T> kept;
    kept.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (!dropped[i]) kept.append(std::move(list[i]));
    }
    list = std::move(kept);
}

}  // namespace quorvan
