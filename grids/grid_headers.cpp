#include "grids/grid_headers.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "grids/cell_paint.h"

namespace quorvan {

namespace {

const QString kLabelFace = QStringLiteral("黑体");

}  // namespace

CHeadStatic::CHeadStatic(QWidget* parent) : QWidget(parent) {}

void CHeadStatic::paintEvent(QPaintEvent*) {
    const CellStyle style = GlobalThemeSettings().cells.jingtai;
    QPainter painter(this);
    const QRect r = rect();
    PaintCellFill(painter, r, style.c1, style.c2, 3);
    painter.setPen(QColor(50, 60, 50));
    painter.drawLine(1, 1, r.width() - 1, r.height() - 1);

    const int w = r.width();
    const int h = r.height();
    const QRect upper = WinRect(w / 2, 5, w, h / 2);
    const QRect lower = WinRect(5, h / 2, w / 2, h - 5);
    int lh = upper.height();
    if (lh > 0) {
        const QString face = QStringLiteral("仿宋");
        const int textWidth = QFontMetrics(CellFont(face, lh)).horizontalAdvance(QStringLiteral("星期"));
        const double a = static_cast<double>(textWidth / 2) / lh;
        if (lh * 4 * a > upper.width() && a > 0) lh = static_cast<int>(std::trunc(upper.width() / (a * 4)));
        if (lh > 0) {
            painter.setPen(ToQColor(style.text_color));
            painter.setFont(CellFont(face, std::max(lh, kLeastTextPixels)));
            DrawElidedText(painter, upper, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("星期"));
            DrawElidedText(painter, lower, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("课节"));
        }
    }
}

CRestrictedStatic::CRestrictedStatic(const QString& text, bool horizontal, QWidget* parent)
    : QWidget(parent), text_(text), horizontal_(horizontal) {}

void CRestrictedStatic::SetText(const QString& text) {
    text_ = text;
    update();
}

std::optional<QFont> CRestrictedStatic::LineFont() const {
    const CellTextSize size = CellTextSizeFor(width(), height(), 0.6);
    int least = std::min(leastTextHeight_, height());
    if (least > 0) least = std::max(least, kLeastTextPixels);
    // Fitted by the cell rule alone, a short label would read smaller than the least height.
    if (least > size.height && LabelWidthFor(text_, least) <= width()) return CellFont(kLabelFace, least);
    if (size.height <= 0) return std::nullopt;
    return NarrowCellFont(kLabelFace, size, text_, width() - 2);
}

int LabelWidthFor(const QString& text, int pixelHeight) {
    return QFontMetrics(CellFont(kLabelFace, pixelHeight)).horizontalAdvance(text) + 2;
}

void CRestrictedStatic::paintEvent(QPaintEvent*) {
    const CellStyle style = GlobalThemeSettings().cells.jingtai;
    QPainter painter(this);
    PaintCellFill(painter, rect(), style.c1, style.c2, style.xianshi_fangshi);
    if (text_.isEmpty()) return;
    painter.setPen(ToQColor(style.text_color));
    const int w = width();
    const int h = height();
    if (horizontal_) {
        const std::optional<QFont> font = LineFont();
        if (!font) return;
        painter.setFont(*font);
        DrawElidedText(painter, rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
        return;
    }
    // One character under the other, each 0.8 of its band high; a label too short for its characters at
    // the least size shows its first ones, as many as it holds.
    const int room = static_cast<int>(std::ceil(kLeastTextPixels / 0.8));
    const int n = std::clamp(h / room, 1, static_cast<int>(text_.size()));
    const int band = h / n;
    const CellTextSize size = CellTextSizeFor(w, band, 0.8, 6);
    if (size.height <= 0 && band < room) return;
    painter.setFont(NarrowCellFont(kLabelFace, size));
    for (int i = 0; i < n; ++i)
        painter.drawText(QRect(0, i * band, w, band), Qt::AlignCenter | Qt::TextSingleLine, text_.mid(i, 1));
}

}  // namespace quorvan
