#pragma once
// The main-course and morning-reading link form's window (关联正课与早读): two typed filters with their
// subject lists, "增加", "删除", help lines and the link list.

#include "controls/zov_form_view.h"
#include "forms/constraints/presenters/zhengke_zaodu_form.h"

class QLineEdit;

namespace quorvan {

class CCourseDoc;
class CZovListBox;
class CZovListCtrl;
class Prompt;

class CZhengkeZaoduView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CZhengkeZaoduView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);
    ~CZhengkeZaoduView() override;

    void InitialUpdate();
    ZhengkeZaoduForm& Presenter() { return form_; }

  private:
    void OnHint(int hint);
    void FillLists();
    void ShowRows();

    CCourseDoc& doc_;
    ZhengkeZaoduForm form_;
    int observer_ = 0;
    QLineEdit* mainFilter_ = nullptr;
    QLineEdit* readingFilter_ = nullptr;
    CZovListBox* mainCourses_ = nullptr;
    CZovListBox* readings_ = nullptr;
    CZovListCtrl* list_ = nullptr;
};

}  // namespace quorvan
