#pragma once
// The activity-time form ("设置教研组活动时间"): research groups' activity slots, added for several
// groups at once at a weekday, part of day and period with a title, and deleted without a question.
// Its selection boxes hold record keys (group ids, day numbers, part and period numbers) and follow the
// hints of their tables.

#include "document/view_hints.h"
#include "forms/basic/presenters/class_form.h"

namespace quorvan {

class JiaoyanHuodongFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("设置教研组活动时间"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override {
        return hint >= kHintHuodongAdded && hint <= kHintHuodongModified;
    }
    // Groups (19 to 21), weekdays (35 to 37) and period counts (28 to 31).
    bool RefillsBoxesOn(int hint) const override;

    // Weekdays in display order (key: day number); parts of day with periods, ascending (key: part);
    // the periods of a part (key: period); the groups in descending id order (key: id).
    QList<BoxEntry> WeekdayBox() const;
    QList<BoxEntry> PartBox() const;
    QList<BoxEntry> PeriodBox(int part) const;
    QList<BoxEntry> GroupList() const;

    // `day`, `part` and `period` are -1 when their box has no selection.
    bool Add(const QStringList& groups, int day, int part, int period, const QString& title);
    void Delete(const QStringList& selected);

  protected:
    QList<FormRow> BuildRows() const override;
};

}  // namespace quorvan
