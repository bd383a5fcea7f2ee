#pragma once
// The teacher period form's window (教师限制): research-group box with typed filter, teacher list, its
// select-all button, the restriction grid and the help line, every control named by its id.

#include "controls/zov_form_view.h"
#include "forms/constraints/presenters/teacher_res_form.h"

class QComboBox;

namespace quorvan {

class CCourseDoc;
class CRestrictedCtrl;
class CZovButton;
class CZovListBox;

class CTeacherResView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CTeacherResView(CCourseDoc& doc, QWidget* parent = nullptr);
    ~CTeacherResView() override;

    void InitialUpdate();
    TeacherResForm& Presenter() { return form_; }
    CRestrictedCtrl* Grid() const { return grid_; }
    void OnToggleAllTeachers();

  private:
    void OnHint(int hint, const void* sender);
    void RebuildGrid();
    void FillGroupCombo();
    void FillTeacherList(const QString& typed);
    void ShowStoredStates();

    CCourseDoc& doc_;
    TeacherResForm form_;
    int observer_ = 0;
    int flag_ = 1;
    QComboBox* groups_ = nullptr;
    CZovListBox* teachers_ = nullptr;
    CZovButton* allTeachers_ = nullptr;
    CRestrictedCtrl* grid_ = nullptr;
};

}  // namespace quorvan
