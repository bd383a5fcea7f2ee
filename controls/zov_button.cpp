/*
 * Paints the themed push button: paintEvent takes the effective state, gets the text rectangle and
 * fill colours from ButtonFaceFor, then draws the state's face picture or else the gradient of
 * ButtonFillFor, then the text and a focus frame. The rounded mask is rebuilt only on resize and
 * show, so a changed rounded setting shows after one of those. When is_xitong is nonzero, both the
 * painting and the mask fall back to the plain base button.
 */
#include "controls/zov_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

#include "controls/dib_image.h"
#include "controls/theme_images.h"
#include "controls/zov_fonts.h"
#include "model/appearance_settings.h"

namespace quorvan {

// A disabled widget always gets kDisabled, whatever it stored; an enabled one never keeps a stored
// kDisabled, which becomes kNormal.
int EffectiveButtonState(int state, bool enabled) {
    if (!enabled) return HoverStateButton::kDisabled;
    return state == HoverStateButton::kDisabled ? HoverStateButton::kNormal : state;
}

ButtonFace ButtonFaceFor(int state, const QRect& item, int32_t c1, int32_t c2) {
    const int l = item.left();
    const int t = item.top();
    // r and b are left + width and top + height, one past QRect's right() and bottom(). For an 80
    // by 24 item at 0,0 the text edges are (-1,-1,77,21) when hovered, (3,3,81,25) when pressed
    // and (1,1,79,23) otherwise.
    const int r = item.left() + item.width();
    const int b = item.top() + item.height();
    switch (state) {
        case HoverStateButton::kHover:
            return {WinRect(l - 1, t - 1, r - 3, b - 3), Lighten(c1, 0.4), Lighten(c2, 0.8)};
        case HoverStateButton::kPressed:
            return {WinRect(l + 3, t + 3, r + 1, b + 1), Lighten(c1, 0.4), Lighten(c2, 0.8)};
        case HoverStateButton::kDisabled:
            return {WinRect(l + 1, t + 1, r - 1, b - 1), kDisabledFill, kDisabledFill};
        default:
            return {WinRect(l + 1, t + 1, r - 1, b - 1), c1, c2};
    }
}

const DibImage& ButtonPicture(int state, const ThemeImages& images) {
    switch (state) {
        case HoverStateButton::kHover:
            return images.buttonHover;
        case HoverStateButton::kPressed:
            return images.buttonDown;
        case HoverStateButton::kDisabled:
            return images.buttonDisabled;
        default:
            return images.buttonNormal;
    }
}

ButtonFill ButtonFillFor(int fillMode, const QRect& item, int32_t a, int32_t b) {
    const int l = item.left();
    const int t = item.top();
    const int r = item.left() + item.width();
    const int bottom = item.top() + item.height();
    const int h = bottom - t;
    ButtonFill fill;
    if (fillMode == 1) {  // glass
        // The light top band takes the top 1/2.5 of the height: for h = 24 the split is trunc(9.6)
        // = 9 rows down.
        const int split = t + static_cast<int>(h / 2.5);
        fill.bands = {VerticalBand(l, t, r, split, Lighten(a, 0.4), a),
                      VerticalBand(l, split, r, bottom, a, b)};
    } else if (fillMode == 2) {  // tube
        const int half = h / 2;
        // The bottom band starts at bottom - half - 1: for h = 24 it starts at row 11, one above
        // the top band's end at 12; for h = 25 both meet at 12.
        fill.bands = {VerticalBand(l, t, r, t + half, b, a),
                      VerticalBand(l, bottom - half - 1, r, bottom, a, b)};
    } else {  // pyramid
        const QPoint centre(l + (r - l) / 2, t + (bottom - t) / 2);
        const QPoint topLeft(l, t), topRight(r, t), bottomLeft(l, bottom), bottomRight(r, bottom);
        fill.triangles = {
            {topLeft, topRight, centre, a, b},
            {bottomLeft, bottomRight, centre, a, b},
            {topLeft, bottomLeft, centre, a, b},
            {topRight, bottomRight, centre, a, b},
        };
    }
    return fill;
}

QSize RoundedCornerEllipse(const QSize& client) {
    // An 80 by 24 client gives 4 by 1 (trunc 1.2); below 20 pixels the product truncates to 0 and
    // the minimum of 1 applies.
    return QSize(std::max(1, static_cast<int>(client.width() * 0.05)),
                 std::max(1, static_cast<int>(client.height() * 0.05)));
}

CZovButton::CZovButton(QWidget* parent) : CZovButton(QString(), parent) {}

CZovButton::CZovButton(const QString& text, QWidget* parent) : HoverStateButton(text, parent) {
    setFont(ZovDefaultFont());
}

void CZovButton::SetSingleLine(bool singleLine) {
    singleLine_ = singleLine;
    update();
}

void CZovButton::UpdateRoundedRegion() {
    const ThemeSettings& theme = GlobalThemeSettings();
    // Without rounding, or when is_xitong is nonzero, any mask left by an earlier call is removed
    // so the whole rectangle shows again.
    if (theme.button.rounded == 0 || theme.is_xitong != 0) {
        clearMask();
        return;
    }
    const QSize ellipse = RoundedCornerEllipse(size());
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), ellipse.width() / 2.0, ellipse.height() / 2.0);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void CZovButton::resizeEvent(QResizeEvent* event) {
    HoverStateButton::resizeEvent(event);
    UpdateRoundedRegion();
}

void CZovButton::showEvent(QShowEvent* event) {
    HoverStateButton::showEvent(event);
    UpdateRoundedRegion();
}

void CZovButton::paintEvent(QPaintEvent* event) {
    const ThemeSettings& theme = GlobalThemeSettings();
    if (theme.is_xitong != 0) {
        HoverStateButton::paintEvent(event);
        return;
    }
    const QRect item = rect();
    const int state = EffectiveButtonState(VisualState(), isEnabled());
    const ButtonFace face = ButtonFaceFor(state, item, theme.button.color1, theme.button.color2);
    QPainter painter(this);
    // White underneath whatever the picture or gradient leaves uncovered.
    painter.fillRect(item, Qt::white);
    const DibImage& picture = ButtonPicture(state, GlobalThemeImages());
    // The gradient is the fallback whenever pictures are off, the state's picture is empty or its
    // Draw reports failure.
    if (theme.button.isImage == 0 || !picture.HasPixels() || !picture.Draw(painter, item, 1.0, 1.0)) {
        const ButtonFill fill = ButtonFillFor(theme.button.fillMode, item, face.a, face.b);
        PaintGradientBands(painter, fill.bands);
        PaintGradientTriangles(painter, fill.triangles);
    }
    painter.setFont(ZovDefaultFont());
    painter.setPen(ToQColor(theme.text.value));
    const int flags = Qt::AlignCenter | (singleLine_ ? Qt::TextSingleLine : Qt::TextWordWrap);
    painter.drawText(face.textRect, flags | Qt::TextShowMnemonic, text());
    // The focus frame, inset 3 pixels at the sides and 2 at the top and bottom, is left out while
    // the button is pressed.
    if (hasFocus() && state != kPressed) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = WinRect(item.left() + 3, item.top() + 2, item.left() + item.width() - 3,
                              item.top() + item.height() - 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace quorvan
