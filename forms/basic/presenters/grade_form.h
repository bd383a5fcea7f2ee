#pragma once
// The grade form ("年级信息"): grades listed in descending id order; adding a grade may create its
// classes; renaming keeps the class count; deleting removes the grades' classes with them; grades are
// exported in pinyin order and imported as new grades only.

#include "document/view_hints.h"
#include "forms/basic/presenters/named_record_form.h"
#include "sheet/sheet_model.h"

namespace quorvan {

class GradeFormPresenter : public NamedRecordPresenter {
  public:
    using NamedRecordPresenter::NamedRecordPresenter;

    QString Title() const override { return QStringLiteral("年级信息"); }
    QList<FormColumn> Columns() const override;
    bool RefillsListOn(int hint) const override {
        return hint >= kHintGradeAdded && hint <= kHintGradeModified;
    }

    // With `createClasses` the grade gets `classCount` classes; without, none.
    bool Add(const QString& fullName, const QString& shortName, int classCount, bool createClasses);
    bool Modify(const QStringList& selected, const QString& fullName, const QString& shortName);
    bool Delete(const QStringList& selected);
    // The grades in pinyin order: id, names, and the class count in an unheaded fourth column.
    SheetModel ExportSheet() const;
    // New grades from the sheet's rows (an id held already skips the row; an empty id takes a free
    // one); the number added, -1 when the file could not be read.
    int Import(const QString& path);

  protected:
    QList<FormRow> BuildRows() const override;
    const NamedFormTexts& Texts() const override;
    bool HasId(const QString& id) const override;
    bool BaselineHasId(const QString& id) const override;
    bool HasName(const QString& fullName) const override;
    QString StoredName(const QString& id) const override;
};

}  // namespace quorvan
