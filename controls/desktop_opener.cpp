/*
 * Hands links, files and folders to QDesktopServices, and starts a separate opener program for
 * saved outputs. Every started process shares running_ through a shared_ptr: it is raised before
 * the start and lowered once when the process finishes or fails to start, so Running() counts
 * openings not yet ended. The failure callback runs only then, after a crash, a nonzero exit code
 * or a failed start.
 */
#include "controls/desktop_opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace quorvan {

DesktopOpener::DesktopOpener(QString program) : program_(std::move(program)) {}

bool DesktopOpener::OpenLink(const QUrl& url) {
    return IsOpenableLink(url) && QDesktopServices::openUrl(url);
}

bool DesktopOpener::OpenLocalPath(const QString& path) {
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool DesktopOpener::ShowInFolder(const QString& filePath) {
    if (filePath.isEmpty()) return false;
    // Opens the file's folder, not the file itself.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
}

bool DesktopOpener::OpenSavedPath(const QString& path, std::function<void()> failedLater) {
    if (path.isEmpty()) return false;
    const QString program = QStandardPaths::findExecutable(program_);
    if (program.isEmpty()) return false;
    // The process ends on its own; it is deleted then, and never killed by the program.
    auto* process = new QProcess;
    process->setProgram(program);
    // A file URL, as the desktop services hand it over: never taken for an option of the opener.
    process->setArguments(
        {QString::fromUtf8(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded())});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // The lambda holds its own copy of the shared counter, so the count stays alive for as long as
    // a started process can still end.
    auto ended = [process, running = running_, failedLater = std::move(failedLater)](bool failed) {
        --*running;
        process->deleteLater();
        if (failed && failedLater) failedLater();
    };
    QObject::connect(process, &QProcess::finished, process, [ended](int code, QProcess::ExitStatus status) {
        ended(status != QProcess::NormalExit || code != 0);
    });
    // Only FailedToStart ends an opening here, since a process that never started emits no
    // finished signal to end it.
    QObject::connect(process, &QProcess::errorOccurred, process, [ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) ended(true);
    });
    // Raised before start(), so the decrement of an ending always follows its increment.
    ++*running_;
    process->start();
    return true;
}

}  // namespace quorvan
