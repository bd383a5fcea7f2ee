/*
 * Runs the teacher form. The constructor lays out the id, names, base periods, the group,
 * secondary group and title boxes, the phone field, the buttons and the help lines. Commands pass
 * the boxes' values to the TeacherFormPresenter, which stores them and tells the user about
 * problems. FillBoxes loads the three combo boxes from the presenter, a row selection copies that
 * teacher's values back, and a filled list updates the count line. Edits() is where both add and
 * modify turn the base-period text into a number, so a bad number stops them there.
 */
#include "forms/basic/views/teacher_info_view.h"

#include <QComboBox>
#include <QLineEdit>

#include "controls/zov_check_box.h"
#include "controls/zov_static.h"
#include "exchange/imports/teacher_import.h"

namespace quorvan {

namespace {

// Rebuilds a box from the entries, with each id as item data, and leaves nothing chosen, so an
// untouched box reads as no choice.
void FillTeacherBox(QComboBox* box, const QList<BoxEntry>& entries) {
    box->clear();
    for (const BoxEntry& entry : entries) box->addItem(entry.text, entry.id);
    box->setCurrentIndex(-1);
}

}  // namespace

CTeacherInfoView::CTeacherInfoView(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, parent), presenter_(doc, TheFormPrompt()) {
    AddLabel(1014, QStringLiteral("ID(*)"), 0, 0);
    typedId_ = AddEdit(1007, 0, 1);
    autoId_ = AddAutoIdCheck(typedId_, 0, 2);
    AddLabel(1000, QStringLiteral("姓名(*)"), 0, 3);
    fullName_ = AddEdit(1001, 0, 4);
    AddLabel(1003, QStringLiteral("简称"), 0, 5);
    shortName_ = AddEdit(1002, 0, 6);
    AddLabel(1018, QStringLiteral("基本课时"), 0, 7);
    // Base periods may be a fraction: the box takes any number, its arrows write whole ones.
    base_ = AddNumberEdit(1017, 1019, 0, 8, 0, 100, true);
    base_->setValidator(nullptr);
    base_->setText(QStringLiteral("0"));
    AddLabel(1004, QStringLiteral("教研组(*)"), 1, 0);
    groups_ = AddCombo(1021, 1, 1);
    AddLabel(1016, QStringLiteral("次要分组"), 1, 3);
    secondGroups_ = AddCombo(1023, 1, 4);
    AddLabel(1020, QStringLiteral("职称"), 1, 5);
    titles_ = AddCombo(1024, 1, 6);
    AddLabel(1013, QStringLiteral("电话"), 1, 7);
    phone_ = AddEdit(1006, 1, 8);
    AddButton(1063, QStringLiteral("查询"), &CTeacherInfoView::OnQuery);
    AddButton(1009, QStringLiteral("增加"), &CTeacherInfoView::OnAdd);
    AddButton(1010, QStringLiteral("修改"), &CTeacherInfoView::OnModify);
    AddButton(1011, QStringLiteral("删除"), &CTeacherInfoView::OnDelete);
    AddButton(1170, QStringLiteral("导入(增加)"), &CTeacherInfoView::OnImport);
    AddButton(1171, QStringLiteral("导入(修改)"), &CTeacherInfoView::OnImportModify);
    AddButton(1277, QStringLiteral("导出"), &CTeacherInfoView::OnExport);
    AddHelp(1187, QStringLiteral("教师全称与教研组必须设置,其它可以看情况进行设置"));
    status_ = AddHelp(1188, QString());
    SetMinimumFormSize(kLaptopFormWidth, 350);
}

void CTeacherInfoView::FillBoxes() {
    const QList<BoxEntry> groups = presenter_.GroupBox();
    FillTeacherBox(groups_, groups);
    // Both group boxes list the same entries from GroupBox(), so the secondary group is picked
    // from the same groups.
    FillTeacherBox(secondGroups_, groups);
    FillTeacherBox(titles_, presenter_.TitleBox());
}

void CTeacherInfoView::ListFilled() { status_->setText(presenter_.StatusText()); }

void CTeacherInfoView::RowSelected(const QString& key) {
    const TeacherEdits edits = presenter_.EditsOf(key);
    fullName_->setText(edits.fullName);
    shortName_->setText(edits.shortName);
    phone_->setText(edits.phone);
    baseValue_ = edits.basePeriods;
    // Up to 15 significant digits, so a fractional base such as 12.5 shows as "12.5" and is not
    // rounded.
    base_->setText(QString::number(baseValue_, 'g', 15));
    groups_->setCurrentIndex(groups_->findData(edits.groupId));
    secondGroups_->setCurrentIndex(
        edits.secondGroupId.isEmpty() ? -1 : secondGroups_->findData(edits.secondGroupId));
    titles_->setCurrentIndex(edits.titleId.isEmpty() ? -1 : titles_->findData(edits.titleId));
}

std::optional<TeacherEdits> CTeacherInfoView::Edits() {
    // baseValue_ changes only when the text parses; on failure the prompt has already shown its
    // message and no edits are returned.
    if (!ReadDoubleBox(base_->text(), baseValue_, GetPrompt())) return std::nullopt;
    return TeacherEdits{fullName_->text(),
                        shortName_->text(),
                        phone_->text(),
                        baseValue_,
                        SelectedComboKey(groups_),
                        SelectedComboKey(secondGroups_),
                        SelectedComboKey(titles_)};
}

void CTeacherInfoView::OnAdd() {
    const std::optional<TeacherEdits> edits = Edits();
    if (!edits) return;
    if (!presenter_.Add(*edits, autoId_->isChecked(), typedId_->text())) {
        // A rejected add with no group chosen moves the focus to the group box, which the label
        // and help line mark as required.
        if (groups_->currentIndex() < 0) groups_->setFocus();
        return;
    }
    // Only the names and the typed id are cleared; base periods, groups, title and phone stay for
    // the next teacher.
    fullName_->clear();
    shortName_->clear();
    typedId_->clear();
    (autoId_->isChecked() ? fullName_ : typedId_)->setFocus();
}

void CTeacherInfoView::OnModify() {
    // A modify works on exactly one teacher. Otherwise the presenter gets empty edits and reports
    // the selection problem, and the base-period box is not read.
    if (SelectedKeys().size() != 1) {
        presenter_.Modify(SelectedKeys(), {});  // tells why
        return;
    }
    if (const std::optional<TeacherEdits> edits = Edits()) presenter_.Modify(SelectedKeys(), *edits);
}

void CTeacherInfoView::OnDelete() { presenter_.Delete(SelectedKeys()); }

void CTeacherInfoView::OnQuery() {
    presenter_.Query(fullName_->text());
    ShowRows();
}

void CTeacherInfoView::OnImport() {
    // The dialog suggests 教师信息.xls as the file name; an empty path means it was cancelled.
    const QString path = ChooseImportFile(QStringLiteral("导入教师信息"), QStringLiteral("教师信息.xls"));
    if (path.isEmpty() || !ImportFileExists(GetPrompt(), path)) return;
    ImportTeacherFromExcel(Doc(), path, GetPrompt(), CurrentOpener());
}

void CTeacherInfoView::OnImportModify() {
    const QString path = ChooseImportFile(QStringLiteral("导入教师信息"), QStringLiteral("教师信息.xls"));
    if (!path.isEmpty()) presenter_.ImportModify(path);
}

void CTeacherInfoView::OnExport() { SaveExport(presenter_.ExportSheet()); }

}  // namespace quorvan
