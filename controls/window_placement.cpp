#include "controls/window_placement.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace quorvan {

QPoint PlaceClearOf(QSize size, const QRect& area, const QList<QRect>& keepClear) {
    QRect place(QPoint(), size);
    place.moveBottomRight(area.bottomRight());
    // Upwards from the bottom: each rectangle met moves the window to just above it.
    for (bool met = true; met && place.top() >= area.top();) {
        met = false;
        for (const QRect& clear : keepClear) {
            if (!place.intersects(clear)) continue;
            place.moveBottom(clear.top() - 1);
            met = true;
        }
        if (!met) return place.topLeft();
    }
    place.moveBottomRight(area.bottomRight());
    return QPoint(std::max(place.left(), area.left()), std::max(place.top(), area.top()));
}

QRect KeepInside(QRect rect, const QRect& area) {
    rect.setWidth(std::min(rect.width(), area.width()));
    rect.setHeight(std::min(rect.height(), area.height()));
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() + 1 - rect.height()));
    return rect;
}

QSize FramedSize(const QWidget* window) {
    const QSize framed = window->frameGeometry().size();
    if (framed != window->size()) return framed;
    // Never framed yet: a title bar at least twice the text's height, as window managers draw it.
    const QStyle* style = window->style();
    const int bar = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window),
                             2 * window->fontMetrics().height());
    const int border = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
    return window->size() + QSize(2 * border, bar + 2 * border);
}

}  // namespace quorvan
