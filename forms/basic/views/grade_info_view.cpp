#include "forms/basic/views/grade_info_view.h"

#include <QLineEdit>

#include "controls/zov_check_box.h"
#include "controls/zov_list_ctrl.h"

namespace quorvan {

CGradeInfoView::CGradeInfoView(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, presenter_, parent), presenter_(doc, TheFormPrompt()) {
    AddLabel(1000, QStringLiteral("全称"), 0, 0);
    fullName_ = AddEdit(1001, 0, 1);
    AddLabel(1003, QStringLiteral("简称"), 0, 2);
    shortName_ = AddEdit(1002, 0, 3);
    AddLabel(1004, QStringLiteral("班级数"), 0, 4);
    classCount_ = AddEdit(1016, 0, 5, true);
    autoCreate_ = AddCheck(1110, QStringLiteral("增加年级时自动增加班级"), 0, 6);
    autoCreate_->setChecked(true);
    connect(autoCreate_, &QCheckBox::toggled, classCount_, &QWidget::setEnabled);
    AddButton(1009, QStringLiteral("增加"), &CGradeInfoView::OnAdd);
    AddButton(1010, QStringLiteral("修改"), &CGradeInfoView::OnModify);
    AddButton(1170, QStringLiteral("导入"), &CGradeInfoView::OnImport);
    AddButton(1277, QStringLiteral("导出"), &CGradeInfoView::OnExport);
    AddButton(1011, QStringLiteral("删除"), &CGradeInfoView::OnDelete);
    SetMinimumFormSize(600, 350);
}

void CGradeInfoView::RowSelected(const QString& key) {
    const int row = presenter_.RowOf(key);
    if (row < 0) return;
    const FormRow& shown = presenter_.Rows()[row];
    fullName_->setText(shown.cells[1]);
    shortName_->setText(shown.cells[2]);
    count_ = static_cast<int>(LeadingInteger(shown.cells[3]));
    classCount_->setText(QString::number(count_));
}

void CGradeInfoView::OnAdd() {
    count_ = BoxInt(classCount_, count_, GetPrompt());
    if (presenter_.Add(fullName_->text(), shortName_->text(), count_, autoCreate_->isChecked())) {
        fullName_->clear();
        shortName_->clear();
        fullName_->setFocus();
    }
}

void CGradeInfoView::OnModify() { presenter_.Modify(SelectedKeys(), fullName_->text(), shortName_->text()); }

void CGradeInfoView::OnDelete() { presenter_.Delete(SelectedKeys()); }

void CGradeInfoView::OnImport() {
    const QString path = ChooseImportFile(QStringLiteral("导入年级信息"));
    if (!path.isEmpty()) presenter_.Import(path);
}

void CGradeInfoView::OnExport() { SaveExport(presenter_.ExportSheet()); }

}  // namespace quorvan
