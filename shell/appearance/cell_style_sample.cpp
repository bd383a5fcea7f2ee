/*
 * Paints one sample cell of the lesson-button style dialog. It uses the colours, fill mode and
 * text colour that the current global cell styles give for its kind, mark and enabled state, so a
 * change to the settings shows on the next repaint.
 */
#include "shell/appearance/cell_style_sample.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quorvan {

namespace {

// The font height of a lesson cell's line in a band: 0.9 of the band's height, less when the text is
// wider than 0.9 of the band's width at that height.
int LessonTextHeight(const QString& text, const QRect& band, const QString& face) {
    // A 32-pixel band starts from 28 (0.9 × 32, truncated); FittedTextHeight may then lower that.
    return FittedTextHeight(text, band, face, QFont::Bold, static_cast<int>(0.9 * band.height()));
}

}  // namespace

CellStyleSample::CellStyleSample(CellSampleKind kind, const QString& text, QWidget* parent)
    : QWidget(parent), kind_(kind), text_(text) {
    setMinimumSize(110, 34);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CellStyleSample::SetMark(int mark) {
    mark_ = mark;
    // The style depends on the mark, so the sample repaints at once.
    update();
}

CellPaintStyle CellStyleSample::PaintStyle() const {
    // The style is read anew on each call and nothing is cached; a disabled sample gets the
    // disabled style.
    return CellPaintStyleFor(GlobalThemeSettings().cells, kind_, mark_, isEnabled());
}

QSize CellStyleSample::sizeHint() const { return QSize(120, 36); }

void CellStyleSample::paintEvent(QPaintEvent*) {
    const CellPaintStyle paint = PaintStyle();
    QPainter painter(this);
    QRect inner = rect();
    if (kind_ != CellSampleKind::kLabel) {
        // A black edge line along the left and top, the fill inside it.
        painter.fillRect(rect(), Qt::black);
        // The fill is inset by one pixel only at the left and top, so the black shows only along
        // those two edges.
        inner = rect().adjusted(1, 1, 0, 0);
    }
    PaintCellFill(painter, inner, paint.style.c1, paint.style.c2, paint.fillMode);

    painter.setPen(ToQColor(paint.style.text_color));
    switch (kind_) {
        case CellSampleKind::kLabel:
            painter.setFont(NarrowCellFont(QStringLiteral("黑体"), CellTextSizeFor(width(), height(), 0.6),
                                           text_, width() - 2));
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
            break;
        case CellSampleKind::kLesson: {
            // The text band keeps a 2-pixel margin on every side: a 120 × 36 sample gives a 116 ×
            // 32 band.
            const QRect band = QRect(2, 2, width() - 4, height() - 4);
            const QString face = QStringLiteral("仿宋");
            painter.setFont(CellFont(face, LessonTextHeight(text_, band, face), QFont::Bold));
            painter.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, text_);
            break;
        }
        case CellSampleKind::kRestriction:
            // A disabled restriction sample shows its fill without any text.
            if (!isEnabled()) break;
            painter.setFont(NarrowCellFont(QStringLiteral("仿宋"),
                                           CellTextSizeFor(width(), height(), 1 / 1.5), text_, width() - 2));
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
            break;
    }
}

}  // namespace quorvan
