#pragma once
// The school-wide simultaneous-classes form without a window (科目全校限制): one record per subject,
// the most classes that may have it in one period; add, modify the selected row, delete.

#include "forms/constraints/presenters/record_list_form.h"

namespace quorvan {

class SubjectQuanxiaoForm : public ConstraintRecordList {
  public:
    enum Refresh { kRecordList = 1, kSubjectList = 2 };
    static int RefreshOn(int hint);
    static QList<FormColumn> Columns();
    static QStringList HelpLines();

    using ConstraintRecordList::ConstraintRecordList;

    // "语文 (正课)" in pinyin order, of the kind, whose initials begin with the typed text.
    QList<PickItem> Subjects(int kind, const QString& typed) const;

    // "增加" with the selected subject (empty: none) and the number.
    bool Add(const QString& subject, int number);
    // "修改" of the selected row (empty: none) with the number.
    bool Modify(const QString& rowKey, int number);

  protected:
    // The records in reverse table order, the highest subject id first.
    QList<FormRow> BuildRows() const override;
    bool DeleteRecord(const QString& key) override;
    int DeleteHint() const override;
};

}  // namespace quorvan
