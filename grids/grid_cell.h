#pragma once
// The base of every grid cell: its timeslice, its control id and the hover tracking all cells share
// (the first mouse move sets the hover flag and starts a 100 ms timer that polls the cursor; the cursor
// found outside, or the widget's leave event, ends it).

#include <QWidget>
#include <memory>

class QTimer;

#include "model/timeslice.h"

namespace quorvan {

class GridCell : public QWidget {
    Q_OBJECT

  public:
    GridCell(Timeslice ts, int controlId, QWidget* parent);
    ~GridCell() override;

    Timeslice GetTimeslice() const { return ts_; }
    int ControlId() const { return controlId_; }
    bool IsHovered() const { return hover_; }

  protected:
    // Called once when the hover starts (with the position of the move) and once when it ends.
    virtual void OnHoverStart(QPoint) {}
    virtual void OnHoverEnd() {}

    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

    Timeslice ts_;

  private:
    void EndHover();

    int controlId_;
    bool hover_ = false;
    std::unique_ptr<QTimer> hoverTimer_;  // made at the first hover
};

}  // namespace quorvan
