#pragma once
// Opening files for reading only when they are regular files: a FIFO, a device or a folder would block
// a read or never end it, so they fail like a missing file, with an error number of their own.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace quorvan {

// The error number of a path that names no regular file.
constexpr int kNotRegularFileError = 22;  // EINVAL

// Opens the regular file for reading without waiting on a FIFO's writer. The descriptor (close-on-exec,
// blocking reads) or -1 with `error` set to the system error, or kNotRegularFileError for anything but a
// regular file.
int OpenRegularFile(const QString& path, int& error);

// Reads the whole regular file when it holds at most `maxBytes` bytes. 0 on success, else the system
// error of the open, kNotRegularFileError, EFBIG for a larger file, EIO for a short read.
int ReadRegularFile(const QString& path, int64_t maxBytes, QByteArray& bytes);

// Reads at most the first `maxBytes` bytes of the regular file, whatever its size; `longer` tells whether
// it holds more. False when there is no regular file to read.
bool ReadRegularFileHead(const QString& path, qsizetype maxBytes, QByteArray& bytes, bool& longer);

}  // namespace quorvan
