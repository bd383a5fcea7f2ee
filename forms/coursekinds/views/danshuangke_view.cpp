/*
 * Builds the alternate-week course form and its head-count dialog on the shared buffer-view and
 * edit-dialog bases. DanshuangkeForm and DanshuangkeEditor hold the data and the rules. The view
 * lays out the pick columns, a buffer of week entries and two stored-course lists, then fills them
 * in InitialUpdate. User actions hand the picked keys and typed texts to the presenter and redraw
 * what changed. Document hints go through RefreshOn, which picks the lists to refill.
 */
#include "forms/coursekinds/views/danshuangke_view.h"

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
// Columns of both the buffer and the dialog's list, each given as a caption and a width in pixels.
const QList<std::pair<const char*, int>> kEntryColumns{
    {"单/双", 100}, {"科目", 200}, {"教师", 120}, {"教室/场地", 120}, {"人数", 60}};
}  // namespace

// ---- the head-count dialog ----

danshuangke_xiugai_dlg::danshuangke_xiugai_dlg(const CCourseDoc& doc, Prompt& prompt,
                                               const jgdanshuangke& course, QWidget* parent)
    : CourseEditDialog(doc, prompt, course, parent, QStringLiteral("修改单双周课"), kEntryColumns,
                       QStringLiteral("目前只支持修改学生人数."), {640, 320}) {
    // The rows are filled once here; after that only an OnModify the editor accepts refills them.
    FillRows();
}

void danshuangke_xiugai_dlg::OnModify() {
    // The new count goes to every selected row, and the rows are redrawn only when the editor
    // accepts the typed text.
    if (editor_.SetHeadCount(list_->SelectedRows(), headCount_->text())) FillRows();
    // This runs in both cases, so a refused entry in the box is replaced by the editor's current
    // count.
    headCount_->setText(QString::number(editor_.HeadCount()));
}

// ---- the form ----

CDanshuangkeView::CDanshuangkeView(CCourseDoc& doc, QWidget* parent, Prompt* prompt, EditRunner editDialog)
    : CourseBufferView(doc, parent, prompt, std::move(editDialog), CourseKindSheet::kDanshuangke) {
    // The pick columns go on the left, and the returned column is where the buffer, help lines and
    // stored lists are stacked from top to bottom.
    QVBoxLayout* right = AddPickColumns({1000, 1004, 1054, 1053, 1056});

    // The buffer.
    AddBuffer(right, {QStringLiteral("请先增加课程到缓冲区"), false, 1019, 1014, 180, kEntryColumns},
              [this](QHBoxLayout* entryButtons, QWidget* buffer) {
                  // The two add buttons differ only in the week they pass on: 1 for a single-week
                  // entry, 2 for a double-week one.
                  AddCommandButton(entryButtons, buffer, 1016, QStringLiteral("添加单周课"), this,
                                   [this] { OnAddEntry(1); });
                  AddCommandButton(entryButtons, buffer, 1063, QStringLiteral("添加双周课"), this,
                                   [this] { OnAddEntry(2); });
                  AddCommandButton(entryButtons, buffer, 1070, QStringLiteral("删    除"), this,
                                   &CDanshuangkeView::OnRemoveEntries);
                  AddCommandButton(entryButtons, buffer, 1009, QStringLiteral("增加"), this,
                                   &CDanshuangkeView::OnStore);
              });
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
    // Kept as a member because both FillClasses and FillClassCourses rewrite this caption.
    classCaption_ = NamedControl(new CZovStatic(QStringLiteral("班级:"), stored), 1110);
    storedLayout->addWidget(classCaption_, 0, 0);
    storedLayout->addWidget(NamedControl(new CZovStatic(QStringLiteral("全校"), stored), 1055), 0, 1);
    classCourses_ =
        ReportList(stored, 1062, {{"ID", 40}, {"单周科目教师", 150}, {"双周科目教师", 150}, {"节数", 60}});
    courses_ =
        ReportList(stored, 1065,
                   {{"ID", 40}, {"班级", 100}, {"单周科目教师", 150}, {"双周科目教师", 150}, {"节数", 60}});
    storedLayout->addWidget(classCourses_, 1, 0);
    storedLayout->addWidget(courses_, 1, 1);
    // The class list takes 45 parts of the width and the whole-school list 55.
    storedLayout->setColumnStretch(0, 45);
    storedLayout->setColumnStretch(1, 55);
    auto* storedButtons = new QHBoxLayout;
    storedButtons->addStretch(1);
    AddCommandButton(storedButtons, stored, 1011, QStringLiteral("删除"), this, &CDanshuangkeView::OnDelete);
    AddCommandButton(storedButtons, stored, 1071, QStringLiteral("修 改"), this, &CDanshuangkeView::OnModify);
    storedLayout->addLayout(storedButtons, 2, 1);
    right->addWidget(stored, 1);
    right->addLayout(CourseExchangeRow(this, exchange_, 1068, 1069, 1111));
    setMinimumSize(kLaptopFormWidth, 500);

    // Selecting a class redraws that class's stored courses; FillClasses holds this signal back
    // while it refills the list.
    connect(picks_.classes, &QListWidget::itemSelectionChanged, this, [this] { FillClassCourses(); });
    ConnectLists();
}

