#pragma once
// The research-group form ("教研组信息"): groups by name only, in descending id order. A group added or
// renamed here has type 1 and no short name; deleting a group deletes its teachers.

#include "document/view_hints.h"
#include "forms/basic/presenters/named_record_form.h"

namespace quorvan {

class JiaoyanFormPresenter : public NamedRecordPresenter {
  public:
    using NamedRecordPresenter::NamedRecordPresenter;

    QString Title() const override { return QStringLiteral("教研组信息"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override {
        return hint >= kHintJiaoyanAdded && hint <= kHintJiaoyanModified;
    }

    bool Add(const QString& name, const QString& shortName);
    bool Modify(const QStringList& selected, const QString& name, const QString& shortName);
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
