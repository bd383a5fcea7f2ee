/*
 * Builds the class form's window from labelled boxes and buttons and hands every command to a
 * ClassFormPresenter. The view reads the boxes and passes plain values; the presenter changes the
 * document. The refill that the base view runs on document hints then updates the list and the
 * grade box. A selected row is copied back into the boxes through the presenter's EditsOf.
 */
#include "forms/basic/views/banji_info_view.h"

#include <QComboBox>
#include <QLineEdit>

#include "controls/zov_check_box.h"
#include "controls/zov_static.h"
#include "exchange/imports/banji_import.h"

namespace quorvan {

CBanjiInfoView::CBanjiInfoView(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, parent), presenter_(doc, TheFormPrompt()) {
    AddLabel(1013, QStringLiteral("ID"), 0, 0);
    typedId_ = AddEdit(1007, 0, 1);
    autoId_ = AddAutoIdCheck(typedId_, 0, 2);
    AddLabel(1000, QStringLiteral("全称"), 0, 3);
    fullName_ = AddEdit(1001, 0, 4);
    AddLabel(1003, QStringLiteral("简称"), 0, 5);
    shortName_ = AddEdit(1002, 0, 6);
    AddLabel(1055, QStringLiteral("所属年级"), 1, 0);
    grades_ = AddCombo(1054, 1, 1);
    AddLabel(1006, QStringLiteral("学生人数"), 1, 3);
    // The head count accepts digits only and has arrows from 0 to 100.
    headCount_ = AddNumberEdit(1004, 1019, 1, 4, 0, 100);
    AddButton(1016, QStringLiteral("查询"), &CBanjiInfoView::OnQuery);
    AddButton(1009, QStringLiteral("增加"), &CBanjiInfoView::OnAdd);
    AddButton(1010, QStringLiteral("修改"), &CBanjiInfoView::OnModify);
    AddButton(1170, QStringLiteral("导入(增加)"), &CBanjiInfoView::OnImport);
    AddButton(1278, QStringLiteral("导入修改"), &CBanjiInfoView::OnImportModify);
    AddButton(1277, QStringLiteral("导出"), &CBanjiInfoView::OnExport);
    AddButton(1011, QStringLiteral("删除"), &CBanjiInfoView::OnDelete);
    AddHelp(1187, QStringLiteral(
                      "班级简称请设置好,"
                      "后期的教师课表中显示的班级就是班级简称。学生人数：a可以作为课时费用统计的依据。"));
    AddHelp(1188,
            QStringLiteral(
                "b设置后排课时如果有课程设置教室，则会查找能容纳下本班学生的教室。当然也可以不用设置。"));
    // The status line starts empty; ListFilled writes the presenter's status text after each fill.
    status_ = AddHelp(1158, QString());
    SetMinimumFormSize(kLaptopFormWidth, 350);
}

void CBanjiInfoView::FillBoxes() {
    grades_->clear();
    for (const BoxEntry& entry : presenter_.GradeBox()) grades_->addItem(entry.text, entry.id);
    // After every refill no grade is selected until one is picked.
    grades_->setCurrentIndex(-1);
}

void CBanjiInfoView::ListFilled() { status_->setText(presenter_.StatusText()); }

void CBanjiInfoView::RowSelected(const QString& key) {
    const ClassEdits edits = presenter_.EditsOf(key);
    fullName_->setText(edits.fullName);
    shortName_->setText(edits.shortName);
    // count_ holds the selected row's count, which OnAdd and OnModify pass to ReadIntBox together
    // with the box text.
    count_ = edits.headCount;
    headCount_->setText(QString::number(count_));
    // A grade id that is not in the box gives index −1, which clears the selection.
    grades_->setCurrentIndex(grades_->findData(edits.gradeId));
}

// A head count that is no integer is told and stops the command: nothing is stored.
void CBanjiInfoView::OnAdd() {
    if (!ReadIntBox(headCount_->text(), count_, GetPrompt())) return;
    // With no grade selected, currentData is an invalid variant and the grade key is empty.
    presenter_.Add(grades_->currentData().toString(), fullName_->text(), shortName_->text(), count_,
                   autoId_->isChecked(), typedId_->text());
}

void CBanjiInfoView::OnModify() {
    if (!ReadIntBox(headCount_->text(), count_, GetPrompt())) return;
    presenter_.Modify(SelectedKeys(), fullName_->text(), shortName_->text(), count_);
}

void CBanjiInfoView::OnDelete() { presenter_.Delete(SelectedKeys()); }

void CBanjiInfoView::OnQuery() {
    presenter_.Query(fullName_->text());
    // Shows the presenter's rows as they stand, without the Refill that FillList runs first.
    ShowRows();
}

void CBanjiInfoView::OnImport() {
    const QString path = ChooseImportFile(QStringLiteral("导入班级信息"));
    if (path.isEmpty() || !ImportFileExists(GetPrompt(), path, QStringLiteral("提示"))) return;
    // Checks that the file exists, then imports straight into the document rather than through the
    // presenter.
    ImportBanjiFromExcel(Doc(), path, GetPrompt(), CurrentOpener());
}

void CBanjiInfoView::OnImportModify() {
    const QString path = ChooseImportFile(QStringLiteral("导入班级信息"));
    // A cancelled dialog gives an empty path and nothing happens.
    if (!path.isEmpty()) presenter_.ImportModify(path);
}

void CBanjiInfoView::OnExport() { SaveExport(presenter_.ExportSheet()); }

}  // namespace quorvan
