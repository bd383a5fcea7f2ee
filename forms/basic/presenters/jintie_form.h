#pragma once
// The allowance-kind form ("津贴信息"): kinds with their hours kind, amount per period and colour, in
// descending id order; every column sorts as text by its pinyin; kinds are exported in pinyin order and
// imported as new kinds.

#include "document/view_hints.h"
#include "forms/basic/presenters/basic_form.h"
#include "model/records.h"
#include "sheet/sheet_model.h"

namespace quorvan {

struct JintieEdits {
    QString fullName;
    QString shortName;
    int hoursKind = -1;  // -1: none chosen
    double amount = 0.0;
    int32_t color = 0;
};

class JintieFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("津贴信息"); }
    QList<FormColumn> Columns() const override;
    bool RefillsListOn(int hint) const override {
        return hint >= kHintJintieAdded && hint <= kHintJintieModified;
    }
    // A click on another column sorts it descending; a click on the same column reverses it.
    void SortBy(int column) override;

    JintieEdits EditsOf(const QString& id) const;
    bool Add(const JintieEdits& edits, bool autoId, const QString& typedId);
    bool Modify(const QStringList& selected, const JintieEdits& edits);
    bool Delete(const QStringList& selected);
    SheetModel ExportSheet() const;
    int Import(const QString& path);

  protected:
    QList<FormRow> BuildRows() const override;

  private:
    // A three-digit id free in the current and the baseline kinds; empty when none.
    QString FreeId() const;
    bool HoursKindChosen(const JintieEdits& edits) const;

    int sortColumn_ = 0;
    bool descending_ = false;
};

}  // namespace quorvan
