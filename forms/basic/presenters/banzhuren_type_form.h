#pragma once
// The head-teacher kind form ("班主任类别"): kinds with their amount per period, in descending id order,
// one selected at a time. Deleting a kind leaves the assignments that name it alone.

#include "forms/basic/presenters/named_record_form.h"

namespace quorvan {

class BanzhurenTypeFormPresenter : public NamedRecordPresenter {
  public:
    using NamedRecordPresenter::NamedRecordPresenter;

    QString Title() const override { return QStringLiteral("班主任类别"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override { return hint >= 258 && hint <= 260; }

    // The stored amount of the kind (not the rounded text of its row).
    double AmountOf(const QString& id) const;
    bool Add(const QString& fullName, const QString& shortName, double amount);
    bool Modify(const QStringList& selected, const QString& fullName, const QString& shortName,
                double amount);
    bool Delete(const QStringList& selected);

  protected:
    QList<FormRow> BuildRows() const override;
    const NamedFormTexts& Texts() const override;
    bool HasId(const QString& id) const override;
    bool BaselineHasId(const QString& id) const override;
    bool HasName(const QString& fullName) const override;
    QString StoredName(const QString& id) const override;
};

}  // namespace quorvan
