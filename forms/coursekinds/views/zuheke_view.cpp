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
const QList<std::pair<const char*, int>> kZuhekeMemberColumns{
    {"科目", 150}, {"教师", 150}, {"教室", 150}, {"组合人数", 100}};
}  // namespace

zuheke_xiugai_dlg::zuheke_xiugai_dlg(const CCourseDoc& doc, Prompt& prompt, const jgzuheke& course,
                                     QWidget* parent)
    : CourseHeadCountDialog(parent, prompt, QStringLiteral("修改组合课课程"), kZuhekeMemberColumns, QString(),
                            {620, 300}),
      editor_(doc, prompt, course) {
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] {
        const int row = list_->CurrentRow();
        if (row >= 0)
            headCount_->setText(QString::number(editor_.HeadCountAt(list_->GetItemData(row).toInt())));
    });
    FillRows();
}

void zuheke_xiugai_dlg::FillRows() { ShowFormRows(list_, editor_.Rows()); }

void zuheke_xiugai_dlg::OnModify() {
    if (editor_.SetHeadCount(SelectedRowPositions(list_), headCount_->text())) FillRows();
}

ZuhekeView::ZuhekeView(CCourseDoc& doc, QWidget* parent, Prompt* prompt, EditRunner editDialog)
    : CZovFormView(parent),
      doc_(doc),
      prompt_(prompt ? *prompt : TheFormPrompt()),
      editDialog_(std::move(editDialog)),
      form_(doc, prompt_),
      exchange_(doc, prompt_, CourseKindSheet::kZuheke) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 5, 10);
    picks_ = MakeCoursePickColumns(this, {1004, 1000, 1056, 1054, 1053});
    outer->addLayout(picks_.grid, 0);

    auto* right = new QVBoxLayout;
    outer->addLayout(right, 1);
    auto* buffer = NamedControl(
        new CZovGroupBox(QStringLiteral("请先在缓冲区里面添加班级与课程，然后点击下方的【增加】按钮"), this),
        1067);
    auto* bufferLayout = new QGridLayout(buffer);
    auto* numbers = new QHBoxLayout;
    std::tie(periods_, periodSpin_) = AddPeriodBoxes(numbers, buffer, true);
    headCount_ = AddHeadCountBox(numbers, buffer, 1014, 60);
    numbers->addStretch(1);
    bufferLayout->addLayout(numbers, 0, 0, 1, 2);
    auto* classButtons = new QHBoxLayout;
    AddCommandButton(classButtons, buffer, 1017, QStringLiteral("增班级"), this, &ZuhekeView::OnAddClasses);
    AddCommandButton(classButtons, buffer, 1018, QStringLiteral("删班级"), this,
                     &ZuhekeView::OnRemoveClasses);
    auto* memberButtons = new QHBoxLayout;
    AddCommandButton(memberButtons, buffer, 1015, QStringLiteral("增课程"), this, &ZuhekeView::OnAddMember);
    AddCommandButton(memberButtons, buffer, 1016, QStringLiteral("删课程"), this,
                     &ZuhekeView::OnRemoveMembers);
    memberButtons->addStretch(1);
    bufferLayout->addLayout(classButtons, 1, 0);
    bufferLayout->addLayout(memberButtons, 1, 1);
    bufferedClasses_ = ReportList(buffer, 1012, {{"班级", 200}});
    bufferedMembers_ = ReportList(buffer, 1010, kZuhekeMemberColumns);
    bufferLayout->addWidget(bufferedClasses_, 2, 0);
    bufferLayout->addWidget(bufferedMembers_, 2, 1);
    bufferLayout->setColumnStretch(1, 1);
    right->addWidget(buffer);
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
    setMinimumSize(1280, 500);

    connect(picks_.grades, &QComboBox::currentIndexChanged, this, [this] { FillClasses(); });
    ConnectFilterBox(picks_.kinds, this, [this](const QString& typed) { FillSubjects(typed); });
    ConnectFilterBox(picks_.groups, this, [this](const QString& typed) { FillTeachers(typed); });
    connect(picks_.subjects, &QListWidget::currentRowChanged, this, [this] { FillRoomKinds(); });
    connect(courses_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        form_.SortCourses(column);
        ShowFormRows(courses_, form_.CourseRows());
    });
    connect(courses_, &QTreeWidget::itemDoubleClicked, this, [this] { OnModify(); });
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

