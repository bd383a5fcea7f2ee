/*
 * Builds the item-room, room-class and item-teacher link forms on BasicFormView. Each form has a
 * single-choice picking list on the left, a multi-choice list beside it, and the base form's pair
 * list. Choosing in the left list hands that number to the presenter and refills the pair list.
 * Add sends the left choice with every right choice, and Delete sends the base form's selected
 * keys. Each refill of the left list blocks its signals, clears the presenter's selection and
 * refills the pair list once. The room-class and item-teacher forms can show their pairs as icons
 * through ExamIconView.
 */
#include "exams/views/exam_link_views.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QSpinBox>

#include "controls/zov_button.h"
#include "exams/views/exam_view_widgets.h"

namespace quorvan {

namespace {

// Makes a picking list named after id and inserts it at position at in the row. With several it
// allows shift and ctrl multi-selection; otherwise it keeps Qt's default single selection.
QListWidget* ExamPickList(BasicFormView* view, QHBoxLayout* row, int at, int id, bool several) {
    auto* list = new QListWidget(view);
    list->setObjectName(QString::number(id));
    list->setMaximumWidth(140);
    if (several) list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    row->insertWidget(at, list);
    return list;
}

}  // namespace

// ---- item rooms ----

CXiangmuKaochangView::CXiangmuKaochangView(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, parent, 1010), presenter_(doc, TheFormPrompt()) {
    AddLabel(1000, QStringLiteral("项目"), 0, 0);
    sessions_ = AddCombo(1151, 0, 1);
    AddLabel(1003, QStringLiteral("考场"), 0, 2);
    AddLabel(1004, QStringLiteral("监考人数"), 0, 3);
    // The count spin starts at 1 within 0 to 100 and is read only when Add is pressed.
    number_ = new QSpinBox(this);
    number_->setObjectName(QString::number(1027));
    number_->setRange(0, 100);
    number_->setValue(1);
    Fields()->addWidget(number_, 0, 4);
    AddLabel(1006, QStringLiteral("人"), 0, 5);
    // Items take one choice and rooms several, so one Add links one item to every selected room.
    // Both lists go into the list row at positions 0 and 1, ahead of what the row already holds.
    items_ = ExamPickList(this, ListRow(), 0, 1040, false);
    rooms_ = ExamPickList(this, ListRow(), 1, 1041, true);
    AddButton(1009, QStringLiteral("增加"), &CXiangmuKaochangView::OnAdd);
    AddButton(1011, QStringLiteral("删除"), &CXiangmuKaochangView::OnDelete);
    AddButton(1170, QStringLiteral("导入"), &CXiangmuKaochangView::OnImport);
    AddButton(1277, QStringLiteral("导出"), &CXiangmuKaochangView::OnExport);
    // Picking a session rebuilds the item list for that session.
    connect(sessions_, &QComboBox::activated, this, [this] { FillItems(); });
    // The chosen item becomes the presenter's selection before the pair list is refilled, so the
    // list follows it. When no item is selected, the selection passed is none.
    connect(items_, &QListWidget::itemSelectionChanged, this, [this] {
        presenter_.SelectItem(ChosenExamEntry(items_));
        FillList();
    });
    SetMinimumFormSize(600, 350);
}

// Fills sessions and rooms, then items. FillExamEntries leaves the session combo with no choice,
// so FillItems asks the presenter for the items of no session.
void CXiangmuKaochangView::FillBoxes() {
    FillExamEntries(sessions_, presenter_.SessionEntries());
    FillExamEntries(rooms_, presenter_.RoomEntries());
    FillItems();
}

void CXiangmuKaochangView::FillItems() {
    // Clearing and refilling could otherwise emit itemSelectionChanged and refill the pair list
    // for a stale choice. Here the selection is cleared once and the pair list refilled once
    // below.
    const QSignalBlocker block(items_);
    FillExamEntries(items_, presenter_.ItemEntries(ChosenExamEntry(sessions_)));
    presenter_.SelectItem(std::nullopt);
    FillList();
}

// Sends the first selected item (none when nothing is selected), every selected room number in
// list order, and the spin value.
void CXiangmuKaochangView::OnAdd() {
    presenter_.Add(ChosenExamEntry(items_), ChosenExamEntries(rooms_), number_->value());
}
void CXiangmuKaochangView::OnDelete() { presenter_.Delete(SelectedKeys()); }

// An empty path from ChooseImportFile is taken as no file chosen, and nothing is imported.
void CXiangmuKaochangView::OnImport() {
    const QString path = ChooseImportFile(QStringLiteral("导入项目--考场"));
    if (!path.isEmpty()) presenter_.Import(path);
}

void CXiangmuKaochangView::OnExport() { SaveExport(presenter_.ExportSheet()); }

// ---- room classes ----

CKaochangBanjiView::CKaochangBanjiView(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, parent), presenter_(doc, TheFormPrompt()) {
    AddLabel(1000, QStringLiteral("考场"), 0, 0);
    AddLabel(1003, QStringLiteral("班级"), 0, 1);
    grades_ = AddCombo(1152, 0, 2);
    // Rooms take one choice and classes several. The icon view is added after both with stretch 1,
    // so it takes the rest of the row.
    rooms_ = ExamPickList(this, ListRow(), 0, 1040, false);
    classes_ = ExamPickList(this, ListRow(), 1, 1041, true);
    // The icon view is built over the base form's pair list List(). ListFilled decides which of
    // the two is visible.
    icons_ = new ExamIconView(List(), this);
    icons_->setObjectName(QStringLiteral("1008_icons"));
    ListRow()->addWidget(icons_, 1);
    AddButton(1009, QStringLiteral("增加"), &CKaochangBanjiView::OnAdd);
    AddButton(1011, QStringLiteral("删除"), &CKaochangBanjiView::OnDelete);
    AddButton(1170, QStringLiteral("导入"), &CKaochangBanjiView::OnImport);
    AddButton(1277, QStringLiteral("导出"), &CKaochangBanjiView::OnExport);
    // Both second-mode buttons are created under their numbers but hidden, so this form shows one
    // import and one export.
    MakeButton(1171, QStringLiteral("导入(方式2)"))->hide();
    MakeButton(1278, QStringLiteral("导出(方式2)"))->hide();
    connect(grades_, &QComboBox::activated, this, [this] { FillClasses(); });
    connect(rooms_, &QListWidget::itemSelectionChanged, this, [this] {
        presenter_.SelectRoom(ChosenExamEntry(rooms_));
        FillList();
    });
    // Double-clicking a class links just that class to the chosen room, without using the class
    // list's selection.
    connect(classes_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        presenter_.Add(ChosenExamEntry(rooms_), {item->data(Qt::UserRole).toInt()});
    });
    SetMinimumFormSize(600, 350);
}

