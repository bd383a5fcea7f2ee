/*
 * Points fontconfig at the shipped configuration through the environment, leaving a variable that
 * is already set in place.
 */
#include "shell/font_config.h"

#include <QFile>

#include "platform/paths.h"

namespace quorvan {

void UseShippedFontConfig() {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) return;
    const QString file = ReadOnlyDataFilePath(QStringLiteral("fonts.conf"));
    if (QFile::exists(file)) qputenv("FONTCONFIG_FILE", QFile::encodeName(file));
}

}  // namespace quorvan
