/*
 * Builds and runs the subject limit window for one SubjectLimitKind. Picks run from the kind box
 * to the subject list, the grade box and the class list, and each refill feeds the next. A new
 * subject selection also selects every class. Class and place changes show the stored values. 设置
 * writes the boxes' values for the selected subjects, classes and places, and record hints refill
 * the list one turn later.
 */
#include "forms/constraints/views/subject_limit_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_group_box.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/constraints/views/constraint_view_widgets.h"
#include "forms/coursekinds/presenters/course_picks.h"

namespace quorvan {

SubjectLimitView::SubjectLimitView(CCourseDoc& doc, SubjectLimitKind kind, QWidget* parent, Prompt* prompt)
    : LimitFormView(doc, prompt, parent), form_(MakeSubjectLimitForm(kind, doc, prompt_)) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 5, 10);

    auto* picks = new QGridLayout;
    subjectToggle_ = NamedControl(new CZovButton(QStringLiteral("选中所有科目"), this), 1016);
    classToggle_ = NamedControl(new CZovButton(QStringLiteral("选中所有班级"), this), 1015);
    picks->addWidget(subjectToggle_, 0, 0);
    picks->addWidget(classToggle_, 0, 1);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(NamedControl(new CZovStatic(QStringLiteral("科目"), this), 1000));
    kinds_ = NamedControl(new QComboBox(this), 1111);
    // Typed text narrows the subject list as well as the chosen kind does.
    kinds_->setEditable(true);
    kindRow->addWidget(kinds_, 1);
    picks->addLayout(kindRow, 1, 0);
    grades_ = NamedControl(new QComboBox(this), 1055);
    picks->addWidget(grades_, 1, 1);
    subjects_ = NamedControl(new CZovListBox(this), 1058);
    classes_ = NamedControl(new CZovListBox(this), 1077);
    for (CZovListBox* box : {subjects_, classes_})
        box->setSelectionMode(QAbstractItemView::ExtendedSelection);
    picks->addWidget(subjects_, 2, 0);
    picks->addWidget(classes_, 2, 1);
    for (int c = 0; c < 2; ++c) picks->setColumnMinimumWidth(c, 170);
    picks->setRowStretch(2, 1);
    outer->addLayout(picks, 0);

    auto* right = new QVBoxLayout;
    outer->addLayout(right, 1);
    auto* fields = new QGridLayout;
    const LimitPlaceKind place = form_->PlaceKind();
    QList<LimitBoxSetup> boxes;
    QList<int> helpIds{1013, 1014};
    LimitPlaceIds ids;
    // The fields come in this order: label id, label, edit id, spin id, minimum, maximum, wraps,
    // unit id, digits only. For example, the weekday form's morning box runs 0..10 and takes
    // digits only.
    if (place == LimitPlaceKind::kWeekday) {
        boxes = {{1079, u"全天最多:", 1076, 1021, 0, 15, false, 1033},
                 {1074, u"上午最多:", 1067, 1080, 0, 10, false, 1031, true},
                 {1085, u"下午最多:", 1068, 1084, 0, 10, false, 1032}};
        helpIds = {1005, 1008};
    } else if (place == LimitPlaceKind::kPartAndPeriod) {
        boxes = {{1090, u"整周最多：", 1081, 1092, 0, 20, false, 1091}};
    } else {
        ids.partLabel = 1092;
        ids.part = 1011;
        boxes = {{1093, u"整周最多:", 1078, 1089, 0, 20, false, 1094}};
    }
    AddPlaceBoxes(fields, 0, place, ids, QStringLiteral("选择节次"));
    int row = 1;
    // Row 0 holds the place boxes, and for weekdays row 1 holds "其中:". After that come one row per
    // number box, then the buttons after the last one.
    if (place == LimitPlaceKind::kWeekday) {
        fields->addWidget(NamedControl(new CZovStatic(QStringLiteral("其中:"), this), 1007), row++, 0);
    }
    for (const LimitBoxSetup& box : boxes) AddValueBox(fields, row++, box);
    const auto [set, remove] = AddCommandsAndRecords(fields, row, right, {1063, 1064}, helpIds,
                                                     form_->HelpLines(), form_->Columns());
    setMinimumSize(1024, 350);

    // SelectAllItems sends no selection signal, so the classes are refilled here by hand.
    connect(subjectToggle_, &QAbstractButton::clicked, this, [this] {
        ToggleAllSubjects();
        FillClasses();
    });
    connect(classToggle_, &QAbstractButton::clicked, this, &SubjectLimitView::ToggleAllClasses);
    connect(kinds_, &QComboBox::currentIndexChanged, this, [this] { FillSubjects(); });
    connect(kinds_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { FillSubjects(text); });
    // Setting selectClasses_ first makes the toggle select every class, whatever the button
    // showed.
    connect(subjects_, &QListWidget::itemSelectionChanged, this, [this] {
        FillGrades();
        selectClasses_ = true;
        ToggleAllClasses();
    });
    connect(grades_, &QComboBox::currentIndexChanged, this, [this] { FillClasses(); });
    connect(classes_, &QListWidget::itemSelectionChanged, this, [this] { ShowStored(); });
    // The day box exists only for the weekday kind, and the period box only for kPartAndPeriod,
    // where a part change refills the periods.
    if (WeekdayBox()) connect(WeekdayBox(), &QComboBox::currentIndexChanged, this, [this] { ShowStored(); });
    if (PeriodBox()) {
        connect(PartBox(), &QComboBox::currentIndexChanged, this, [this] { FillPeriods(); });
        connect(PeriodBox(), &QComboBox::currentIndexChanged, this, [this] { ShowStored(); });
    }
    connect(set, &QAbstractButton::clicked, this, &SubjectLimitView::OnSet);
    connect(remove, &QAbstractButton::clicked, this, &SubjectLimitView::OnDelete);
    // A header click re-sorts the presenter's rows and shows them without calling Refill.
    connect(RecordList()->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        form_->SortBy(column);
        ShowRecordRows(form_->Rows());
    });
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

