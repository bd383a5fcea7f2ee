#pragma once
// The decisions of the form "人头费范围系数": the ranges listed in descending id order ("%d ─ %d" and the
// coefficient with two decimals), added under the lowest three-digit id free in the current and the
// baseline ranges, modified one at a time and deleted after a warning.

#include "forms/basic/presenters/basic_form.h"
#include "model/rentoufei_fanwei_table.h"

namespace quorvan {

class RentoufeiFanweiFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("人头费范围系数"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override { return hint >= 261 && hint <= 263; }

    // The stored range of an id (the edits are filled from it, not from the row's rounded text).
    jgrentoufei_fanwei RangeOf(const QString& id) const;
    // The new range's id, or empty when every id is taken (nothing is added then).
    QString Add(int minRenshu, int maxRenshu, double xishu);
    bool Modify(const QStringList& selected, int minRenshu, int maxRenshu, double xishu);
    bool Delete(const QStringList& selected);

  protected:
    QList<FormRow> BuildRows() const override;
};

}  // namespace quorvan
