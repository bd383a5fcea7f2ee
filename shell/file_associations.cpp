/*
 * Makes the program the user's default application for both timetable types: the list's folder is
 * created if needed, the list is read as an INI file, both types are set to the program's entry,
 * and the file is saved.
 */
#include "shell/file_associations.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/ini_file.h"

namespace quorvan {

QString UserMimeAppsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/mimeapps.list");
}

bool SetFileAssociations(const QString& mimeAppsPath) {
    QDir().mkpath(QFileInfo(mimeAppsPath).absolutePath());
    IniFile file(mimeAppsPath);
    const QString section = QStringLiteral("Default Applications");
    // The value is the desktop entry followed by a semicolon, the separator of entries in that
    // list format.
    const QString entry = QString::fromUtf16(kDesktopEntry) + u';';
    file.SetText(section, QString::fromUtf16(kRuzMimeType), entry);
    file.SetText(section, QString::fromUtf16(kQvMimeType), entry);
    return file.Save();
}

}  // namespace quorvan
