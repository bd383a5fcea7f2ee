#pragma once
// The examination sessions, held in three orders: by id, by name, and by date then start time. Dates
// stand by the strict rule of model/date_order.h: a valid date by its whole second, then by the start
// time's value; sessions whose date is not valid after all others, in the order they came. Ids are not
// checked for duplicates; a new session goes after equal ids and names, and before sessions of an
// equal date and start.

#include <QByteArray>
#include <QList>
#include <QString>
#include <tuple>

#include "model/keyed_list.h"
#include "model/records.h"

namespace quorvan {

struct BlockSource;

struct ChangciById {
    static auto Key(const jgChangciInfo& r) { return std::tie(r.id); }
};
struct ChangciByName {
    static auto Key(const jgChangciInfo& r) { return std::tie(r.name); }
};

struct ChangciCodec {
    static bool Read(BlockReader& reader, jgChangciInfo& record);
    static void Write(BlockWriter& writer, const jgChangciInfo& record);
    static constexpr int MinBytes() { return RuzMinBytes<jgChangciInfo>(); }
};

class ChangciInfoSet {
  public:
    int Count() const { return byId_.Count(); }
    const QList<jgChangciInfo>& ById() const { return byId_.Items(); }
    const QList<jgChangciInfo>& ByName() const { return byName_.Items(); }
    const QList<jgChangciInfo>& ByDate() const { return byDate_; }

    bool Clear() {
        Reset(0);
        return true;
    }
    void Reset(int growStep);

    // Inserts into the three orders without looking for an existing id; always true.
    bool Add(const jgChangciInfo& session);
    // Replaces the sessions by these, each order sorted once, sessions of an equal key in the order given
    // (a reader's fill keeps the file's order).
    void Assign(QList<jgChangciInfo> sessions);
    // False, with no change, when no session has the id.
    bool Remove(const QString& id);

    int FindById(const QString& id) const { return byId_.FindKey(id); }
    int LowerBoundByName(const QString& name) const { return byName_.FirstOfKey(name); }
    int UpperBoundByName(const QString& name) const { return byName_.LastOfKey(name); }
    // First / last index in the by-date order of the sessions of the session's date (the same whole
    // second), -1 when there is none or the date is not valid.
    int LowerBoundByDate(const jgChangciInfo& session) const;
    int UpperBoundByDate(const jgChangciInfo& session) const;

    // A default session when there is none.
    jgChangciInfo GetById(const QString& id) const { return byId_.GetAt(FindById(id)); }
    jgChangciInfo GetAt(int index) const { return byId_.GetAt(index); }
    jgChangciInfo GetByDateAt(int index) const;

    // Per session of the by-id order, the id, name and remark, then the date, start and end.
    int WriteStream(QByteArray& out, int& count) const { return byId_.WriteStream(out, count); }
    // Empties the three orders and adds every session of the block, each order sorted once.
    bool ReadStream(const BlockSource& block);

  private:
    KeyedList<jgChangciInfo, ChangciById, ChangciCodec> byId_;
    KeyedList<jgChangciInfo, ChangciByName, ChangciCodec> byName_;
    QList<jgChangciInfo> byDate_;
};

}  // namespace quorvan
