/*
 * Checks a would-be Jet database by its header and size, copies it into a private temporary file
 * for the database library, and sweeps up copies left behind. CheckJetFile accepts the program's
 * marker or the Jet signature at the start. It then takes the page size from the version byte and
 * requires the file size to be a whole number of pages, beyond the catalog page and within 2 GiB,
 * with a table-definition page at the catalog. CopyJetFile reads the first three 4096-byte pages
 * for that check, then writes them with the signature in front, followed by the rest in 1 MiB
 * chunks.
 */
#include "storage/jet/jet_file_copy.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/data_file_marker.h"
#include "platform/paths.h"
#include "platform/regular_file.h"

namespace quorvan {

namespace {

constexpr qsizetype kVersionOffset = 0x14;
constexpr int kJet3PageSize = 2048;
constexpr int kJet4PageSize = 4096;
// The catalog's definition is on page 2: a database has that page at least.
constexpr int kCatalogPage = 2;
constexpr char kTableDefinitionPage = 0x02;
// The engine never lets a database grow beyond 2 GiB.
constexpr qint64 kMaxDatabaseBytes = qint64{1} << 31;
// Three Jet 4 pages (12288 bytes) always reach the catalog page: it starts at byte 4096 in a Jet 3
// file and at byte 8192 in a Jet 4 file.
constexpr qint64 kHeadBytes = qint64{kJet4PageSize} * (kCatalogPage + 1);
constexpr qint64 kCopyChunk = 1 << 20;

int PageSizeOfVersion(char version) {
    switch (version) {
        case 0:
            return kJet3PageSize;
        case 1:
            return kJet4PageSize;
        default:
            return 0;  // the later versions are no Jet databases
    }
}

}  // namespace

JetFileCheck CheckJetFile(QByteArrayView head, qint64 fileSize) {
    const QByteArray signature = JetSignaturePrefix();
    if (head.size() < kDataFileMarkerSize) return JetFileCheck::kNotJet;
    const QByteArrayView first = head.first(kDataFileMarkerSize);
    if (first != QByteArrayView(signature) && first != QByteArrayView(DataFileMarker())) {
        return JetFileCheck::kNotJet;
    }
    if (head.size() <= kVersionOffset) return JetFileCheck::kDamaged;
    const int pageSize = PageSizeOfVersion(head[kVersionOffset]);
    if (pageSize == 0) return JetFileCheck::kNotJet;
    // For a Jet 4 file, 12288 bytes is 3 pages and passes; 8192 bytes is only 2 pages, and 12289
    // bytes is not whole pages, so both are damaged.
    if (fileSize % pageSize != 0 || fileSize / pageSize <= kCatalogPage || fileSize > kMaxDatabaseBytes) {
        return JetFileCheck::kDamaged;
    }
    const qsizetype catalog = qsizetype{kCatalogPage} * pageSize;
    if (head.size() <= catalog || head[catalog] != kTableDefinitionPage) return JetFileCheck::kDamaged;
    return JetFileCheck::kJet;
}

JetCopyResult CopyJetFile(const QString& path, QTemporaryFile& copy) {
    int openError = 0;
    const int fd = OpenRegularFile(path, openError);
    QFile in;
    // When QFile does not take the descriptor, it is closed here; after a successful open,
    // AutoCloseHandle closes it together with `in`.
    if (fd < 0 || !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        return JetCopyResult::kFailed;
    }
    const qint64 size = in.size();
    QByteArray bytes = in.read(kHeadBytes);
    switch (CheckJetFile(bytes, size)) {
        case JetFileCheck::kNotJet:
            return JetCopyResult::kNotJet;
        case JetFileCheck::kDamaged:
            return JetCopyResult::kDamaged;
        case JetFileCheck::kJet:
            break;
    }
    copy.setFileTemplate(DataFolder() + QStringLiteral("/jet-XXXXXX.mdb"));
    if (!copy.open()) return JetCopyResult::kFailed;
    // The head read for the check is the first chunk written; its leading marker is replaced by
    // the signature so the library opens a file that began with the program's marker.
    bytes.replace(0, kDataFileMarkerSize, JetSignaturePrefix());
    qint64 copied = 0;
    while (!bytes.isEmpty()) {
        if (copy.write(bytes) != bytes.size()) return JetCopyResult::kFailed;
        copied += bytes.size();
        bytes = in.read(kCopyChunk);
    }
    // A file that changed its size while it was copied is not copied whole.
    if (copied != size || in.error() != QFileDevice::NoError || !copy.flush()) return JetCopyResult::kFailed;
    return JetCopyResult::kCopied;
}

int RemoveStaleJetCopies(std::chrono::seconds age) {
    // A copy counts as stale when it was last written before now minus `age`; both times are
    // compared in UTC.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-age.count());
    int removed = 0;
    const QFileInfoList copies =
        QDir(DataFolder())
            .entryInfoList({QStringLiteral("jet-*.mdb")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& copy : copies) {
        // A copy that cannot be removed is not counted and is left for a later sweep.
        if (copy.lastModified().toUTC() < before && QFile::remove(copy.absoluteFilePath())) ++removed;
    }
    return removed;
}

}  // namespace quorvan
