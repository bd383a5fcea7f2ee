#pragma once
// Where a window of a view opens, in screen coordinates: inside the part of the screen it may take and
// clear of the controls it must leave uncovered.

#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace quorvan {

// The top left corner of a window of `size` (with its frame) at the right edge of `area`: at the area's
// bottom, or as low above it as clears every rectangle of `keepClear`; at the bottom when no place of
// that edge clears them. A window larger than the area has its top left corner at the area's.
QPoint PlaceClearOf(QSize size, const QRect& area, const QList<QRect>& keepClear);

// The top left corner of a window of `size` (with its frame) inside `area`, clear of every rectangle of
// `keepClear`, where it overlaps the fewest rectangles of `cells`; of equally good places the lowest, then
// the rightmost. PlaceClearOf's place when no place inside the area clears `keepClear`.
QPoint PlaceCoveringFewest(QSize size, const QRect& area, const QList<QRect>& keepClear,
                           const QList<QRect>& cells);

// The top left corners of windows of `sizes` (with their frames) that open together inside `area`: each
// clear of `keepClear` and of the others, where it overlaps the fewest rectangles of `cells`
// (PlaceCoveringFewest), the largest placed first. Windows that find no such place may overlap.
QList<QPoint> PlaceApart(const QList<QSize>& sizes, const QRect& area, const QList<QRect>& keepClear,
                         const QList<QRect>& cells);

// `wanted` moved the least (its corner, counted sideways plus up or down) to lie inside `area` clear of
// every rectangle of `keepClear`, trying the places where an edge meets an edge of the area or of one of
// the rectangles. Where it fits nowhere whole and `least` is given, it is made smaller, no smaller than
// `least`, to fit the part of the area below, right of, above or left of all the rectangles together, in
// the part where it moves the least. None when no such place is clear.
std::optional<QRect> PlaceNearestClearOf(const QRect& wanted, const QRect& area,
                                         const QList<QRect>& keepClear, QSize least = QSize());

// `rect` moved, and made smaller where it is larger, so that it lies inside `area`.
QRect KeepInside(QRect rect, const QRect& area);

// Puts the corner of a window's frame at `frameTopLeft` for its showing: also where the window system has
// not framed it yet, where a window moved as usual would be placed by its inside.
void OpenAt(QWidget* window, QPoint frameTopLeft);
// Puts a window's frame at `frame` (as FramedSize counts it): its inside sized to fit, its corner there.
void OpenAt(QWidget* window, const QRect& frame);

// A window's size with its frame: the frame the window system gave it, or before it was ever shown the
// frame of a window of its kind on screen, else the frame the style draws for a title bar and borders.
QSize FramedSize(const QWidget* window);

}  // namespace quorvan
