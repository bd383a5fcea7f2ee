// The users store: what a save writes and reads back, one transaction per save, passwords never kept in
// clear, unique names, damaged stores, and the one-time import of a legacy users file.

#include "shell/users/presenters/user_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "shell/users/presenters/password_hash.h"
#include "tests/users/users_test_util.h"

namespace quorvan {
namespace {

using userstest::NamesAndTypes;
using userstest::Q;

class UserStoreTest : public ::testing::Test {
  protected:
    userstest::UsersFolder folder_;
};

TEST_F(UserStoreTest, AMissingStoreIsCreatedEmpty) {
    EXPECT_TRUE(folder_.ReadUsers().empty());
    EXPECT_TRUE(QFile::exists(folder_.StorePath()));
    EXPECT_EQ(QFileInfo(folder_.StorePath()).permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(UserStoreTest, SavedUsersComeBackInDescendingOrderWithProtectedPasswords) {
    folder_.AddUsers({{Q("amy"), 1, Q("s3cr3t-amy")}, {Q("zed"), 4, Q("")}, {Q("名\"字'"), 5, Q("p\"'")}});
    const UserList users = folder_.ReadUsers();
    EXPECT_EQ(NamesAndTypes(users), (std::vector<QString>{Q("名\"字':5"), Q("zed:4"), Q("amy:1")}));
    for (const auto& [name, password] : {std::pair{"amy", "s3cr3t-amy"}, {"zed", ""}, {"名\"字'", "p\"'"}}) {
        const QString stored = folder_.StoredParword(Q(name));
        EXPECT_TRUE(IsProtectedPassword(stored)) << name;
        EXPECT_TRUE(PasswordMatches(stored, Q(password))) << name;
    }
    // The password appears nowhere in the file.
    QFile file(folder_.StorePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("amy"));
    EXPECT_FALSE(bytes.contains("s3cr3t-amy"));
    EXPECT_FALSE(bytes.contains("p\"'"));
}

TEST_F(UserStoreTest, ASaveDeletesThenAddsThenUpdates) {
    folder_.AddUsers({{Q("a"), 1, Q("1")}, {Q("b"), 2, Q("2")}, {Q("c"), 3, Q("3")}});
    const UserStoreError error =
        folder_.MakeStore()->Save({{Q("a"), 0, QString()}}, {{Q("d"), 4, Q("4")}}, {{Q("b"), 0, Q("new")}});
    ASSERT_TRUE(error.Ok()) << error.description.toStdString();
    EXPECT_EQ(NamesAndTypes(folder_.ReadUsers()), (std::vector<QString>{Q("d:4"), Q("c:3"), Q("b:0")}));
    EXPECT_TRUE(PasswordMatches(folder_.StoredParword(Q("b")), Q("new")));
    // A password typed like a protected form is hashed like any other.
    ASSERT_TRUE(folder_.MakeStore()->Save({}, {}, {{Q("c"), 3, Q("$argon2id$x")}}).Ok());
    EXPECT_TRUE(PasswordMatches(folder_.StoredParword(Q("c")), Q("$argon2id$x")));
}

TEST_F(UserStoreTest, AFailedSaveLeavesTheStoreAsItWas) {
    folder_.AddUsers({{Q("a"), 1, Q("1")}, {Q("b"), 2, Q("2")}});
    const QString storedB = folder_.StoredParword(Q("b"));
    // The deletion and the first insert run, then the second insert meets a stored name.
    const UserStoreError error = folder_.MakeStore()->Save(
        {{Q("a"), 0, QString()}}, {{Q("c"), 0, Q("3")}, {Q("b"), 0, Q("dup")}}, {{Q("b"), 5, Q("x")}});
    EXPECT_EQ(error.kind, UserStoreError::Kind::kWrite);
    EXPECT_EQ(error.source, Q("SQLite"));
    EXPECT_TRUE(error.description.contains(Q("UNIQUE"))) << error.description.toStdString();
    EXPECT_EQ(NamesAndTypes(folder_.ReadUsers()), (std::vector<QString>{Q("b:2"), Q("a:1")}));
    EXPECT_EQ(folder_.StoredParword(Q("b")), storedB);
}

// A user deleted (by another program's save) after the list was read: updating it fails the save.
TEST_F(UserStoreTest, AnUpdateOfAUserNoLongerStoredFailsTheSave) {
    folder_.AddUsers({{Q("a"), 1, Q("1")}});
    const UserStoreError error =
        folder_.MakeStore()->Save({}, {{Q("d"), 4, Q("4")}}, {{Q("gone"), 1, Q("x")}});
    EXPECT_EQ(error.kind, UserStoreError::Kind::kWrite);
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_EQ(NamesAndTypes(folder_.ReadUsers()), std::vector<QString>{Q("a:1")});
}

// Damage that would leave an empty user list must never read as "no users yet" (which lets anyone in):
// each is the fatal error of a store that cannot be opened.
TEST_F(UserStoreTest, DamagedOrEmptiedStoresNeverReadAsHavingNoUsers) {
    folder_.AddUsers({{Q("admin"), 0, Q("pw")}, {Q("b"), 2, Q("2")}});
    QByteArray good;
    {
        QFile file(folder_.StorePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        good = file.readAll();
    }
    ASSERT_GE(good.size(), 3 * 4096);
    const auto swapPages = [](QByteArray bytes) {
        const int page = 4096;
        const QByteArray second = bytes.mid(page, page);
        bytes.replace(page, page, bytes.mid(2 * page, page));
        bytes.replace(2 * page, page, second);
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* sql;  // run on the store instead when given
    } cases[] = {
        {"empty file", QByteArray(), nullptr},
        {"two bytes of the header zeroed", QByteArray(good).replace(16, 2, QByteArray(2, '\0')), nullptr},
        {"two pages swapped", swapPages(good), nullptr},
        {"user table dropped", good, "DROP TABLE UserInfo;"},
        {"user table unreadable", good,
         "DROP TABLE UserInfo; CREATE TABLE t(x); CREATE VIEW UserInfo AS SELECT x AS name, x AS parword, "
         "x AS type FROM t; DROP TABLE t;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile file(folder_.StorePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.bytes);
        }
        if (c.sql != nullptr) {
            ASSERT_TRUE(folder_.Exec(c.sql));
        }
        UserList users;
        const UserStoreError error = folder_.MakeStore()->ReadAll(users);
        EXPECT_EQ(error.kind, UserStoreError::Kind::kConnect);
        EXPECT_EQ(error.path, folder_.StorePath());
        EXPECT_TRUE(users.empty());
        EXPECT_EQ(folder_.MakeStore()->Save({}, {{Q("x"), 0, Q("1")}}, {}).kind,
                  UserStoreError::Kind::kConnect);
    }
}

TEST_F(UserStoreTest, DamagedStoresFailWithTheirKind) {
    {
        QFile file(folder_.StorePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    UserList users;
    UserStoreError error = folder_.MakeStore()->ReadAll(users);
    EXPECT_EQ(error.kind, UserStoreError::Kind::kConnect);
    EXPECT_EQ(error.path, folder_.StorePath());
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_EQ(folder_.MakeStore()->Save({}, {{Q("a"), 0, Q("1")}}, {}).kind, UserStoreError::Kind::kConnect);
}

// A legacy "User.dat" lying beside the store.
class LegacyImportTest : public UserStoreTest {
  protected:
    void SetUp() override {
        QFile file(folder_.LegacyPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("legacy");
    }
};

TEST_F(LegacyImportTest, LegacyUsersAreImportedOnceWithTheirPasswordsProtected) {
    const QString earlier = ProtectPassword(Q("kept"), PasswordCost::kMinimum);
    folder_.Legacy().rows = {{Q("bob"), Q("clear"), 1},
                             {Q("amy"), QString(), 2},
                             {Q("bob"), Q("second"), 3},
                             {Q("cat"), earlier, 4}};
    EXPECT_EQ(NamesAndTypes(folder_.ReadUsers()), (std::vector<QString>{Q("cat:4"), Q("bob:1"), Q("amy:2")}));
    EXPECT_EQ(folder_.Legacy().reads, 1);
    // Clear passwords are stored protected and still log their users in with exactly those texts; the
    // first row of a repeated name wins; a protected form is kept.
    EXPECT_TRUE(IsProtectedPassword(folder_.StoredParword(Q("bob"))));
    EXPECT_TRUE(PasswordMatches(folder_.StoredParword(Q("bob")), Q("clear")));
    EXPECT_TRUE(PasswordMatches(folder_.StoredParword(Q("amy")), Q("")));
    EXPECT_EQ(folder_.StoredParword(Q("cat")), earlier);

    // Once imported, never again: not on the next read, not after every user was deleted.
    ASSERT_TRUE(
        folder_.MakeStore()->Save({{Q("bob"), 0, {}}, {Q("amy"), 0, {}}, {Q("cat"), 0, {}}}, {}, {}).Ok());
    EXPECT_TRUE(folder_.ReadUsers().empty());
    EXPECT_EQ(folder_.Legacy().reads, 1);

    // The file, still holding clear passwords, is moved aside for its owner only; the notice is given once.
    EXPECT_FALSE(QFile::exists(folder_.LegacyPath()));
    const QString imported = folder_.Path("User.dat.imported");
    EXPECT_EQ(ImportedLegacyPath(folder_.LegacyPath()), imported);
    EXPECT_EQ(QFileInfo(imported).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(folder_.MakeStore()->TakeLegacyNotice());
    EXPECT_FALSE(folder_.MakeStore()->TakeLegacyNotice());
}

TEST_F(LegacyImportTest, TheStoresUsersWinOverLegacyRowsOfTheSameName) {
    ASSERT_TRUE(QFile::rename(folder_.LegacyPath(), folder_.Path("later")));
    folder_.AddUsers({{Q("bob"), 0, Q("mine")}});
    ASSERT_TRUE(QFile::rename(folder_.Path("later"), folder_.LegacyPath()));
    folder_.Legacy().rows = {{Q("bob"), Q("theirs"), 3}, {Q("eve"), Q("e"), 2}};
    EXPECT_EQ(NamesAndTypes(folder_.ReadUsers()), (std::vector<QString>{Q("eve:2"), Q("bob:0")}));
    EXPECT_TRUE(PasswordMatches(folder_.StoredParword(Q("bob")), Q("mine")));
}

TEST_F(LegacyImportTest, AnUnreadableLegacyFileFailsTheAccessAndIsTriedAgain) {
    folder_.Legacy().failure = Q("坏了");
    UserList users;
    const UserStoreError error = folder_.MakeStore()->ReadAll(users);
    EXPECT_EQ(error.kind, UserStoreError::Kind::kConnect);
    EXPECT_EQ(error.path, folder_.LegacyPath());
    EXPECT_EQ(error.description, Q("坏了"));
    EXPECT_EQ(folder_.MakeStore()->Save({}, {{Q("x"), 0, Q("x")}}, {}).kind, UserStoreError::Kind::kConnect);

    EXPECT_TRUE(QFile::exists(folder_.LegacyPath()));
    EXPECT_FALSE(folder_.MakeStore()->TakeLegacyNotice());

    folder_.Legacy().failure.clear();
    folder_.Legacy().rows = {{Q("bob"), Q("b"), 1}};
    EXPECT_EQ(NamesAndTypes(folder_.ReadUsers()), std::vector<QString>{Q("bob:1")});
}

// A store without a legacy reader refuses a legacy file: its users are never silently let in.
TEST(LegacyReaderDefaultTest, WithoutAReaderALegacyFileIsRefused) {
    userstest::UsersFolder folder;
    QFile file(folder.LegacyPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("legacy");
    file.close();
    UserStore store(folder.StorePath(), folder.LegacyPath(), nullptr);
    UserList users;
    const UserStoreError error = store.ReadAll(users);
    EXPECT_EQ(error.kind, UserStoreError::Kind::kConnect);
    EXPECT_EQ(error.path, folder.LegacyPath());
}

}  // namespace
}  // namespace quorvan
