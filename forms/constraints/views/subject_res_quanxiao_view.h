#pragma once
// The school-wide simultaneous-classes form's window (科目全校限制): kind box with typed filter, subject
// list, the number with its arrows, "增加", "修改", "删除", help lines and the record list.

#include "controls/zov_form_view.h"
#include "forms/constraints/presenters/subject_quanxiao_form.h"

class QComboBox;

namespace quorvan {

class CCourseDoc;
class ConstraintNumberBox;
class CZovListBox;
class CZovListCtrl;
class Prompt;

class CSubjectResQuanxiaoView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CSubjectResQuanxiaoView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);
    ~CSubjectResQuanxiaoView() override;

    void InitialUpdate();
    SubjectQuanxiaoForm& Presenter() { return form_; }

  private:
    void OnHint(int hint);
    void FillSubjectList(const QString& typed);
    void ShowRows();

    CCourseDoc& doc_;
    Prompt& prompt_;
    SubjectQuanxiaoForm form_;
    int observer_ = 0;
    QComboBox* kinds_ = nullptr;
    CZovListBox* subjects_ = nullptr;
    ConstraintNumberBox* number_ = nullptr;
    CZovListCtrl* list_ = nullptr;
};

}  // namespace quorvan
