#pragma once
// The name-keyed tables: head-teacher kinds, professional titles and leave kinds, records of one shape
// (a coefficient, an id and names) in three orders: by id, by full name and by the pinyin of the full
// name. The table does not refuse a second record with a present id. A new record goes after records
// with an equal key, so those keep the order in which they were added.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/named_table.h"
#include "model/records.h"

namespace quorvan {

class BlockReader;
struct BlockSource;

class BanzhurenTypeSet {
  public:
    BanzhurenTypeSet() = default;

    // Empties the three orders; `growStep` is the room reserved for what comes next.
    void Clear(int growStep = 100) { table_.Clear(growStep); }
    int Count() const { return table_.Count(); }

    // Always adds, a present id included.
    bool Add(const jgbanzhuren_type& record) { return table_.Add(record); }
    // Replaces the kinds by these as adding them in order would, each order sorted once.
    void Assign(QList<jgbanzhuren_type> records) { table_.Assign(std::move(records)); }
    // False, with no change, when no record has the id.
    bool Remove(const QString& id) { return table_.Remove(id); }
    // Removes the record with the id of `record` and adds `record`; an absent id is simply added. True
    // when a record was replaced.
    bool Replace(const jgbanzhuren_type& record);

    int FindById(const QString& id) const { return table_.FindById(id); }
    int LowerBoundByName(const QString& name) const { return table_.LowerBoundByName(name); }
    int UpperBoundByName(const QString& name) const { return table_.UpperBoundByName(name); }
    int LowerBoundByPinyin(const QString& text) const { return table_.LowerBoundByPinyin(text); }
    int UpperBoundByPinyin(const QString& text) const { return table_.UpperBoundByPinyin(text); }

    // Copies; a default record (0.0, empty texts) for an absent id or an index outside the order.
    jgbanzhuren_type GetById(const QString& id) const { return table_.GetById(id); }
    jgbanzhuren_type GetAt(int index) const { return table_.GetAt(index); }
    jgbanzhuren_type GetByNameAt(int index) const { return table_.GetByNameAt(index); }
    jgbanzhuren_type GetByPinyinAt(int index) const { return table_.GetByPinyinAt(index); }

    const QList<jgbanzhuren_type>& ById() const { return table_.ById(); }

    // Block of the timetable file: every record in id order, its fields in their block order.
    int WriteStream(QByteArray& out, int& count) const;
    bool ReadStream(const BlockSource& block);
    // One record of the block, for the timetable readers that test each record before taking it.
    static constexpr int kMinBlockBytes = RuzMinBytes<jgbanzhuren_type>();
    static bool ReadRecord(BlockReader& r, jgbanzhuren_type& out);

  private:
    NamedTable<jgbanzhuren_type, QuanchengKeys<jgbanzhuren_type>> table_;
};

// The professional titles and the leave kinds are tables of the same shape.
using ZhichengTable = BanzhurenTypeSet;
using QingjiaXingzhiSet = BanzhurenTypeSet;

}  // namespace quorvan
