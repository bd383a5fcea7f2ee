#pragma once
// The walk that follows a binary search on a table's first key: from the element the search hit, step
// through the run of elements sharing that key toward the one whose further key matches. Used by the
// tables whose finders search their first key and then walk (constraints, assignments, course stores).

#include <QList>

namespace quorvan {

// From `from` (an index the first-key search found, or -1), inside the run where `inRun(element)`
// holds: the element itself when `cmp(element)` (sign of element's further key minus the sought one)
// is 0; otherwise a walk up while that element was less, down while it was greater, to the first
// element of the run with `cmp` 0. -1 when the walk leaves the run or the list.
template <class T, class InRun, class Cmp>
int WalkRun(const QList<T>& list, int from, InRun inRun, Cmp cmp) {
    if (from < 0 || from >= list.size()) return -1;
    const int c = cmp(list[from]);
    if (c == 0) return from;
    const int step = c < 0 ? 1 : -1;
    for (int i = from + step; i >= 0 && i < list.size() && inRun(list[i]); i += step) {
        if (cmp(list[i]) == 0) return i;
    }
    return -1;
}

}  // namespace quorvan
