/*
 * Draws a stored picture at the size it would have at the painter's resolution. The pixel size is
 * converted through HIMETRIC units and then cut to the target rectangle, so the picture is never
 * enlarged. DrawOlePicture decodes the bytes and asks NaturalPictureSize and OlePictureTarget for
 * the rectangle before painting.
 */
#include "controls/ole_picture.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "controls/dib_image.h"
#include "controls/theme_paint.h"

namespace quorvan {

namespace {

constexpr int kHimetricPerInch = 2540;
constexpr int kScreenDpi = 96;

}  // namespace

QSize NaturalPictureSize(const QSize& pixelSize, int dpiX, int dpiY) {
    const int himetricX = MulDiv(pixelSize.width(), kHimetricPerInch, kScreenDpi);
    const int himetricY = MulDiv(pixelSize.height(), kHimetricPerInch, kScreenDpi);
    // Example: a 96-pixel-wide picture is 2540 HIMETRIC wide, which on a 192 dpi device gives
    // MulDiv(2540, 192, 2540) = 192 pixels.
    return QSize(MulDiv(himetricX, dpiX, kHimetricPerInch), MulDiv(himetricY, dpiY, kHimetricPerInch));
}

QRect OlePictureTarget(const QRect& target, const QSize& natural) {
    return QRect(target.topLeft(), QSize(std::min(natural.width(), target.width()),
                                         std::min(natural.height(), target.height())));
}

bool DrawOlePicture(const OlePicture& picture, QPainter& painter, const QRect& rect, double sx, double sy) {
    if (picture.IsEmpty()) return false;
    const QImage image = QImage::fromData(picture.Bytes());
    if (image.isNull()) return false;
    const QPaintDevice* device = painter.device();
    // A painter with no device falls back to 96 dpi, where the natural size equals the pixel size.
    const int dpiX = device ? device->logicalDpiX() : kScreenDpi;
    const int dpiY = device ? device->logicalDpiY() : kScreenDpi;
    const QRect target =
        OlePictureTarget(ScaledDrawRect(rect, sx, sy), NaturalPictureSize(image.size(), dpiX, dpiY));
    if (target.width() <= 0 || target.height() <= 0) return false;
    painter.drawImage(target, image);
    return true;
}

}  // namespace quorvan
