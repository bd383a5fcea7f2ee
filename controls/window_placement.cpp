/*
 * Chooses where windows open inside an area. Each placement function tries only top-left corners
 * at which the window touches the area's edge or the edge of a given rectangle. It scores those
 * corners by the rectangles to keep clear and the cells covered. KeepInside clamps a rectangle
 * into an area, and OpenAt with FramedSize positions a window by its outer frame, estimating that
 * frame when the window system has not reported it yet.
 */
#include "controls/window_placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <numeric>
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
            // Moving above one rectangle can push the window into another one already checked, so
            // the outer loop repeats until a whole pass meets none. Example: a window on rows
            // 500..599 meeting a rectangle that starts at row 550 moves to rows 449..548.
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
            // Each rectangle adds a place just right of it and one just left of it (its left minus
            // the width), and likewise below and above it.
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
            // Ties in covered cells go to the lowest place, then the rightmost, which keeps
            // PlaceClearOf's bottom-right preference.
            const bool better =
                !best || covered < fewest ||
                (covered == fewest && (top > best->y() || (top == best->y() && left > best->x())));
            if (better) {
                best = QPoint(left, top);
                fewest = covered;
            }
        }
    }
    // When every candidate inside the area overlaps a rectangle to keep clear, PlaceClearOf
    // decides.
    return best ? *best : PlaceClearOf(size, area, keepClear);
}

QList<QPoint> PlaceApart(const QList<QSize>& sizes, const QRect& area, const QList<QRect>& keepClear,
                         const QList<QRect>& cells) {
    QList<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    const auto pixels = [](QSize size) { return qint64(size.width()) * size.height(); };
    // Largest area first; stable_sort keeps windows of equal area in the order given, and places
    // stays indexed like sizes.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return pixels(sizes[a]) > pixels(sizes[b]); });
    QList<QPoint> places(sizes.size());
    QList<QRect> taken = keepClear;
    for (const int i : order) {
        places[i] = PlaceCoveringFewest(sizes[i], area, taken, cells);
        taken << QRect(places[i], sizes[i]);
    }
    return places;
}

std::optional<QRect> PlaceNearestClearOf(const QRect& wanted, const QRect& area,
                                         const QList<QRect>& keepClear, QSize least) {
    const QSize size = wanted.size();
    // The wanted corner is itself a candidate, so a wanted place that is already clear is kept,
    // moved by 0.
    QList<int> lefts{wanted.left(), area.left(), area.right() + 1 - size.width()};
    QList<int> tops{wanted.top(), area.top(), area.bottom() + 1 - size.height()};
    for (const QRect& r : keepClear) {
        lefts << r.right() + 1 << r.left() - size.width();
        tops << r.bottom() + 1 << r.top() - size.height();
    }
    const auto moved = [&wanted](const QRect& place) {
        return std::abs(place.left() - wanted.left()) + std::abs(place.top() - wanted.top());
    };
    std::optional<QRect> nearest;
    for (const int top : tops) {
        for (const int left : lefts) {
            const QRect place(QPoint(left, top), size);
            if (!area.contains(place) || std::any_of(keepClear.begin(), keepClear.end(),
                                                     [&](const QRect& r) { return place.intersects(r); }))
                continue;
            if (!nearest || moved(place) < moved(*nearest)) nearest = place;
        }
    }
    if (nearest || !least.isValid()) return nearest;
    // Smaller, beside all of them: in each part of the area they leave free on one side, as large as
    // that part lets it be.
    QRect all;
    // all is the bounding box of every rectangle to keep clear, and the four parts are the strips
    // of the area below it, right of it, above it and left of it.
    for (const QRect& r : keepClear) all |= r;
    QRect below = area, right = area, above = area, left = area;
    below.setTop(all.bottom() + 1);
    right.setLeft(all.right() + 1);
    above.setBottom(all.top() - 1);
    left.setRight(all.left() - 1);
    // A part is used only when the window, cut to the part's size, is still at least least on each
    // axis, or at least the full size where least exceeds it.
    const QSize smallest = least.boundedTo(size);
    for (const QRect& part : {below, right, above, left}) {
        const QSize fitted = size.boundedTo(part.size());
        if (part.isEmpty() || fitted.width() < smallest.width() || fitted.height() < smallest.height())
            continue;
        const std::optional<QRect> place = PlaceNearestClearOf(QRect(wanted.topLeft(), fitted), part, {});
        if (place && (!nearest || moved(*place) < moved(*nearest))) nearest = place;
    }
    return nearest;
}

QRect KeepInside(QRect rect, const QRect& area) {
    rect.setWidth(std::min(rect.width(), area.width()));
    rect.setHeight(std::min(rect.height(), area.height()));
    // The width was capped just above, so area.right() + 1 - width is never below area.left() and
    // clamp's bounds stay in order. Example: width 300 at left 700 in an area 0..799 moves to left
    // 500.
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() + 1 - rect.height()));
    return rect;
}

void OpenAt(QWidget* window, QPoint frameTopLeft) {
    window->move(frameTopLeft);
    // Setting the platform window's frame position as well places the corner of the outer frame
    // there, not the corner of the inside.
    if (QWindow* handle = window->windowHandle()) handle->setFramePosition(frameTopLeft);
}

void OpenAt(QWidget* window, const QRect& frame) {
    // The inside shrinks by as much as the current framed size exceeds the wanted frame: an inside
    // of 800x600 framed as 820x640, asked for an 800x600 frame, becomes 780x560.
    window->resize(window->size() - (FramedSize(window) - frame.size()));
    OpenAt(window, frame.topLeft());
}

QSize FramedSize(const QWidget* window) {
    // The frame as the window system has it now (the widget's own may not know it yet).
    const QWindow* handle = window->windowHandle();
    const QSize framed = handle != nullptr ? handle->frameGeometry().size() : window->frameGeometry().size();
    // A framed size that differs from the inside means the window system knows the frame.
    if (framed != window->size()) return framed;
    // Never framed yet: framed as a window of its kind the program shows now (a window manager frames
    // the windows of a kind alike).
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || other->windowType() != window->windowType() || !other->isVisible() ||
            other->windowHandle() == nullptr)
            continue;
        const QMargins frame = other->windowHandle()->frameMargins();
        if (!frame.isNull())
            return window->size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
    // Else a title bar at least twice the text's height, as window managers draw it.
    const QStyle* style = window->style();
    const int bar = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window),
                             2 * window->fontMetrics().height());
    const int border = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
    // Example: a border of 1 and a bar of 30 add 2 pixels of width and 32 of height.
    return window->size() + QSize(2 * border, bar + 2 * border);
}

}  // namespace quorvan
