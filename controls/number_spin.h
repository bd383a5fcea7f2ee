#pragma once
// The up-down arrows beside a whole-number box. The arrows step from the number the box holds (typed or
// set) within their range and write each new number into the box; the range bounds only the steps, so a
// number typed into an editable box is kept as typed. A read-only box changes through the arrows alone.

class QLineEdit;
class QSpinBox;
class QWidget;

namespace quorvan {

// The arrows for `box`, from `minimum` to `maximum`, starting at the box's number; with `wrap` a step past
// one end continues at the other.
QSpinBox* NumberSpin(QLineEdit* box, QWidget* parent, int minimum, int maximum, bool wrap = false);
// The arrows from `minimum` to `maximum` set to `value` without a signal, the box showing `value`.
void ShowSpinValue(QSpinBox* spin, QLineEdit* box, int minimum, int maximum, int value);

}  // namespace quorvan
