/*
 * Shows the invigilation table for the chosen examination item, or a different column layout when
 * no item is chosen. It is built by hand on CZovFormView, with a KaochangTeacherForm supplying
 * entries, columns, rows and the export sheet. Picking a session refills the items, and picking an
 * item refills the table. Document hints go through RefreshesFor to the matching refills. The
 * arrange button runs CPianJiankaoDlg and then sends a hint; export first asks the form for a
 * refusal message.
 */
#include "exams/views/kaochang_teacher_view.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "controls/zov_button.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exams/views/exam_view_widgets.h"
#include "exams/views/pian_jiankao_dlg.h"
#include "forms/basic/views/basic_form_view.h"
#include "platform/opener.h"
#include "sheet/sheet_export.h"

namespace quorvan {

// Lays out a left column of label, session combo and item list, with the combo and list capped at
// 120 wide, beside the stretching table. Below them come a rule and a left-aligned row of buttons.
CKaochangTeacherView::CKaochangTeacherView(CCourseDoc& doc, QWidget* parent)
    : CZovFormView(parent), doc_(doc), form_(doc) {
    setMinimumSize(600, 350);
    auto* outer = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* label = new CZovStatic(QStringLiteral("项目"), this);
    label->setObjectName(QString::number(1000));
    sessions_ = new QComboBox(this);
    sessions_->setObjectName(QString::number(1151));
    items_ = new QListWidget(this);
    items_->setObjectName(QString::number(1040));
    items_->setMaximumWidth(120);
    sessions_->setMaximumWidth(120);
    left->addWidget(label);
    left->addWidget(sessions_);
    left->addWidget(items_, 1);
    list_ = new CZovListCtrl(this);
    list_->setObjectName(QString::number(1010));
    row->addLayout(left);
    row->addWidget(list_, 1);
    outer->addLayout(row, 1);
    auto* line = new QFrame(this);
    line->setObjectName(QString::number(1005));
    line->setFrameShape(QFrame::HLine);
    outer->addWidget(line);
    auto* buttons = new QHBoxLayout;
    auto* arrange = new CZovButton(QStringLiteral("编排监考表"), this);
    arrange->setObjectName(QString::number(1015));
    auto* exportButton = new CZovButton(QStringLiteral("导出"), this);
    exportButton->setObjectName(QString::number(1277));
    buttons->addWidget(arrange);
    buttons->addWidget(exportButton);
    buttons->addStretch(1);
    outer->addLayout(buttons);

    connect(sessions_, &QComboBox::activated, this, [this] { FillItems(); });
    connect(items_, &QListWidget::itemSelectionChanged, this, [this] { FillList(); });
    connect(arrange, &QAbstractButton::clicked, this, &CKaochangTeacherView::OnArrange);
    connect(exportButton, &QAbstractButton::clicked, this, &CKaochangTeacherView::OnExport);
    // The observer is registered after every widget exists, since a hint runs fills on them. The
    // destructor removes it so the document stops calling into this view.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

CKaochangTeacherView::~CKaochangTeacherView() { doc_.RemoveObserver(observer_); }

// Sessions come first, so FillItems reads the freshly reset combo and lists the items of no
// session.
void CKaochangTeacherView::InitialUpdate() {
    FillSessions();
    FillItems();
}

void CKaochangTeacherView::FillSessions() { FillExamEntries(sessions_, form_.SessionEntries()); }

void CKaochangTeacherView::FillItems() {
    // Item signals are blocked so FillList runs once, below, instead of on each selection change.
    // The refilled list has no selection, so the table takes its no-item layout.
    const QSignalBlocker block(items_);
    FillExamEntries(items_, form_.ItemEntries(ChosenExamEntry(sessions_)));
    FillList();
}

void CKaochangTeacherView::FillList() {
    const std::optional<int> item = ChosenExamEntry(items_);
    // Updates are off while the table is rebuilt, so it repaints once when they are turned back
    // on.
    list_->setUpdatesEnabled(false);
    list_->clear();
    // Dropping to zero columns first keeps columns from the previous layout from lingering when
    // the new layout is narrower.
    list_->setColumnCount(0);  // the columns change with the mode
    const QStringList columns = KaochangTeacherForm::Columns(item.has_value());
    for (int c = 0; c < columns.size(); ++c) list_->InsertColumn(c, columns[c], 120);
    const QList<QStringList> rows = form_.Rows(item);
    for (int r = 0; r < rows.size(); ++r) {
        // value(0) gives empty text for a row with no cells instead of reading out of range.
        list_->InsertItem(r, rows[r].value(0));
        for (int c = 1; c < rows[r].size(); ++c) list_->SetItemText(r, c, rows[r][c]);
        for (int c = 0; c < rows[r].size(); ++c) list_->topLevelItem(r)->setTextAlignment(c, Qt::AlignCenter);
    }
    list_->setUpdatesEnabled(true);
}

void CKaochangTeacherView::OnHint(int hint) {
    // Refreshes run in the order RefreshesFor returns them. kItems also refills the table, since
    // FillItems ends with FillList.
    for (KaochangTeacherForm::Refresh refresh : KaochangTeacherForm::RefreshesFor(hint)) {
        if (refresh == KaochangTeacherForm::Refresh::kList) FillList();
        if (refresh == KaochangTeacherForm::Refresh::kSessions) FillSessions();
        if (refresh == KaochangTeacherForm::Refresh::kItems) FillItems();
    }
}

void CKaochangTeacherView::OnArrange() {
    CPianJiankaoDlg dialog(doc_, TheFormPrompt(), this);
    dialog.exec();
    // The hint is sent however the dialog was closed.
    doc_.UpdateAllViews(kHintKaochangTeacherAdded);
}

void CKaochangTeacherView::OnExport() {
    // A non-empty refusal is shown as a message and stops the export. An empty one lets the sheet
    // be saved and opened.
    if (const QString refused = form_.ExportRefusal(); !refused.isEmpty()) {
        TheFormPrompt().Message(refused, QString());
        return;
    }
    SaveAndOpenExport(form_.ExportSheet(), KaochangTeacherForm::ExportTitle(), TheFormPrompt(),
                      CurrentOpener());
}

}  // namespace quorvan
