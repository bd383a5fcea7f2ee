/*
 * Builds the non-modal dialog for adding substitutions. Picking an absent teacher fills the lesson
 * grid from that teacher; cells are marked there, or, in custom mode, the class, subject, part and
 * period are given in combos instead. Picking a candidate shows that teacher's timetable through
 * `tables_`. `Choices()` gathers the whole widget state into one `AddDaikeChoices`, which both the
 * add command and the teacher filter take. `OnDocUpdate` refreshes only the widgets whose data a
 * hint touches.
 */
#include "substitute/views/add_daike_dlg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_list_box.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "grids/display_course_button.h"
#include "grids/display_course_ctrl.h"
#include "grids/display_min_biao_ctrl.h"

namespace quorvan {

namespace {

// Gives the widget its numeric id as object name and returns it, so each control can be created,
// named and stored in one expression.
template <class W>
W* Named(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

// Signals are blocked so that clearing and refilling do not reach the connected handlers; for
// example, `editTextChanged` of a group combo would otherwise refill its teacher list. Index -1
// leaves nothing chosen, which `Choices` reads as part -1, period 0 or an empty leave type.
void FillBox(QComboBox* box, const QList<BoxEntry>& entries) {
    box->blockSignals(true);
    box->clear();
    for (const BoxEntry& e : entries) box->addItem(e.text, e.id);
    box->setCurrentIndex(-1);
    box->blockSignals(false);
}

// The current item counts only while it is also selected. A current but deselected item yields an
// empty id, which every caller treats as no teacher.
QString SelectedId(const CZovListBox* list) {
    const QListWidgetItem* item = list->currentItem();
    return item != nullptr && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

}  // namespace

CAddDaikeDlg::CAddDaikeDlg(CCourseDoc& doc, Prompt& prompt, QWidget* parent)
    : CZovDialog(parent), doc_(doc), prompt_(prompt) {
    setWindowTitle(QStringLiteral("增加代课"));
    setModal(false);
    // Set before any timetable can be shown, since `ShowSubstituteTimetable` may run as soon as a
    // candidate is selected.
    tables_.parent = this;
    tables_.document = &doc_;
    auto* outer = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    custom_ = Named(new CZovCheckBox(QStringLiteral("自定义"), this), 1113);
    top->addWidget(custom_);
    // The top row's labels and combos are collected in `customWidgets_`, which `OnCustomMode`
    // shows only while custom mode is on; the custom check box itself stays visible.
    const auto label = [&](int id, const QString& text) {
        auto* l = Named(new CZovStatic(text, this), id);
        top->addWidget(l);
        customWidgets_ << l;
    };
    const auto combo = [&](int id, bool editable, int width) {
        auto* c = Named(new QComboBox(this), id);
        c->setEditable(editable);
        c->setMinimumWidth(width);
        top->addWidget(c);
        customWidgets_ << c;
        return c;
    };
    label(1000, QStringLiteral("班级"));
    class_ = combo(1056, true, 140);
    label(1003, QStringLiteral("科目"));
    subject_ = combo(1058, true, 200);
    label(1013, QStringLiteral("午别"));
    part_ = combo(1060, false, 70);
    label(1055, QStringLiteral("第"));
    period_ = combo(1061, false, 50);
    label(1001, QStringLiteral("节"));
    top->addStretch(1);
    outer->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(Named(new CZovStatic(QStringLiteral("被代课教师"), this), 1014));
    absentGroup_ = Named(new QComboBox(this), 1040);
    absentGroup_->setEditable(true);
    left->addWidget(absentGroup_);
    absent_ = Named(new CZovListBox(this), 1057);
    left->addWidget(absent_, 1);
    auto* leftBox = new QWidget(this);
    leftBox->setLayout(left);
    leftBox->setFixedWidth(110);
    middle->addWidget(leftBox);

    grid_ = new CAddDaikeCourseCtrl(this);
    grid_->setWindowTitle(QStringLiteral("已排课程"));
    grid_->CreateGrid(doc_.current.SchoolInfo);
    middle->addWidget(grid_, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(Named(new CZovStatic(QStringLiteral(" 代课教师"), this), 1021));
    candidateGroup_ = Named(new QComboBox(this), 1053);
    candidateGroup_->setEditable(true);
    right->addWidget(candidateGroup_);
    candidates_ = Named(new CZovListBox(this), 1151);
    right->addWidget(candidates_, 1);
    const auto check = [&](int id, const QString& text, bool on) {
        auto* c = Named(new CZovCheckBox(text, this), id);
        c->setChecked(on);
        right->addWidget(c);
        return c;
    };
    merge_ = check(1125, QStringLiteral("合并代课"), false);
    ignore_ = check(1124, QStringLiteral("忽略有课"), false);
    sameGroup_ = check(1122, QStringLiteral("同教研组"), false);
    sameClass_ = check(1110, QStringLiteral("同班级"), true);
    kepai_ = check(1153, QStringLiteral("是否可排"), true);
    auto* filter = Named(new CZovButton(QStringLiteral("过滤教师"), this), 1016);
    right->addWidget(filter);
    auto* rightBox = new QWidget(this);
    rightBox->setLayout(right);
    rightBox->setFixedWidth(120);
    middle->addWidget(rightBox);
    outer->addLayout(middle, 1);

    auto* bottom = new QGridLayout;
    bottom->addWidget(Named(new CZovStatic(QStringLiteral("代课日期"), this), 1022), 0, 0);
    date_ = Named(new QDateEdit(QDate::currentDate(), this), 1008);
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    bottom->addWidget(date_, 0, 1);
    bottom->addWidget(Named(new CZovStatic(QStringLiteral("代课性质"), this), 1023), 1, 0);
    qingjia_ = Named(new QComboBox(this), 1011);
    bottom->addWidget(qingjia_, 1, 1);
    bottom->addWidget(Named(new CZovStatic(QStringLiteral("原因"), this), 1024), 0, 2);
    reason_ = Named(new QPlainTextEdit(this), 1078);
    reason_->setFixedHeight(26);
    bottom->addWidget(reason_, 0, 3);
    bottom->addWidget(Named(new CZovStatic(QStringLiteral("备注"), this), 1025), 1, 2);
    remark_ = Named(new QLineEdit(this), 1130);
    bottom->addWidget(remark_, 1, 3);
    auto* add = Named(new CZovButton(QStringLiteral("增加代课"), this), 1015);
    add->setMinimumHeight(44);
    bottom->addWidget(add, 0, 4, 2, 1);
    bottom->setColumnStretch(3, 1);
    outer->addLayout(bottom);

    connect(absent_, &QListWidget::itemSelectionChanged, this, &CAddDaikeDlg::GengxinCtrlY);
    connect(absentGroup_, &QComboBox::activated, this, [this] { FillAbsentTeacherList(QString()); });
    connect(absentGroup_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // Typed text that is not a group name, or an empty text, refills the list with that text
        // as filter. An exact group name is left to `activated`, which refills with an empty
        // filter.
        if (absentGroup_->findText(text) < 0 || text.isEmpty()) FillAbsentTeacherList(text);
    });
    connect(candidateGroup_, &QComboBox::activated, this, [this] { FillSubstituteList(QString()); });
    connect(candidateGroup_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (candidateGroup_->findText(text) < 0 || text.isEmpty()) FillSubstituteList(text);
    });
    connect(candidates_, &QListWidget::itemSelectionChanged, this, &CAddDaikeDlg::ShowSubstituteTimetable);
    connect(part_, &QComboBox::activated, this, &CAddDaikeDlg::FillPeriodCombo);
    connect(custom_, &QAbstractButton::clicked, this, &CAddDaikeDlg::OnCustomMode);
    connect(filter, &QAbstractButton::clicked, this, &CAddDaikeDlg::OnFilterTeachers);
    connect(add, &QAbstractButton::clicked, this, &CAddDaikeDlg::OnAdd);

    // Part is filled before period because the period entries depend on the part combo, which
    // `FillBox` has just left at index -1. `OnCustomMode` comes last so that the unchecked box
    // hides the custom widgets.
    FillGroupCombos();
    FillAbsentTeacherList(QString());
    FillSubstituteList(QString());
    FillQingjiaCombo();
    FillPartCombo();
    FillPeriodCombo();
    FillClassCombo();
    FillSubjectCombo();
    OnCustomMode();
    resize(1100, 640);
}

// Closes the timetable windows opened for candidates, which are not children of the dialog's
// layout.
CAddDaikeDlg::~CAddDaikeDlg() { tables_.CloseAll(); }

void CAddDaikeDlg::FillGroupCombos() {
    const QList<BoxEntry> groups = DaikeGroupEntries(doc_);
    FillBox(absentGroup_, groups);
    FillBox(candidateGroup_, groups);
}

void CAddDaikeDlg::FillQingjiaCombo() { FillBox(qingjia_, DaikeQingjiaEntries(doc_)); }
void CAddDaikeDlg::FillPartCombo() { FillBox(part_, DaikePartEntries(doc_)); }
void CAddDaikeDlg::FillPeriodCombo() {
    FillBox(period_, DaikePeriodEntries(doc_, part_->currentIndex() < 0 ? -1 : part_->currentData().toInt()));
}
void CAddDaikeDlg::FillClassCombo() { FillBox(class_, DaikeClassEntries(doc_)); }
void CAddDaikeDlg::FillSubjectCombo() { FillBox(subject_, DaikeSubjectEntries(doc_)); }

void CAddDaikeDlg::FillTeacherList(CZovListBox* list, QComboBox* group, const QString& filter) {
    // The group's id is used only while the edit text still equals the current item's text. Once
    // text is typed over it, no group applies and the text acts only as filter.
    const QString groupId =
        group->currentIndex() >= 0 && group->currentText() == group->itemText(group->currentIndex())
            ? group->currentData().toString()
            : QString();
    // Blocked so that rebuilding does not fire `itemSelectionChanged`, which would run
    // `GengxinCtrlY` or `ShowSubstituteTimetable` midway.
    list->blockSignals(true);
    list->ResetContent();
    const TeacherInfoTable& teachers = doc_.current.tables.TeacherInfo;
    for (const QString& id : DaikeTeacherList(doc_, groupId, filter)) {
        auto* item = new QListWidgetItem(teachers.GetById(id).quancheng, list);
        item->setData(Qt::UserRole, id);
        list->UpdateHorizontalExtent(item->text());
    }
    list->blockSignals(false);
}

void CAddDaikeDlg::FillAbsentTeacherList(const QString& filter) {
    FillTeacherList(absent_, absentGroup_, filter);
    // Runs only when an absent teacher is still selected after the refill; otherwise the grid
    // keeps its earlier content.
    GengxinCtrlY();
}

void CAddDaikeDlg::FillSubstituteList(const QString& filter) {
    FillTeacherList(candidates_, candidateGroup_, filter);
}

void CAddDaikeDlg::ClearMarks() {
    // Only cells that were marked are reset and repainted.
    for (int i = 0; i < grid_->CellCount(); ++i) {
        CDisplayCourseButton* cell = grid_->Cell(i);
        if (cell != nullptr && cell->selected != 0) {
            cell->selected = 0;
            cell->update();
        }
    }
}

void CAddDaikeDlg::GengxinCtrlY() {
    const QString teacher = SelectedId(absent_);
    // With no absent teacher selected, both the grid and its marks are left unchanged.
    if (teacher.isEmpty()) return;
    ClearMarks();
    FillAddDaikeGrid(*grid_, doc_, teacher);
}

void CAddDaikeDlg::MarkCell(Timeslice ts) {
    // A slice with no cell on the grid is ignored.
    const int index = grid_->FindButton(ts.day, ts.period, ts.part);
    if (index < 0) return;
    CDisplayCourseButton* cell = grid_->Cell(index);
    // Toggles the mark: 0 becomes 1, and any nonzero value becomes 0.
    cell->selected = cell->selected != 0 ? 0 : 1;
    cell->update();
}

void CAddDaikeDlg::OnCustomMode() {
    const bool on = custom_->isChecked();
    for (QWidget* w : customWidgets_) w->setVisible(on);
    // Entering custom mode drops every mark and disables the grid, so `Choices` then carries no
    // marked lessons. Leaving custom mode does not restore the marks.
    if (on) ClearMarks();
    grid_->setEnabled(!on);
}

void CAddDaikeDlg::ShowSubstituteTimetable() {
    const QString teacher = SelectedId(candidates_);
    if (teacher.isEmpty()) {
        // With no candidate selected, every timetable window is closed.
        tables_.CloseAll();
        return;
    }
    // Hidden with the dialog, the table is only brought up to date; it shows again with the dialog.
    if (!isVisible()) {
        tables_.UpdateAllBiao();
        return;
    }
    tables_.ShowTeacherBiao(teacher);
}

void CAddDaikeDlg::showEvent(QShowEvent* event) {
    CZovDialog::showEvent(event);
    // Only a show made by the program brings the timetable back; a show from the window system (a
    // spontaneous event) leaves it as it is.
    if (!event->spontaneous()) ShowSubstituteTimetable();
}

void CAddDaikeDlg::hideEvent(QHideEvent* event) {
    CZovDialog::hideEvent(event);
    if (event->spontaneous()) return;
    // The timetables are hidden, not closed, so the next non-spontaneous show can bring them back
    // through `ShowSubstituteTimetable`.
    for (const CDisplayMinBiao& table : tables_.Teachers()) table.table->hide();
}

AddDaikeChoices CAddDaikeDlg::Choices() const {
    AddDaikeChoices c;
    c.absentTeacher = SelectedId(absent_);
    for (int i = 0; i < grid_->CellCount(); ++i) {
        const CDisplayCourseButton* cell = grid_->Cell(i);
        if (cell != nullptr && cell->selected != 0) c.markedLessons << cell->GetCourse();
    }
    c.custom = custom_->isChecked();
    // The editable combos give their text, so a typed class or subject that is not in the list is
    // passed on as typed.
    c.banjiText = class_->currentText();
    c.subjectText = subject_->currentText();
    c.part = part_->currentIndex() < 0 ? -1 : part_->currentData().toInt();
    c.period = period_->currentIndex() < 0 ? 0 : period_->currentData().toInt();
    c.date = date_->date();
    c.substitute = SelectedId(candidates_);
    c.xingzhi = qingjia_->currentIndex() < 0 ? QString() : qingjia_->currentData().toString();
    c.yuanyin = reason_->toPlainText();
    c.beizhu = remark_->text();
    c.kepai = kepai_->isChecked();
    c.sameGroup = sameGroup_->isChecked();
    c.ignoreLessons = ignore_->isChecked();
    c.mergeDaike = merge_->isChecked();
    c.sameClass = sameClass_->isChecked();
    return c;
}

// Passes the dialog as the parent of whatever the command shows.
void CAddDaikeDlg::OnAdd() { AddDaikeCommand(doc_, prompt_, Choices(), this); }

void CAddDaikeDlg::OnFilterTeachers() {
    const std::optional<QStringList> ids = FilterSubstitutes(doc_, prompt_, Choices());
    // No list means the filter produced none, and the candidates stay as they were.
    if (!ids) return;
    // With signals blocked, the cleared selection does not close or change the timetable already
    // shown.
    candidates_->blockSignals(true);
    candidates_->ResetContent();
    for (const QString& id : *ids) {
        auto* item = new QListWidgetItem(doc_.current.tables.TeacherInfo.GetById(id).quancheng, candidates_);
        item->setData(Qt::UserRole, id);
        candidates_->UpdateHorizontalExtent(item->text());
    }
    candidates_->blockSignals(false);
}

void CAddDaikeDlg::OnDocUpdate(int hint) {
    // The hint ranges do not overlap, so each hint refreshes at most one group of widgets. For
    // example, hint 29 refills the part combo and then the period combo, with the part left at
    // index -1.
    if (hint >= 145 && hint <= 147) FillQingjiaCombo();
    if (hint >= 15 && hint <= 17) {
        FillAbsentTeacherList(QString());
        FillSubstituteList(QString());
    }
    if (hint >= 121 && hint <= 123) {
        ShowSubstituteTimetable();
        GengxinCtrlY();
    }
    if (hint >= 9 && hint <= 11) FillClassCombo();
    if (hint >= 1 && hint <= 3) FillSubjectCombo();
    if (hint >= 28 && hint <= 31) {
        FillPartCombo();
        FillPeriodCombo();
    }
}

}  // namespace quorvan
