#pragma once
// A lesson cell: one timeslice of a timetable grid with its texts, lesson and display states. It paints
// itself from the appearance settings and reports every gesture through `Notify` (control id 5055);
// hosts fill it, mark it and read it back. CAddDaikeCourseButton, the cell of the teacher week grid,
// toggles its own selection on a left press and paints in "宋体" without the copy icon.

#include <memory>

#include "grids/grid_cell.h"
#include "grids/presenters/grid_notify.h"
#include "model/cell_layout.h"

namespace quorvan {

class CDisplayCourseButton : public GestureCell {
    Q_OBJECT

  public:
    CDisplayCourseButton(Timeslice ts, QWidget* parent);
    ~CDisplayCourseButton() override;

    // Gives the cell its content and lesson kind; repaints when asked.
    void SetCell(const CourseCellContent& content, int kind, bool repaint = true);
    CourseCellContent GetCell() const { return content_; }
    int Kind() const { return kind_; }
    jgCourseAll GetCourse() const { return course; }

    // Written by hosts (repaint with update()): 0 normal, 2 may be a target, 3 may not, 4 selected.
    int mark = 0;
    int selected = 0;
    // Written by the grid.
    jgCourseAll course;

    const CourseButtonNotify& Record() const { return *notify_; }

    // Paints the cell into a rectangle of a painter (the cell's own paint and the tests' renders).
    void Paint(QPainter& painter, const QRect& rect) const;

  Q_SIGNALS:
    void Notify(quorvan::CourseButtonNotify* record);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void Send(int code, const QPoint* pos) override;
    void RecordDoubleClickState(int state) override;
    void OnLeftPress() override;
    virtual QString Face() const;
    virtual bool TogglesSelection() const { return false; }

  private:
    std::unique_ptr<CourseButtonNotify> notify_;
    CourseCellContent content_;
    int kind_ = 2;
};

class CAddDaikeCourseButton : public CDisplayCourseButton {
    Q_OBJECT

  public:
    CAddDaikeCourseButton(Timeslice ts, QWidget* parent);

  protected:
    QString Face() const override;
    bool TogglesSelection() const override { return true; }
    void OnHoverEnd() override;
};

}  // namespace quorvan
