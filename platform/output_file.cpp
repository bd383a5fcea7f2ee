#include "platform/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/ignored_signal.h"

namespace quorvan {

namespace {

// ---- The temporary files an interrupt removes ----------------------------------------------------
//
// A fixed table the signal handler can walk without allocating or locking: a slot is claimed (state 1)
// while its name is copied in, and only a slot in state 2 is read by the handler. A slot holds the
// folder the temporary file was made in as an open descriptor, so that the file is removed from that
// folder even when the folder was moved or replaced since.

constexpr int kOutputSlots = 64;
constexpr size_t kOutputSlotBytes = 4096;

struct TemporarySlot {
    std::atomic<int> state{0};  // 0 free, 1 being filled, 2 live
    int folder = -1;
    char name[kOutputSlotBytes];
};

TemporarySlot g_outputSlots[kOutputSlots];
constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_previousActions[3];

void RemoveLiveTemporaries() {
    for (TemporarySlot& slot : g_outputSlots) {
        if (slot.state.load(std::memory_order_acquire) == 2) ::unlinkat(slot.folder, slot.name, 0);
    }
}

int InterruptIndex(int signal) {
    for (int i = 0; i < 3; ++i)
        if (kInterruptSignals[i] == signal) return i;
    return -1;
}

// Removes the temporary files, then lets the signal do what it did before: a handler of the program's
// own is called; otherwise the earlier disposition comes back and the signal is raised again, so the
// program ends as the signal says.
void OnInterrupt(int signal, siginfo_t* info, void* context) {
    const int saved = errno;
    RemoveLiveTemporaries();
    const int index = InterruptIndex(signal);
    if (index >= 0) {
        const struct sigaction& previous = g_previousActions[index];
        if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
            previous.sa_sigaction(signal, info, context);
        } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signal);
        } else {
            ::sigaction(signal, &previous, nullptr);
            ::raise(signal);
        }
    }
    errno = saved;
}

// Hooks each interrupt signal once, when a temporary file is registered while the signal is not
// ignored: a signal the program was told to ignore (nohup, a background job) stays ignored, and one it
// takes back later is hooked at the next registration.
void InstallInterruptCleanup() {
    static std::mutex mutex;
    static bool hooked[3] = {};
    const std::lock_guard lock(mutex);
    for (int i = 0; i < 3; ++i) {
        if (hooked[i]) continue;
        if (SignalIgnored(kInterruptSignals[i])) continue;
        struct sigaction previous {};
        if (::sigaction(kInterruptSignals[i], nullptr, &previous) != 0) continue;
        g_previousActions[i] = previous;
        struct sigaction action {};
        action.sa_sigaction = &OnInterrupt;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        hooked[i] = ::sigaction(kInterruptSignals[i], &action, nullptr) == 0;
    }
}

int RegisterTemporary(int folder, const QByteArray& name) {
    if (static_cast<size_t>(name.size()) >= kOutputSlotBytes) return -1;
    InstallInterruptCleanup();
    for (int i = 0; i < kOutputSlots; ++i) {
        int expected = 0;
        if (!g_outputSlots[i].state.compare_exchange_strong(expected, 1)) continue;
        g_outputSlots[i].folder = folder;
        std::memcpy(g_outputSlots[i].name, name.constData(), static_cast<size_t>(name.size()) + 1);
        g_outputSlots[i].state.store(2, std::memory_order_release);
        return i;
    }
    return -1;
}

void ReleaseTemporary(int slot) {
    if (slot >= 0) g_outputSlots[slot].state.store(0, std::memory_order_release);
}

// ---- Checks ----------------------------------------------------------------------------------------

QString RefusalText(const QString& path, const QString& reason) {
    return QStringLiteral("不能写入") + path + u':' + reason;
}

const char* ExtensionOf(OutputKind kind) {
    switch (kind) {
        case OutputKind::kPdf:
            return ".pdf";
        case OutputKind::kWebPage:
            return ".html";
        default:
            return ".xlsx";
    }
}

// A name's extension: from its last dot on, "" when it has none.
QString TextExtensionOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

