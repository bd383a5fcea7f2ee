#pragma once
// Whole-file reads and atomic whole-file writes for the timetable files, reporting the system error
// number of a failure so that the messages can carry it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace quorvan {

struct FileRead {
    int openError = 0;     // the system error of a failed open; 0 when the file was opened
    bool complete = true;  // false when fewer bytes arrived than were asked for
    QByteArray bytes;
};

// Opens the file for reading (a FIFO, a device or a folder fails to open, see OpenRegularFile) and reads its
// first `limit` bytes, or the whole file when `limit` is negative. A file longer than `maxSize` bytes is not
// read: `bytes` stays empty and `tooLarge` is set.
FileRead ReadFileBytes(const QString& path, int64_t limit, int64_t maxSize, bool* tooLarge = nullptr);

// Replaces the file at `path` with `bytes` in one step: the bytes go to a temporary file beside it,
// which is flushed to disk and renamed over the target, so the target is either its old content or
// the whole new one. 0 on success, else the system error number of the failure.
int WriteFileAtomically(const QString& path, QByteArrayView bytes);

}  // namespace quorvan
