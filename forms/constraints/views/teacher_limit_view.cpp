/*
 * Builds the window of one teacher limit kind: a research-group combo and a multi-select teacher
 * list with a select-all toggle on the left, and on the right the place boxes, the value boxes of
 * that kind, the set and delete commands and the record list. The presenter made by
 * MakeTeacherLimitForm supplies the choices, the stored values, the record rows and the refresh
 * bits for each document hint, while the view only moves data between its widgets and it. After
 * construction InitialUpdate must fill the boxes; later, document hints reach OnHint, and any
 * change of teacher or place shows the stored values again through ShowStored.
 */
#include "forms/constraints/views/teacher_limit_view.h"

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

namespace quorvan {

TeacherLimitView::TeacherLimitView(CCourseDoc& doc, TeacherLimitKind kind, QWidget* parent, Prompt* prompt)
    : LimitFormView(doc, prompt, parent), form_(MakeTeacherLimitForm(kind, doc, prompt_)) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 5, 10);

    auto* picks = new QVBoxLayout;
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(NamedControl(new CZovStatic(QStringLiteral("教师"), this), 1000));
    groups_ = NamedControl(new QComboBox(this), 1096);
    // Editable so that typing in the combo filters the teacher list through the textEdited
    // connection below.
    groups_->setEditable(true);
    groupRow->addWidget(groups_, 1);
    picks->addLayout(groupRow);
    teachers_ = NamedControl(new CZovListBox(this), 1057);
    // Several teachers can be chosen at once; OnSet and ShowStored both read every selected key.
    teachers_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    teachers_->setMinimumWidth(170);
    picks->addWidget(teachers_, 1);
    toggle_ = NamedControl(new CZovButton(QStringLiteral("选中所有教师"), this), 1015);
    picks->addWidget(toggle_);
    outer->addLayout(picks, 0);

    auto* right = new QVBoxLayout;
    outer->addLayout(right, 1);
    auto* fields = new QGridLayout;
    const LimitPlaceKind place = form_->PlaceKind();
    const bool consecutive = kind == TeacherLimitKind::kConsecutive;
    LimitPlaceIds ids;
    QList<LimitBoxSetup> boxes;
    // These help ids are the default; the per-day kind replaces them with its own pair.
    QList<int> helpIds{1185, 1186};
    // The per-day kind gets three value boxes, for the whole day, the morning and the afternoon,
    // and a "其中:" label row before them.
    if (kind == TeacherLimitKind::kPerDay) {
        boxes = {{1079, u"全天最多:", 1076, 1021, 0, 15, true, 1033},
                 {1074, u"上午最多:", 1067, 1080, 0, 10, true, 1031, true},
                 {1085, u"下午最多:", 1068, 1084, 0, 10, true, 1032}};
        helpIds = {1005, 1008};
    } else if (consecutive) {
        // Only the consecutive kind gives the place a part box of its own ids; its part box is not
        // connected to ShowStored further down.
        ids.partLabel = 1093;
        ids.part = 1011;
        boxes = {{1094, u"最多连排节数", 1078, 1089, 0, 100, false, 0}};
    } else {
        boxes = {{1090, u"整周最多节数", 1081, 1092, 0, 10, false, 0}};
    }
    // The place boxes take row 0, so the value boxes start at row 1, or at row 2 for the per-day
    // kind because of its label row.
    AddPlaceBoxes(fields, 0, place, ids, QStringLiteral("节  次"));
    int row = 1;
    if (kind == TeacherLimitKind::kPerDay) {
        fields->addWidget(NamedControl(new CZovStatic(QStringLiteral("其中:"), this), 1007), row++, 0);
    }
    for (const LimitBoxSetup& box : boxes) AddValueBox(fields, row++, box);
    // The two command ids depend on the kind; the returned set and remove buttons are connected at
    // the end of the constructor.
    const auto [set, remove] =
        AddCommandsAndRecords(fields, row, right, {consecutive ? 1009 : 1063, consecutive ? 1013 : 1064},
                              helpIds, form_->HelpLines(), form_->Columns());
    setMinimumSize(consecutive ? 600 : 1024, 350);

    connect(groups_, &QComboBox::currentIndexChanged, this, [this] { FillTeachers(); });
    // textEdited fires only for user typing, not for programmatic text changes, so refilling the
    // combo does not re-filter the list.
    connect(groups_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { FillTeachers(text); });
    connect(teachers_, &QListWidget::itemSelectionChanged, this, [this] { ShowStored(); });
    // When the form follows the focused teacher, the shown values depend on the current item
    // rather than on the selection, so they are not re-read after the toggle.
    connect(toggle_, &QAbstractButton::clicked, this, [this] {
        ToggleAllTeachers();
        if (!form_->FollowsFocusedTeacher()) ShowStored();
    });
    // A weekday box exists only for some place kinds, hence the checks before connecting.
    if (WeekdayBox()) connect(WeekdayBox(), &QComboBox::currentIndexChanged, this, [this] { ShowStored(); });
    // With a period box, a part change first refills the periods, because their choices depend on
    // the part, and the period change then shows the values; without one, a part change shows the
    // values directly.
    if (PeriodBox()) {
        connect(PartBox(), &QComboBox::currentIndexChanged, this, [this] { FillPeriods(); });
        connect(PeriodBox(), &QComboBox::currentIndexChanged, this, [this] { ShowStored(); });
    } else if (PartBox() && !consecutive) {
        connect(PartBox(), &QComboBox::currentIndexChanged, this, [this] { ShowStored(); });
    }
    connect(set, &QAbstractButton::clicked, this, &TeacherLimitView::OnSet);
    connect(remove, &QAbstractButton::clicked, this, &TeacherLimitView::OnDelete);
    // A header click sorts the rows in the presenter, and then the view redraws them.
    connect(RecordList()->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        form_->SortBy(column);
        ShowRecordRows(form_->Rows());
    });
    // Every document hint is routed to OnHint, which asks the form what to refill.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