// The kind box is filled before FillSubjects and the grade box before FillClasses, because each of
// those fills reads that box's choice.
void CDanshuangkeView::InitialUpdate() {
    FillChoiceBox(picks_.kinds, SubjectKindChoices());
    FillSubjects();
    FillGroups();
    FillFilterBox(picks_.grades, form_.GradeChoices());
    FillTeachers();
    FillClasses();
    RefillCourseList();
    FillRoomKinds();
    ShowBuffer();
    ShowPeriods();
}

void CDanshuangkeView::OnHint(int hint) {
    // RefreshOn turns the document's hint into a bit mask; each set bit refreshes one part, so one
    // hint can refresh several parts.
    const int refresh = DanshuangkeForm::RefreshOn(hint);
    if (refresh & DanshuangkeForm::kClassList) FillClasses();
    if (refresh & DanshuangkeForm::kTeacherList) FillTeachers();
    if (refresh & DanshuangkeForm::kGroupBox) FillGroups();
    if (refresh & DanshuangkeForm::kRoomKindList) FillRoomKinds();
    if (refresh & DanshuangkeForm::kSubjectList) FillSubjects();
    if (refresh & DanshuangkeForm::kClassCourses) FillClassCourses();
    if (refresh & DanshuangkeForm::kSchoolCourses) RefillCourseList();
    if (refresh & DanshuangkeForm::kBufferedEntries)
        ShowFormRows(bufferedEntries_, form_.BufferedEntryRows());
    if (refresh & DanshuangkeForm::kPeriodMaximum) {
        // The maximum is recomputed before ShowPeriods, so the period boxes show the new limit.
        form_.RecomputePeriodMaximum();
        ShowPeriods();
    }
}

void CDanshuangkeView::FillClasses() {
    // Signals are held off while the list is rebuilt and row 0 made current, so no selection
    // change reaches FillClassCourses midway; NoUpdate makes row 0 current without selecting it.
    picks_.classes->blockSignals(true);
    ShowPickItems(picks_.classes, form_.Classes(SelectedComboKey(picks_.grades)));
    if (picks_.classes->count() > 0) picks_.classes->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    picks_.classes->blockSignals(false);
    // With an empty list there is no current item, and the caption keeps its old text.
    if (picks_.classes->currentItem()) {
        classCaption_->setText(QStringLiteral("班级:") + picks_.classes->currentItem()->text());
    }
    // The buffered entries are redrawn after every refill of the class list.
    ShowFormRows(bufferedEntries_, form_.BufferedEntryRows());
}

void CDanshuangkeView::FillSubjects(const QString& typed) {
    // The subjects depend on whether any class is current, on the chosen kind (kAllKinds when none
    // is chosen) and on the typed filter text.
    ShowPickItems(picks_.subjects, form_.Subjects(picks_.classes->currentItem() != nullptr,
                                                  SelectedChoice(picks_.kinds, kAllKinds), typed));
}

void CDanshuangkeView::FillGroups() { FillFilterBox(picks_.groups, form_.GroupChoices()); }

void CDanshuangkeView::FillClassCourses() {
    const QStringList selected = SelectedPickKeys(picks_.classes);
    // With no class selected, the class course list is emptied and the caption is left as it is.
    if (selected.isEmpty()) {
        classCourses_->DeleteAllItems();
        return;
    }
    // Only the first selected class is shown; for example, with two classes selected, the second
    // is ignored.
    classCaption_->setText(form_.ClassCaption(selected.first()));
    ShowFormRows(classCourses_, form_.ClassCourseRows(selected.first()));
}

void CDanshuangkeView::OnAddEntry(int week) {
    // The presenter checks the picks and the typed period and head-count texts, and returns false
    // when it refuses the entry.
    const bool added = form_.AddEntry(week, picks_.classes->currentItem() != nullptr,
                                      CurrentPickKey(picks_.subjects), CurrentPickKey(picks_.teachers),
                                      CurrentPickKey(picks_.roomKinds), periods_->text(), headCount_->text());
    // The buffer is redrawn only on success, but the periods are redrawn either way.
    if (added) ShowBuffer();
    ShowPeriods();
}

void CDanshuangkeView::OnStore() {
    // Store takes the same period and head-count texts; on success the buffer is redrawn from the
    // presenter's state.
    const bool stored = form_.Store(periods_->text(), headCount_->text());
    if (stored) ShowBuffer();
    ShowPeriods();
}

}  // namespace quorvan
