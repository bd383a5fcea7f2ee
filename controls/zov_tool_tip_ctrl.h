#pragma once
// The program's own tooltip: a top-most, slightly translucent balloon (dark grey gradient body, a tail at
// its lower left) showing one or more "\r\n"-separated lines. Controls are registered with a text and a
// delay; the host relays its events and the tip appears once per entry of the mouse into a registered
// control, after the delay, above and right of the cursor. A host may also show the current text at a
// screen position of its own (ShowTipAt). The tip hides when the cursor moves away from where it was
// shown (watched every 100 ms) or a mouse button goes down in the host; a button going down also drops
// a show still pending. The tip takes no input: the window system passes a click on it to the window
// beneath, and where a platform delivers one all the same, the tip hides and hands it on.

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QFontMetrics;

namespace quorvan {

struct jgZovToolTipInfo {
    QString text;
    int extra = 0;     // carried along unchanged
    int delay = 1000;  // milliseconds before the tip shows
};

class CZovToolTipCtrl : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kLineSpacing = 5;
    static constexpr int kTailHeight = 25;
    static constexpr int kHideWatchMs = 100;

    // The tip is a top-level window owned by the host widget.
    explicit CZovToolTipCtrl(QWidget* host = nullptr);
    ~CZovToolTipCtrl() override;

    // Enters or replaces the control's entry; a negative delay becomes 1000 ms. The entry goes when the
    // control is destroyed.
    void AddTool(QWidget* control, const QString& text, int extra = 0, int delayMs = -1);
    // One event of the host (or of one of its widgets): button presses hide the tip; the mouse coming
    // over a widget (an enter, a move, or leaving a child for its parent) offers that widget's tip.
    void RelayEvent(QObject* watched, QEvent* event);
    // Stores the text and computes the tip's size; with redraw, repaints.
    void SetText(const QString& text, bool redraw = true);
    // Shows the current text at a screen position (negative coordinates become 0) after 600 ms.
    void ShowTipAt(int x, int y);
    // Hides the tip and drops a show still pending.
    void HideTip();

    const QString& Text() const { return text_; }
    QSize TipSize() const { return {tipWidth_, tipHeight_}; }
    bool HasExplicitPosition() const { return explicitPosition_; }
    QPoint ShowPosition() const { return showPosition_; }
    QRect BodyRect() const { return body_; }
    const jgZovToolTipInfo* ToolOf(const QWidget* control) const;
    bool IsShowPending() const { return showTimer_.isActive(); }
    int PendingDelay() const { return showTimer_.interval(); }
    bool IsWatching() const { return hideWatch_.isActive(); }

    // The timer handlers, public so that a host or a test can run them at once.
    void OnShowTimer();
    void OnHideWatch();

  protected:
    // The cursor position and the screen size, in screen coordinates.
    virtual QPoint CursorPos() const;
    virtual QSize ScreenSize() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void MouseOver(QWidget* widget);
    // Hides the tip and sends the event to the widget under its point.
    void HandOn(QMouseEvent* event);

    QString text_;
    QRect body_;  // screen coordinates until placed, then client coordinates
    QFont font_;
    QPoint shownCursor_;
    int tipHeight_ = 100;
    int tipWidth_ = 30;
    QPoint showPosition_;
    bool explicitPosition_ = false;
    const QWidget* lastRelayed_ = nullptr;
    QHash<const QWidget*, jgZovToolTipInfo> tools_;
    QTimer showTimer_;
    QTimer hideWatch_;
};

// The lines of a tip text: split at "\r\n"; a trailing "\r\n" adds no line; an empty text has none.
QStringList TipLines(const QString& text);
// Width = widest line + 20, height = sum of (line height + 5) + 10; an empty line measures as " ".
QSize MeasureTip(const QString& text, const QFontMetrics& metrics);
// The tip's position from the cursor: (x + 10, y - 25 - tip height), each at least 0.
QPoint TipPositionFromCursor(const QPoint& cursor, int tipHeight);
// The body rectangle at a position: moved up (left) to end at the screen's bottom (right) edge when it
// would pass it; right and bottom stay position + size.
QRect TipBodyRect(const QPoint& position, const QSize& tip, const QSize& screen);
// The tail of the balloon in client coordinates of a body (L, T, R, B exclusive) and the client bottom:
// (L + 12, B - 2), (X, B - 2), (L, clientBottom) with X = L + 37 when R - L - 12 >= 25, else R - 12.
QPolygon TipTail(const QRect& body, int clientBottom);

}  // namespace quorvan
