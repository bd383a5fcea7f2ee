/*
 * Builds the common frame of the base-data forms and keeps its record list in step with the
 * document. The frame stacks a grid of fields, a button row, help lines and the list row, and each
 * control's object name is its numeric id. The list shows the subclass presenter's rows: header
 * clicks sort them and selections go to RowSelected. Document hints set pending flags, and a
 * zero-delay timer turns them into a single refill of the boxes and the list. The observer
 * registered in the constructor is removed in the destructor, because its callback holds this.
 */
#include "forms/basic/views/basic_form_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/course_file_dialog.h"
#include "controls/number_spin.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/presenters/basic_form.h"
#include "model/appearance_settings.h"
#include "platform/stderr_prompt.h"
#include "sheet/sheet_export.h"
#include "shell/course_app.h"

namespace quorvan {

namespace {
// Object names are the decimal control ids, such as "1008" for the list.
QString IdName(int id) { return QString::number(id); }
}  // namespace

BasicFormView::BasicFormView(CCourseDoc& doc, QWidget* parent, int listId) : CZovFormView(parent), doc_(doc) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 5, 10);
    fields_ = new QGridLayout;
    fields_->setHorizontalSpacing(8);
    buttons_ = new QHBoxLayout;
    helps_ = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addLayout(fields_);
    top->addStretch(1);
    outer->addLayout(top);
    outer->addLayout(buttons_);
    outer->addLayout(helps_);
    list_ = new CZovListCtrl(this);
    list_->setObjectName(IdName(listId));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listRow_ = new QHBoxLayout;
    listRow_->addWidget(list_, 1);
    outer->addLayout(listRow_, 1);
    // The trailing stretch keeps the buttons packed to the left; MakeButton inserts each button in
    // front of it.
    buttons_->addStretch(1);

    // Sorting only reorders the presenter's rows and shows them again; no Refill runs.
    connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        FormPresenter().SortBy(column);
        ShowRows();
    });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
        const int row = list_->CurrentRow();
        // Only a current row that is also selected is copied, so removing a row from the selection
        // does not load it into the boxes.
        if (row >= 0 && list_->topLevelItem(row)->isSelected()) RowSelected(list_->GetItemData(row));
    });
    // The handle is kept for RemoveObserver in the destructor.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

BasicFormView::~BasicFormView() { doc_.RemoveObserver(observer_); }

Prompt& TheFormPrompt() {
    static StderrPrompt fallback;
    // Without a running program, the prompt falls back to one static StderrPrompt.
    return TheApp() ? TheApp()->GetPrompt() : fallback;
}

Prompt& BasicFormView::GetPrompt() const { return TheFormPrompt(); }

void BasicFormView::InitialUpdate() {
    list_->clear();
    const QList<FormColumn> columns = FormPresenter().Columns();
    for (int i = 0; i < columns.size(); ++i) list_->InsertColumn(i, columns[i].heading, columns[i].width);
    // Boxes are filled before the list, in the same order as RunRefill.
    FillBoxes();
    FillList();
}

QStringList BasicFormView::SelectedKeys() const {
    QStringList keys;
    for (int row : list_->SelectedRows()) keys << list_->GetItemData(row);
    return keys;
}

CZovStatic* BasicFormView::AddLabel(int id, const QString& text, int row, int column) {
    auto* label = new CZovStatic(text, this);
    label->setObjectName(IdName(id));
    fields_->addWidget(label, row, column);
    return label;
}

QLineEdit* BasicFormView::AddEdit(int id, int row, int column, bool digitsOnly) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(IdName(id));
    edit->setMinimumWidth(140);
    if (digitsOnly) {
        // Empty text passes the validator, so a digits-only box can still be blank.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    fields_->addWidget(edit, row, column);
    return edit;
}

QLineEdit* BasicFormView::AddNumberEdit(int id, int spinId, int row, int column, int minimum, int maximum,
                                        bool wrap) {
    QLineEdit* edit = AddEdit(id, row, column, true);
    // AddEdit has already placed the edit in the grid. It is taken out again so the edit and its
    // arrows can share the cell as one horizontal layout.
    fields_->removeWidget(edit);
    auto* cell = new QHBoxLayout;
    cell->setSpacing(0);
    cell->addWidget(edit, 1);
    QSpinBox* spin = NumberSpin(edit, this, minimum, maximum, wrap);
    spin->setObjectName(IdName(spinId));
    cell->addWidget(spin);
    fields_->addLayout(cell, row, column);
    return edit;
}

CZovCheckBox* BasicFormView::AddCheck(int id, const QString& text, int row, int column) {
    auto* check = new CZovCheckBox(text, this);
    check->setObjectName(IdName(id));
    fields_->addWidget(check, row, column);
    return check;
}

