/*
 * Runs the subject form. The constructor lays out the id, name, kind and coefficient fields, the
 * buttons and the help lines. Each command reads those boxes and hands the values to the
 * SubjectFormPresenter, which stores them and prompts the user. Selecting a row copies that
 * subject's values back into the boxes, and a filled list sets the status line from the
 * presenter's text.
 */
#include "forms/basic/views/subject_info_view.h"

#include <QComboBox>
#include <QLineEdit>

#include "controls/zov_check_box.h"
#include "controls/zov_static.h"
#include "exchange/imports/subject_import.h"

namespace quorvan {

CSubjectInfoView::CSubjectInfoView(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, parent), presenter_(doc, TheFormPrompt()) {
    AddLabel(1013, QStringLiteral("ID"), 0, 0);
    typedId_ = AddEdit(1006, 0, 1);
    autoId_ = AddAutoIdCheck(typedId_, 0, 2);
    AddLabel(1000, QStringLiteral("全称"), 0, 3);
    fullName_ = AddEdit(1001, 0, 4);
    AddLabel(1003, QStringLiteral("简称"), 0, 5);
    shortName_ = AddEdit(1002, 0, 6);
    AddLabel(1004, QStringLiteral("类型"), 0, 7);
    kinds_ = AddCombo(1007, 0, 8);
    // Each item keeps its kind number as data, so the box is read and set by kind, not by
    // position.
    for (const auto& [kind, text] : SubjectFormPresenter::Kinds()) kinds_->addItem(text, kind);
    // No kind is chosen at first, so Kind() reports 0 until the user picks one.
    kinds_->setCurrentIndex(-1);
    kinds_->setToolTip(
        QStringLiteral("早读:只能安排在早读时间.\r\n正课:只能安排在上午或下午时段\r\n"
                       "晚自习:只能安排在晚上时段\r\n自习:能安排在任何时段,且不能安排教师上课."));
    AddLabel(1016, QStringLiteral("系数"), 0, 9);
    coefficient_ = AddEdit(1014, 0, 10);
    coefficient_->setText(QStringLiteral("0"));
    AddButton(1064, QStringLiteral("查询"), &CSubjectInfoView::OnQuery);
    AddButton(1009, QStringLiteral("增加"), &CSubjectInfoView::OnAdd);
    AddButton(1010, QStringLiteral("修改"), &CSubjectInfoView::OnModify);
    AddButton(1011, QStringLiteral("删除"), &CSubjectInfoView::OnDelete);
    AddButton(1170, QStringLiteral("导入(增加)"), &CSubjectInfoView::OnImport);
    AddButton(1063, QStringLiteral("导入(修改)"), &CSubjectInfoView::OnImportModify);
    AddButton(1277, QStringLiteral("导出"), &CSubjectInfoView::OnExport);
    AddHelp(
        1187,
        QStringLiteral(
            "科目类型:“早读”只能在早读时段不可能被排到上午 下午或晚上；正课，只能安排在上午和下午时段，"));
    AddHelp(1188, QStringLiteral("“晚自习”只能安排在晚上时段；自习能安排在任何时段但是不能安排教师。早读、正"
                                 "课、晚自习必须安排教师。"));
    AddHelp(
        1189,
        QStringLiteral(
            "比如：语文有正课又有晚自习，请添加两门课，名称可以都为“语文”，类别分别为‘正课’和‘晚自习’。"));
    status_ = AddHelp(1158, QString());
    SetMinimumFormSize(kLaptopFormWidth, 350);
}

// 0 when nothing is chosen, otherwise the chosen item's kind number.
int CSubjectInfoView::Kind() const { return kinds_->currentIndex() < 0 ? 0 : kinds_->currentData().toInt(); }

void CSubjectInfoView::ListFilled() { status_->setText(presenter_.StatusText()); }

void CSubjectInfoView::RowSelected(const QString& key) {
    const SubjectEdits edits = presenter_.EditsOf(key);
    fullName_->setText(edits.fullName);
    shortName_->setText(edits.shortName);
    // A kind that is not in the box makes findData give -1, which clears the choice.
    kinds_->setCurrentIndex(kinds_->findData(edits.kind));
    // The coefficient is also kept here, because an add with no kind chosen passes this value
    // without reading the box.
    coefficientValue_ = edits.coefficient;
    coefficient_->setText(QString::number(edits.coefficient));
}

void CSubjectInfoView::OnAdd() {
    // The kind is checked before the boxes are read; after "请输入一个数字。" nothing is added.
    if (Kind() != 0 && !ReadDoubleBox(coefficient_->text(), coefficientValue_, GetPrompt())) return;
    if (!presenter_.Add(Kind(), fullName_->text(), shortName_->text(), coefficientValue_,
                        autoId_->isChecked(), typedId_->text())) {
        // A rejected add with no kind chosen puts the focus on the kind box.
        if (Kind() == 0) kinds_->setFocus();
        return;
    }
    // After a successful add the names and the typed id are cleared, while kind and coefficient
    // stay for the next subject.
    fullName_->clear();
    shortName_->clear();
    typedId_->clear();
    (autoId_->isChecked() ? fullName_ : typedId_)->setFocus();
}

void CSubjectInfoView::OnModify() {
    // Unlike adding, a modify always reads the coefficient box, whatever the kind; a non-number
    // stops it.
    if (!ReadDoubleBox(coefficient_->text(), coefficientValue_, GetPrompt())) return;
    presenter_.Modify(SelectedKeys(), Kind(), fullName_->text(), shortName_->text(), coefficientValue_);
}

void CSubjectInfoView::OnDelete() { presenter_.Delete(SelectedKeys()); }

void CSubjectInfoView::OnQuery() {
    // The filter is the full-name box's text; ShowRows then redisplays the rows.
    presenter_.Query(fullName_->text());
    ShowRows();
}

void CSubjectInfoView::OnImport() {
    const QString path = ChooseImportFile(QStringLiteral("导入科目信息"));
    // A cancelled dialog gives an empty path, and a missing file stops the import before anything
    // is read.
    if (path.isEmpty() || !ImportFileExists(GetPrompt(), path)) return;
    ImportSubjectFromExcel(Doc(), path, GetPrompt(), CurrentOpener());
}

void CSubjectInfoView::OnImportModify() {
    const QString path = ChooseImportFile(QStringLiteral("导入科目信息"));
    // A modifying import goes through the presenter, which is given only the path.
    if (!path.isEmpty()) presenter_.ImportModify(path);
}

void CSubjectInfoView::OnExport() { SaveExport(presenter_.ExportSheet()); }

}  // namespace quorvan
