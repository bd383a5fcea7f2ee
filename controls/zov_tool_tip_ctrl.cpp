/*
 * Implements a balloon tooltip window that controls register with and that hosts feed mouse events
 * into. RelayEvent passes enters, moves and leaves to MouseOver, which starts the single-shot show
 * timer once for each newly entered registered control; ShowTipAt starts the same timer for a
 * fixed position instead. OnShowTimer measures the text, places and shapes the window, shows it
 * and starts the repeating hide watch. The hide watch hides the tip once the cursor has left both
 * the spot where it was shown and the window. The free functions hold the geometry, so size,
 * position and tail can be computed without a window.
 */
#include "controls/zov_tool_tip_ctrl.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>

#include "controls/theme_paint.h"
#include "controls/zov_fonts.h"
#include "model/appearance_settings.h"

namespace quorvan {

namespace {

// Fixed delay for ShowTipAt; registered controls use the delay stored with their entry instead.
constexpr int kExplicitShowDelayMs = 600;
// About 0.90, applied to the whole window, text included.
constexpr double kOpacity = 230.0 / 255.0;
const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace

QStringList TipLines(const QString& text) {
    if (text.isEmpty()) return {};
    QStringList lines = text.split(kLineBreak);
    // Drops only one trailing empty piece, and only when there are several: "a\r\n" gives ["a"],
    // "\r\n" alone gives one empty line, "a\r\n\r\n" gives ["a", ""].
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

QSize MeasureTip(const QString& text, const QFontMetrics& metrics) {
    int widest = 0;
    int height = 0;
    for (const QString& line : TipLines(text)) {
        // An empty line still adds a full row of height; it is measured as one space for the
        // width.
        const QString measured = line.isEmpty() ? QStringLiteral(" ") : line;
        widest = std::max(widest, metrics.horizontalAdvance(measured));
        height += metrics.height() + CZovToolTipCtrl::kLineSpacing;
    }
    // Example: two lines, a font height of 16 and a widest line of 80 give (100, 2 × 21 + 10 =
    // 52).
    return QSize(widest + 20, height + 10);
}

QPoint TipPositionFromCursor(const QPoint& cursor, int tipHeight) {
    // Example: cursor (300, 200) with a 52 px tip gives (310, 123); the body ends at 175, and the
    // 25 px tail strip below it ends at the cursor's height.
    return QPoint(std::max(0, cursor.x() + 10), std::max(0, cursor.y() - 25 - tipHeight));
}

QRect TipBodyRect(const QPoint& position, const QSize& tip, const QSize& screen) {
    int left = position.x();
    int top = position.y();
    const int right = position.x() + tip.width();
    const int bottom = position.y() + tip.height();
    // Only top and left move; right and bottom are passed as computed from the original position.
    // Example: screen height 768, y 750, height 52: bottom 802 passes 768, so top becomes 716
    // while bottom stays 802.
    if (bottom > screen.height()) top = screen.height() - tip.height();
    if (right > screen.width()) left = screen.width() - tip.width();
    return WinRect(left, top, right, bottom);
}

QPolygon TipTail(const QRect& body, int clientBottom) {
    const int left = body.left();
    const int right = body.left() + body.width();
    const int bottom = body.top() + body.height();
    // The tail's top edge runs along the body's bottom from x = 12 to 37, or to 12 before the
    // right edge on a body under 37 px wide; the third point reaches the window's bottom at the
    // left edge.
    const int x = (right - left - 12 >= 25) ? left + 37 : right - 12;
    return QPolygon({QPoint(left + 12, bottom - 2), QPoint(x, bottom - 2), QPoint(left, clientBottom)});
}

CZovToolTipCtrl::CZovToolTipCtrl(QWidget* host)
    : QWidget(host, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                        Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      text_(QStringLiteral("提示")),
      font_(SongFont(12)) {
    // With the window flags, showing the tip takes neither focus nor activation from the host.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(kOpacity);
    showTimer_.setSingleShot(true);
    connect(&showTimer_, &QTimer::timeout, this, &CZovToolTipCtrl::OnShowTimer);
    hideWatch_.setInterval(kHideWatchMs);
    connect(&hideWatch_, &QTimer::timeout, this, &CZovToolTipCtrl::OnHideWatch);
}

CZovToolTipCtrl::~CZovToolTipCtrl() = default;

void CZovToolTipCtrl::AddTool(QWidget* control, const QString& text, int extra, int delayMs) {
    if (control == nullptr) return;
    // The destroyed handler is connected only on the first registration, so re-adding a control
    // replaces its entry without a second handler.
    if (!tools_.contains(control)) {
        connect(control, &QObject::destroyed, this, [this, control] {
            tools_.remove(control);
            if (lastRelayed_ == control) lastRelayed_ = nullptr;
        });
    }
    tools_.insert(control, jgZovToolTipInfo{text, extra, delayMs < 0 ? 1000 : delayMs});
}

const jgZovToolTipInfo* CZovToolTipCtrl::ToolOf(const QWidget* control) const {
    auto it = tools_.constFind(control);
    // The pointer points into the hash and holds only until the next AddTool or the destruction of
    // a registered control.
    return it == tools_.constEnd() ? nullptr : &it.value();
}

void CZovToolTipCtrl::RelayEvent(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            // Other buttons leave the tip and any pending show as they are.
            if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton)
                HideTip();
            break;
        }
        case QEvent::Enter:
        case QEvent::MouseMove:
            MouseOver(widget);
            break;
        case QEvent::Leave:
            // The cursor has left the widget for its parent, unless an enter of another widget follows.
            MouseOver(widget->parentWidget());
            break;
        default:
            break;
    }
}

void CZovToolTipCtrl::MouseOver(QWidget* widget) {
    // While a ShowTipAt position is pending or shown, relayed movement neither starts nor stops a
    // show.
    if (explicitPosition_) return;
    auto it = tools_.constFind(widget);
    if (it != tools_.constEnd()) {
        // Moves inside the same control arrive with the same widget, so the delay starts once per
        // entry instead of restarting on every move.
        if (widget != lastRelayed_) {
            // Uses the height of the last measured text; OnShowTimer measures again and recomputes
            // the position.
            showPosition_ = TipPositionFromCursor(CursorPos(), tipHeight_);
            explicitPosition_ = false;
            text_ = it.value().text;
            showTimer_.start(it.value().delay);
        }
    } else {
        // Over an unregistered widget, or a null parent after a leave, a pending show is
        // cancelled; a tip already showing stays until the hide watch or a click removes it.
        showTimer_.stop();
    }
    lastRelayed_ = widget;
}

void CZovToolTipCtrl::SetText(const QString& text, bool redraw) {
    text_ = text;
    const QSize size = MeasureTip(text_, QFontMetrics(font_));
    tipWidth_ = size.width();
    tipHeight_ = size.height();
    if (redraw) update();
}

void CZovToolTipCtrl::HideTip() {
    showTimer_.stop();
    hideWatch_.stop();
    hide();
    explicitPosition_ = false;
}

void CZovToolTipCtrl::ShowTipAt(int x, int y) {
    showPosition_ = QPoint(std::max(0, x), std::max(0, y));
    explicitPosition_ = true;
    showTimer_.start(kExplicitShowDelayMs);
}

void CZovToolTipCtrl::OnShowTimer() {
    showTimer_.stop();
    hideWatch_.stop();
    SetText(text_, true);
    // Measuring first matters: the cursor-based position depends on the new height.
    if (!explicitPosition_) showPosition_ = TipPositionFromCursor(CursorPos(), tipHeight_);
    body_ = TipBodyRect(showPosition_, TipSize(), ScreenSize());
    setGeometry(body_.left(), body_.top(), body_.width(), body_.height() + kTailHeight);
    // The body in the window's own coordinates, and the balloon shape around it.
    body_.moveTo(0, 0);
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(0, 0, body_.width(), body_.height()), 6, 5);
    // The mask cuts the window to the rounded body (radii 6 and 5) joined with the tail, so the
    // rest of the rectangle shows through.
    setMask(QRegion(balloon.toFillPolygon().toPolygon()) | QRegion(TipTail(body_, height())));
    show();
    raise();
    update();
    // The watch compares against this spot, so the tip stays while the cursor rests where it was
    // when shown.
    shownCursor_ = CursorPos();
    hideWatch_.start();
}

