#include "controls/desktop_opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace quorvan {

bool DesktopOpener::OpenLink(const QUrl& url) {
    return IsOpenableLink(url) && QDesktopServices::openUrl(url);
}

bool DesktopOpener::OpenLocalPath(const QString& path) {
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool DesktopOpener::ShowInFolder(const QString& filePath) {
    if (filePath.isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
}

}  // namespace quorvan
