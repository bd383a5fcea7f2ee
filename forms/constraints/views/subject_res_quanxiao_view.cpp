/*
 * Lays out the school-wide simultaneous-classes window and forwards its actions to a
 * SubjectQuanxiaoForm presenter. The kind box, by choice or by typed text, filters the subject
 * list, and a change of subject selection refills the record list. The add, modify and delete
 * buttons read the number box and the selection, then call the presenter. A document observer maps
 * hints through RefreshOn to refill the record list, the subject list or both, and InitialUpdate
 * fills everything once.
 */
#include "forms/constraints/views/subject_res_quanxiao_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/constraints/views/constraint_view_widgets.h"
#include "forms/coursekinds/presenters/course_picks.h"

namespace quorvan {

CSubjectResQuanxiaoView::CSubjectResQuanxiaoView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent), doc_(doc), prompt_(prompt ? *prompt : TheFormPrompt()), form_(doc, prompt_) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 5, 10);
    kinds_ = NamedControl(new QComboBox(this), 1111);
    kinds_->setEditable(true);
    subjects_ = NamedControl(new CZovListBox(this), 1058);
    list_ = NamedControl(new CZovListCtrl(this), 1008);
    // Single selection: 修改 acts on one row, the first selected key.
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    const QList<FormColumn> columns = SubjectQuanxiaoForm::Columns();
    for (int i = 0; i < columns.size(); ++i) list_->InsertColumn(i, columns[i].heading, columns[i].width);
    layout->addWidget(NamedControl(new CZovStatic(QStringLiteral("科目"), this), 1000), 0, 0);
    layout->addWidget(kinds_, 1, 0);
    layout->addWidget(subjects_, 2, 0, 3, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(NamedControl(new CZovStatic(QStringLiteral("同时上课班数"), this), 1003));
    number_ = new ConstraintNumberBox(this, 1078, 1019, 0, 100, true);
    number_->AddTo(commands);
    auto* add = NamedControl(new CZovButton(QStringLiteral("增加"), this), 1009);
    add->setDefault(true);
    auto* modify = NamedControl(new CZovButton(QStringLiteral("修改"), this), 1010);
    auto* remove = NamedControl(new CZovButton(QStringLiteral("删除"), this), 1011);
    for (QWidget* button : std::initializer_list<QWidget*>{add, modify, remove}) commands->addWidget(button);
    commands->addStretch(1);
    layout->addLayout(commands, 0, 1, 2, 1);
    const QStringList help = SubjectQuanxiaoForm::HelpLines();
    layout->addWidget(HelpLine(this, 1185, help[0]), 2, 1);
    layout->addWidget(HelpLine(this, 1186, help[1]), 3, 1);
    layout->addWidget(list_, 4, 1);
    kinds_->setFixedWidth(130);
    subjects_->setFixedWidth(130);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(4, 1);
    setMinimumSize(600, 350);

    connect(kinds_, &QComboBox::currentIndexChanged, this, [this] { FillSubjectList(QString()); });
    // textEdited fires only when the user types, not when the box sets its own text, so the typed
    // filter is passed only then.
    connect(kinds_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { FillSubjectList(text); });
    // FillSubjectList blocks this signal, so refilling the subjects does not redraw the record
    // list.
    connect(subjects_, &QListWidget::itemSelectionChanged, this, [this] {
        form_.RefillRows();
        ShowRows();
    });
    connect(add, &QAbstractButton::clicked, this, [this] {
        int number = 0;
        if (number_->Read(number, prompt_)) form_.Add(CurrentPickKey(subjects_), number);
    });
    connect(modify, &QAbstractButton::clicked, this, [this] {
        const QStringList rows = SelectedRowKeys(list_);
        // With no row selected, the presenter still gets an empty key and 0, and the number box is
        // not read.
        if (rows.isEmpty()) {
            form_.Modify(QString(), 0);
            return;
        }
        int number = 0;
        // Nothing is modified when Read returns false.
        if (number_->Read(number, prompt_)) form_.Modify(rows.first(), number);
    });
    connect(remove, &QAbstractButton::clicked, this,
            [this] { form_.DeleteSelected(SelectedRowKeys(list_)); });
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

CSubjectResQuanxiaoView::~CSubjectResQuanxiaoView() { doc_.RemoveObserver(observer_); }

void CSubjectResQuanxiaoView::InitialUpdate() {
    // The kind box is filled first because FillSubjectList reads its current choice.
    FillChoiceBox(kinds_, SubjectKindChoices());
    FillSubjectList(QString());
    form_.RefillRows();
    ShowRows();
}

void CSubjectResQuanxiaoView::OnHint(int hint) {
    const int refresh = SubjectQuanxiaoForm::RefreshOn(hint);
    if (refresh & SubjectQuanxiaoForm::kRecordList) {
        form_.RefillRows();
        ShowRows();
    }
    // A hint refills the subject list with no typed filter, which drops any narrowing by typed
    // text.
    if (refresh & SubjectQuanxiaoForm::kSubjectList) FillSubjectList(QString());
}

void CSubjectResQuanxiaoView::FillSubjectList(const QString& typed) {
    subjects_->blockSignals(true);
    ShowPickItems(subjects_, form_.Subjects(SelectedChoice(kinds_, kAllKinds), typed));
    subjects_->blockSignals(false);
}

void CSubjectResQuanxiaoView::ShowRows() { ShowFormRows(list_, form_.Rows()); }

}  // namespace quorvan
