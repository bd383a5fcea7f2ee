/*
 * Turns content sizes and scroll input into the positions of Qt's scroll bars, and paints the
 * content shifted by those positions. Free helpers compute the page and line steps, the wheel
 * amounts, the target of each scroll code and which bars a content needs. SetScrollSizes stores
 * the content size and steps, then UpdateBars asks the parent for a client size through
 * ScrollParentSizeQuery and writes policies, ranges, steps and values into the bars. Bar actions,
 * the wheel and OnScroll all end as bar values, and each change repaints. paintEvent then moves or
 * scales the painter through OnPrepareDC before calling Draw.
 */
#include "controls/zov_scroll_wnd.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <climits>

namespace quorvan {

QEvent::Type ScrollParentSizeQuery::EventType() {
    // Being a function-local static, the type is registered once on first use, so every query
    // carries the same type and a parent can recognise it.
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

ScrollSteps ScrollStepsFor(const QSize& content) {
    const QSize page(content.width() / 10, content.height() / 10);
    return {page, QSize(page.width() / 10, page.height() / 10)};
}

int WheelScrollAmount(int delta, int lineStep, int pageStep) {
    // Traced: delta 120 (one notch away from the user) gives n = -10, so ten line steps up; delta
    // 12 gives n = -1 and a whole page up instead.
    const int n = MulDiv(-delta, 10, 120);
    if (n == -1) return delta > 0 ? -pageStep : pageStep;
    return std::min(n * lineStep, pageStep);
}

// The result is not clamped here; OnScrollBy and OnBarAction clamp it to the bar's range, which
// also turns the INT_MAX of kScrollBottom into the maximum.
int ScrollCodeTarget(int code, int current, int lineStep, int pageStep, int trackPosition) {
    switch (code) {
        case kScrollLineUp:
            return current - lineStep;
        case kScrollLineDown:
            return current + lineStep;
        case kScrollPageUp:
            return current - pageStep;
        case kScrollPageDown:
            return current + pageStep;
        case kScrollThumbTrack:
            return trackPosition;
        case kScrollTop:
            return 0;
        case kScrollBottom:
            return INT_MAX;
        default:
            return current;
    }
}

// Traced: content 500 x 300, client 400 x 300, bars 16 x 16. rangeX = 100 shows the horizontal
// bar, which raises rangeY from 0 to 16 and so shows the vertical bar, which raises rangeX to 116.
ScrollBarLayout ComputeScrollBars(const QSize& content, const QSize& client, const QSize& barSizes,
                                  const QPoint& position) {
    ScrollBarLayout layout;
    int rangeX = content.width() - client.width();
    int rangeY = content.height() - client.height();
    QPoint pos = position;
    layout.horizontal = rangeX > 0;
    // An axis without a bar always starts at 0.
    if (!layout.horizontal) pos.setX(0);
    if (layout.horizontal) rangeY += barSizes.height();
    layout.vertical = rangeY > 0;
    if (!layout.vertical) pos.setY(0);
    if (layout.vertical) rangeX += barSizes.width();
    // The vertical bar can make a content that fitted in width overflow: content 390 x 400 in 400
    // x 300 gives rangeX -10 + 16 = 6, so the horizontal bar is added late and rangeY grows to
    // 116.
    if (layout.vertical && !layout.horizontal && rangeX > 0) {
        layout.horizontal = true;
        rangeY += barSizes.height();
    }
    // A position beyond the new range is pulled back to its end; a non-positive range keeps the
    // position untouched and may be negative itself.
    if (rangeX > 0 && pos.x() >= rangeX) pos.setX(rangeX);
    if (rangeY > 0 && pos.y() >= rangeY) pos.setY(rangeY);
    layout.range = QSize(rangeX, rangeY);
    layout.position = pos;
    return layout;
}

// Bars start hidden and only UpdateBars turns them on. The bar-action connections route clicks
// through OnBarAction so the window's own steps apply. Called from the constructor,
// ResetScrollSizes resolves to this class's version.
ZovScrollWnd::ZovScrollWnd(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnBarAction(Qt::Horizontal, action); });
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnBarAction(Qt::Vertical, action); });
    ResetScrollSizes();
}

void ZovScrollWnd::SetScrollSizes(int width, int height) {
    const int oldMode = mapMode_;
    mapMode_ = kText;
    // Only the height is made positive; a negative width is kept as given.
    total_ = QSize(width, height < 0 ? -height : height);
    const ScrollSteps steps = ScrollStepsFor(total_);
    page_ = steps.page;
    line_ = steps.line;
    UpdateBars();
    // A change of mode changes how OnPrepareDC maps the painter, so the whole viewport is
    // repainted.
    if (oldMode != kText) viewport()->update();
}

void ZovScrollWnd::ResetScrollSizes() { SetScrollSizes(0, 0); }

// The logical size is later scaled onto total_, which here becomes the viewport's size without
// bars. Both bars are reset to 0 and disabled, so HasUsableBar is false and OnScrollBy moves
// nothing in this mode.
void ZovScrollWnd::SetScaleToFitSize(int width, int height) {
    mapMode_ = kScaleToFit;
    logical_ = QSize(width, height);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setEnabled(false);
    verticalScrollBar()->setEnabled(false);
    total_ = maximumViewportSize();
    viewport()->update();
}

