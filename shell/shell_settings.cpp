#include "shell/shell_settings.h"

#include <QSettings>

namespace quorvan {

namespace {

const QString kOrganisation = QStringLiteral("Quorvan");
const QString kApplication = QStringLiteral("Quorvan");
const QString kCourseFilePath = QStringLiteral("SofTware/Ostrane/Quorvan/path/CourseFilePath");
const QString kApplicationLook = QStringLiteral("ApplicationLook");
const QString kWebStartPage = QStringLiteral("WebStartPage");

QSettings Settings() { return QSettings(kOrganisation, kApplication); }

}  // namespace

QString ShellSettings::LastCourseFilePath() { return Settings().value(kCourseFilePath).toString(); }

void ShellSettings::SetLastCourseFilePath(const QString& path) { Settings().setValue(kCourseFilePath, path); }

int ShellSettings::ApplicationLook() {
    bool ok = false;
    const int look = Settings().value(kApplicationLook, kDefaultLook).toInt(&ok);
    return ok ? look : kDefaultLook;
}

void ShellSettings::SetApplicationLook(int look) { Settings().setValue(kApplicationLook, look); }

QString ShellSettings::WebStartPage() { return Settings().value(kWebStartPage).toString(); }

}  // namespace quorvan
