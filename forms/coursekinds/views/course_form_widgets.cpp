#include "forms/coursekinds/views/course_form_widgets.h"

#include <QComboBox>

#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "model/appearance_settings.h"

namespace quorvan {

CZovListCtrl* CourseReportList(QWidget* parent, int id, const QList<std::pair<const char*, int>>& columns) {
    auto* list = NamedControl(new CZovListCtrl(parent), id);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < columns.size(); ++i) {
        list->InsertColumn(i, QString::fromUtf8(columns[i].first), columns[i].second);
    }
    return list;
}

void ShowCourseRows(CZovListCtrl* list, const QList<FormRow>& rows) {
    list->setUpdatesEnabled(false);
    list->DeleteAllItems();
    for (int i = 0; i < rows.size(); ++i) {
        list->InsertItem(i, rows[i].cells.value(0));
        list->SetItemData(i, rows[i].key);
        for (int c = 1; c < rows[i].cells.size(); ++c) list->SetItemText(i, c, rows[i].cells[c]);
    }
    list->setUpdatesEnabled(true);
}

QStringList SelectedRowKeys(const CZovListCtrl* list) {
    QStringList keys;
    for (int row : list->SelectedRows()) keys << list->GetItemData(row);
    return keys;
}

void ShowPickItems(CZovListBox* box, const QList<PickItem>& items) {
    box->ResetContent();
    for (const PickItem& item : items) {
        auto* row = new QListWidgetItem(item.text, box);
        row->setData(Qt::UserRole, item.key);
        box->UpdateHorizontalExtent(item.text);
    }
}

QString CurrentPickKey(const CZovListBox* box) {
    const QListWidgetItem* item = box->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

QStringList SelectedPickKeys(const CZovListBox* box) {
    QStringList keys;
    for (int i = 0; i < box->count(); ++i) {
        if (box->item(i)->isSelected()) keys << box->item(i)->data(Qt::UserRole).toString();
    }
    return keys;
}

void FillFilterBox(QComboBox* box, const QList<PickItem>& items) {
    box->blockSignals(true);
    box->clear();
    for (const PickItem& item : items) box->addItem(item.text, item.key);
    box->setCurrentIndex(-1);
    box->blockSignals(false);
}

void FillKindBox(QComboBox* box) {
    box->blockSignals(true);
    box->clear();
    for (const auto& [text, kind] : SubjectKindChoices()) box->addItem(text, kind);
    box->setCurrentIndex(-1);
    box->blockSignals(false);
}

int SelectedKind(const QComboBox* box) {
    return box->currentIndex() < 0 ? kAllKinds : box->currentData().toInt();
}

CZovStatic* CourseHelpLine(QWidget* parent, int id, const QString& text) {
    auto* help = NamedControl(new CZovStatic(text, parent), id);
    help->setWordWrap(true);
    const ThemeSettings& theme = GlobalThemeSettings();
    help->SetCustomColor(theme.helpe_text_color_user != 0, theme.helpe_text_color);
    return help;
}

}  // namespace quorvan
