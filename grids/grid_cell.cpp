#include "grids/grid_cell.h"

#include <QCursor>
#include <QMouseEvent>

namespace quorvan {

GridCell::GridCell(Timeslice ts, int controlId, QWidget* parent)
    : QWidget(parent), ts_(ts), controlId_(controlId) {
    setMouseTracking(true);
    hoverTimer_.setInterval(100);
    connect(&hoverTimer_, &QTimer::timeout, this, [this] {
        if (!rect().contains(mapFromGlobal(QCursor::pos()))) EndHover();
    });
}

void GridCell::mouseMoveEvent(QMouseEvent* event) {
    if (!hover_) {
        hover_ = true;
        OnHoverStart(event->position().toPoint());
        hoverTimer_.start();
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void GridCell::leaveEvent(QEvent* event) {
    EndHover();
    QWidget::leaveEvent(event);
}

void GridCell::EndHover() {
    if (!hover_) return;
    hoverTimer_.stop();
    hover_ = false;
    update();
    OnHoverEnd();
}

}  // namespace quorvan
