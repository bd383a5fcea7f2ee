#include "shell/users/presenters/user_management.h"

#include "platform/prompt.h"
#include "shell/users/presenters/access_error.h"
#include "shell/users/presenters/user_store.h"
#include "shell/users/presenters/users_texts.h"

namespace quorvan {

namespace {

// Puts the record into the list in place of an entry of the same name, else at its sorted place.
void PutUser(UserList& list, const jgUserInfo& record) {
    const int index = FindUser(list, record.name);
    if (index >= 0) {
        list[static_cast<size_t>(index)] = record;
    } else {
        InsertUserSorted(list, record);
    }
}

// A store that cannot be opened is "不能连接数据库:"; a failed statement shows the store's own error.
void ShowStoreError(Prompt& prompt, const UserStoreError& error) {
    if (error.kind == UserStoreError::Kind::kConnect) {
        prompt.Message(users_text::CannotConnect(), users_text::ErrorCaption(), PromptIcon::kWarning);
    } else {
        ShowAccessError(prompt, error.source, error.description);
    }
}

}  // namespace

const std::vector<UserTypeChoice>& UserTypeChoices() {
    static const std::vector<UserTypeChoice> choices = {
        {QStringLiteral("超级管理员"), kUserSuperAdministrator},
        {QStringLiteral("管理员"), kUserAdministrator},
        {QStringLiteral("排课/调课人员"), kUserScheduling},
        {QStringLiteral("代课员"), kUserSubstitution},
        {QStringLiteral("来宾"), kUserGuest},
        {QStringLiteral("统计人员"), kUserStatistics},
    };
    return choices;
}

QString UserTypeListText(int type) {
    // Guests and substitution clerks are shown as what they are: listing them as administrators would
    // misstate who may manage the users.
    switch (type) {
        case kUserSuperAdministrator:
        case kUserAdministrator:
            return QStringLiteral("管理员");
        case kUserGuest:
            return QStringLiteral("来宾");
        case kUserSubstitution:
            return QStringLiteral("代课员");
        case kUserScheduling:
            return QStringLiteral("排课人员");
        case kUserStatistics:
            return QStringLiteral("统计人员");
        default:
            return QString();
    }
}

bool MayManageUsers(const UserList& stored, const SessionUser& who) {
    if (stored.empty()) return true;
    const int index = FindUser(stored, who.name);
    return index >= 0 && IsAdministratorType(stored[static_cast<size_t>(index)].type);
}

bool UserManagementAllowed(UserStore& store, const SessionUser& who, Prompt& prompt) {
    UserList stored;
    const UserStoreError error = store.ReadAll(stored);
    if (!error.Ok()) {
        ShowStoreError(prompt, error);
        return false;
    }
    if (MayManageUsers(stored, who)) return true;
    prompt.Message(users_text::AdministratorsOnly(), users_text::QuestionCaption(), PromptIcon::kWarning);
    return false;
}

bool UserManagement::LoadUsers() {
    UserList users;
    const UserStoreError error = store_.ReadAll(users);
    if (!error.Ok()) {
        // A store that cannot be opened leaves the dialog open with an empty list; a failed read closes it.
        ShowStoreError(prompt_, error);
        return error.kind == UserStoreError::Kind::kConnect;
    }
    loadedUsers_ = users;
    shownUsers_ = std::move(users);
    return true;
}

std::vector<UserManagement::Row> UserManagement::Rows() const {
    std::vector<Row> rows;
    rows.reserve(shownUsers_.size());
    // Each user's row goes to the top, so the last shown user (the smallest name) ends first.
    for (int i = static_cast<int>(shownUsers_.size()) - 1; i >= 0; --i) {
        const jgUserInfo& user = shownUsers_[static_cast<size_t>(i)];
        rows.push_back(Row{user.name, users_text::MaskedPassword(), UserTypeListText(user.type)});
    }
    return rows;
}

bool UserManagement::AddUser(const QString& name, const QString& password, const QString& confirmation,
                             std::optional<int> type) {
    if (name.isEmpty()) {
        prompt_.Message(users_text::NameEmpty(), QString(), PromptIcon::kWarning);
        return false;
    }
    if (!type.has_value()) {
        prompt_.Message(users_text::ChooseType(), QString(), PromptIcon::kWarning);
        return false;
    }
    if (password != confirmation) {
        prompt_.Message(users_text::PasswordsDiffer(), QString(), PromptIcon::kWarning);
        return false;
    }
    if (password.isEmpty() &&
        prompt_.Question(users_text::EmptyPasswordQuestion(), users_text::QuestionCaption(),
                         PromptButtons::kOkCancel) != PromptAnswer::kOk) {
        return false;
    }
    const jgUserInfo record{name, *type, password};
    PutUser(shownUsers_, record);
    if (UserExists(loadedUsers_, name)) {
        PutUser(updatedUsers_, record);
        RemoveUserByName(deletedUsers_, name);
    } else {
        PutUser(addedUsers_, record);
    }
    return true;
}

void UserManagement::DeleteUsers(const QStringList& names) {
    // The users are collected first, then removed one by one.
    UserList chosen;
    for (const QString& name : names) {
        const int index = FindUser(shownUsers_, name);
        if (index >= 0) chosen.push_back(shownUsers_[static_cast<size_t>(index)]);
    }
    for (const jgUserInfo& user : chosen) {
        if (!RemoveUserByName(shownUsers_, user.name)) continue;  // named twice
        if (!UserExists(loadedUsers_, user.name)) {
            RemoveUserByName(addedUsers_, user.name);
        } else {
            if (!UserExists(deletedUsers_, user.name)) InsertUserSorted(deletedUsers_, user);
            RemoveUserByName(updatedUsers_, user.name);
        }
    }
}

bool UserManagement::SaveUsers() {
    const UserStoreError error = store_.Save(deletedUsers_, addedUsers_, updatedUsers_);
    if (!error.Ok()) {
        ShowStoreError(prompt_, error);
        return false;
    }
    loadedUsers_ = shownUsers_;
    addedUsers_.clear();
    updatedUsers_.clear();
    deletedUsers_.clear();
    return true;
}

}  // namespace quorvan
