#pragma once
// What the examination tables share: their records held in several sorted arrays (`ExamOrders`), the
// two-index table of a pair of ids (`PairTable`), and the searches on the arrays: the pair finder of the
// two-key arrays, the removal of one given record from the run of its key and the length of a run.

#include <QByteArray>
#include <QList>
#include <QString>
#include <tuple>

#include "model/keyed_list.h"
#include "model/text_util.h"

namespace quorvan::exams {

// Position of a record with both keys in an array ordered by (first, second): a binary search on the
// first key alone, then, when the hit's second key differs, a walk inside the first key's run towards
// the wanted second key (upwards when the hit's is less, downwards when greater). -1 when the walk
// leaves the run or the array.
template <class R, class Order>
int FindPair(const KeyedList<R, Order>& list, const QString& first, const QString& second) {
    int i = list.FindKey(first);
    if (i < 0) return -1;
    const QList<R>& items = list.Items();
    const int c = CompareOrdinal(std::get<1>(Order::Key(items[i])), second);
    if (c == 0) return i;
    const int step = c < 0 ? 1 : -1;
    for (i += step; i >= 0 && i < items.size() && std::get<0>(Order::Key(items[i])) == first; i += step) {
        if (std::get<1>(Order::Key(items[i])) == second) return i;
    }
    return -1;
}

// Removes from the run of `first` (first to last position of that key) the first record for which
// `match` holds; false when there is none.
template <class R, class Order, class Match>
bool RemoveFromRun(KeyedList<R, Order>& list, const QString& first, Match match) {
    const int lo = list.FirstOfKey(first);
    if (lo < 0) return false;
    const int hi = list.LastOfKey(first);
    for (int i = lo; i <= hi; ++i) {
        if (match(list.Items()[i])) return list.RemoveAt(i);
    }
    return false;
}

// Number of records whose first key is `first`.
template <class R, class Order>
int CountRun(const KeyedList<R, Order>& list, const QString& first) {
    const int lo = list.FirstOfKey(first);
    return lo < 0 ? 0 : list.LastOfKey(first) - lo + 1;
}

// An examination table's records in one array per order, a new record before the records of an equal
// key in each (so equal keys stand newest first). No duplicate is refused; the forms check first.
template <class R, class... Orders>
class ExamOrders : public MultiOrderList<R, Orders...> {
  public:
    void Add(const R& record) { this->InsertAll(record, Tie::kBeforeEqual); }
    // Replaces the records by these, each order sorted once, records of an equal key in the order given (a
    // reader's fill keeps the file's order).
    void Assign(const QList<R>& records) { this->AssignAll(records, kFileOrder); }

    // The block: every record in the order `O`. Returns the bytes written and sets `count`.
    template <class O>
    int WriteStream(QByteArray& out, int& count) const {
        return WriteBlock(this->template In<O>().Items(), out, count);
    }
    // Empties the table and adds every record of the block. True for a skipped block (inverted range,
    // negative count); false when the block lies outside the file, cannot hold its count or is cut
    // short (the records read before stay).
    bool ReadStream(const BlockSource& block) {
        return ReadBlockSortedOnce<R>(block, R::kMinBlockBytes, &R::Read,
                                      [this](const QList<R>& records) { Assign(records); });
    }
};

// The orders of a table of pairs of ids: by first then second id, and by second then first.
template <class R, QString R::*kFirst, QString R::*kSecond>
struct PairOrders {
    struct ByFirst {
        static auto Key(const R& r) { return std::tie(r.*kFirst, r.*kSecond); }
    };
    struct BySecond {
        static auto Key(const R& r) { return std::tie(r.*kSecond, r.*kFirst); }
    };
};

// The two-index table: records of a pair of ids (first, second), in the (first, second) and the
// (second, first) order.
template <class R, QString R::*kFirst, QString R::*kSecond>
class PairTable : public ExamOrders<R, typename PairOrders<R, kFirst, kSecond>::ByFirst,
                                    typename PairOrders<R, kFirst, kSecond>::BySecond> {
  public:
    using ByFirst = typename PairOrders<R, kFirst, kSecond>::ByFirst;
    using BySecond = typename PairOrders<R, kFirst, kSecond>::BySecond;

    const KeyedList<R, ByFirst>& FirstOrder() const { return this->template In<ByFirst>(); }
    const KeyedList<R, BySecond>& SecondOrder() const { return this->template In<BySecond>(); }

    // Position of the pair in the (first, second) / the (second, first) order, or -1.
    int Find(const QString& first, const QString& second) const {
        return FindPair(FirstOrder(), first, second);
    }
    int FindBySecond(const QString& first, const QString& second) const {
        return FindPair(SecondOrder(), second, first);
    }
    // Finds the record's pair in both orders and removes it from each order where found; false, with no
    // change, when neither holds it.
    bool Remove(const R& record) {
        const int inFirst = Find(record.*kFirst, record.*kSecond);
        const int inSecond = FindBySecond(record.*kFirst, record.*kSecond);
        if (inFirst >= 0) this->template In<ByFirst>().RemoveAt(inFirst);
        if (inSecond >= 0) this->template In<BySecond>().RemoveAt(inSecond);
        return inFirst >= 0 || inSecond >= 0;
    }
};

}  // namespace quorvan::exams
