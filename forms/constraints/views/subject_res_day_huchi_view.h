#pragma once
// The subject same-day exclusion form's window (科目每天互斥): select-all button, tree of every class,
// the two subject lists, "增加", "删除", help lines and the record list.

#include "controls/zov_form_view.h"
#include "forms/constraints/presenters/subject_day_huchi_form.h"

namespace quorvan {

class CCourseDoc;
class ClassTreeBinder;
class CZovButton;
class CZovListBox;
class CZovListCtrl;
class Prompt;
class zov_tree_ctrl;

class CSubjectResDayHuchiView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CSubjectResDayHuchiView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);
    ~CSubjectResDayHuchiView() override;

    void InitialUpdate();
    SubjectDayHuchiForm& Presenter() { return form_; }
    void OnAdd();
    void OnDelete();

  private:
    void OnHint(int hint);
    void FillSubjectLists();
    void ShowRows();
    void OnToggleAll();

    CCourseDoc& doc_;
    SubjectDayHuchiForm form_;
    int observer_ = 0;
    CZovButton* toggle_ = nullptr;
    zov_tree_ctrl* tree_ = nullptr;
    ClassTreeBinder* binder_ = nullptr;
    CZovListBox* first_ = nullptr;
    CZovListBox* second_ = nullptr;
    CZovListCtrl* list_ = nullptr;
};

}  // namespace quorvan
