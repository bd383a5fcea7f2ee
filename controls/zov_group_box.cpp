/*
 * Draws the theme's group frames. GroupBoxFrameFor works out where a group box's caption and frame
 * lines go, and CZovGroupBox and CZovLineCtrl paint them with the pen that GroupPen builds from
 * the global theme settings, which are read again at every paint. When the theme's is_xitong flag
 * is non-zero, both classes hand painting back to their Qt base classes.
 */
#include "controls/zov_group_box.h"

#include <QFontMetrics>
#include <QPainter>

#include "controls/theme_paint.h"
#include "controls/zov_fonts.h"
#include "model/appearance_settings.h"

namespace quorvan {

namespace {

// The width is at least 1 even when the theme holds 0 or less, and the style is chosen for that
// clamped width. Flat caps end each line at its endpoints instead of running past them.
QPen GroupPen() {
    const ThemeSettings& theme = GlobalThemeSettings();
    const int width = std::max(1, theme.group_line_width);
    QPen pen(ToQColor(theme.group_line_color), width, PenStyleOf(theme.group_line_type, width));
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

}  // namespace

GroupBoxFrame GroupBoxFrameFor(const QRect& client, const QSize& captionSize) {
    const int left = client.left();
    const int top = client.top();
    const int right = client.left() + client.width();
    const int bottom = client.top() + client.height();
    // The caption's left offset scales with the box width. For example, a client 200 wide at left
    // 10 puts the caption at 10 + trunc(4.0) = 14.
    const int captionLeft = left + static_cast<int>(client.width() * 0.02);
    GroupBoxFrame frame;
    frame.caption = QRect(captionLeft, top, captionSize.width(), captionSize.height());
    const int captionRight = captionLeft + captionSize.width();
    // The top line runs through the caption's vertical middle with integer division, so a caption
    // 17 high on top 0 puts it at y = 8.
    const int y = top + captionSize.height() / 2;
    // The lines go round the box and leave a gap exactly as wide as the caption. Right and bottom
    // use R - 1 and B - 1 so they fall on the last pixel inside the client.
    frame.lines = {
        QLine(left, y, captionLeft, y),
        QLine(captionRight, y, right - 1, y),
        QLine(right - 1, y, right - 1, bottom - 1),
        QLine(right - 1, bottom - 1, left, bottom - 1),
        QLine(left, bottom - 1, left, y),
    };
    return frame;
}

CZovGroupBox::CZovGroupBox(QWidget* parent) : QGroupBox(parent) { setFont(ZovDefaultFont()); }

CZovGroupBox::CZovGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setFont(ZovDefaultFont());
}

void CZovGroupBox::paintEvent(QPaintEvent* event) {
    const ThemeSettings& theme = GlobalThemeSettings();
    if (theme.is_xitong != 0) {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The caption is measured and drawn with the default font, whatever font the widget holds by
    // then.
    const QFont font = ZovDefaultFont();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString caption = title();
    // An empty title gets zero width, so the top line runs unbroken. It keeps the font's height,
    // so the frame still sits half a line down.
    const QSize captionSize(caption.isEmpty() ? 0 : metrics.horizontalAdvance(caption), metrics.height());
    const GroupBoxFrame frame = GroupBoxFrameFor(rect(), captionSize);
    painter.setPen(ToQColor(theme.group_text_color));
    painter.drawText(frame.caption, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    painter.setPen(GroupPen());
    for (const QLine& line : frame.lines) painter.drawLine(line);
}

CZovLineCtrl::CZovLineCtrl(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

void CZovLineCtrl::paintEvent(QPaintEvent* event) {
    if (GlobalThemeSettings().is_xitong != 0) {
        QFrame::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(GroupPen());
    // The rule is one line along the top pixel row across the full width, whatever the widget's
    // height.
    painter.drawLine(0, 0, width(), 0);
}

}  // namespace quorvan
