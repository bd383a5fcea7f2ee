/*
 * Keeps the head-teacher records in two sorted lists, one by class then teacher and one by teacher
 * then class, and every add, remove and assign changes both. Each Order pairs a first and a second
 * key getter, and its comparators drive the binary searches and sorted inserts of the shared list
 * helpers. Remove depends on the records of one pair standing in the same relative order in both
 * lists, and Add and Assign both keep that order. The block is written from the by-class list and
 * read back through Assign.
 */
#include "model/banzhuren_set.h"

#include "model/block_fields.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {
namespace {

const QString& Banji(const jgBanzhuren& r) { return r.banji; }
const QString& Teacher(const jgBanzhuren& r) { return r.teacher; }

using Key = const QString& (*)(const jgBanzhuren&);

// One order: its first and its second key.
struct Order {
    Key first;
    Key second;

    // Three-way comparator on the first key only, used for the bounds over all records of one
    // class or one teacher. It captures `key` by reference, so the key must outlive the search.
    auto FirstCmp(const QString& key) const {
        return [this, &key](const jgBanzhuren& r) { return CompareOrdinal(first(r), key); };
    }
    // Three-way comparator on both keys, used to place a record among the others. Like FirstCmp,
    // it holds `a` and `b` by reference.
    auto PairCmp(const QString& a, const QString& b) const {
        return [this, &a, &b](const jgBanzhuren& r) {
            const int c = CompareOrdinal(first(r), a);
            return c != 0 ? c : CompareOrdinal(second(r), b);
        };
    }

    // A binary search on the first key, then a walk through the records of that key toward the second
    // key, down when it sorts before the record found and up otherwise.
    int Find(const QList<jgBanzhuren>& list, const QString& a, const QString& b) const {
        // The index found lies somewhere inside the first key's run, which is why the walk below
        // can go either way.
        int i = ProbeSearch(list, FirstCmp(a));
        if (i < 0) return -1;
        const int c = CompareOrdinal(second(list[i]), b);
        if (c == 0) return i;
        // Within a run the records are sorted by second key, so when the record found sorts after
        // `b`, `b` can only lie below it. For example, with run seconds [t1, t3, t5], a hit at t3
        // and b = t1, c > 0 gives step -1, and the match comes one step down.
        const int step = c > 0 ? -1 : 1;
        for (i += step; i >= 0 && i < list.size() && first(list[i]) == a; i += step) {
            if (second(list[i]) == b) return i;
        }
        return -1;
    }

    // First index of the pair's run, given any index inside it.
    int RunStart(const QList<jgBanzhuren>& list, int i) const {
        while (i > 0 && first(list[i - 1]) == first(list[i]) && second(list[i - 1]) == second(list[i])) --i;
        return i;
    }
};

constexpr Order kByBanji{Banji, Teacher};
constexpr Order kByTeacher{Teacher, Banji};

// An index out of range, such as the -1 of a failed Find, gives a default record instead of
// touching the list.
jgBanzhuren At(const QList<jgBanzhuren>& list, int index) {
    return index >= 0 && index < list.size() ? list[index] : jgBanzhuren{};
}

}  // namespace

bool BanzhurenSet::ReadRecord(BlockReader& r, jgBanzhuren& out) { return ReadRuzFields(r, out); }

void BanzhurenSet::Clear(int growStep) {
    byBanji_.clear();
    byTeacher_.clear();
    byBanji_.reserve(growStep);
    byTeacher_.reserve(growStep);
}

void BanzhurenSet::Add(const jgBanzhuren& record) {
    // Tie::kBeforeEqual puts the new record before any equal pair in both lists, so a pair's two
    // runs keep one order for Remove.
    InsertSorted(byTeacher_, record, kByTeacher.PairCmp(record.teacher, record.banji), Tie::kBeforeEqual);
    InsertSorted(byBanji_, record, kByBanji.PairCmp(record.banji, record.teacher), Tie::kBeforeEqual);
}

