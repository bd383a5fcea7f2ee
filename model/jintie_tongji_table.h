#pragma once
// The allowance period counts of one teacher: at most one row per allowance kind id (the empty key
// holds the periods without an allowance kind), rows in ordinal key order, and the teacher's name.
// The statistics add a row per kind first, then count periods into the rows in place.

#include <QList>
#include <QString>
#include <cstdint>

namespace quorvan {

struct jgjintie_tongji_jieshu {
    QString jintie;                // allowance kind id; empty for periods without one
    double zhengke_jieshu = 0.0;   // periods in the morning and afternoon
    double wanshang_jieshu = 0.0;  // periods in the evening
    double zaodu_jieshu = 0.0;     // periods of morning reading
    int32_t type = 0;              // hours kind of the allowance kind
    double xishu = 0.0;            // amount per period
};

class JintieTongjiTable {
  public:
    QString name;  // the teacher's name; empty when created

    // Index of the row with the row's key: the existing row, left unchanged, or the row inserted
    // before the first row with a greater key.
    int Add(const jgjintie_tongji_jieshu& row);
    // Index of the row with the key, -1 when none.
    int Find(const QString& key) const;
    // The row with the key, for counting in place; null when no row has the key.
    jgjintie_tongji_jieshu* Get(const QString& key);

    int Count() const { return static_cast<int>(rows_.size()); }
    const QList<jgjintie_tongji_jieshu>& Rows() const { return rows_; }

    // Sums over the rows, accumulated in extended precision: every period; every period times its
    // row's amount; the same over the rows of one hours kind.
    double SumPeriods() const;
    double SumAmount() const;
    double SumAmountOf(int32_t hoursKind) const;

  private:
    QList<jgjintie_tongji_jieshu> rows_;
};

inline int AddJintieTongji(JintieTongjiTable& table, const jgjintie_tongji_jieshu& row) {
    return table.Add(row);
}
inline int FindJintieTongji(const JintieTongjiTable& table, const QString& key) { return table.Find(key); }
inline jgjintie_tongji_jieshu* GetJintieTongji(const QString& key, JintieTongjiTable& table) {
    return table.Get(key);
}
inline double SumJintieTongjiPeriods(const JintieTongjiTable& table) { return table.SumPeriods(); }
inline double SumJintieTongjiAmount(const JintieTongjiTable& table) { return table.SumAmount(); }
inline double SumJintieTongjiAmountOf(int32_t hoursKind, const JintieTongjiTable& table) {
    return table.SumAmountOf(hoursKind);
}

}  // namespace quorvan
