/*
 * Converts 0x00BBGGRR colour values to and from QColor and scales their channels. It also builds
 * the geometry of the two-band themed background and paints gradient bands and triangles.
 * PaintThemedBackground takes the bands ThemedBackground computes and hands them to
 * PaintGradientBands. A rounding MulDiv and a Windows pen-style mapping are kept here as well.
 */
#include "controls/theme_paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace quorvan {

namespace {

// Example: with k 0.6 a channel of 100 becomes 160, and a channel of 200 becomes 320, capped at
// 255.
int LightenChannel(int x, double k) { return std::min(255, x + static_cast<int>(x * k)); }
// For k between 0 and 1 the channel stays between 0 and x; for example, 200 with k 0.5 gives 100.
int DarkenChannel(int x, double k) { return x - static_cast<int>(x * k); }

}  // namespace

QColor ToQColor(int32_t colorRef) { return QColor(RedOf(colorRef), GreenOf(colorRef), BlueOf(colorRef)); }

int32_t FromQColor(const QColor& color) { return Rgb(color.red(), color.green(), color.blue()); }

int32_t Lighten(int32_t c, double k) {
    return Rgb(LightenChannel(RedOf(c), k), LightenChannel(GreenOf(c), k), LightenChannel(BlueOf(c), k));
}

int32_t Darken(int32_t c, double k) {
    return Rgb(DarkenChannel(RedOf(c), k), DarkenChannel(GreenOf(c), k), DarkenChannel(BlueOf(c), k));
}

GradientBand VerticalBand(int x0, int y0, int x1, int y1, int32_t top, int32_t bottom) {
    return GradientBand{WinRect(x0, y0, x1, y1), top, bottom, false};
}

TwoBandBackground ThemedBackground(const QRect& client, int32_t c1, int32_t c2) {
    const int left = client.left();
    const int top = client.top();
    // Right and bottom are exclusive, one past the last column and row, which is how
    // VerticalBand's corner points take them.
    const int right = client.left() + client.width();
    const int bottom = client.top() + client.height();
    TwoBandBackground result;
    result.light = Lighten(c1, 0.6);
    // A third of the absolute bottom, not of the height: a client whose rows run 0..299 (bottom
    // 300) splits at row 100.
    result.split = bottom / 3;
    result.upper = VerticalBand(left, top, right, result.split, result.light, c1);
    result.lower = VerticalBand(left, result.split, right, bottom, c1, c2);
    return result;
}

void PaintGradientBands(QPainter& painter, std::span<const GradientBand> bands) {
    for (const GradientBand& band : bands) {
        if (band.rect.width() <= 0 || band.rect.height() <= 0) continue;
        // Pixel row (column) i of n takes the colour at i / n of the way, as the platform's gradient fill
        // does: the first row is the start colour exactly.
        const QRectF r = QRectF(band.rect).translated(0.5, 0.5);
        QLinearGradient gradient = band.horizontal ? QLinearGradient(r.topLeft(), r.topRight())
                                                   : QLinearGradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0.0, ToQColor(band.top));
        gradient.setColorAt(1.0, ToQColor(band.bottom));
        painter.fillRect(band.rect, gradient);
    }
}

void PaintGradientTriangles(QPainter& painter, std::span<const GradientTriangle> triangles) {
    // Saving and restoring hands the caller back its own pen after the pen is switched off, so the
    // triangles are filled without outlines.
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const GradientTriangle& t : triangles) {
        // The foot of the perpendicular from the apex onto the edge: the gradient runs along it.
        const QPointF a(t.a), b(t.b), apex(t.apex);
        const QPointF edge = b - a;
        const double length2 = QPointF::dotProduct(edge, edge);
        // along is the projection of the apex onto the edge. For a (0,0), b (10,0) and apex (4,6),
        // along = 40 / 100 = 0.4 and the foot is (4,0), so the gradient runs straight up 6 pixels.
        // When a equals b the length is 0 and the foot falls on a.
        const double along = length2 > 0 ? QPointF::dotProduct(apex - a, edge) / length2 : 0.0;
        const QPointF foot = a + edge * along;
        QLinearGradient gradient(foot, apex);
        gradient.setColorAt(0.0, ToQColor(t.edge));
        gradient.setColorAt(1.0, ToQColor(t.apexColor));
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        path.lineTo(apex);
        path.closeSubpath();
        painter.fillPath(path, gradient);
    }
    painter.restore();
}

void PaintThemedBackground(QPainter& painter, const QRect& client, int32_t c1, int32_t c2) {
    const TwoBandBackground bg = ThemedBackground(client, c1, c2);
    const GradientBand bands[] = {bg.upper, bg.lower};
    PaintGradientBands(painter, bands);
}

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    // The product is taken in 64 bits, so a * b cannot overflow before the division.
    const long long product = static_cast<long long>(a) * b;
    long long quotient = product / c;
    const long long remainder = product % c;
    // Round half away from zero.
    if (2 * (remainder < 0 ? -remainder : remainder) >= (c < 0 ? -static_cast<long long>(c) : c)) {
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    }
    if (quotient > INT32_MAX || quotient < INT32_MIN) return -1;
    return static_cast<int>(quotient);
}

Qt::PenStyle PenStyleOf(int windowsPenStyle, int width) {
    switch (windowsPenStyle) {
        case 1:
            return width > 1 ? Qt::SolidLine : Qt::DashLine;
        case 2:
            return width > 1 ? Qt::SolidLine : Qt::DotLine;
        case 3:
            return width > 1 ? Qt::SolidLine : Qt::DashDotLine;
        case 4:
            return width > 1 ? Qt::SolidLine : Qt::DashDotDotLine;
        case 5:
            return Qt::NoPen;
        // Style 0, style 6 and any value not listed give a solid line.
        default:
            return Qt::SolidLine;
    }
}

}  // namespace quorvan
