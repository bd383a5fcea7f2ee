#pragma once
// The record table shape most base data shares: every record held in three orders, by id, by full
// name and by the pinyin of the full name, each sorted and found by binary search. A new record goes
// after records with an equal key, so equal names keep the order in which they were added.
//
// The records themselves live once, in the by-id array; the name and pinyin orders hold positions in
// it, so that an insertion moves small integers rather than whole records. The pinyin of each record
// is computed once when the record is added and kept beside it; the order is the one a fresh
// conversion at every comparison would give.

#include <QList>
#include <QSet>
#include <QString>
#include <algorithm>

#include "model/hanzi_table.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

// `Keys` tells the table where a record keeps its id and its full name:
//   static const QString& Id(const R&);  static const QString& Name(const R&);
template <class R, class Keys>
class NamedTable {
  public:
    enum class DuplicateIds { kRefuse, kKeep };

    NamedTable() = default;
    explicit NamedTable(DuplicateIds duplicates) : duplicates_(duplicates) {}

    void Clear(int growStep = 100) {
        byId_.clear();
        pinyin_.clear();
        byName_.clear();
        byPinyin_.clear();
        byId_.reserve(growStep);
        pinyin_.reserve(growStep);
        byName_.reserve(growStep);
        byPinyin_.reserve(growStep);
    }

    int Count() const { return static_cast<int>(byId_.size()); }

    int FindById(const QString& id) const {
        return ProbeSearch(byId_, [&](const R& r) { return CompareOrdinal(Keys::Id(r), id); });
    }
    int LowerBoundByName(const QString& name) const { return LowerBoundOf(byName_, NameCmp(name)); }
    int UpperBoundByName(const QString& name) const { return UpperBoundOf(byName_, NameCmp(name)); }
    int LowerBoundByPinyin(const QString& text) const {
        return LowerBoundOf(byPinyin_, PinyinCmp(StringToPinyin(text)));
    }
    int UpperBoundByPinyin(const QString& text) const {
        return UpperBoundOf(byPinyin_, PinyinCmp(StringToPinyin(text)));
    }

    R GetById(const QString& id) const { return GetAt(FindById(id)); }
    R GetAt(int index) const { return InRange(index) ? byId_[index] : R{}; }
    R GetByNameAt(int index) const { return InRange(index) ? byId_[byName_[index]] : R{}; }
    R GetByPinyinAt(int index) const { return InRange(index) ? byId_[byPinyin_[index]] : R{}; }

    const QList<R>& ById() const { return byId_; }
    // A copy of the records in name order.
    QList<R> ByName() const {
        QList<R> out;
        out.reserve(byName_.size());
        for (int at : byName_) out << byId_[at];
        return out;
    }

    // False, with no change, when ids are refused and the id is present.
    bool Add(const R& record) {
        if (duplicates_ == DuplicateIds::kRefuse && FindById(Keys::Id(record)) >= 0) return false;
        QString py = StringToPinyin(Keys::Name(record));
        const int at = static_cast<int>(InsertPos(byId_, IdCmp(Keys::Id(record)), Tie::kAfterEqual));
        if (at < Count()) ShiftPositions(at, +1);
        byId_.insert(at, record);
        pinyin_.insert(at, py);
        InsertSorted(byName_, at, NameCmp(Keys::Name(record)), Tie::kAfterEqual);
        InsertSorted(byPinyin_, at, PinyinCmp(py), Tie::kAfterEqual);
        return true;
    }

