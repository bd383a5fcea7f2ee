#include "controls/window_placement.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <optional>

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

QPoint PlaceCoveringFewest(QSize size, const QRect& area, const QList<QRect>& keepClear,
                           const QList<QRect>& cells) {
    // A best place can be slid until one of its edges meets the area's edge or the edge of a rectangle,
    // so only those places are tried.
    QList<int> lefts{area.left(), area.right() + 1 - size.width()};
    QList<int> tops{area.top(), area.bottom() + 1 - size.height()};
    for (const QList<QRect>* rects : {&keepClear, &cells}) {
        for (const QRect& r : *rects) {
            lefts << r.right() + 1 << r.left() - size.width();
            tops << r.bottom() + 1 << r.top() - size.height();
        }
    }
    // Cells of a grid share their edges.
    for (QList<int>* edges : {&lefts, &tops}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const auto inside = [&](int left, int top) {
        return left >= area.left() && top >= area.top() && left + size.width() <= area.right() + 1 &&
               top + size.height() <= area.bottom() + 1;
    };
    std::optional<QPoint> best;
    qsizetype fewest = 0;
    for (const int top : tops) {
        for (const int left : lefts) {
            if (!inside(left, top)) continue;
            const QRect place(QPoint(left, top), size);
            if (std::any_of(keepClear.begin(), keepClear.end(),
                            [&](const QRect& r) { return place.intersects(r); }))
                continue;
            const qsizetype covered = std::count_if(cells.begin(), cells.end(),
                                                    [&](const QRect& r) { return place.intersects(r); });
            const bool better =
                !best || covered < fewest ||
                (covered == fewest && (top > best->y() || (top == best->y() && left > best->x())));
            if (better) {
                best = QPoint(left, top);
                fewest = covered;
            }
        }
    }
    return best ? *best : PlaceClearOf(size, area, keepClear);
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
