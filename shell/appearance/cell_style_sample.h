#pragma once
// The samples of the lesson-button style dialog: a grid label, a lesson cell in one of its mark states
// and a restriction cell in one of the restriction states, each painted as the timetable grids paint
// that kind of cell, from the cell styles of the appearance settings read at every paint.

#include <QRect>
#include <QWidget>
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

// The font of a one-line cell text: height H = trunc(factor * height) and average character width
// C = trunc(H / 2.5); when 8 C + 8 exceeds the width, C shrinks by trunc((8 C + 8 - width) / 8) and H
// becomes trunc(2.5 C).
struct CellTextSize {
    int height = 0;
    int charWidth = 0;
};
CellTextSize CellTextSizeFor(int width, int height, double factor);

class CellStyleSample : public QWidget {
    Q_OBJECT

  public:
    CellStyleSample(CellSampleKind kind, const QString& text, QWidget* parent = nullptr);

    CellSampleKind Kind() const { return kind_; }
    // The lesson cell's mark or the restriction cell's state; repaints.
    void SetMark(int mark);
    int Mark() const { return mark_; }
    const QString& Text() const { return text_; }
    // What the sample paints with now.
    CellPaintStyle PaintStyle() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CellSampleKind kind_;
    QString text_;
    int mark_ = 0;
};

}  // namespace quorvan