    // Replaces the records by these, as adding them one by one in order would (a repeated id dropped when
    // ids are refused), with each order sorted once: linear-logarithmic however many records a file holds.
    void Assign(QList<R> records) {
        if (duplicates_ == DuplicateIds::kRefuse) {
            KeepFirstOfEachKey(
                records, [](const R& a, const R& b) { return CompareOrdinal(Keys::Id(a), Keys::Id(b)); });
        }
        const int n = static_cast<int>(records.size());
        QList<QString> pinyin;
        pinyin.reserve(n);
        for (const R& r : records) pinyin.append(StringToPinyin(Keys::Name(r)));
        // Positions in the order given, sorted stably: equal keys keep the order in which Add would put
        // them, after their equals.
        auto sortedBy = [n](auto less) { return StableOrder(n, less); };
        const QList<int> idOrder = sortedBy(
            [&](int a, int b) { return CompareOrdinal(Keys::Id(records[a]), Keys::Id(records[b])) < 0; });
        QList<int> nameOrder = sortedBy(
            [&](int a, int b) { return CompareOrdinal(Keys::Name(records[a]), Keys::Name(records[b])) < 0; });
        QList<int> pinyinOrder =
            sortedBy([&](int a, int b) { return CompareOrdinal(pinyin[a], pinyin[b]) < 0; });
        QList<int> placeOf(n);
        Clear(n);
        for (int k = 0; k < n; ++k) {
            placeOf[idOrder[k]] = k;
            byId_.append(std::move(records[idOrder[k]]));
            pinyin_.append(std::move(pinyin[idOrder[k]]));
        }
        for (int& at : nameOrder) at = placeOf[at];
        for (int& at : pinyinOrder) at = placeOf[at];
        byName_ = std::move(nameOrder);
        byPinyin_ = std::move(pinyinOrder);
    }

    // Adds the records as Add would one by one in this order, each order merged once with the new
    // records stably sorted into it: linear-logarithmic in the records added, linear in those held
    // (adding many one by one moves the whole array each time).
    void AddAll(QList<R> records) {
        if (duplicates_ == DuplicateIds::kRefuse) {
            QList<R> kept;
            QSet<QString> seen;
            for (R& r : records) {
                if (FindById(Keys::Id(r)) >= 0 || seen.contains(Keys::Id(r))) continue;
                seen.insert(Keys::Id(r));
                kept.append(std::move(r));
            }
            records = std::move(kept);
        }
        const int held = Count();
        const int added = static_cast<int>(records.size());
        if (added == 0) return;
        QList<QString> pinyin;
        pinyin.reserve(added);
        for (const R& r : records) pinyin.append(StringToPinyin(Keys::Name(r)));
        auto sortedBy = [added](auto less) { return StableOrder(added, less); };
        // A merge of a held order and a new one, held entries first among equals (a new record goes
        // after its equals); `placeOf` maps a merged entry to its final position.
        auto merge = [](const QList<int>& held, const QList<int>& fresh, auto heldFirst, auto place) {
            QList<int> out;
            out.reserve(held.size() + fresh.size());
            qsizetype i = 0, k = 0;
            while (i < held.size() || k < fresh.size()) {
                if (k == fresh.size() || (i < held.size() && heldFirst(held[i], fresh[k]))) {
                    out.append(place(true, held[i++]));
                } else {
                    out.append(place(false, fresh[k++]));
                }
            }
            return out;
        };
        QList<int> heldPositions(held);
        for (int i = 0; i < held; ++i) heldPositions[i] = i;
        const QList<int> idOrder = sortedBy(
            [&](int a, int b) { return CompareOrdinal(Keys::Id(records[a]), Keys::Id(records[b])) < 0; });
        // Final by-id positions of the held records and of the new ones.
        QList<int> heldTo(held), freshTo(added);
        const QList<int> idMerged = merge(
            heldPositions, idOrder,
            [&](int h, int f) { return CompareOrdinal(Keys::Id(byId_[h]), Keys::Id(records[f])) <= 0; },
            [](bool isHeld, int at) { return isHeld ? at : ~at; });
        QList<R> ids;
        QList<QString> pinyinById;
        ids.reserve(held + added);
        pinyinById.reserve(held + added);
        for (int entry : idMerged) {
            if (entry >= 0) {
                heldTo[entry] = static_cast<int>(ids.size());
                ids.append(std::move(byId_[entry]));
                pinyinById.append(std::move(pinyin_[entry]));
            } else {
                freshTo[~entry] = static_cast<int>(ids.size());
                ids.append(std::move(records[~entry]));
                pinyinById.append(pinyin[~entry]);
            }
        }
        auto toFinal = [&](bool isHeld, int at) { return isHeld ? heldTo[at] : freshTo[at]; };
        const QList<int> nameOrder = sortedBy([&](int a, int b) {
            return CompareOrdinal(Keys::Name(ids[freshTo[a]]), Keys::Name(ids[freshTo[b]])) < 0;
        });
        QList<int> byName = merge(
            byName_, nameOrder,
            [&](int h, int f) {
                return CompareOrdinal(Keys::Name(ids[heldTo[h]]), Keys::Name(ids[freshTo[f]])) <= 0;
            },
            toFinal);
        const QList<int> pinyinOrder =
            sortedBy([&](int a, int b) { return CompareOrdinal(pinyin[a], pinyin[b]) < 0; });
        QList<int> byPinyin = merge(
            byPinyin_, pinyinOrder,
            [&](int h, int f) { return CompareOrdinal(pinyinById[heldTo[h]], pinyin[f]) <= 0; }, toFinal);
        byId_ = std::move(ids);
        pinyin_ = std::move(pinyinById);
        byName_ = std::move(byName);
        byPinyin_ = std::move(byPinyin);
    }

