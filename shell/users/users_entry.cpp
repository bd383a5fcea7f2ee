/*
 * Entry points that build the program's users store and run the login or the user-management
 * dialog on it. Each overload without a store makes a fresh one with ProgramUserStore and forwards
 * to the overload that takes a store.
 */
#include "shell/users/users_entry.h"

#include "platform/paths.h"
#include "shell/users/jet_legacy_user_reader.h"
#include "shell/users/login_dialog.h"
#include "shell/users/presenters/user_store.h"
#include "shell/users/user_info_dialog.h"

namespace quorvan {

UserStore ProgramUserStore() {
    // A function-local static, so the pointer held by every returned store stays valid for the
    // rest of the program and all stores share one reader.
    static JetLegacyUserReader legacyReader;
    return UserStore(DataFilePath(QStringLiteral("users.db")), DataFilePath(QStringLiteral("User.dat")),
                     &legacyReader);
}

std::optional<SessionUser> RunLogin(Prompt& prompt, QWidget* parent, bool* storeFailed) {
    UserStore store = ProgramUserStore();
    return RunLogin(store, prompt, QString(), parent, storeFailed);
}

std::optional<SessionUser> RunLogin(UserStore& store, Prompt& prompt, const QString& rememberedPath,
                                    QWidget* parent, bool* storeFailed) {
    CUserDengluDlg dialog(store, prompt, rememberedPath, parent);
    const int result = dialog.exec();
    // Written whether or not the dialog was accepted, so the caller can tell a failed store from a
    // cancel.
    if (storeFailed != nullptr) *storeFailed = dialog.Opened() == UserLogin::Opening::kFailed;
    if (result != QDialog::Accepted) return std::nullopt;
    return dialog.LoggedIn();
}

bool RunUserManagement(const SessionUser& who, Prompt& prompt, QWidget* parent) {
    UserStore store = ProgramUserStore();
    return RunUserManagement(store, who, prompt, parent);
}

bool RunUserManagement(UserStore& store, const SessionUser& who, Prompt& prompt, QWidget* parent) {
    if (!UserManagementAllowed(store, who, prompt)) return false;
    CUserInfoDlg dialog(store, prompt, parent);
    // The dialog's result is ignored: true says only that the check passed, not that anything was
    // saved or even read.
    dialog.exec();
    return true;
}

}  // namespace quorvan
