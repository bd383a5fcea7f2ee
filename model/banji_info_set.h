#pragma once
// The classes of a timetable in four orders: by id, by full name, by the pinyin of the full name and by
// grade (then id). Ids are unique: adding a present id is refused. A new class goes after classes with
// an equal name or pinyin, so those keep the order in which they were added.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/named_table.h"
#include "model/records.h"

namespace quorvan {

class BlockReader;
struct BlockSource;

class BanjiInfoSet {
  public:
    BanjiInfoSet() = default;

    // Empties the four orders; `growStep` is the room reserved for what comes next.
    void Clear(int growStep = 100);
    int Count() const { return table_.Count(); }

    int FindById(const QString& id) const { return table_.FindById(id); }
    int LowerBoundByName(const QString& name) const { return table_.LowerBoundByName(name); }
    int UpperBoundByName(const QString& name) const { return table_.UpperBoundByName(name); }
    int LowerBoundByPinyin(const QString& text) const { return table_.LowerBoundByPinyin(text); }
    int UpperBoundByPinyin(const QString& text) const { return table_.UpperBoundByPinyin(text); }
    // First / last index of the grade's classes in the by-grade order, -1 when it has none.
    int LowerBoundByGrade(const QString& grade) const;
    int UpperBoundByGrade(const QString& grade) const;

    // Copies; a default record (empty id) for an absent id or an index outside the order.
    jgBanjiInfo GetById(const QString& id) const { return table_.GetById(id); }
    jgBanjiInfo GetAt(int index) const { return table_.GetAt(index); }
    jgBanjiInfo GetByNameAt(int index) const { return table_.GetByNameAt(index); }
    jgBanjiInfo GetByPinyinAt(int index) const { return table_.GetByPinyinAt(index); }
    jgBanjiInfo GetByGradeAt(int index) const;

    const QList<jgBanjiInfo>& ById() const { return table_.ById(); }

    // False, with no change, when a class with the same id is present.
    bool Add(const jgBanjiInfo& record);
    // Replaces the classes by these as adding them in order would (a repeated id is refused), each
    // order sorted once.
    void Assign(QList<jgBanjiInfo> records);
    // False, with no change, when no class has the id.
    bool Remove(const QString& id);

    // Block of the timetable file: every class in id order, its fields in their block order
    // (`banzhuren` is not stored). A block holding a present id again keeps the first and reads on.
    int WriteStream(QByteArray& out, int& count) const;
    bool ReadStream(const BlockSource& block);
    // One record of the block, for the timetable readers that test each record before taking it.
    static constexpr int kMinBlockBytes = RuzMinBytes<jgBanjiInfo>();
    static bool ReadRecord(BlockReader& r, jgBanjiInfo& out);

  private:
    NamedTable<jgBanjiInfo, QuanchengKeys<jgBanjiInfo>> table_{
        NamedTable<jgBanjiInfo, QuanchengKeys<jgBanjiInfo>>::DuplicateIds::kRefuse};
    QList<jgBanjiInfo> byGrade_;
};

}  // namespace quorvan
