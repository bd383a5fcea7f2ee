#pragma once
// The login users: the record of one user, the user types with their names, and the user list, kept in
// descending order of names (Z before A) compared as unsigned UTF-16 code units, exactly and with case.
// The list operations take the list first; names are exact.

#include <QString>
#include <vector>

namespace quorvan {

struct jgUserInfo {
    QString name;      // the login name; users are told apart by name
    int type = 0;      // one of the UserType values; stored and shown, read nowhere else
    QString password;  // in the store: the protected form; typed and not yet saved: the password itself
};

// The user types. The administrator types (0 and 1) may manage the users.
enum UserType : int {
    kUserSuperAdministrator = 0,
    kUserAdministrator = 1,
    kUserGuest = 2,
    kUserSubstitution = 3,
    kUserScheduling = 4,
    kUserStatistics = 5,
};

bool IsAdministratorType(int type);

using UserList = std::vector<jgUserInfo>;

// Inserts a copy before the first entry whose name is not greater than the record's: an equal name goes
// in front of the entries of that name; no duplicate check.
void InsertUserSorted(UserList& list, const jgUserInfo& record);
// The index of an entry with that name (any of several equal ones), or -1; a bisection search.
int FindUser(const UserList& list, const QString& name);
bool UserExists(const UserList& list, const QString& name);
// Removes the entry FindUser finds; false when there is none.
bool RemoveUserByName(UserList& list, const QString& name);

}  // namespace quorvan
