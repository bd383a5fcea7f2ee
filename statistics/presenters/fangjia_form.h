#pragma once
// The decisions of the holiday form "放假管理": the list of every holiday (date "%d-%d-%d", period,
// class, reason, remark) in table order, the adding of one holiday per chosen period and checked class
// at 00:00 of the date in the picked date's cycle, skipping those present, and the deleting of the
// listed holidays picked, without a question. Rows are keyed by their place in the last filled list,
// whose records the form keeps, so a delete removes exactly the holidays shown.

#include <QList>
#include <QStringList>

#include "forms/basic/presenters/basic_form.h"
#include "model/fangjia_table.h"

namespace quorvan {

class FangjiaFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("放假管理"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override { return hint >= 137 && hint <= 139; }
    bool RefillsBoxesOn(int hint) const override { return (hint >= 5 && hint <= 7) || hint == 11; }

    // The holidays for the classes and periods (in any order) on the picked date; "请至少选中一个班级."
    // without a class. Announces 137 once, whatever was added. Returns the holidays added.
    int Add(const QStringList& classIds, const QList<Timeslice>& periods, const QDate& picked,
            const QString& reason, const QString& remark);
    // Deletes the holidays of the rows with those keys; nothing (no hint) without one. Announces 138.
    int Delete(const QStringList& selected);

  protected:
    QList<FormRow> BuildRows() const override;

  private:
    mutable QList<jgFangjia> shown_;
};

}  // namespace quorvan
