#pragma once
// The users store: the SQLite database "users.db" in the data folder, table UserInfo (name, parword,
// type), names unique, passwords only in their protected form. Every access opens the database for one
// read or one save and closes it again; a save is one transaction, so a failed save leaves the store as
// it was. When the store has not taken in a legacy users file yet and "User.dat" lies in the data folder,
// the first access imports its users once (protecting their passwords) before anything else, then renames
// the file "User.dat.imported" (owner-only), since it still holds the passwords in clear. A store that is
// there must pass SQLite's integrity check and hold its tables: only a store this program created may
// be without users. A new store file is readable by its owner only.

#include <QString>

#include "shell/users/presenters/password_hash.h"
#include "shell/users/presenters/user_info.h"

namespace quorvan {

class LegacyUserReader;

// Where an imported legacy users file is moved: its path + ".imported".
QString ImportedLegacyPath(const QString& legacyPath);

// Why an access failed. kConnect: the database could not be opened or set up, or the legacy file not be
// imported (`path` names the file concerned); kRead / kWrite: a statement of the read or the save failed.
struct UserStoreError {
    enum class Kind { kNone, kConnect, kRead, kWrite };
    Kind kind = Kind::kNone;
    QString path;
    QString source;
    QString description;

    bool Ok() const { return kind == Kind::kNone; }
};

class UserStore {
  public:
    // A store at `path` importing `legacyPath` through `legacyReader`. Without a reader a legacy file is
    // refused, never skipped: its users expect to be asked for a password.
    UserStore(QString path, QString legacyPath, LegacyUserReader* legacyReader);

    // The cost of the hashes the store makes (the program keeps the interactive cost).
    void SetPasswordCost(PasswordCost cost) { cost_ = cost; }
    const QString& Path() const { return path_; }
    const QString& LegacyPath() const { return legacyPath_; }

    // Appends every stored user to `users` with InsertUserSorted.
    UserStoreError ReadAll(UserList& users);

    // One transaction, statements in this order: the users of `deleted` are deleted by name, those of
    // `added` inserted and those of `updated` get their password and type rewritten, each group in list
    // order. The passwords of `added` and `updated` are the typed ones; the store protects them. An added
    // name that is already stored fails the save.
    // An updated name that is no longer stored fails the save too.
    UserStoreError Save(const UserList& deleted, const UserList& added, const UserList& updated);

    // True once after a legacy users file was imported (and renamed): the administrator is to be told
    // that the renamed file holds clear-text passwords and may be deleted.
    bool TakeLegacyNotice();

  private:
    QString path_;
    QString legacyPath_;
    LegacyUserReader* legacyReader_ = nullptr;
    PasswordCost cost_ = PasswordCost::kInteractive;
};

}  // namespace quorvan
