/*
 * Keeps class records in an id-keyed table plus a copy, byGrade_, sorted by grade then id, so the
 * classes of one grade form a run found by bounds. Every change reaches both: Add inserts into
 * byGrade_ only once the table accepted the id, Assign rebuilds byGrade_ from the table, and
 * Remove takes the record's grade first, then removes the id from the table and from that grade's
 * run.
 */
#include "model/banji_info_set.h"

#include "model/block_fields.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {
namespace {

auto GradeCmp(const QString& grade) {
    // The lambda holds a reference to grade, so it must not outlive the argument.
    return [&grade](const jgBanjiInfo& r) { return CompareOrdinal(r.grade, grade); };
}

// Grade first, then id: the full key of the by-grade order.
auto GradeIdCmp(const jgBanjiInfo& key) {
    return [&key](const jgBanjiInfo& r) {
        const int c = CompareOrdinal(r.grade, key.grade);
        return c != 0 ? c : CompareOrdinal(r.id, key.id);
    };
}

}  // namespace

bool BanjiInfoSet::ReadRecord(BlockReader& r, jgBanjiInfo& out) { return ReadRuzFields(r, out); }

void BanjiInfoSet::Clear(int growStep) {
    table_.Clear(growStep);
    byGrade_.clear();
    byGrade_.reserve(growStep);
}

int BanjiInfoSet::LowerBoundByGrade(const QString& grade) const {
    return LowerBoundOf(byGrade_, GradeCmp(grade));
}

int BanjiInfoSet::UpperBoundByGrade(const QString& grade) const {
    return UpperBoundOf(byGrade_, GradeCmp(grade));
}

jgBanjiInfo BanjiInfoSet::GetByGradeAt(int index) const {
    // An index out of range gives an empty record.
    return index >= 0 && index < byGrade_.size() ? byGrade_[index] : jgBanjiInfo{};
}

bool BanjiInfoSet::Add(const jgBanjiInfo& record) {
    // A record the table refuses is not added to byGrade_ either.
    if (!table_.Add(record)) return false;
    InsertSorted(byGrade_, record, GradeIdCmp(record), Tie::kBeforeEqual);
    return true;
}

void BanjiInfoSet::Assign(QList<jgBanjiInfo> records) {
    table_.Assign(std::move(records));
    // Ids are unique here, so grade and id never tie.
    byGrade_ = table_.ById();
    SortAsInserted(
        byGrade_, [](const jgBanjiInfo& a, const jgBanjiInfo& b) { return GradeIdCmp(b)(a); },
        Tie::kBeforeEqual);
}

bool BanjiInfoSet::Remove(const QString& id) {
    const int at = FindById(id);
    if (at < 0) return false;
    // Copied before the removal, after which the record is gone from the table.
    const QString grade = table_.ById()[at].grade;
    table_.Remove(id);
    const int first = LowerBoundByGrade(grade);
    // The bounds are used as an inclusive run; a negative first means byGrade_ holds no record of
    // that grade.
    if (first < 0) return true;
    const int last = UpperBoundByGrade(grade);
    for (int i = first; i <= last; ++i) {
        if (byGrade_[i].id == id) {
            byGrade_.removeAt(i);
            break;
        }
    }
    return true;
}

int BanjiInfoSet::WriteStream(QByteArray& out, int& count) const {
    return WriteBlockWith(ById(), &WriteRuzFields<jgBanjiInfo>, out, count);
}

bool BanjiInfoSet::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgBanjiInfo>(block, kMinBlockBytes, &ReadRuzFields<jgBanjiInfo>,
                                            [this](QList<jgBanjiInfo> all) { Assign(std::move(all)); });
}

}  // namespace quorvan
