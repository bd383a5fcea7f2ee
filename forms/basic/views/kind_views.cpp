/*
 * Provides the shared full-name and short-name boxes and three list forms built on them: room
 * kinds (names plus a room count, with add, modify and delete), rooms (names plus a capacity, with
 * modify, import-modify and export) and research groups (one name only). Each constructor places
 * its controls under numeric object ids. Each RowSelected override first lets NamedFormView fill
 * the name boxes from the selected row, then fills its own number box. Each command reads the
 * boxes and hands them to the form's presenter, which owns the rows and does the storing.
 */
#include "forms/basic/views/kind_views.h"

#include <QLabel>
#include <QLineEdit>

#include "controls/zov_list_ctrl.h"

namespace quorvan {

// ---- the name boxes ----

NamedFormView::NamedFormView(CCourseDoc& doc, QWidget* parent) : BasicFormView(doc, parent) {
    // Labels 1000 and 1003 are looked up again by these ids when the research-group form renames
    // one and hides the other.
    AddLabel(1000, QStringLiteral("全称"), 0, 0);
    fullName_ = AddEdit(1001, 0, 1);
    AddLabel(1003, QStringLiteral("简称"), 0, 2);
    shortName_ = AddEdit(1002, 0, 3);
}

// RowOf gives a negative index for a key the presenter does not know, which turns into nullptr
// here, so callers fill nothing for a stale or empty key.
const FormRow* NamedFormView::SelectedRow(const QString& key) {
    const BasicFormPresenter& presenter = FormPresenter();
    const int row = presenter.RowOf(key);
    return row >= 0 ? &presenter.Rows()[row] : nullptr;
}

void NamedFormView::RowSelected(const QString& key) {
    // For an unknown key the boxes keep whatever they held before.
    if (const FormRow* row = SelectedRow(key)) {
        fullName_->setText(row->cells.value(1));
        shortName_->setText(row->cells.value(2));
    }
}

void NamedFormView::ClearNames() {
    fullName_->clear();
    shortName_->clear();
    fullName_->setFocus();
}

QString NamedFormView::FullName() const { return fullName_->text(); }
QString NamedFormView::ShortName() const { return shortName_->text(); }

// ---- room kinds ----

CJiaoshiInfoView::CJiaoshiInfoView(CCourseDoc& doc, QWidget* parent) : NamedEditView(doc, parent) {
    AddLabel(1004, QStringLiteral("间数"), 0, 4);
    count_ = AddNumberEdit(1016, 1019, 0, 5, 0, 100);
    AddEditButtons();
    AddHelp(1187, QStringLiteral("教室/场地(类别):是一类场地/教室的总称,如微机室是总类别,微机室有5间,"
                                 "每一间微机室就是具体的场地(子)。"));
    AddHelp(1188,
            QStringLiteral(
                "当某个课程设置了微机室(类别),那么在排课时会在这5间微机室里面随机选择满足条件的某一间；"));
    AddHelp(1189,
            QStringLiteral("如果要指定在某一间微机室,可以把这间微机室单独列为一类,其教室间数为1即可。"));
    SetMinimumFormSize(kLaptopFormWidth, 350);
}

void CJiaoshiInfoView::RowSelected(const QString& key) {
    NamedFormView::RowSelected(key);
    if (const FormRow* row = SelectedRow(key)) {
        // The room count is taken from the row's fourth cell by LeadingInteger, not asked of the
        // presenter. It is kept in rooms_ as well as shown in the box.
        rooms_ = static_cast<int>(LeadingInteger(row->cells.value(3)));
        count_->setText(QString::number(rooms_));
    }
}

// A room count that is no integer is told and stops the command: nothing is stored.
void CJiaoshiInfoView::OnAdd() {
    if (!ReadIntBox(count_->text(), rooms_, GetPrompt())) return;
    // The names are cleared only when the presenter accepts the add. A refused add leaves the
    // typed names in place so they can be corrected.
    if (presenter_.Add(FullName(), ShortName(), rooms_)) ClearNames();
}

void CJiaoshiInfoView::OnModify() {
    if (!ReadIntBox(count_->text(), rooms_, GetPrompt())) return;
    // Every selected key is passed; the presenter decides how several selected rows are handled.
    presenter_.Modify(SelectedKeys(), FullName(), ShortName(), rooms_);
}

// ---- rooms ----

CJiaoshiBanjiInfoView::CJiaoshiBanjiInfoView(CCourseDoc& doc, QWidget* parent)
    : NamedFormView(doc, parent), presenter_(doc, TheFormPrompt()) {
    AddLabel(1006, QStringLiteral("人数"), 0, 4);
    capacity_ = AddNumberEdit(1004, 1019, 0, 5, 0, 100);
    AddButton(1010, QStringLiteral("修改"), &CJiaoshiBanjiInfoView::OnModify);
    AddButton(1278, QStringLiteral("导入修改"), &CJiaoshiBanjiInfoView::OnImportModify);
    AddButton(1277, QStringLiteral("导出"), &CJiaoshiBanjiInfoView::OnExport);
    AddHelp(1187,
            QStringLiteral(
                "教室/场地(具体):就是实际的上课地方,由增加教室/场地(类别)时自动添加,这里只可以修改名称。"));
    // With single selection, the capacity shown and the one modified always belong to one room.
    List()->setSelectionMode(QAbstractItemView::SingleSelection);
    SetMinimumFormSize(kLaptopFormWidth, 350);
}

void CJiaoshiBanjiInfoView::RowSelected(const QString& key) {
    NamedFormView::RowSelected(key);
    // The capacity comes from the presenter rather than from the list text.
    value_ = presenter_.CapacityOf(key);
    capacity_->setText(QString::number(value_));
}

// A capacity that is no integer is told and stops the command: nothing is stored.
void CJiaoshiBanjiInfoView::OnModify() {
    if (!ReadIntBox(capacity_->text(), value_, GetPrompt())) return;
    presenter_.Modify(SelectedKeys(), FullName(), ShortName(), value_);
}

void CJiaoshiBanjiInfoView::OnExport() { SaveExport(presenter_.ExportSheet()); }

void CJiaoshiBanjiInfoView::OnImportModify() {
    const QString path = ChooseImportFile(QStringLiteral("导入教室信息"));
    // An empty path means the file choice was cancelled, so nothing is imported.
    if (!path.isEmpty()) presenter_.ImportModify(path);
}

// ---- research groups ----

CJiaoyanInfoView::CJiaoyanInfoView(CCourseDoc& doc, QWidget* parent) : NamedEditView(doc, parent) {
    // A group has a name only ("名称"); its short-name box and label stay hidden.
    findChild<QLabel*>(QStringLiteral("1000"))->setText(QStringLiteral("名称"));
    findChild<QLabel*>(QStringLiteral("1003"))->hide();
    // The box still exists, so ShortName() keeps reading it. It stays empty because it is hidden,
    // selection clears it and ClearNames clears it.
    shortName_->hide();
    AddEditButtons();
    AddHelp(1187, QStringLiteral("教研组只是为了管理教师方便,对教师能上什么课、教师的排课等没有任何影响"));
    AddHelp(1188, QStringLiteral("例如可以对教师以教研组过滤，只显示某个教研组内的教师方便查找。"));
    SetMinimumFormSize(600, 350);
}

void CJiaoyanInfoView::RowSelected(const QString& key) {
    NamedFormView::RowSelected(key);
    shortName_->clear();  // the list shows no short name
}

void CJiaoyanInfoView::OnAdd() {
    if (presenter_.Add(FullName(), ShortName())) ClearNames();
}

void CJiaoyanInfoView::OnModify() { presenter_.Modify(SelectedKeys(), FullName(), ShortName()); }

}  // namespace quorvan
