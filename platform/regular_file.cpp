#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace quorvan {

int OpenRegularFile(const QString& path, int& error) {
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty()) {
        error = ENOENT;
        return -1;
    }
    // Non-blocking, so that opening a FIFO does not wait for a writer; the flag is cleared again once the
    // file is known to be regular.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = kNotRegularFileError;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    error = 0;
    return fd;
}

int ReadRegularFile(const QString& path, int64_t maxBytes, QByteArray& bytes) {
    bytes.clear();
    int error = 0;
    const int fd = OpenRegularFile(path, error);
    if (fd < 0) return error;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = errno;
        ::close(fd);
        return error;
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        return EFBIG;
    }
    bytes.resize(static_cast<qsizetype>(info.st_size));
    int64_t got = 0;
    while (got < info.st_size) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(info.st_size - got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
    if (got < info.st_size) {
        bytes.clear();
        return EIO;
    }
    return 0;
}

}  // namespace quorvan
