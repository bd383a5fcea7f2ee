/*
 * Builds the subject distribution form. It picks a subject and the grades from two lists, counts
 * where the subject falls in the week grid, and shows a tip for the hovered timeslice. The kind
 * combo filters the subject list. Selecting a subject refills the grade list. "统 计" keeps its
 * results in results_, which both the hover tips and "导 出" read.
 */
#include "statistics/views/subject_fenbu_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolTip>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_list_box.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/coursekinds/presenters/course_picks.h"
#include "grids/display_course_ctrl.h"
#include "grids/presenters/grid_notify.h"
#include "platform/opener.h"
#include "sheet/sheet_export.h"

namespace quorvan {

CSubjectFenbuView::CSubjectFenbuView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent), doc_(doc), prompt_(prompt ? *prompt : TheFormPrompt()) {
    auto* outer = new QHBoxLayout(this);
    auto* picks = new QGridLayout;
    // Picks grid: captions on row 0, the kind combo on row 1 and the subject list on row 2 of
    // column 0. The grade list spans rows 1 and 2 of column 1, and the buttons sit on row 3.
    picks->addWidget(NamedControl(new CZovStatic(QStringLiteral("科目"), this), 1000), 0, 0);
    kinds_ = NamedControl(new QComboBox(this), 1111);
    kinds_->setEditable(true);
    picks->addWidget(kinds_, 1, 0);
    subjects_ = NamedControl(new CZovListBox(this), 1058);
    picks->addWidget(subjects_, 2, 0);
    picks->addWidget(NamedControl(new CZovStatic(QStringLiteral("年级"), this), 1003), 0, 1);
    grades_ = NamedControl(new CZovListBox(this), 1070);
    picks->addWidget(grades_, 1, 1, 2, 1);
    auto* count = NamedControl(new CZovButton(QStringLiteral("统 计"), this), 1016);
    auto* exportButton = NamedControl(new CZovButton(QStringLiteral("导 出"), this), 1015);
    picks->addWidget(count, 3, 0);
    picks->addWidget(exportButton, 3, 1);
    // Row 2 takes the spare height, so the lists grow with the form.
    picks->setRowStretch(2, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{kinds_, subjects_, grades_}) w->setMaximumWidth(170);
    outer->addLayout(picks, 0);
    grid_ = NamedControl(new CDisplayCourseCtrl(this), 1123);
    grid_->setWindowTitle(QStringLiteral("已排课程"));
    outer->addWidget(grid_, 1);
    setMinimumSize(700, 300);

    connect(kinds_, &QComboBox::currentIndexChanged, this, [this] { FillSubjectList(QString()); });
    connect(kinds_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { FillSubjectList(t); });
    connect(subjects_, &QListWidget::itemSelectionChanged, this, &CSubjectFenbuView::FillGradeList);
    connect(count, &QAbstractButton::clicked, this, &CSubjectFenbuView::OnCount);
    connect(exportButton, &QAbstractButton::clicked, this, &CSubjectFenbuView::OnExport);
    connect(grid_, &LessonGrid::Notify, this, &CSubjectFenbuView::OnCellNotify);
}

void CSubjectFenbuView::InitialUpdate() {
    FillChoiceBox(kinds_, SubjectKindChoices());
    FillSubjectList(QString());
    FillGradeList();
    // The grid is built from the school's timeslices before EnableGrid, and before any count
    // writes into it.
    grid_->Build(doc_.current.SchoolInfo);
    grid_->EnableGrid(1);
}

void CSubjectFenbuView::FillSubjectList(const QString& typed) {
    // With no kind chosen, the subjects of all kinds are listed, filtered by the typed text.
    ShowPickItems(subjects_, SubjectFenbuPicks(doc_, SelectedChoice(kinds_, kAllKinds), typed));
}

void CSubjectFenbuView::FillGradeList() {
    // Signals are blocked during the refill, and row 0 is made current afterwards.
    const QSignalBlocker block(grades_);
    ShowPickItems(grades_, SubjectFenbuGrades(doc_));
    grades_->setCurrentRow(0);
}

void CSubjectFenbuView::OnCount() {
    // The results are cleared first, so a count that stops early leaves no tips and an empty
    // export.
    results_.clear();
    const QString subject = CurrentPickKey(subjects_);
    if (subject.isEmpty()) {
        prompt_.Message(QStringLiteral("请选择一个科目.."), QString());
        return;
    }
    // Without a current grade row, or with fewer than two rows, the count stops without a message.
    if (grades_->currentRow() < 0 || grades_->count() < 2) return;
    QStringList chosen;
    const QString grade = CurrentPickKey(grades_);
    // A grade row without a key counts every grade from row 1 on; with four rows, those are rows 1
    // to 3.
    if (grade.isEmpty()) {
        for (int i = 1; i < grades_->count(); ++i) chosen << grades_->item(i)->data(Qt::UserRole).toString();
    } else {
        chosen << grade;
    }
    results_ = CountSubjectFenbu(doc_, subject, chosen);
    // Each result writes its text into the cell of its timeslice.
    for (const jgSubjectFenbu& r : results_) grid_->SetCell(SubjectFenbuCell(r), r.ts, 1);
}

void CSubjectFenbuView::OnCellNotify(CourseButtonNotify* record) {
    // Only hover notifications are handled.
    if (record->code != GridCode::kLessonHover) return;
    // The tip is kept even when no tooltip is shown, so LastTip reports it.
    lastTip_ = SubjectFenbuTip(results_, record->ts);
    auto* cell = qobject_cast<QWidget*>(record->button);
    if (lastTip_.isEmpty() || cell == nullptr) return;
    // The tip is anchored at the cell's right edge, 30 pixels above it, with coordinates clamped
    // at 0 so it stays on screen.
    QPoint at = cell->mapToGlobal(QPoint(cell->width(), -30));
    at.setX(std::max(0, at.x()));
    at.setY(std::max(0, at.y()));
    // Converts "\r\n" line breaks to "\n" for the tooltip.
    QToolTip::showText(at, QString(lastTip_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), cell);
}

void CSubjectFenbuView::OnExport() {
    SheetModel sheet;
    // Exports whatever the last count left in results_, including an empty list.
    FillSubjectFenbuSheet(sheet, doc_.current.SchoolInfo, results_);
    SaveAndOpenExport(sheet, QStringLiteral("科目分布"), prompt_, CurrentOpener());
}

}  // namespace quorvan
