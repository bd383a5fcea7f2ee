#include "forms/coursekinds/views/course_form_widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSize>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/number_spin.h"
#include "controls/opener.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/coursekinds/presenters/course_exchange.h"
#include "model/appearance_settings.h"

namespace quorvan {

namespace {
// The head-count arrows step up to this; a larger number typed into the box is kept.
constexpr int kHeadCountStepLimit = 999;
}  // namespace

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
    for (int row : list->SelectedRows()) keys << list->GetItemData(row);
    return keys;
}

QList<int> SelectedRowPositions(const CZovListCtrl* list) {
    QList<int> positions;
    for (const QString& key : SelectedRowKeys(list)) positions << key.toInt();
    return positions;
}

std::pair<QLineEdit*, QSpinBox*> AddPeriodBoxes(QBoxLayout* row, QWidget* parent, bool readOnly) {
    row->addWidget(NamedControl(new CZovStatic(QStringLiteral("节数"), parent), 1013));
    auto* periods = NamedControl(new QLineEdit(QStringLiteral("0"), parent), 1060);
    periods->setReadOnly(readOnly);
    periods->setMaximumWidth(60);
    row->addWidget(periods);
    auto* spin = NamedControl(NumberSpin(periods, parent, 0, 0), 1050);
    row->addWidget(spin);
    return {periods, spin};
}

QLineEdit* AddHeadCountBox(QBoxLayout* row, QWidget* parent, int labelId, int width) {
    row->addWidget(NamedControl(new CZovStatic(QStringLiteral("组合人数"), parent), labelId));
    auto* box = NamedControl(new QLineEdit(QStringLiteral("0"), parent), 1061);
    box->setMaximumWidth(width);
    row->addWidget(box);
    row->addWidget(NamedControl(NumberSpin(box, parent, 0, kHeadCountStepLimit), 1051));
    return box;
}

void ShowPeriodNumbers(QSpinBox* spin, QLineEdit* periodsBox, int limit, int periods) {
    ShowSpinValue(spin, periodsBox, 0, std::max(0, limit), periods);
}

void ShowBufferNumbers(QSpinBox* spin, QLineEdit* periodsBox, QLineEdit* headCountBox, int limit, int periods,
                       int headCount) {
    ShowPeriodNumbers(spin, periodsBox, limit, periods);
    headCountBox->setText(QString::number(headCount));
}

namespace {

// The bottom row of a head-count dialog, added to `layout`; answers the head-count box.
QLineEdit* AddHeadCountDialogRow(QDialog* dialog, QBoxLayout* layout, const QString& note,
                                 const std::function<void()>& modify) {
    auto* row = new QHBoxLayout;
    QLineEdit* headCount = AddHeadCountBox(row, dialog, 1014, 80);
    AddCommandButton(row, dialog, 1015, QStringLiteral("修改"), dialog, modify);
    if (!note.isEmpty()) row->addWidget(NamedControl(new CZovStatic(note, dialog), 1000));
    row->addStretch(1);
    AddCommandButton(row, dialog, 1, QStringLiteral("确定"), dialog, &QDialog::accept);
    AddCommandButton(row, dialog, 2, QStringLiteral("取消"), dialog, &QDialog::reject);
    layout->addLayout(row);
    return headCount;
}

}  // namespace

CourseHeadCountDialog::CourseHeadCountDialog(QWidget* parent, Prompt& prompt, const QString& title,
                                             const QList<std::pair<const char*, int>>& columns,
                                             const QString& note, const QSize& size)
    : CZovDialog(parent), prompt_(prompt) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    list_ = CourseReportList(this, 1010, columns);
    layout->addWidget(list_, 1);
    headCount_ = AddHeadCountDialogRow(this, layout, note, [this] { OnModify(); });
    resize(size);
}

void CourseHeadCountDialog::accept() {
    // OK reads the head-count box: a box without a whole number keeps the dialog open.
    int typed = 0;
    if (!ReadIntBox(headCount_->text(), typed, prompt_)) {
        headCount_->setFocus();
        return;
    }
    CZovDialog::accept();
}

