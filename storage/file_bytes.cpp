#include "storage/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>

#include "platform/regular_file.h"

namespace quorvan {

namespace {

// The system error behind a failed QSaveFile call: errno when the call left one, else the nearest
// error number for the device's own error kind.
int SaveError(const QSaveFile& file) {
    if (errno != 0) return errno;
    switch (file.error()) {
        case QFileDevice::PermissionsError:
            return EACCES;
        case QFileDevice::ResourceError:
            return ENOSPC;
        case QFileDevice::OpenError:
            return ENOENT;
        default:
            return EIO;
    }
}

}  // namespace

FileRead ReadFileBytes(const QString& path, int64_t limit, int64_t maxSize, bool* tooLarge) {
    FileRead result;
    if (tooLarge != nullptr) *tooLarge = false;
    int openError = 0;
    const int fd = OpenRegularFile(path, openError);
    if (fd < 0) {
        result.openError = openError;
        result.complete = false;
        return result;
    }
    struct stat info {};
    int64_t want = limit;
    if (limit < 0) {
        if (::fstat(fd, &info) != 0) {
            ::close(fd);
            result.complete = false;
            return result;
        }
        want = info.st_size;
        if (want > maxSize) {
            ::close(fd);
            if (tooLarge != nullptr) *tooLarge = true;
            result.complete = false;
            return result;
        }
    }
    result.bytes.resize(static_cast<qsizetype>(want));
    int64_t got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd, result.bytes.data() + got, static_cast<size_t>(want - got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
    // A read limited to the first bytes is complete with what the file holds; a whole read is not
    // when the file gave fewer bytes than its size said.
    if (got < want && limit < 0) result.complete = false;
    result.bytes.truncate(static_cast<qsizetype>(got));
    return result;
}

int WriteFileAtomically(const QString& path, QByteArrayView bytes) {
    // Unbuffered, so that a short write shows in the result of write() itself: a buffered write that
    // fails only when the buffer is flushed by commit() would go unnoticed, and the shortened
    // temporary file would replace the target.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return SaveError(file);
    errno = 0;
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        const int error = SaveError(file);
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (!file.commit()) return SaveError(file);
    return 0;
}

}  // namespace quorvan
