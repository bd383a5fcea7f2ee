/*
 * Repaints the check box and radio button. Each falls back to the base class's painting when
 * is_xitong is nonzero, except an owner-drawn radio, which always draws the platform radio
 * indicator in the left 15 pixels and centres its text in the moved text rectangle. Otherwise the
 * check box draws the platform indicator and the themed text, and the radio draws its own
 * antialiased circle and green dot before the same text. The rectangle helpers fix the geometry
 * both share.
 */
#include "controls/zov_check_box.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "controls/theme_paint.h"
#include "controls/zov_fonts.h"
#include "model/appearance_settings.h"

namespace quorvan {

namespace {

constexpr int kIndicatorWidth = 15;
constexpr int kTextOffset = 20;

// The text of a check box or radio: 宋体 12 points in the theme's text colour, vertically centred on one
// line, 20 pixels in.
void PaintCheckText(QPainter& painter, const QRect& client, const QString& text) {
    painter.setFont(ZovDefaultFont());
    painter.setPen(ToQColor(GlobalThemeSettings().text.value));
    painter.drawText(CheckTextRect(client),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text);
}

// The platform's indicator (check box or radio) in the left 15 pixels, centred over the full height.
void PaintPlatformIndicator(QPainter& painter, const QAbstractButton& button,
                            QStyle::PrimitiveElement element, bool checked) {
    const QRect box = CheckBoxIndicatorRect(button.rect());
    const int side = std::min({box.width(), box.height(), 13});
    QStyleOptionButton option;
    option.initFrom(&button);
    // For a 15 by 22 indicator box the side is 13, placed 1 pixel right and 4 down.
    option.rect =
        QRect(box.left() + (box.width() - side) / 2, box.top() + (box.height() - side) / 2, side, side);
    // Clearing these lets only `checked` decide the mark, so a partially checked box draws as
    // checked, and no focus frame is drawn on the indicator.
    option.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange | QStyle::State_HasFocus);
    option.state |= checked ? QStyle::State_On : QStyle::State_Off;
    button.style()->drawPrimitive(element, &option, &painter, &button);
}

}  // namespace

QRect CheckBoxIndicatorRect(const QRect& client) {
    return QRect(client.left(), client.top(), kIndicatorWidth, client.height());
}

QRect CheckTextRect(const QRect& client) {
    // The width is kept, so the rectangle's right 20 pixels lie past the client and are clipped.
    return WinRect(client.left() + kTextOffset, client.top(), client.left() + client.width() + kTextOffset,
                   client.top() + client.height());
}

QRect RadioCircleRect(const QRect& client) {
    const int l = client.left();
    const int t = client.top();
    const int h = client.height();
    // A short radio gets a square as tall as itself, moved half its height in: h = 14 puts a 14
    // pixel square at l + 7. From 16 up the circle is fixed at (l, t + 7) to (l + 15, t + 22),
    // which sizeHint's least height of 22 keeps inside.
    if (h < 16) return QRect(l + h / 2, t, h, h);
    return WinRect(l, t + 7, l + 15, t + 22);
}

int RadioDotInset(int circleWidth) {
    const int d = circleWidth / 4;
    // Width 15 gives 3; width 7 gives 1, which is raised to 2.
    return d > 1 ? d : 2;
}

CZovCheckBox::CZovCheckBox(QWidget* parent) : QCheckBox(parent) { setFont(ZovDefaultFont()); }

CZovCheckBox::CZovCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    setFont(ZovDefaultFont());
}

void CZovCheckBox::paintEvent(QPaintEvent* event) {
    if (GlobalThemeSettings().is_xitong != 0) {
        QCheckBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    PaintPlatformIndicator(painter, *this, QStyle::PE_IndicatorCheckBox, checkState() != Qt::Unchecked);
    PaintCheckText(painter, rect(), text());
}

CZovRadio::CZovRadio(QWidget* parent) : QRadioButton(parent) { setFont(ZovDefaultFont()); }

CZovRadio::CZovRadio(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    setFont(ZovDefaultFont());
}

QSize CZovRadio::sizeHint() const {
    // Tall enough for the circle, which sits 7 pixels down in any radio of 16 pixels or more.
    QSize hint = QRadioButton::sizeHint();
    return QSize(hint.width(), std::max(hint.height(), 22));
}

void CZovRadio::SetOwnerDrawn(bool on) {
    ownerDrawn_ = on;
    update();
}

void CZovRadio::paintEvent(QPaintEvent* event) {
    // Checked before is_xitong, so the owner-drawn form holds under either look.
    if (ownerDrawn_) {
        // The owner-drawn form: the platform radio and the text centred in the rest, in the control's own
        // font and the palette's text colour.
        QPainter painter(this);
        PaintPlatformIndicator(painter, *this, QStyle::PE_IndicatorRadioButton, isChecked());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(CheckTextRect(rect()), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                         text());
        return;
    }
    if (GlobalThemeSettings().is_xitong != 0) {
        QRadioButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect circle = RadioCircleRect(rect());
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The half-pixel inset puts the 1 pixel outline on pixel centres inside the rectangle.
    painter.drawEllipse(QRectF(circle).adjusted(0.5, 0.5, -0.5, -0.5));
    if (isChecked()) {
        const int d = RadioDotInset(circle.width());
        painter.setPen(QPen(ToQColor(Rgb(50, 200, 50)), 1));
        painter.setBrush(ToQColor(Rgb(50, 150, 50)));
        painter.drawEllipse(QRectF(circle.adjusted(d, d, -d, -d)).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintCheckText(painter, rect(), text());
}

}  // namespace quorvan
