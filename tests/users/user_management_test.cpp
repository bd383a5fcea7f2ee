// User management decisions: who may open it, adding and changing users, removing them, the rows as
// listed, and saving only what changed in one transaction.

#include "shell/users/presenters/user_management.h"

#include <gtest/gtest.h>

#include "platform/scripted_prompt.h"
#include "shell/users/presenters/password_hash.h"
#include "tests/users/users_test_util.h"

namespace quorvan {
namespace {

using userstest::NamesAndTypes;
using userstest::Q;
using NameList = std::vector<QString>;

// Members are built in declaration order: folder_, prompt_, an empty store_, then manage_.
// manage_'s initializer assigns store_ from folder_ before dereferencing it, so store_ must stay
// declared above manage_ and folder_ above both. Declared in another order, the assignment would
// touch a store_ that is not yet constructed.
class UserManagementTest : public ::testing::Test {
  protected:
    // Users "a" (1), "b" (2), "c" (4) in the store, and the dialog opened on them.
    void SetUp() override {
        // The users are added after manage_ is built but before LoadUsers, so the load sees them.
        // The prompt is cleared so that each test counts only its own calls.
        folder_.AddUsers({{Q("a"), 1, Q("pa")}, {Q("b"), 2, Q("pb")}, {Q("c"), 4, Q("pc")}});
        ASSERT_TRUE(manage_.LoadUsers());
        prompt_.Clear();
    }
    // Checks the shown list, which holds pending additions and drops pending deletions, not the
    // store.
    bool Shown(const char* name) { return UserExists(manage_.ShownUsers(), Q(name)); }
    // The password doubles as its own confirmation, so Add never trips the mismatch check.
    bool Add(const char* name, const char* password, int type) {
        return manage_.AddUser(Q(name), Q(password), Q(password), type);
    }
    NameList RowNames() {
        NameList names;
        for (const UserManagement::Row& row : manage_.Rows()) names.push_back(row.name);
        return names;
    }

