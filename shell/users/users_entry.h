#pragma once
// How the program reaches the users: the login at start-up and user management from the ribbon, both on
// the users store of the data folder.

#include <QString>
#include <optional>

#include "shell/users/presenters/user_login.h"
#include "shell/users/presenters/user_management.h"
#include "shell/users/presenters/user_store.h"

class QWidget;

namespace quorvan {

class Prompt;

// The users store of the program: "users.db" of the data folder, importing "User.dat" of the data folder
// once through the Jet database road.
UserStore ProgramUserStore();

// Runs the login dialog. The user who logged in (nobody, an empty name, when no user is recorded), or
// nothing when the program must end (cancelled, or the users store could not be read; `storeFailed`,
// when given, then tells which).
std::optional<SessionUser> RunLogin(Prompt& prompt, QWidget* parent = nullptr, bool* storeFailed = nullptr);
std::optional<SessionUser> RunLogin(UserStore& store, Prompt& prompt,
                                    const QString& rememberedPath = QString(), QWidget* parent = nullptr,
                                    bool* storeFailed = nullptr);

// The ribbon's "登陆用户管理": checks who may (UserManagementAllowed), then runs the user-management dialog.
// False when refused.
bool RunUserManagement(const SessionUser& who, Prompt& prompt, QWidget* parent = nullptr);
bool RunUserManagement(UserStore& store, const SessionUser& who, Prompt& prompt, QWidget* parent = nullptr);

}  // namespace quorvan
