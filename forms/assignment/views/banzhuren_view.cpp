/*
 * Builds the head-teacher window and links its controls to a BanzhurenForm presenter, then follows
 * the document's hints. The view keeps no rows of its own: each Fill method asks the presenter and
 * redraws one control, and OnHint uses RefreshOn to choose which of them run. Commands read the
 * picks, the selected rows and the boxes and hand them to the presenter. A selected row copies its
 * periods and type into the boxes, and the stored periods_ field is what Add and Modify receive.
 */
#include "forms/assignment/views/banzhuren_view.h"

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
#include "platform/opener.h"
#include "sheet/sheet_export.h"

namespace quorvan {

// A null prompt falls back to TheFormPrompt(); prompt_ is declared before form_, so it is set
// before form_ is built from it.
CBanzhurenView::CBanzhurenView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent), doc_(doc), prompt_(prompt ? *prompt : TheFormPrompt()), form_(doc, prompt_) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 6, 5, 10);
    auto* buttons = new QHBoxLayout;
    // Each button gets its control id and is connected to one command member, in the order they
    // appear.
    auto button = [&](int id, const char* text, void (CBanzhurenView::*command)()) {
        auto* b = NamedControl(new CZovButton(QString::fromUtf8(text), this), id);
        connect(b, &QAbstractButton::clicked, this, command);
        buttons->addWidget(b);
    };
    button(1009, "增加", &CBanzhurenView::OnAdd);
    button(1010, "修改", &CBanzhurenView::OnModify);
    button(1011, "删除", &CBanzhurenView::OnDelete);
    button(1170, "导入(增加)", &CBanzhurenView::OnImport);
    button(1171, "导入(修改)", &CBanzhurenView::OnImportModify);
    button(1277, "导出", &CBanzhurenView::OnExport);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    // The line control is only placed in the layout; the view keeps no pointer to it.
    outer->addWidget(NamedControl(new CZovLineCtrl(this), 1005));

    auto* body = new QGridLayout;
    outer->addLayout(body, 1);
    grades_ = NamedControl(new QComboBox(this), 1054);
    groups_ = NamedControl(new QComboBox(this), 1056);
    // The group box is editable, and ConnectFilterBox passes the typed text to FillTeacherList, so
    // typing refilters the teachers.
    groups_->setEditable(true);
    classes_ = NamedControl(new CZovListBox(this), 1049);
    teachers_ = NamedControl(new CZovListBox(this), 1057);
    for (QWidget* pick : std::initializer_list<QWidget*>{grades_, groups_, classes_, teachers_})
        pick->setMaximumWidth(140);
    body->addWidget(grades_, 0, 0);
    body->addWidget(groups_, 0, 1);
    body->addWidget(classes_, 1, 0);
    body->addWidget(teachers_, 1, 1);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(NamedControl(new CZovStatic(QStringLiteral("补贴节数"), this), 1000));
    periodsBox_ = NamedControl(new QLineEdit(QStringLiteral("0"), this), 1078);
    periodsBox_->setMaximumWidth(70);
    boxes->addWidget(periodsBox_);
    boxes->addSpacing(12);
    boxes->addWidget(NamedControl(new CZovStatic(QStringLiteral("班主任类别"), this), 1001));
    types_ = NamedControl(new QComboBox(this), 1053);
    types_->setMinimumWidth(100);
    boxes->addWidget(types_);
    boxes->addStretch(1);
    body->addLayout(boxes, 0, 2);
    list_ = ReportList(this, 1008, BanzhurenForm::Columns());
    body->addWidget(list_, 1, 2);
    body->setColumnStretch(2, 1);
    body->setRowStretch(1, 1);
    setMinimumSize(480, 350);

    // A change of grade refills the class list for the newly selected grade.
    connect(grades_, &QComboBox::currentIndexChanged, this, [this] { FillBanjiList(); });
    ConnectFilterBox(groups_, this, [this](const QString& typed) { FillTeacherList(typed); });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { RowSelected(); });
    // The observer is added last because OnHint fills controls that must already exist; the
    // destructor removes it by the id kept here.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

CBanzhurenView::~CBanzhurenView() { doc_.RemoveObserver(observer_); }

