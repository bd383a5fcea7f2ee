/*
 * Builds the combined course form and its member head-count dialog on the same buffer-view and
 * edit-dialog bases as the alternate-week form. ZuhekeForm and ZuhekeEditor hold the data and the
 * rules. Member courses are added to a buffer from the subject, teacher and room-kind picks with
 * the typed periods and head count, then stored as one course. Document hints pass through
 * RefreshOn, which picks the lists to refill.
 */
#include "forms/coursekinds/views/zuheke_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "controls/zov_button.h"
#include "controls/zov_group_box.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/coursekinds/views/course_form_widgets.h"

namespace quorvan {

namespace {
// Member columns of both the buffer and the dialog's list, each given as a caption and a width in
// pixels.
const QList<std::pair<const char*, int>> kZuhekeMemberColumns{
    {"科目", 150}, {"教师", 150}, {"教室", 150}, {"组合人数", 100}};
}  // namespace

zuheke_xiugai_dlg::zuheke_xiugai_dlg(const CCourseDoc& doc, Prompt& prompt, const jgzuheke& course,
                                     QWidget* parent)
    : CourseEditDialog(doc, prompt, course, parent, QStringLiteral("修改组合课课程"), kZuhekeMemberColumns,
                       QString(), {620, 300}) {
    // Moving the current row shows that member's count. The row's item data holds the member's
    // position, which HeadCountAt reads.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] {
        const int row = list_->CurrentRow();
        // When there is no current row (-1), the box is left unchanged.
        if (row >= 0)
            headCount_->setText(QString::number(editor_.HeadCountAt(list_->GetItemData(row).toInt())));
    });
    FillRows();
}

void zuheke_xiugai_dlg::OnModify() {
    // The new count goes to the positions of all selected rows, and the rows are redrawn only when
    // the editor accepts it; unlike the alternate-week dialog, the box is not reset after a
    // refusal.
    if (editor_.SetHeadCount(SelectedRowPositions(list_), headCount_->text())) FillRows();
}

ZuhekeView::ZuhekeView(CCourseDoc& doc, QWidget* parent, Prompt* prompt, EditRunner editDialog)
    : CourseBufferView(doc, parent, prompt, std::move(editDialog), CourseKindSheet::kZuheke) {
    // The pick columns come in this form's own order, and the returned column stacks everything
    // below them.
    QVBoxLayout* right = AddPickColumns({1004, 1000, 1056, 1054, 1053});
    AddBuffer(right,
              {QStringLiteral("请先在缓冲区里面添加班级与课程，然后点击下方的【增加】按钮"), true, 1014, 1012,
               200, kZuhekeMemberColumns},
              [this](QHBoxLayout* memberButtons, QWidget* buffer) {
                  // The buffer buttons only add or remove members; the whole course is stored
                  // through the add button in the row below.
                  AddCommandButton(memberButtons, buffer, 1015, QStringLiteral("增课程"), this,
                                   &ZuhekeView::OnAddMember);
                  AddCommandButton(memberButtons, buffer, 1016, QStringLiteral("删课程"), this,
                                   &ZuhekeView::OnRemoveEntries);
              });
    // Store, delete and modify act on whole courses; delete and modify are the inherited handlers.
    auto* commands = new QHBoxLayout;
    AddCommandButton(commands, this, 1009, QStringLiteral("增 加"), this, &ZuhekeView::OnStore);
    AddCommandButton(commands, this, 1011, QStringLiteral("删 除"), this, &ZuhekeView::OnDelete);
    AddCommandButton(commands, this, 1063, QStringLiteral("修 改"), this, &ZuhekeView::OnModify);
    commands->addStretch(1);
    right->addLayout(commands);
    right->addLayout(CourseExchangeRow(this, exchange_, 1064, 1065, 1110));
    right->addWidget(
        HelpLine(this, 1022,
                 QStringLiteral("提示:先增加班级和课程(科目与教师、教室）到下方的缓冲区，然后再点击"
                                "下面的增加按钮即可增加一门组合课 ")));
    right->addWidget(
        HelpLine(this, 1023,
                 QStringLiteral("如果发现节数为0，可能是有课程在其它类型的课里面添加了，比如在一般"
                                "选课里面已经选择请删除之。")));
    auto* all = NamedControl(new CZovGroupBox(QStringLiteral("全校已分配的组合课"), this), 1066);
    auto* allLayout = new QVBoxLayout(all);
    courses_ = ReportList(all, 1046, {{"ID", 60}, {"组合班级", 220}, {"组合课程", 500}, {"节数", 60}});
    allLayout->addWidget(courses_);
    right->addWidget(all, 1);
    setMinimumSize(kLaptopFormWidth, 500);

    ConnectLists();
}

// The kind, group and grade boxes are filled before the lists that read their choices.
void ZuhekeView::InitialUpdate() {
    FillChoiceBox(picks_.kinds, SubjectKindChoices());
    FillFilterBox(picks_.groups, form_.GroupChoices());
    FillFilterBox(picks_.grades, form_.GradeChoices());
    FillTeachers();
    FillClasses();
    FillSubjects();
    FillRoomKinds();
    RefillCourseList();
    ShowBuffer();
    ShowPeriods();
}

void ZuhekeView::OnHint(int hint) {
    const int refresh = ZuhekeForm::RefreshOn(hint);
    // Each set bit refreshes one part, and the period maximum is recomputed before it is shown.
    if (refresh & ZuhekeForm::kBufferedLists) ShowBuffer();
    if (refresh & ZuhekeForm::kCourseList) RefillCourseList();
    if (refresh & ZuhekeForm::kClassList) FillClasses();
    if (refresh & ZuhekeForm::kTeacherList) FillTeachers();
    if (refresh & ZuhekeForm::kSubjectList) FillSubjects();
    if (refresh & ZuhekeForm::kGroupBox) FillFilterBox(picks_.groups, form_.GroupChoices());
    if (refresh & ZuhekeForm::kRoomKindList) FillRoomKinds();
    if (refresh & ZuhekeForm::kPeriodMaximum) {
        form_.RecomputePeriodMaximum();
        ShowPeriods();
    }
}

void ZuhekeView::FillClasses() {
    // Classes are filtered only by the chosen grade.
    ShowPickItems(picks_.classes, form_.Classes(SelectedComboKey(picks_.grades)));
}

void ZuhekeView::FillSubjects(const QString& typed) {
    // Unlike the alternate-week form, the subjects here do not depend on a current class.
    ShowPickItems(picks_.subjects, form_.Subjects(SelectedChoice(picks_.kinds, kAllKinds), typed));
}

void ZuhekeView::OnAddMember() {
    // The buffer is redrawn only when the member is accepted, while the periods are redrawn either
    // way.
    if (form_.AddMember(CurrentPickKey(picks_.subjects), CurrentPickKey(picks_.teachers),
                        CurrentPickKey(picks_.roomKinds), periods_->text(), headCount_->text())) {
        ShowBuffer();
    }
    ShowPeriods();
}

void ZuhekeView::OnStore() {
    // Store's result is not used, and only the periods are redrawn here.
    form_.Store(periods_->text(), headCount_->text());
    ShowPeriods();
}

}  // namespace quorvan
