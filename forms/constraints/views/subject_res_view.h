#pragma once
// The subject period form's window (科目限制): kind filter and subject list, grade box and class list,
// their select-all buttons, the restriction grid and two help lines, every control named by its id.

#include "controls/zov_form_view.h"
#include "forms/constraints/presenters/subject_res_form.h"

class QComboBox;

namespace quorvan {

class CCourseDoc;
class CRestrictedCtrl;
class CZovButton;
class CZovListBox;

class CSubjectResView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CSubjectResView(CCourseDoc& doc, QWidget* parent = nullptr);
    ~CSubjectResView() override;

    void InitialUpdate();
    SubjectResForm& Presenter() { return form_; }
    CRestrictedCtrl* Grid() const { return grid_; }

    void OnToggleAllClasses();
    void OnToggleAllSubjects();

  private:
    void OnHint(int hint, const void* sender);
    void RebuildGrid();
    void FillSubjectList(const QString& typed);
    void FillGradeCombo();
    void FillClassList();
    void ShowStoredStates();
    void StoreGridStates();
    void SelectInPresenter();

    CCourseDoc& doc_;
    SubjectResForm form_;
    int observer_ = 0;
    int classFlag_ = 1;
    int subjectFlag_ = 1;
    int classListWidth_ = 80;
    QComboBox* kinds_ = nullptr;
    CZovListBox* subjects_ = nullptr;
    QComboBox* grades_ = nullptr;
    CZovListBox* classes_ = nullptr;
    CZovButton* allClasses_ = nullptr;
    CZovButton* allSubjects_ = nullptr;
    CRestrictedCtrl* grid_ = nullptr;
};

}  // namespace quorvan
