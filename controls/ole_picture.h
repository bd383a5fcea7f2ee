#pragma once
// The raw bytes of a picture file, kept as they are and decoded when drawn (the print parameters keep one
// for a picture printed on timetables). Drawn at its natural size, squeezed on an axis where that size
// exceeds the rectangle; a smaller picture sits at the rectangle's top-left.

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace quorvan {

class OlePicture {
  public:
    // Holds the whole file; false, leaving the picture empty, for a missing, unreadable or empty file.
    bool LoadFile(const QString& path);
    // Renders the picture; false when nothing is held or the bytes are no picture.
    bool Draw(QPainter& painter, const QRect& rect, double sx = 1.0, double sy = 1.0) const;
    void CopyFrom(const OlePicture& other);
    void Clear();

    int ByteCount() const { return static_cast<int>(bytes_.size()); }
    bool IsEmpty() const { return bytes_.isEmpty(); }
    const QByteArray& Bytes() const { return bytes_; }

    // The extra integer the picture carries through copies.
    int extra = 0;

  private:
    QByteArray bytes_;
};

// The natural size in device pixels of a picture of pixelSize (taken at 96 dots per inch) on a device of
// the given resolution: MulDiv(HIMETRIC extent, dpi, 2540) per axis.
QSize NaturalPictureSize(const QSize& pixelSize, int dpiX, int dpiY);
// Where a picture of that natural size is drawn in the target rectangle: at its top-left, each axis the
// smaller of the natural size and the rectangle's.
QRect OlePictureTarget(const QRect& target, const QSize& natural);

}  // namespace quorvan
