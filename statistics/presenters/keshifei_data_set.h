#pragma once
// The fee results: one row per teacher and item ("超课时费", "班主任津贴", "人头费" or an item merged
// from a workbook), kept in two orders, by item then teacher and by teacher then item (texts compared
// ordinally). Add sums into the row of the same teacher and item; Insert always inserts.

#include <QList>
#include <QString>

namespace quorvan {

struct jgtongji_keshifei_data {
    QString teacher;  // full name
    QString item;
    double amount = 0.0;
    QString remark;
    double periods = 0.0;
};

inline const QString kItemChaokeshi = QStringLiteral("超课时费");
inline const QString kItemBanzhuren = QStringLiteral("班主任津贴");
inline const QString kItemRentoufei = QStringLiteral("人头费");

class KeshifeiDataSet {
  public:
    int Count() const { return static_cast<int>(byName_.size()); }
    const QList<jgtongji_keshifei_data>& ByItem() const { return byItem_; }
    const QList<jgtongji_keshifei_data>& ByName() const { return byName_; }

    // Sums periods and amount into the row of the same teacher and item and appends the remark to it;
    // inserts the row when there is none.
    void Add(const jgtongji_keshifei_data& row);
    // Inserts into each order before the first row whose keys are not less.
    void Insert(const jgtongji_keshifei_data& row);
    int FindByItemName(const QString& item, const QString& teacher) const;
    int FindByNameItem(const QString& teacher, const QString& item) const;
    // First and last index of the teacher in the teacher order; -1 when none.
    int LowerBoundByName(const QString& teacher) const;
    int UpperBoundByName(const QString& teacher) const;
    // A copy of the row; an empty row when absent or outside the order.
    jgtongji_keshifei_data GetByNameItem(const QString& teacher, const QString& item) const;
    jgtongji_keshifei_data GetAt(int index) const;
    double SumAmountByName(const QString& teacher) const;
    // Removes the row at an index of one order only (false outside it).
    bool RemoveAtInItemOrder(int index);
    bool RemoveAtInNameOrder(int index);
    void Clear();

  private:
    QList<jgtongji_keshifei_data> byItem_;
    QList<jgtongji_keshifei_data> byName_;
};

}  // namespace quorvan
