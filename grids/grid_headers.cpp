#include "grids/grid_headers.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "grids/cell_paint.h"

namespace quorvan {

namespace {

const QString kLabelFace = QStringLiteral("黑体");
const QString kWeekLabel = QStringLiteral("星期");
const QString kPeriodLabel = QStringLiteral("课节");

// Where the corner's labels go: "星期" and, with `both`, "课节".
struct CornerLabels {
    QRect week;
    QRect period;
    bool both = true;
};
// The places tried in order: the labels' own, the quarters without margins, "星期" alone.
QList<CornerLabels> CornerLabelsFor(int w, int h, const QRect& upper, const QRect& lower) {
    return {{upper, lower},
            {WinRect(w / 2, 0, w, h / 2), WinRect(0, h / 2, w / 2, h)},
            {WinRect(w / 2, 0, w, h), QRect(), false}};
}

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
    const QString face = QStringLiteral("仿宋");
    if (lh > 0) {
        const int textWidth = QFontMetrics(CellFont(face, lh)).horizontalAdvance(kWeekLabel);
        const double a = static_cast<double>(textWidth / 2) / lh;
        if (lh * 4 * a > upper.width() && a > 0) lh = static_cast<int>(std::trunc(upper.width() / (a * 4)));
    }
    // The labels are drawn whole, at that height or lower where their glyphs would rise above their
    // places, and never below the least size: a corner too small for both in their places gives them
    // the quarters without margins, then "星期" alone the right half.
    painter.setPen(ToQColor(style.text_color));
    for (const CornerLabels& labels : CornerLabelsFor(w, h, upper, lower)) {
        for (int pixels = std::max(lh, kLeastTextPixels); pixels >= kLeastTextPixels; --pixels) {
            const QFont& font = CellFont(face, pixels);
            if (!TextFitsWhole(font, labels.week, kWeekLabel)) continue;
            if (labels.both && !TextFitsWhole(font, labels.period, kPeriodLabel)) continue;
            painter.setFont(font);
            DrawElidedText(painter, labels.week, Qt::AlignCenter | Qt::TextSingleLine, kWeekLabel);
            if (labels.both)
                DrawElidedText(painter, labels.period, Qt::AlignCenter | Qt::TextSingleLine, kPeriodLabel);
            return;
        }
    }
}

CRestrictedStatic::CRestrictedStatic(const QString& text, bool horizontal, QWidget* parent)
    : QWidget(parent), text_(text), horizontal_(horizontal) {}

void CRestrictedStatic::SetText(const QString& text) {
    text_ = text;
    update();
}

QString CRestrictedStatic::ShownText() const {
    if (!horizontal_ || shortText_.isEmpty() || LabelWidthFor(text_, kLeastTextPixels) <= width())
        return text_;
    return shortText_;
}

std::optional<QFont> CRestrictedStatic::LineFont() const {
    const QString text = ShownText();
    const CellTextSize size = CellTextSizeFor(width(), height(), 0.6);
    int least = std::min(leastTextHeight_, height());
    if (least > 0) least = std::max(least, kLeastTextPixels);
    // Fitted by the cell rule alone, a short label would read smaller than the least height.
    if (least > size.height && LabelWidthFor(text, least) <= width()) return CellFont(kLabelFace, least);
    if (size.height <= 0) return std::nullopt;
    return NarrowCellFont(kLabelFace, size, text, width() - 2);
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
        const QString shown = ShownText();
        // A label too low for its glyphs whole shows nothing rather than a cut line.
        if (!font || TextInk(*font, shown).height() > h) return;
        painter.setFont(*font);
        DrawElidedText(painter, rect(), Qt::AlignCenter | Qt::TextSingleLine, shown);
        return;
    }
    // One character under the other, each 0.8 of its band high (lower where the glyphs would rise above
    // the band); a label too short for its characters whole at the least size shows its first ones, as
    // many as it holds, and none in a band too low for one.
    const int room = std::max(static_cast<int>(std::ceil(kLeastTextPixels / 0.8)),
                              LeastLineRoom(kLabelFace, QFont::Normal, text_));
    const int n = std::clamp(h / room, 1, static_cast<int>(text_.size()));
    const int band = h / n;
    if (band < room) return;
    QFont font = NarrowCellFont(kLabelFace, CellTextSizeFor(w, band, 0.8, 6));
    while (font.pixelSize() > kLeastTextPixels && TextInk(font, text_).height() > band) {
        // Lower, the glyphs keep their width (up to unstretched).
        const int stretch = font.stretch() > 0 ? font.stretch() : 100;
        const int across = font.pixelSize() * stretch / 100;
        font.setPixelSize(font.pixelSize() - 1);
        if (stretch < 100)
            font.setStretch(std::min(100, (100 * across + font.pixelSize() - 1) / font.pixelSize()));
    }
    painter.setFont(font);
    for (int i = 0; i < n; ++i)
        DrawElidedText(painter, QRect(0, i * band, w, band), Qt::AlignCenter | Qt::TextSingleLine,
                       text_.mid(i, 1));
}

}  // namespace quorvan