void ShowPickItems(CZovListBox* box, const QList<PickItem>& items) {
    box->ResetContent();
    for (const PickItem& item : items) {
        auto* row = new QListWidgetItem(item.text, box);
        row->setData(Qt::UserRole, item.key);
        box->UpdateHorizontalExtent(item.text);
    }
}

void ShowPickItemsQuietly(CZovListBox* box, const QList<PickItem>& items) {
    box->blockSignals(true);
    ShowPickItems(box, items);
    box->blockSignals(false);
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

void ConnectFilterBox(QComboBox* box, QObject* context,
                      const std::function<void(const QString& typed)>& fill) {
    QObject::connect(box, &QComboBox::currentIndexChanged, context, [fill] { fill(QString()); });
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, context, fill);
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

CoursePickColumns MakeCoursePickColumns(QWidget* parent, const CoursePickIds& ids) {
    CoursePickColumns p;
    p.grid = new QGridLayout;
    p.grid->addWidget(NamedControl(new CZovStatic(QStringLiteral("班级"), parent), ids.classLabel), 0, 0);
    p.grid->addWidget(NamedControl(new CZovStatic(QStringLiteral("科目"), parent), 1003), 0, 1);
    p.grid->addWidget(NamedControl(new CZovStatic(QStringLiteral("教师"), parent), ids.teacherLabel), 0, 2);
    p.grid->addWidget(NamedControl(new CZovStatic(QStringLiteral("教室(类别)"), parent), 1006), 0, 3);
    p.grades = NamedControl(new QComboBox(parent), ids.grades);
    p.kinds = NamedControl(new QComboBox(parent), ids.kinds);
    p.kinds->setEditable(true);
    p.groups = NamedControl(new QComboBox(parent), ids.groups);
    p.groups->setEditable(true);
    p.grid->addWidget(p.grades, 1, 0);
    p.grid->addWidget(p.kinds, 1, 1);
    p.grid->addWidget(p.groups, 1, 2);
    p.classes = NamedControl(new CZovListBox(parent), 1049);
    p.classes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    p.subjects = NamedControl(new CZovListBox(parent), 1058);
    p.teachers = NamedControl(new CZovListBox(parent), 1057);
    p.roomKinds = NamedControl(new CZovListBox(parent), 1042);
    p.grid->addWidget(p.classes, 2, 0);
    p.grid->addWidget(p.subjects, 2, 1);
    p.grid->addWidget(p.teachers, 2, 2);
    p.grid->addWidget(p.roomKinds, 1, 3, 2, 1);
    for (QWidget* pick : std::initializer_list<QWidget*>{p.grades, p.kinds, p.groups, p.classes, p.subjects,
                                                         p.teachers, p.roomKinds}) {
        pick->setMaximumWidth(170);
    }
    for (int c = 0; c < 4; ++c) p.grid->setColumnMinimumWidth(c, 120);
    p.grid->setRowStretch(2, 1);
    return p;
}

QHBoxLayout* CourseExchangeRow(QWidget* parent, CourseExchange& exchange, int importId, int exportId,
                               int boxId) {
    auto* row = new QHBoxLayout;
    auto* across = NamedControl(new CZovCheckBox(QStringLiteral("班级科目横向导入导出"), parent), boxId);
    auto* import = NamedControl(new CZovButton(QStringLiteral("导 入"), parent), importId);
    auto* exporting = NamedControl(new CZovButton(QStringLiteral("导 出"), parent), exportId);
    QObject::connect(import, &QAbstractButton::clicked, parent, [&exchange, across] {
        const QString path = ChooseSpreadsheetFile(exchange.ImportTitle(), exchange.ImportFileName());
        if (!path.isEmpty()) exchange.Import(path, across->isChecked(), CurrentOpener());
    });
    QObject::connect(exporting, &QAbstractButton::clicked, parent,
                     [&exchange, across] { exchange.Export(across->isChecked(), CurrentOpener()); });
    row->addWidget(across);
    row->addWidget(import);
    row->addWidget(exporting);
    row->addStretch(1);
    return row;
}

}  // namespace quorvan