    userstest::UsersFolder folder_;
    ScriptedPrompt prompt_;
    std::unique_ptr<UserStore> store_;
    UserManagement manage_{*(store_ = folder_.MakeStore()), prompt_};
};

// Types 0, 3, 5 and 9 are added as d to g. Rows come out ascending a to g with masked passwords.
// Types 0 and 1 share one text, so d's matches a's. Type 9 has no choice and shows an empty text.
TEST_F(UserManagementTest, RowsListUsersAscendingWithMaskedPasswordsAndTypeTexts) {
    ASSERT_TRUE(Add("d", "x", 0));
    ASSERT_TRUE(Add("e", "x", 3));
    ASSERT_TRUE(Add("f", "x", 5));
    ASSERT_TRUE(Add("g", "x", 9));
    const std::vector<UserManagement::Row> rows = manage_.Rows();
    const char* types[] = {"管理员", "来宾", "排课人员", "管理员", "代课员", "统计人员", ""};
    ASSERT_EQ(rows.size(), 7u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // 'a' + i gives the expected name for row i, from a to g.
        EXPECT_EQ(rows[i].name, QString(QChar(u'a' + static_cast<char16_t>(i))));
        EXPECT_EQ(rows[i].password, Q("******"));
        EXPECT_EQ(rows[i].typeText, Q(types[i])) << i;
    }
}

TEST_F(UserManagementTest, TheTypeBoxOffersSixTypesInItsOrder) {
    NameList texts;
    std::vector<int> types;
    for (const UserTypeChoice& choice : UserTypeChoices()) {
        texts.push_back(choice.text);
        types.push_back(choice.type);
    }
    EXPECT_EQ(texts, (NameList{Q("超级管理员"), Q("管理员"), Q("排课/调课人员"), Q("代课员"), Q("来宾"),
                               Q("统计人员")}));
    // The types are not ascending: the third choice is type 4 and the fifth is type 2. An index
    // into the type box therefore has to be mapped through this list.
    EXPECT_EQ(types, (std::vector<int>{0, 1, 4, 3, 2, 5}));
}

TEST_F(UserManagementTest, RefusedAdditionsChangeNothing) {
    struct Case {
        const char* name;
        const char* password;
        const char* confirmation;
        std::optional<int> type;
        const char* message;
    } cases[] = {
        {"", "p", "p", 1, "用户名不能为空!"},
        {"n", "p", "p", std::nullopt, "请选择用户类型!"},
        {"n", "p", "P", 1, "您两次输入的密码不一致"},
        {"n", "p", "p ", 1, "您两次输入的密码不一致"},
    };
    for (const Case& c : cases) {
        prompt_.Clear();
        // A refusal shows exactly one prompt, with an empty caption, and leaves the rows and
        // AddedUsers unchanged.
        EXPECT_FALSE(manage_.AddUser(Q(c.name), Q(c.password), Q(c.confirmation), c.type));
        ASSERT_EQ(prompt_.Texts(), NameList{Q(c.message)});
        EXPECT_EQ(prompt_.Calls()[0].caption, QString());
    }
    EXPECT_EQ(RowNames(), (NameList{Q("a"), Q("b"), Q("c")}));
    EXPECT_TRUE(manage_.AddedUsers().empty());
}

TEST_F(UserManagementTest, AnEmptyPasswordNeedsOk) {
    // Queue sets the answer to the next prompt. Cancel at the empty-password question refuses the
    // addition; OK lets it through.
    prompt_.Queue(PromptAnswer::kCancel);
    EXPECT_FALSE(Add("n", "", 1));
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_EQ(prompt_.Calls()[0].text, Q("确定密码为空吗?"));
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("提示"));
    EXPECT_EQ(prompt_.Calls()[0].buttons, PromptButtons::kOkCancel);
    EXPECT_FALSE(Shown("n"));
    prompt_.Queue(PromptAnswer::kOk);
    EXPECT_TRUE(Add("n", "", 1));
    EXPECT_TRUE(Shown("n"));
    // A name with blanks is taken as typed.
    EXPECT_TRUE(Add(" n ", "x", 1));
    // " n " sorts first because the blank (0x20) is below 'a'. It is kept as typed, distinct from
    // "n".
    EXPECT_EQ(RowNames(), (NameList{Q(" n "), Q("a"), Q("b"), Q("c"), Q("n")}));
}

TEST_F(UserManagementTest, ChangesAreCollectedByKind) {
    // Adding a listed name replaces its row and, for a stored user, becomes a change.
    ASSERT_TRUE(Add("b", "new", 0));
    EXPECT_EQ(RowNames(), (NameList{Q("a"), Q("b"), Q("c")}));
    EXPECT_EQ(NamesAndTypes(manage_.UpdatedUsers()), NameList{Q("b:0")});
    ASSERT_TRUE(Add("b", "newer", 5));
    EXPECT_EQ(NamesAndTypes(manage_.UpdatedUsers()), NameList{Q("b:5")});
    // A new user removed again before saving leaves nothing to write.
    ASSERT_TRUE(Add("n", "x", 1));
    ASSERT_TRUE(Add("n", "y", 2));
    EXPECT_EQ(NamesAndTypes(manage_.AddedUsers()), NameList{Q("n:2")});
    manage_.DeleteUsers({Q("n")});
    EXPECT_TRUE(manage_.AddedUsers().empty());
    // A stored user removed (twice over, with a change pending) is one deletion and no change...
    manage_.DeleteUsers({Q("b"), Q("b")});
    EXPECT_EQ(NamesAndTypes(manage_.DeletedUsers()), NameList{Q("b:5")});
    EXPECT_TRUE(manage_.UpdatedUsers().empty());
    // ...and added again, a change and no deletion.
    ASSERT_TRUE(Add("b", "back", 4));
    EXPECT_TRUE(manage_.DeletedUsers().empty());
    EXPECT_EQ(NamesAndTypes(manage_.UpdatedUsers()), NameList{Q("b:4")});
    // Several rows at once; no selection changes nothing.
    manage_.DeleteUsers({Q("a"), Q("c"), Q("gone")});
    manage_.DeleteUsers({});
    EXPECT_EQ(RowNames(), NameList{Q("b")});
    EXPECT_EQ(NamesAndTypes(manage_.DeletedUsers()), (NameList{Q("c:4"), Q("a:1")}));
}

TEST_F(UserManagementTest, SavingWritesWhatChangedAndStartsAfresh) {
    ASSERT_TRUE(Add("b", "new", 0));
    ASSERT_TRUE(Add("名\"字", "q\"", 3));
    manage_.DeleteUsers({Q("c")});
    // One save writes the update to b, the quoted new name and the deletion of c without a prompt.
    // a is untouched and keeps its original password "pa". The quote characters survive in both
    // name and password.
    ASSERT_TRUE(manage_.SaveUsers());
    EXPECT_TRUE(prompt_.Calls().empty());
    EXPECT_EQ(NamesAndTypes(folder_.ReadUsers()), (NameList{Q("名\"字:3"), Q("b:0"), Q("a:1")}));
    EXPECT_TRUE(PasswordMatches(folder_.StoredParword(Q("b")), Q("new")));
    EXPECT_TRUE(PasswordMatches(folder_.StoredParword(Q("名\"字")), Q("q\"")));
    EXPECT_TRUE(PasswordMatches(folder_.StoredParword(Q("a")), Q("pa")));
    // After a save the loaded list equals the shown one and the three change lists are empty, so
    // the next save starts from the store's new state.
    EXPECT_EQ(NamesAndTypes(manage_.LoadedUsers()), NamesAndTypes(manage_.ShownUsers()));
    EXPECT_TRUE(manage_.AddedUsers().empty() && manage_.UpdatedUsers().empty() &&
                manage_.DeletedUsers().empty());

    // The next save writes only the new change; a user saved as added is now changed, not added again.
    ASSERT_TRUE(Add("名\"字", "r", 2));
    EXPECT_EQ(NamesAndTypes(manage_.UpdatedUsers()), NameList{Q("名\"字:2")});
    ASSERT_TRUE(manage_.SaveUsers());
    EXPECT_EQ(NamesAndTypes(folder_.ReadUsers()), (NameList{Q("名\"字:2"), Q("b:0"), Q("a:1")}));
}

TEST_F(UserManagementTest, AFailedSaveKeepsTheStoreAndTheLists) {
    // Another program added "n" since the dialog read the store.
    folder_.AddUsers({{Q("n"), 5, Q("theirs")}});
    manage_.DeleteUsers({Q("a")});
    ASSERT_TRUE(Add("n", "mine", 1));
    EXPECT_FALSE(manage_.SaveUsers());
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_TRUE(prompt_.Calls()[0].text.startsWith(Q("ADO访问出错:SQLite ")));
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("错误提示"));
    // The save is one transaction: the deletion of a, ordered before the failing insert, is not
    // written either, and the store keeps all four users. The change lists and the loaded list
    // stay as they were, so the save can be tried again.
    EXPECT_EQ(NamesAndTypes(folder_.ReadUsers()), (NameList{Q("n:5"), Q("c:4"), Q("b:2"), Q("a:1")}));
    EXPECT_EQ(NamesAndTypes(manage_.DeletedUsers()), NameList{Q("a:1")});
    EXPECT_EQ(NamesAndTypes(manage_.AddedUsers()), NameList{Q("n:1")});
    EXPECT_EQ(NamesAndTypes(manage_.LoadedUsers()), (NameList{Q("c:4"), Q("b:2"), Q("a:1")}));
}

