#pragma once
// The window of a subject limit form ("科目每天节数", "科目课节全周节数", "科目午别全周节数"): the kind
// and subject lists with their select-all button, the grade box and the class list with theirs, the
// place and the values, "设置" and "删除" over the record list. Choosing subjects selects every class
// that takes one of them and shows the stored values.

#include <memory>

#include "forms/constraints/presenters/subject_limit_forms.h"
#include "forms/constraints/views/limit_form_view.h"

class QComboBox;

namespace quorvan {

class CZovButton;
class CZovListBox;

class SubjectLimitView : public LimitFormView {
    Q_OBJECT

  public:
    SubjectLimitView(CCourseDoc& doc, SubjectLimitKind kind, QWidget* parent = nullptr,
                     Prompt* prompt = nullptr);

    void InitialUpdate();
    SubjectLimitForm& Presenter() { return *form_; }

    void OnSet();
    void OnDelete();
    void ToggleAllSubjects();
    void ToggleAllClasses();

  private:
    void OnHint(int hint);
    void FillSubjects(const QString& typed = QString());
    void FillGrades();
    void FillClasses();
    void ShowStored();
    void ShowRecords() override;

    std::unique_ptr<SubjectLimitForm> form_;
    QComboBox* kinds_ = nullptr;
    CZovListBox* subjects_ = nullptr;
    QComboBox* grades_ = nullptr;
    CZovListBox* classes_ = nullptr;
    CZovButton* subjectToggle_ = nullptr;
    CZovButton* classToggle_ = nullptr;
    bool selectSubjects_ = true;
    bool selectClasses_ = true;
};

}  // namespace quorvan
