// Login decisions: passing when no user is recorded, the fatal failures of the users store, every
// outcome of a typed name and password with its exact text, and the remembered names.

#include "shell/users/core/user_login.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/scripted_prompt.h"
#include "shell/users/core/remembered_names.h"
#include "tests/users/users_test_util.h"

namespace quorvan {
namespace {

using userstest::Q;

class UserLoginTest : public ::testing::Test {
  protected:
    UserLogin::Opening Open() {
        store_ = folder_.MakeStore();
        login_ = std::make_unique<UserLogin>(*store_, prompt_, folder_.NamesPath());
        return login_->Open();
    }
    QStringList FileNames() {
        QStringList names;
        LoadRememberedNames(folder_.NamesPath(), names);
        return names;
    }

    userstest::UsersFolder folder_;
    ScriptedPrompt prompt_;
    std::unique_ptr<UserStore> store_;
    std::unique_ptr<UserLogin> login_;
};

TEST_F(UserLoginTest, WithoutUsersTheLoginPassesAndWritesNoNames) {
    EXPECT_EQ(Open(), UserLogin::Opening::kPassed);
    EXPECT_TRUE(login_->Check(QString(), QString()));
    EXPECT_TRUE(login_->LoggedIn().IsNobody());
    EXPECT_TRUE(prompt_.Calls().empty());
    EXPECT_FALSE(QFile::exists(folder_.NamesPath()));
}

TEST_F(UserLoginTest, EachTypedNameAndPasswordHasItsOutcome) {
    folder_.AddUsers({{Q("amy"), 2, Q("pw")}, {Q("Bob"), 0, Q("")}, {Q("张 三"), 5, Q("密码")}});
    ASSERT_EQ(Open(), UserLogin::Opening::kAsk);
    struct Case {
        const char* name;
        const char* password;
        const char* message;  // null: logged in
    } cases[] = {
        {"", "pw", "请输入用户名!"},    {"amy ", "pw", "此用户不存在!"},
        {"Amy", "pw", "此用户不存在!"}, {"amy", "PW", "密码不正确!"},
        {"amy", "pw ", "密码不正确!"},  {"amy", "", "密码不正确!"},
        {"Bob", "x", "密码不正确!"},    {"Bob", "", nullptr},
        {"amy", "pw", nullptr},         {"张 三", "密码", nullptr},
    };
    for (const Case& c : cases) {
        prompt_.Clear();
        const bool passed = login_->Check(Q(c.name), Q(c.password));
        EXPECT_EQ(passed, c.message == nullptr) << c.name << " / " << c.password;
        if (c.message == nullptr) {
            EXPECT_TRUE(prompt_.Calls().empty());
            EXPECT_EQ(login_->LoggedIn().name, Q(c.name));
        } else {
            ASSERT_EQ(prompt_.Calls().size(), 1u) << c.name;
            EXPECT_EQ(prompt_.Calls()[0].text, Q(c.message));
            EXPECT_EQ(prompt_.Calls()[0].caption, QString());  // the program's name
        }
    }
    EXPECT_EQ(login_->LoggedIn().type, 5);
}

TEST_F(UserLoginTest, ANewNameIsRememberedAtTheEndAndOnlyOnce) {
    folder_.AddUsers({{Q("amy"), 1, Q("a")}, {Q("bob"), 1, Q("b")}});
    ASSERT_EQ(SaveRememberedNames(folder_.NamesPath(), {Q("zoe"), Q("bob")}), QString());
    ASSERT_EQ(Open(), UserLogin::Opening::kAsk);
    EXPECT_EQ(login_->RememberedNames(), (QStringList{Q("zoe"), Q("bob")}));

    EXPECT_FALSE(login_->Check(Q("amy"), Q("wrong")));
    EXPECT_EQ(FileNames(), (QStringList{Q("zoe"), Q("bob")}));
    EXPECT_TRUE(login_->Check(Q("amy"), Q("a")));
    EXPECT_EQ(FileNames(), (QStringList{Q("zoe"), Q("bob"), Q("amy")}));
    // Logging in again, with this dialog or the next, adds nothing.
    EXPECT_TRUE(login_->Check(Q("bob"), Q("b")));
    ASSERT_EQ(Open(), UserLogin::Opening::kAsk);
    EXPECT_TRUE(login_->Check(Q("amy"), Q("a")));
    EXPECT_EQ(FileNames(), (QStringList{Q("zoe"), Q("bob"), Q("amy")}));
}

TEST_F(UserLoginTest, AnUnwritableNamesFileIsReportedAndTheLoginGoesOn) {
    folder_.AddUsers({{Q("amy"), 1, Q("a")}});
    ASSERT_TRUE(QDir().mkpath(folder_.NamesPath() + Q("/blocked")));  // a folder where the file should be
    ASSERT_EQ(Open(), UserLogin::Opening::kAsk);
    EXPECT_TRUE(login_->Check(Q("amy"), Q("a")));
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_TRUE(prompt_.Calls()[0].text.startsWith(Q("ADO访问出错:") + folder_.NamesPath() + u' '));
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("错误提示"));
}

TEST_F(UserLoginTest, AStoreThatCannotBeOpenedEndsTheProgram) {
    QFile file(folder_.StorePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_EQ(Open(), UserLogin::Opening::kFailed);
    ASSERT_EQ(prompt_.Calls().size(), 2u);
    EXPECT_EQ(prompt_.Calls()[0].text,
              Q("出现致命错误,程序不能继续运行,\r\n可能文件丢失 03!\r\n") + folder_.StorePath());
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("错误--Quorvan"));
    EXPECT_EQ(prompt_.Calls()[0].icon, PromptIcon::kError);
    EXPECT_EQ(prompt_.Calls()[1].text, folder_.StorePath());
    EXPECT_EQ(prompt_.Calls()[1].caption, QString());
}

TEST_F(UserLoginTest, AnUnreadableLegacyFileEndsTheProgramNamingThatFile) {
    QFile file(folder_.LegacyPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    folder_.Legacy().failure = Q("坏了");
    EXPECT_EQ(Open(), UserLogin::Opening::kFailed);
    ASSERT_EQ(prompt_.Calls().size(), 2u);
    EXPECT_EQ(prompt_.Calls()[0].text,
              Q("出现致命错误,程序不能继续运行,\r\n可能文件丢失 03!\r\n") + folder_.LegacyPath());
}

TEST_F(UserLoginTest, AFailedReadEndsTheProgramWithTheStoresError) {
    ASSERT_TRUE(
        folder_.Exec("CREATE TABLE t(x); CREATE VIEW UserInfo AS SELECT x AS name, x AS parword, "
                     "x AS type FROM t; DROP TABLE t;"));
    EXPECT_EQ(Open(), UserLogin::Opening::kFailed);
    ASSERT_EQ(prompt_.Calls().size(), 2u);
    EXPECT_EQ(prompt_.Calls()[0].text,
              Q("出现致命错误,程序不能继续运行,\r\n可能文件丢失! ") + folder_.StorePath());
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("错误--Quorvan"));
    EXPECT_TRUE(prompt_.Calls()[1].text.startsWith(Q("ADO访问出错:SQLite ")))
        << prompt_.Calls()[1].text.toStdString();
    EXPECT_EQ(prompt_.Calls()[1].caption, Q("错误提示"));
}

}  // namespace
}  // namespace quorvan
