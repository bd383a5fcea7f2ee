#include "forms/coursekinds/views/danshuangke_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_group_box.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/coursekinds/views/course_form_widgets.h"

namespace quorvan {

namespace {
const QList<std::pair<const char*, int>> kEntryColumns{
    {"单/双", 100}, {"科目", 200}, {"教师", 120}, {"教室/场地", 120}, {"人数", 60}};
}  // namespace

// ---- the head-count dialog ----

danshuangke_xiugai_dlg::danshuangke_xiugai_dlg(const CCourseDoc& doc, Prompt& prompt,
                                               const jgdanshuangke& course, QWidget* parent)
    : CourseHeadCountDialog(parent, prompt, QStringLiteral("修改单双周课"), kEntryColumns,
                            QStringLiteral("目前只支持修改学生人数."), {640, 320}),
      editor_(doc, prompt, course) {
    FillRows();
}

void danshuangke_xiugai_dlg::FillRows() { ShowFormRows(list_, editor_.Rows()); }

void danshuangke_xiugai_dlg::OnModify() {
    if (editor_.SetHeadCount(list_->SelectedRows(), headCount_->text())) FillRows();
    headCount_->setText(QString::number(editor_.HeadCount()));
}

// ---- the form ----

CDanshuangkeView::CDanshuangkeView(CCourseDoc& doc, QWidget* parent, Prompt* prompt, EditRunner editDialog)
    : CZovFormView(parent),
      doc_(doc),
      prompt_(prompt ? *prompt : TheFormPrompt()),
      editDialog_(std::move(editDialog)),
      form_(doc, prompt_),
      exchange_(doc, prompt_, CourseKindSheet::kDanshuangke) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 5, 10);

    picks_ = MakeCoursePickColumns(this, {1000, 1004, 1054, 1053, 1056});
    outer->addLayout(picks_.grid, 0);

    auto* right = new QVBoxLayout;
    outer->addLayout(right, 1);

    // The buffer.
    auto* buffer = NamedControl(new CZovGroupBox(QStringLiteral("请先增加课程到缓冲区"), this), 1067);
    auto* bufferLayout = new QGridLayout(buffer);
    auto* numbers = new QHBoxLayout;
    std::tie(periods_, periodSpin_) = AddPeriodBoxes(numbers, buffer, false);
    headCount_ = AddHeadCountBox(numbers, buffer, 1019, 60);
    numbers->addStretch(1);
    bufferLayout->addLayout(numbers, 0, 0, 1, 2);
    auto* classButtons = new QHBoxLayout;
    AddCommandButton(classButtons, buffer, 1017, QStringLiteral("增班级"), this,
                     &CDanshuangkeView::OnAddClasses);
    AddCommandButton(classButtons, buffer, 1018, QStringLiteral("删班级"), this,
                     &CDanshuangkeView::OnRemoveClasses);
    auto* entryButtons = new QHBoxLayout;
    AddCommandButton(entryButtons, buffer, 1016, QStringLiteral("添加单周课"), this,
                     [this] { OnAddEntry(1); });
    AddCommandButton(entryButtons, buffer, 1063, QStringLiteral("添加双周课"), this,
                     [this] { OnAddEntry(2); });
    AddCommandButton(entryButtons, buffer, 1070, QStringLiteral("删    除"), this,
                     &CDanshuangkeView::OnRemoveEntries);
    AddCommandButton(entryButtons, buffer, 1009, QStringLiteral("增加"), this, &CDanshuangkeView::OnStore);
    entryButtons->addStretch(1);
    bufferLayout->addLayout(classButtons, 1, 0);
    bufferLayout->addLayout(entryButtons, 1, 1);
    bufferedClasses_ = ReportList(buffer, 1014, {{"班级", 180}});
    bufferedEntries_ = ReportList(buffer, 1010, kEntryColumns);
    bufferLayout->addWidget(bufferedClasses_, 2, 0);
    bufferLayout->addWidget(bufferedEntries_, 2, 1);
    bufferLayout->setColumnStretch(1, 1);
    right->addWidget(buffer);
    right->addWidget(
        HelpLine(this, 1185,
                       QStringLiteral("提示:先增加班级,然后选中科目与教师,在缓冲区中增加单周或者双周课,"
                                      "都设置好后点击[增加]即可。")));
    right->addWidget(
        HelpLine(this, 1186,
                       QStringLiteral("  如果科目列表没有显示想要的科目，可能是没有增加班级或者此科目的"
                                      "课时已经被其它课选完了。比如一般课等.")));

    // The stored courses.
    auto* stored = NamedControl(new CZovGroupBox(QStringLiteral("显示分配单双课"), this), 1066);
    auto* storedLayout = new QGridLayout(stored);
    classCaption_ = NamedControl(new CZovStatic(QStringLiteral("班级:"), stored), 1110);
    storedLayout->addWidget(classCaption_, 0, 0);
    storedLayout->addWidget(NamedControl(new CZovStatic(QStringLiteral("全校"), stored), 1055), 0, 1);
    classCourses_ = ReportList(
        stored, 1062, {{"ID", 40}, {"单周科目教师", 150}, {"双周科目教师", 150}, {"节数", 60}});
    schoolCourses_ = ReportList(
        stored, 1065,
        {{"ID", 40}, {"班级", 100}, {"单周科目教师", 150}, {"双周科目教师", 150}, {"节数", 60}});
    storedLayout->addWidget(classCourses_, 1, 0);
    storedLayout->addWidget(schoolCourses_, 1, 1);
    storedLayout->setColumnStretch(0, 45);
    storedLayout->setColumnStretch(1, 55);
    auto* storedButtons = new QHBoxLayout;
    storedButtons->addStretch(1);
    AddCommandButton(storedButtons, stored, 1011, QStringLiteral("删除"), this, &CDanshuangkeView::OnDelete);
    AddCommandButton(storedButtons, stored, 1071, QStringLiteral("修 改"), this, &CDanshuangkeView::OnModify);
    storedLayout->addLayout(storedButtons, 2, 1);
    right->addWidget(stored, 1);
    right->addLayout(CourseExchangeRow(this, exchange_, 1068, 1069, 1111));
    setMinimumSize(1530, 500);

    connect(picks_.grades, &QComboBox::currentIndexChanged, this, [this] { FillClasses(); });
    ConnectFilterBox(picks_.kinds, this, [this](const QString& typed) { FillSubjects(typed); });
    ConnectFilterBox(picks_.groups, this, [this](const QString& typed) { FillTeachers(typed); });
    connect(picks_.subjects, &QListWidget::currentRowChanged, this, [this] { FillRoomKinds(); });
    connect(picks_.classes, &QListWidget::itemSelectionChanged, this, [this] { FillClassCourses(); });
    connect(schoolCourses_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        form_.SortSchool(column);
        ShowSchoolRows();
    });
    connect(schoolCourses_, &QTreeWidget::itemDoubleClicked, this, [this] { OnModify(); });
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