// The filters are filled before the class and teacher lists, because those lists read the filters'
// selected keys.
void CBanzhurenView::InitialUpdate() {
    FillBanzhurenList();
    FillFilters();
    FillBanjiList();
    FillTeacherList();
    FillTypeBox();
}

void CBanzhurenView::OnHint(int hint) {
    const int refresh = BanzhurenForm::RefreshOn(hint);
    if (refresh & BanzhurenForm::kList) FillBanzhurenList();
    if (refresh & BanzhurenForm::kClassList) FillBanjiList();
    if (refresh & BanzhurenForm::kTypeBox) FillTypeBox();
    if (refresh & BanzhurenForm::kTeacherList) FillTeacherList();
    if (refresh & BanzhurenForm::kFilters) FillFilters();
}

void CBanzhurenView::FillBanzhurenList() {
    // Signals are blocked so that redrawing the rows does not fire itemSelectionChanged and let
    // RowSelected overwrite the boxes.
    list_->blockSignals(true);
    ShowFormRows(list_, form_.Rows());
    list_->blockSignals(false);
}

void CBanzhurenView::FillFilters() {
    FillFilterBox(grades_, form_.GradeChoices());
    FillFilterBox(groups_, form_.GroupChoices());
}

void CBanzhurenView::FillBanjiList() { ShowPickItems(classes_, form_.Classes(SelectedComboKey(grades_))); }

void CBanzhurenView::FillTeacherList(const QString& typed) {
    ShowPickItems(teachers_, form_.Teachers(SelectedComboKey(groups_), typed));
}

void CBanzhurenView::FillTypeBox() {
    types_->clear();
    for (const PickItem& item : form_.Types()) types_->addItem(item.text, item.key);
    // The type box starts with no selection, so SelectedType has nothing to report until the user
    // picks a type or a row is selected.
    types_->setCurrentIndex(-1);
}

void CBanzhurenView::RowSelected() {
    const int row = list_->CurrentRow();
    if (row < 0) return;
    // The row's item data is its key; periods_ is updated along with the box so that the field and
    // the box agree.
    const BanzhurenEdits edits = form_.EditsOf(list_->GetItemData(row));
    periods_ = edits.periods;
    periodsBox_->setText(QString::number(edits.periods));
    // A row without a type leaves the type box without a selection.
    types_->setCurrentIndex(edits.type.isEmpty() ? -1 : types_->findData(edits.type));
}

QString CBanzhurenView::SelectedType() const { return SelectedComboKey(types_); }

bool CBanzhurenView::ReadPeriods() { return ReadDoubleBox(periodsBox_->text(), periods_, prompt_); }

void CBanzhurenView::OnAdd() {
    const QString banji = CurrentPickKey(classes_);
    const QString teacher = CurrentPickKey(teachers_);
    // The periods box is read only when both a class and a teacher are picked; otherwise Add gets
    // the stored periods_ with the empty key. A failed read stops here and changes nothing.
    if (!banji.isEmpty() && !teacher.isEmpty() && !ReadPeriods()) return;
    form_.Add(banji, teacher, periods_, SelectedType());
}

void CBanzhurenView::OnModify() {
    const QStringList keys = SelectedRowKeys(list_);
    // Only a single selected row reads the periods box; with none or several, Modify gets the
    // stored periods_ as it is.
    if (keys.size() == 1 && !ReadPeriods()) return;
    form_.Modify(keys, periods_, SelectedType());
}

void CBanzhurenView::OnDelete() { form_.Delete(SelectedRowKeys(list_)); }

void CBanzhurenView::OnImport() {
    // Both imports open the same chooser; the flag passed to Import is false here and true for
    // 导入(修改).
    const QString path =
        ChooseSpreadsheetFile(QStringLiteral("导入班主任信息"), QStringLiteral("班主任设置.xls"));
    if (!path.isEmpty()) form_.Import(path, false);
}

void CBanzhurenView::OnImportModify() {
    const QString path =
        ChooseSpreadsheetFile(QStringLiteral("导入班主任信息"), QStringLiteral("班主任设置.xls"));
    if (!path.isEmpty()) form_.Import(path, true);
}

void CBanzhurenView::OnExport() {
    // The sheet is saved under the form's title and then opened.
    SaveAndOpenExport(form_.ExportSheet(), form_.Title(), prompt_, CurrentOpener());
}

}  // namespace quorvan
