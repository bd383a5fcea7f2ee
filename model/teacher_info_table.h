#pragma once
// The teachers of a timetable in three orders: by id, by full name and by the pinyin of the full name.
// The table does not refuse a second teacher with a present id (the teacher form does). A new teacher
// goes after teachers with an equal key, so those keep the order in which they were added.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/named_table.h"
#include "model/records.h"

namespace quorvan {

class BlockReader;
struct BlockSource;

class TeacherInfoTable {
  public:
    TeacherInfoTable() = default;

    // Empties the three orders; `growStep` is the room reserved for what comes next.
    void Reset(int growStep = 100) { table_.Clear(growStep); }
    int Count() const { return table_.Count(); }

    void Insert(const jgTeacherInfo& record) { table_.Add(record); }
    // Inserts the records as inserting them one by one in this order would, each order merged once.
    void InsertAll(QList<jgTeacherInfo> records) { table_.AddAll(std::move(records)); }
    // Replaces the records by these as inserting them in order would, each order sorted once.
    void Assign(QList<jgTeacherInfo> records) { table_.Assign(std::move(records)); }
    // False, with no change, when no teacher has the id.
    bool RemoveById(const QString& id) { return table_.Remove(id); }

    int FindById(const QString& id) const { return table_.FindById(id); }
    int FindFirstByName(const QString& name) const { return table_.LowerBoundByName(name); }
    int FindLastByName(const QString& name) const { return table_.UpperBoundByName(name); }
    int FindFirstByPinyin(const QString& text) const { return table_.LowerBoundByPinyin(text); }
    int FindLastByPinyin(const QString& text) const { return table_.UpperBoundByPinyin(text); }

    // Copies; a default teacher (empty id) for an absent id or an index outside the order.
    jgTeacherInfo GetById(const QString& id) const { return table_.GetById(id); }
    jgTeacherInfo GetAt(int index) const { return table_.GetAt(index); }
    jgTeacherInfo GetAtInNameOrder(int index) const { return table_.GetByNameAt(index); }
    jgTeacherInfo GetAtInPinyinOrder(int index) const { return table_.GetByPinyinAt(index); }

    const QList<jgTeacherInfo>& ById() const { return table_.ById(); }

    // Block of the timetable file: every teacher in id order, its fields in their block order.
    int WriteStream(QByteArray& out, int& count) const;
    bool ReadStream(const BlockSource& block);
    // One record of the block, for the timetable readers that test each record before taking it.
    static constexpr int kMinBlockBytes = RuzMinBytes<jgTeacherInfo>();
    static bool ReadRecord(BlockReader& r, jgTeacherInfo& out);

  private:
    NamedTable<jgTeacherInfo, QuanchengKeys<jgTeacherInfo>> table_;
};

}  // namespace quorvan
