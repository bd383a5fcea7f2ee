#pragma once
// Everything the program hands to the desktop goes through one Opener: web and mail links, local files
// and folders. The program installs the desktop one (controls/desktop_opener.h) at start-up; until then, and
// in tests, the current opener does nothing, so no test can start a browser or a file manager. Links are
// passed on only for the schemes http, https and mailto; a command line is never built from a path.

#include <QString>
#include <QUrl>

namespace quorvan {

class Opener {
  public:
    virtual ~Opener() = default;
    // A web or mail link, already checked with IsOpenableLink.
    virtual bool OpenLink(const QUrl& url) = 0;
    // A local file or folder, opened with the desktop's default application.
    virtual bool OpenLocalPath(const QString& path) = 0;
    // The folder that holds the file, opened in the file manager.
    virtual bool ShowInFolder(const QString& filePath) = 0;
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

// True for a valid URL of scheme http, https or mailto (compared without regard to case).
bool IsOpenableLink(const QUrl& url);
// Parses a link text and opens it through the current opener when IsOpenableLink allows it; false
// otherwise or when the opener fails.
bool OpenLinkText(const QString& text);

}  // namespace quorvan
