#pragma once
// The title of a file path as the main window shows it: the name after the last "\" (or, without one,
// the last "/"), and without its extension unless the extension is to be kept.

#include <QString>

namespace quorvan {

// The name of the path without its folder and, when keepExtension is false, cut at the name's last ".".
QString FileTitleOf(const QString& path, bool keepExtension);

// The name the closing question gives the open timetable: its course name, or, when it has none (as
// after opening a ".ruz" file), the title of its file as the main window shows it.
QString OpenTimetableName(const QString& courseName, const QString& path);

// The main window's title for a timetable path: the application title, "--" and the path's title
// ("--" alone ends it when no file is named).
QString MainTitleFor(const QString& path);

}  // namespace quorvan
