#pragma once
// The forms of the named kinds that carry an amount per period: head-teacher kinds ("班主任类别") and
// professional titles ("职称信息"). Kinds in descending id order, one selected at a time, with their
// amount; adding takes the lowest three-digit id free in the current and the baseline kinds; deleting
// removes the kind record only. The two forms differ in their texts, their table and their hints.

#include <functional>

#include "forms/basic/presenters/named_record_form.h"
#include "model/banzhuren_type_set.h"
#include "model/records.h"

namespace quorvan {

struct DocTables;

struct CoefficientKindForm {
    QString title;
    int addedHint;  // then deleted (+1) and modified (+2)
    NamedFormTexts texts;
    const BanzhurenTypeSet& (*table)(const DocTables& tables);
    std::function<void(CCourseDoc&, const jgbanzhuren_type&)> add;
    std::function<void(CCourseDoc&, const jgbanzhuren_type&)> modify;
    std::function<void(CCourseDoc&, const jgbanzhuren_type&)> remove;
};

const CoefficientKindForm& BanzhurenTypeForm();
const CoefficientKindForm& ZhichengForm();

class CoefficientKindFormPresenter : public NamedRecordPresenter {
  public:
    CoefficientKindFormPresenter(CCourseDoc& doc, Prompt& prompt, const CoefficientKindForm& form);

    QString Title() const override { return form_.title; }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override {
        return hint >= form_.addedHint && hint <= form_.addedHint + 2;
    }

    // The stored amount of the kind (not the rounded text of its row).
    double AmountOf(const QString& id) const;
    bool Add(const QString& fullName, const QString& shortName, double amount);
    bool Modify(const QStringList& selected, const QString& fullName, const QString& shortName,
                double amount);
    bool Delete(const QStringList& selected);

  protected:
    QList<FormRow> BuildRows() const override;
    const NamedFormTexts& Texts() const override { return form_.texts; }
    bool HasId(const QString& id) const override;
    bool BaselineHasId(const QString& id) const override;
    bool HasName(const QString& fullName) const override;
    QString StoredName(const QString& id) const override;

  private:
    const BanzhurenTypeSet& Current() const;
    const CoefficientKindForm& form_;
};

class BanzhurenTypeFormPresenter : public CoefficientKindFormPresenter {
  public:
    BanzhurenTypeFormPresenter(CCourseDoc& doc, Prompt& prompt)
        : CoefficientKindFormPresenter(doc, prompt, BanzhurenTypeForm()) {}
};

class ZhichengFormPresenter : public CoefficientKindFormPresenter {
  public:
    ZhichengFormPresenter(CCourseDoc& doc, Prompt& prompt)
        : CoefficientKindFormPresenter(doc, prompt, ZhichengForm()) {}
};

}  // namespace quorvan
