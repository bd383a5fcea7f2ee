#pragma once
// The room-kind form ("教室(类别)"): kinds in descending id order with their room counts; the document
// creates and deletes the rooms of a kind with its count. No sorting, import or export.

#include "document/view_hints.h"
#include "forms/basic/presenters/named_record_form.h"

namespace quorvan {

class RoomKindFormPresenter : public NamedRecordPresenter {
  public:
    using NamedRecordPresenter::NamedRecordPresenter;

    QString Title() const override { return QStringLiteral("教室(类别)"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override {
        return hint >= kHintJiaoshiKindAdded && hint <= kHintJiaoshiKindModified;
    }

    bool Add(const QString& fullName, const QString& shortName, int roomCount);
    bool Modify(const QStringList& selected, const QString& fullName, const QString& shortName,
                int roomCount);
    bool Delete(const QStringList& selected);

  protected:
    QList<FormRow> BuildRows() const override;
    const NamedFormTexts& Texts() const override;
    bool HasId(const QString& id) const override;
    bool BaselineHasId(const QString& id) const override;
    bool HasName(const QString& fullName) const override;
    QString StoredName(const QString& id) const override;

  private:
    bool CountAboveZero(int roomCount) const;
};

}  // namespace quorvan
