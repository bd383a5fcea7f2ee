#pragma once
// The samples of the lesson-button style dialog: a grid label, a lesson cell in one of its mark states
// and a restriction cell in one of the restriction states, each painted as the timetable grids paint
// that kind of cell, from the cell styles of the appearance settings read at every paint.

#include <QRect>
#include <QWidget>

#include "grids/cell_paint.h"

namespace quorvan {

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
