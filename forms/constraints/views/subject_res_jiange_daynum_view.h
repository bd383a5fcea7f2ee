/*
 * Supplies the base window with its presenter, its hint mapping and its add action.
 */
#pragma once
// The subject spacing form's window (科目间隔天数).

#include "forms/constraints/presenters/subject_jiange_form.h"
#include "forms/constraints/views/subject_tree_form_view.h"

namespace quorvan {

class ConstraintNumberBox;

class subject_res_jiange_daynum_view : public SubjectTreeFormView {
    Q_OBJECT

  public:
    explicit subject_res_jiange_daynum_view(CCourseDoc& doc, QWidget* parent = nullptr,
                                            Prompt* prompt = nullptr);
    SubjectJiangeForm& Presenter() { return form_; }

  protected:
    void OnAdd() override;
    // The presenter's mapping must give the bit values that the base reads in OnHint.
    int RefreshOn(int hint) const override { return SubjectJiangeForm::RefreshOn(hint); }

  private:
    SubjectTreeForm& TreeForm() override { return form_; }
    SubjectJiangeForm form_;
    ConstraintNumberBox* days_ = nullptr;
};

}  // namespace quorvan
