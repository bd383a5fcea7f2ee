#pragma once
// The exam items (one subject examined in one examination session) in three orders: by id and by
// name, a new item after the items of an equal key, and by session, a new item before them. No
// duplicate is refused; the forms check first.
//
// The table is a value: construction, copy and assignment stand for its init, clone, copy and free
// operations. Absent ids and bad positions never fail: finders give -1, getters a default item,
// removals of an absent id change nothing and give false.

#include <QByteArray>
#include <QList>
#include <QString>
#include <tuple>

#include "model/keyed_list.h"
#include "model/record_fields.h"
#include "platform/ole_date.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

struct jgXiangmuInfo {                 // an exam item
    OleDate sdt = OleDate::Invalid();  // start; the item form keeps only a time of day on a fixed date
    OleDate edt = OleDate::Invalid();  // end
    QString id;
    QString name;
    QString changci;  // session id
    QString subject;  // subject id

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& r, jgXiangmuInfo& out);
    void Write(BlockWriter& w) const;
};

template <>
struct RecordFields<jgXiangmuInfo> {
    using R = jgXiangmuInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},           {"name", &R::name, Ruz(1)}, {"changci", &R::changci, Ruz(2)},
        {"subject", &R::subject, Ruz(3)}, {"sdt", &R::sdt, Ruz(4)},   {"edt", &R::edt, Ruz(5)},
    };
};
inline constexpr int jgXiangmuInfo::kMinBlockBytes = RuzMinBytes<jgXiangmuInfo>();

class XiangmuInfoTable {
  public:
    struct ById {
        static auto Key(const jgXiangmuInfo& r) { return std::tie(r.id); }
    };
    struct ByName {
        static auto Key(const jgXiangmuInfo& r) { return std::tie(r.name); }
    };
    struct BySession {
        static auto Key(const jgXiangmuInfo& r) { return std::tie(r.changci); }
    };

    int Count() const { return byId_.Count(); }
    const QList<jgXiangmuInfo>& ItemsById() const { return byId_.Items(); }
    const QList<jgXiangmuInfo>& ItemsByName() const { return byName_.Items(); }
    const QList<jgXiangmuInfo>& ItemsBySession() const { return bySession_.Items(); }

    // Empties the three orders, reserving room for `growStep` items; true.
    friend bool EmptyXiangmuInfoTable(XiangmuInfoTable& t, int growStep = 0) {
        t.byId_.Clear(growStep);
        t.byName_.Clear(growStep);
        t.bySession_.Clear(growStep);
        return true;
    }
    // Inserts into the three orders; true.
    friend bool AddXiangmuInfo(XiangmuInfoTable& t, const jgXiangmuInfo& item);
    // Replaces the records by these, each order sorted once, records of an equal key in the order given (a
    // reader's fill keeps the file's order).
    friend void AssignXiangmuInfo(XiangmuInfoTable& t, const QList<jgXiangmuInfo>& records);
    // Removes the item with that id from the three orders; false, with no change, when absent.
    friend bool RemoveXiangmuInfo(XiangmuInfoTable& t, const QString& id);

    friend int FindXiangmuInfoById(const XiangmuInfoTable& t, const QString& id);
    friend jgXiangmuInfo GetXiangmuInfoAt(const XiangmuInfoTable& t, int index);  // by-id order
    friend jgXiangmuInfo GetXiangmuInfoById(const XiangmuInfoTable& t, const QString& id);
    friend int FindXiangmuInfoNameFirst(const XiangmuInfoTable& t, const QString& name);
    friend int FindXiangmuInfoNameLast(const XiangmuInfoTable& t, const QString& name);
    friend int FindXiangmuInfoSessionFirst(const XiangmuInfoTable& t, const QString& changci);
    friend int FindXiangmuInfoSessionLast(const XiangmuInfoTable& t, const QString& changci);
    friend jgXiangmuInfo GetXiangmuInfoSessionAt(const XiangmuInfoTable& t, int index);

    // The block: every item in by-id order. Returns the bytes written and sets `count`.
    friend int WriteXiangmuInfoStream(const XiangmuInfoTable& t, QByteArray& out, int& count);
    // Empties the table and adds every item of the block. True for a skipped block (inverted range,
    // negative count); false when the block lies outside the file, cannot hold its count or is cut
    // short (the items read before stay).
    friend bool ReadXiangmuInfoStream(const BlockSource& block, XiangmuInfoTable& t);

  private:
    KeyedList<jgXiangmuInfo, ById> byId_;
    KeyedList<jgXiangmuInfo, ByName> byName_;
    KeyedList<jgXiangmuInfo, BySession> bySession_;
};

}  // namespace quorvan
