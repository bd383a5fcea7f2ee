#pragma once
// The window of a teacher limit form ("教师每天节数", "教师课节全周节数限制", "教师午别全周节数限制",
// "教师连排节数限制"): the research-group box (typing filters by initials or name), the teacher list with
// its select-all button, the place and the values, "设置" and "删除" over the record list.

#include <memory>

#include "forms/constraints/presenters/teacher_limit_forms.h"
#include "forms/constraints/views/limit_form_view.h"

class QComboBox;

namespace quorvan {

class CZovButton;
class CZovListBox;

class TeacherLimitView : public LimitFormView {
    Q_OBJECT

  public:
    TeacherLimitView(CCourseDoc& doc, TeacherLimitKind kind, QWidget* parent = nullptr,
                     Prompt* prompt = nullptr);

    void InitialUpdate();
    TeacherLimitForm& Presenter() { return *form_; }

    void OnSet();
    void OnDelete();
    void ToggleAllTeachers();

  private:
    void OnHint(int hint);
    void FillGroups();
    void FillTeachers(const QString& typed = QString());
    void ShowStored();
    void ShowRecords() override;

    std::unique_ptr<TeacherLimitForm> form_;
    QComboBox* groups_ = nullptr;
    CZovListBox* teachers_ = nullptr;
    CZovButton* toggle_ = nullptr;
    bool selectTeachers_ = true;
};

}  // namespace quorvan
