/*
 * Keeps user lists in descending ordinal order of names. InsertUserSorted finds each entry's place
 * by a linear scan, and FindUser bisects. The existence and removal calls both rely on FindUser,
 * so a list stays searchable only while it is built through InsertUserSorted.
 */
#include "shell/users/presenters/user_info.h"

#include "model/text_util.h"

namespace quorvan {

bool IsAdministratorType(int type) { return type == kUserSuperAdministrator || type == kUserAdministrator; }

void InsertUserSorted(UserList& list, const jgUserInfo& record) {
    auto at = list.begin();
    while (at != list.end() && CompareOrdinal(at->name, record.name) > 0) ++at;
    list.insert(at, record);
}

int FindUser(const UserList& list, const QString& name) {
    int lo = 0;
    int hi = static_cast<int>(list.size()) - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int order = CompareOrdinal(name, list[static_cast<size_t>(mid)].name);
        if (order == 0) return mid;
        // Descending order: a greater name lies towards the front.
        if (order > 0) {
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return -1;
}

bool UserExists(const UserList& list, const QString& name) { return FindUser(list, name) >= 0; }

bool RemoveUserByName(UserList& list, const QString& name) {
    const int index = FindUser(list, name);
    if (index < 0) return false;
    list.erase(list.begin() + index);
    return true;
}

}  // namespace quorvan
