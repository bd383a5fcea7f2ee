/*
 * Gradient buttons: each state gets a set of colours, paintEvent draws two vertical gradient bands
 * with the elided, centred label and a focus frame, and a click hands the target to the desktop. A
 * left press shows the pressed state; a release returns to hover and opens the target as a link.
 * The path variant adds a pointing-hand cursor and partial opacity, takes its colours from the
 * theme's form colours and shows the target's folder through the current opener.
 */
#include "controls/zov_shell_button.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "controls/theme_paint.h"
#include "controls/zov_button.h"
#include "model/appearance_settings.h"
#include "platform/opener.h"

namespace quorvan {

ShellButtonColors ShellButtonColorsFor(int state, int32_t a0, int32_t b0, int32_t textColor,
                                       int32_t disabledText) {
    ShellButtonColors c;
    switch (state) {
        // Hover and pressed share colours; only the text offset in paintEvent tells them apart.
        case HoverStateButton::kHover:
        case HoverStateButton::kPressed:
            c.a = Lighten(a0, 0.4);
            c.b = Lighten(b0, 0.8);
            c.light = Lighten(c.a, 0.8);
            c.text = textColor;
            break;
        case HoverStateButton::kDisabled:
            c.a = c.b = kDisabledFill;
            c.light = Lighten(c.a, 0.4);
            c.text = disabledText;
            break;
        default:
            c.a = a0;
            c.b = b0;
            c.light = Lighten(c.a, 0.4);
            c.text = textColor;
            break;
    }
    return c;
}

int32_t ShellPathTextColor(int32_t formColor1) {
    // The product wraps in 32 bits and is masked to 24: 0x102030 gives 0x4080C0, while 0x400000
    // gives 0x1000000 masked to 0.
    return static_cast<int32_t>((static_cast<uint32_t>(formColor1) * 4u) & 0xFFFFFFu);
}

CZovShellButton::CZovShellButton(QWidget* parent) : CZovShellButton(QString(), parent) {}

CZovShellButton::CZovShellButton(const QString& text, QWidget* parent) : HoverStateButton(text, parent) {}

void CZovShellButton::OpenTarget() {
    // Hover is set before opening, so the pressed look ends even if the open blocks or fails.
    SetState(HoverStateButton::kHover);
    OpenLinkText(target_);
}

void CZovShellButton::ShowPressed() { SetState(HoverStateButton::kPressed); }

ShellButtonColors CZovShellButton::ColorsFor(int state) const {
    return ShellButtonColorsFor(state, kShellButtonBase, kShellButtonBase, 0,
                                FromQColor(palette().color(QPalette::Disabled, QPalette::ButtonText)));
}

void CZovShellButton::paintEvent(QPaintEvent*) {
    const int state = EffectiveButtonState(VisualState(), isEnabled());
    const QRect client = rect();
    // Traced on a 100 x 30 button: the text rect is (5, 5, 90, 20); hover moves it to (4, 4),
    // pressed to (6, 6), both keeping size.
    QRect textRect = client.adjusted(5, 5, -5, -5);
    if (state == HoverStateButton::kHover) textRect.adjust(-1, -1, -1, -1);
    if (state == HoverStateButton::kPressed) textRect.adjust(1, 1, 1, 1);
    const ShellButtonColors colors = ColorsFor(state);
    const int top = client.top();
    const int bottom = client.top() + client.height();
    const int right = client.left() + client.width();
    // The light band covers the top height / 2.5, truncated: 12 px of a 30 px button.
    const int split = static_cast<int>((bottom - top) / 2.5);
    const GradientBand bands[] = {
        VerticalBand(client.left(), top, right, split, colors.light, colors.a),
        VerticalBand(client.left(), split, right, bottom, colors.a, colors.b),
    };
    QPainter painter(this);
    PaintGradientBands(painter, bands);
    painter.setFont(font());
    painter.setPen(ToQColor(colors.text));
    const QString shown = painter.fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, shown);
    // No focus frame while pressed.
    if (hasFocus() && state != HoverStateButton::kPressed) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = WinRect(3, 2, client.width() - 3, client.height() - 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

zov_button_shell_path::zov_button_shell_path(QWidget* parent) : CZovShellButton(parent) {
    setCursor(Qt::PointingHandCursor);
    auto* effect = new QGraphicsOpacityEffect(this);
    // 150 / 255, about 0.59 opacity, for the whole button.
    effect->setOpacity(150.0 / 255.0);
    setGraphicsEffect(effect);
}

zov_button_shell_path::zov_button_shell_path(const QString& text, QWidget* parent)
    : zov_button_shell_path(parent) {
    setText(text);
}

void zov_button_shell_path::OpenTarget() {
    SetState(HoverStateButton::kHover);
    // An empty target only restores the hover look.
    if (!Target().isEmpty()) CurrentOpener().ShowInFolder(Target());
}

ShellButtonColors zov_button_shell_path::ColorsFor(int state) const {
    const ThemeSettings& theme = GlobalThemeSettings();
    const int32_t text = ShellPathTextColor(theme.form.color1);
    // Text and disabled text share one colour, so a disabled path button differs from an enabled
    // one only in its fill.
    return ShellButtonColorsFor(state, Darken(theme.form.color1, 0.4), Darken(theme.form.color2, 0.4), text,
                                text);
}

}  // namespace quorvan
