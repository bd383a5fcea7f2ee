/*
 * Builds the texts that name the program and a timetable file: the versioned application title, a
 * path's file title, and the main window's title made from both.
 */
#include "shell/file_title.h"

#include "shell/shell_texts.h"

namespace quorvan {

QString shell_text::VersionText() { return QStringLiteral("v" QUORVAN_VERSION); }

QString shell_text::AppTitle() { return QStringLiteral("Quorvan系统 ") + VersionText(); }

QString FileTitleOf(const QString& path, bool keepExtension) {
    // A backslash takes precedence over a slash: "a/b\c.ruz" gives "c.ruz". With neither, -1 + 1
    // starts the name at 0, the whole path.
    qsizetype separator = path.lastIndexOf(u'\\');
    if (separator < 0) separator = path.lastIndexOf(u'/');
    QString name = path.mid(separator + 1);
    if (!keepExtension) {
        const qsizetype dot = name.lastIndexOf(u'.');
        // Only the last dot cuts, so "a.b.ruz" becomes "a.b", and a name that is only ".ruz"
        // becomes empty.
        if (dot >= 0) name.truncate(dot);
    }
    return name;
}

QString MainTitleFor(const QString& path) {
    return shell_text::AppTitle() + QStringLiteral("--") + FileTitleOf(path, false);
}

QString OpenTimetableName(const QString& courseName, const QString& path) {
    return courseName.isEmpty() ? FileTitleOf(path, false) : courseName;
}

}  // namespace quorvan
