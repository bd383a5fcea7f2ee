#pragma once
// Everything the program hands to the desktop goes through one Opener: web and mail links, local files
// and folders. The program installs the desktop one (controls/desktop_opener.h) at start-up; until then, and
// in tests, the current opener does nothing, so no test can start a browser or a file manager. Links are
// passed on only for the schemes http, https and mailto; a command line is never built from a path. A
// saved output that is not opened (at once or later) has its place told to the user.

#include <QString>
#include <QUrl>
#include <functional>

namespace quorvan {

class Prompt;

class Opener {
  public:
    virtual ~Opener() = default;
    // A web or mail link, already checked with IsOpenableLink.
    virtual bool OpenLink(const QUrl& url) = 0;
    // A local file or folder, opened with the desktop's default application.
    virtual bool OpenLocalPath(const QString& path) = 0;
    // The folder that holds the file, opened in the file manager.
    virtual bool ShowInFolder(const QString& filePath) = 0;
    // A file or folder the program has just saved, opened as OpenLocalPath opens it; `failedLater` runs
    // (from the event loop, at most once) when the desktop started opening it and then could not, e.g.
    // when no application handles its type. Openers that cannot see such a failure never run it.
    virtual bool OpenSavedPath(const QString& path, std::function<void()> failedLater) {
        (void)failedLater;
        return OpenLocalPath(path);
    }
};

// Opens nothing and reports failure.
class NullOpener : public Opener {
  public:
    bool OpenLink(const QUrl&) override { return false; }
    bool OpenLocalPath(const QString&) override { return false; }
    bool ShowInFolder(const QString&) override { return false; }
};

// The opener in use; a NullOpener until SetOpener is called.
Opener& CurrentOpener();
// Installs an opener (not owned; it must outlive its use); nullptr goes back to the NullOpener.
void SetOpener(Opener* opener);

// The prompt that tells what the desktop reports after a command has returned (an opening that failed
// late), when the command's own prompt may be gone: the program's own, installed at start-up (not owned).
// None until then; such news is then dropped.
Prompt* LatePrompt();
void SetLatePrompt(Prompt* prompt);

// Opens a file or folder the program saved and, whenever it is not opened, tells `where` (the text that
// names the path): at once through `prompt` when opening cannot start, or through LatePrompt() when the
// desktop's opener fails after it started. Every saved output that is opened for the user goes through
// here.
void OpenOrTellWhere(const QString& path, const QString& where, Prompt& prompt, Opener& opener);

// True for a valid URL of scheme http, https or mailto (compared without regard to case).
bool IsOpenableLink(const QUrl& url);
// Parses a link text and opens it through the current opener when IsOpenableLink allows it; false
// otherwise or when the opener fails.
bool OpenLinkText(const QString& text);

}  // namespace quorvan
