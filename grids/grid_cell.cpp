/*
 * Turns a cell widget's mouse events into hover start and end calls and, in GestureCell, into
 * numbered gesture reports through Send. A hover begins at the first mouse move while the flag is
 * clear. It ends at the leave event or when the 100 ms poll finds the cursor outside the cell,
 * whichever comes first. GestureCell takes each report's code from its GestureCodes and passes
 * either a position in cell coordinates, the screen position the codes ask for, or none.
 */
#include "grids/grid_cell.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTimer>

#include "grids/presenters/grid_notify.h"

namespace quorvan {

GridCell::GridCell(Timeslice ts, int controlId, QWidget* parent)
    : QWidget(parent), ts_(ts), controlId_(controlId) {
    // Without tracking, moves arrive only while a button is held, so a hover would start only
    // during a drag.
    setMouseTracking(true);
}

GridCell::~GridCell() = default;

void GridCell::mouseMoveEvent(QMouseEvent* event) {
    if (!hover_) {
        hover_ = true;
        OnHoverStart(event->position().toPoint());
        // The timer and its connection are made once, at the first hover, and reused by every
        // later hover.
        if (!hoverTimer_) {
            hoverTimer_ = std::make_unique<QTimer>();
            hoverTimer_->setInterval(100);
            connect(hoverTimer_.get(), &QTimer::timeout, this, [this] {
                // The poll ends the hover by itself, whether or not a leave event arrives.
                if (!rect().contains(mapFromGlobal(QCursor::pos()))) EndHover();
            });
        }
        hoverTimer_->start();
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void GridCell::leaveEvent(QEvent* event) {
    EndHover();
    QWidget::leaveEvent(event);
}

void GridCell::EndHover() {
    // The leave event and the poll can both call this; the early return makes OnHoverEnd run once
    // per hover.
    if (!hover_) return;
    if (hoverTimer_) hoverTimer_->stop();
    hover_ = false;
    update();
    OnHoverEnd();
}

GestureCell::GestureCell(Timeslice ts, int controlId, const GestureCodes& codes, QWidget* parent)
    : GridCell(ts, controlId, parent), codes_(codes) {}

void GestureCell::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // OnLeftPress runs before the left-down code is sent.
        OnLeftPress();
        const QPoint pos = event->position().toPoint();
        Send(codes_.leftDown, &pos);
    } else if (event->button() == Qt::RightButton) {
        const QPoint pos =
            codes_.rightDownOnScreen ? event->globalPosition().toPoint() : event->position().toPoint();
        Send(codes_.rightDown, &pos);
    }
}

void GestureCell::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        Send(codes_.leftUp, &pos);
    else if (event->button() == Qt::RightButton)
        Send(codes_.rightUp, &pos);
}

void GestureCell::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The state is stepped and recorded before Send, so the double click's report carries the new
    // state.
    dblState_ = NextDoubleClickState(dblState_);
    update();
    RecordDoubleClickState(dblState_);
    Send(codes_.doubleClick, nullptr);
}

// The move's position goes with the hover code only when the codes set hoverPoint.
void GestureCell::OnHoverStart(QPoint pos) { Send(codes_.hover, codes_.hoverPoint ? &pos : nullptr); }

void GestureCell::OnHoverEnd() { Send(codes_.leave, nullptr); }

}  // namespace quorvan
