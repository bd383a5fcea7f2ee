#pragma once
// Base of the drawn, scrolling controls (the timetable grids): keeps a content size with page and line
// steps, maps scroll-bar and wheel input to scroll positions, shows the bars the content needs, offers a
// scale-to-fit mode and an optional centring of small content, and paints double-buffered by calling
// Draw with a painter already moved to the scroll position (or scaled to fit). Derived controls implement
// Draw and call SetScrollSizes whenever their layout changes. The window is a child by default; Create
// turns it into a pop-up window of its own. A click on it activates its top-level window as any widget's
// does.

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPoint>
#include <QSize>
#include <optional>

#include "controls/theme_paint.h"

class QPainter;

namespace quorvan {

// Scroll codes of one axis.
enum ScrollCode {
    kScrollLineUp = 0,
    kScrollLineDown = 1,
    kScrollPageUp = 2,
    kScrollPageDown = 3,
    kScrollThumbPosition = 4,
    kScrollThumbTrack = 5,
    kScrollTop = 6,
    kScrollBottom = 7,
    kScrollEnd = 8,
    kScrollNone = 0xFF,
};
// A two-axis scroll code: horizontal code in the low byte, vertical in the high byte.
constexpr int ScrollCodeOf(int horizontal, int vertical) {
    return (horizontal & 0xFF) | ((vertical & 0xFF) << 8);
}

// Sent to the parent before the bars are laid out. A parent that sets clientSize decides the area the
// content is measured against; the bars then add nothing to the ranges.
class ScrollParentSizeQuery : public QEvent {
  public:
    ScrollParentSizeQuery() : QEvent(EventType()) {}
    static QEvent::Type EventType();

    std::optional<QSize> clientSize;
};

class ZovScrollWnd : public QAbstractScrollArea {
    Q_OBJECT

  public:
    enum MapMode { kNoMode = 0, kText = 1, kScaleToFit = -1 };

    explicit ZovScrollWnd(QWidget* parent = nullptr);

    // Content size in pixels (negative heights count positive); page step = content / 10, line step =
    // page / 10 per axis.
    void SetScrollSizes(int width, int height);
    virtual void ResetScrollSizes();
    // Draws a content of this logical size scaled to the client area, without bars.
    void SetScaleToFitSize(int width, int height);
    // Content smaller than the client is centred on that axis.
    void SetCentering(bool centre);
    bool Centering() const { return centre_; }

    int MapModeValue() const { return mapMode_; }
    QSize ContentSize() const { return total_; }
    QSize LogicalSize() const { return logical_; }
    QSize PageStep() const { return page_; }
    QSize LineStep() const { return line_; }
    // The scroll position (the bars' positions; a centred axis gives -(client - content) / 2).
    QPoint ScrollPosition() const;

    // Scrolls by a two-axis code; thumb track moves to position. True when it scrolled.
    virtual bool OnScroll(int code, int position, bool doScroll = true);
    // Scrolls by an amount per axis, clamped to the bars' ranges; an axis without a usable bar does not
    // move. True when a position changed.
    virtual bool OnScrollBy(QSize amount, bool doScroll = true);
    // Shows or hides the bars for the content and client sizes and sets their ranges.
    void UpdateBars();

    // Makes the window a pop-up window of its own (a top-level window owned by parent) with this title and
    // geometry; it stays hidden until shown.
    virtual bool Create(const QString& title, QWidget* parent, const QRect& rect);

  protected:
    // Draws the content; the painter is prepared by OnPrepareDC. The base draws nothing.
    virtual void Draw(QPainter& painter);
    // Scale-to-fit maps the logical size onto the client; otherwise the origin moves to minus the scroll
    // position (or to the centring offset). A painter for printing keeps its origin.
    virtual void OnPrepareDC(QPainter& painter, bool printing = false);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void OnBarAction(Qt::Orientation orientation, int action);
    bool HasUsableBar(Qt::Orientation orientation) const;

    int mapMode_ = kNoMode;
    QSize logical_;
    QSize total_;
    QSize page_;
    QSize line_;
    bool centre_ = false;
    bool insideUpdate_ = false;
};

// Page and line steps of a content size.
struct ScrollSteps {
    QSize page;
    QSize line;
};
ScrollSteps ScrollStepsFor(const QSize& content);

// The amount one wheel event of delta d (120 per notch) scrolls: n = MulDiv(-d, 10, 120); n = -1 gives a
// page step (negative for d > 0); otherwise n line steps, limited above by the page step.
int WheelScrollAmount(int delta, int lineStep, int pageStep);

// New position of one axis for a scroll code: line and page steps, thumb track to trackPosition, top 0,
// bottom the largest int; thumb position, end and unknown codes keep the current position.
int ScrollCodeTarget(int code, int current, int lineStep, int pageStep, int trackPosition);

// Which bars a content needs in a client (its size without bars) and the resulting ranges and positions.
struct ScrollBarLayout {
    bool horizontal = false;
    bool vertical = false;
    QSize range;  // content - client, grown by the other bar's size where it is shown
    QPoint position;

    bool operator==(const ScrollBarLayout&) const = default;
};
ScrollBarLayout ComputeScrollBars(const QSize& content, const QSize& client, const QSize& barSizes,
                                  const QPoint& position);

}  // namespace quorvan
