#include "shell/shell_settings.h"

#include <QSettings>

#include "platform/paths.h"

namespace quorvan {

namespace {

const QString kSettingsFile = QStringLiteral("Quorvan.ini");
const QString kCourseFilePath = QStringLiteral("SofTware/Ostrane/Quorvan/path/CourseFilePath");
const QString kApplicationLook = QStringLiteral("ApplicationLook");
const QString kWebStartPage = QStringLiteral("WebStartPage");
const QString kMainWindowGeometry = QStringLiteral("MainWindow/Geometry");
const QString kMainWindowState = QStringLiteral("MainWindow/State");

// An INI file of the data folder, never the desktop's settings store: a data folder is self-contained.
QSettings Settings() { return QSettings(ShellSettings::FilePath(), QSettings::IniFormat); }

}  // namespace

QString ShellSettings::FilePath() { return DataFilePath(kSettingsFile); }

QString ShellSettings::LastCourseFilePath() { return Settings().value(kCourseFilePath).toString(); }

void ShellSettings::SetLastCourseFilePath(const QString& path) { Settings().setValue(kCourseFilePath, path); }

int ShellSettings::ApplicationLook() {
    bool ok = false;
    const int look = Settings().value(kApplicationLook, kDefaultLook).toInt(&ok);
    return ok ? look : kDefaultLook;
}

void ShellSettings::SetApplicationLook(int look) { Settings().setValue(kApplicationLook, look); }

QString ShellSettings::WebStartPage() { return Settings().value(kWebStartPage).toString(); }

QByteArray ShellSettings::MainWindowGeometry() { return Settings().value(kMainWindowGeometry).toByteArray(); }

QByteArray ShellSettings::MainWindowState() { return Settings().value(kMainWindowState).toByteArray(); }

void ShellSettings::SetMainWindowPlacement(const QByteArray& geometry, const QByteArray& state) {
    QSettings settings = Settings();
    settings.setValue(kMainWindowGeometry, geometry);
    settings.setValue(kMainWindowState, state);
}

}  // namespace quorvan