CDanshuangkeView::~CDanshuangkeView() { doc_.RemoveObserver(observer_); }

void CDanshuangkeView::InitialUpdate() {
    FillChoiceBox(picks_.kinds, SubjectKindChoices());
    FillSubjects();
    FillGroups();
    FillFilterBox(picks_.grades, form_.GradeChoices());
    FillTeachers();
    FillClasses();
    form_.RefillSchool();
    ShowSchoolRows();
    FillRoomKinds();
    ShowBuffer();
    ShowPeriods();
}

void CDanshuangkeView::OnHint(int hint) {
    const int refresh = DanshuangkeForm::RefreshOn(hint);
    if (refresh & DanshuangkeForm::kClassList) FillClasses();
    if (refresh & DanshuangkeForm::kTeacherList) FillTeachers();
    if (refresh & DanshuangkeForm::kGroupBox) FillGroups();
    if (refresh & DanshuangkeForm::kRoomKindList) FillRoomKinds();
    if (refresh & DanshuangkeForm::kSubjectList) FillSubjects();
    if (refresh & DanshuangkeForm::kClassCourses) FillClassCourses();
    if (refresh & DanshuangkeForm::kSchoolCourses) {
        form_.RefillSchool();
        ShowSchoolRows();
    }
    if (refresh & DanshuangkeForm::kBufferedEntries)
        ShowFormRows(bufferedEntries_, form_.BufferedEntryRows());
    if (refresh & DanshuangkeForm::kPeriodMaximum) {
        form_.RecomputePeriodMaximum();
        ShowPeriods();
    }
}

