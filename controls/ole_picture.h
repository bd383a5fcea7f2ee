#pragma once
// Drawing the picture the print parameters keep: at its natural size, squeezed on an axis where that size
// exceeds the rectangle; a smaller picture sits at the rectangle's top-left.

#include <QRect>
#include <QSize>

#include "model/ole_picture.h"

class QPainter;

namespace quorvan {

// Renders the picture into the rectangle scaled by sx, sy; false when nothing is held or the bytes are no
// picture.
bool DrawOlePicture(const OlePicture& picture, QPainter& painter, const QRect& rect, double sx = 1.0,
                    double sy = 1.0);

// The natural size in device pixels of a picture of pixelSize (taken at 96 dots per inch) on a device of
// the given resolution: MulDiv(HIMETRIC extent, dpi, 2540) per axis.
QSize NaturalPictureSize(const QSize& pixelSize, int dpiX, int dpiY);
// Where a picture of that natural size is drawn in the target rectangle: at its top-left, each axis the
// smaller of the natural size and the rectangle's.
QRect OlePictureTarget(const QRect& target, const QSize& natural);

}  // namespace quorvan
