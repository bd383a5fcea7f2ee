/*
 * Implements the shared cell-painting rules. Styles are picked from the appearance settings, and
 * fills are built as gradient bands or triangles and then painted. Text is sized in steps:
 * CellTextSizeFor gives a height and an average width, NarrowCellFont or FittedTextHeight brings
 * it down to fit, and DrawElidedText places it. Two process-wide caches, one of fonts keyed by
 * face, size and weight and one of text ink keyed by font and text, are shared by every caller, so
 * the measuring functions can run on every paint. The icons are drawn in a 32-unit square scaled
 * to the place given.
 */
#include "grids/cell_paint.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "grids/presenters/cell_rules.h"
#include "grids/presenters/grid_math.h"

namespace quorvan {

// A label ignores mark and enabled. An enabled lesson takes its style slot from
// LessonMarkGroup(mark), and a disabled one takes kJinyong. Restrictions, and any kind outside the
// three, take kJingyong when disabled; otherwise they use the mark itself when it lies in
// 0..kBukepai and kKepai when it does not, so an enabled mark of 7 or -1 paints as kKepai.
CellPaintStyle CellPaintStyleFor(const CourseCellStyles& styles, CellSampleKind kind, int mark,
                                 bool enabled) {
    switch (kind) {
        case CellSampleKind::kLabel:
            return {styles.jingtai, styles.jingtai.xianshi_fangshi};
        case CellSampleKind::kLesson: {
            const int index = enabled ? LessonMarkGroup(mark) : CourseButtonStyles::kJinyong;
            return {styles.buttons.styles[index], styles.buttons.fangshi};
        }
        case CellSampleKind::kRestriction:
        default: {
            const int index = !enabled                                       ? ButtonStyle::kJingyong
                              : (mark >= 0 && mark <= ButtonStyle::kBukepai) ? mark
                                                                             : ButtonStyle::kKepai;
            return {styles.restrictions.styles[index], styles.restrictions.fangshi};
        }
    }
}

CellFill CellGradientFill(const QRect& rect, int32_t c1, int32_t c2, int fillMode) {
    const int l = rect.left();
    const int t = rect.top();
    // Right and bottom are one past the last pixel, because QRect::right() is left + width - 1. h
    // is therefore the full height.
    const int r = rect.left() + rect.width();
    const int b = rect.top() + rect.height();
    const int h = b - t;
    CellFill fill;
    if (fillMode == 1) {
        // Mode 1 example: top 0 and height 50 give split = trunc(50 / 2.5) = 20. That makes a
        // light band over rows 0 to 20 and a c1-to-c2 band over rows 20 to 50.
        const int split = t + Trunc(h / 2.5);
        fill.bands.push_back(VerticalBand(l, t, r, split, Lighten(c1, 0.4), c1));
        fill.bands.push_back(VerticalBand(l, split, r, b, c1, c2));
    } else if (fillMode == 2) {
        // For height 50 the upper band runs from t to t + 25 and the lower one starts at t + 24,
        // so the two bands share a row.
        fill.bands.push_back(VerticalBand(l, t, r, t + h / 2, c2, c1));
        fill.bands.push_back(VerticalBand(l, b - h / 2 - 1, r, b, c1, c2));
    } else {
        const QPoint centre((l + r) / 2, (t + b) / 2);
        const QPoint corners[] = {{l, t}, {r, t}, {r, b}, {l, b}};
        // One triangle per edge, made of corners i and i + 1 (wrapping from the last corner back
        // to the first) and the centre. Each is coloured c1 at the corners and c2 at the centre.
        for (int i = 0; i < 4; ++i)
            fill.triangles.push_back({corners[i], corners[(i + 1) % 4], centre, c1, c2});
    }
    return fill;
}

void PaintCellFill(QPainter& painter, const QRect& rect, int32_t c1, int32_t c2, int fillMode) {
    // Equal colours take a single fillRect instead of the gradient, except in mode 1, whose top
    // band is lightened and so is never flat.
    if (c1 == c2) {
        // Modes 2 and 3 of one colour are flat; mode 1 still has its lighter top band.
        if (fillMode != 1) {
            painter.fillRect(rect, ToQColor(c1));
            return;
        }
    }
    const CellFill fill = CellGradientFill(rect, c1, c2, fillMode);
    PaintGradientBands(painter, fill.bands);
    PaintGradientTriangles(painter, fill.triangles);
}

CellTextSize CellTextSizeFor(int width, int height, double factor, int slots) {
    CellTextSize size;
    // Example: width 80, height 30, factor 0.9 and 8 slots give H 27 and C 10. Since 8 × 10 + 8 =
    // 88 exceeds 80, C drops by trunc(8 / 8) = 1 to 9, and H becomes trunc(22.5) = 22.
    size.height = Trunc(factor * height);
    size.charWidth = Trunc(size.height / 2.5);
    if (slots * size.charWidth + slots > width) {
        size.charWidth -= Trunc((slots * size.charWidth + slots - width) / static_cast<double>(slots));
        size.height = Trunc(2.5 * size.charWidth);
    }
    return size;
}

const QFont& CellFont(const QString& face, int pixelHeight, int weight) {
    struct Key {
        QString face;
        int height;
        int weight;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return qHash(k.face) ^ (k.height * 131) ^ (k.weight << 20); }
    };
    // The cache lives for the whole process and is never emptied. References into an unordered_map
    // stay valid when it rehashes, so callers may keep the returned reference. A height of 0 or
    // less is stored and made as 1.
    static std::unordered_map<Key, QFont, KeyHash> cache;
    const Key key{face, std::max(pixelHeight, 1), weight};
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont font(face);
        font.setPixelSize(key.height);
        font.setWeight(static_cast<QFont::Weight>(weight));
        it = cache.emplace(key, font).first;
    }
    return it->second;
}

