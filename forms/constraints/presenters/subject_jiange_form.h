#pragma once
// The subject spacing form without a window (科目间隔天数): the spacing in days set for the ticked
// classes of the selected subject (or of every listed subject), replacing a pair's earlier value.

#include "forms/constraints/presenters/record_list_form.h"

namespace quorvan {

class SubjectJiangeForm : public SubjectTreeForm {
  public:
    enum Refresh { kRecordList = 1, kSubjectList = 2, kClassTree = 4 };
    static int RefreshOn(int hint);
    static QList<FormColumn> Columns();
    static QString HelpText();

    using SubjectTreeForm::SubjectTreeForm;

    // "设置" with the number of days, taken as given; false when nothing was written.
    bool Set(int days);

  protected:
    QList<FormRow> BuildRows() const override;
    bool DeleteRecord(const QString& key) override;
    int DeleteHint() const override;
};

}  // namespace quorvan
