#pragma once
// What the user-management dialog decides, without a window: the users as read, as shown, and the
// additions, changes and removals collected since the last save, which a save writes in one transaction.
// Every list is a user list in descending order of names and holds a name at most once. Messages and
// questions go through the given Prompt.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "shell/users/presenters/user_info.h"
#include "shell/users/presenters/user_login.h"

namespace quorvan {

class Prompt;
class UserStore;

// One entry of the type box, top to bottom.
struct UserTypeChoice {
    QString text;
    int type;
};
const std::vector<UserTypeChoice>& UserTypeChoices();

// The type as the user list shows it.
QString UserTypeListText(int type);

// Whether `who` may open user management: anybody while no user is stored, else a stored user of an
// administrator type (as the store holds that user now).
bool MayManageUsers(const UserList& stored, const SessionUser& who);

// Whether `who` may open user management now, asked of the store as it is now (so that a removed or
// demoted user loses the right). A refusal, or a store that cannot be read, is shown through the prompt.
bool UserManagementAllowed(UserStore& store, const SessionUser& who, Prompt& prompt);

class UserManagement {
  public:
    // One row of the user list, top to bottom. A row's key is the user's name.
    struct Row {
        QString name;
        QString password;  // always the mask
        QString typeText;
    };

    UserManagement(UserStore& store, Prompt& prompt) : store_(store), prompt_(prompt) {}

    // Reads every user into the loaded and shown lists. A store that cannot be opened is reported and
    // leaves the lists empty (true: the dialog opens); a failed read is reported and answers false (the
    // dialog closes as if cancelled).
    bool LoadUsers();

    // The rows, the users in ascending order of names.
    std::vector<Row> Rows() const;

    // Adds a user, or changes the password and type of a listed one (neither text trimmed). `type` is
    // the chosen type, none when no type is chosen. False, after a message or an unconfirmed question,
    // when nothing changed.
    bool AddUser(const QString& name, const QString& password, const QString& confirmation,
                 std::optional<int> type);

    // Removes the shown users of these names (the keys of the selected rows), without a question.
    void DeleteUsers(const QStringList& names);

    // Writes what changed since the last save in one transaction. True on success; on failure the error
    // is shown and every list stays as it was.
    bool SaveUsers();

    const UserList& LoadedUsers() const { return loadedUsers_; }
    const UserList& AddedUsers() const { return addedUsers_; }
    const UserList& UpdatedUsers() const { return updatedUsers_; }
    const UserList& DeletedUsers() const { return deletedUsers_; }
    const UserList& ShownUsers() const { return shownUsers_; }

  private:
    UserList loadedUsers_;   // as the store held them at opening or after the last save
    UserList addedUsers_;    // to insert at the next save
    UserList updatedUsers_;  // to get their password and type rewritten at the next save
    UserList deletedUsers_;  // to delete at the next save
    UserList shownUsers_;    // as they stand in the dialog
    UserStore& store_;
    Prompt& prompt_;
};

}  // namespace quorvan
