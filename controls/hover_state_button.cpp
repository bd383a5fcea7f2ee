/*
 * Keeps the button's visual state in step with the pointer, left clicks and focus, and repaints
 * once per actual change.
 */
#include "controls/hover_state_button.h"

#include <QMouseEvent>

namespace quorvan {

HoverStateButton::HoverStateButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void HoverStateButton::SetState(int state) {
    // If the state is unchanged, the method returns early and no repaint is queued.
    if (state_ == state) return;
    state_ = state;
    update();
}

void HoverStateButton::enterEvent(QEnterEvent* event) {
    SetState(kHover);
    QPushButton::enterEvent(event);
}

void HoverStateButton::leaveEvent(QEvent* event) {
    SetState(kNormal);
    QPushButton::leaveEvent(event);
}

void HoverStateButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) SetState(kPressed);
    QPushButton::mousePressEvent(event);
    // OnLeftPress runs after the base handling, so a derived override decides the final pressed
    // look.
    if (event->button() == Qt::LeftButton) OnLeftPress();
}

void HoverStateButton::mouseReleaseEvent(QMouseEvent* event) {
    // Whether the release is inside is taken before the base handler runs. A release outside
    // resets to normal instead of calling OnLeftRelease.
    const bool inside = event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    QPushButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        if (inside) {
            OnLeftRelease();
        } else {
            SetState(kNormal);
        }
    }
}

void HoverStateButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    SetState(kNormal);
}

}  // namespace quorvan
