/*
 * Fills the lesson grids' cells by timeslice and relays their gesture records. The two concrete
 * grids each build their own cell type and wire every cell to the relay as it is created. A
 * timeslice without a cell is skipped, and closing either grid only minimises it.
 */
#include "grids/display_course_ctrl.h"

#include <QCloseEvent>
#include <QPainter>

namespace quorvan {

LessonGrid::LessonGrid(QWidget* parent) : TimesliceGrid(parent) {}

void LessonGrid::SetCell(const CourseCellContent& content, int day, int period, int part, int kind) {
    // The cell repaints at once. A timeslice with no cell leaves the grid unchanged.
    if (CDisplayCourseButton* cell = Cell(FindButton(day, period, part))) cell->SetCell(content, kind, true);
}

void LessonGrid::SetCellCourse(int day, int period, int part, const jgCourseAll& lesson) {
    if (CDisplayCourseButton* cell = Cell(FindButton(day, period, part))) {
        // The lesson's timeslice is overwritten with the cell's own, so the stored lesson agrees
        // with where it sits, whatever ts the caller's lesson carried.
        cell->course = lesson;
        cell->course.ts = cell->GetTimeslice();
    }
}

// The timeslice overloads serve the CellSink interface and forward to the day/period/part forms.
void LessonGrid::SetCell(const CourseCellContent& content, Timeslice ts, int kind) {
    SetCell(content, ts.day, ts.period, ts.part, kind);
}

void LessonGrid::SetCellCourse(Timeslice ts, const jgCourseAll& lesson) {
    SetCellCourse(ts.day, ts.period, ts.part, lesson);
}

LessonGrid::~LessonGrid() {
    // The cells are deleted by the widget part of the grid, after this part is gone: what they report
    // while they go is no longer relayed.
    for (int i = 0; i < CellCount(); ++i) disconnect(CellWidget(i), nullptr, this, nullptr);
}

void LessonGrid::RelayFrom(CDisplayCourseButton* cell) {
    // A direct connection makes the host handle the record inside the cell's own emit.
    connect(
        cell, &CDisplayCourseButton::Notify, this,
        [this](CourseButtonNotify* record) {
            const int code = record->code;
            // A record passes only if it comes from a lesson cell and its code lies from
            // kLessonLeftDown to kLessonDoubleClick, with 5036 excepted; it passes unchanged.
            if (record->idFrom == kLessonCellId && code >= GridCode::kLessonLeftDown &&
                code <= GridCode::kLessonDoubleClick && code != 5036)
                Q_EMIT Notify(record);
        },
        Qt::DirectConnection);
}

void LessonGrid::BlankCells() {
    for (int i = 0; i < CellCount(); ++i) {
        CDisplayCourseButton* cell = Cell(i);
        // The lesson is reset first and then restamped with the cell's timeslice, so a blank cell
        // still carries its place.
        cell->course = jgCourseAll();
        cell->course.ts = cell->GetTimeslice();
        cell->SetCell(CourseCellContent(), 0, true);
        cell->mark = 0;
        cell->update();
    }
}

CDisplayCourseCtrl::CDisplayCourseCtrl(QWidget* parent) : LessonGrid(parent) {}

QWidget* CDisplayCourseCtrl::CreateCell(Timeslice ts, QWidget* parent) {
    auto* cell = new CDisplayCourseButton(ts, parent);
    RelayFrom(cell);
    return cell;
}

void CDisplayCourseCtrl::EnableGrid(int flag) {
    // The flag is kept as given (the dialog passes 1 for a class and 2 for a teacher), while the
    // widget itself knows only enabled or not.
    enabled_ = flag;
    setEnabled(flag != 0);
    if (flag == 0) BlankCells();
}

void CDisplayCourseCtrl::closeEvent(QCloseEvent* event) {
    // The close is refused; the grid minimises and keeps its cells and connections.
    event->ignore();
    showMinimized();
}

// The scroll sizes are reset at construction, before any CreateGrid.
CAddDaikeCourseCtrl::CAddDaikeCourseCtrl(QWidget* parent) : LessonGrid(parent) { ResetScrollSizes(); }

QWidget* CAddDaikeCourseCtrl::CreateCell(Timeslice ts, QWidget* parent) {
    auto* cell = new CAddDaikeCourseButton(ts, parent);
    RelayFrom(cell);
    return cell;
}

void CAddDaikeCourseCtrl::PaintBackground(QPainter& painter) {
    // The whole viewport is filled white.
    painter.fillRect(viewport()->rect(), Qt::white);
}

void CAddDaikeCourseCtrl::closeEvent(QCloseEvent* event) {
    event->ignore();
    showMinimized();
}

}  // namespace quorvan
