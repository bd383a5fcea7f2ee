// Login decisions: passing when no user is recorded, the fatal failures of the users store, every
// outcome of a typed name and password with its exact text, and the remembered names.

#include "shell/users/presenters/user_login.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/scripted_prompt.h"
#include "shell/users/presenters/remembered_names.h"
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

// After a legacy users file was imported, the first administrator to log in is told, once, that the
// renamed file holds clear-text passwords; other users are not told.
TEST_F(UserLoginTest, AnAdministratorIsToldOnceAboutTheImportedLegacyFile) {
    {
        QFile legacy(folder_.LegacyPath());
        ASSERT_TRUE(legacy.open(QIODevice::WriteOnly));
        legacy.write("legacy");
    }
    folder_.Legacy().rows = {{Q("boss"), Q("b"), 1}, {Q("clerk"), Q("c"), 4}};
    const QString notice = Q("旧版本的用户文件已导入,原文件已改名为:\r\n") +
                           folder_.Path("User.dat.imported") +
                           Q("\r\n该文件中的密码是明文保存的,可以删除该文件。");
    struct Step {
        const char* name;
        const char* password;
        bool told;
    } steps[] = {{"clerk", "c", false}, {"boss", "b", true}, {"boss", "b", false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        prompt_.Clear();
        ASSERT_EQ(Open(), UserLogin::Opening::kAsk);
        ASSERT_TRUE(login_->Check(Q(step.name), Q(step.password)));
        EXPECT_EQ(prompt_.Texts(), step.told ? std::vector<QString>{notice} : std::vector<QString>{});
    }
}

// A names file that cannot be read (here: nested far too deep to be a names file, and too large) is
// replaced at the next login window, so it troubles no later start.
TEST_F(UserLoginTest, ADamagedNamesFileIsDroppedAndRewritten) {
    {
        QFile names(folder_.NamesPath());
        ASSERT_TRUE(names.open(QIODevice::WriteOnly));
        names.write(QByteArray("<a>").repeated(400000));
    }
    EXPECT_EQ(Open(), UserLogin::Opening::kPassed);
    EXPECT_TRUE(login_->RememberedNames().isEmpty());
    QStringList names;
    EXPECT_TRUE(LoadRememberedNames(folder_.NamesPath(), names));
    EXPECT_TRUE(names.isEmpty());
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
    // The fixed text and the path, then the store's own reason on a line of its own.
    EXPECT_EQ(prompt_.Calls()[0].text, Q("出现致命错误,程序不能继续运行,\r\n可能文件丢失 03!\r\n") +
                                           folder_.StorePath() + Q("\r\n原因:file is not a database"));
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
    EXPECT_EQ(prompt_.Calls()[0].text, Q("出现致命错误,程序不能继续运行,\r\n可能文件丢失 03!\r\n") +
                                           folder_.LegacyPath() + Q("\r\n原因:坏了"));
}

// A user table that cannot be read is a damaged store: the fatal error of a store that cannot be opened.
TEST_F(UserLoginTest, AnUnreadableUserTableEndsTheProgramAsADamagedStore) {
    ASSERT_TRUE(
        folder_.Exec("CREATE TABLE t(x); CREATE VIEW UserInfo AS SELECT x AS name, x AS parword, "
                     "x AS type FROM t; DROP TABLE t;"));
    EXPECT_EQ(Open(), UserLogin::Opening::kFailed);
    ASSERT_EQ(prompt_.Calls().size(), 2u);
    EXPECT_TRUE(prompt_.Calls()[0].text.startsWith(
        Q("出现致命错误,程序不能继续运行,\r\n可能文件丢失 03!\r\n") + folder_.StorePath() + Q("\r\n原因:")))
        << prompt_.Calls()[0].text.toStdString();
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("错误--Quorvan"));
}

}  // namespace
}  // namespace quorvan
