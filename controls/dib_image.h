#pragma once
// A picture file converted once into an uncompressed device-independent bitmap held in memory and drawn
// stretched. The appearance settings keep seven of them (backgrounds and button faces); a blank picture
// draws nothing and reports it, so callers fall back to their own background. The header fields are kept
// as the bitmap format defines them; rows are stored bottom-up, each padded to four bytes.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>

class QPainter;

namespace quorvan {

// The 40-byte bitmap information header.
struct DibInfoHeader {
    int32_t size = 40;
    int32_t width = 0;
    int32_t height = 0;
    int16_t planes = 1;
    int16_t bitCount = 24;
    int32_t compression = 0;
    int32_t sizeImage = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    int32_t clrUsed = 0;
    int32_t clrImportant = 0;

    bool operator==(const DibInfoHeader&) const = default;
};

// Bytes of one padded row: ((bits per pixel * width + 31) / 32) * 4.
int DibStride(int bitsPerPixel, int width);

class DibImage {
  public:
    static constexpr uint16_t kFileType = 0x4D42;  // "BM"
    static constexpr int kBitsOffset = 54;

    DibImage() = default;
    DibImage(const DibImage& other) { CopyFrom(other); }
    DibImage& operator=(const DibImage& other);

    // Back to blank: no pixels, blank headers, not loaded.
    void Reset();
    // Takes a copy of stride * height bytes of bits described by the header (24 or 32 bits per pixel,
    // bottom-up rows). False, leaving the picture blank, for a size that cannot be held or a pixel format
    // that cannot be drawn.
    bool SetFromBits(const DibInfoHeader& header, const char* bits);
    void CopyFrom(const DibImage& other);
    // Loads any picture file Qt can read; transparent parts become white. False, and blank, on failure
    // or for an empty path.
    bool LoadFile(const QString& path);
    // Draws the whole picture stretched into (trunc(left*sx), trunc(top*sy))-(trunc(right*sx),
    // trunc(bottom*sy)). False, painting nothing, when the picture holds no pixels.
    bool Draw(QPainter& painter, const QRect& rect, double sx = 1.0, double sy = 1.0) const;

    bool HasPixels() const { return !bits_.isEmpty(); }
    bool IsLoaded() const { return loaded_; }
    const DibInfoHeader& Header() const { return info_; }
    int FileSize() const { return fileSize_; }
    int Stride() const { return DibStride(info_.bitCount, info_.width); }
    const QByteArray& Bits() const { return bits_; }

  private:
    void RebuildImage();

    int fileSize_ = 0;
    DibInfoHeader info_;
    QByteArray bits_;
    QImage image_;  // the bits as Qt draws them, top-down
    bool loaded_ = false;
};

// Destination rectangle of a scaled draw: the corners multiplied by the scales, truncated toward zero.
QRect ScaledDrawRect(const QRect& rect, double sx, double sy);

}  // namespace quorvan