ZuhekeView::~ZuhekeView() { doc_.RemoveObserver(observer_); }

void ZuhekeView::InitialUpdate() {
    FillChoiceBox(picks_.kinds, SubjectKindChoices());
    FillFilterBox(picks_.groups, form_.GroupChoices());
    FillFilterBox(picks_.grades, form_.GradeChoices());
    FillTeachers();
    FillClasses();
    FillSubjects();
    FillRoomKinds();
    ShowCourses();
    ShowBuffer();
    ShowPeriods();
}

void ZuhekeView::OnHint(int hint) {
    const int refresh = ZuhekeForm::RefreshOn(hint);
    if (refresh & ZuhekeForm::kBufferedLists) ShowBuffer();
    if (refresh & ZuhekeForm::kCourseList) ShowCourses();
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
    ShowPickItems(picks_.classes, form_.Classes(SelectedComboKey(picks_.grades)));
}

void ZuhekeView::FillSubjects(const QString& typed) {
    ShowPickItems(picks_.subjects, form_.Subjects(SelectedChoice(picks_.kinds, kAllKinds), typed));
}

void ZuhekeView::FillTeachers(const QString& typed) {
    ShowPickItems(picks_.teachers, form_.Teachers(SelectedComboKey(picks_.groups), typed));
}

void ZuhekeView::FillRoomKinds() { ShowPickItems(picks_.roomKinds, form_.RoomKinds()); }

void ZuhekeView::ShowCourses() {
    form_.RefillCourses();
    ShowFormRows(courses_, form_.CourseRows());
}

void ZuhekeView::ShowBuffer() {
    ShowFormRows(bufferedClasses_, form_.BufferedClassRows());
    ShowFormRows(bufferedMembers_, form_.BufferedMemberRows());
}

void ZuhekeView::ShowPeriods() {
    ShowBufferNumbers(periodSpin_, periods_, headCount_, form_.PeriodLimit(), form_.Periods(),
                      form_.HeadCount());
}

void ZuhekeView::OnAddClasses() {
    if (!form_.AddClasses(SelectedPickKeys(picks_.classes))) return;
    FillSubjects();
    ShowBuffer();
    ShowPeriods();
}

void ZuhekeView::OnRemoveClasses() {
    if (!form_.RemoveClasses(SelectedRowPositions(bufferedClasses_))) return;
    FillSubjects();
    ShowBuffer();
    ShowPeriods();
}

void ZuhekeView::OnAddMember() {
    if (form_.AddMember(CurrentPickKey(picks_.subjects), CurrentPickKey(picks_.teachers),
                        CurrentPickKey(picks_.roomKinds), periods_->text(), headCount_->text())) {
        ShowBuffer();
    }
    ShowPeriods();
}

void ZuhekeView::OnRemoveMembers() {
    if (!form_.RemoveMembers(SelectedRowPositions(bufferedMembers_))) return;
    ShowBuffer();
    ShowPeriods();
}

void ZuhekeView::OnStore() {
    form_.Store(periods_->text(), headCount_->text());
    ShowPeriods();
}

void ZuhekeView::OnDelete() { form_.DeleteCourses(SelectedRowKeys(courses_)); }

void ZuhekeView::OnModify() {
    if (EditSelectedCourse(doc_, prompt_, form_, SelectedRowKeys(courses_), editDialog_, this))
        ShowFormRows(courses_, form_.CourseRows());
}

}  // namespace quorvan
