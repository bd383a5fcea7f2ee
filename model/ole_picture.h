#pragma once
// The raw bytes of a picture file, kept as they are and decoded only when drawn (the print parameters keep
// one for a picture printed on timetables). Holding, copying and loading need no graphics; drawing lives
// with the controls (controls/ole_picture.h).

#include <QByteArray>
#include <QString>

namespace quorvan {

class OlePicture {
  public:
    // Holds the whole file; false, leaving the picture empty, for a missing, unreadable or empty file.
    bool LoadFile(const QString& path);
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

}  // namespace quorvan