QString ExtensionRefusal(OutputKind kind, const QString& ownName) {
    switch (kind) {
        case OutputKind::kText: {
            const QString extension = TextExtensionOf(ownName);
            return extension.isEmpty() ? QStringLiteral("日志文件不能有扩展名")
                                       : QStringLiteral("日志文件的扩展名只能是") + extension;
        }
        case OutputKind::kPdf:
            return QStringLiteral("PDF文件的扩展名只能是.pdf");
        case OutputKind::kWebPage:
            return QStringLiteral("网页文件的扩展名只能是.html");
        default:
            return QStringLiteral("工作簿文件的扩展名只能是.xlsx");
    }
}

QString NameOf(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// Whether a file name fits a file kind: the kind's extension after at least one character. A log takes
// any name of its own; the file a link in its place leads to must carry the same extension as that name
// (`ownName`), so that a log is only ever written over a log.
bool NameFits(const QString& name, OutputKind kind, const QString& ownName) {
    if (kind == OutputKind::kFolder) return true;
    if (kind == OutputKind::kText)
        return TextExtensionOf(name).compare(TextExtensionOf(ownName), Qt::CaseInsensitive) == 0;
    const QLatin1String extension(ExtensionOf(kind));
    return name.endsWith(extension, Qt::CaseInsensitive) && name.size() > extension.size();
}

bool SameFile(const struct stat& a, const QString& other) {
    struct stat b {};
    if (other.isEmpty() || ::stat(QFile::encodeName(other).constData(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the folder of the new file `file` (or of a folder to be made) lets the user write in it: ""
// or the refusal, naming `shown` and, after the reason, `linkedTo`. A folder to be made counts from its
// nearest existing ancestor.
QString FolderRefusal(const QString& shown, const QString& linkedTo, const QString& file, bool makeMissing) {
    QString folder = QFileInfo(file).absolutePath();
    struct stat info {};
    while (::stat(QFile::encodeName(folder).constData(), &info) != 0) {
        if (!makeMissing || errno != ENOENT) return RefusalText(shown, OutputErrorReason(ENOENT) + linkedTo);
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder) break;
        folder = parent;
    }
    if (!S_ISDIR(info.st_mode)) return RefusalText(shown, OutputErrorReason(ENOTDIR) + linkedTo);
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return RefusalText(shown, OutputErrorReason(errno) + linkedTo);
    return QString();
}

// The folder a file of `path` is in, as the path names it.
QString FolderOfOutput(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

bool FolderIsFull(const QString& path) {
    struct statvfs info {};
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::statvfs(folder.constData(), &info) == 0 && info.f_bavail == 0;
}

}  // namespace

QString OutputTargetOf(const QString& path) {
    QString current = path;
    // As many links as the kernel follows; past them stat() tells ELOOP and the target is refused.
    for (int hop = 0; hop < 40; ++hop) {
        const QByteArray native = QFile::encodeName(current);
        struct stat info {};
        if (::lstat(native.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        QByteArray link(PATH_MAX, '\0');
        const ssize_t size = ::readlink(native.constData(), link.data(), static_cast<size_t>(link.size()));
        if (size <= 0) return current;
        link.truncate(size);
        const QString next = QFile::decodeName(link);
        // A relative link counts from the folder holding the link, taken as written (no ".." folded
        // away, which a link among the folders would change).
        current = next.startsWith(u'/') ? next : current.left(current.lastIndexOf(u'/') + 1) + next;
    }
    return current;
}

QString CheckOutputPath(const QString& path, OutputKind kind, const QString& openedTimetable,
                        const QString& importedSheet) {
    if (path.isEmpty()) return RefusalText(path, QStringLiteral("没有给出文件名"));
    const bool folderKind = kind == OutputKind::kFolder;
    if (!folderKind) {
        const QString name = NameOf(path);
        if (name.isEmpty() || name == u'.' || name == QStringLiteral(".."))
            return RefusalText(path, QStringLiteral("这是一个文件夹,请给出文件名"));
        if (!NameFits(name, kind, name)) return RefusalText(path, ExtensionRefusal(kind, name));
    }
    // What is checked from here on is the file the write lands on, wherever a link leads; every
    // refusal of a link names that file.
    const QString target = OutputTargetOf(path);
    const QString linkedTo = target == path ? QString() : QStringLiteral("(链接到") + target + u')';
    const auto refuse = [&](const QString& reason) { return RefusalText(path, reason + linkedTo); };
    const QString extensionRefusal = NameFits(NameOf(target), kind, NameOf(path))
                                         ? QString()
                                         : refuse(ExtensionRefusal(kind, NameOf(path)));
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno != ENOENT) return refuse(OutputErrorReason(errno));
        if (!extensionRefusal.isEmpty()) return extensionRefusal;
        return FolderRefusal(path, linkedTo, target, folderKind);
    }
    if (SameFile(info, openedTimetable)) return refuse(QStringLiteral("这是打开的课程表文件"));
    if (SameFile(info, importedSheet)) return refuse(QStringLiteral("这是正在导入的表格文件"));
    if (folderKind) {
        if (!S_ISDIR(info.st_mode)) return refuse(QStringLiteral("这不是一个文件夹"));
        if (::access(QFile::encodeName(path).constData(), W_OK | X_OK) != 0)
            return refuse(OutputErrorReason(errno));
        return QString();
    }
    if (S_ISDIR(info.st_mode)) return refuse(QStringLiteral("这是一个文件夹,请给出文件名"));
    if (!S_ISREG(info.st_mode)) return refuse(QStringLiteral("这不是一个普通文件(设备、管道等不能写入)"));
    if (!extensionRefusal.isEmpty()) return extensionRefusal;
    // A file without any write permission is the user's wish to keep it, whoever may override it.
    if ((info.st_mode & 0222) == 0 || ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return refuse(QStringLiteral("文件是只读的"));
    return FolderRefusal(path, linkedTo, target, false);
}

QString OutputErrorReason(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("磁盘空间不足");
        case EACCES:
        case EPERM:
            return QStringLiteral("没有写入权限");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("文件夹不存在");
        case EROFS:
            return QStringLiteral("磁盘是只读的");
        case EISDIR:
            return QStringLiteral("这是一个文件夹");
        case ENAMETOOLONG:
            return QStringLiteral("文件名太长");
        case ELOOP:
            return QStringLiteral("符号链接的层数太多");
        case EFBIG:
            return QStringLiteral("文件太大");
        case ENOMEM:
            return QStringLiteral("内存不足");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("打开的文件太多");
        case EIO:
            return QStringLiteral("磁盘读写出错");
        default:
            return QStringLiteral("系统错误代码 %1").arg(systemError);
    }
}

QString OutputFailureLine(const QString& path, const QString& reason) {
    return QStringLiteral("写入文件") + path + QStringLiteral("失败:") + reason;
}

OutputFile::OutputFile(const QString& path, OutputKind kind, const QString& openedTimetable,
                       const QString& importedSheet)
    : target_(OutputTargetOf(path)),
      kind_(kind),
      openedTimetable_(openedTimetable),
      importedSheet_(importedSheet) {
    error_ = CheckOutputPath(path, kind, openedTimetable, importedSheet);
    if (!error_.isEmpty()) return;
    // A link writes the file it leads to (made when it is not there yet) and stays a link.
    struct stat existing {};
    const bool replacing = ::stat(QFile::encodeName(target_).constData(), &existing) == 0;
    // Beside the target in the folder as its path names it, so that the rename stays within one file
    // system. The folder is held open: the temporary file is made, renamed and removed in that folder
    // even when it is moved or replaced meanwhile, so it is never left behind. The temporary name stays
    // within the file system's 255 bytes whatever the target's name.
    const qsizetype slash = target_.lastIndexOf(u'/');
    folder_ =
        ::open(QFile::encodeName(FolderOfOutput(target_)).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        error_ = OutputFailureLine(target_, OutputErrorReason(errno));
        return;
    }
    const QString prefix = target_.left(slash + 1) + u'.' + target_.mid(slash + 1).left(60) + u'.';
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString candidate = prefix;
        for (int i = 0; i < 6; ++i)
            candidate += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
        const QByteArray name = QFile::encodeName(candidate.mid(slash + 1));
        // Created with 0666: the kernel takes the umask off, which is the mode a new file gets.
        const int fd = ::openat(folder_, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            error_ = OutputFailureLine(target_, OutputErrorReason(errno));
            return;
        }
        if (replacing) ::fchmod(fd, existing.st_mode & 07777);
        ::close(fd);
        temporary_ = candidate;
        temporaryName_ = name;
        slot_ = RegisterTemporary(folder_, name);
        return;
    }
    error_ = OutputFailureLine(target_, OutputErrorReason(EEXIST));
}

OutputFile::~OutputFile() {
    Discard();
    if (folder_ >= 0) ::close(folder_);
}

void OutputFile::Discard() {
    if (!temporaryName_.isEmpty()) {
        ::unlinkat(folder_, temporaryName_.constData(), 0);
        // A writer that opened the temporary file by its path after its folder was replaced made it
        // in the new folder: that one goes too.
        ::unlink(QFile::encodeName(temporary_).constData());
    }
    ReleaseTemporary(slot_);
    slot_ = -1;
    temporary_.clear();
    temporaryName_.clear();
}

QString OutputFile::Fail(const QString& reason) {
    // A writer that failed while the disk is full failed because of it, whatever it says.
    error_ = OutputFailureLine(target_, FolderIsFull(target_) ? OutputErrorReason(ENOSPC) : reason);
    Discard();
    return error_;
}

// "" while the target's folder, as its path names it, is still the folder the temporary file is in;
// else the refusal.
QString OutputFile::FolderRefusal() const {
    struct stat named {};
    struct stat held {};
    if (::stat(QFile::encodeName(FolderOfOutput(target_)).constData(), &named) != 0)
        return RefusalText(target_, OutputErrorReason(ENOENT));
    if (::fstat(folder_, &held) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino)
        return RefusalText(target_, QStringLiteral("文件夹已被移走或替换"));
    return QString();
}

QString OutputFile::Commit() {
    if (!error_.isEmpty()) return error_;
    if (temporaryName_.isEmpty()) return error_ = OutputFailureLine(target_, OutputErrorReason(ENOENT));
    const int fd = ::openat(folder_, temporaryName_.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (fd >= 0) ::close(fd);
        return Fail(OutputErrorReason(error));
    }
    ::close(fd);
    // What lies at the target may have changed while the content was written: a link to the opened
    // timetable, a FIFO, a folder that went away or was moved or replaced.
    QString refused = CheckOutputPath(target_, kind_, openedTimetable_, importedSheet_);
    if (refused.isEmpty()) refused = FolderRefusal();
    if (!refused.isEmpty()) {
        error_ = refused;
        Discard();
        return error_;
    }
    const QByteArray targetName = QFile::encodeName(target_.mid(target_.lastIndexOf(u'/') + 1));
    if (::renameat(folder_, temporaryName_.constData(), folder_, targetName.constData()) != 0)
        return Fail(OutputErrorReason(errno));
    // Renamed first, released after: an interrupt in between removes a name that no longer exists.
    ReleaseTemporary(slot_);
    slot_ = -1;
    temporary_.clear();
    temporaryName_.clear();
    return QString();
}

QString OutputFile::CommitBytes(QByteArrayView bytes) {
    if (!error_.isEmpty()) return error_;
    const int fd = ::openat(folder_, temporaryName_.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return Fail(OutputErrorReason(errno));
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            ::close(fd);
            return Fail(OutputErrorReason(error));
        }
        done += written;
    }
    if (::close(fd) != 0) return Fail(OutputErrorReason(errno));
    return Commit();
}

QString WriteDataFile(const QString& path, QByteArrayView bytes) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode) &&
        ::unlink(native.constData()) != 0)
        return RefusalText(path, OutputErrorReason(errno));
    OutputFile file(path, OutputKind::kText, QString());
    if (!file.Error().isEmpty()) return file.Error();
    return file.CommitBytes(bytes);
}

int LiveOutputTemporaries() {
    int live = 0;
    for (const TemporarySlot& slot : g_outputSlots)
        if (slot.state.load() == 2) ++live;
    return live;
}

}  // namespace quorvan
