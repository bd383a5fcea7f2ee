#pragma once
// The painting rules every grid cell shares: the style a cell takes from the appearance settings by
// its kind and state, the cell gradient fill, the fitted font sizes, the fonts (kept per face, pixel
// size and weight), the grid background and the two small icons of the lesson cells. The style dialog
// paints its samples with the same functions.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <vector>

#include "controls/theme_paint.h"
#include "model/appearance_settings.h"

namespace quorvan {

enum class CellSampleKind { kLabel, kLesson, kRestriction };

// The colours and fill mode a cell paints with.
struct CellPaintStyle {
    CellStyle style;
    int fillMode = 3;
};
// A label paints with the static-cell style and its own fill mode. A lesson cell with the style of its
// mark (0 normal, 2 may be adjusted, 3 may not be adjusted, 4 selected; any other mark normal) and the
// lesson-cell fill mode; a restriction cell with the style of its state 0-4 and the restriction fill
// mode. Disabled lesson and restriction cells take their disabled styles.
CellPaintStyle CellPaintStyleFor(const CourseCellStyles& styles, CellSampleKind kind, int mark, bool enabled);

// The cell gradient fill of a rectangle (right and bottom exclusive): mode 1 a lighter c1 band at the top
// (each channel + 40 %) down to c1 at h / 2.5, then c1 to c2; mode 2 c2 to c1 over the upper half and c1
// back to c2 over the lower half; any other mode four triangles from the corners in c1 to the centre
// in c2.
struct CellFill {
    std::vector<GradientBand> bands;
    std::vector<GradientTriangle> triangles;
};
CellFill CellGradientFill(const QRect& rect, int32_t c1, int32_t c2, int fillMode);
void PaintCellFill(QPainter& painter, const QRect& rect, int32_t c1, int32_t c2, int fillMode);

// The least pixel size of text drawn on screen, whatever the screen's resolution: smaller glyphs cannot
// be read (the forms' own text is about 12 pixels). Glyphs are drawn at least as tall as this size's
// and at least as wide as its unstretched ones, and whole: a text too wide for its place at this size
// is shown cut, ending in an ellipsis, never smaller or narrower; a place too low for it holds fewer
// lines or labels. Printed pages fit their own fonts.
inline constexpr int kLeastTextPixels = 9;

// The font of a one-line cell text: height H = trunc(factor * height) and average character width
// C = trunc(H / 2.5); when 8 C + 8 exceeds the width, C shrinks by trunc((8 C + 8 - width) / 8) and H
// becomes trunc(2.5 C). Vertical labels use 6 C + 6 (`slots` 6).
struct CellTextSize {
    int height = 0;
    int charWidth = 0;
};
CellTextSize CellTextSizeFor(int width, int height, double factor, int slots = 8);

// A font of a face at a pixel height and weight, made once per process and kept.
const QFont& CellFont(const QString& face, int pixelHeight, int weight = QFont::Normal);
// A font of the given height whose average character width is charWidth (a Chinese character takes
// two average widths), never lower than the least size nor narrower than its unstretched glyphs. Given
// a text and the width it has, a text too wide unstretched is made smaller until it fits, but never
// below the least size (unstretched there).
QFont NarrowCellFont(const QString& face, const CellTextSize& size, const QString& text = QString(),
                     int width = 0);

// The ink of a text's glyphs in a font: their tight bounds about the start of the baseline, widened to
// whole pixels (text is drawn on whole-pixel baselines). Measured once per font and text, and kept.
QRect TextInk(const QFont& font, const QString& text);
// The least height of a band that shows a text whole at the least size, in a face and weight.
int LeastLineRoom(const QString& face, int weight, const QString& text);

// The height of a line in a band: `factor` × the band's height, less when the text at that height is
// wider than 0.9 of the band's width or its glyphs taller than the band; at least the least size (a
// positive height given).
int FittedTextHeight(const QString& text, const QRect& band, const QString& face, int weight, int height);

// Draws one line of text in a band at a fitted height (nothing for an empty text or height <= 0).
void DrawCellLine(QPainter& painter, const QRect& band, const QString& text, const QString& face, int weight,
                  int height, int flags = Qt::AlignCenter | Qt::TextSingleLine);

// Draws a text in the painter's font as `QPainter::drawText` does, each of its lines wider than the
// rectangle cut to end in an ellipsis, and clipped to the rectangle. A single line is placed by its
// glyphs' ink, not by its line's ascent and descent (centred, or at the top or bottom as the flags
// say), so a band as high as the glyphs shows them whole.
void DrawElidedText(QPainter& painter, const QRect& rect, int flags, const QString& text);
// Whether a text in a font shows whole in a rectangle: its glyphs no taller and its advance no wider.
bool TextFitsWhole(const QFont& font, const QRect& rect, const QString& text);

// The grid background: the form background colours of the appearance settings in two bands.
void PaintGridBackground(QPainter& painter, const QRect& client);

// The three-pixel frame inside a rectangle's edges.
void PaintInnerFrame(QPainter& painter, const QRect& rect, const QColor& color);

// The padlock and copy icons of a lesson cell, drawn 32 × 32 pixels and scaled to fill the square `place`.
void PaintPadlockIcon(QPainter& painter, const QRect& place);
void PaintCopyIcon(QPainter& painter, const QRect& place);

}  // namespace quorvan
