#pragma once
// The leave-type form ("请假性质") and the selection of leave types: leave types in descending id order,
// one selected at a time, with their amount per lesson; adding takes the lowest three-digit id free in
// the current and the baseline types; deleting a type deletes the substitutions of that type too.

#include <QList>

#include "forms/basic/presenters/coefficient_kind_form.h"
#include "model/banzhuren_type_set.h"

namespace quorvan {

const CoefficientKindForm& QingjiaXingzhiForm();

class QingjiaXingzhiFormPresenter : public CoefficientKindFormPresenter {
  public:
    QingjiaXingzhiFormPresenter(CCourseDoc& doc, Prompt& prompt)
        : CoefficientKindFormPresenter(doc, prompt, QingjiaXingzhiForm()) {}

  protected:
    // Blanks and full-width blanks are trimmed from both ends only.
    QString CleanTyped(const QString& text) const override;
};

// One row of the selection list: a leave type and whether it is ticked.
struct QingjiaPickRow {
    jgQingjiaXingzhi kind;
    bool ticked = false;
};

// The rows of the selection list: the document's leave types in descending id order, ticked when the
// set holds their id.
QList<QingjiaPickRow> QingjiaPickRows(const CCourseDoc& doc, const QingjiaXingzhiSet& ticked);
// The set after OK: the document's leave types of the ticked ids.
QingjiaXingzhiSet TickedQingjia(const CCourseDoc& doc, const QStringList& tickedIds);

}  // namespace quorvan
