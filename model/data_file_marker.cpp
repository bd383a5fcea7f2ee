/*
 * Swaps the first 15 bytes of a data file between the database signature and the program's marker.
 * RestoreJetSignature edits the file in place, and only when it begins with the marker.
 * WriteDataFileMarker never writes the target directly. It copies the target to a temporary file,
 * writes the marker into that copy, then puts it back through a staging file renamed over the
 * target. A failure of either copy is reported through a prompt with the system error code.
 */
#include "model/data_file_marker.h"

#include <QFile>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/paths.h"
#include "platform/prompt.h"

namespace quorvan {

namespace {

const QString kTempFileName = QStringLiteral("CourseData.dat");
const QString kCaption = QStringLiteral("Error! ");
const QString kReadCopyFailed = QStringLiteral("出现致命错误,读取信息时复制文件出错\r\n错误代码:");
const QString kWriteCopyFailed = QStringLiteral("出现致命错误,写入信息时复制文件出错\r\n错误代码:");

std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Copies from over to, replacing it; the system's error code, 0 on success.
int CopyReplacing(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::copy_file(NativePath(from), NativePath(to),
                               std::filesystem::copy_options::overwrite_existing, error);
    return error.value();
}

// Replaces the file at to with a complete copy of from: the copy is made beside the target and renamed
// over it, so the target is either the old file or the whole new one.
int CopyBackAtomically(const QString& from, const QString& to) {
    // The staging file sits beside the target so the rename stays within one filesystem. On any
    // failure it is removed, and the target keeps its old content.
    const QString staging = to + QStringLiteral(".marker-tmp");
    int code = CopyReplacing(from, staging);
    if (code == 0) {
        std::error_code error;
        std::filesystem::rename(NativePath(staging), NativePath(to), error);
        code = error.value();
    }
    if (code != 0) QFile::remove(staging);
    return code;
}

void ShowCopyError(Prompt& prompt, const QString& text, int code) {
    prompt.Show(text + QString::number(code), kCaption, PromptButtons::kOk, PromptIcon::kNone);
}

}  // namespace

// The explicit length is needed because the bytes begin with zeros; built from the literal alone,
// the array would end at the first zero.
QByteArray JetSignaturePrefix() { return QByteArray("\x00\x01\x00\x00Standard Je", kDataFileMarkerSize); }

QByteArray DataFileMarker() { return QByteArray("\x80Trelmoskavin2.", kDataFileMarkerSize); }

// A head shorter than 15 bytes yields a shorter prefix, which equals neither and gives false.
bool HasDataFileHead(const QByteArray& head) {
    const QByteArray start = head.left(kDataFileMarkerSize);
    return start == JetSignaturePrefix() || start == DataFileMarker();
}

bool RestoreJetSignature(const QString& path) {
    if (path.isEmpty()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return false;
    const QByteArray head = file.read(kDataFileMarkerSize);
    if (head == JetSignaturePrefix()) return true;
    if (head != DataFileMarker()) return false;
    const QByteArray signature = JetSignaturePrefix();
    // Seeks back to offset 0, since reading the head moved the position 15 bytes on.
    if (!file.seek(0) || file.write(signature) != signature.size() || !file.flush()) return false;
    return true;
}

bool WriteDataFileMarker(const QString& path, Prompt& prompt, const QString& tempFolder) {
    const QString folder = tempFolder.isEmpty() ? DataFolder() : tempFolder;
    const QString tempPath = folder + u'/' + kTempFileName;

    // An empty path reports ENOENT through the same prompt as a failed copy.
    int code = path.isEmpty() ? ENOENT : CopyReplacing(path, tempPath);
    if (code != 0) {
        ShowCopyError(prompt, kReadCopyFailed, code);
        return false;
    }
    {
        QFile temp(tempPath);
        // The copy is opened without truncation, so writing the marker overwrites only the first
        // 15 bytes and keeps the rest. Failures here return false without a prompt and leave the
        // copy behind.
        if (!temp.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return false;
        const QByteArray marker = DataFileMarker();
        if (temp.write(marker) != marker.size() || !temp.flush()) return false;
    }
    code = CopyBackAtomically(tempPath, path);
    if (code != 0) {
        ShowCopyError(prompt, kWriteCopyFailed, code);
        return false;
    }
    QFile::remove(tempPath);
    return true;
}

}  // namespace quorvan