    // False, with no change, when no record has the id. The record the id search finds leaves every
    // order, so the three orders always hold the same records, repeated ids included.
    bool Remove(const QString& id) {
        const int at = FindById(id);
        if (at < 0) return false;
        const QString name = Keys::Name(byId_[at]);
        RemoveFromRun(byName_, LowerBoundByName(name), UpperBoundByName(name), at);
        const QString py = pinyin_[at];
        RemoveFromRun(byPinyin_, LowerBoundOf(byPinyin_, PinyinCmp(py)),
                      UpperBoundOf(byPinyin_, PinyinCmp(py)), at);
        byId_.removeAt(at);
        pinyin_.removeAt(at);
        ShiftPositions(at + 1, -1);
        return true;
    }

    friend bool operator==(const NamedTable& a, const NamedTable& b) {
        return a.byId_.size() == b.byId_.size() && a.SameOrders(b);
    }

  private:
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    // The positions 0..n-1 sorted stably by `less`.
    template <class Less>
    static QList<int> StableOrder(int n, Less less) {
        QList<int> order(n);
        for (int i = 0; i < n; ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), less);
        return order;
    }

    static auto IdCmp(const QString& id) {
        return [id](const R& r) { return CompareOrdinal(Keys::Id(r), id); };
    }
    auto NameCmp(const QString& name) const {
        return [this, name](int at) { return CompareOrdinal(Keys::Name(byId_[at]), name); };
    }
    auto PinyinCmp(const QString& py) const {
        return [this, py](int at) { return CompareOrdinal(pinyin_[at], py); };
    }

    // Positions from `from` on move by `delta` after an insertion or a removal in the by-id array.
    void ShiftPositions(int from, int delta) {
        for (QList<int>* order : {&byName_, &byPinyin_}) {
            for (int& at : *order) {
                if (at >= from) at += delta;
            }
        }
    }

    static void RemoveFromRun(QList<int>& order, int first, int last, int at) {
        if (first < 0) return;
        for (int i = first; i <= last; ++i) {
            if (order[i] == at) {
                order.removeAt(i);
                return;
            }
        }
    }

    bool SameOrders(const NamedTable& other) const {
        for (int i = 0; i < Count(); ++i) {
            if (Keys::Id(byId_[i]) != Keys::Id(other.byId_[i]) ||
                Keys::Id(byId_[byName_[i]]) != Keys::Id(other.byId_[other.byName_[i]]) ||
                Keys::Id(byId_[byPinyin_[i]]) != Keys::Id(other.byId_[other.byPinyin_[i]])) {
                return false;
            }
        }
        return true;
    }

    DuplicateIds duplicates_ = DuplicateIds::kKeep;
    QList<R> byId_;          // the records, sorted by id
    QList<QString> pinyin_;  // the pinyin of each record's full name, beside it
    QList<int> byName_;      // positions in byId_, sorted by full name
    QList<int> byPinyin_;    // positions in byId_, sorted by pinyin
};

// Keys of the records named by `id` and `quancheng`.
template <class R>
struct QuanchengKeys {
    static const QString& Id(const R& r) { return r.id; }
    static const QString& Name(const R& r) { return r.quancheng; }
};

}  // namespace quorvan
