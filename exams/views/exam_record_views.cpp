/*
 * Builds four record forms on BasicFormView: sessions with a name, date and start and end times;
 * items tied to a session and a subject; rooms by name; and a per-teacher cap on invigilations.
 * Each view gathers field values and hands them, or the base form's selected keys, to its
 * presenter. The item form copies the chosen session's date and times into its boxes and disables
 * the date and start boxes. Only the item and cap forms override FillBoxes, since only they have
 * combos.
 */
#include "exams/views/exam_record_views.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTimeEdit>

#include "controls/zov_button.h"
#include "exams/views/exam_view_widgets.h"

namespace quorvan {

namespace {

// A time box that opens at the current clock time and shows hours and minutes on a 24-hour clock.
// Seconds are hidden but remain part of the value read back.
QTimeEdit* ExamTimeBox(QWidget* parent, int id) {
    auto* box = new QTimeEdit(QTime::currentTime(), parent);
    box->setObjectName(QString::number(id));
    box->setDisplayFormat(QStringLiteral("HH:mm"));
    return box;
}

// A date box that opens on today, with a calendar popup. It shows a four-digit year, then a
// two-digit month and day.
QDateEdit* ExamDateBox(QWidget* parent, int id) {
    auto* box = new QDateEdit(QDate::currentDate(), parent);
    box->setObjectName(QString::number(id));
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return box;
}

}  // namespace

// ---- sessions ----

CChangciInfoView::CChangciInfoView(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, parent), presenter_(doc, TheFormPrompt()) {
    AddLabel(1000, QStringLiteral("名称"), 0, 0);
    name_ = AddEdit(1001, 0, 1);
    AddLabel(1002, QStringLiteral("考试日期"), 0, 2);
    date_ = ExamDateBox(this, 1150);
    Fields()->addWidget(date_, 0, 3);
    AddLabel(1013, QStringLiteral("开始时间"), 0, 4);
    start_ = ExamTimeBox(this, 1105);
    Fields()->addWidget(start_, 0, 5);
    AddLabel(1055, QStringLiteral("结束时间"), 0, 6);
    end_ = ExamTimeBox(this, 1106);
    Fields()->addWidget(end_, 0, 7);
    // Add is the default button. The modify button is built but hidden, so this form shows only
    // Add and Delete.
    AddButton(1009, QStringLiteral("增加"), &CChangciInfoView::OnAdd)->setDefault(true);
    AddButton(1011, QStringLiteral("删除"), &CChangciInfoView::OnDelete);
    MakeButton(1010, QStringLiteral("修改"))->hide();
    SetMinimumFormSize(600, 350);
}

// Sends the name as typed, the date, and the start and end times.
void CChangciInfoView::OnAdd() { presenter_.Add(name_->text(), date_->date(), start_->time(), end_->time()); }

void CChangciInfoView::OnDelete() { presenter_.Delete(SelectedKeys()); }

// ---- items ----

CXiangmuInfoView::CXiangmuInfoView(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, parent), presenter_(doc, TheFormPrompt()) {
    // Row 0 holds session, name and subject; row 1 holds the date and the two times.
    AddLabel(1006, QStringLiteral("场  次"), 0, 0);
    sessions_ = AddCombo(1053, 0, 1);
    AddLabel(1003, QStringLiteral("项目名称"), 0, 2);
    name_ = AddEdit(1001, 0, 3);
    AddLabel(1007, QStringLiteral("考试科目"), 0, 4);
    subjects_ = AddCombo(1054, 0, 5);
    AddLabel(1002, QStringLiteral("考试日期"), 1, 0);
    // The date and start boxes stay disabled and show only the values OnSelectChangci copies from
    // the chosen session.
    date_ = ExamDateBox(this, 1150);
    date_->setEnabled(false);
    Fields()->addWidget(date_, 1, 1);
    AddLabel(1013, QStringLiteral("开始时间"), 1, 2);
    start_ = ExamTimeBox(this, 1105);
    start_->setEnabled(false);
    Fields()->addWidget(start_, 1, 3);
    AddLabel(1055, QStringLiteral("结束时间"), 1, 4);
    // The end box stays enabled. OnSelectChangci sets it to the session's end, and the user may
    // then change it.
    end_ = ExamTimeBox(this, 1106);
    Fields()->addWidget(end_, 1, 5);
    AddButton(1009, QStringLiteral("增加"), &CXiangmuInfoView::OnAdd)->setDefault(true);
    AddButton(1011, QStringLiteral("删除"), &CXiangmuInfoView::OnDelete);
    connect(sessions_, &QComboBox::activated, this, [this] { OnSelectChangci(); });
    SetMinimumFormSize(600, 350);
}

// Both combos are left with no choice, so the date and time boxes keep their earlier values until
// a session is picked.
void CXiangmuInfoView::FillBoxes() {
    FillExamEntries(sessions_, presenter_.SessionEntries());
    FillExamEntries(subjects_, presenter_.SubjectEntries());
}

// Returns early when no session is chosen, leaving the boxes as they were. Otherwise it takes riqi
// as the date and the time parts of sdt and edt as start and end.
void CXiangmuInfoView::OnSelectChangci() {
    const std::optional<int> chosen = ChosenExamEntry(sessions_);
    if (!chosen) return;
    const jgChangciInfo session = presenter_.SessionAt(*chosen);
    date_->setDate(session.riqi.ToDate());
    start_->setTime(session.sdt.ToDateTime().time());
    end_->setTime(session.edt.ToDateTime().time());
}

// No date is passed. The call sends the session number, the name, the two times and the subject;
// either number is none when its combo has no choice.
void CXiangmuInfoView::OnAdd() {
    presenter_.Add(ChosenExamEntry(sessions_), name_->text(), start_->time(), end_->time(),
                   ChosenExamEntry(subjects_));
}

void CXiangmuInfoView::OnDelete() { presenter_.Delete(SelectedKeys()); }

// ---- rooms ----

CKaochangInfoView::CKaochangInfoView(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, parent), presenter_(doc, TheFormPrompt()) {
    AddLabel(1000, QStringLiteral("名称"), 0, 0);
    name_ = AddEdit(1001, 0, 1);
    // The name box serves both Add and Rename. Rename applies the typed name to the selected keys.
    AddButton(1009, QStringLiteral("增加"), &CKaochangInfoView::OnAdd)->setDefault(true);
    AddButton(1010, QStringLiteral("修改"), &CKaochangInfoView::OnRename);
    AddButton(1011, QStringLiteral("删除"), &CKaochangInfoView::OnDelete);
    AddButton(1170, QStringLiteral("导入"), &CKaochangInfoView::OnImport);
    AddButton(1277, QStringLiteral("导出"), &CKaochangInfoView::OnExport);
    SetMinimumFormSize(600, 350);
}

void CKaochangInfoView::OnAdd() { presenter_.Add(name_->text()); }
void CKaochangInfoView::OnRename() { presenter_.Rename(SelectedKeys(), name_->text()); }
void CKaochangInfoView::OnDelete() { presenter_.Delete(SelectedKeys()); }

void CKaochangInfoView::OnImport() {
    // Opens the import dialog with a default file name for the room sheet.
    const QString path = ChooseImportFile(QStringLiteral("导入考场信息"), QStringLiteral("考场信息.xls"));
    if (!path.isEmpty()) presenter_.Import(path);
}

void CKaochangInfoView::OnExport() { SaveExport(presenter_.ExportSheet()); }

// ---- invigilation limits ----

CTeacherJiankaoCishuView::CTeacherJiankaoCishuView(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, parent), presenter_(doc, TheFormPrompt()) {
    AddLabel(1000, QStringLiteral("教师"), 0, 0);
    groups_ = AddCombo(1091, 0, 1);
    AddLabel(1003, QStringLiteral("最多监考"), 0, 2);
    most_ = new QSpinBox(this);
    most_->setObjectName(QString::number(1078));
    // Wrapping lets the cap step from 100 to 0 and back. It starts at 0.
    most_->setRange(0, 100);
    most_->setWrapping(true);
    Fields()->addWidget(most_, 0, 3);
    AddLabel(1004, QStringLiteral("场"), 0, 4);
    // A plain list keeps Qt's single selection, so each Add sets the cap for one teacher. The list
    // goes first in the list row.
    teachers_ = new QListWidget(this);
    teachers_->setObjectName(QString::number(1057));
    teachers_->setMaximumWidth(160);
    ListRow()->insertWidget(0, teachers_);
    AddButton(1009, QStringLiteral("增加"), &CTeacherJiankaoCishuView::OnAdd);
    MakeButton(1010, QStringLiteral("修改"))->hide();
    AddButton(1011, QStringLiteral("删除"), &CTeacherJiankaoCishuView::OnDelete);
    AddButton(1170, QStringLiteral("导入"), &CTeacherJiankaoCishuView::OnImport);
    AddButton(1277, QStringLiteral("导出"), &CTeacherJiankaoCishuView::OnExport);
    connect(groups_, &QComboBox::activated, this, [this] { FillTeachers(); });
    SetMinimumFormSize(600, 350);
}

// The group combo is reset, so the teachers shown are those for no group until a group is picked.
void CTeacherJiankaoCishuView::FillBoxes() {
    FillExamEntries(groups_, presenter_.GroupEntries());
    FillTeachers();
}

void CTeacherJiankaoCishuView::FillTeachers() {
    FillExamEntries(teachers_, presenter_.TeacherEntries(ChosenExamEntry(groups_)));
}

// Sends the first selected teacher (none when nothing is selected) together with the cap.
void CTeacherJiankaoCishuView::OnAdd() { presenter_.Add(ChosenExamEntry(teachers_), most_->value()); }
void CTeacherJiankaoCishuView::OnDelete() { presenter_.Delete(SelectedKeys()); }

void CTeacherJiankaoCishuView::OnImport() {
    const QString path = ChooseImportFile(QStringLiteral("导入"));
    if (!path.isEmpty()) presenter_.Import(path);
}

void CTeacherJiankaoCishuView::OnExport() { SaveExport(presenter_.ExportSheet()); }

}  // namespace quorvan
