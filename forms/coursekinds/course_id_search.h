#pragma once
// The search of a course id in the id-sorted course array that the alternate-week and the combined
// course stores share (records of a period count `num` and an `id`).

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

}  // namespace quorvan
