#pragma once
// The exam room form ("考场信息"): rooms in id order, a new room under a new name with the lowest free
// id, one room renamed, rooms deleted with everything naming them, and the room list exchanged with a
// spreadsheet (an import avoids the ids of the last save too).

#include "exams/presenters/exam_form_common.h"
#include "forms/basic/presenters/basic_form.h"
#include "sheet/sheet_model.h"

namespace quorvan {

class KaochangFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("考场信息"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override { return hint >= 206 && hint <= 208; }

    bool Add(const QString& name);
    bool Rename(const QStringList& selected, const QString& name);
    bool Delete(const QStringList& selected);
    SheetModel ExportSheet() const;
    // The number added, -1 when the file could not be read or the ids ran out (nothing added then).
    int Import(const QString& path);

  protected:
    QList<FormRow> BuildRows() const override;

  private:
    bool RefuseName(const QString& name) const;
};

}  // namespace quorvan
