#pragma once
// The program's own settings, in the INI file "Quorvan.ini" of the data folder: the timetable last opened or
// saved, the application look, the start page of the web view and the main window's last placement. Key names
// are those the program has always used; the path of the last timetable keeps its unusual capitalisation.

#include <QByteArray>
#include <QString>

namespace quorvan {

class ShellSettings {
  public:
    // The look used when none was chosen yet: Windows 7.
    static constexpr int kDefaultLook = 219;

    // The settings file.
    static QString FilePath();

    // The full path of the timetable last opened or saved; empty when none was recorded.
    static QString LastCourseFilePath();
    static void SetLastCourseFilePath(const QString& path);

    // The command id of the application look.
    static int ApplicationLook();
    static void SetApplicationLook(int look);

    // The page the web view opens; empty for none.
    static QString WebStartPage();

    // The main window's place, size and state (maximised or not) and the state of its bars, as it
    // was when the program last closed; empty before the first close.
    static QByteArray MainWindowGeometry();
    static QByteArray MainWindowState();
    static void SetMainWindowPlacement(const QByteArray& geometry, const QByteArray& state);
};

}  // namespace quorvan
