#pragma once
// What the import tests share: an opener that records what it was asked to open, and the bytes every
// import log starts with.

#include <QByteArray>
#include <QStringList>
#include <QUrl>

#include "controls/opener.h"
#include "test_text.h"

namespace quorvan::testutil {

class RecordingOpener : public Opener {
  public:
    bool OpenLink(const QUrl&) override { return false; }
    bool OpenLocalPath(const QString& path) override {
        opened << path;
        return true;
    }
    bool ShowInFolder(const QString&) override { return false; }
    QStringList opened;
};

inline const QByteArray kLogHeader = QByteArray("\xEF\xBB\xBF") +
                                     Q(" 错误行列号                错误原因 \r\n    \r\n").toUtf8() +
                                     QByteArray(78, '-') + "\r\n\r\n";

}  // namespace quorvan::testutil