// Fills grades first, then classes for no grade, because the grade combo was just reset. Rooms are
// filled with signals blocked so the selection handler does not run. The presenter's room is then
// cleared and the pair list refilled once.
void CKaochangBanjiView::FillBoxes() {
    FillExamEntries(grades_, presenter_.GradeEntries());
    FillClasses();
    const QSignalBlocker block(rooms_);
    FillExamEntries(rooms_, presenter_.RoomEntries());
    presenter_.SelectRoom(std::nullopt);
    FillList();
}

// Shows the rows as class icons labelled from kIconTextColumn when the presenter asks for icons,
// otherwise the plain pair list. ShowRows reads the rows already in the list.
void CKaochangBanjiView::ListFilled() {
    icons_->ShowRows(presenter_.ShowsIcons(), KaochangBanjiFormPresenter::kIconTextColumn, ExamClassIcon());
}

// Refilled without a blocker because only double-clicks on this list are handled, not selection
// changes.
void CKaochangBanjiView::FillClasses() {
    FillExamEntries(classes_, presenter_.ClassEntries(ChosenExamEntry(grades_)));
}

// Links every selected class to the first selected room.
void CKaochangBanjiView::OnAdd() { presenter_.Add(ChosenExamEntry(rooms_), ChosenExamEntries(classes_)); }
void CKaochangBanjiView::OnDelete() { presenter_.Delete(SelectedKeys()); }

void CKaochangBanjiView::OnImport() {
    const QString path = ChooseImportFile(QStringLiteral("导入考场--班级"));
    if (!path.isEmpty()) presenter_.Import(path);
}

