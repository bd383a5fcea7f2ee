#pragma once
// The main-course and morning-reading link form without a window (关联正课与早读): the two subject
// lists with their typed filters, the link list, adding a link (each course in at most one) and
// deleting the selected links.

#include "forms/constraints/presenters/record_list_form.h"

namespace quorvan {

class ZhengkeZaoduForm : public ConstraintRecordList {
  public:
    enum Refresh { kLinkList = 1, kSubjectLists = 2 };
    static int RefreshOn(int hint);
    static QList<FormColumn> Columns();
    static QStringList HelpLines();

    using ConstraintRecordList::ConstraintRecordList;

    // Subjects of kind 1 ("语文 (正课)") or 2 ("语文早读 (早读)") whose initials begin with the typed text.
    QList<PickItem> MainCourses(const QString& typed) const;
    QList<PickItem> MorningReadings(const QString& typed) const;

    // "增加" with the two selections (empty when none).
    bool Add(const QString& zhengke, const QString& zaodu);

  protected:
    QList<FormRow> BuildRows() const override;
    bool DeleteRecord(const QString& key) override;
    int DeleteHint() const override;
};

}  // namespace quorvan
