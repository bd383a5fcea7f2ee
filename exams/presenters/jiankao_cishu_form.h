#pragma once
// The teacher invigilation-limit form ("设置教师监考次数"): teachers filtered by research group, the
// limits in descending teacher-id order, a new limit for a teacher without one, limits deleted without a
// question, and the limits exchanged with a spreadsheet. The minimum is kept but never shown.

#include <optional>

#include "exams/presenters/exam_form_common.h"
#include "forms/basic/presenters/basic_form.h"
#include "sheet/sheet_model.h"

namespace quorvan {

class JiankaoCishuFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("设置教师监考次数"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override {
        return (hint >= 221 && hint <= 223) || (hint >= 15 && hint <= 17);
    }
    static bool RefillsTeachersOn(int hint) { return hint >= 15 && hint <= 17; }
    static bool RefillsGroupsOn(int hint) { return hint >= 19 && hint <= 21; }
    bool RefillsBoxesOn(int hint) const override { return RefillsTeachersOn(hint) || RefillsGroupsOn(hint); }

    QList<ExamEntry> GroupEntries() const { return GroupBoxEntries(Doc()); }
    QList<ExamEntry> TeacherEntries(std::optional<int> groupData) const {
        return TeacherListEntries(Doc(), groupData);
    }

    bool Add(std::optional<int> teacherData, int most, int least = 0);
    bool Delete(const QStringList& selected);
    SheetModel ExportSheet() const;
    int Import(const QString& path);

  protected:
    QList<FormRow> BuildRows() const override;
};

}  // namespace quorvan
