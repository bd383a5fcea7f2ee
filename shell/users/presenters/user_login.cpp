/*
 * Decides the login flow. Open loads the remembered names and then every user, and chooses whether
 * the dialog passes, asks or the program fails. Check then tests a typed name and password against
 * that list. A passed Check records the name in the remembered-names file and sets the session
 * user. The legacy-file notice is taken from the store once, either by the first administrator to
 * log in or by the user of an empty store.
 */
#include "shell/users/presenters/user_login.h"

#include <utility>

#include "platform/prompt.h"
#include "shell/users/presenters/access_error.h"
#include "shell/users/presenters/password_hash.h"
#include "shell/users/presenters/remembered_names.h"
#include "shell/users/presenters/user_store.h"
#include "shell/users/presenters/users_texts.h"

namespace quorvan {

UserLogin::UserLogin(UserStore& store, Prompt& prompt, QString rememberedPath)
    : store_(store),
      prompt_(prompt),
      rememberedPath_(rememberedPath.isEmpty() ? RememberedNamesPath() : std::move(rememberedPath)) {}

UserLogin::Opening UserLogin::Open() {
    // A damaged names file is dropped and written again, empty, so it never troubles a later start.
    if (!LoadRememberedNames(rememberedPath_, rememberedNames_)) {
        // The list is cleared before the rewrite, so the file written holds no names; the result
        // of that save is not checked.
        rememberedNames_.clear();
        SaveRememberedNames(rememberedPath_, rememberedNames_);
    }
    const UserStoreError error = store_.ReadAll(users_);
    if (error.kind == UserStoreError::Kind::kConnect) {
        // Without its users the program cannot go on.
        prompt_.Message(
            users_text::FatalOpenFailed() + error.path + users_text::FatalReason(error.description),
            users_text::FatalCaption(), PromptIcon::kError);
        // A second box shows the store path alone, with no caption or icon.
        prompt_.Message(error.path, QString(), PromptIcon::kNone);
        return Opening::kFailed;
    }
    if (!error.Ok()) {
        prompt_.Message(users_text::FatalReadFailed() + error.path, users_text::FatalCaption(),
                        PromptIcon::kError);
        ShowAccessError(prompt_, error.source, error.description);
        return Opening::kFailed;
    }
    // With at least one user the dialog must ask, and the legacy notice waits for an
    // administrator's login in Check.
    if (!users_.empty()) return Opening::kAsk;
    // Without users anyone administers the program: this user is the one to be told.
    TellAboutLegacyFile();
    return Opening::kPassed;
}

void UserLogin::TellAboutLegacyFile() {
    if (store_.TakeLegacyNotice()) {
        prompt_.Message(users_text::LegacyFileImported(ImportedLegacyPath(store_.LegacyPath())),
                        users_text::Hint(), PromptIcon::kWarning);
    }
}

bool UserLogin::Check(const QString& userName, const QString& password) {
    // With no recorded users, any name and password pass, and loggedIn_ stays nobody.
    if (users_.empty()) return true;
    if (userName.isEmpty()) {
        prompt_.Message(users_text::EnterUserName(), QString(), PromptIcon::kWarning);
        return false;
    }
    const int index = FindUser(users_, userName);
    if (index < 0) {
        prompt_.Message(users_text::NoSuchUser(), QString(), PromptIcon::kWarning);
        return false;
    }
    const jgUserInfo& user = users_[static_cast<size_t>(index)];
    if (!PasswordMatches(user.password, password)) {
        prompt_.Message(users_text::WrongPassword(), QString(), PromptIcon::kWarning);
        return false;
    }
    // Each name is remembered once, but the file is rewritten on every passed login, even when the
    // name was already listed.
    if (!rememberedNames_.contains(userName)) rememberedNames_.append(userName);
    // A names file that cannot be written is reported, and the login goes on.
    const QString saveError = SaveRememberedNames(rememberedPath_, rememberedNames_);
    if (!saveError.isEmpty()) ShowAccessError(prompt_, rememberedPath_, saveError);
    loggedIn_ = SessionUser{user.name, user.type};
    if (IsAdministratorType(user.type)) TellAboutLegacyFile();
    return true;
}

}  // namespace quorvan
