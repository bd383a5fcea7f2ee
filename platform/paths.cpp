#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvan {

namespace {

QString WritableFolderPath() {
    const QString home = qEnvironmentVariable("QUORVAN_HOME");
    if (!home.isEmpty()) return QDir::cleanPath(QDir(home).absolutePath());
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules require.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/quorvan"));
}

}  // namespace

QString DataFolder() {
    const QString folder = WritableFolderPath();
    // The folder holds the users store and backups of timetables: made private to its owner when this
    // program creates it.
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

QString DataFilePath(const QString& fileName) { return DataFolder() + u'/' + fileName; }

void EnsureRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString folder = DataFilePath(QStringLiteral("runtime"));
    const QByteArray native = QFile::encodeName(folder);
    ::mkdir(native.constData(), 0700);
    // Only a folder of our own, never a link, reachable by nobody else, serves.
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return;
    if ((info.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0) return;
    qputenv("XDG_RUNTIME_DIR", native);
}

QString ExecutableFolder() {
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(executable).absolutePath();
}

QString ReadOnlyDataFolder() {
    return QDir::cleanPath(ExecutableFolder() + QStringLiteral("/../share/quorvan"));
}

QString ReadOnlyDataFilePath(const QString& fileName) { return ReadOnlyDataFolder() + u'/' + fileName; }

}  // namespace quorvan
