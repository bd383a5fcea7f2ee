/*
 * The holiday form is built on BasicFormView. A class tree, a reason box, a date edit and the
 * period chooser sit beside the form's list. OnAdd gives the presenter the sorted, deduplicated
 * checked class ids, the chosen periods, the date and the reason. OnDelete passes the selected
 * list keys. InitialUpdate builds the chooser grid from the school's timeslices, runs the base
 * update, and then checks every class through the toggle.
 */
#include "statistics/views/fangjia_view.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "grids/display_course_ctrl.h"
#include "statistics/presenters/teacher_group_tree.h"
#include "statistics/views/period_chooser.h"
#include "statistics/views/teacher_check_tree.h"

namespace quorvan {

CFangjiaView::CFangjiaView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : BasicFormView(doc, parent), presenter_(doc, prompt ? *prompt : TheFormPrompt()) {
    tree_ = NamedControl(new TeacherCheckTree(this), 1094);
    tree_->setMinimumWidth(180);
    toggle_ = MakeButton(1016, QStringLiteral("选中所有班级"));
    connect(toggle_, &QAbstractButton::clicked, this, &CFangjiaView::OnToggleAllClasses);
    AddLabel(1003, QStringLiteral("原因"), 0, 0);
    reason_ = NamedControl(new QPlainTextEdit(this), 1078);
    reason_->setMaximumHeight(50);
    Fields()->addWidget(reason_, 0, 1, 1, 3);
    AddLabel(1021, QStringLiteral("放假日期"), 0, 4);
    date_ = NamedControl(new QDateEdit(QDate::currentDate(), this), 1147);
    date_->setCalendarPopup(true);
    // A Chinese locale makes the "dddd" part of the display format show the weekday in Chinese.
    date_->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    date_->setDisplayFormat(QStringLiteral("yyyy年M月d日 dddd"));
    Fields()->addWidget(date_, 0, 5);
    auto* add = AddButton(1009, QStringLiteral("增加"), &CFangjiaView::OnAdd);
    add->setDefault(true);
    AddButton(1011, QStringLiteral("删除"), &CFangjiaView::OnDelete);
    AddHelp(1185,
            QStringLiteral(" 此功能是记录某个班级某天某节课放假没有上课,后期统计实际课时会去掉放假了的课。"));
    AddHelp(1186, QStringLiteral(
                      " 选中放假的班级，设置放假原因(如国庆节),在下方单击选中要放假的课节，点击增加即可。"));
    chooser_ = MakePeriodChooser(this);
    auto* treeColumn = new QVBoxLayout;
    treeColumn->addWidget(tree_, 1);
    treeColumn->addWidget(toggle_);
    // The tree and its toggle are inserted at position 0 of the list row, left of the list, with
    // no stretch; the chooser is appended after with stretch 1.
    ListRow()->insertLayout(0, treeColumn, 0);
    ListRow()->addWidget(chooser_, 1);
    // Extended selection lets OnDelete remove several holidays at once.
    List()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetMinimumFormSize(kLaptopFormWidth, 600);
}

void CFangjiaView::InitialUpdate() {
    chooser_->CreateGrid(Doc().current.SchoolInfo);
    BasicFormView::InitialUpdate();
    // selectAll_ starts true, so this first call checks every class and turns the button text to
    // "取消所有班级".
    OnToggleAllClasses();
}

// The tree is filled with the grade and class nodes of the current tables, with nothing
// pre-checked.
void CFangjiaView::FillBoxes() { tree_->Fill(GradeClassNodes(Doc().current.tables), {}, false); }

void CFangjiaView::OnToggleAllClasses() {
    // The flag gives the action of this click and then flips. From true, every class is checked,
    // the flag becomes false and the button reads "取消所有班级"; the next click unchecks them all.
    tree_->SetAllChecked(selectAll_);
    selectAll_ = !selectAll_;
    toggle_->setText(selectAll_ ? QStringLiteral("选中所有班级") : QStringLiteral("取消所有班级"));
}

QList<Timeslice> CFangjiaView::ChosenPeriods() const {
    // The qualified name calls the free function; unqualified, the member of the same name would
    // hide it.
    return quorvan::ChosenPeriods(chooser_, Doc().current.SchoolInfo);
}

void CFangjiaView::OnAdd() {
    QStringList classes = tree_->CheckedIds();
    classes.sort();  // class-id order
    // removeDuplicates leaves one of each id, so a class checked twice in the tree is added once.
    classes.removeDuplicates();
    // The final argument is passed as an empty QString.
    presenter_.Add(classes, ChosenPeriods(), date_->date(), reason_->toPlainText(), QString());
}

void CFangjiaView::OnDelete() { presenter_.Delete(SelectedKeys()); }

}  // namespace quorvan
