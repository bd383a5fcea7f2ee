/*
 * Declares the view that joins the subject tree base to a SubjectLiantangForm. It passes hints
 * through that presenter's RefreshOn and hands the base the same presenter through TreeForm, so
 * the tree and the additions share one presenter.
 */
#pragma once
// The consecutive-period block form's window (科目连堂设置).

#include "forms/constraints/presenters/subject_liantang_form.h"
#include "forms/constraints/views/subject_tree_form_view.h"

namespace quorvan {

class ConstraintNumberBox;

class CSubjectLiantangView : public SubjectTreeFormView {
    Q_OBJECT

  public:
    explicit CSubjectLiantangView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);
    SubjectLiantangForm& Presenter() { return form_; }

  protected:
    void OnAdd() override;
    int RefreshOn(int hint) const override { return SubjectLiantangForm::RefreshOn(hint); }

  private:
    SubjectTreeForm& TreeForm() override { return form_; }
    SubjectLiantangForm form_;
    ConstraintNumberBox* periods_ = nullptr;
    ConstraintNumberBox* blocks_ = nullptr;
};

}  // namespace quorvan
