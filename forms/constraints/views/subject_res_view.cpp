/*
 * Lays out the subject period window and drives a SubjectResForm presenter and a restriction grid.
 * Data moves down a chain: the kind box or typed text fills the subject list, which refills the
 * grade box, which refills the class list. The selected subjects and classes then go to the
 * presenter, whose stored states are drawn into the grid. Grid edits are read back and stored with
 * this view as sender, and OnHint can rebuild the grid or refill any stage of the chain.
 */
#include "forms/constraints/views/subject_res_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <algorithm>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_list_box.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/constraints/views/constraint_view_widgets.h"
#include "forms/coursekinds/presenters/course_picks.h"
#include "grids/restricted_ctrl.h"

namespace quorvan {

CSubjectResView::CSubjectResView(CCourseDoc& doc, QWidget* parent)
    : CZovFormView(parent), doc_(doc), form_(doc) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 5, 10);
    allSubjects_ = NamedControl(new CZovButton(QStringLiteral("选中所有科目"), this), 1016);
    allClasses_ = NamedControl(new CZovButton(QStringLiteral("选中所有班级"), this), 1015);
    kinds_ = NamedControl(new QComboBox(this), 1111);
    kinds_->setEditable(true);
    subjects_ = NamedControl(new CZovListBox(this), 1058);
    // Several subjects and several classes can be selected at once, and all their keys go to the
    // presenter.
    subjects_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grades_ = NamedControl(new QComboBox(this), 1055);
    classes_ = NamedControl(new CZovListBox(this), 1077);
    classes_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_ = NamedControl(new CRestrictedCtrl(this), 1013);
    layout->addWidget(
        HelpLine(this, 1184,
                 QStringLiteral("此功能是设置某个班级的某个科目某节课是否能安排；优化排课(尽量排、"
                                "尽量不排）；以及固定课（一定排）”，")),
        0, 2);
    layout->addWidget(HelpLine(this, 1185,
                               QStringLiteral("注：设置固定课时（一定排即为固定课），要注意不要造成相关的任课"
                                              "教师在同一节课被设置两次以上的固定课")),
                      1, 2);
    layout->addWidget(allSubjects_, 0, 0);
    layout->addWidget(NamedControl(new CZovStatic(QStringLiteral("科目"), this), 1000), 1, 0);
    layout->addWidget(kinds_, 2, 0);
    layout->addWidget(subjects_, 3, 0);
    layout->addWidget(allClasses_, 0, 1);
    layout->addWidget(grades_, 1, 1, 2, 1);
    layout->addWidget(classes_, 3, 1);
    layout->addWidget(grid_, 2, 2, 2, 1);
    subjects_->setFixedWidth(110);
    kinds_->setFixedWidth(110);
    allSubjects_->setFixedWidth(110);
    // The class list and grade box share classListWidth_, so they widen together.
    classes_->setFixedWidth(classListWidth_);
    grades_->setFixedWidth(classListWidth_);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(3, 1);
    setMinimumSize(1100, 500);

    connect(kinds_, &QComboBox::currentIndexChanged, this, [this] { FillSubjectList(QString()); });
    connect(kinds_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { FillSubjectList(text); });
    // Setting classFlag_ to 1 makes the toggle take its select-all branch whatever the button
    // showed. Every listed class is then selected, the flag becomes 0 so the caption reads 取消所有班级,
    // and the stored states are shown.
    connect(subjects_, &QListWidget::itemSelectionChanged, this, [this] {
        FillGradeCombo();
        classFlag_ = 1;
        OnToggleAllClasses();
    });
    // A new grade refills the class list only; that list's signals are blocked there, so the grid
    // is not redrawn.
    connect(grades_, &QComboBox::currentIndexChanged, this, [this] { FillClassList(); });
    connect(classes_, &QListWidget::itemSelectionChanged, this, [this] { ShowStoredStates(); });
    connect(allClasses_, &QAbstractButton::clicked, this, &CSubjectResView::OnToggleAllClasses);
    connect(allSubjects_, &QAbstractButton::clicked, this, [this] {
        OnToggleAllSubjects();
        FillClassList();
    });
    // Only restriction changes from the restriction cell are stored; other grid notices are
    // ignored.
    connect(grid_, &CRestrictedCtrl::Notify, this, [this](CourseButtonNotify* record) {
        if (record->code == GridCode::kRestrictionChanged && record->idFrom == kRestrictionCellId)
            StoreGridStates();
    });
    observer_ = doc_.AddObserver([this](int hint, const void* sender) { OnHint(hint, sender); });
}