TEST_F(UserManagementTest, AStoreThatCannotBeOpenedGivesAnEmptyListAndNoSave) {
    QFile::remove(folder_.StorePath());
    QFile file(folder_.StorePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 'x' bytes replace the store file, which can then no longer be opened as a database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    UserManagement other(*store_, prompt_);
    // LoadUsers still returns true but shows an empty list. AddUser works in memory, and only
    // SaveUsers fails. Two prompts appear, both the same connection warning with a warning icon.
    EXPECT_TRUE(other.LoadUsers());
    EXPECT_TRUE(other.Rows().empty());
    EXPECT_TRUE(other.AddUser(Q("n"), Q("p"), Q("p"), 1));
    EXPECT_FALSE(other.SaveUsers());
    for (const ScriptedPrompt::Call& call : prompt_.Calls()) {
        EXPECT_EQ(call.text, Q("不能连接数据库:"));
        EXPECT_EQ(call.caption, Q("错误"));
        EXPECT_EQ(call.icon, PromptIcon::kWarning);
    }
    EXPECT_EQ(prompt_.Calls().size(), 2u);
    EXPECT_EQ(NamesAndTypes(other.AddedUsers()), NameList{Q("n:1")});
}

// A store whose user table cannot be read is a damaged store: the connection error, an empty list.
TEST_F(UserManagementTest, AnUnreadableUserTableIsAStoreThatCannotBeOpened) {
    ASSERT_TRUE(QFile::remove(folder_.StorePath()));
    // The view reads from a table that has already been dropped, so reading UserInfo fails. That
    // failure is treated like a store that cannot be opened.
    ASSERT_TRUE(
        folder_.Exec("CREATE TABLE t(x); CREATE VIEW UserInfo AS SELECT x AS name, x AS parword, "
                     "x AS type FROM t; DROP TABLE t;"));
    UserManagement other(*store_, prompt_);
    EXPECT_TRUE(other.LoadUsers());
    ASSERT_FALSE(prompt_.Calls().empty());
    EXPECT_EQ(prompt_.Calls()[0].text, Q("不能连接数据库:"));
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("错误"));
    EXPECT_TRUE(other.Rows().empty());
}

TEST(MayManageUsersTest, AdministratorsOrAnybodyWhileNoUserIsStored) {
    // The list holds c (4), b (1) and a (0). Every session below claims type 0, yet c is refused,
    // so the type is taken from the list, and names absent from it, "" and "z", are refused. An
    // empty list lets anyone in.
    const UserList stored = {{Q("c"), 4, {}}, {Q("b"), 1, {}}, {Q("a"), 0, {}}};
    struct Case {
        const UserList* users;
        const char* who;
        bool may;
    } cases[] = {
        {&stored, "a", true}, {&stored, "b", true},  {&stored, "c", false},
        {&stored, "", false}, {&stored, "z", false}, {nullptr, "", true},
    };
    const UserList none;
    for (const Case& c : cases) {
        EXPECT_EQ(MayManageUsers(c.users != nullptr ? *c.users : none, SessionUser{Q(c.who), 0}), c.may)
            << c.who;
    }
}

}  // namespace
}  // namespace quorvan
