#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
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

namespace {

// Reads from the descriptor into `bytes` until it is full or the file ends; the count read.
int64_t ReadInto(int fd, QByteArray& bytes) {
    int64_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    return got;
}

}  // namespace

bool ReadRegularFileHead(const QString& path, qsizetype maxBytes, QByteArray& bytes, bool& longer) {
    bytes.clear();
    longer = false;
    int error = 0;
    const int fd = OpenRegularFile(path, error);
    if (fd < 0) return false;
    bytes.resize(maxBytes + 1);
    const int64_t got = ReadInto(fd, bytes);
    ::close(fd);
    longer = got > maxBytes;
    bytes.truncate(static_cast<qsizetype>(std::min<int64_t>(got, maxBytes)));
    return true;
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
    const int64_t got = ReadInto(fd, bytes);
    ::close(fd);
    if (got < info.st_size) {
        bytes.clear();
        return EIO;
    }
    return 0;
}

}  // namespace quorvan
