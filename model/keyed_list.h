#pragma once
// The record arrays of the constraint tables: one QList kept sorted by a compound key (texts compared
// ordinally, numbers numerically), searched by a binary search on a whole key or on its first parts.
//
// An `Order` names the key of the array: `static auto Key(const R&)` returns a tuple of its parts,
// e.g. `std::tie(r.grade, r.subject, r.num)`. A `Codec` reads and writes one record of the table's
// block: `static bool Read(BlockReader&, R&)`, `static void Write(BlockWriter&, const R&)` and
// `static constexpr int MinBytes()`; by default the record's own `Read`, `Write` and `kMinBlockBytes`.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <set>
#include <tuple>
#include <utility>

#include "model/block_io.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

// Three-way comparison of one part of a key.
inline int CompareKeyPart(const QString& a, const QString& b) { return CompareOrdinal(a, b); }
inline int CompareKeyPart(int32_t a, int32_t b) { return Sign(a, b); }

namespace keyed_detail {
template <class Key, class Parts, std::size_t... I>
int ComparePrefix(const Key& key, const Parts& parts, std::index_sequence<I...>) {
    int c = 0;
    (void)(((c = CompareKeyPart(std::get<I>(key), std::get<I>(parts))) == 0) && ...);
    return c;
}
}  // namespace keyed_detail

// Sign of `key` minus `parts` over the first parts of `key` (as many as `parts` holds).
template <class Key, class Parts>
int ComparePrefix(const Key& key, const Parts& parts) {
    static_assert(std::tuple_size_v<Parts> <= std::tuple_size_v<Key>);
    return keyed_detail::ComparePrefix(key, parts, std::make_index_sequence<std::tuple_size_v<Parts>>{});
}

template <class R>
struct MemberCodec {
    static bool Read(BlockReader& reader, R& record) { return R::Read(reader, record); }
    static void Write(BlockWriter& writer, const R& record) { record.Write(writer); }
    static constexpr int MinBytes() { return R::kMinBlockBytes; }
};

template <class R, class Order, class Codec = MemberCodec<R>>
class KeyedList {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.isEmpty(); }
    const QList<R>& Items() const { return items_; }

    // A default record outside 0..count-1.
    R GetAt(int index) const { return InRange(index) ? items_[index] : R{}; }
    // False, with no change, outside 0..count-1.
    bool SetAt(int index, const R& record) {
        if (!InRange(index)) return false;
        items_[index] = record;
        return true;
    }
    bool RemoveAt(int index) {
        if (!InRange(index)) return false;
        items_.removeAt(index);
        return true;
    }

    void Clear(int growStep = 0) {
        items_.clear();
        if (growStep > 0) items_.reserve(growStep);
    }
    // Empties the array, then fills it with `size` default records.
    void Reset(int size) { items_ = QList<R>(size > 0 ? size : 0); }

    // Index of a record whose key begins with `parts` (the whole key or its first parts), or -1; of
    // several such records, the one the binary search probes first.
    template <class... P>
    int FindKey(const P&... parts) const {
        return ProbeSearch(items_, Cmp(std::tie(parts...)));
    }
    // First / last index of the run of records whose key begins with `parts`, or -1.
    template <class... P>
    int FirstOfKey(const P&... parts) const {
        return LowerBoundOf(items_, Cmp(std::tie(parts...)));
    }
    template <class... P>
    int LastOfKey(const P&... parts) const {
        return UpperBoundOf(items_, Cmp(std::tie(parts...)));
    }

    // Inserts at the record's place in the order, before or after the records of an equal key; the
    // index at which it went.
    int InsertRecord(const R& record, Tie tie) {
        const auto key = Order::Key(record);
        return static_cast<int>(InsertSorted(items_, record, Cmp(key), tie));
    }

    // Replaces the records by these, in the order inserting them one by one with `tie` would give, with
    // one sort: linear-logarithmic however many records a file holds.
    void AssignRecords(QList<R> records, Tie tie) {
        SortAsInserted(records, &CompareRecords, tie);
        items_ = std::move(records);
    }
    static int CompareRecords(const R& a, const R& b) { return ComparePrefix(Order::Key(a), Order::Key(b)); }

    // The block: every record in array order.
    int WriteStream(QByteArray& out, int& count) const {
        return WriteBlockWith(items_, &Codec::Write, out, count);
    }
    // Places the records of a block instead of adding them: record i at index i, in the block's order,
    // unsorted and unchecked. On a failed record the places not yet read hold default records.
    bool ReadStream(const BlockSource& block) {
        qsizetype next = 0;
        return ReadBlockWith<R>(
            block, Codec::MinBytes(), &Codec::Read, [this](int32_t count) { Reset(count); },
            [this, &next](R&& record) { items_[next++] = std::move(record); });
    }

  protected:
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    template <class Parts>
    static auto Cmp(const Parts& parts) {
        return [&parts](const R& r) { return ComparePrefix(Order::Key(r), parts); };
    }

    QList<R> items_;
};

