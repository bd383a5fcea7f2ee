/*
 * Builds the window for the head teachers' fixed periods: one restriction grid tied to a
 * BanzhurenGudingForm. A restriction change on a cell copies every button state into the form's
 * cells and stores them, with this view as sender. The hints that follow come back through the
 * observer, and RefreshOn is told whether this view sent them. InitialUpdate must run once after
 * construction to build the grid and show the stored states.
 */
#include "forms/constraints/views/banzhuren_guding_timeslice_view.h"

#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "document/course_doc.h"
#include "forms/constraints/views/constraint_view_widgets.h"
#include "grids/restricted_ctrl.h"

namespace quorvan {

CBanzhuren_guding_timeslice_View::CBanzhuren_guding_timeslice_View(CCourseDoc& doc, QWidget* parent)
    : CZovFormView(parent), doc_(doc), form_(doc) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 5, 10);
    grid_ = NamedControl(new CRestrictedCtrl(this), 1013);
    layout->addWidget(grid_);
    setMinimumSize(900, 500);
    connect(grid_, &CRestrictedCtrl::Notify, this, [this](CourseButtonNotify* record) {
        // Any other notify code or sender is ignored.
        if (record->code != GridCode::kRestrictionChanged || record->idFrom != kRestrictionCellId) return;
        ReadRestrictionCells(grid_, form_.Cells());
        form_.StoreGridStates(this);
    });
    observer_ = doc_.AddObserver([this](int hint, const void* sender) { OnHint(hint, sender); });
}

CBanzhuren_guding_timeslice_View::~CBanzhuren_guding_timeslice_View() { doc_.RemoveObserver(observer_); }

void CBanzhuren_guding_timeslice_View::InitialUpdate() {
    RebuildGrid();
    ShowStoredStates();
}

void CBanzhuren_guding_timeslice_View::RebuildGrid() {
    // The grid and the form's cells are built from the same school info, so every cell has a
    // matching button.
    grid_->Build(doc_.current.SchoolInfo, 1);
    form_.RebuildCells();
}

void CBanzhuren_guding_timeslice_View::ShowStoredStates() {
    form_.ShowStoredStates();
    ShowRestrictionCells(grid_, form_.Cells());
}

void CBanzhuren_guding_timeslice_View::OnHint(int hint, const void* sender) {
    const int refresh = BanzhurenGudingForm::RefreshOn(hint, sender == this);
    // Rebuilding comes before reshowing, so when both flags are set the states land on the new
    // buttons.
    if (refresh & BanzhurenGudingForm::kGrid) RebuildGrid();
    if (refresh & BanzhurenGudingForm::kShowStates) ShowStoredStates();
}

}  // namespace quorvan
