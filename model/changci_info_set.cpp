#include "model/changci_info_set.h"

#include "model/block_io.h"
#include "model/sorted_list.h"

namespace quorvan {
namespace {

// Sign of the probed date minus the searched one, 0 when they compare equal.
int CompareDate(const OleDate& probe, const OleDate& key) {
    if (probe == key) return 0;
    return key < probe ? 1 : -1;
}

auto DateCmp(const OleDate& key) {
    return [&key](const jgChangciInfo& s) { return CompareDate(s.riqi, key); };
}

// Index of the first session with the id from `first` to `last`, or anywhere when the run holds none:
// a session whose date equals nothing (an invalid date) stands in no run of its date.
int IndexOfId(const QList<jgChangciInfo>& list, int first, int last, const QString& id) {
    if (first >= 0) {
        for (int i = first; i <= last; ++i) {
            if (list[i].id == id) return i;
        }
    }
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].id == id) return i;
    }
    return -1;
}

}  // namespace

bool ChangciCodec::Read(BlockReader& reader, jgChangciInfo& r) {
    return reader.Text(r.id) && reader.Text(r.name) && reader.Text(r.beizhu) && reader.Date(r.riqi) &&
           reader.Date(r.sdt) && reader.Date(r.edt);
}

void ChangciCodec::Write(BlockWriter& writer, const jgChangciInfo& r) {
    writer.Text(r.id);
    writer.Text(r.name);
    writer.Text(r.beizhu);
    writer.Date(r.riqi);
    writer.Date(r.sdt);
    writer.Date(r.edt);
}

void ChangciInfoSet::Reset(int growStep) {
    byId_.Clear(growStep);
    byName_.Clear(growStep);
    byDate_.clear();
    if (growStep > 0) byDate_.reserve(growStep);
}

bool ChangciInfoSet::Add(const jgChangciInfo& session) {
    byId_.InsertRecord(session, Tie::kAfterEqual);
    byName_.InsertRecord(session, Tie::kAfterEqual);
    // Dates are not a strict order (equal within half a second, an invalid date equal to nothing), so
    // the place is found by a scan: past every earlier date, then past the sessions of the same date
    // that start earlier.
    qsizetype at = 0;
    const qsizetype n = byDate_.size();
    while (at < n && !(byDate_[at].riqi == session.riqi || session.riqi < byDate_[at].riqi)) ++at;
    while (at < n && byDate_[at].riqi == session.riqi && byDate_[at].sdt < session.sdt) ++at;
    byDate_.insert(at, session);
    return true;
}

bool ChangciInfoSet::Remove(const QString& id) {
    const int at = FindById(id);
    if (at < 0) return false;
    const jgChangciInfo stored = byId_.GetAt(at);
    byName_.RemoveAt(
        IndexOfId(byName_.Items(), LowerBoundByName(stored.name), UpperBoundByName(stored.name), id));
    const int date = IndexOfId(byDate_, LowerBoundByDate(stored), UpperBoundByDate(stored), id);
    if (date >= 0) byDate_.removeAt(date);
    byId_.RemoveAt(at);
    return true;
}

int ChangciInfoSet::LowerBoundByDate(const jgChangciInfo& session) const {
    return LowerBoundOf(byDate_, DateCmp(session.riqi));
}

int ChangciInfoSet::UpperBoundByDate(const jgChangciInfo& session) const {
    return UpperBoundOf(byDate_, DateCmp(session.riqi));
}

jgChangciInfo ChangciInfoSet::GetByDateAt(int index) const {
    return index >= 0 && index < byDate_.size() ? byDate_[index] : jgChangciInfo{};
}

bool ChangciInfoSet::ReadStream(const BlockSource& block) {
    return ReadBlockWith<jgChangciInfo>(
        block, ChangciCodec::MinBytes(), ChangciCodec::Read, [this](int32_t count) { Reset(count); },
        [this](jgChangciInfo&& session) { Add(session); });
}

}  // namespace quorvan