QFont NarrowCellFont(const QString& face, const CellTextSize& size, const QString& text, int width) {
    // Raised to the least size of 9 first, so the height used below is never under it.
    int height = std::max(size.height, kLeastTextPixels);
    QFont font = CellFont(face, height);
    // Not every face can be narrowed when drawn: measure the text as it is drawn, without stretch.
    if (!text.isEmpty() && width > 0 && size.height > 1) {
        const int advance = QFontMetrics(font).horizontalAdvance(text);
        if (advance > width) {
            font.setPixelSize(std::max(kLeastTextPixels, std::min(height, height * width / advance)));
            return font;
        }
    }
    // A Chinese character takes two average widths: the glyphs are as wide as those of that pixel size
    // unstretched, and no narrower than the least size's.
    const int across = std::clamp(2 * size.charWidth, kLeastTextPixels, height);
    if (across < height) font.setStretch(std::clamp((100 * across + height - 1) / height, 1, 100));
    return font;
}

QRect TextInk(const QFont& font, const QString& text) {
    // Paint paths measure the same labels at the same few sizes on every paint, some trying size after
    // size: the measures are kept, and dropped together once there are many (a resize brings new sizes).
    struct Key {
        QFont font;
        QString text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return qHash(k.font) ^ (qHash(k.text) * 31); }
    };
    // At 8192 entries the whole map is dropped before the next insert, so it never grows past that
    // count.
    constexpr size_t kMostKept = 8192;
    static std::unordered_map<Key, QRect, KeyHash> cache;
    Key key{font, text};
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= kMostKept) cache.clear();
        // Tight bounds are measured about the baseline origin, so top is negative for ink above
        // the baseline. toAlignedRect widens the bounds to whole pixels.
        const QRect ink = QFontMetricsF(font).tightBoundingRect(text).toAlignedRect();
        it = cache.emplace(std::move(key), ink).first;
    }
    return it->second;
}

int LeastLineRoom(const QString& face, int weight, const QString& text) {
    // An empty text needs no room. Any other text needs the height of its ink at the least size of
    // 9, in the given face and weight.
    if (text.isEmpty()) return 0;
    return TextInk(CellFont(face, kLeastTextPixels, weight), text).height();
}

int FittedTextHeight(const QString& text, const QRect& band, const QString& face, int weight, int height) {
    if (height <= 0 || text.isEmpty()) return height;
    const int n = static_cast<int>(text.size());
    const int width = QFontMetrics(CellFont(face, height, weight)).horizontalAdvance(text);
    if (width > Trunc(0.9 * band.width())) {
        // width / n divides integers before the conversion to double. Example: band width 100, 5
        // characters and height 20 with an advance of 150 (over the 90 allowed) give an average of
        // 30 and a height of trunc(90 / (30 / 20 × 5)) = trunc(90 / 7.5) = 12.
        const double average = static_cast<double>(width / n);
        if (average > 0) height = Trunc(0.9 * band.width() / (average / height * n));
    }
    // Glyphs taller than the band would be cut: a face's glyphs may rise above its pixel size.
    while (height > kLeastTextPixels &&
           TextInk(CellFont(face, height, weight), text).height() > band.height())
        --height;
    // The loop stops at 9, so the result is at least 9 even when the ink at that size is still
    // taller than the band.
    return std::max(height, kLeastTextPixels);
}

void DrawCellLine(QPainter& painter, const QRect& band, const QString& text, const QString& face, int weight,
                  int height, int flags) {
    if (text.isEmpty()) return;
    height = FittedTextHeight(text, band, face, weight, height);
    // FittedTextHeight returns a non-positive height unchanged, so this check catches a band given
    // no height.
    if (height <= 0) return;
    painter.setFont(CellFont(face, height, weight));
    DrawElidedText(painter, band, flags, text);
}

