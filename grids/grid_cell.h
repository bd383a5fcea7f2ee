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
    // Whether the cell itself is enabled, whatever its grid is: a cell paints as disabled only when it
    // was disabled itself (a timeslice the school does not schedule), not when its whole grid was.
    bool IsCellEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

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

// How a button cell reports its gestures: the codes of each gesture, whether the hover start carries
// the position of the move and whether a right press carries the cursor's screen position (otherwise
// the press's position in the cell).
struct GestureCodes {
    int leftDown;
    int leftUp;
    int hover;
    int leave;
    int rightDown;
    int rightUp;
    int doubleClick;
    bool hoverPoint = false;
    bool rightDownOnScreen = false;
};

// A grid cell that reports presses and releases of either button, the left double click (which steps
// the double-click state first) and the start and end of the hover through `Send`.
class GestureCell : public GridCell {
    Q_OBJECT

  public:
    GestureCell(Timeslice ts, int controlId, const GestureCodes& codes, QWidget* parent);

    int DoubleClickState() const { return dblState_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void OnHoverStart(QPoint pos) override;
    void OnHoverEnd() override;

    // Reports the gesture with its position, if any.
    virtual void Send(int code, const QPoint* pos) = 0;
    // Keeps the state of a double click in the record before it is sent.
    virtual void RecordDoubleClickState(int state) = 0;
    // Runs before a left press is reported.
    virtual void OnLeftPress() {}

  private:
    GestureCodes codes_;
    int dblState_ = 0;
};

}  // namespace quorvan
