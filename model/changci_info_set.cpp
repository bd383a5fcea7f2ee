/*
 * Keeps the session set's three orders in step. Every change goes to the by-id and by-name keyed
 * lists and to the plain by-date list, and a removal finds the same id in each of the three. The
 * by-date order compares the date's place first and only then the start time, while the by-date
 * bounds search on the date place alone. Reading a block hands all sessions to Assign, which sorts
 * each order once.
 */
#include "model/changci_info_set.h"

#include <algorithm>
#include <cmath>

#include "model/block_fields.h"
#include "model/date_order.h"
#include "model/sorted_list.h"

namespace quorvan {
namespace {

// Sign of a's start time minus b's, compared by value; a start without a number after the others.
int CompareStart(const OleDate& a, const OleDate& b) {
    // A start that is not a number sorts after every numeric start; two such starts tie, so those
    // sessions keep their arrival order.
    const bool aNumber = !std::isnan(a.value);
    const bool bNumber = !std::isnan(b.value);
    if (aNumber != bNumber) return aNumber ? -1 : 1;
    return aNumber ? Sign(a.value, b.value) : 0;
}

// The by-date order: the date's place (model/date_order.h), then, for a placed date, the start time.
int CompareSessionDates(const jgChangciInfo& a, const jgChangciInfo& b) {
    const DatePlace pa = PlaceByValue(a.riqi);
    if (const int c = pa.Compare(PlaceByValue(b.riqi))) return c;
    // Dates that are not placed all tie here, so their sessions stay in the order they came.
    return pa.placed ? CompareStart(a.sdt, b.sdt) : 0;
}

bool SessionDatePlaced(const jgChangciInfo& s) { return PlaceByValue(s.riqi).placed; }

// Index of the first session with the id from `first` to `last`, or anywhere when the run holds none:
// a session whose date is not valid stands in no run of its date.
int IndexOfId(const QList<jgChangciInfo>& list, int first, int last, const QString& id) {
    // `first` is -1 when the bound search found no run of that key, and then only the whole-list
    // scan below runs.
    if (first >= 0) {
        for (int i = first; i <= last; ++i) {
            if (list[i].id == id) return i;
        }
    }
    // Whole-list fallback: a session whose date is not valid gets bounds of -1 and is found only
    // here.
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].id == id) return i;
    }
    return -1;
}

}  // namespace

bool ChangciCodec::Read(BlockReader& reader, jgChangciInfo& r) { return ReadRuzFields(reader, r); }

void ChangciCodec::Write(BlockWriter& writer, const jgChangciInfo& r) { WriteRuzFields(writer, r); }

void ChangciInfoSet::Reset(int growStep) {
    byId_.Clear(growStep);
    byName_.Clear(growStep);
    byDate_.clear();
    if (growStep > 0) byDate_.reserve(growStep);
}

bool ChangciInfoSet::Add(const jgChangciInfo& session) {
    byId_.InsertRecord(session, Tie::kAfterEqual);
    byName_.InsertRecord(session, Tie::kAfterEqual);
    // The by-id and by-name lists take the new session after equal keys; InsertPosByDate decides
    // its place in the date order.
    byDate_.insert(InsertPosByDate(byDate_, session, &CompareSessionDates, &SessionDatePlaced), session);
    return true;
}

void ChangciInfoSet::Assign(QList<jgChangciInfo> sessions) {
    // Both keyed lists take the sessions before they are sorted by date and moved into byDate_, so
    // this order of steps must stay.
    byId_.AssignRecords(sessions, kFileOrder);
    byName_.AssignRecords(sessions, kFileOrder);
    SortInFileOrder(sessions, &CompareSessionDates);
    byDate_ = std::move(sessions);
}

bool ChangciInfoSet::Remove(const QString& id) {
    const int at = FindById(id);
    if (at < 0) return false;
    // Copied by value, so its name and date stay usable for the bound searches while entries leave
    // the orders.
    const jgChangciInfo stored = byId_.GetAt(at);
    // The by-name run holds every session of that name; IndexOfId picks the one with this id
    // inside it.
    byName_.RemoveAt(
        IndexOfId(byName_.Items(), LowerBoundByName(stored.name), UpperBoundByName(stored.name), id));
    const int date = IndexOfId(byDate_, LowerBoundByDate(stored), UpperBoundByDate(stored), id);
    if (date >= 0) byDate_.removeAt(date);
    byId_.RemoveAt(at);
    return true;
}

int ChangciInfoSet::LowerBoundByDate(const jgChangciInfo& session) const {
    const DatePlace place = PlaceByValue(session.riqi);
    if (!place.placed) return -1;
    // partition_point needs byDate_ grouped by date place, which the by-date order keeps; this
    // finds the first session whose place is not below the searched one.
    const auto at = std::partition_point(byDate_.begin(), byDate_.end(), [&](const jgChangciInfo& s) {
        return PlaceByValue(s.riqi).Compare(place) < 0;
    });
    // Gives -1 when the first session that is not below has a different date, that is, when no
    // session shares the date.
    return at != byDate_.end() && PlaceByValue(at->riqi).Compare(place) == 0
               ? static_cast<int>(at - byDate_.begin())
               : -1;
}

int ChangciInfoSet::UpperBoundByDate(const jgChangciInfo& session) const {
    const DatePlace place = PlaceByValue(session.riqi);
    if (!place.placed) return -1;
    const auto end = std::partition_point(byDate_.begin(), byDate_.end(), [&](const jgChangciInfo& s) {
        return PlaceByValue(s.riqi).Compare(place) <= 0;
    });
    // `end` is one past the last session at or below the date, so the element before it must have
    // the same date for a run to exist.
    return end != byDate_.begin() && PlaceByValue((end - 1)->riqi).Compare(place) == 0
               ? static_cast<int>(end - byDate_.begin()) - 1
               : -1;
}

jgChangciInfo ChangciInfoSet::GetByDateAt(int index) const {
    // An index out of range gives a default session instead of failing.
    return index >= 0 && index < byDate_.size() ? byDate_[index] : jgChangciInfo{};
}

bool ChangciInfoSet::ReadStream(const BlockSource& block) {
    // Each record is decoded by ChangciCodec::Read, and the whole list goes to Assign, which
    // replaces all three orders.
    return ReadBlockSortedOnce<jgChangciInfo>(
        block, ChangciCodec::MinBytes(), ChangciCodec::Read,
        [this](QList<jgChangciInfo> sessions) { Assign(std::move(sessions)); });
}

}  // namespace quorvan