void DrawElidedText(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    const QFontMetrics metrics(painter.font());
    QStringList lines = text.split(QLatin1Char('\n'));
    // One line is placed by its glyphs' ink: centred, or at the top or bottom.
    const bool single = (flags & Qt::TextSingleLine) || lines.size() == 1;
    if (flags & Qt::TextSingleLine) lines = {lines.join(QLatin1Char(' '))};
    // Each line is elided at the rectangle's width using the metrics of the painter's current
    // font.
    for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, rect.width());
    if (!single) {
        painter.drawText(rect, flags, lines.join(QLatin1Char('\n')));
        return;
    }
    const QString& line = lines.first();
    const QRect ink = TextInk(painter.font(), line);
    const int advance = metrics.horizontalAdvance(line);
    // x follows the advance, which is the pen's movement, while the vertical place follows the
    // ink.
    int x = rect.left();
    if (flags & Qt::AlignHCenter)
        x += (rect.width() - advance) / 2;
    else if (flags & Qt::AlignRight)
        x += rect.width() - advance;
    int inkTop = rect.top();
    if (flags & Qt::AlignVCenter)
        inkTop += (rect.height() - ink.height()) / 2;
    else if (flags & Qt::AlignBottom)
        inkTop += rect.height() - ink.height();
    // save and restore keep the intersected clip from reaching later drawing.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    // drawText's point is the baseline, so subtracting ink.top() puts the ink's top at inkTop.
    // Example: band top 0 and height 20 with ink top -10 and ink height 12 centre to inkTop 4 and
    // a baseline at 14.
    painter.drawText(QPoint(x, inkTop - ink.top()), line);
    painter.restore();
}

bool TextFitsWhole(const QFont& font, const QRect& rect, const QString& text) {
    return TextInk(font, text).height() <= rect.height() &&
           QFontMetrics(font).horizontalAdvance(text) <= rect.width();
}

void PaintGridBackground(QPainter& painter, const QRect& client) {
    const ThemeSettings& theme = GlobalThemeSettings();
    PaintThemedBackground(painter, client, theme.form.color1, theme.form.color2);
}

void PaintInnerFrame(QPainter& painter, const QRect& rect, const QColor& color) {
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.left() + rect.width();
    const int b = rect.top() + rect.height();
    // Each strip is three pixels wide, painted top, right, left, then bottom. WinRect edges are
    // given as left, top, right and bottom, with r and b one past the rectangle.
    painter.fillRect(WinRect(l, t, r, t + 3), color);
    painter.fillRect(WinRect(r - 3, t, r, b), color);
    painter.fillRect(WinRect(l, t, l + 3, b), color);
    painter.fillRect(WinRect(l, b - 3, r, b), color);
}

namespace {

// Places the 32-pixel drawing of an icon in its square.
void EnterIconSquare(QPainter& painter, const QRect& place) {
    constexpr double kDrawn = 32.0;
    painter.translate(place.topLeft());
    // Width and height scale separately, so a place that is not square stretches the drawing.
    painter.scale(place.width() / kDrawn, place.height() / kDrawn);
}

}  // namespace

void PaintPadlockIcon(QPainter& painter, const QRect& place) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    EnterIconSquare(painter, place);
    // Shackle, then body with a keyhole.
    painter.setPen(QPen(QColor(90, 90, 90), 3));
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so 0 to 180 × 16 draws the upper half of the ellipse,
    // whose legs are the two lines below.
    painter.drawArc(QRect(9, 3, 14, 16), 0, 180 * 16);
    painter.drawLine(9, 11, 9, 15);
    painter.drawLine(23, 11, 23, 15);
    painter.setPen(QPen(QColor(120, 80, 0), 1));
    painter.setBrush(QColor(230, 180, 40));
    painter.drawRoundedRect(QRect(5, 14, 22, 15), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 40, 0));
    painter.drawEllipse(QRect(14, 18, 5, 5));
    painter.drawRect(QRect(15, 22, 3, 4));
    painter.restore();
}

void PaintCopyIcon(QPainter& painter, const QRect& place) {
    painter.save();
    EnterIconSquare(painter, place);
    painter.setPen(QPen(QColor(40, 40, 110), 1));
    painter.setBrush(QColor(235, 235, 250));
    painter.drawRect(QRect(4, 3, 16, 20));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(11, 9, 16, 20));
    painter.setPen(QPen(QColor(120, 120, 160), 1));
    // Draws lines at y 14, 18 and 22; the next step, 26, passes the limit of 25.
    for (int y = 14; y <= 25; y += 4) painter.drawLine(14, y, 24, y);
    painter.restore();
}

}  // namespace quorvan
