/*
 * Shows a pair exclusion presenter in a window: two member lists, each narrowed by its filter box
 * (and, for teachers, by typed text), a part of day with its periods, and the record list. 增加
 * hands the presenter the current member of each list with the chosen part and period, and 删除
 * hands it the selected rows' keys. The presenter's RefreshOn turns each document hint into flags
 * naming the controls to refill.
 */
#include "forms/constraints/views/pair_exclusion_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_group_box.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/constraints/views/limit_form_view.h"

namespace quorvan {

PairExclusionView::PairExclusionView(CCourseDoc& doc, PairExclusionForm::Members members, QWidget* parent,
                                     Prompt* prompt)
    : CZovFormView(parent),
      doc_(doc),
      prompt_(prompt ? *prompt : TheFormPrompt()),
      form_(members, doc, prompt_) {
    // Only the teacher filters are editable, which gives them a line edit for typed text.
    const bool teachers = members == PairExclusionForm::Members::kTeachers;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 5, 10);
    auto* top = new QHBoxLayout;
    outer->addLayout(top, 1);

    auto* picks = new QGridLayout;
    const QStringList labels = form_.MemberLabels();
    const int labelIds[2] = {1000, 1001};
    const int filterIds[2] = {1096, 1097};
    const int listIds[2] = {1057, 1058};
    // Sides 0 and 1 share one layout, taking their ids from the parallel arrays by side.
    for (int side = 0; side < 2; ++side) {
        picks->addWidget(NamedControl(new CZovStatic(labels[side], this), labelIds[side]), 0, side);
        filters_[side] = NamedControl(new QComboBox(this), filterIds[side]);
        filters_[side]->setEditable(teachers);
        picks->addWidget(filters_[side], 1, side);
        lists_[side] = NamedControl(new CZovListBox(this), listIds[side]);
        lists_[side]->setMinimumWidth(170);
        picks->addWidget(lists_[side], 2, side);
        connect(filters_[side], &QComboBox::currentIndexChanged, this, [this, side] { FillMembers(side); });
        if (teachers) {
            // lineEdit() exists only for an editable box, so this connection is made for teachers
            // only.
            connect(filters_[side]->lineEdit(), &QLineEdit::textEdited, this,
                    [this, side](const QString& text) { FillMembers(side, text); });
        }
    }
    picks->setRowStretch(2, 1);
    top->addLayout(picks, 0);

    auto* right = new QVBoxLayout;
    top->addLayout(right, 1);
    auto* fields = new QGridLayout;
    fields->addWidget(NamedControl(new CZovStatic(QStringLiteral("请选择午别"), this), 1086), 0, 0);
    part_ = NamedControl(new QComboBox(this), 1053);
    fields->addWidget(part_, 0, 1);
    fields->addWidget(NamedControl(new CZovStatic(QStringLiteral("节  次"), this), 1088), 1, 0);
    period_ = NamedControl(new QComboBox(this), 1054);
    fields->addWidget(period_, 1, 1);
    for (QComboBox* box : {part_, period_}) box->setMinimumWidth(110);
    auto* add = NamedControl(new CZovButton(QStringLiteral("增加"), this), 1009);
    // As the default button, 增加 is pressed by Enter in the window.
    add->setDefault(true);
    auto* remove = NamedControl(new CZovButton(QStringLiteral("删除"), this), 1011);
    fields->addWidget(add, 2, 0);
    fields->addWidget(remove, 2, 1);
    fields->setColumnStretch(2, 1);
    right->addLayout(fields);
    right->addWidget(NamedControl(new CZovLineCtrl(this), 1034));
    const QStringList help = form_.HelpLines();
    right->addWidget(HelpLine(this, 1185, help.value(0)));
    right->addWidget(HelpLine(this, 1186, help.value(1)));
    right->addWidget(NamedControl(new CZovLineCtrl(this), 1036));
    records_ = NamedControl(new CZovListCtrl(this), 1008);
    records_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    records_->setUniformRowHeights(true);
    const QList<FormColumn> columns = form_.Columns();
    for (int i = 0; i < columns.size(); ++i) records_->InsertColumn(i, columns[i].heading, columns[i].width);
    right->addWidget(records_, 1);
    outer->addWidget(NamedControl(new CZovLineCtrl(this), 1005));
    setMinimumSize(600, 350);

    connect(part_, &QComboBox::currentIndexChanged, this, [this] { FillPeriods(); });
    connect(add, &QAbstractButton::clicked, this, &PairExclusionView::OnAdd);
    connect(remove, &QAbstractButton::clicked, this, &PairExclusionView::OnDelete);
    // The callback holds this view, so the destructor removes it from the document.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

PairExclusionView::~PairExclusionView() { doc_.RemoveObserver(observer_); }

void PairExclusionView::InitialUpdate() {
    // Filters come before members because FillMembers reads the filter's choice, and the part box
    // comes before the periods. FillNumberChoices leaves no part chosen, so the period box stays
    // empty until a part is picked.
    FillFilters();
    FillMembers(0);
    FillMembers(1);
    ShowRecords();
    FillNumberChoices(part_, form_.PartChoices());
    FillPeriods();
}

void PairExclusionView::OnHint(int hint) {
    // RefreshOn gives a bit set, so one hint can ask for records, members and filters at once,
    // each refilled here right away.
    const int refresh = form_.RefreshOn(hint);
    if (refresh & PairExclusionForm::kRecords) ShowRecords();
    if (refresh & PairExclusionForm::kMembers) {
        FillMembers(0);
        FillMembers(1);
    }
    if (refresh & PairExclusionForm::kFilters) FillFilters();
}

void PairExclusionView::FillFilters() {
    for (QComboBox* box : filters_) FillFilterBox(box, form_.FilterChoices());
}

void PairExclusionView::FillMembers(int side, const QString& typed) {
    QComboBox* filter = filters_[side];
    // No filter chosen passes an empty key. The typed text is empty except while a teacher filter
    // is being edited.
    ShowPickItems(
        lists_[side],
        form_.MemberPicks(filter->currentIndex() < 0 ? QString() : filter->currentData().toString(), typed));
}

void PairExclusionView::FillPeriods() {
    // With no part chosen, the period box is left empty.
    FillNumberChoices(period_, part_->currentIndex() < 0 ? QList<std::pair<QString, int>>{}
                                                         : form_.PeriodChoices(part_->currentData().toInt()));
}

void PairExclusionView::ShowRecords() {
    // Refill is called before Rows() is read, so the list shows the presenter's rows as just
    // refilled.
    form_.Refill();
    ShowFormRows(records_, form_.Rows());
}

void PairExclusionView::OnAdd() {
    // A part or period box without a choice sends -1, and the presenter gets the values as they
    // are.
    form_.Add(CurrentPickKey(lists_[0]), CurrentPickKey(lists_[1]),
              part_->currentIndex() < 0 ? -1 : part_->currentData().toInt(),
              period_->currentIndex() < 0 ? -1 : period_->currentData().toInt());
}

// The list allows extended selection, so several rows can go in one call.
void PairExclusionView::OnDelete() { form_.DeleteRows(SelectedRowKeys(records_)); }

}  // namespace quorvan
