#pragma once
// The subjects of a timetable in three orders: by id, by full name and by the pinyin of the full name.
// The table does not refuse a second subject with a present id. A new subject goes after subjects with
// an equal key, so those keep the order in which they were added.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/named_table.h"
#include "model/records.h"

namespace quorvan {

class BlockReader;
struct BlockSource;

class SubjectInfoTable {
  public:
    SubjectInfoTable() = default;

    // Empties the three orders; `growStep` is the room reserved for what comes next.
    void Reset(int growStep = 100) { table_.Clear(growStep); }
    int Count() const { return table_.Count(); }

    void Insert(const jgSubjectInfo& record) { table_.Add(record); }
    // Replaces the records by these as inserting them in order would, each order sorted once.
    void Assign(QList<jgSubjectInfo> records) { table_.Assign(std::move(records)); }
    // False, with no change, when no subject has the id.
    bool RemoveById(const QString& id) { return table_.Remove(id); }

    int FindById(const QString& id) const { return table_.FindById(id); }
    bool ContainsName(const QString& name) const { return table_.LowerBoundByName(name) >= 0; }
    int FindFirstByName(const QString& name) const { return table_.LowerBoundByName(name); }
    int FindLastByName(const QString& name) const { return table_.UpperBoundByName(name); }
    int FindFirstByPinyin(const QString& text) const { return table_.LowerBoundByPinyin(text); }
    int FindLastByPinyin(const QString& text) const { return table_.UpperBoundByPinyin(text); }

    // Copies; a default subject (empty id) for an absent id or an index outside the order.
    jgSubjectInfo GetById(const QString& id) const { return table_.GetById(id); }
    jgSubjectInfo GetAt(int index) const { return table_.GetAt(index); }
    jgSubjectInfo GetAtInNameOrder(int index) const { return table_.GetByNameAt(index); }
    jgSubjectInfo GetAtInPinyinOrder(int index) const { return table_.GetByPinyinAt(index); }

    const QList<jgSubjectInfo>& ById() const { return table_.ById(); }

    // Block of the timetable file: every subject in id order, its fields in their block order.
    int WriteStream(QByteArray& out, int& count) const;
    bool ReadStream(const BlockSource& block);
    // One record of the block, for the timetable readers that test each record before taking it.
    static constexpr int kMinBlockBytes = RuzMinBytes<jgSubjectInfo>();
    static bool ReadRecord(BlockReader& r, jgSubjectInfo& out);

  private:
    NamedTable<jgSubjectInfo, QuanchengKeys<jgSubjectInfo>> table_;
};

}  // namespace quorvan
