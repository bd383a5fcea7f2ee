/*
 * Builds the merged-class course form as a standalone CZovFormView. It has its own presenter,
 * course exchange and document observer instead of the buffer-view base. Selecting a teacher shows
 * that teacher's courses. Selecting a subject refills the classes and room kinds that fit it, and
 * selecting classes recomputes the periods. OnAdd passes one teacher, one subject, several classes
 * and one room kind to HebankeForm. Document hints are mapped through RefreshOn to the lists that
 * need refilling, and InitialUpdate fills everything after construction.
 */
#include "forms/coursekinds/views/hebanke_view.h"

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

// prompt_ is bound before form_ and exchange_ because the header declares it first. Both are
// handed the same prompt, which is the program's prompt when none is given.
CHebankeView::CHebankeView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent),
      doc_(doc),
      prompt_(prompt ? *prompt : TheFormPrompt()),
      form_(doc, prompt_),
      exchange_(doc, prompt_, CourseKindSheet::kHebanke) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 5, 10);

    auto* picks = new QGridLayout;
    picks->addWidget(NamedControl(new CZovStatic(QStringLiteral("教师"), this), 1000), 0, 0);
    picks->addWidget(NamedControl(new CZovStatic(QStringLiteral("科目"), this), 1003), 0, 1);
    picks->addWidget(NamedControl(new CZovStatic(QStringLiteral("班级"), this), 1004), 0, 2);
    picks->addWidget(NamedControl(new CZovStatic(QStringLiteral("教室(类别)"), this), 1006), 0, 3);
    groups_ = NamedControl(new QComboBox(this), 1053);
    groups_->setEditable(true);
    kinds_ = NamedControl(new QComboBox(this), 1054);
    kinds_->setEditable(true);
    picks->addWidget(groups_, 1, 0);
    picks->addWidget(kinds_, 1, 1);
    teachers_ = NamedControl(new CZovListBox(this), 1057);
    subjects_ = NamedControl(new CZovListBox(this), 1058);
    classes_ = NamedControl(new CZovListBox(this), 1049);
    // Several classes can be selected at once, because one merged course spans two or more
    // classes.
    classes_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    roomKinds_ = NamedControl(new CZovListBox(this), 1042);
    picks->addWidget(teachers_, 2, 0);
    picks->addWidget(subjects_, 2, 1);
    // Classes and room kinds span rows 1 and 2, beside the filter boxes and the teacher and
    // subject lists.
    picks->addWidget(classes_, 1, 2, 2, 1);
    picks->addWidget(roomKinds_, 1, 3, 2, 1);
    // Every pick is capped at 170 pixels wide, while each of the four columns is kept at least 130
    // wide.
    for (QWidget* pick :
         std::initializer_list<QWidget*>{groups_, kinds_, teachers_, subjects_, classes_, roomKinds_})
        pick->setMaximumWidth(170);
    for (int c = 0; c < 4; ++c) picks->setColumnMinimumWidth(c, 130);
    picks->setRowStretch(2, 1);
    outer->addLayout(picks, 0);

    auto* right = new QVBoxLayout;
    outer->addLayout(right, 1);
    auto* commands = new QHBoxLayout;
    // AddPeriodBoxes returns the period text box and its spin box as a pair, which is unpacked
    // into the two members.
    std::tie(periods_, periodSpin_) = AddPeriodBoxes(commands, this, true);
    // As the default button, Add is pressed by Enter.
    AddCommandButton(commands, this, 1009, QStringLiteral("增加"), this, &CHebankeView::OnAdd)
        ->setDefault(true);
    AddCommandButton(commands, this, 1011, QStringLiteral("删除"), this, &CHebankeView::OnDelete);
    commands->addStretch(1);
    right->addLayout(commands);
    right->addWidget(HelpLine(this, 1185,
                              QStringLiteral("提示:先选中教师,然后选中科目,再在班级列表里面同时选中2个以上的"
                                             "班级，然后点击增加即可。")));
    right->addWidget(
        HelpLine(this, 1186,
                 QStringLiteral("  如果选中科目后，班级列表里面没有想要的班级出现，可能是这个班的"
                                "这个科目已经被其它课设置了，如一般课或者合班课等请去删除后再来操"
                                "作。")));
    auto* lists = NamedControl(new CZovGroupBox(this), 1043);
    auto* listLayout = new QGridLayout(lists);
    teacherCaption_ = NamedControl(new CZovStatic(QStringLiteral("教师:"), lists), 1109);
    listLayout->addWidget(teacherCaption_, 0, 0);
    listLayout->addWidget(NamedControl(new CZovStatic(QStringLiteral("全校"), lists), 1055), 0, 1);
    teacherCourses_ =
        ReportList(lists, 1047, {{"ID", 60}, {"科目", 90}, {"班级", 200}, {"教室(类别)", 100}, {"节数", 50}});
    schoolCourses_ = ReportList(
        lists, 1046,
        {{"ID", 60}, {"教师", 100}, {"科目", 100}, {"班级", 200}, {"教室(类别)", 100}, {"节数", 50}});
    listLayout->addWidget(teacherCourses_, 1, 0);
    listLayout->addWidget(schoolCourses_, 1, 1);
    listLayout->setColumnStretch(0, 45);
    listLayout->setColumnStretch(1, 55);
    right->addWidget(lists, 1);
    right->addLayout(CourseExchangeRow(this, exchange_, 1064, 1065, 1110));
    setMinimumSize(kLaptopFormWidth, 350);

    // Typing in a filter box refills its list, using the typed text as the filter.
    ConnectFilterBox(groups_, this, [this](const QString& typed) { FillTeachers(typed); });
    ConnectFilterBox(kinds_, this, [this](const QString& typed) { FillSubjects(typed); });
    connect(teachers_, &QListWidget::itemSelectionChanged, this, [this] { FillTeacherCourses(); });
    // A new subject changes which classes and room kinds fit, so both lists are refilled.
    connect(subjects_, &QListWidget::itemSelectionChanged, this, [this] {
        FillClasses();
        FillRoomKinds();
    });
    // The periods depend on the subject and the chosen classes, so any new class selection
    // recomputes them.
    connect(classes_, &QListWidget::itemSelectionChanged, this, [this] {
        ComputePeriods();
        ShowPeriods();
    });
    // The text box shows the form's value after SetPeriods, not the spin box's raw value.
    connect(periodSpin_, &QSpinBox::valueChanged, this, [this](int value) {
        form_.SetPeriods(value);
        periods_->setText(QString::number(form_.Periods()));
    });
    // Clicking a header sorts the school list by that column in the presenter, then redraws the
    // list.
    connect(schoolCourses_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        form_.SortSchool(column);
        ShowSchoolRows();
    });
    // The observer is added last, so hints arrive only once every control exists; its id is kept
    // for the destructor.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

