/*
 * Helpers that bind constraint presenters to Qt controls. They copy cell states to and from the
 * restriction and timeslice grids. A binder mirrors a ConstraintClassTree as a checkable grade and
 * class tree and passes clicks to the model. A line edit is paired with a spin box for numbers,
 * and a list can be selected or cleared at once. Each binding guards or blocks signals while it
 * fills controls, so changes made by code are not taken as user input.
 */
#include "forms/constraints/views/constraint_view_widgets.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStyle>
#include <QTreeWidgetItem>

#include "controls/form_widgets.h"
#include "controls/zov_tree_ctrl.h"
#include "forms/basic/presenters/basic_form.h"
#include "forms/constraints/presenters/class_tree.h"
#include "forms/constraints/presenters/grid_template.h"
#include "grids/restricted_ctrl.h"
#include "grids/school_ts_ctrl.h"

namespace quorvan {

void ShowRestrictionCells(CRestrictedCtrl* grid, const GridCells& cells) {
    for (const TemplateCell& cell : cells.Cells()) {
        CRestrictedButton* button = grid->Cell(grid->FindButton(cell.ts.day, cell.ts.period, cell.ts.part));
        // Cells with no matching button are skipped, and only buttons whose state differs are set.
        if (button && button->state != cell.state) button->SetState(cell.state);
    }
}

void ReadRestrictionCells(const CRestrictedCtrl* grid, GridCells& cells) {
    // Loops over a copy because SetState changes cells during the loop.
    for (const TemplateCell& cell : QList<TemplateCell>(cells.Cells())) {
        if (CRestrictedButton* button =
                grid->Cell(grid->FindButton(cell.ts.day, cell.ts.period, cell.ts.part)))
            cells.SetState(cell.ts, button->state);
    }
}

void ShowAvailabilityCells(CSchoolTSCtrl* grid, const GridCells& cells) {
    for (const TemplateCell& cell : cells.Cells()) {
        const int index = grid->FindButton(cell.ts.day, cell.ts.period, cell.ts.part);
        CSchoolTSButton* button = grid->Cell(index);
        if (!button || button->State() == cell.state) continue;
        // State 1 is labelled "要排" and every other state "不排".
        grid->SetButtonState(index, cell.state,
                             cell.state == 1 ? QStringLiteral("要排") : QStringLiteral("不排"), 1);
    }
}

ClassTreeBinder::ClassTreeBinder(zov_tree_ctrl* tree, ConstraintClassTree& model,
                                 std::function<void()> changed)
    : QObject(tree), tree_(tree), model_(model), changed_(std::move(changed)) {
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { OnItemChanged(item); });
}

void ClassTreeBinder::Rebuild() {
    // While filling_ is set, itemChanged signals caused by building and checking items are not
    // sent to the model.
    filling_ = true;
    tree_->clear();
    const QList<ClassTreeGrade>& grades = model_.Grades();
    for (int g = 0; g < grades.size(); ++g) {
        auto* gradeItem = new QTreeWidgetItem(tree_, QStringList{grades[g].text});
        gradeItem->setIcon(0, tree_->style()->standardIcon(QStyle::SP_DirIcon));
        gradeItem->setFlags(gradeItem->flags() | Qt::ItemIsUserCheckable);
        // UserRole holds the grade index and UserRole + 1 the class index, with -1 marking a grade
        // row; OnItemChanged reads both back.
        gradeItem->setData(0, Qt::UserRole, g);
        gradeItem->setData(0, Qt::UserRole + 1, -1);
        for (int c = 0; c < grades[g].classes.size(); ++c) {
            auto* classItem = new QTreeWidgetItem(gradeItem, QStringList{grades[g].classes[c].text});
            classItem->setIcon(0, tree_->style()->standardIcon(QStyle::SP_FileIcon));
            classItem->setFlags(classItem->flags() | Qt::ItemIsUserCheckable);
            classItem->setData(0, Qt::UserRole, g);
            classItem->setData(0, Qt::UserRole + 1, c);
        }
        gradeItem->setExpanded(true);
    }
    filling_ = false;
    ShowChecks();
}

void ClassTreeBinder::ShowChecks() {
    filling_ = true;
    const QList<ClassTreeGrade>& grades = model_.Grades();
    // Both bounds are checked, so if the tree and model differ in size, only the rows they share
    // are updated.
    for (int g = 0; g < tree_->topLevelItemCount() && g < grades.size(); ++g) {
        QTreeWidgetItem* gradeItem = tree_->topLevelItem(g);
        gradeItem->setCheckState(0, grades[g].checked ? Qt::Checked : Qt::Unchecked);
        for (int c = 0; c < gradeItem->childCount() && c < grades[g].classes.size(); ++c)
            gradeItem->child(c)->setCheckState(0, grades[g].classes[c].checked ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
}

void ClassTreeBinder::OnItemChanged(QTreeWidgetItem* item) {
    if (filling_) return;
    const int grade = item->data(0, Qt::UserRole).toInt();
    const int index = item->data(0, Qt::UserRole + 1).toInt();
    // After the model handles the click, ShowChecks redraws every check from the model, since one
    // click can change checks beyond the clicked item.
    if (index < 0) {
        model_.ClickGrade(grade);
    } else {
        model_.ClickClass(grade, index);
    }
    tree_->setCurrentItem(item);
    ShowChecks();
    if (changed_) changed_();
}

ConstraintNumberBox::ConstraintNumberBox(QWidget* parent, int editId, int spinId, int low, int high,
                                         bool wraps)
    : QObject(parent) {
    edit_ = NamedControl(new QLineEdit(QStringLiteral("0"), parent), editId);
    edit_->setMaximumWidth(60);
    spin_ = NamedControl(new QSpinBox(parent), spinId);
    spin_->setRange(low, high);
    spin_->setWrapping(wraps);
    spin_->setMaximumWidth(20);
    // The spin box writes into the edit; the edit sets the spin box with its signals blocked, so
    // the text being typed is not rewritten.
    connect(spin_, &QSpinBox::valueChanged, this,
            [this](int value) { edit_->setText(QString::number(value)); });
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        bool ok = false;
        const int typed = text.toInt(&ok);
        // Text that is not a number leaves the spin box as it was.
        if (!ok) return;
        spin_->blockSignals(true);
        spin_->setValue(typed);
        spin_->blockSignals(false);
    });
}

void ConstraintNumberBox::AddTo(QHBoxLayout* layout) {
    layout->addWidget(edit_);
    layout->addWidget(spin_);
}

bool ConstraintNumberBox::Read(int& value, Prompt& prompt) {
    // On a failed read the edit shows value_ again and the caller's value is left untouched.
    if (!ReadIntBox(edit_->text(), value_, prompt)) {
        edit_->setText(QString::number(value_));
        return false;
    }
    value = value_;
    return true;
}

void SelectAllItems(QListWidget* list, bool select) {
    // With signals blocked no itemSelectionChanged fires, so callers reload anything tied to the
    // selection themselves.
    list->blockSignals(true);
    if (select) {
        list->selectAll();
    } else {
        list->clearSelection();
    }
    list->blockSignals(false);
}

}  // namespace quorvan
