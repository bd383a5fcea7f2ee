#pragma once
// The grids of lesson cells. LessonGrid fills its cells by timeslice (the fillers write into it as a
// cell sink); CDisplayCourseCtrl shows one week of a class, teacher or room and relays every cell
// gesture to its host unchanged; CAddDaikeCourseCtrl is the week grid on which a user picks lessons or
// periods (its cells toggle their own selection).

#include "grids/display_course_button.h"
#include "grids/presenters/cell_texts.h"
#include "grids/timeslice_grid.h"

namespace quorvan {

class LessonGrid : public TimesliceGrid, public CellSink {
    Q_OBJECT

  public:
    explicit LessonGrid(QWidget* parent = nullptr);
    ~LessonGrid() override;

    CDisplayCourseButton* Cell(int index) const {
        return static_cast<CDisplayCourseButton*>(CellWidget(index));
    }

    // Gives the cell of the timeslice its content and kind (repainting it); nothing without a cell.
    void SetCell(const CourseCellContent& content, int day, int period, int part, int kind);
    // Gives the cell of the timeslice a copy of the lesson carrying the cell's own timeslice.
    void SetCellCourse(int day, int period, int part, const jgCourseAll& lesson);
    void SetCell(const CourseCellContent& content, Timeslice ts, int kind) override;
    void SetCellCourse(Timeslice ts, const jgCourseAll& lesson) override;

  Q_SIGNALS:
    // The cells' records, relayed unchanged (by the grids that relay).
    void Notify(quorvan::CourseButtonNotify* record);

  protected:
    // Every cell: an empty lesson carrying its timeslice, empty content of kind 0, mark 0, repainted.
    void BlankCells();
    // Relays the seven lesson gestures of the cell through Notify.
    void RelayFrom(CDisplayCourseButton* cell);
};

class CDisplayCourseCtrl : public LessonGrid {
    Q_OBJECT

  public:
    explicit CDisplayCourseCtrl(QWidget* parent = nullptr);

    // Non-zero enables the grid; zero disables it and blanks every cell.
    void EnableGrid(int flag);
    int EnabledFlag() const { return enabled_; }

  protected:
    QWidget* CreateCell(Timeslice ts, QWidget* parent) override;
    GridVariant Variant() const override { return GridVariant::Course(); }
    void closeEvent(QCloseEvent* event) override;

  private:
    int enabled_ = 0;
};

class CAddDaikeCourseCtrl : public LessonGrid {
    Q_OBJECT

  public:
    explicit CAddDaikeCourseCtrl(QWidget* parent = nullptr);

    void CreateGrid(const jgSchoolInfo& school) { Build(school); }

  protected:
    QWidget* CreateCell(Timeslice ts, QWidget* parent) override;
    // Period labels readable however narrow the grid is laid out.
    GridVariant Variant() const override { return WithReadablePeriodLabels(GridVariant::Week()); }
    int PeriodLabelTextHeight() const override {
        return ReadableLabelTextHeight(GridVariant::Week().minRowHeight);
    }
    void PaintBackground(QPainter& painter) override;
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace quorvan
