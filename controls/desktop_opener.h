#pragma once
// The opener the desktop program installs: links, files and folders go to the desktop's default
// applications through QDesktopServices. A saved output goes to the desktop's opener program instead
// ("xdg-open", started with the file's URL as its one argument, never through a shell), whose exit code
// tells whether an application took the file: an opener that exits with another code than 0, or
// cannot start, is reported as a late failure.

#include <memory>

#include "platform/opener.h"

namespace quorvan {

class DesktopOpener : public Opener {
  public:
    // `program`: the desktop's opener, found on the PATH unless given with its folder.
    explicit DesktopOpener(QString program = QStringLiteral("xdg-open"));

    bool OpenLink(const QUrl& url) override;
    bool OpenLocalPath(const QString& path) override;
    bool ShowInFolder(const QString& filePath) override;
    // False at once when the path is empty or the opener program is not there; otherwise starts it and
    // returns true without waiting for it.
    bool OpenSavedPath(const QString& path, std::function<void()> failedLater) override;

    // The openings whose opener program has not ended yet.
    int Running() const { return *running_; }

  private:
    QString program_;
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
};

}  // namespace quorvan
