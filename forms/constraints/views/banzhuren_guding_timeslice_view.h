#pragma once
// The head teachers' fixed periods form's window (设置班主任规定课节必须有课): one two-state restriction
// grid, id 1013.

#include "controls/zov_form_view.h"
#include "forms/constraints/presenters/banzhuren_guding_form.h"

namespace quorvan {

class CCourseDoc;
class CRestrictedCtrl;

class CBanzhuren_guding_timeslice_View : public CZovFormView {
    Q_OBJECT

  public:
    explicit CBanzhuren_guding_timeslice_View(CCourseDoc& doc, QWidget* parent = nullptr);
    ~CBanzhuren_guding_timeslice_View() override;

    void InitialUpdate();
    CRestrictedCtrl* Grid() const { return grid_; }

  private:
    void OnHint(int hint, const void* sender);
    void RebuildGrid();
    void ShowStoredStates();

    CCourseDoc& doc_;
    BanzhurenGudingForm form_;
    int observer_ = 0;
    CRestrictedCtrl* grid_ = nullptr;
};

}  // namespace quorvan
