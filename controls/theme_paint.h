#pragma once
// Colour arithmetic and gradient geometry shared by the in-house controls. Colours are Windows colour
// values 0x00BBGGRR held as 32-bit ints, as the appearance settings keep them. The geometry functions
// only compute rectangles and colours, so the look can be checked without pixels; PaintGradientBands
// and PaintGradientTriangles put them on a painter.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <span>
#include <vector>

class QPainter;

namespace quorvan {

struct ThemeSettings;

// Builds 0x00BBGGRR from red, green and blue.
constexpr int32_t Rgb(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
constexpr int RedOf(int32_t c) { return c & 0xFF; }
constexpr int GreenOf(int32_t c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(int32_t c) { return (c >> 16) & 0xFF; }

QColor ToQColor(int32_t colorRef);
// A rectangle given as the platform gives it: left, top, and right and bottom exclusive.
constexpr QRect WinRect(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}
int32_t FromQColor(const QColor& color);

// Each channel x becomes x + trunc(x * k), capped at 255.
int32_t Lighten(int32_t colorRef, double k);
// Each channel x becomes x - trunc(x * k).
int32_t Darken(int32_t colorRef, double k);

// A vertical linear gradient over a rectangle: colour `top` on its top edge, `bottom` on its bottom edge
// (a horizontal one runs from `top` on the left edge to `bottom` on the right edge). The rectangle runs
// from (left, top) to (right, bottom) exclusive, as the platform's gradient fill takes it.
struct GradientBand {
    QRect rect;
    int32_t top = 0;
    int32_t bottom = 0;
    bool horizontal = false;

    bool operator==(const GradientBand&) const = default;
};

// A triangle whose first two corners have colour `edge` and whose third has colour `apex`; the colour
// varies only with the distance from the edge, so it is a linear gradient clipped to the triangle.
struct GradientTriangle {
    QPoint a;
    QPoint b;
    QPoint apex;
    int32_t edge = 0;
    int32_t apexColor = 0;

    bool operator==(const GradientTriangle&) const = default;
};

// A band from the platform's gradient-fill corner points (x0, y0)-(x1, y1).
GradientBand VerticalBand(int x0, int y0, int x1, int y1, int32_t top, int32_t bottom);

// The themed background of dialogs and forms: the light colour L = Lighten(c1, 0.6), the split height
// s = client.bottom / 3 (the rectangle's exclusive bottom), an upper band from L to c1 over rows
// top..s and a lower band from c1 to c2 over rows s..bottom. With s <= top the upper band is empty.
struct TwoBandBackground {
    int32_t light = 0;
    int split = 0;
    GradientBand upper;
    GradientBand lower;
};
TwoBandBackground ThemedBackground(const QRect& client, int32_t c1, int32_t c2);

// Draws the bands (an empty rectangle draws nothing).
void PaintGradientBands(QPainter& painter, std::span<const GradientBand> bands);
void PaintGradientTriangles(QPainter& painter, std::span<const GradientTriangle> triangles);
// Draws the two bands of ThemedBackground.
void PaintThemedBackground(QPainter& painter, const QRect& client, int32_t c1, int32_t c2);

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0 or the result does
// not fit an int.
int MulDiv(int a, int b, int c);

// Windows pen style (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 inside frame) to a
// Qt pen; styled lines wider than one pixel are drawn solid, as the platform's cosmetic pens are.
Qt::PenStyle PenStyleOf(int windowsPenStyle, int width);

}  // namespace quorvan
