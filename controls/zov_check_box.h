#pragma once
// Check box and radio button repainted in the theme's text colour so that they read on the themed
// backgrounds. With the system look switched on the platform paints them. An owner-drawn radio shows the
// platform's radio indicator in its left 15 pixels and its text centred beside it, whatever the look.

#include <QCheckBox>
#include <QRadioButton>

namespace quorvan {

class CZovCheckBox : public QCheckBox {
    Q_OBJECT

  public:
    explicit CZovCheckBox(QWidget* parent = nullptr);
    explicit CZovCheckBox(const QString& text, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class CZovRadio : public QRadioButton {
    Q_OBJECT

  public:
    explicit CZovRadio(QWidget* parent = nullptr);
    explicit CZovRadio(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    void SetOwnerDrawn(bool on);
    bool OwnerDrawn() const { return ownerDrawn_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool ownerDrawn_ = false;
};

// The indicator of a check box (and of an owner-drawn radio): the client's left 15 pixels over its full
// height.
QRect CheckBoxIndicatorRect(const QRect& client);
// The text of both: the client rectangle moved 20 pixels right.
QRect CheckTextRect(const QRect& client);
// The radio circle: a square of side h at l + trunc(h / 2) when h < 16, else (l, t + 7)-(l + 15, t + 22).
QRect RadioCircleRect(const QRect& client);
// The inset of the checked dot on each side: trunc(width / 4) when above 1, else 2.
int RadioDotInset(int circleWidth);

}  // namespace quorvan