void CKaochangBanjiView::OnExport() { SaveExport(presenter_.ExportSheet()); }

// ---- item teachers ----

CXiangmuTeacherView::CXiangmuTeacherView(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, parent), presenter_(doc, TheFormPrompt()) {
    AddLabel(1000, QStringLiteral("项目"), 0, 0);
    sessions_ = AddCombo(1151, 0, 1);
    AddLabel(1003, QStringLiteral("教师"), 0, 2);
    groups_ = AddCombo(1091, 0, 3);
    // Items take one choice and teachers several; the icon view follows them in the row.
    items_ = ExamPickList(this, ListRow(), 0, 1040, false);
    teachers_ = ExamPickList(this, ListRow(), 1, 1041, true);
    icons_ = new ExamIconView(List(), this);
    icons_->setObjectName(QStringLiteral("1008_icons"));
    ListRow()->addWidget(icons_, 1);
    AddButton(1009, QStringLiteral("增加"), &CXiangmuTeacherView::OnAdd);
    AddButton(1011, QStringLiteral("删除"), &CXiangmuTeacherView::OnDelete);
    // The mode 1 buttons call the presenter's grid import and export; the mode 2 buttons call its
    // list import and export.
    AddButton(1170, QStringLiteral("导入(方式1)"), &CXiangmuTeacherView::OnImportGrid);
    AddButton(1171, QStringLiteral("导入(方式2)"), &CXiangmuTeacherView::OnImportLists);
    AddButton(1277, QStringLiteral("导出(方式1)"), &CXiangmuTeacherView::OnExportGrid);
    AddButton(1278, QStringLiteral("导出(方式2)"), &CXiangmuTeacherView::OnExportLists);
    connect(sessions_, &QComboBox::activated, this, [this] { FillItems(); });
    connect(groups_, &QComboBox::activated, this, [this] { FillTeachers(); });
    connect(items_, &QListWidget::itemSelectionChanged, this, [this] {
        presenter_.SelectItem(ChosenExamEntry(items_));
        FillList();
    });
    SetMinimumFormSize(600, 350);
}

// Both combos are left with no choice, so teachers and items are listed for no group and no
// session. FillItems comes last and ends by refilling the pair list.
void CXiangmuTeacherView::FillBoxes() {
    FillExamEntries(sessions_, presenter_.SessionEntries());
    FillExamEntries(groups_, presenter_.GroupEntries());
    FillTeachers();
    FillItems();
}

void CXiangmuTeacherView::FillItems() {
    const QSignalBlocker block(items_);
    FillExamEntries(items_, presenter_.ItemEntries(ChosenExamEntry(sessions_)));
    presenter_.SelectItem(std::nullopt);
    FillList();
}

// ShowsIcons is called on the presenter type here, so the icon choice does not depend on this
// presenter's state.
void CXiangmuTeacherView::ListFilled() {
    icons_->ShowRows(XiangmuTeacherFormPresenter::ShowsIcons(), XiangmuTeacherFormPresenter::kIconTextColumn,
                     ExamTeacherIcon());
}

void CXiangmuTeacherView::FillTeachers() {
    FillExamEntries(teachers_, presenter_.TeacherEntries(ChosenExamEntry(groups_)));
}

void CXiangmuTeacherView::OnAdd() { presenter_.Add(ChosenExamEntry(items_), ChosenExamEntries(teachers_)); }
void CXiangmuTeacherView::OnDelete() { presenter_.Delete(SelectedKeys()); }

void CXiangmuTeacherView::OnImportGrid() {
    const QString path = ChooseImportFile(QStringLiteral("导入项目--教师"));
    if (!path.isEmpty()) presenter_.ImportGrid(path);
}

// Uses the same dialog title as the grid import; only the presenter call differs.
void CXiangmuTeacherView::OnImportLists() {
    const QString path = ChooseImportFile(QStringLiteral("导入项目--教师"));
    if (!path.isEmpty()) presenter_.ImportLists(path);
}

void CXiangmuTeacherView::OnExportGrid() { SaveExport(presenter_.ExportGrid()); }
void CXiangmuTeacherView::OnExportLists() { SaveExport(presenter_.ExportLists()); }

}  // namespace quorvan
