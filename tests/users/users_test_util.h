#pragma once
// Shared by the users tests: a users store of its own in a temporary folder, cheap hashes, a fake legacy
// users file reader, and direct looks into the store's file.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "shell/users/presenters/legacy_user_reader.h"
#include "shell/users/presenters/user_info.h"
#include "shell/users/presenters/user_store.h"
#include "test_text.h"

namespace quorvan::userstest {

using ::quorvan::Q;

// A legacy reader that hands out fixed rows (or fails) and counts its reads.
class FakeLegacyReader : public LegacyUserReader {
  public:
    std::vector<LegacyUserRow> rows;
    QString failure;
    int reads = 0;

    QString ReadUsers(const QString&, std::vector<LegacyUserRow>& out) override {
        ++reads;
        if (!failure.isEmpty()) return failure;
        out.insert(out.end(), rows.begin(), rows.end());
        return QString();
    }
};

// A folder of the test's own holding "users.db", "User.dat" and "old_user.xml".
class UsersFolder {
  public:
    UsersFolder() { EXPECT_TRUE(dir_.isValid()); }
    QString Path(const char* name) const { return dir_.filePath(Q(name)); }
    QString StorePath() const { return Path("users.db"); }
    QString LegacyPath() const { return Path("User.dat"); }
    QString NamesPath() const { return Path("old_user.xml"); }

    // A store over this folder, with the cheapest hashes.
    std::unique_ptr<UserStore> MakeStore() {
        auto store = std::make_unique<UserStore>(StorePath(), LegacyPath(), &legacy_);
        store->SetPasswordCost(PasswordCost::kMinimum);
        return store;
    }
    FakeLegacyReader& Legacy() { return legacy_; }

    // Saves these users (name, type, typed password) as additions to the store.
    void AddUsers(const UserList& users) { EXPECT_TRUE(MakeStore()->Save({}, users, {}).Ok()); }
    // The users of the store, in descending order of names.
    UserList ReadUsers() {
        UserList users;
        EXPECT_TRUE(MakeStore()->ReadAll(users).Ok());
        return users;
    }
    // Runs SQL on the store file directly; false when it fails.
    bool Exec(const char* sql) const {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(StorePath()).constData(), &db);
        const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }
    // The raw parword column of a name, read without the store; "<none>" when no row has the name.
    QString StoredParword(const QString& name) const {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(StorePath()).constData(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT parword FROM UserInfo WHERE name = ?1", -1, &stmt, nullptr);
        const QByteArray utf8 = name.toUtf8();
        sqlite3_bind_text(stmt, 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        QString parword = Q("<none>");
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            parword = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return parword;
    }

  private:
    QTemporaryDir dir_;
    FakeLegacyReader legacy_;
};

// "name:type" of each user, in list order.
inline std::vector<QString> NamesAndTypes(const UserList& users) {
    std::vector<QString> out;
    for (const jgUserInfo& user : users) out.push_back(user.name + u':' + QString::number(user.type));
    return out;
}

}  // namespace quorvan::userstest
