/*
 * Builds the class or venue availability window around an AvailabilityForm: a select-all button, a
 * filter box, a multi-select list and a school timeslice grid. Changing the filter refills the
 * list, and a selection change reloads the grid from the stored states of the selected items. A
 * left click on a grid cell hands the current selection and the clicked timeslice to the form's
 * Click, then redraws the cells. Document hints reach OnHint through an observer added in the
 * constructor and removed in the destructor.
 */
#include "forms/constraints/views/availability_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <algorithm>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_list_box.h"
#include "document/course_doc.h"
#include "forms/constraints/views/constraint_view_widgets.h"
#include "grids/school_ts_ctrl.h"

namespace quorvan {

AvailabilityView::AvailabilityView(CCourseDoc& doc, AvailabilityForm::Kind kind, QWidget* parent)
    : CZovFormView(parent), doc_(doc), form_(doc, kind) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 10, 10);
    selectAll_ = NamedControl(new CZovButton(form_.SelectAllCaption(1), this), 1015);
    filter_ = NamedControl(new QComboBox(this), 1054);
    list_ = NamedControl(new CZovListBox(this), 1049);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_ = NamedControl(new CSchoolTSCtrl(this), 1013);
    layout->addWidget(selectAll_, 0, 0);
    layout->addWidget(filter_, 1, 0);
    layout->addWidget(list_, 2, 0);
    // The grid spans all three rows of the right column; the stretch settings below give it the
    // spare width and let the list take the spare height.
    layout->addWidget(grid_, 0, 1, 3, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);
    setMinimumSize(1024, 600);

    connect(filter_, &QComboBox::currentIndexChanged, this, [this] { FillList(); });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { RefreshGrid(); });
    connect(selectAll_, &QAbstractButton::clicked, this, &AvailabilityView::OnSelectAll);
    connect(grid_, &CSchoolTSCtrl::Notify, this, [this](SchoolTSNotify* record) {
        // Only a left press on a timeslice cell counts; other codes and other senders are ignored.
        if (record->code != GridCode::kSchoolTsLeftDown || record->idFrom != kSchoolTsCellId) return;
        // The selection is read again before the click so the form acts on the list as it is now.
        form_.Select(SelectedPickKeys(list_));
        form_.Click(record->ts, record->state, this);
        ShowAvailabilityCells(grid_, form_.Cells());
    });
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

AvailabilityView::~AvailabilityView() { doc_.RemoveObserver(observer_); }

void AvailabilityView::InitialUpdate() {
    grid_->Build(doc_.current.SchoolInfo);
    form_.RebuildCells();
    FillFilter();
}

void AvailabilityView::OnHint(int hint) {
    const int refresh = form_.RefreshOn(hint);
    // A filter refresh already refills the list inside FillFilter, so the list refresh runs only
    // when the filter box is not refilled.
    if (refresh & AvailabilityForm::kFilterBox) {
        FillFilter();
    } else if (refresh & AvailabilityForm::kList) {
        FillList();
    }
}

void AvailabilityView::FillFilter() {
    FillFilterBox(filter_, form_.FilterChoices());
    FillList();
}

void AvailabilityView::FillList() {
    const QString filter = filter_->currentIndex() < 0 ? QString() : filter_->currentData().toString();
    // Signals are held back while refilling so the grid is not reloaded for each item; RefreshGrid
    // runs once at the end.
    list_->blockSignals(true);
    ShowPickItems(list_, form_.Items(filter));
    list_->blockSignals(false);
    // As wide as the widest name (at least 80 pixels) plus 30.
    int widest = 80;
    for (int i = 0; i < list_->count(); ++i)
        widest = std::max(widest, list_->fontMetrics().horizontalAdvance(list_->item(i)->text()));
    // All three left-column controls get the same width, for example a widest name of 120 pixels
    // gives 150.
    for (QWidget* w : std::initializer_list<QWidget*>{selectAll_, filter_, list_})
        w->setFixedWidth(widest + 30);
    RefreshGrid();
}

void AvailabilityView::RefreshGrid() {
    form_.Select(SelectedPickKeys(list_));
    form_.ShowStoredStates();
    ShowAvailabilityCells(grid_, form_.Cells());
}

void AvailabilityView::OnSelectAll() {
    // flag_ starts at 1, so the first click selects all and the next one clears; the caption then
    // shows the following action.
    SelectAllItems(list_, flag_);
    flag_ = flag_ ? 0 : 1;
    selectAll_->setText(form_.SelectAllCaption(flag_));
}

}  // namespace quorvan
