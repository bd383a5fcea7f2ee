#pragma once
// The opener the desktop program installs: links, files and folders go to the desktop's default
// applications through QDesktopServices.

#include "platform/opener.h"

namespace quorvan {

class DesktopOpener : public Opener {
  public:
    bool OpenLink(const QUrl& url) override;
    bool OpenLocalPath(const QString& path) override;
    bool ShowInFolder(const QString& filePath) override;
};

}  // namespace quorvan
