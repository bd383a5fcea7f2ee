#pragma once
// The consecutive-period block form without a window (科目连堂设置): periods per block and blocks per
// week added for the ticked classes of the selected subject (or of every listed subject), the record
// list with its sorting, and deleting.

#include "forms/constraints/presenters/record_list_form.h"

namespace quorvan {

class SubjectLiantangForm : public SubjectTreeForm {
  public:
    enum Refresh { kRecordList = 1, kSubjectList = 2 };
    static int RefreshOn(int hint);
    static QList<FormColumn> Columns();

    using SubjectTreeForm::SubjectTreeForm;

    // "增加" with the two numbers (periods per block, blocks per week); false when nothing was written.
    bool Add(int periods, int blocks);

  protected:
    QList<FormRow> BuildRows() const override;
    bool DeleteRecord(const QString& key) override;
    int DeleteHint() const override;
};

}  // namespace quorvan
