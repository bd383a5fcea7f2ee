#pragma once
// The visual state shared by the library's owner-drawn push buttons: 0 normal, 1 hover (the mouse is
// over the button), 2 pressed (the left button went down on it), 3 disabled (painted for a disabled
// window). Entering sets 1, leaving or losing the focus sets 0; what a left press and release do is the
// derived button's (by default 2 and 1). Every change repaints.

#include <QPushButton>

namespace quorvan {

class HoverStateButton : public QPushButton {
    Q_OBJECT

  public:
    enum State { kNormal = 0, kHover = 1, kPressed = 2, kDisabled = 3 };

    explicit HoverStateButton(const QString& text, QWidget* parent = nullptr);

    int VisualState() const { return state_; }

  protected:
    void SetState(int state);
    // Run after the platform's handling of a left press and release over the button.
    virtual void OnLeftPress() { SetState(kPressed); }
    virtual void OnLeftRelease() { SetState(kHover); }

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int state_ = kNormal;
};

}  // namespace quorvan