// Removing the observer keeps the document from calling OnHint on a destroyed view.
CHebankeView::~CHebankeView() { doc_.RemoveObserver(observer_); }

// The kind box is filled before FillSubjects and the groups before FillTeachers, because both
// fills read those boxes; the presenter refills the school list before it is drawn.
void CHebankeView::InitialUpdate() {
    FillChoiceBox(kinds_, SubjectKindChoices());
    FillGroups();
    FillTeachers();
    FillSubjects();
    form_.RefillSchool();
    ShowSchoolRows();
    FillRoomKinds();
    ShowPeriods();
}

void CHebankeView::OnHint(int hint) {
    // Each bit of the mask from RefreshOn refreshes one part, and the periods are recomputed
    // before they are shown.
    const int refresh = HebankeForm::RefreshOn(hint);
    if (refresh & HebankeForm::kTeacherCourses) FillTeacherCourses();
    if (refresh & HebankeForm::kSchoolCourses) {
        form_.RefillSchool();
        ShowSchoolRows();
    }
    if (refresh & HebankeForm::kClassList) FillClasses();
    if (refresh & HebankeForm::kPeriods) {
        ComputePeriods();
        ShowPeriods();
    }
    if (refresh & HebankeForm::kTeacherList) FillTeachers();
    if (refresh & HebankeForm::kSubjectList) FillSubjects();
    if (refresh & HebankeForm::kGroupBox) FillGroups();
    if (refresh & HebankeForm::kRoomKindList) FillRoomKinds();
}

void CHebankeView::FillGroups() { FillFilterBox(groups_, form_.GroupChoices()); }

void CHebankeView::FillTeachers(const QString& typed) {
    // Teachers are filtered by the chosen group and the typed text.
    ShowPickItems(teachers_, form_.Teachers(SelectedComboKey(groups_), typed));
}

void CHebankeView::FillSubjects(const QString& typed) {
    ShowPickItems(subjects_, form_.Subjects(SelectedChoice(kinds_, kAllKinds), typed));
}

// Only the classes listed by the presenter for the current subject appear.
void CHebankeView::FillClasses() { ShowPickItemsQuietly(classes_, form_.Classes(CurrentPickKey(subjects_))); }

void CHebankeView::FillRoomKinds() { ShowPickItems(roomKinds_, form_.RoomKinds()); }

void CHebankeView::FillTeacherCourses() {
    const QString teacher = CurrentPickKey(teachers_);
    // With no teacher picked the caption keeps its old text, but the rows are still redrawn for
    // the empty key.
    if (!teacher.isEmpty()) teacherCaption_->setText(form_.TeacherCaption(teacher));
    ShowFormRows(teacherCourses_, form_.TeacherCourseRows(teacher));
}

void CHebankeView::ShowSchoolRows() { ShowFormRows(schoolCourses_, form_.SchoolRows()); }

void CHebankeView::ComputePeriods() {
    // The current subject and every selected class go in.
    form_.ComputePeriods(CurrentPickKey(subjects_), SelectedPickKeys(classes_));
}

void CHebankeView::ShowPeriods() {
    // Both boxes show the presenter's limit and its current periods.
    ShowPeriodNumbers(periodSpin_, periods_, form_.PeriodLimit(), form_.Periods());
}

void CHebankeView::OnAdd() {
    // Nothing is redrawn here directly.
    form_.Add(CurrentPickKey(teachers_), CurrentPickKey(subjects_), SelectedPickKeys(classes_),
              CurrentPickKey(roomKinds_));
}

// Each selected row of the school list is deleted by its key; the teacher's list plays no part.
void CHebankeView::OnDelete() { form_.DeleteCourses(SelectedRowKeys(schoolCourses_)); }

}  // namespace quorvan
