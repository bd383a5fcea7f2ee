/*
 * Holds each class-subject record in two arrays, one sorted by class then subject and one by
 * subject then class, and both hold the same records. The helpers take the two key accessors in
 * either order, so one pair search and one sorted insert serve both arrays. The block is written
 * from the class array and read back through Assign, which sorts both arrays.
 */
#include "model/grade_xuanke_table.h"

#include "model/block_fields.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// The class id lives in `grade`; passing these accessors as the first or the second key picks
// which array's order a helper follows.
const QString& ClassOf(const jgGradeXuanke& r) { return r.grade; }
const QString& SubjectOf(const jgGradeXuanke& r) { return r.subject; }
using KeyOf = const QString& (*)(const jgGradeXuanke&);

// Sign of (first, second) of `r` against the given keys.
int PairCmp(const jgGradeXuanke& r, KeyOf first, KeyOf second, const QString& a, const QString& b) {
    const int c = CompareOrdinal(first(r), a);
    return c != 0 ? c : CompareOrdinal(second(r), b);
}

// Index of the pair (a, b) in an array ordered by `first`, then `second`: the search meets some record
// of `a`, and the walk goes from it towards `b` while the first key stays `a`.
int FindPair(const QList<jgGradeXuanke>& list, KeyOf first, KeyOf second, const QString& a,
             const QString& b) {
    // Any record of `a` may be hit; -1 here means no record has `a` as its first key.
    int i = ProbeSearch(list, [&](const jgGradeXuanke& r) { return CompareOrdinal(first(r), a); });
    if (i < 0) return -1;
    // The walk goes upward when the hit's second key is below `b`, otherwise downward; an equal
    // hit returns on the loop's first pass. Example: the run of `a` has seconds x, y, z, the hit
    // is x and b is y: step 1, x passes, y returns.
    const int step = CompareOrdinal(second(list[i]), b) < 0 ? 1 : -1;
    for (; i >= 0 && i < list.size() && first(list[i]) == a; i += step) {
        const int c = CompareOrdinal(second(list[i]), b);
        if (c == 0) return i;
        if (c * step > 0) break;  // walked past the place of `b`
    }
    return -1;
}

// The comparator measures each stored record against the new record's own pair, taken in this
// array's key order.
void InsertPair(QList<jgGradeXuanke>& list, const jgGradeXuanke& record, KeyOf first, KeyOf second) {
    InsertSorted(
        list, record,
        [&](const jgGradeXuanke& r) { return PairCmp(r, first, second, first(record), second(record)); },
        Tie::kBeforeEqual);
}

}  // namespace

void GradeXuankeTable::WriteRecord(BlockWriter& w, const jgGradeXuanke& record) { WriteRuzFields(w, record); }

bool GradeXuankeTable::ReadRecord(BlockReader& r, jgGradeXuanke& record) { return ReadRuzFields(r, record); }

void GradeXuankeTable::Reset(int growStep) {
    byClass_.clear();
    bySubject_.clear();
    byClass_.reserve(growStep);
    bySubject_.reserve(growStep);
}

void GradeXuankeTable::Insert(const jgGradeXuanke& record) {
    InsertPair(bySubject_, record, &SubjectOf, &ClassOf);
    InsertPair(byClass_, record, &ClassOf, &SubjectOf);
}

void GradeXuankeTable::Assign(const QList<jgGradeXuanke>& records) {
    auto byPair = [](KeyOf first, KeyOf second) {
        return [first, second](const jgGradeXuanke& a, const jgGradeXuanke& b) {
            return PairCmp(a, first, second, first(b), second(b));
        };
    };
    // Each array gets its own copy of the records, then is sorted by its own pair order.
    byClass_ = records;
    SortInFileOrder(byClass_, byPair(&ClassOf, &SubjectOf));
    bySubject_ = records;
    SortInFileOrder(bySubject_, byPair(&SubjectOf, &ClassOf));
}

// Removing first means an absent pair changes nothing; the new record then goes before any
// duplicates of the pair that remain.
bool GradeXuankeTable::Replace(const jgGradeXuanke& record) {
    if (!Remove(record.grade, record.subject)) return false;
    Insert(record);
    return true;
}

bool GradeXuankeTable::Remove(const QString& banji, const QString& subject) {
    const int atClass = Find(banji, subject);
    const int atSubject = FindBySubject(banji, subject);
    if (atClass < 0 || atSubject < 0) return false;
    // Records of a repeated pair stand newest first in both orders: removing the one of the same rank
    // in its run keeps the two orders holding the same records.
    const auto samePair = [&](const jgGradeXuanke& r) { return r.grade == banji && r.subject == subject; };
    // Walk back to the first record of the pair in each array, since Find and FindBySubject may
    // hit any duplicate.
    int classStart = atClass;
    while (classStart > 0 && samePair(byClass_[classStart - 1])) --classStart;
    int subjectAt = atSubject;
    while (subjectAt > 0 && samePair(bySubject_[subjectAt - 1])) --subjectAt;
    // Example: the pair stands at class positions 4, 5 and 6 and at subject positions 10, 11 and
    // 12, and Find hits 5. The rank is 1, so subject position 11 is removed together with class
    // position 5.
    for (int rank = atClass - classStart;
         rank > 0 && subjectAt + 1 < bySubject_.size() && samePair(bySubject_[subjectAt + 1]); --rank) {
        ++subjectAt;
    }
    byClass_.removeAt(atClass);
    bySubject_.removeAt(subjectAt);
    return true;
}

int GradeXuankeTable::Find(const QString& banji, const QString& subject) const {
    return FindPair(byClass_, &ClassOf, &SubjectOf, banji, subject);
}

int GradeXuankeTable::FindBySubject(const QString& banji, const QString& subject) const {
    return FindPair(bySubject_, &SubjectOf, &ClassOf, subject, banji);
}

int GradeXuankeTable::FindClassFirst(const QString& banji) const {
    return LowerBoundOf(byClass_, [&](const jgGradeXuanke& r) { return CompareOrdinal(r.grade, banji); });
}

int GradeXuankeTable::FindClassLast(const QString& banji) const {
    return UpperBoundOf(byClass_, [&](const jgGradeXuanke& r) { return CompareOrdinal(r.grade, banji); });
}

int GradeXuankeTable::FindSubjectFirst(const QString& subject) const {
    return LowerBoundOf(bySubject_,
                        [&](const jgGradeXuanke& r) { return CompareOrdinal(r.subject, subject); });
}

int GradeXuankeTable::FindSubjectLast(const QString& subject) const {
    return UpperBoundOf(bySubject_,
                        [&](const jgGradeXuanke& r) { return CompareOrdinal(r.subject, subject); });
}

jgGradeXuanke GradeXuankeTable::GetAt(int index) const {
    return index >= 0 && index < byClass_.size() ? byClass_[index] : jgGradeXuanke{};
}

jgGradeXuanke GradeXuankeTable::GetBySubjectAt(int index) const {
    return index >= 0 && index < bySubject_.size() ? bySubject_[index] : jgGradeXuanke{};
}

// Written from the class order only; reading rebuilds the subject order by sorting.
int GradeXuankeTable::WriteStream(QByteArray& out, int& count) const {
    return WriteBlockWith(byClass_, &WriteRecord, out, count);
}

// Assign sorts each order once with ties in block order, so duplicates keep the order they were
// written in.
bool GradeXuankeTable::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgGradeXuanke>(block, kMinBlockBytes, &ReadRecord,
                                              [this](QList<jgGradeXuanke> all) { Assign(all); });
}

}  // namespace quorvan
