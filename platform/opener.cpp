/*
 * Holds the program-wide opener and late prompt as plain pointers set at start-up, and routes
 * saved outputs and link texts through them.
 */
#include "platform/opener.h"

#include "platform/prompt.h"

namespace quorvan {

namespace {

Opener* g_opener = nullptr;
Prompt* g_latePrompt = nullptr;

void TellWhere(Prompt& prompt, const QString& where) {
    prompt.Message(where, QString(), PromptIcon::kInformation);
}

}  // namespace

// The fallback is a function-local static, so CurrentOpener never returns null.
Opener& CurrentOpener() {
    static NullOpener none;
    return g_opener ? *g_opener : none;
}

void SetOpener(Opener* opener) { g_opener = opener; }

Prompt* LatePrompt() { return g_latePrompt; }

void SetLatePrompt(Prompt* prompt) { g_latePrompt = prompt; }

// The callback captures where by value and looks up LatePrompt only when it runs, because the
// caller's prompt may be gone by then.
void OpenOrTellWhere(const QString& path, const QString& where, Prompt& prompt, Opener& opener) {
    const bool started = opener.OpenSavedPath(path, [where] {
        if (Prompt* late = LatePrompt()) TellWhere(*late, where);
    });
    if (!started) TellWhere(prompt, where);
}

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