void ZovScrollWnd::SetCentering(bool centre) {
    centre_ = centre;
    viewport()->update();
}

// With centring, client width 400 and content 300 give x = -(100) / 2 = -50, so OnPrepareDC
// translates the content 50 px right.
QPoint ZovScrollWnd::ScrollPosition() const {
    QPoint pos(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (centre_) {
        const QSize client = viewport()->size();
        if (total_.width() < client.width()) pos.setX(-(client.width() - total_.width()) / 2);
        if (total_.height() < client.height()) pos.setY(-(client.height() - total_.height()) / 2);
    }
    return pos;
}

// A bar counts only when UpdateBars switched it on and left it enabled.
bool ZovScrollWnd::HasUsableBar(Qt::Orientation orientation) const {
    const bool horizontal = orientation == Qt::Horizontal;
    const Qt::ScrollBarPolicy policy = horizontal ? horizontalScrollBarPolicy() : verticalScrollBarPolicy();
    const QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
    return policy == Qt::ScrollBarAlwaysOn && bar->isEnabled();
}

void ZovScrollWnd::UpdateBars() {
    // The flag makes a nested call, such as one reached through resizeEvent while policies and
    // ranges change below, return at once. Scale-to-fit never lays out bars.
    if (insideUpdate_ || mapMode_ == kScaleToFit) return;
    insideUpdate_ = true;
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize bars(extent, extent);
    ScrollParentSizeQuery query;
    // The event is sent synchronously, so any clientSize the parent fills in is read right after.
    if (parentWidget() != nullptr) QCoreApplication::sendEvent(parentWidget(), &query);
    const bool ownClient = !query.clientSize.has_value();
    const QSize client = ownClient ? maximumViewportSize() : *query.clientSize;
    QScrollBar* hbar = horizontalScrollBar();
    QScrollBar* vbar = verticalScrollBar();
    // A client no larger than a bar cannot hold the bars: they are disabled and nothing else
    // changes. An empty client, as before a first layout, leaves even the enabled state alone.
    if (ownClient && (client.width() <= bars.width() || client.height() <= bars.height())) {
        if (!client.isEmpty()) {
            hbar->setEnabled(false);
            vbar->setEnabled(false);
        }
        insideUpdate_ = false;
        return;
    }
    // A client size given by the parent already leaves room for the bars.
    const ScrollBarLayout layout = ComputeScrollBars(total_, client, ownClient ? bars : QSize(0, 0),
                                                     QPoint(hbar->value(), vbar->value()));
    setHorizontalScrollBarPolicy(layout.horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(layout.vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The visible area is the client minus each shown bar's extent. It becomes Qt's own page step,
    // which sets the thumb size; page_ is used only by OnScroll and the wheel.
    const QSize visible(client.width() - (layout.vertical ? bars.width() : 0),
                        client.height() - (layout.horizontal ? bars.height() : 0));
    hbar->setEnabled(layout.horizontal);
    vbar->setEnabled(layout.vertical);
    // Ranges of an axis without a bar may be negative and are floored at 0.
    hbar->setRange(0, std::max(0, layout.range.width()));
    vbar->setRange(0, std::max(0, layout.range.height()));
    hbar->setPageStep(std::max(1, visible.width()));
    vbar->setPageStep(std::max(1, visible.height()));
    // Line steps under 1, which any content below 100 px gives, are raised to 1.
    hbar->setSingleStep(std::max(1, line_.width()));
    vbar->setSingleStep(std::max(1, line_.height()));
    // Values are set after the ranges so the clamped positions from ComputeScrollBars fit them.
    hbar->setValue(layout.position.x());
    vbar->setValue(layout.position.y());
    insideUpdate_ = false;
}

bool ZovScrollWnd::Create(const QString& title, QWidget* parent, const QRect& rect) {
    // Passing Qt::Window makes it a top-level window owned by parent; reparenting hides the
    // widget, so it must be shown afterwards. The result is always true.
    setParent(parent, Qt::Window);
    setWindowTitle(title);
    setGeometry(rect);
    return true;
}

// The same position serves thumb tracking on both axes. ScrollCodeOf(kScrollNone, kScrollPageDown)
// = 0x03FF: the low byte matches no case and keeps x, the high byte 3 adds page_.height() to y.
bool ZovScrollWnd::OnScroll(int code, int position, bool doScroll) {
    const int x0 = horizontalScrollBar()->value();
    const int y0 = verticalScrollBar()->value();
    const int hcode = code & 0xFF;
    const int vcode = (code >> 8) & 0xFF;
    const int x = ScrollCodeTarget(hcode, x0, line_.width(), page_.width(), position);
    // Vertical codes of kScrollEnd and above, kScrollNone included, keep y; horizontal ones reach
    // the default case of ScrollCodeTarget, which keeps x too.
    const int y =
        vcode >= kScrollEnd ? y0 : ScrollCodeTarget(vcode, y0, line_.height(), page_.height(), position);
    const bool scrolled = OnScrollBy(QSize(x - x0, y - y0), doScroll);
    if (scrolled && doScroll) viewport()->update();
    return scrolled;
}

bool ZovScrollWnd::OnScrollBy(QSize amount, bool doScroll) {
    QScrollBar* hbar = horizontalScrollBar();
    QScrollBar* vbar = verticalScrollBar();
    const int x0 = hbar->value();
    const int y0 = vbar->value();
    // Widening to long long keeps the sum exact before clamping to 0 ... maximum, the range
    // UpdateBars gives each bar.
    const long long dx = HasUsableBar(Qt::Horizontal) ? amount.width() : 0;
    const long long dy = HasUsableBar(Qt::Vertical) ? amount.height() : 0;
    const int x = static_cast<int>(std::clamp<long long>(x0 + dx, 0, hbar->maximum()));
    const int y = static_cast<int>(std::clamp<long long>(y0 + dy, 0, vbar->maximum()));
    // With doScroll false the method only reports whether a scroll would move anything.
    if (x == x0 && y == y0) return false;
    if (doScroll) {
        hbar->setValue(x);
        vbar->setValue(y);
    }
    return true;
}

void ZovScrollWnd::OnBarAction(Qt::Orientation orientation, int action) {
    // A drag or a value set directly does not reach this method; only the six step actions below
    // are redone.
    int code = kScrollNone;
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            code = kScrollLineUp;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            code = kScrollLineDown;
            break;
        case QAbstractSlider::SliderPageStepSub:
            code = kScrollPageUp;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            code = kScrollPageDown;
            break;
        case QAbstractSlider::SliderToMinimum:
            code = kScrollTop;
            break;
        case QAbstractSlider::SliderToMaximum:
            code = kScrollBottom;
            break;
        default:
            return;  // thumb tracking moves the content through the bar's own value
    }
    // The bar has already moved by its own steps; the window's steps replace them.
    QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    const bool horizontal = orientation == Qt::Horizontal;
    // During actionTriggered Qt has moved only the slider position, so value() still holds the
    // position before the action. Traced: value 40, line step 5, SingleStepAdd gives 45.
    const int target = ScrollCodeTarget(code, bar->value(), horizontal ? line_.width() : line_.height(),
                                        horizontal ? page_.width() : page_.height(), bar->value());
    // Replacing the slider position here makes Qt propagate this target instead of its own step;
    // kScrollBottom's INT_MAX lands on the maximum.
    bar->setSliderPosition(std::clamp(target, bar->minimum(), bar->maximum()));
}

void ZovScrollWnd::Draw(QPainter&) {}

void ZovScrollWnd::OnPrepareDC(QPainter& painter, bool printing) {
    if (mapMode_ == kScaleToFit) {
        // Logical 1000 x 500 on a 500 x 250 viewport scales by 0.5 on both axes; a zero logical
        // side skips scaling and draws unscaled.
        if (logical_.width() > 0 && logical_.height() > 0) {
            painter.scale(static_cast<double>(total_.width()) / logical_.width(),
                          static_cast<double>(total_.height()) / logical_.height());
        }
        return;
    }
    // A printing painter keeps its origin, so the whole content is printed regardless of scroll
    // position.
    if (!printing) {
        const QPoint pos = ScrollPosition();
        painter.translate(-pos.x(), -pos.y());
    }
}

void ZovScrollWnd::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // Filled before any transform, so the whole viewport, centring margins included, is cleared.
    painter.fillRect(viewport()->rect(), Qt::white);
    painter.save();
    OnPrepareDC(painter, false);
    Draw(painter);
    painter.restore();
}

void ZovScrollWnd::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (mapMode_ == kScaleToFit) {
        // Scale-to-fit re-reads the viewport size on every resize so the content keeps filling it.
        SetScaleToFitSize(logical_.width(), logical_.height());
    } else {
        UpdateBars();
    }
}

void ZovScrollWnd::wheelEvent(QWheelEvent* event) {
    // Shift or Ctrl wheel events are ignored so they go on to the parent.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    const bool vertical = HasUsableBar(Qt::Vertical);
    const bool horizontal = HasUsableBar(Qt::Horizontal);
    // Only the vertical wheel delta is read; it scrolls the vertical bar when usable, otherwise
    // the horizontal one.
    const int delta = event->angleDelta().y();
    if ((!vertical && !horizontal) || delta == 0) {
        event->ignore();
        return;
    }
    const QSize amount = vertical ? QSize(0, WheelScrollAmount(delta, line_.height(), page_.height()))
                                  : QSize(WheelScrollAmount(delta, line_.width(), page_.width()), 0);
    if (OnScrollBy(amount, true)) viewport()->update();
    // Accepted even when already at the end, so the parent does not scroll instead.
    event->accept();
}

// Content is not moved pixel by pixel: paintEvent redraws it all, translated by the new bar
// values.
void ZovScrollWnd::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace quorvan
