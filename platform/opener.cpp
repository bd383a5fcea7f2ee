#include "platform/opener.h"

namespace quorvan {

namespace {

Opener* g_opener = nullptr;

}  // namespace

Opener& CurrentOpener() {
    static NullOpener none;
    return g_opener ? *g_opener : none;
}

void SetOpener(Opener* opener) { g_opener = opener; }

bool IsOpenableLink(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"mailto") return !url.path().isEmpty();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool OpenLinkText(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return IsOpenableLink(url) && CurrentOpener().OpenLink(url);
}

}  // namespace quorvan
