#pragma once
// The window shared by the consecutive-period and spacing forms (科目连堂设置, 科目间隔天数): kind box,
// subject list with "全 部", select-all button, class tree, the form's number boxes with its add
// button, "删除" and the record list, every control named by its id.

#include <QList>
#include <memory>

#include "controls/zov_form_view.h"
#include "forms/constraints/presenters/record_list_form.h"

class QComboBox;
class QHBoxLayout;
class QVBoxLayout;

namespace quorvan {

class CCourseDoc;
class ClassTreeBinder;
class CZovButton;
class CZovListBox;
class CZovListCtrl;
class Prompt;
class zov_tree_ctrl;

class SubjectTreeFormView : public CZovFormView {
    Q_OBJECT

  public:
    ~SubjectTreeFormView() override;

    void InitialUpdate();
    void OnDelete();
    CZovListCtrl* List() const { return list_; }

  protected:
    SubjectTreeFormView(CCourseDoc& doc, Prompt* prompt, const QList<FormColumn>& columns, QWidget* parent);
    // The form's presenter, a member of the subclass: used only once the subclass is constructed.
    virtual SubjectTreeForm& TreeForm() = 0;
    // Puts the form's number boxes and its add button (id 1009) into the command row.
    void BuildCommands(QHBoxLayout* row, const QString& addCaption);
    virtual void OnAdd() = 0;
    // The parts to refresh for a hint: record list 1, subject list 2, class tree 4.
    virtual int RefreshOn(int hint) const = 0;
    QVBoxLayout* RightColumn() const { return right_; }

    CCourseDoc& doc_;
    Prompt& prompt_;

  private:
    void OnHint(int hint);
    void FillSubjectList();
    void ShowRows();
    void OnToggleAll();
    // The class tree's binder over the presenter's tree, made on first use.
    ClassTreeBinder& Binder();

    int observer_ = 0;
    QComboBox* kinds_ = nullptr;
    CZovListBox* subjects_ = nullptr;
    CZovButton* toggle_ = nullptr;
    zov_tree_ctrl* tree_ = nullptr;
    ClassTreeBinder* binder_ = nullptr;
    CZovListCtrl* list_ = nullptr;
    QVBoxLayout* right_ = nullptr;
};

}  // namespace quorvan
