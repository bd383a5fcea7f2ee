#pragma once
// What the login dialog decides, without a window: reading the users and the remembered names when it
// opens (passing at once when no user is recorded, failing on a users store that cannot be read), and
// checking a typed name and password. Every message goes through the given Prompt.

#include <QString>
#include <QStringList>

#include "shell/users/presenters/user_info.h"

namespace quorvan {

class Prompt;
class UserStore;

// Who is using the program: the user who logged in, or nobody (empty name) when no user was recorded.
struct SessionUser {
    QString name;
    int type = -1;

    bool IsNobody() const { return name.isEmpty(); }
};

class UserLogin {
  public:
    enum class Opening {
        kPassed,  // no user is recorded: the login passes before the dialog is seen
        kAsk,     // the dialog asks for a name and a password
        kFailed,  // the users store could not be read (already shown): the program ends
    };

    // `rememberedPath` is the remembered-names file ("old_user.xml" of the data folder by default).
    UserLogin(UserStore& store, Prompt& prompt, QString rememberedPath = QString());

    // Reads the remembered names, then every user.
    Opening Open();

    // Checks a typed name and password (neither trimmed). True when the login is passed; then a new name
    // has been appended to the remembered names and the file rewritten, and an administrator is told
    // once about a legacy users file that was imported (as is anyone passing a store without users). False,
    // after a message, when the dialog stays.
    bool Check(const QString& userName, const QString& password);

    const UserList& Users() const { return users_; }
    const QStringList& RememberedNames() const { return rememberedNames_; }
    // The user who logged in (nobody until Check passes, and when no user is recorded).
    const SessionUser& LoggedIn() const { return loggedIn_; }

  private:
    // The once-only notice about an imported legacy users file, for an administrator.
    void TellAboutLegacyFile();

    UserList users_;               // in descending order of names
    QStringList rememberedNames_;  // in file order, new names appended
    UserStore& store_;
    Prompt& prompt_;
    QString rememberedPath_;
    SessionUser loggedIn_;
};

}  // namespace quorvan
