#pragma once
// The exam item form ("项目信息"): items in id order with their session, subject, date and times; a new
// item starts with its session and ends no later, has a unique name and a regular-lesson subject and
// takes the lowest free id; deleting items takes their rooms, teachers and invigilators with them.

#include <QTime>
#include <optional>

#include "exams/presenters/exam_form_common.h"
#include "forms/basic/presenters/basic_form.h"
#include "model/records.h"

namespace quorvan {

class XiangmuFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("项目信息"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override { return hint == 203 || hint == 204; }
    // The session box after 200, 201 and 3; the subject box after 1, 2 and 3.
    static bool RefillsSessionsOn(int hint) { return hint == 200 || hint == 201 || hint == 3; }
    static bool RefillsSubjectsOn(int hint) { return hint >= 1 && hint <= 3; }
    bool RefillsBoxesOn(int hint) const override {
        return RefillsSessionsOn(hint) || RefillsSubjectsOn(hint);
    }

    // The sessions in id order.
    QList<ExamEntry> SessionEntries() const;
    // The regular-lesson subjects in pinyin order, "<name> (正课)", carrying their id-order position.
    QList<ExamEntry> SubjectEntries() const;
    // The session at that position, whose date and times the form shows when it is chosen.
    jgChangciInfo SessionAt(int sessionData) const;

    // `start` is the shown start (the session's), `end` the chosen end. False after the refusal.
    bool Add(std::optional<int> sessionData, const QString& name, const QTime& start, const QTime& end,
             std::optional<int> subjectData);
    bool Delete(const QStringList& selected);

  protected:
    QList<FormRow> BuildRows() const override;
};

}  // namespace quorvan