// FillGroups runs before FillTeachers because the teacher list reads the group combo's current
// entry.
void TeacherLimitView::InitialUpdate() {
    FillParts();
    FillGroups();
    FillTeachers();
    FillWeekdays();
    ShowRecords();
}

// RefreshOn turns the hint into a set of bits, and each bit refreshes only its part; a place
// change refills both the weekday and the part boxes.
void TeacherLimitView::OnHint(int hint) {
    const int refresh = form_->RefreshOn(hint);
    if (refresh & TeacherLimitForm::kGroups) FillGroups();
    if (refresh & TeacherLimitForm::kTeachers) FillTeachers();
    if (refresh & TeacherLimitForm::kPlaces) {
        FillWeekdays();
        FillParts();
    }
    if (refresh & TeacherLimitForm::kShown) ShowStored();
    if (refresh & TeacherLimitForm::kRecords) ScheduleRecords();
}

void TeacherLimitView::FillGroups() { FillFilterBox(groups_, form_->GroupChoices()); }

// Signals are blocked while the list is rebuilt, so refilling it does not call ShowStored once for
// every selection change.
void TeacherLimitView::FillTeachers(const QString& typed) {
    teachers_->blockSignals(true);
    ShowPickItems(
        teachers_,
        form_->Teachers(groups_->currentIndex() < 0 ? QString() : groups_->currentData().toString(), typed));
    teachers_->blockSignals(false);
    if (form_->FollowsFocusedTeacher()) {
        ShowStored();
    } else if (TypedFilterText(typed).isEmpty()) {
        selectTeachers_ = true;
        ToggleAllTeachers();
    }
}

void TeacherLimitView::ShowStored() {
    LimitPlace place;
    // If the place boxes do not give a place, the shown values are left as they are.
    if (!ShownPlace(place)) return;
    if (!form_->FollowsFocusedTeacher()) {
        ShowValues(form_->ShownValues(SelectedPickKeys(teachers_), place));
        return;
    }
    const QListWidgetItem* focused = teachers_->currentItem();
    // With no focused item, nothing is shown.
    if (focused) ShowValues(form_->ShownValuesOf(focused->data(Qt::UserRole).toString(), place));
}

void TeacherLimitView::ShowRecords() {
    form_->Refill();
    ShowRecordRows(form_->Rows());
}

// selectTeachers_ is the action of the next click: true selects every teacher and then becomes
// false, so the button offers "取消所有教师", and the next click clears the selection.
void TeacherLimitView::ToggleAllTeachers() {
    SelectAllItems(teachers_, selectTeachers_);
    selectTeachers_ = !selectTeachers_;
    toggle_->setText(selectTeachers_ ? QStringLiteral("选中所有教师") : QStringLiteral("取消所有教师"));
}

void TeacherLimitView::OnSet() {
    const QStringList teachers = SelectedPickKeys(teachers_);
    const QList<LimitPlace> places = ChosenPlaces();
    // If no teacher is selected or no place is chosen, nothing is stored and nothing is told; if
    // the values cannot be read, nothing is stored either.
    if (teachers.isEmpty() || places.isEmpty()) return;
    QList<int> values;
    if (ReadValues(values)) form_->Set(teachers, places, values);
}

void TeacherLimitView::OnDelete() { form_->DeleteRows(SelectedRowKeys(RecordList())); }

}  // namespace quorvan
