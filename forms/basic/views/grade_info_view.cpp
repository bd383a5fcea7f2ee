/*
 * Adds to the named-record form a class count and a check that creates classes along with a new
 * grade, and passes each command to a GradeFormPresenter.
 */
#include "forms/basic/views/grade_info_view.h"

#include <QLineEdit>

#include "controls/zov_check_box.h"

namespace quorvan {

CGradeInfoView::CGradeInfoView(CCourseDoc& doc, QWidget* parent)
    : NamedFormView(doc, parent), presenter_(doc, TheFormPrompt()) {
    AddLabel(1004, QStringLiteral("班级数"), 0, 4);
    classCount_ = AddNumberEdit(1016, 1019, 0, 5, 0, 100);
    autoCreate_ = AddCheck(1110, QStringLiteral("增加年级时自动增加班级"), 0, 6);
    autoCreate_->setChecked(true);
    // The count box is enabled exactly while the check is ticked, and both start on.
    connect(autoCreate_, &QCheckBox::toggled, classCount_, &QWidget::setEnabled);
    AddButton(1009, QStringLiteral("增加"), &CGradeInfoView::OnAdd);
    AddButton(1010, QStringLiteral("修改"), &CGradeInfoView::OnModify);
    AddButton(1170, QStringLiteral("导入"), &CGradeInfoView::OnImport);
    AddButton(1277, QStringLiteral("导出"), &CGradeInfoView::OnExport);
    AddButton(1011, QStringLiteral("删除"), &CGradeInfoView::OnDelete);
    SetMinimumFormSize(600, 350);
}

void CGradeInfoView::RowSelected(const QString& key) {
    NamedFormView::RowSelected(key);
    if (const FormRow* row = SelectedRow(key)) {
        // The count comes from the row's fourth cell; if that cell is missing, LeadingInteger gets
        // an empty text.
        count_ = static_cast<int>(LeadingInteger(row->cells.value(3)));
        classCount_->setText(QString::number(count_));
    }
}

// A class count that is no integer is told and stops the command: no grade is added.
void CGradeInfoView::OnAdd() {
    if (!ReadIntBox(classCount_->text(), count_, GetPrompt())) return;
    // The name boxes are cleared only when the presenter reports that the grade was added.
    if (presenter_.Add(FullName(), ShortName(), count_, autoCreate_->isChecked())) ClearNames();
}

// Only the names are passed; the class count box plays no part in modifying.
void CGradeInfoView::OnModify() { presenter_.Modify(SelectedKeys(), FullName(), ShortName()); }

void CGradeInfoView::OnDelete() { presenter_.Delete(SelectedKeys()); }

void CGradeInfoView::OnImport() {
    const QString path = ChooseImportFile(QStringLiteral("导入年级信息"));
    if (!path.isEmpty()) presenter_.Import(path);
}

void CGradeInfoView::OnExport() { SaveExport(presenter_.ExportSheet()); }

}  // namespace quorvan
