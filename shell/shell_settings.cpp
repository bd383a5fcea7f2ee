/*
 * Each getter and setter builds a fresh SettingsFile from the data folder's INI file, so every
 * read sees the file as it is on disk at that moment and nothing is kept between calls. A setter
 * reads the whole file, changes only its own keys and saves the file whole, so keys it does not
 * touch are written back unchanged.
 */
#include "shell/shell_settings.h"

#include "platform/paths.h"
#include "shell/settings_file.h"

namespace quorvan {

namespace {

const QString kSettingsFile = QStringLiteral("Quorvan.ini");
const QString kCourseFilePath = QStringLiteral("SofTware/Ostrane/Quorvan/path/CourseFilePath");
const QString kApplicationLook = QStringLiteral("ApplicationLook");
const QString kWebStartPage = QStringLiteral("WebStartPage");
const QString kMainWindowGeometry = QStringLiteral("MainWindow/Geometry");
const QString kMainWindowState = QStringLiteral("MainWindow/State");

// An INI file of the data folder, never the desktop's settings store: a data folder is self-contained.
SettingsFile Settings() { return SettingsFile(ShellSettings::FilePath()); }

}  // namespace

QString ShellSettings::FilePath() { return DataFilePath(kSettingsFile); }

QString ShellSettings::LastCourseFilePath() { return Settings().Text(kCourseFilePath); }

void ShellSettings::SetLastCourseFilePath(const QString& path) {
    SettingsFile settings = Settings();
    settings.SetText(kCourseFilePath, path);
    settings.Save();
}

int ShellSettings::ApplicationLook() {
    const SettingsFile settings = Settings();
    // An absent key gives the default before any text is parsed; a present key whose text is not
    // an integer, such as "abc" or a list (which Text gives as ""), also falls back through `ok`.
    if (!settings.Contains(kApplicationLook)) return kDefaultLook;
    bool ok = false;
    const int look = settings.Text(kApplicationLook).toInt(&ok);
    return ok ? look : kDefaultLook;
}

void ShellSettings::SetApplicationLook(int look) {
    SettingsFile settings = Settings();
    settings.SetInt(kApplicationLook, look);
    settings.Save();
}

QString ShellSettings::WebStartPage() { return Settings().Text(kWebStartPage); }

QByteArray ShellSettings::MainWindowGeometry() { return Settings().Bytes(kMainWindowGeometry); }

QByteArray ShellSettings::MainWindowState() { return Settings().Bytes(kMainWindowState); }

// Both keys go into one read and one Save, so geometry and state are always written together.
void ShellSettings::SetMainWindowPlacement(const QByteArray& geometry, const QByteArray& state) {
    SettingsFile settings = Settings();
    settings.SetBytes(kMainWindowGeometry, geometry);
    settings.SetBytes(kMainWindowState, state);
    settings.Save();
}

}  // namespace quorvan
