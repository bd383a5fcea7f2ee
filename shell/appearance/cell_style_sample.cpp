#include "shell/appearance/cell_style_sample.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quorvan {

namespace {

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// The lesson-cell style of a mark.
int LessonStyleIndex(int mark) {
    switch (mark) {
        case 2:
            return CourseButtonStyles::kKetiao;
        case 3:
            return CourseButtonStyles::kBuketiao;
        case 4:
            return CourseButtonStyles::kXuanzhong;
        default:
            return CourseButtonStyles::kZhengchang;
    }
}

QFont CellFont(const QString& face, int pixelHeight, bool bold) {
    QFont font(face);
    font.setPixelSize(std::max(pixelHeight, 1));
    font.setBold(bold);
    return font;
}

// A font of the given height whose average character width is charWidth: a Chinese character takes two
// average widths, so the face is narrowed to 2 charWidth / height.
QFont NarrowCellFont(const QString& face, const CellTextSize& size) {
    QFont font = CellFont(face, size.height, false);
    if (size.height > 0) font.setStretch(std::clamp(200 * size.charWidth / size.height, 1, 4000));
    return font;
}

// The font height of a lesson cell's line in a band: 0.9 of the band's height, less when the text is
// wider than 0.9 of the band's width at that height.
int LessonTextHeight(const QString& text, const QRect& band, const QString& face, bool bold) {
    int height = Trunc(0.9 * band.height());
    if (height <= 0 || text.isEmpty()) return height;
    const int n = static_cast<int>(text.size());
    const int width = QFontMetrics(CellFont(face, height, bold)).horizontalAdvance(text);
    if (width > Trunc(0.9 * band.width())) {
        const double average = static_cast<double>(width / n);
        if (average > 0) height = Trunc(0.9 * band.width() / (average / height * n));
    }
    return height;
}

}  // namespace

CellPaintStyle CellPaintStyleFor(const CourseCellStyles& styles, CellSampleKind kind, int mark,
                                 bool enabled) {
    switch (kind) {
        case CellSampleKind::kLabel:
            return {styles.jingtai, styles.jingtai.xianshi_fangshi};
        case CellSampleKind::kLesson: {
            const int index = enabled ? LessonStyleIndex(mark) : CourseButtonStyles::kJinyong;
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
    const int r = rect.left() + rect.width();
    const int b = rect.top() + rect.height();
    const int h = b - t;
    CellFill fill;
    if (fillMode == 1) {
        const int split = t + Trunc(h / 2.5);
        fill.bands.push_back(VerticalBand(l, t, r, split, Lighten(c1, 0.4), c1));
        fill.bands.push_back(VerticalBand(l, split, r, b, c1, c2));
    } else if (fillMode == 2) {
        fill.bands.push_back(VerticalBand(l, t, r, t + h / 2, c2, c1));
        fill.bands.push_back(VerticalBand(l, b - h / 2 - 1, r, b, c1, c2));
    } else {
        const QPoint centre((l + r) / 2, (t + b) / 2);
        const QPoint corners[] = {{l, t}, {r, t}, {r, b}, {l, b}};
        for (int i = 0; i < 4; ++i)
            fill.triangles.push_back({corners[i], corners[(i + 1) % 4], centre, c1, c2});
    }
    return fill;
}

CellTextSize CellTextSizeFor(int width, int height, double factor) {
    CellTextSize size;
    size.height = Trunc(factor * height);
    size.charWidth = Trunc(size.height / 2.5);
    if (8 * size.charWidth + 8 > width) {
        size.charWidth -= Trunc((8 * size.charWidth + 8 - width) / 8.0);
        size.height = Trunc(2.5 * size.charWidth);
    }
    return size;
}

CellStyleSample::CellStyleSample(CellSampleKind kind, const QString& text, QWidget* parent)
    : QWidget(parent), kind_(kind), text_(text) {
    setMinimumSize(110, 34);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CellStyleSample::SetMark(int mark) {
    mark_ = mark;
    update();
}

CellPaintStyle CellStyleSample::PaintStyle() const {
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
        inner = rect().adjusted(1, 1, 0, 0);
    }
    const CellFill fill = CellGradientFill(inner, paint.style.c1, paint.style.c2, paint.fillMode);
    PaintGradientBands(painter, fill.bands);
    PaintGradientTriangles(painter, fill.triangles);

    painter.setPen(ToQColor(paint.style.text_color));
    switch (kind_) {
        case CellSampleKind::kLabel:
            painter.setFont(NarrowCellFont(QStringLiteral("黑体"), CellTextSizeFor(width(), height(), 0.6)));
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
            break;
        case CellSampleKind::kLesson: {
            const QRect band = QRect(2, 2, width() - 4, height() - 4);
            const QString face = QStringLiteral("仿宋");
            painter.setFont(CellFont(face, LessonTextHeight(text_, band, face, true), true));
            painter.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, text_);
            break;
        }
        case CellSampleKind::kRestriction:
            if (!isEnabled()) break;
            painter.setFont(
                NarrowCellFont(QStringLiteral("仿宋"), CellTextSizeFor(width(), height(), 1 / 1.5)));
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
            break;
    }
}

}  // namespace quorvan
