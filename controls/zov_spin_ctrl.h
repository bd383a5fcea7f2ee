#pragma once
// An up-down field stepping a real number with its own minimum, maximum and step; the text always shows
// two decimals after a step. The arrows read the text as it stands: a text that is no number makes the
// value the minimum without stepping. In buddy-integer mode the field instead steps the platform's integer
// position over its default range and shows it as a whole number.

#include <QAbstractSpinBox>
#include <optional>

namespace quorvan {

class CZovSpinCtrl : public QAbstractSpinBox {
    Q_OBJECT

  public:
    explicit CZovSpinCtrl(QWidget* parent = nullptr);

    void SetRange(double minimum, double maximum);
    void SetStep(double step) { step_ = step; }
    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }
    double Step() const { return step_; }
    // The value of the last step.
    double Value() const { return value_; }

    // The text of the field (what the platform control kept in its buddy edit).
    void SetBuddyText(const QString& text);
    QString BuddyText() const;

    // Applies a proposed change d of the platform's reversed integer position: the up arrow is d = -1,
    // the down arrow d = +1. d = 0 changes nothing.
    void Delta(int d);

    // Buddy-integer mode: the arrows step the integer position (0 ... 100, the up arrow towards 0) and
    // write it into the field; the real value, range and step are left alone.
    void SetBuddyInteger(bool on) { buddyInteger_ = on; }
    bool BuddyInteger() const { return buddyInteger_; }
    int Position() const { return position_; }

    void stepBy(int steps) override;

  Q_SIGNALS:
    // The field's text changed, by typing or by a step.
    void buddyTextChanged(const QString& text);

  protected:
    StepEnabled stepEnabled() const override;

  private:
    double minimum_ = 0.0;
    double maximum_ = 1.0;
    double step_ = 0.1;
    double value_ = 0.0;
    bool buddyInteger_ = false;
    int position_ = 0;
};

// A number is empty, or a '+', '-' or digit followed by digits and at most one decimal point.
bool IsSpinNumber(const QString& text);
// The value after a proposed change d of a field holding text; nullopt for d = 0. With maximum > minimum
// d > 0 steps down and d < 0 up; otherwise the opposite. The result is limited to the maximum, then to
// the minimum (the minimum wins when the maximum lies below it).
std::optional<double> SpinStepValue(const QString& text, double minimum, double maximum, double step, int d);
// The text written after a step: "%.2f".
QString SpinText(double value);

// The integer position of the buddy-integer mode after a proposed change d. The range is the platform's
// default, 100 down to 0, so the up arrow (d = -1) moves towards 0. A field holding a whole number within
// the range replaces the current position first; any other text leaves it. The result stays within 0 ... 100.
inline constexpr int kSpinIntegerLower = 0;
inline constexpr int kSpinIntegerUpper = 100;
int SpinIntegerStep(const QString& text, int position, int d);

}  // namespace quorvan
