/*
 * Builds the teacher restriction window: a select-all button, a help line, a group combo, a
 * multi-select teacher list and a restriction grid spanning rows 1 to 3 of the second column.
 * TeacherResForm holds the grid cells. Selecting teachers loads their stored states into the grid,
 * and editing a grid cell reads every cell back and stores it for the selected teachers. Document
 * hints go to OnHint, and the destructor removes the observer.
 */
#include "forms/constraints/views/teacher_res_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_list_box.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/constraints/views/constraint_view_widgets.h"
#include "grids/restricted_ctrl.h"

namespace quorvan {

CTeacherResView::CTeacherResView(CCourseDoc& doc, QWidget* parent)
    : CZovFormView(parent), doc_(doc), form_(doc) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 5, 10);
    allTeachers_ = NamedControl(new CZovButton(QStringLiteral("选中所有教师"), this), 1015);
    groups_ = NamedControl(new QComboBox(this), 1096);
    groups_->setEditable(true);
    teachers_ = NamedControl(new CZovListBox(this), 1057);
    teachers_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_ = NamedControl(new CRestrictedCtrl(this), 1013);
    layout->addWidget(allTeachers_, 0, 0);
    layout->addWidget(HelpLine(this, 1006, QStringLiteral("提示:目前教师“一定排”无效.")), 0, 1);
    layout->addWidget(NamedControl(new CZovStatic(QStringLiteral("教师"), this), 1000), 1, 0);
    layout->addWidget(groups_, 2, 0);
    layout->addWidget(teachers_, 3, 0);
    // The grid spans rows 1 to 3 of column 1; that column and row 3 take all the extra space, and
    // the left controls keep a fixed width of 110.
    layout->addWidget(grid_, 1, 1, 3, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{allTeachers_, groups_, teachers_})
        w->setFixedWidth(110);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
    setMinimumSize(1000, 500);

    connect(groups_, &QComboBox::currentIndexChanged, this, [this] { FillTeacherList(QString()); });
    connect(groups_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { FillTeacherList(text); });
    connect(teachers_, &QListWidget::itemSelectionChanged, this, [this] { ShowStoredStates(); });
    connect(allTeachers_, &QAbstractButton::clicked, this, &CTeacherResView::OnToggleAllTeachers);
    // Only restriction-change notices from the restriction cell are acted on; other grid notices
    // are ignored.
    connect(grid_, &CRestrictedCtrl::Notify, this, [this](CourseButtonNotify* record) {
        if (record->code != GridCode::kRestrictionChanged || record->idFrom != kRestrictionCellId) return;
        // The grid's cells are read, the current selection is passed, and the store goes out with
        // this view as sender.
        ReadRestrictionCells(grid_, form_.Cells());
        form_.Select(SelectedPickKeys(teachers_));
        form_.StoreGridStates(this);
    });
    // The lambda captures this, so the destructor must remove the observer before the view is
    // gone.
    observer_ = doc_.AddObserver([this](int hint, const void* sender) { OnHint(hint, sender); });
}

CTeacherResView::~CTeacherResView() { doc_.RemoveObserver(observer_); }

// The grid and its cells are built first, because FillTeacherList ends in ShowStoredStates, which
// writes into those cells.
void CTeacherResView::InitialUpdate() {
    RebuildGrid();
    FillGroupCombo();
    FillTeacherList(QString());
}

void CTeacherResView::RebuildGrid() {
    // Rebuilding the grid from the school info requires the form's cells to be rebuilt as well, so
    // that they match it.
    grid_->Build(doc_.current.SchoolInfo, 0);
    form_.RebuildCells();
}

void CTeacherResView::OnHint(int hint, const void* sender) {
    // RefreshOn is told whether this view sent the hint, so it can choose different refreshes for
    // the view's own stores.
    const int refresh = TeacherResForm::RefreshOn(hint, sender == this);
    if (refresh & TeacherResForm::kGrid) RebuildGrid();
    if (refresh & TeacherResForm::kShowStates) ShowStoredStates();
    if (refresh & TeacherResForm::kGroupBox) FillGroupCombo();
}

void CTeacherResView::FillGroupCombo() { FillFilterBox(groups_, form_.GroupChoices()); }

void CTeacherResView::FillTeacherList(const QString& typed) {
    const QString group = groups_->currentIndex() < 0 ? QString() : groups_->currentData().toString();
    teachers_->blockSignals(true);
    ShowPickItems(teachers_, form_.Teachers(group, typed));
    teachers_->blockSignals(false);
    // A non-empty typed filter leaves the selection as the refill left it; otherwise flag_ is set
    // to 1 so that the toggle selects all.
    if (!TypedFilterText(typed).isEmpty()) return;
    flag_ = 1;
    OnToggleAllTeachers();
}

// flag_ 1 selects every teacher and becomes 0, so the label offers "取消所有教师"; flag_ 0 clears the
// selection and becomes 1 again.
void CTeacherResView::OnToggleAllTeachers() {
    SelectAllItems(teachers_, flag_);
    flag_ = flag_ ? 0 : 1;
    allTeachers_->setText(flag_ ? QStringLiteral("选中所有教师") : QStringLiteral("取消所有教师"));
    ShowStoredStates();
}

void CTeacherResView::ShowStoredStates() {
    form_.Select(SelectedPickKeys(teachers_));
    // The grid is redrawn only when the form reports that it has states to show.
    if (form_.ShowStoredStates()) ShowRestrictionCells(grid_, form_.Cells());
}

}  // namespace quorvan
