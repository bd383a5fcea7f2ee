#pragma once
// The program: start-up in its fixed order (program folder, start counter, settings, the one document,
// appearance settings, pinyin table, login, interface font, main window, last timetable, then the main
// window shows, once, with the timetable open and in its last placement), the one way
// of opening a timetable interactively, and closing the open one together with its forms. The services
// that show things (prompts, the file dialog, the login) are given to it, so tests run it with scripted
// answers.

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "shell/command_handlers.h"
#include "shell/users/presenters/user_login.h"

namespace quorvan {

class CCourseDoc;
class CMainFrame;
class CourseFileChooser;
class JetTimetableReader;
class Prompt;

struct ShellServices {
    Prompt* prompt = nullptr;            // a message box when null
    CourseFileChooser* files = nullptr;  // the program's file dialog when null
    JetTimetableReader* jet = nullptr;   // the file road's own when null
    // The login dialog: true when it ended with OK. The program's login dialog when not given.
    std::function<bool()> login;
    // The forms and dialogs of the ribbon. The appearance dialogs, user management and the scheduling
    // dialog are added unless given here.
    CommandHandlers handlers;
    // Shows the scheduling dialog's result timetable; its button stays disabled while none is given.
    std::function<void(QWidget* parent, const CCourseDoc& doc)> resultViewer;
    // The folder of the read-only data (pinyin table, fonts, icon); the installed one when empty.
    QString readOnlyFolder;
};

class CCourseApp {
  public:
    explicit CCourseApp(ShellServices services = ShellServices());
    ~CCourseApp();
    CCourseApp(const CCourseApp&) = delete;
    CCourseApp& operator=(const CCourseApp&) = delete;

    // Start-up; `arguments` are the command line's without the program. False ends the program before
    // its event loop (login not confirmed, pinyin table unreadable).
    bool InitInstance(const QStringList& arguments);
    // Shut-down; returns the exit code.
    int ExitInstance(int exitCode);
    // The exit status of a start-up that ended before the event loop: 1 when the users store could not
    // be read, 0 otherwise (a cancelled login, say).
    int StartExitStatus() const { return startExitStatus_; }

    // Opens a timetable file: asks to close an open one first (No keeps it and returns false), loads
    // the file under the wait cursor, then records it as the last timetable and retitles the main window;
    // a failure is shown with its reason and changes neither.
    bool OpenCourseFile(const QString& path);
    // Closes the open timetable: its forms first (all but a frame titled "隐藏"), then the document,
    // asking whether to save changes. False when none was open, on Cancel and when the save failed.
    bool CloseCourseFile();
    // The about box.
    void OnAppAbout();

    CCourseDoc* Doc() const;
    CMainFrame* MainFrame() const { return mainFrame_; }
    Prompt& GetPrompt() const { return *prompt_; }
    CourseFileChooser& Files() const { return *files_; }
    const CommandHandlers& Handlers() const { return services_.handlers; }
    QString ReadOnlyFolder() const;
    // The font of the ribbon and menus: the desktop's font 1.6 times as high, face "宋体".
    const QFont& MenuFont() const { return menuFont_; }
    // Who logged in; nobody when no user is recorded or the login was given by the caller.
    const SessionUser& LoggedIn() const { return loggedIn_; }

  private:
    friend class CMainFrame;
    // The main window's end: the document goes with it.
    void FrameDestroyed();
    bool RunLoginDialog();
    void AddProgramDialogs();

    ShellServices services_;
    std::unique_ptr<Prompt> ownPrompt_;
    std::unique_ptr<CourseFileChooser> ownFiles_;
    std::unique_ptr<JetTimetableReader> ownJet_;
    Prompt* prompt_ = nullptr;
    CourseFileChooser* files_ = nullptr;
    CMainFrame* mainFrame_ = nullptr;
    QFont menuFont_;
    SessionUser loggedIn_;
    int startExitStatus_ = 0;
};

// The one document of the process, from start-up until the main window is destroyed; null outside.
CCourseDoc* TheDocument();
// The program object while it exists.
CCourseApp* TheApp();

// The start counter of "course.ini" in the data folder (section "qidong", key "cishu"; 0 when absent).
int ReadStartCounter();

}  // namespace quorvan
