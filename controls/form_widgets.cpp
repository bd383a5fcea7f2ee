/*
 * Builds and fills the controls that the record forms share, and tags each one with its control id
 * through NamedControl. Report lists and pick lists store a key with each row's text, and the
 * selection readers return those keys rather than the texts. The functions that refill combo boxes
 * or pick lists block the widget's signals while they work, so handlers see only changes the user
 * makes. Each period and head-count box is a line edit paired with NumberSpin arrows.
 */
#include "controls/form_widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QSpinBox>
#include <algorithm>

#include "controls/number_spin.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "model/appearance_settings.h"

namespace quorvan {

namespace {
// The head-count arrows step up to this; a larger number typed into the box is kept.
constexpr int kHeadCountStepLimit = 999;
}  // namespace

// Columns are inserted in list order, so column i gets the i-th (heading, width) pair, and each
// heading is decoded as UTF-8.
CZovListCtrl* ReportList(QWidget* parent, int id, const QList<std::pair<const char*, int>>& columns) {
    auto* list = NamedControl(new CZovListCtrl(parent), id);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < columns.size(); ++i) {
        list->InsertColumn(i, QString::fromUtf8(columns[i].first), columns[i].second);
    }
    return list;
}

void ShowFormRows(CZovListCtrl* list, const QList<FormRow>& rows) {
    // Painting is switched off while every row is replaced in one ReplaceAllItems call, so the
    // list redraws once rather than once per row.
    list->setUpdatesEnabled(false);
    // The texts and keys go into two parallel lists of equal length, so row i's key stays at index
    // i.
    QList<QStringList> cells;
    QStringList keys;
    cells.reserve(rows.size());
    keys.reserve(rows.size());
    for (const FormRow& row : rows) {
        cells.append(row.cells);
        keys.append(row.key);
    }
    list->ReplaceAllItems(cells, keys);
    list->setUpdatesEnabled(true);
}

QStringList SelectedRowKeys(const CZovListCtrl* list) {
    QStringList keys;
    // There is one key per selected row, in the order SelectedRows gives.
    for (int row : list->SelectedRows()) keys << list->GetItemData(row);
    return keys;
}

QList<int> SelectedRowPositions(const CZovListCtrl* list) {
    QList<int> positions;
    // A key that does not parse as an integer becomes 0, which is QString::toInt's result on
    // failure.
    for (const QString& key : SelectedRowKeys(list)) positions << key.toInt();
    return positions;
}

std::pair<QLineEdit*, QSpinBox*> AddPeriodBoxes(QBoxLayout* row, QWidget* parent, bool readOnly) {
    row->addWidget(NamedControl(new CZovStatic(QStringLiteral("节数"), parent), 1013));
    auto* periods = NamedControl(new QLineEdit(QStringLiteral("0"), parent), 1060);
    periods->setReadOnly(readOnly);
    periods->setMaximumWidth(60);
    row->addWidget(periods);
    // The arrows range from 0 to 0 until ShowPeriodNumbers gives them the form's limit.
    auto* spin = NamedControl(NumberSpin(periods, parent, 0, 0), 1050);
    row->addWidget(spin);
    return {periods, spin};
}

QLineEdit* AddHeadCountBox(QBoxLayout* row, QWidget* parent, int labelId, int width) {
    row->addWidget(NamedControl(new CZovStatic(QStringLiteral("组合人数"), parent), labelId));
    auto* box = NamedControl(new QLineEdit(QStringLiteral("0"), parent), 1061);
    box->setMaximumWidth(width);
    row->addWidget(box);
    // The arrows step only up to kHeadCountStepLimit, while the line edit itself keeps any larger
    // number that is typed in.
    row->addWidget(NamedControl(NumberSpin(box, parent, 0, kHeadCountStepLimit), 1051));
    return box;
}

void ShowPeriodNumbers(QSpinBox* spin, QLineEdit* periodsBox, int limit, int periods) {
    // A negative limit is raised to 0; for example, a limit of -3 gives the range 0..0.
    ShowSpinValue(spin, periodsBox, 0, std::max(0, limit), periods);
}

void ShowBufferNumbers(QSpinBox* spin, QLineEdit* periodsBox, QLineEdit* headCountBox, int limit, int periods,
                       int headCount) {
    ShowPeriodNumbers(spin, periodsBox, limit, periods);
    // Only the text box gets the head count, because the head-count arrows are not passed in and
    // are left untouched.
    headCountBox->setText(QString::number(headCount));
}

void ShowPickItems(CZovListBox* box, const QList<PickItem>& items) {
    // Old items are cleared first. Each new item carries its key in Qt::UserRole and widens the
    // horizontal scroll extent to fit its text.
    box->ResetContent();
    for (const PickItem& item : items) {
        auto* row = new QListWidgetItem(item.text, box);
        row->setData(Qt::UserRole, item.key);
        box->UpdateHorizontalExtent(item.text);
    }
}

void ShowPickItemsQuietly(CZovListBox* box, const QList<PickItem>& items) {
    // Signals stay blocked across the whole refill, including ResetContent, so no handler sees the
    // list half-filled.
    box->blockSignals(true);
    ShowPickItems(box, items);
    box->blockSignals(false);
}

QString CurrentPickKey(const CZovListBox* box) {
    const QListWidgetItem* item = box->currentItem();
    // A current item that is not selected counts as no item, and an empty string comes back.
    return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

QStringList SelectedPickKeys(const CZovListBox* box) {
    QStringList keys;
    // Rows are walked by index, so the keys come out in list order rather than in the order they
    // were selected.
    for (int i = 0; i < box->count(); ++i) {
        if (box->item(i)->isSelected()) keys << box->item(i)->data(Qt::UserRole).toString();
    }
    return keys;
}

void FillFilterBox(QComboBox* box, const QList<PickItem>& items) {
    box->blockSignals(true);
    box->clear();
    for (const PickItem& item : items) box->addItem(item.text, item.key);
    // Index -1 leaves no entry chosen, and because signals are blocked, no currentIndexChanged is
    // sent for it.
    box->setCurrentIndex(-1);
    box->blockSignals(false);
}

void FillChoiceBox(QComboBox* box, const QList<std::pair<QString, int>>& choices) {
    box->blockSignals(true);
    box->clear();
    for (const auto& [text, value] : choices) box->addItem(text, value);
    box->setCurrentIndex(-1);
    box->blockSignals(false);
}

int SelectedChoice(const QComboBox* box, int none) {
    // A negative index means nothing is chosen. Otherwise the result is the int stored with the
    // choice; for example, the choice ("All", 5) at index 0 gives 5.
    return box->currentIndex() < 0 ? none : box->currentData().toInt();
}

void ConnectFilterBox(QComboBox* box, QObject* context,
                      const std::function<void(const QString& typed)>& fill) {
    // Choosing an entry calls fill with an empty string, meaning no typed filter, and each edit
    // calls it with the typed text. lineEdit() exists only for an editable box.
    QObject::connect(box, &QComboBox::currentIndexChanged, context, [fill] { fill(QString()); });
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, context, fill);
}

CZovStatic* HelpLine(QWidget* parent, int id, const QString& text) {
    auto* help = NamedControl(new CZovStatic(text, parent), id);
    help->setWordWrap(true);
    const ThemeSettings& theme = GlobalThemeSettings();
    // The colour is passed together with whether the user set one, which is a nonzero
    // helpe_text_color_user.
    help->SetCustomColor(theme.helpe_text_color_user != 0, theme.helpe_text_color);
    return help;
}

}  // namespace quorvan
