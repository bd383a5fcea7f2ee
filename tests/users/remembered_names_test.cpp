// The remembered login names: "old_user.xml" written in list order and read back, texts of any element
// names, missing or damaged files read as nothing.

#include "shell/users/core/remembered_names.h"

#include <gtest/gtest.h>

#include <QFile>

#include "tests/users/users_test_util.h"

namespace quorvan {
namespace {

using userstest::Q;

class RememberedNamesTest : public ::testing::Test {
  protected:
    void Write(const QByteArray& bytes) {
        QFile file(folder_.NamesPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Read() {
        QFile file(folder_.NamesPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QStringList Load() {
        QStringList names{Q("before")};
        LoadRememberedNames(folder_.NamesPath(), names);
        names.removeFirst();
        return names;
    }

    userstest::UsersFolder folder_;
};

TEST_F(RememberedNamesTest, SavedNamesComeBackInOrder) {
    const QStringList names{Q("张三"), Q("a&b<c>\"d'"), Q(" blank "), Q("  "), Q("")};
    ASSERT_EQ(SaveRememberedNames(folder_.NamesPath(), names), QString());
    EXPECT_EQ(Load(), names);
    EXPECT_TRUE(Read().startsWith("<登陆用户>"));
}

TEST_F(RememberedNamesTest, TheFileHasOneUserElementPerNameAndNoDeclaration) {
    ASSERT_EQ(SaveRememberedNames(folder_.NamesPath(), {}), QString());
    EXPECT_EQ(Read(), QByteArray("<登陆用户 />\n"));
    ASSERT_EQ(SaveRememberedNames(folder_.NamesPath(), {Q("甲"), Q("乙")}), QString());
    EXPECT_EQ(
        Read(),
        QByteArray("<登陆用户>\n\t<用户>\n\t\t<名字>甲</名字>\n\t</用户>\n\t<用户>\n\t\t<名字>乙</名字>\n"
                   "\t</用户>\n</登陆用户>\n"));
}

TEST_F(RememberedNamesTest, EveryChildOfEveryUserElementIsAName) {
    struct Case {
        const char* file;
        QStringList names;
    } cases[] = {
        {"<登陆用户><用户><名字>a</名字><名字>b</名字></用户></登陆用户>", {Q("a"), Q("b")}},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><x><y>一</y></x><x><z><![CDATA[二]]></z></x></r>",
         {Q("一"), Q("二")}},
        {"<登陆用户><用户/><用户><名字/></用户></登陆用户>", {Q("")}},
        {"<登陆用户><用户><名字>a</名字>", {}},  // damaged: nothing
        {"", {}},
    };
    for (const Case& c : cases) {
        Write(QByteArray(c.file));
        EXPECT_EQ(Load(), c.names) << c.file;
    }
    ASSERT_TRUE(QFile::remove(folder_.NamesPath()));
    EXPECT_EQ(Load(), QStringList());
}

TEST_F(RememberedNamesTest, AFailedWriteIsReported) {
    EXPECT_NE(SaveRememberedNames(folder_.Path("missing/old_user.xml"), {Q("b")}), QString());
}

}  // namespace
}  // namespace quorvan