CSubjectResView::~CSubjectResView() { doc_.RemoveObserver(observer_); }

void CSubjectResView::InitialUpdate() {
    // The grid is built first so the presenter's cells match it before any states are shown.
    RebuildGrid();
    FillChoiceBox(kinds_, SubjectKindChoices());
    FillSubjectList(QString());
    FillGradeCombo();
}

void CSubjectResView::RebuildGrid() {
    grid_->Build(doc_.current.SchoolInfo, 0);
    form_.RebuildCells();
}

void CSubjectResView::OnHint(int hint, const void* sender) {
    // sender == this lets the presenter tell hints raised by this view's own StoreGridStates from
    // other hints.
    const int refresh = SubjectResForm::RefreshOn(hint, sender == this);
    if (refresh & SubjectResForm::kGrid) RebuildGrid();
    if (refresh & SubjectResForm::kShowStates) ShowStoredStates();
    if (refresh & SubjectResForm::kSubjectList) FillSubjectList(QString());
    if (refresh & SubjectResForm::kGradeBox) FillGradeCombo();
}

void CSubjectResView::FillSubjectList(const QString& typed) {
    // Blocked so the refill does not run the subject-selection handler; the grade box is refilled
    // explicitly below.
    subjects_->blockSignals(true);
    ShowPickItems(subjects_, form_.Subjects(SelectedChoice(kinds_, kAllKinds), typed));
    subjects_->blockSignals(false);
    FillGradeCombo();
}

void CSubjectResView::FillGradeCombo() {
    FillFilterBox(grades_, form_.GradeChoices());
    // Index 0 is set with signals blocked, so FillClassList runs once, from the next line, rather
    // than also from the grade handler.
    grades_->blockSignals(true);
    grades_->setCurrentIndex(0);
    grades_->blockSignals(false);
    FillClassList();
}

void CSubjectResView::FillClassList() {
    classes_->blockSignals(true);
    // With no current grade (index -1), an empty grade string is passed.
    const QString grade = grades_->currentIndex() < 0 ? QString() : grades_->currentData().toString();
    ShowPickItems(classes_, form_.Classes(SelectedPickKeys(subjects_), grade));
    classes_->blockSignals(false);
    // The list widens to its longest name plus 30 pixels (at least 80 and 30), and never narrows.
    int widest = 80;
    for (int i = 0; i < classes_->count(); ++i)
        widest = std::max(widest, classes_->fontMetrics().horizontalAdvance(classes_->item(i)->text()));
    // For example, a longest name of 120 pixels gives 150 > 80, so both controls become 150 wide;
    // a later list with every name under 80 pixels gives 110, and the width stays 150.
    if (widest + 30 > classListWidth_) {
        classListWidth_ = widest + 30;
        classes_->setFixedWidth(classListWidth_);
        grades_->setFixedWidth(classListWidth_);
    }
}

void CSubjectResView::SelectInPresenter() {
    form_.Select(SelectedPickKeys(subjects_), SelectedPickKeys(classes_));
}

void CSubjectResView::ShowStoredStates() {
    SelectInPresenter();
    // The grid is redrawn only when the presenter returns true; otherwise it keeps the cells it
    // already shows.
    if (form_.ShowStoredStates()) ShowRestrictionCells(grid_, form_.Cells());
}

void CSubjectResView::StoreGridStates() {
    // Order matters: the grid's cells are read into the presenter and the selection is synced
    // before storing, with this as the sender.
    ReadRestrictionCells(grid_, form_.Cells());
    SelectInPresenter();
    form_.StoreGridStates(this);
}

namespace {
// Selects every item of the list or none, by the flag, and inverts the flag.
void SubjectResToggleList(CZovListBox* list, int& flag) {
    SelectAllItems(list, flag);
    flag = flag ? 0 : 1;
}
}  // namespace

void CSubjectResView::OnToggleAllClasses() {
    SubjectResToggleList(classes_, classFlag_);
    // After a select-all the flag is 0, so the button offers 取消所有班级; after a clear it offers
    // 选中所有班级 again.
    allClasses_->setText(classFlag_ ? QStringLiteral("选中所有班级") : QStringLiteral("取消所有班级"));
    ShowStoredStates();
}

void CSubjectResView::OnToggleAllSubjects() {
    SubjectResToggleList(subjects_, subjectFlag_);
    allSubjects_->setText(subjectFlag_ ? QStringLiteral("选中所有科目") : QStringLiteral("取消所有科目"));
    ShowStoredStates();
}

}  // namespace quorvan
