#pragma once
// The holiday form "放假管理": the classes checked in a tree of grades, the reason, the date and the
// periods picked on the week grid "课节选择" give one holiday per class and period; the list shows every
// holiday and deletes the rows picked.

#include "forms/basic/views/basic_form_view.h"
#include "statistics/presenters/fangjia_form.h"

class QDateEdit;
class QPlainTextEdit;

namespace quorvan {

class CAddDaikeCourseCtrl;
class TeacherCheckTree;

class CFangjiaView : public BasicFormView {
    Q_OBJECT

  public:
    explicit CFangjiaView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);

    void InitialUpdate() override;
    void OnAdd();
    void OnDelete();
    void OnToggleAllClasses();

    TeacherCheckTree* ClassTree() const { return tree_; }
    CAddDaikeCourseCtrl* Chooser() const { return chooser_; }
    // The periods selected on the chooser, in the school's order.
    QList<Timeslice> ChosenPeriods() const;

  protected:
    void FillBoxes() override;

  private:
    BasicFormPresenter& FormPresenter() override { return presenter_; }
    FangjiaFormPresenter presenter_;
    TeacherCheckTree* tree_ = nullptr;
    CZovButton* toggle_ = nullptr;
    QPlainTextEdit* reason_ = nullptr;
    QDateEdit* date_ = nullptr;
    CAddDaikeCourseCtrl* chooser_ = nullptr;
    bool selectAll_ = true;
};

}  // namespace quorvan
