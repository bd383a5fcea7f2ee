/*
 * Lays out the same-day exclusion window and forwards its actions to a SubjectDayHuchiForm
 * presenter, which holds the class tree state, the subject items and the record rows. Buttons,
 * header clicks and the class tree binder call into the presenter, and the view then redraws from
 * what it returns. A document observer maps each hint through RefreshOn to refill the record list,
 * the subject lists or both. InitialUpdate must run once after construction to fill every control.
 */
#include "forms/constraints/views/subject_res_day_huchi_view.h"

#include <QGridLayout>
#include <QHeaderView>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "controls/zov_tree_ctrl.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/constraints/views/constraint_view_widgets.h"

namespace quorvan {

CSubjectResDayHuchiView::CSubjectResDayHuchiView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent), doc_(doc), form_(doc, prompt ? *prompt : TheFormPrompt()) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 5, 10);
    toggle_ = NamedControl(new CZovButton(QStringLiteral("选中所有班级"), this), 1015);
    tree_ = NamedControl(new zov_tree_ctrl(this), 1094);
    first_ = NamedControl(new CZovListBox(this), 1058);
    second_ = NamedControl(new CZovListBox(this), 1059);
    auto* add = NamedControl(new CZovButton(QStringLiteral("增加"), this), 1009);
    add->setDefault(true);
    auto* remove = NamedControl(new CZovButton(QStringLiteral("删除"), this), 1011);
    list_ = NamedControl(new CZovListCtrl(this), 1008);
    // Several rows can be selected, so OnDelete may hand more than one key to the presenter.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const QList<FormColumn> columns = SubjectDayHuchiForm::Columns();
    for (int i = 0; i < columns.size(); ++i) list_->InsertColumn(i, columns[i].heading, columns[i].width);
    layout->addWidget(toggle_, 0, 0);
    layout->addWidget(tree_, 1, 0, 3, 1);
    layout->addWidget(NamedControl(new CZovStatic(QStringLiteral("科目1"), this), 1001), 0, 1);
    layout->addWidget(first_, 1, 1, 3, 1);
    layout->addWidget(NamedControl(new CZovStatic(QStringLiteral("科目2"), this), 1002), 0, 2);
    layout->addWidget(second_, 1, 2, 3, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(add);
    commands->addWidget(remove);
    commands->addStretch(1);
    layout->addLayout(commands, 0, 3);
    auto* help = new QVBoxLayout;
    help->addWidget(HelpLine(this, 1006, QStringLiteral("比如“语文”与“语文晚自习”设置每天互斥，")));
    help->addWidget(HelpLine(this, 1012, QStringLiteral(" 那么某天有“语文”就不能有“语文晚自习”。")));
    layout->addLayout(help, 1, 3);
    layout->addWidget(list_, 2, 3, 2, 1);
    // The tree and both subject lists keep a fixed 140-pixel width, and column 3 and row 3 take
    // the spare space, so only the record list grows with the window.
    for (QWidget* w : std::initializer_list<QWidget*>{tree_, first_, second_}) w->setFixedWidth(140);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(3, 1);
    // Made after tree_ exists; the callback given to the binder refills both subject lists.
    binder_ = new ClassTreeBinder(tree_, form_.Tree(), [this] { FillSubjectLists(); });
    setMinimumSize(600, 350);

    connect(toggle_, &QAbstractButton::clicked, this, &CSubjectResDayHuchiView::OnToggleAll);
    connect(add, &QAbstractButton::clicked, this, &CSubjectResDayHuchiView::OnAdd);
    connect(remove, &QAbstractButton::clicked, this, &CSubjectResDayHuchiView::OnDelete);
    // The presenter keeps the sort order, so the rows are shown again from it after each header
    // click.
    connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        form_.SortBy(column);
        ShowRows();
    });
    // The lambda captures this, so the id is kept for the destructor to remove the observer.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

CSubjectResDayHuchiView::~CSubjectResDayHuchiView() { doc_.RemoveObserver(observer_); }

// Order matters: the presenter's tree is filled before the binder rebuilds the widget from it, and
// the final OnToggleAll flips the select-all state once.
void CSubjectResDayHuchiView::InitialUpdate() {
    form_.FillClassTree();
    binder_->Rebuild();
    FillSubjectLists();
    form_.RefillRows();
    ShowRows();
    OnToggleAll();
}

void CSubjectResDayHuchiView::OnHint(int hint) {
    // RefreshOn returns bit flags, and a hint can set both, in which case the record list is
    // redrawn before the subject lists.
    const int refresh = SubjectDayHuchiForm::RefreshOn(hint);
    if (refresh & SubjectDayHuchiForm::kRecordList) {
        form_.RefillRows();
        ShowRows();
    }
    if (refresh & SubjectDayHuchiForm::kSubjectLists) FillSubjectLists();
}

void CSubjectResDayHuchiView::FillSubjectLists() {
    // One call feeds both lists, so 科目1 and 科目2 offer the same items.
    const QList<PickItem> items = form_.Subjects();
    ShowPickItems(first_, items);
    ShowPickItems(second_, items);
}

void CSubjectResDayHuchiView::ShowRows() { ShowFormRows(list_, form_.Rows()); }

void CSubjectResDayHuchiView::OnToggleAll() {
    form_.Tree().ToggleAll();
    binder_->ShowChecks();
    toggle_->setText(form_.Tree().ToggleCaption());
    FillSubjectLists();
}

// The current key of each list goes to the presenter as is; the view neither compares nor checks
// the two subjects.
void CSubjectResDayHuchiView::OnAdd() { form_.Add(CurrentPickKey(first_), CurrentPickKey(second_)); }

void CSubjectResDayHuchiView::OnDelete() { form_.DeleteSelected(SelectedRowKeys(list_)); }

}  // namespace quorvan
