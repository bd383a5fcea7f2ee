#include <gtest/gtest.h>

#include <QImage>

#include "controls/theme_images.h"
#include "controls/theme_paint.h"
#include "controls/zov_dialog.h"
#include "controls/zov_form_view.h"
#include "controls/zov_static.h"
#include "controls_test_util.h"

namespace quorvan {
namespace {

using testing::PixelAt;

class Bases : public testing::ThemedTest {};

TEST_F(Bases, DialogPaintsTheGradientAndFollowsASettingChangeAtTheNextPaint) {
    ThemeSettings& theme = GlobalThemeSettings();
    theme.dialog.color1 = Rgb(100, 50, 0);
    theme.dialog.color2 = Rgb(0, 0, 200);
    CZovDialog dialog;
    dialog.resize(60, 90);
    QImage image = dialog.grab().toImage();
    EXPECT_EQ(PixelAt(image, 10, 0), Rgb(160, 80, 0));
    EXPECT_EQ(PixelAt(image, 10, 30), Rgb(100, 50, 0));

    theme.is_xitong = 1;
    image = dialog.grab().toImage();
    EXPECT_EQ(PixelAt(image, 10, 30), FromQColor(dialog.palette().color(QPalette::Window)));
    theme.is_xitong = 0;
    image = dialog.grab().toImage();
    EXPECT_EQ(PixelAt(image, 10, 30), Rgb(100, 50, 0));
}

TEST_F(Bases, LoadedPictureReplacesTheGradientStretched) {
    DibInfoHeader header;
    header.width = 2;
    header.height = 1;
    header.bitCount = 32;
    const char bits[8] = {0, static_cast<char>(255), 0, 0, 0, 0, static_cast<char>(255), 0};  // green, red
    ASSERT_TRUE(GlobalThemeImages().formBackground.SetFromBits(header, bits));
    CZovFormView form;
    form.resize(100, 50);
    const QImage image = form.grab().toImage();
    EXPECT_EQ(PixelAt(image, 10, 45), Rgb(0, 255, 0));
    EXPECT_EQ(PixelAt(image, 90, 5), Rgb(255, 0, 0));
    // A configured picture that did not load falls back to the gradient.
    GlobalThemeImages().formBackground.Reset();
    GlobalThemeSettings().form.imagePath = QStringLiteral("/nonexistent/bk.bmp");
    EXPECT_EQ(PixelAt(form.grab().toImage(), 10, 0), Lighten(GlobalThemeSettings().form.color1, 0.6));
}

TEST_F(Bases, ChangedStaticTextLeavesNoRemainsOfTheOldText) {
    CZovDialog dialog;
    dialog.resize(300, 60);
    const QImage empty = dialog.grab().toImage();
    auto* label = new CZovStatic(QStringLiteral("一段很长的说明文字一段很长的说明文字"), &dialog);
    label->setGeometry(0, 20, 300, 24);
    const QImage before = dialog.grab().toImage();
    label->SetText(QStringLiteral("短"));
    const QImage after = dialog.grab().toImage();
    int before_changed = 0;
    int remains = 0;
    for (int x = 60; x < 300; ++x) {
        for (int y = 20; y < 44; ++y) {
            if (before.pixel(x, y) != empty.pixel(x, y)) ++before_changed;
            if (after.pixel(x, y) != empty.pixel(x, y)) ++remains;
        }
    }
    EXPECT_GT(before_changed, 0);  // the long text was there
    EXPECT_EQ(remains, 0);
}

}  // namespace
}  // namespace quorvan
