#pragma once
// The title of a file path as the main window shows it: the name after the last "\" (or, without one,
// the last "/"), and without its extension unless the extension is to be kept.

#include <QString>

namespace quorvan {

// The name of the path without its folder and, when keepExtension is false, cut at the name's last ".".
QString FileTitleOf(const QString& path, bool keepExtension);

// The main window's title for a timetable path: the application title, "--" and the path's title
// ("--" alone ends it when no file is named).
QString MainTitleFor(const QString& path);

}  // namespace quorvan
