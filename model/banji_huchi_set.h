#pragma once
// Class-pair exclusions: two classes that must not both have a lesson at one timeslice. Every entry is
// held in two orders, by first class (then second class, timeslice code) and by second class (then
// first class, code), so the partners of a class are found by either class of the pair. A triple
// occurs at most once; (A, B) and (B, A) at one timeslice are two entries.

#include <QByteArray>
#include <QList>
#include <QString>
#include <tuple>

#include "model/keyed_list.h"
#include "model/records.h"

namespace quorvan {

struct BlockSource;

struct HuchiByFirst {
    static auto Key(const jgbanji_res_huchi& r) {
        return std::tuple<const QString&, const QString&, int32_t>(r.banji1, r.banji2, r.ts.Code());
    }
};
struct HuchiBySecond {
    static auto Key(const jgbanji_res_huchi& r) {
        return std::tuple<const QString&, const QString&, int32_t>(r.banji2, r.banji1, r.ts.Code());
    }
};

class BanjiHuchiSet {
  public:
    int Count() const { return orders_.Count(); }
    void Clear(int growStep = 0) { orders_.Clear(growStep); }

    // Adds the entry to both orders; false, with no change, when its triple is already held.
    bool Add(const jgbanji_res_huchi& entry);
    // Replaces the entries by these (a repeated triple is dropped, as adding them in order drops it),
    // with each order sorted once, entries of an equal key in the order given (a reader's fill keeps the
    // file's order).
    void Assign(QList<jgbanji_res_huchi> entries);
    // Removes the entry's triple from both orders; false, with no change, when it is not held.
    bool Remove(const jgbanji_res_huchi& entry) { return orders_.RemoveAll(entry); }

    bool Contains(const QString& banji1, const QString& banji2, const Timeslice& ts) const {
        return Find(banji1, banji2, ts) >= 0;
    }
    // Index of the triple in the first-class order, or -1.
    int Find(const QString& banji1, const QString& banji2, const Timeslice& ts) const {
        return ByFirst().FindKey(banji1, banji2, ts.Code());
    }
    int FindRecord(const jgbanji_res_huchi& entry) const {
        return Find(entry.banji1, entry.banji2, entry.ts);
    }
    // Index of the triple in the second-class order, or -1.
    int FindInSecondOrder(const QString& banji2, const QString& banji1, const Timeslice& ts) const {
        return BySecond().FindKey(banji2, banji1, ts.Code());
    }

    // The run of a class's entries as first class (first-class order) and as second class
    // (second-class order): together they give every class paired with it.
    int FindFirstByBanji1(const QString& banji) const { return ByFirst().FirstOfKey(banji); }
    int FindLastByBanji1(const QString& banji) const { return ByFirst().LastOfKey(banji); }
    int FindFirstByBanji2(const QString& banji) const { return BySecond().FirstOfKey(banji); }
    int FindLastByBanji2(const QString& banji) const { return BySecond().LastOfKey(banji); }
    jgbanji_res_huchi GetAt(int index) const { return ByFirst().GetAt(index); }
    jgbanji_res_huchi GetAtInSecondOrder(int index) const { return BySecond().GetAt(index); }
    const QList<jgbanji_res_huchi>& Items() const { return ByFirst().Items(); }

    // The block: per entry of the first-class order, the two class ids, then the timeslice.
    int WriteStream(QByteArray& out, int& count) const;
    // Empties both orders and adds every entry of the block.
    bool ReadStream(const BlockSource& block);

  private:
    const KeyedList<jgbanji_res_huchi, HuchiByFirst>& ByFirst() const { return orders_.Order<0>(); }
    const KeyedList<jgbanji_res_huchi, HuchiBySecond>& BySecond() const { return orders_.Order<1>(); }

    MultiOrderList<jgbanji_res_huchi, HuchiByFirst, HuchiBySecond> orders_;
};

}  // namespace quorvan