CZovCheckBox* BasicFormView::AddAutoIdCheck(QLineEdit* typedId, int row, int column) {
    CZovCheckBox* autoId = AddCheck(1110, QStringLiteral("自动"), row, column);
    autoId->setChecked(true);
    // Starts ticked with the id box off, which matches the toggled handler. The handler is tied to
    // the id box, so it ends with that box.
    typedId->setEnabled(false);
    connect(autoId, &QCheckBox::toggled, typedId, [typedId](bool on) { typedId->setEnabled(!on); });
    return autoId;
}

QComboBox* BasicFormView::AddCombo(int id, int row, int column) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(IdName(id));
    combo->setMinimumWidth(140);
    fields_->addWidget(combo, row, column);
    return combo;
}

CZovButton* BasicFormView::MakeButton(int id, const QString& text) {
    auto* button = new CZovButton(text, this);
    button->setObjectName(IdName(id));
    button->setMinimumSize(80, 28);
    // count() - 1 is the index of the trailing stretch, so buttons appear in the order they were
    // added.
    buttons_->insertWidget(buttons_->count() - 1, button);
    return button;
}

CZovStatic* BasicFormView::AddHelp(int id, const QString& text) {
    auto* help = new CZovStatic(text, this);
    help->setObjectName(IdName(id));
    help->setWordWrap(true);
    const ThemeSettings& theme = GlobalThemeSettings();
    help->SetCustomColor(theme.helpe_text_color_user != 0, theme.helpe_text_color);
    helps_->addWidget(help);
    return help;
}

void BasicFormView::SaveExport(const SheetModel& sheet) {
    SaveAndOpenExport(sheet, FormPresenter().Title(), GetPrompt(), CurrentOpener());
}

QString ChooseSpreadsheetFile(const QString& title, const QString& fileName) {
    CourseFileRequest request = CourseFileRequest::ForMode(
        true, QStringLiteral("*.xls"), fileName,
        QStringLiteral(
            "电子表格文件(*.xls;*.et;*.xlsx;*.xlsm)|*.xls;*.et;*.xlsx;*.xlsm|所有文件(*.*)|*.*||"));
    request.title = title;
    request.okText = QStringLiteral("导入");
    if (TheApp() == nullptr) return QString();
    return TheApp()->Files().Choose(request).value_or(QString());
}

QString SelectedComboKey(const QComboBox* box) {
    return box->currentIndex() < 0 ? QString() : box->currentData().toString();
}

QString BasicFormView::ChooseImportFile(const QString& title, const QString& fileName) const {
    return ChooseSpreadsheetFile(title, fileName);
}

void BasicFormView::SetMinimumFormSize(int width, int height) { setMinimumSize(width, height); }

void BasicFormView::FillList() {
    FormPresenter().Refill();
    ShowRows();
}

void BasicFormView::ShowRows() {
    // Painting is off while all items are rebuilt and added in one call.
    list_->setUpdatesEnabled(false);
    list_->DeleteAllItems();
    const QList<FormRow>& rows = FormPresenter().Rows();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const FormRow& row : rows) {
        auto* item = new QTreeWidgetItem(row.cells);
        // The row key is stored as column 0's user data, and every cell is centred.
        item->setData(0, Qt::UserRole, row.key);
        for (int c = 0; c < row.cells.size(); ++c) item->setTextAlignment(c, Qt::AlignCenter);
        items << item;
    }
    list_->addTopLevelItems(items);
    list_->setUpdatesEnabled(true);
    ListFilled();
}

void BasicFormView::OnHint(int hint) {
    const bool list = FormPresenter().RefillsListOn(hint);
    const bool boxes = FormPresenter().RefillsBoxesOn(hint);
    if (!list && !boxes) return;
    // This is read before the flags change, so only the first hint since the last refill schedules
    // the timer. Three hints in one command schedule one RunRefill, which does whatever any of
    // them asked for.
    const bool scheduled = RefillPending();
    pendingList_ = pendingList_ || list;
    pendingBoxes_ = pendingBoxes_ || boxes;
    if (!scheduled) QTimer::singleShot(0, this, &BasicFormView::RunRefill);
}

void BasicFormView::RunRefill() {
    const bool list = pendingList_;
    const bool boxes = pendingBoxes_;
    // The flags are cleared before filling, so a hint raised during the fill schedules a new run
    // instead of being lost.
    pendingList_ = pendingBoxes_ = false;
    if (boxes) FillBoxes();
    if (list) FillList();
}

double BoxDouble(const QLineEdit* box, double previous, Prompt& prompt) {
    // previous is passed to ExchangeDouble together with the box text.
    return ExchangeDouble(box->text(), previous, prompt);
}

}  // namespace quorvan
