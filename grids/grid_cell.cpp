#include "grids/grid_cell.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTimer>

namespace quorvan {

GridCell::GridCell(Timeslice ts, int controlId, QWidget* parent)
    : QWidget(parent), ts_(ts), controlId_(controlId) {
    setMouseTracking(true);
}

GridCell::~GridCell() = default;

void GridCell::mouseMoveEvent(QMouseEvent* event) {
    if (!hover_) {
        hover_ = true;
        OnHoverStart(event->position().toPoint());
        if (!hoverTimer_) {
            hoverTimer_ = std::make_unique<QTimer>();
            hoverTimer_->setInterval(100);
            connect(hoverTimer_.get(), &QTimer::timeout, this, [this] {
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
    if (!hover_) return;
    if (hoverTimer_) hoverTimer_->stop();
    hover_ = false;
    update();
    OnHoverEnd();
}

}  // namespace quorvan
