#pragma once
// The room form ("教室班级"): every room in ascending id order; a room's names and capacity change here,
// one at a time or from a spreadsheet; rooms come and go only with their kinds.

#include "document/view_hints.h"
#include "forms/basic/presenters/basic_form.h"
#include "sheet/sheet_model.h"

namespace quorvan {

class RoomFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("教室班级"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override {
        return hint >= kHintRoomAdded && hint <= kHintRoomModified;
    }

    int CapacityOf(const QString& id) const;
    bool Modify(const QStringList& selected, const QString& fullName, const QString& shortName, int capacity);
    SheetModel ExportSheet() const;
    int ImportModify(const QString& path);

  protected:
    QList<FormRow> BuildRows() const override;
};

}  // namespace quorvan
