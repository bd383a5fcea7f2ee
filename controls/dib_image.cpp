/*
 * Holds a 24- or 32-bit device-independent bitmap: its info header, its raw rows padded to four
 * bytes, and a QImage rebuilt from them for drawing. SetFromBits checks a header, copies the bits
 * and rebuilds the image; LoadFile turns any picture Qt reads into 32-bit bottom-up bits and
 * passes them through SetFromBits. Draw scales the target rectangle and stretches the cached image
 * into it.
 */
#include "controls/dib_image.h"

#include <QPainter>
#include <cmath>
#include <cstring>
#include <limits>

namespace quorvan {

namespace {

// Pictures larger than this many bytes of bits are refused rather than held.
constexpr long long kMaxBitsBytes = 256LL * 1024 * 1024;

}  // namespace

// Rows are padded to a multiple of 32 bits: 24 bits at width 5 is 120 bits, rounded up to 128, a
// stride of 16 bytes.
int DibStride(int bitsPerPixel, int width) {
    const long long bits = static_cast<long long>(bitsPerPixel) * width;
    return static_cast<int>(((bits + 31) / 32) * 4);
}

QRect ScaledDrawRect(const QRect& rect, double sx, double sy) {
    // Both edges are scaled and truncated, not the width: left 3, width 4 at sx 1.5 gives x0 4
    // (from 4.5), x1 10 (from 10.5) and width 6.
    const int x0 = static_cast<int>(std::trunc(rect.left() * sx));
    const int y0 = static_cast<int>(std::trunc(rect.top() * sy));
    const int x1 = static_cast<int>(std::trunc((rect.left() + rect.width()) * sx));
    const int y1 = static_cast<int>(std::trunc((rect.top() + rect.height()) * sy));
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

DibImage& DibImage::operator=(const DibImage& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

void DibImage::Reset() {
    fileSize_ = 0;
    info_ = DibInfoHeader();
    bits_.clear();
    image_ = QImage();
    loaded_ = false;
}

bool DibImage::SetFromBits(const DibInfoHeader& header, const char* bits) {
    Reset();
    if (header.bitCount != 24 && header.bitCount != 32) return false;
    // A negative height marks top-down rows (see RebuildImage); the most negative value is
    // refused.
    if (header.width < 0 || header.height == std::numeric_limits<int32_t>::min()) return false;
    const long long stride = DibStride(header.bitCount, header.width);
    // Computed in 64 bits: 32 bits at width 1000 and height -500 gives 4000 × 500 = 2,000,000
    // bytes.
    const long long size = stride * std::abs(static_cast<long long>(header.height));
    // Refused with the image left reset when over the cap or when bytes are due but no bits are
    // given; a zero-area header is accepted with no bits.
    if (size > kMaxBitsBytes || (size > 0 && bits == nullptr)) return false;
    info_ = header;
    info_.size = 40;
    fileSize_ = static_cast<int>(kBitsOffset + size);
    if (size > 0) bits_ = QByteArray(bits, static_cast<qsizetype>(size));
    RebuildImage();
    loaded_ = true;
    return true;
}

void DibImage::CopyFrom(const DibImage& other) {
    if (this == &other) return;
    fileSize_ = other.fileSize_;
    info_ = other.info_;
    bits_ = other.bits_;
    image_ = other.image_;
    loaded_ = other.loaded_;
}

bool DibImage::LoadFile(const QString& path) {
    Reset();
    if (path.isEmpty()) return false;
    QImage source(path);
    if (source.isNull()) return false;
    // Transparent parts become white, as the conversion onto an opaque white background makes them.
    QImage opaque(source.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, source);
    }
    DibInfoHeader header;
    header.width = opaque.width();
    header.height = opaque.height();
    header.bitCount = 32;
    // For 32 bits the stride equals width × 4, the length of an RGB32 scanline, so each memcpy
    // copies exactly one row; rows go in reverse to give the bottom-up order a positive height
    // means.
    const int stride = DibStride(32, header.width);
    QByteArray bits(static_cast<qsizetype>(stride) * header.height, '\0');
    for (int y = 0; y < header.height; ++y) {  // bottom-up rows
        std::memcpy(bits.data() + static_cast<qsizetype>(header.height - 1 - y) * stride,
                    opaque.constScanLine(y), stride);
    }
    return SetFromBits(header, bits.constData());
}

void DibImage::RebuildImage() {
    image_ = QImage();
    const int width = info_.width;
    const int height = std::abs(info_.height);
    if (bits_.isEmpty() || width == 0 || height == 0) return;
    const bool bottomUp = info_.height > 0;
    const int stride = Stride();
    // 24-bit pixels are stored blue, green, red, the byte order of Format_BGR888; rowBytes copies
    // only pixel bytes and leaves each row's padding behind.
    QImage image(width, height, info_.bitCount == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888);
    const int rowBytes = info_.bitCount == 32 ? width * 4 : width * 3;
    for (int y = 0; y < height; ++y) {
        const int sourceRow = bottomUp ? height - 1 - y : y;
        std::memcpy(image.scanLine(y), bits_.constData() + static_cast<qsizetype>(sourceRow) * stride,
                    rowBytes);
        if (info_.bitCount == 32) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // The fourth byte is forced to 0xFF because Format_RGB32 needs an opaque alpha byte.
            for (int x = 0; x < width; ++x) line[x] |= 0xFF000000u;
        }
    }
    image_ = image;
}

bool DibImage::Draw(QPainter& painter, const QRect& rect, double sx, double sy) const {
    // False without drawing when nothing is loaded or the image is empty, as after a zero-area
    // header.
    if (!HasPixels() || image_.isNull()) return false;
    const QRect target = ScaledDrawRect(rect, sx, sy);
    // Stretched pixel for pixel, without smoothing, as the platform's DIB drawing stretches.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, image_);
    painter.restore();
    return true;
}

}  // namespace quorvan
