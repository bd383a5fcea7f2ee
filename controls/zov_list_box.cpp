/*
 * Keeps a QListWidget's horizontal scroll range wide enough for its items. extent_ holds the
 * widest measured text plus a margin, and ApplyExtent widens the scroll bar's range from it.
 * ApplyExtent runs whenever callers update the extent and again whenever Qt recomputes the view's
 * geometry.
 */
#include "controls/zov_list_box.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>

namespace quorvan {

namespace {

constexpr int kMargin = 5;

}  // namespace

int ListBoxMargin(int itemCount, bool verticalBarShown, int verticalBarWidth) {
    // Three items with a shown bar 16 wide give 21. A single item gives 5 even with the bar shown.
    return (itemCount > 1 && verticalBarShown) ? verticalBarWidth + kMargin : kMargin;
}

CZovListBox::CZovListBox(QWidget* parent) : QListWidget(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void CZovListBox::ResetContent() {
    clear();
    UpdateHorizontalExtent();
}

int CZovListBox::Margin() const {
    const QScrollBar* bar = verticalScrollBar();
    // The bar counts as shown when it has a range even while hidden, as before the first layout.
    const bool shown = bar->isVisible() || bar->maximum() > bar->minimum();
    return ListBoxMargin(count(), shown, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
}

void CZovListBox::UpdateHorizontalExtent(const QString& text) {
    const QFontMetrics metrics(font());
    // This only grows. Shrinking after removals needs the overload without a text.
    extent_ = std::max(extent_, metrics.horizontalAdvance(text) + Margin());
    ApplyExtent();
}

void CZovListBox::UpdateHorizontalExtent() {
    const QFontMetrics metrics(font());
    const int margin = Margin();
    int extent = 0;
    for (int row = 0; row < count(); ++row) {
        extent = std::max(extent, metrics.horizontalAdvance(item(row)->text()) + margin);
    }
    extent_ = extent;
    ApplyExtent();
}

void CZovListBox::ApplyExtent() {
    // The horizontal range covers the extent beyond the visible width, and at least what the items need.
    QScrollBar* bar = horizontalScrollBar();
    const int needed = extent_ - viewport()->width();
    // This only widens the range, so a larger range already on the bar is kept. With the extent
    // inside the visible width, needed is negative and nothing changes.
    if (needed > bar->maximum()) bar->setRange(0, needed);
}

void CZovListBox::updateGeometries() {
    QListWidget::updateGeometries();
    // The base call recomputes the scroll ranges, so the extent is applied again after it.
    ApplyExtent();
}

}  // namespace quorvan
