#pragma once
// What the record lists of the subject constraint forms share: rows keyed by the record's key fields,
// the shared sort direction (the first click sorts ascending, every click flips it; ids compare as
// numbers; ties keep their order), and "删除" over the selected rows with one announcement. The
// forms with a class tree add the subject list with its kind filter and "全 部", and the tree.

#include <QList>
#include <QString>
#include <QStringList>

#include "forms/basic/presenters/basic_form.h"
#include "forms/constraints/presenters/class_tree.h"
#include "forms/constraints/presenters/constraint_picks.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

// A row key made of a record's key fields, and back.
QString JoinRowKey(const QStringList& fields);
QStringList SplitRowKey(const QString& key);

class ConstraintRecordList {
  public:
    ConstraintRecordList(CCourseDoc& doc, Prompt& prompt) : doc_(doc), prompt_(prompt) {}
    virtual ~ConstraintRecordList() = default;
    ConstraintRecordList(const ConstraintRecordList&) = delete;
    ConstraintRecordList& operator=(const ConstraintRecordList&) = delete;

    const QList<FormRow>& Rows() const { return rows_; }
    void RefillRows() { rows_ = BuildRows(); }
    // A click on a column header; every column sorts by its number (ids read as decimal numbers).
    void SortBy(int column);
    // "删除": the keys of the selected rows, top to bottom. A row whose record has gone deletes nothing.
    bool DeleteSelected(const QStringList& keys);

  protected:
    virtual QList<FormRow> BuildRows() const = 0;
    // Deletes the record of the row without an announcement; false when it has gone.
    virtual bool DeleteRecord(const QString& key) = 0;
    virtual int DeleteHint() const = 0;
    void Tell(const QString& text) const;

    CCourseDoc& doc_;
    Prompt& prompt_;

  private:
    QList<FormRow> rows_;
    ColumnSorter sorter_;
};

// The subject list with "全 部" and the class tree of the selected subject.
class SubjectTreeForm : public ConstraintRecordList {
  public:
    using ConstraintRecordList::ConstraintRecordList;

    // "全 部" first, then the subjects of the kind in pinyin order ("语文正课"). The tree empties.
    const QList<PickItem>& Subjects() const { return subjects_; }
    void FillSubjectList(int kind);
    // Selects a row of the subject list: the tree lists the classes taking it (every class for
    // "全 部"), all ticked; -1 selects nothing and empties the tree.
    void SelectSubjectRow(int row);
    int SelectedSubjectRow() const { return subjectRow_; }
    // The tree for the subject still selected, no box ticked (the flag kept).
    void FillClassTree();
    ConstraintClassTree& Tree() { return tree_; }

  protected:
    // The subjects an addition handles: every listed subject for "全 部", else the selected one; each
    // still present.
    QStringList SubjectsToHandle() const;

    QList<PickItem> subjects_;
    int subjectRow_ = -1;
    ConstraintClassTree tree_;
};

}  // namespace quorvan
