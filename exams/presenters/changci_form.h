#pragma once
// The exam session form ("场次信息"): the sessions by date and start, a new session checked against the
// names and the times of its day (touching spans overlap), the lowest free id, and the deletion of
// sessions with their items.

#include <QDate>
#include <QTime>

#include "exams/presenters/exam_form_common.h"
#include "forms/basic/presenters/basic_form.h"

namespace quorvan {

class ChangciFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("场次信息"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override { return hint >= 200 && hint <= 202; }

    // The name as typed, the day of `date`, the hour and minute of `start` and `end`. False after the
    // refusal.
    bool Add(const QString& name, const QDate& date, const QTime& start, const QTime& end);
    // After the question, deletes the sessions with those ids; one hint 201.
    bool Delete(const QStringList& selected);

  protected:
    QList<FormRow> BuildRows() const override;
};

}  // namespace quorvan
