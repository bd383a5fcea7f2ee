/*
 * Tests DIB row stride arithmetic, DibImage loading from a file and from raw bottom-up bits,
 * stretched drawing, and the clearing of pixels after a failed load. It also covers scaled
 * rectangle truncation, theme pictures loaded from settings paths, and OlePicture sizing and
 * drawing. The Pictures fixture writes PNG sources into a temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "controls/dib_image.h"
#include "controls/ole_picture.h"
#include "controls/theme_images.h"
#include "controls/theme_paint.h"
#include "controls_test_util.h"

namespace quorvan {
namespace {

using testing::PixelAt;

// The stride is the product of the two arguments in bits, rounded up to whole 4-byte words. For
// example, 24 × 3 = 72 bits is 9 bytes, which rounds up to 12, and 1 × 33 = 33 bits is 5 bytes,
// which rounds up to 8.
TEST(DibStride, RowsArePaddedToFourBytes) {
    EXPECT_EQ(DibStride(24, 3), 12);
    EXPECT_EQ(DibStride(32, 3), 12);
    EXPECT_EQ(DibStride(24, 1), 4);
    EXPECT_EQ(DibStride(24, 4), 12);
    EXPECT_EQ(DibStride(1, 33), 8);
}

class Pictures : public ::testing::Test {
  protected:
    QString WritePng(const QString& name, const QImage& image) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QTemporaryDir dir;
};

// The 3 by 2 PNG loads with a 12-byte stride, so the file size is 54 plus two rows of 12.
// Stretched to 30 by 20, each source pixel covers a 10 by 10 block. Thus (2, 2) is source (0, 0),
// (15, 5) is source (1, 0) and (28, 18) is source (2, 1).
TEST_F(Pictures, LoadedPictureTurnsTransparencyWhiteAndStretches) {
    QImage source(3, 2, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    source.setPixelColor(0, 0, QColor(255, 0, 0));
    source.setPixelColor(2, 1, QColor(0, 0, 255));
    DibImage picture;
    ASSERT_TRUE(picture.LoadFile(WritePng(QStringLiteral("face.png"), source)));
    EXPECT_TRUE(picture.IsLoaded());
    EXPECT_EQ(picture.Header().width, 3);
    EXPECT_EQ(picture.Header().height, 2);
    EXPECT_EQ(picture.Stride(), 12);
    EXPECT_EQ(picture.FileSize(), 54 + 24);

    QImage target(30, 20, QImage::Format_RGB32);
    target.fill(Qt::black);
    {
        QPainter painter(&target);
        EXPECT_TRUE(picture.Draw(painter, target.rect()));
    }
    EXPECT_EQ(PixelAt(target, 2, 2), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(target, 15, 5), Rgb(255, 255, 255));  // was transparent
    EXPECT_EQ(PixelAt(target, 28, 18), Rgb(0, 0, 255));

    DibImage copy(picture);
    EXPECT_EQ(copy.Bits(), picture.Bits());
    EXPECT_TRUE(copy.HasPixels());
}

// A failed load after a good one leaves no pixels from the earlier picture, and an empty path
// fails the same way. Draw then returns false and leaves the black target at 0.
TEST_F(Pictures, FailedLoadLeavesABlankPictureThatDrawsNothing) {
    DibImage picture;
    QImage source(2, 2, QImage::Format_RGB32);
    source.fill(Qt::green);
    ASSERT_TRUE(picture.LoadFile(WritePng(QStringLiteral("ok.png"), source)));
    EXPECT_FALSE(picture.LoadFile(dir.filePath(QStringLiteral("missing.png"))));
    EXPECT_FALSE(picture.HasPixels());
    EXPECT_FALSE(picture.LoadFile(QString()));
    QImage target(4, 4, QImage::Format_RGB32);
    target.fill(Qt::black);
    QPainter painter(&target);
    EXPECT_FALSE(picture.Draw(painter, target.rect()));
    painter.end();
    EXPECT_EQ(PixelAt(target, 1, 1), 0);
}

// The first 4-byte row in memory is the bottom image row, so blue lands at y 1 and red at y 0. The
// file size is 54 plus two 4-byte rows, which is 62. An 8-bit header is rejected and clears the
// picture.
TEST_F(Pictures, BitsAreBottomUpRows) {
    DibInfoHeader header;
    header.width = 1;
    header.height = 2;
    header.bitCount = 24;
    // Two rows of one pixel, each padded to 4 bytes: bottom row blue, top row red (B, G, R order).
    const char bits[8] = {static_cast<char>(255), 0, 0, 0, 0, 0, static_cast<char>(255), 0};
    DibImage picture;
    ASSERT_TRUE(picture.SetFromBits(header, bits));
    EXPECT_EQ(picture.FileSize(), 62);
    QImage target(1, 2, QImage::Format_RGB32);
    QPainter painter(&target);
    picture.Draw(painter, target.rect());
    painter.end();
    EXPECT_EQ(PixelAt(target, 0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(target, 0, 1), Rgb(0, 0, 255));
    header.bitCount = 8;
    EXPECT_FALSE(picture.SetFromBits(header, bits));
    EXPECT_FALSE(picture.HasPixels());
}

TEST_F(Pictures, ScaledDrawRectTruncatesTowardZero) {
    EXPECT_EQ(ScaledDrawRect(WinRect(3, 5, 11, 9), 1.5, 0.5), WinRect(4, 2, 16, 4));
    EXPECT_EQ(ScaledDrawRect(WinRect(-3, 0, 3, 1), 0.5, 1.0), WinRect(-1, 0, 1, 1));
}

// Each picture loads from its path. A missing file or an unset path leaves no pixels, and clearing
// a path then applying again empties a picture that had loaded.
TEST_F(Pictures, ThemeImagesLoadFromTheSettingsPaths) {
    QImage source(2, 2, QImage::Format_RGB32);
    source.fill(Qt::blue);
    ThemeSettings theme;
    theme.dialog.imagePath = WritePng(QStringLiteral("dlg.png"), source);
    theme.button.imageHover = dir.filePath(QStringLiteral("missing.png"));
    ThemeImages images;
    ApplyThemeImages(theme, images);
    EXPECT_TRUE(images.dialogBackground.HasPixels());
    EXPECT_FALSE(images.buttonHover.HasPixels());
    EXPECT_FALSE(images.formBackground.HasPixels());
    theme.dialog.imagePath.clear();
    ApplyThemeImages(theme, images);
    EXPECT_FALSE(images.dialogBackground.HasPixels());
}

// Scaling 100 by 50 at 600 dpi against 96 gives 625 by 312.5, shown as 313. The target keeps the
// rectangle's top-left corner and takes the smaller width and height, 40 and 50.
TEST_F(Pictures, OlePictureKeepsNaturalSizeOrSqueezesIntoTheRectangle) {
    EXPECT_EQ(NaturalPictureSize(QSize(100, 50), 96, 96), QSize(100, 50));
    EXPECT_EQ(NaturalPictureSize(QSize(100, 50), 600, 600), QSize(625, 313));
    EXPECT_EQ(OlePictureTarget(QRect(10, 10, 40, 100), QSize(100, 50)), QRect(10, 10, 40, 50));

    QImage source(10, 10, QImage::Format_RGB32);
    source.fill(Qt::red);
    OlePicture picture;
    ASSERT_TRUE(picture.LoadFile(WritePng(QStringLiteral("logo.png"), source)));
    EXPECT_GT(picture.ByteCount(), 0);
    QImage target(40, 40, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        EXPECT_TRUE(DrawOlePicture(picture, painter, QRect(5, 5, 30, 30)));
    }
    EXPECT_EQ(PixelAt(target, 6, 6), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(target, 20, 20), Rgb(255, 255, 255));  // smaller than the rectangle: the rest untouched

    OlePicture copy;
    copy.CopyFrom(picture);
    EXPECT_EQ(copy.Bytes(), picture.Bytes());
    // A failed load drops the stored bytes, after which drawing returns false.
    EXPECT_FALSE(picture.LoadFile(dir.filePath(QStringLiteral("missing.png"))));
    EXPECT_EQ(picture.ByteCount(), 0);
    QImage none(4, 4, QImage::Format_RGB32);
    QPainter painter(&none);
    EXPECT_FALSE(DrawOlePicture(picture, painter, none.rect()));
}

}  // namespace
}  // namespace quorvan