void CZovToolTipCtrl::OnHideWatch() {
    const QPoint cursor = CursorPos();
    if (cursor == shownCursor_) return;
    // The geometry is the whole window, tail strip included, so the cursor may move over the tip
    // without hiding it.
    if (geometry().contains(cursor)) return;
    hideWatch_.stop();
    hide();
    explicitPosition_ = false;
}

void CZovToolTipCtrl::mousePressEvent(QMouseEvent* event) { HandOn(event); }

void CZovToolTipCtrl::mouseReleaseEvent(QMouseEvent* event) { HandOn(event); }

void CZovToolTipCtrl::mouseDoubleClickEvent(QMouseEvent* event) { HandOn(event); }

void CZovToolTipCtrl::HandOn(QMouseEvent* event) {
    // Hiding first keeps the tip itself from being the widget found under the point.
    HideTip();
    const QPointF global = event->globalPosition();
    QWidget* beneath = QApplication::widgetAt(global.toPoint());
    if (beneath == nullptr || beneath == this) return;
    // Rebuilt with the target's local position and the original global position, buttons and
    // modifiers, then delivered synchronously.
    QMouseEvent handed(event->type(), beneath->mapFromGlobal(global), global, event->button(),
                       event->buttons(), event->modifiers());
    QApplication::sendEvent(beneath, &handed);
}

QPoint CZovToolTipCtrl::CursorPos() const { return QCursor::pos(); }

QSize CZovToolTipCtrl::ScreenSize() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

void CZovToolTipCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Two gradient bands: light to mid grey over the top half, mid grey to near black below; they
    // also cover the tail strip, which the mask trims.
    const int half = height() / 2;
    const GradientBand bands[] = {
        VerticalBand(0, 0, width(), half, Rgb(160, 160, 160), Rgb(80, 80, 80)),
        VerticalBand(0, half, width(), height(), Rgb(80, 80, 80), Rgb(20, 20, 20)),
    };
    PaintGradientBands(painter, bands);
    if (text_.isEmpty()) return;
    painter.setFont(font_);
    painter.setPen(ToQColor(GlobalThemeSettings().text.value));
    const QFontMetrics metrics(font_);
    // Rows start 5 px from the top and left and advance by font height + 5; an empty line is not
    // drawn but keeps its row. Example: with a 16 px font, rows start at 5, 26 and 47.
    int y = kLineSpacing;
    for (const QString& line : TipLines(text_)) {
        const int lineHeight = metrics.height() + kLineSpacing;
        if (!line.isEmpty()) {
            painter.drawText(QRect(kLineSpacing, y, width() - kLineSpacing, lineHeight),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
        }
        y += lineHeight;
    }
}

}  // namespace quorvan
