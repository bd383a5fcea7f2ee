/*
 * Implements the link label. LinkColorsFor picks a fixed colour set by hover state, and the mouse
 * handlers keep hovering_ in step and repaint only when it changes. paintEvent fills two vertical
 * gradient bands and centres the target text over them. A left-button release inside the widget
 * passes the target to OpenLinkText.
 */
#include "controls/zov_link_ctrl.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "controls/theme_paint.h"
#include "controls/zov_fonts.h"
#include "platform/opener.h"

namespace quorvan {

LinkColors LinkColorsFor(bool hovering) {
    LinkColors c;
    // Hovering raises red and green by 20 in both the upper and lower colours. light is always
    // derived from upper, so it follows the hover state too.
    c.upper = hovering ? Rgb(70, 80, 20) : Rgb(50, 60, 20);
    c.lower = hovering ? Rgb(60, 70, 10) : Rgb(40, 50, 10);
    c.light = Lighten(c.upper, 0.6);
    c.text = hovering ? Rgb(150, 120, 20) : Rgb(90, 80, 20);
    return c;
}

CZovLinkCtrl::CZovLinkCtrl(QWidget* parent) : CZovLinkCtrl(QString(), parent) {}

CZovLinkCtrl::CZovLinkCtrl(const QString& target, QWidget* parent) : QWidget(parent), target_(target) {
    // Bold, 14 pixels high, in the Song face that serves GB2312 texts.
    font_ = SongFont(12);
    // The pixel size replaces whatever size SongFont was given.
    font_.setPixelSize(14);
    font_.setBold(true);
    setCursor(Qt::PointingHandCursor);
    // Tracking delivers moves without a pressed button, so mouseMoveEvent can bring the hover look
    // back while the pointer is over the widget.
    setMouseTracking(true);
}

void CZovLinkCtrl::SetTarget(const QString& target) {
    target_ = target;
    // The size hint depends on the text, so layouts are told to ask for it again.
    updateGeometry();
    update();
}

QSize CZovLinkCtrl::sizeHint() const {
    const QFontMetrics metrics(font_);
    // Adds 8 pixels on each side and 4 above and below. For example, text 100 wide in a font 18
    // high gives 116 x 26.
    return QSize(metrics.horizontalAdvance(target_) + 16, metrics.height() + 8);
}

void CZovLinkCtrl::SetHovering(bool hovering) {
    if (hovering_ == hovering) return;
    hovering_ = hovering;
    update();
}

void CZovLinkCtrl::enterEvent(QEnterEvent* event) {
    SetHovering(true);
    QWidget::enterEvent(event);
}

void CZovLinkCtrl::leaveEvent(QEvent* event) {
    SetHovering(false);
    QWidget::leaveEvent(event);
}

void CZovLinkCtrl::mouseMoveEvent(QMouseEvent* event) {
    SetHovering(true);
    QWidget::mouseMoveEvent(event);
}

void CZovLinkCtrl::mouseReleaseEvent(QMouseEvent* event) {
    // The release counts only inside the widget, so pressing and dragging off before letting go
    // opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OpenLinkText(target_);
    QWidget::mouseReleaseEvent(event);
}

void CZovLinkCtrl::paintEvent(QPaintEvent*) {
    const LinkColors colors = LinkColorsFor(hovering_);
    // The top band fades from light to upper and the bottom band from upper to lower, so the two
    // meet at the middle row.
    const int split = height() / 2;
    const GradientBand bands[] = {
        VerticalBand(0, 0, width(), split, colors.light, colors.upper),
        VerticalBand(0, split, width(), height(), colors.upper, colors.lower),
    };
    QPainter painter(this);
    PaintGradientBands(painter, bands);
    painter.setFont(font_);
    painter.setPen(ToQColor(colors.text));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, target_);
}

}  // namespace quorvan
