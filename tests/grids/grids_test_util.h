#pragma once
// Shared pieces of the grid tests: the small school of the rule tests as a document, a school record
// of given period counts, and gestures sent to a widget as the platform would.

#include <QMouseEvent>
#include <QWidget>

#include "rules/rules_fixture.h"

namespace quorvan::grids_testing {

using namespace rules_fixture;

// A school of five weekdays (xuhao = tian = 1..5) with the given periods per part of day; every
// timeslice is scheduled unless `open` is false.
jgSchoolInfo SchoolOf(int z, int m, int a, int e, int days = 5, bool open = true);

// Mouse gestures at a point of the widget (its centre by default).
void Press(QWidget* w, Qt::MouseButton button, QPoint at = QPoint(-1, -1));
void Release(QWidget* w, Qt::MouseButton button, QPoint at = QPoint(-1, -1));
void DoubleClick(QWidget* w, QPoint at = QPoint(-1, -1));
void Move(QWidget* w, QPoint at = QPoint(-1, -1));
void Leave(QWidget* w);

// The colour of a pixel of an image as 0x00BBGGRR.
int32_t Pixel(const QImage& image, int x, int y);

}  // namespace quorvan::grids_testing