void CDanshuangkeView::FillClasses() {
    picks_.classes->blockSignals(true);
    ShowPickItems(picks_.classes, form_.Classes(SelectedComboKey(picks_.grades)));
    if (picks_.classes->count() > 0) picks_.classes->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    picks_.classes->blockSignals(false);
    if (picks_.classes->currentItem()) {
        classCaption_->setText(QStringLiteral("班级:") + picks_.classes->currentItem()->text());
    }
    ShowFormRows(bufferedEntries_, form_.BufferedEntryRows());
}

void CDanshuangkeView::FillSubjects(const QString& typed) {
    ShowPickItems(picks_.subjects, form_.Subjects(picks_.classes->currentItem() != nullptr,
                                                  SelectedChoice(picks_.kinds, kAllKinds), typed));
}

void CDanshuangkeView::FillTeachers(const QString& typed) {
    ShowPickItems(picks_.teachers, form_.Teachers(SelectedComboKey(picks_.groups), typed));
}

void CDanshuangkeView::FillRoomKinds() { ShowPickItems(picks_.roomKinds, form_.RoomKinds()); }

void CDanshuangkeView::FillGroups() { FillFilterBox(picks_.groups, form_.GroupChoices()); }

void CDanshuangkeView::FillClassCourses() {
    const QStringList selected = SelectedPickKeys(picks_.classes);
    if (selected.isEmpty()) {
        classCourses_->DeleteAllItems();
        return;
    }
    classCaption_->setText(form_.ClassCaption(selected.first()));
    ShowFormRows(classCourses_, form_.ClassCourseRows(selected.first()));
}

void CDanshuangkeView::ShowSchoolRows() { ShowFormRows(schoolCourses_, form_.SchoolRows()); }

void CDanshuangkeView::ShowBuffer() {
    ShowFormRows(bufferedClasses_, form_.BufferedClassRows());
    ShowFormRows(bufferedEntries_, form_.BufferedEntryRows());
}

void CDanshuangkeView::ShowPeriods() {
    ShowBufferNumbers(periodSpin_, periods_, headCount_, form_.PeriodLimit(), form_.Periods(),
                      form_.HeadCount());
}

void CDanshuangkeView::OnAddClasses() {
    if (!form_.AddClasses(SelectedPickKeys(picks_.classes))) return;
    FillSubjects();
    ShowBuffer();
    ShowPeriods();
}

void CDanshuangkeView::OnRemoveClasses() {
    if (!form_.RemoveClasses(SelectedRowPositions(bufferedClasses_))) return;
    FillSubjects();
    ShowBuffer();
    ShowPeriods();
}

void CDanshuangkeView::OnAddEntry(int week) {
    const bool added = form_.AddEntry(week, picks_.classes->currentItem() != nullptr,
                                      CurrentPickKey(picks_.subjects), CurrentPickKey(picks_.teachers),
                                      CurrentPickKey(picks_.roomKinds), periods_->text(), headCount_->text());
    if (added) ShowBuffer();
    ShowPeriods();
}

void CDanshuangkeView::OnRemoveEntries() {
    if (!form_.RemoveEntries(SelectedRowPositions(bufferedEntries_))) return;
    ShowBuffer();
    ShowPeriods();
}

void CDanshuangkeView::OnStore() {
    const bool stored = form_.Store(periods_->text(), headCount_->text());
    if (stored) ShowBuffer();
    ShowPeriods();
}

void CDanshuangkeView::OnDelete() { form_.DeleteCourses(SelectedRowKeys(schoolCourses_)); }

void CDanshuangkeView::OnModify() {
    if (EditSelectedCourse(doc_, prompt_, form_, SelectedRowKeys(schoolCourses_), editDialog_, this))
        ShowSchoolRows();
}

}  // namespace quorvan
