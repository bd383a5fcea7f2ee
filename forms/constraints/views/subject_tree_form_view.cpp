/*
 * Builds the window shared by subject tree forms and runs its updates. The subclass supplies the
 * presenter through TreeForm, the hint mapping and the add action, and it finishes the window by
 * calling BuildCommands. The kind box filters the presenter's subject list; choosing a subject row
 * makes the presenter select it and the binder rebuild the class tree; the select-all button flips
 * the presenter's tree state. Every redraw reads back from the presenter, and a document observer
 * refreshes parts by the bits that RefreshOn returns.
 */
#include "forms/constraints/views/subject_tree_form_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "controls/zov_tree_ctrl.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/constraints/views/constraint_view_widgets.h"
#include "forms/coursekinds/presenters/course_picks.h"

namespace quorvan {

SubjectTreeFormView::SubjectTreeFormView(CCourseDoc& doc, Prompt* prompt, const QList<FormColumn>& columns,
                                         QWidget* parent)
    : CZovFormView(parent), doc_(doc), prompt_(prompt ? *prompt : TheFormPrompt()) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 4, 5, 10);
    auto* left = new QGridLayout;
    left->addWidget(NamedControl(new CZovStatic(QStringLiteral("科目"), this), 1001), 0, 0);
    kinds_ = NamedControl(new QComboBox(this), 1111);
    subjects_ = NamedControl(new CZovListBox(this), 1058);
    toggle_ = NamedControl(new CZovButton(QStringLiteral("选中所有班级"), this), 1015);
    tree_ = NamedControl(new zov_tree_ctrl(this), 1094);
    left->addWidget(kinds_, 1, 0);
    left->addWidget(subjects_, 2, 0);
    left->addWidget(toggle_, 0, 1, 2, 1);
    left->addWidget(tree_, 2, 1);
    left->setRowStretch(2, 1);
    subjects_->setFixedWidth(120);
    kinds_->setFixedWidth(120);
    tree_->setFixedWidth(150);
    outer->addLayout(left);
    // right_ stays empty here; the subclass fills it through RightColumn and BuildCommands, which
    // also places list_.
    right_ = new QVBoxLayout;
    outer->addLayout(right_, 1);
    list_ = NamedControl(new CZovListCtrl(this), 1008);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < columns.size(); ++i) list_->InsertColumn(i, columns[i].heading, columns[i].width);
    setMinimumSize(600, 350);

    // These handlers call TreeForm only when a signal fires, which is after the subclass is
    // constructed.
    connect(kinds_, &QComboBox::currentIndexChanged, this, [this] { FillSubjectList(); });
    connect(subjects_, &QListWidget::itemSelectionChanged, this, [this] {
        // currentRow is passed as is, so it is -1 when no row is current.
        TreeForm().SelectSubjectRow(subjects_->currentRow());
        Binder().Rebuild();
        toggle_->setText(TreeForm().Tree().ToggleCaption());
    });
    connect(toggle_, &QAbstractButton::clicked, this, &SubjectTreeFormView::OnToggleAll);
    connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        TreeForm().SortBy(column);
        ShowRows();
    });
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

SubjectTreeFormView::~SubjectTreeFormView() { doc_.RemoveObserver(observer_); }

// Made lazily because TreeForm cannot be called from the base constructor, before the subclass's
// presenter exists.
ClassTreeBinder& SubjectTreeFormView::Binder() {
    if (!binder_) binder_ = new ClassTreeBinder(tree_, TreeForm().Tree());
    return *binder_;
}

void SubjectTreeFormView::BuildCommands(QHBoxLayout* row, const QString& addCaption) {
    auto* add = NamedControl(new CZovButton(addCaption, this), 1009);
    add->setDefault(true);
    auto* remove = NamedControl(new CZovButton(QStringLiteral("删除"), this), 1011);
    connect(add, &QAbstractButton::clicked, this, [this] { OnAdd(); });
    connect(remove, &QAbstractButton::clicked, this, &SubjectTreeFormView::OnDelete);
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch(1);
    right_->addLayout(row);
    right_->addWidget(list_, 1);
}

void SubjectTreeFormView::InitialUpdate() {
    FillChoiceBox(kinds_, SubjectKindChoices());
    FillSubjectList();
    TreeForm().RefillRows();
    ShowRows();
}

void SubjectTreeFormView::OnHint(int hint) {
    const int refresh = RefreshOn(hint);
    // Bits are handled in the order subject list, class tree, record list; for example, a value of
    // 5 rebuilds the tree and refills the rows but leaves the subject list alone.
    if (refresh & 2) FillSubjectList();
    if (refresh & 4) {
        TreeForm().FillClassTree();
        Binder().Rebuild();
    }
    if (refresh & 1) {
        TreeForm().RefillRows();
        ShowRows();
    }
}

void SubjectTreeFormView::FillSubjectList() {
    TreeForm().FillSubjectList(SelectedChoice(kinds_, kAllKinds));
    // Blocked so the refill does not run the selection handler and select a row in the presenter.
    subjects_->blockSignals(true);
    ShowPickItems(subjects_, TreeForm().Subjects());
    subjects_->blockSignals(false);
    // The binder and caption are refreshed because the presenter's subject list was just refilled.
    Binder().Rebuild();
    toggle_->setText(TreeForm().Tree().ToggleCaption());
}

void SubjectTreeFormView::ShowRows() { ShowFormRows(list_, TreeForm().Rows()); }

void SubjectTreeFormView::OnToggleAll() {
    // The presenter's state flips first, and the binder and caption then mirror it.
    TreeForm().Tree().ToggleAll();
    Binder().ShowChecks();
    toggle_->setText(TreeForm().Tree().ToggleCaption());
}

void SubjectTreeFormView::OnDelete() { TreeForm().DeleteSelected(SelectedRowKeys(list_)); }

}  // namespace quorvan
