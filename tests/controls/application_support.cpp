// One QApplication for the whole test program, made before the first test and kept to the end.

#include <QApplication>

#include "controls/theme_paint.h"
#include "controls_test_util.h"
#include "qt_test_application.h"

namespace quorvan::testing {

int32_t PixelAt(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }

namespace {

[[maybe_unused]] ::testing::Environment* const kEnvironment = AddQtTestApplication("quorvan_controls_tests");

}  // namespace

}  // namespace quorvan::testing
