/*
 * Steps a real or an integer value held as text in the spin box's line edit. stepBy turns each
 * arrow step into one Delta call, which reads the current text rather than the stored value, steps
 * it through SpinStepValue or SpinIntegerStep and writes the result back. Every text change, typed
 * or stepped, is re-sent as buddyTextChanged.
 */
#include "controls/zov_spin_ctrl.h"

#include <QLineEdit>
#include <algorithm>

namespace quorvan {

bool IsSpinNumber(const QString& text) {
    // "" and "3." pass; ".5", "1.2.3" and "1e5" fail.
    if (text.isEmpty()) return true;
    const QChar first = text.front();
    if (first != u'+' && first != u'-' && !(first >= u'0' && first <= u'9')) return false;
    bool point = false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') continue;
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        return false;
    }
    return true;
}

std::optional<double> SpinStepValue(const QString& text, double minimum, double maximum, double step, int d) {
    if (d == 0) return std::nullopt;
    // A text that fails IsSpinNumber jumps to the minimum without stepping.
    if (!IsSpinNumber(text)) return minimum;
    bool ok = false;
    double number = text.toDouble(&ok);
    if (!ok) number = 0.0;  // "", "+", "-" read as 0, as the C library's conversion reads them
    // Range 0 ... 1, step 0.1, text "0.50": the down arrow (d = +1) gives 0.4. When maximum <=
    // minimum the direction flips.
    const bool down = maximum > minimum ? d > 0 : d < 0;
    double value = down ? number - step : number + step;
    // Maximum first, then minimum, so the minimum wins when the two are crossed.
    if (value > maximum) value = maximum;
    if (value < minimum) value = minimum;
    return value;
}

QString SpinText(double value) { return QString::asprintf("%.2f", value); }

int SpinIntegerStep(const QString& text, int position, int d) {
    bool ok = false;
    const int typed = text.toInt(&ok, 10);
    // Text "42" with d = -1 gives 41; "150" or "abc" keep the stored position, so position 0 with
    // d = -1 stays at 0.
    if (ok && typed >= kSpinIntegerLower && typed <= kSpinIntegerUpper) position = typed;
    return std::clamp(position + d, kSpinIntegerLower, kSpinIntegerUpper);
}

CZovSpinCtrl::CZovSpinCtrl(QWidget* parent) : QAbstractSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // SetBuddyText goes through setText, so stepped text emits the signal too.
    connect(lineEdit(), &QLineEdit::textChanged, this, &CZovSpinCtrl::buddyTextChanged);
}

void CZovSpinCtrl::SetRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

void CZovSpinCtrl::SetBuddyText(const QString& text) { lineEdit()->setText(text); }

QString CZovSpinCtrl::BuddyText() const { return lineEdit()->text(); }

void CZovSpinCtrl::Delta(int d) {
    if (buddyInteger_) {
        // Without this, d = 0 would still rewrite the field from the position, turning "042" into
        // "42".
        if (d == 0) return;
        position_ = SpinIntegerStep(BuddyText(), position_, d);
        SetBuddyText(QString::number(position_));
        return;
    }
    const std::optional<double> value = SpinStepValue(BuddyText(), minimum_, maximum_, step_, d);
    if (!value) return;
    value_ = *value;
    SetBuddyText(SpinText(value_));
}

void CZovSpinCtrl::stepBy(int steps) {
    // The up arrow proposes -1 on the platform's reversed default range, the down arrow +1.
    const int d = steps > 0 ? -1 : 1;
    // Each step re-reads the text it just wrote: stepBy(-3) from "0.50" with step 0.1 ends at
    // "0.20".
    for (int i = 0; i < std::abs(steps); ++i) Delta(d);
}

QAbstractSpinBox::StepEnabled CZovSpinCtrl::stepEnabled() const {
    // Both arrows stay enabled; limits are applied only in Delta.
    return QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
}

}  // namespace quorvan