void BanzhurenSet::Assign(QList<jgBanzhuren> records) {
    // The copy is taken before `records` is sorted, so both lists start from the same given order
    // and equal pairs keep one relative order in both.
    byTeacher_ = records;
    SortInFileOrder(byTeacher_, [](const jgBanzhuren& a, const jgBanzhuren& b) {
        const int c = CompareOrdinal(a.teacher, b.teacher);
        return c != 0 ? c : CompareOrdinal(a.banji, b.banji);
    });
    SortInFileOrder(records, &ComparePairs);
    byBanji_ = std::move(records);
}

int BanzhurenSet::ComparePairs(const jgBanzhuren& a, const jgBanzhuren& b) {
    const int c = CompareOrdinal(a.banji, b.banji);
    return c != 0 ? c : CompareOrdinal(a.teacher, b.teacher);
}

bool BanzhurenSet::Remove(const jgBanzhuren& record) {
    const int atBanji = FindByBanji(record.banji, record.teacher);
    if (atBanji < 0) return false;
    // This cannot fail once atBanji is found, because both lists hold the same records.
    const int atTeacher = FindByTeacher(record.teacher, record.banji);
    // Records of one pair stand in the same order in both arrays (each new one before the others), so
    // the record at the same place within the pair's run is the same record in both.
    const int offset = atBanji - kByBanji.RunStart(byBanji_, atBanji);
    // For example, if the pair's run spans 4..6 in byBanji_ and atBanji is 5, then offset is 1; if
    // the run in byTeacher_ starts at 10, index 11 is removed.
    byTeacher_.removeAt(kByTeacher.RunStart(byTeacher_, atTeacher) + offset);
    byBanji_.removeAt(atBanji);
    return true;
}

bool BanzhurenSet::Replace(const jgBanzhuren& record) {
    // Remove's result gives the return value, but Add runs either way, so a pair that was absent
    // is inserted.
    const bool replaced = Remove(record);
    Add(record);
    return replaced;
}

int BanzhurenSet::FindByBanji(const QString& banji, const QString& teacher) const {
    return kByBanji.Find(byBanji_, banji, teacher);
}

int BanzhurenSet::FindByTeacher(const QString& teacher, const QString& banji) const {
    return kByTeacher.Find(byTeacher_, teacher, banji);
}

int BanzhurenSet::LowerBoundByBanji(const QString& banji) const {
    return LowerBoundOf(byBanji_, kByBanji.FirstCmp(banji));
}

int BanzhurenSet::UpperBoundByBanji(const QString& banji) const {
    return UpperBoundOf(byBanji_, kByBanji.FirstCmp(banji));
}

int BanzhurenSet::LowerBoundByTeacher(const QString& teacher) const {
    return LowerBoundOf(byTeacher_, kByTeacher.FirstCmp(teacher));
}

int BanzhurenSet::UpperBoundByTeacher(const QString& teacher) const {
    return UpperBoundOf(byTeacher_, kByTeacher.FirstCmp(teacher));
}

jgBanzhuren BanzhurenSet::GetAt(int index) const { return At(byBanji_, index); }

jgBanzhuren BanzhurenSet::GetByTeacherAt(int index) const { return At(byTeacher_, index); }

int BanzhurenSet::WriteStream(QByteArray& out, int& count) const {
    // Written in by-class order, which is the order Assign gives byBanji_ when the block is read
    // back.
    return WriteBlockWith(byBanji_, &WriteRuzFields<jgBanzhuren>, out, count);
}

bool BanzhurenSet::ReadStream(const BlockSource& block) {
    // Records read before a failing one are still assigned, and they replace the whole table.
    return ReadBlockSortedOnce<jgBanzhuren>(
        block, kMinBlockBytes, &ReadRuzFields<jgBanzhuren>,
        [this](QList<jgBanzhuren> records) { Assign(std::move(records)); });
}

}  // namespace quorvan