void SubjectLimitView::InitialUpdate() {
    // The kind box is filled first because FillSubjects reads it, and FillSubjects brings the
    // grades and classes along. The place boxes are filled before ShowStored, which needs a place.
    FillChoiceBox(kinds_, SubjectKindChoices());
    FillSubjects();
    FillWeekdays();
    FillParts();
    ShowStored();
    ShowRecords();
}

void SubjectLimitView::OnHint(int hint) {
    const int refresh = form_->RefreshOn(hint);
    if (refresh & SubjectLimitForm::kSubjects) FillSubjects();
    if (refresh & SubjectLimitForm::kClasses) FillClasses();
    if (refresh & SubjectLimitForm::kGrades) FillGrades();
    if (refresh & SubjectLimitForm::kRecords) ScheduleRecords();
}

void SubjectLimitView::FillSubjects(const QString& typed) {
    // Blocked so the refill does not run the selection handler, which would select every class.
    subjects_->blockSignals(true);
    ShowPickItems(subjects_, form_->Subjects(SelectedChoice(kinds_, kAllKinds), typed));
    subjects_->blockSignals(false);
    FillGrades();
}

void SubjectLimitView::FillGrades() {
    FillFilterBox(grades_, form_->GradeChoices());
    grades_->blockSignals(true);
    // The first grade is chosen without a signal, and the classes are refilled here instead.
    grades_->setCurrentIndex(0);
    grades_->blockSignals(false);
    FillClasses();
}

void SubjectLimitView::FillClasses() {
    classes_->blockSignals(true);
    // Blocked so ShowStored does not run during the refill. Classes come from the chosen grade
    // (none gives an empty key) and the selected subjects.
    ShowPickItems(classes_,
                  form_->Classes(grades_->currentIndex() < 0 ? QString() : grades_->currentData().toString(),
                                 SelectedPickKeys(subjects_)));
    classes_->blockSignals(false);
}

void SubjectLimitView::ShowStored() {
    LimitPlace place;
    // With no full place chosen, nothing is shown. An empty answer from ShownValues leaves the
    // boxes as they are.
    if (!ShownPlace(place)) return;
    ShowValues(form_->ShownValues(SelectedPickKeys(subjects_), SelectedPickKeys(classes_), place));
}

void SubjectLimitView::ShowRecords() {
    form_->Refill();
    ShowRecordRows(form_->Rows());
}

void SubjectLimitView::ToggleAllSubjects() {
    // When selectSubjects_ is true, this click selects all; it then flips to false, and the button
    // offers 取消所有科目.
    SelectAllItems(subjects_, selectSubjects_);
    selectSubjects_ = !selectSubjects_;
    subjectToggle_->setText(selectSubjects_ ? QStringLiteral("选中所有科目")
                                            : QStringLiteral("取消所有科目"));
    ShowStored();
}

void SubjectLimitView::ToggleAllClasses() {
    SelectAllItems(classes_, selectClasses_);
    selectClasses_ = !selectClasses_;
    classToggle_->setText(selectClasses_ ? QStringLiteral("选中所有班级") : QStringLiteral("取消所有班级"));
    ShowStored();
}

void SubjectLimitView::OnSet() {
    const QStringList subjects = SelectedPickKeys(subjects_);
    const QStringList classes = SelectedPickKeys(classes_);
    const QList<LimitPlace> places = ChosenPlaces();
    // Any empty pick does nothing and says nothing. A box without an integer is reported inside
    // ReadValues and stops the write.
    if (subjects.isEmpty() || classes.isEmpty() || places.isEmpty()) return;
    QList<int> values;
    if (ReadValues(values)) form_->Set(subjects, classes, places, values);
}

void SubjectLimitView::OnDelete() { form_->DeleteRows(SelectedRowKeys(RecordList())); }

}  // namespace quorvan
