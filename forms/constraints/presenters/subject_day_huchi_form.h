#pragma once
// The subject same-day exclusion form without a window (科目每天互斥): the tree of every class, the two
// subject lists of the subjects the ticked classes take, adding the pair for each ticked class that
// takes both (once per class, in either order), the record list with its sorting, and deleting.

#include "forms/constraints/presenters/record_list_form.h"

namespace quorvan {

class SubjectDayHuchiForm : public ConstraintRecordList {
  public:
    enum Refresh { kRecordList = 1, kSubjectLists = 2 };
    static int RefreshOn(int hint);
    static QList<FormColumn> Columns();

    using ConstraintRecordList::ConstraintRecordList;

    // Fills the tree with every class once (no box ticked).
    void FillClassTree();
    ConstraintClassTree& Tree() { return tree_; }
    // The subjects at least one ticked class takes, in pinyin order ("语文正课"); empty with none ticked.
    QList<PickItem> Subjects() const;

    // "增加" with the subjects chosen in the two lists (empty when none); false when nothing was written.
    bool Add(const QString& subject1, const QString& subject2);

  protected:
    QList<FormRow> BuildRows() const override;
    bool DeleteRecord(const QString& key) override;
    int DeleteHint() const override;

  private:
    ConstraintClassTree tree_;
};

}  // namespace quorvan
