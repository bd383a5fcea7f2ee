/*
 * Holds a picture file's bytes, loading, copying and clearing them along with the extra integer.
 */
#include "model/ole_picture.h"

#include <limits>

#include "platform/regular_file.h"

namespace quorvan {

bool OlePicture::LoadFile(const QString& path) {
    // Cleared first, so a failed or empty read below leaves an empty picture with extra at zero.
    Clear();
    QByteArray bytes;
    if (ReadRegularFile(path, std::numeric_limits<int>::max(), bytes) != 0 || bytes.isEmpty()) return false;
    bytes_ = bytes;
    return true;
}

void OlePicture::CopyFrom(const OlePicture& other) {
    if (this == &other) return;
    bytes_ = other.bytes_;
    extra = other.extra;
}

void OlePicture::Clear() {
    bytes_.clear();
    extra = 0;
}

}  // namespace quorvan
