/*
 * Animates a dialog between its folded and full sizes with three timers. unfoldTimer_ and
 * foldTimer_ change the size by step_ every 10 ms and stop at their end size. watchTimer_ polls
 * the pointer every 100 ms once the panel opens. Pointer movement or entry starts unfolding and
 * leaving starts folding; the watch clears open_ and folds once the pointer is outside. Each step
 * stops the opposite timer, so only one animation runs, and every resize re-applies the anchor
 * from Place.
 */
#include "adjust/folding_panel.h"

#include <QCursor>

namespace quorvan {

FoldingPanel::FoldingPanel(QSize full, QSize folded, QSize step, QWidget* parent)
    : CZovDialog(parent), full_(full), folded_(folded), step_(step) {
    setMouseTracking(true);
    unfoldTimer_.setInterval(10);
    foldTimer_.setInterval(10);
    watchTimer_.setInterval(100);
    connect(&unfoldTimer_, &QTimer::timeout, this, &FoldingPanel::UnfoldStep);
    connect(&foldTimer_, &QTimer::timeout, this, &FoldingPanel::FoldStep);
    connect(&watchTimer_, &QTimer::timeout, this, &FoldingPanel::Watch);
    resize(folded_);
}

void FoldingPanel::Unfold() {
    // open_ keeps each mouse move from restarting the animation and re-emitting Unfolding. Only
    // Watch clears it.
    if (open_) return;
    open_ = true;
    Q_EMIT Unfolding();
    unfoldTimer_.start();
    watchTimer_.start();
}

void FoldingPanel::Fold() { foldTimer_.start(); }

void FoldingPanel::mouseMoveEvent(QMouseEvent* event) {
    Unfold();
    CZovDialog::mouseMoveEvent(event);
}

void FoldingPanel::enterEvent(QEnterEvent* event) {
    Unfold();
    CZovDialog::enterEvent(event);
}

void FoldingPanel::leaveEvent(QEvent* event) {
    Fold();
    CZovDialog::leaveEvent(event);
}

void FoldingPanel::Place(QPoint anchor, int rightLimit) {
    placed_ = true;
    anchor_ = anchor;
    rightLimit_ = rightLimit;
    // The panel is shifted left just enough to end at rightLimit. Example: anchor x 900, limit
    // 1000, width 300 gives x 700.
    move(std::min(anchor_.x(), rightLimit_ - width()), anchor_.y());
}

QRect FoldingPanel::GeometryAt(QSize size) const {
    if (!placed_) return QRect(pos(), size);
    return QRect(QPoint(std::min(anchor_.x(), rightLimit_ - size.width()), anchor_.y()), size);
}

void FoldingPanel::resizeEvent(QResizeEvent* event) {
    CZovDialog::resizeEvent(event);
    // Re-applied on each step, so a growing panel slides left and slides back as it folds.
    if (placed_) move(std::min(anchor_.x(), rightLimit_ - width()), anchor_.y());
}

// Esc folds the panel instead of closing it.
void FoldingPanel::reject() { Fold(); }

bool FoldingPanel::PointerInside() const { return rect().contains(mapFromGlobal(QCursor::pos())); }

void FoldingPanel::UnfoldStep() {
    foldTimer_.stop();
    // Each side grows by its step but not past full. Example: height 30, full 200, step 40 gives
    // 70, 110, 150, 190, 200.
    const QSize next(std::min(width() + step_.width(), full_.width()),
                     std::min(height() + step_.height(), full_.height()));
    resize(next);
    if (next == full_) {
        unfoldTimer_.stop();
        update();
    }
}

void FoldingPanel::FoldStep() {
    unfoldTimer_.stop();
    const QSize next(std::max(width() - step_.width(), folded_.width()),
                     std::max(height() - step_.height(), folded_.height()));
    resize(next);
    if (next == folded_) {
        foldTimer_.stop();
        update();
    }
}

void FoldingPanel::Watch() {
    // Checked every 100 ms until the pointer is outside.
    if (PointerInside()) return;
    watchTimer_.stop();
    open_ = false;
    foldTimer_.start();
}

}  // namespace quorvan
