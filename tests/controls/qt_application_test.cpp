// One QApplication for the whole test program, made before the first test and kept to the end.

#include <gtest/gtest.h>

#include <QApplication>

#include "controls/theme_paint.h"
#include "controls/zov_fonts.h"
#include "controls_test_util.h"

namespace quorvan::testing {

int32_t PixelAt(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quorvan_controls_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        InstallFontSubstitutions();
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

  private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace

}  // namespace quorvan::testing
