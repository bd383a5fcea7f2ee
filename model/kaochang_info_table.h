#pragma once
// The exam rooms in two orders, by id and by name, a new room after the rooms of an equal key. No
// duplicate id is refused; the forms check first.
//
// The table is a value: construction, copy and assignment stand for its clone, copy and free
// operations. Absent ids and bad positions never fail: finders give -1, getters a default room,
// removals of an absent id change nothing and give false.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <tuple>

#include "model/keyed_list.h"
#include "model/record_fields.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

struct jgKaochangInfo {  // an exam room
    int32_t renshu = 0;  // head count; carried, read by no table operation
    QString id;
    QString name;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& r, jgKaochangInfo& out);
    void Write(BlockWriter& w) const;

    friend bool operator==(const jgKaochangInfo&, const jgKaochangInfo&) = default;
};

template <>
struct RecordFields<jgKaochangInfo> {
    using R = jgKaochangInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"name", &R::name, Ruz(1)},
        {"renshu", &R::renshu, Ruz(2)},
    };
};
inline constexpr int jgKaochangInfo::kMinBlockBytes = RuzMinBytes<jgKaochangInfo>();

class KaochangInfoTable {
  public:
    struct ById {
        static auto Key(const jgKaochangInfo& r) { return std::tie(r.id); }
    };
    struct ByName {
        static auto Key(const jgKaochangInfo& r) { return std::tie(r.name); }
    };

    int Count() const { return byId_.Count(); }
    const QList<jgKaochangInfo>& ItemsById() const { return byId_.Items(); }
    const QList<jgKaochangInfo>& ItemsByName() const { return byName_.Items(); }
    void Clear(int growStep = 0) {
        byId_.Clear(growStep);
        byName_.Clear(growStep);
    }

    // Inserts into both orders; true.
    friend bool AddKaochangInfo(KaochangInfoTable& t, const jgKaochangInfo& room);
    // Replaces the records by these, as adding them one by one in order would, each order sorted once.
    friend void AssignKaochangInfo(KaochangInfoTable& t, const QList<jgKaochangInfo>& records);
    // Removes the room with that id from both orders; false, with no change, when absent.
    friend bool RemoveKaochangInfo(KaochangInfoTable& t, const QString& id);
    // Removes the room with the room's id and adds the room (its new name and head count); a room
    // whose id is absent is simply added. True when a room was replaced.
    friend bool ReplaceKaochangInfo(KaochangInfoTable& t, const jgKaochangInfo& room);

    friend int FindKaochangInfoById(const KaochangInfoTable& t, const QString& id);
    friend jgKaochangInfo GetKaochangInfoAt(const KaochangInfoTable& t, int index);  // by-id order
    friend jgKaochangInfo GetKaochangInfoById(const KaochangInfoTable& t, const QString& id);
    // First / last position of the name in the by-name order, or -1.
    friend int FindKaochangInfoByName(const KaochangInfoTable& t, const QString& name);
    friend int FindKaochangInfoByNameLast(const KaochangInfoTable& t, const QString& name);

    // The block: every room in by-id order. Returns the bytes written and sets `count`.
    friend int WriteKaochangInfoStream(const KaochangInfoTable& t, QByteArray& out, int& count);
    // Empties the table and adds every room of the block. True for a skipped block (inverted range,
    // negative count); false when the block lies outside the file, cannot hold its count or is cut
    // short (the rooms read before stay).
    friend bool ReadKaochangInfoStream(const BlockSource& block, KaochangInfoTable& t);

  private:
    KeyedList<jgKaochangInfo, ById> byId_;
    KeyedList<jgKaochangInfo, ByName> byName_;
};

}  // namespace quorvan