// A one-array constraint table whose `Order` also states:
//   static constexpr Tie kTie;             where a new record goes among records of an equal key;
//   static constexpr bool kRefusePresent;  whether Insert refuses a record whose lookup key is held;
//   static auto Lookup(const R&);          the key parts by which a given record is looked up.
template <class R, class Order, class Codec = MemberCodec<R>>
class RecordTable : public KeyedList<R, Order, Codec> {
  public:
    // Index at which the record went; -1, with no change, when the table refuses a present key.
    int Insert(const R& record) {
        if (Order::kRefusePresent && Contains(record)) return -1;
        return this->InsertRecord(record, Order::kTie);
    }
    int FindRecord(const R& record) const {
        return std::apply([this](const auto&... parts) { return this->FindKey(parts...); },
                          Order::Lookup(record));
    }
    bool Contains(const R& record) const { return FindRecord(record) >= 0; }
    // Replaces the records by these, sorted once with records of an equal key in the order given (a
    // reader's fill, which keeps the file's order); a record whose lookup key an earlier one holds is
    // refused when the table refuses present keys, as Insert would refuse it.
    void Assign(QList<R> records) { Assign(std::move(records), Order::kRefusePresent); }
    // The same, refusing a record whose lookup key an earlier one holds when `refusePresent`: what
    // inserting each record only when the table does not contain it gives.
    void Assign(QList<R> records, bool refusePresent) {
        if (refusePresent) {
            // A record is refused when one taken before it has a key its lookup finds.
            std::set<R, KeyLess> held;
            QList<R> taken;
            taken.reserve(records.size());
            for (R& record : records) {
                if (held.find(Order::Lookup(record)) != held.end()) continue;
                held.insert(record);
                taken.append(std::move(record));
            }
            records = std::move(taken);
        }
        this->AssignRecords(std::move(records), kFileOrder);
    }
    // Overwrites the record found by `FindRecord`; false, with no change, when there is none.
    bool Modify(const R& record) { return this->SetAt(FindRecord(record), record); }
    // Removes the record found by `FindRecord`; false, with no change, when there is none.
    bool Remove(const R& record) { return this->RemoveAt(FindRecord(record)); }

  private:
    // Orders records by key, and finds a key's first parts (a lookup) among them.
    struct KeyLess {
        using is_transparent = void;
        bool operator()(const R& a, const R& b) const {
            return ComparePrefix(Order::Key(a), Order::Key(b)) < 0;
        }
        template <class Parts>
        bool operator()(const R& a, const Parts& parts) const {
            return ComparePrefix(Order::Key(a), parts) < 0;
        }
        template <class Parts>
        bool operator()(const Parts& parts, const R& a) const {
            return ComparePrefix(Order::Key(a), parts) > 0;
        }
    };

  public:
    // First / last index of the records of a class and a subject, or -1.
    int FindFirst(const QString& banji, const QString& subject) const {
        return this->FirstOfKey(banji, subject);
    }
    int FindLast(const QString& banji, const QString& subject) const {
        return this->LastOfKey(banji, subject);
    }
};

// The same records held in several arrays, each sorted by its own order; every array always holds the
// same set of records. The block is written from the first array.
template <class R, class... Orders>
class MultiOrderList {
  public:
    static constexpr std::size_t kOrders = sizeof...(Orders);

    template <std::size_t I>
    const auto& Order() const {
        return std::get<I>(lists_);
    }
    // The array sorted by `O`. The editable one serves a table whose removal finds the record in each
    // array itself; that table keeps every array holding the same set.
    template <class O>
    const KeyedList<R, O>& In() const {
        return std::get<KeyedList<R, O>>(lists_);
    }
    template <class O>
    KeyedList<R, O>& In() {
        return std::get<KeyedList<R, O>>(lists_);
    }
    int Count() const { return std::get<0>(lists_).Count(); }

    void Clear(int growStep = 0) {
        std::apply([growStep](auto&... list) { (list.Clear(growStep), ...); }, lists_);
    }
    void InsertAll(const R& record, Tie tie) {
        std::apply([&](auto&... list) { (list.InsertRecord(record, tie), ...); }, lists_);
    }
    // Replaces the records of every array by these, as InsertAll of each in turn would, sorted once.
    void AssignAll(const QList<R>& records, Tie tie) {
        std::apply([&](auto&... list) { (list.AssignRecords(records, tie), ...); }, lists_);
    }
    // The same, a record whose whole key in the first order an earlier one holds dropped: what adding
    // only the records not held gives.
    void AssignFirstOfEachKey(QList<R> records, Tie tie) {
        KeepFirstOfEachKey(records, &std::tuple_element_t<0, decltype(lists_)>::CompareRecords);
        AssignAll(records, tie);
    }
    // Index in array I of a record with the whole key of `record` in that order, or -1.
    template <std::size_t I>
    int FindIn(const R& record) const {
        using List = std::tuple_element_t<I, std::tuple<KeyedList<R, Orders>...>>;
        using O = std::tuple_element_t<I, std::tuple<Orders...>>;
        const List& list = std::get<I>(lists_);
        return std::apply([&list](const auto&... parts) { return list.FindKey(parts...); }, O::Key(record));
    }
    // Removes one record with the key of `record` from every array; false, with no change, when the
    // first array holds none.
    bool RemoveAll(const R& record) {
        if (FindIn<0>(record) < 0) return false;
        RemoveEach(record, std::make_index_sequence<kOrders>{});
        return true;
    }

  private:
    template <std::size_t... I>
    void RemoveEach(const R& record, std::index_sequence<I...>) {
        (std::get<I>(lists_).RemoveAt(FindIn<I>(record)), ...);
    }

    std::tuple<KeyedList<R, Orders>...> lists_;
};

}  // namespace quorvan
