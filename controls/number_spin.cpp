/*
 * Keeps a QSpinBox and a line edit in step both ways: each new arrow value is written into the box
 * as text, and each text change moves the arrows with signals blocked, so neither update echoes
 * back into the other.
 */
#include "controls/number_spin.h"

#include <QLineEdit>
#include <QSpinBox>

namespace quorvan {

namespace {

// The number a box holds as the arrows' position, without a step signal.
void SyncSpinToBox(QSpinBox* spin, const QLineEdit* box) {
    bool ok = false;
    const int value = box->text().toInt(&ok);
    // Text that is not a whole number, such as an empty box, leaves the arrows where they were.
    if (!ok) return;
    // Restoring the earlier blocked state, rather than false, leaves a caller's own blocking in
    // force.
    const bool blocked = spin->blockSignals(true);
    spin->setValue(value);
    spin->blockSignals(blocked);
}

}  // namespace

QSpinBox* NumberSpin(QLineEdit* box, QWidget* parent, int minimum, int maximum, bool wrap) {
    auto* spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setWrapping(wrap);
    spin->setMaximumWidth(20);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    SyncSpinToBox(spin, box);
    QObject::connect(spin, &QSpinBox::valueChanged, box,
                     [box](int value) { box->setText(QString::number(value)); });
    QObject::connect(box, &QLineEdit::textChanged, spin, [spin, box] { SyncSpinToBox(spin, box); });
    return spin;
}

void ShowSpinValue(QSpinBox* spin, QLineEdit* box, int minimum, int maximum, int value) {
    spin->blockSignals(true);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->blockSignals(false);
    box->setText(QString::number(value));
}

}  // namespace quorvan
