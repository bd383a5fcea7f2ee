// The remembered login names: "old_user.xml" written in list order and read back, texts of any element
// names, missing or damaged files read as nothing.

#include "shell/users/presenters/remembered_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <functional>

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

// A hostile names file: nested past any stack, a link to an endless device, a FIFO without a writer,
// a huge file. Each is read without recursion or not read at all, never hangs, and the login rewrites it.
TEST_F(RememberedNamesTest, HostileFilesAreRefusedWithoutHangingAndReplaced) {
    const QString path = folder_.NamesPath();
    const int depth = 50000;
    Write("<登陆用户><用户><名字>" + QByteArray("<a>").repeated(depth) + "深" +
          QByteArray("</a>").repeated(depth) + "</名字></用户></登陆用户>");
    EXPECT_EQ(Load(), QStringList{Q("深")});

    struct Case {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"link to /dev/zero", [&] { ASSERT_TRUE(QFile::link(Q("/dev/zero"), path)); }},
        {"fifo", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
        {"too large", [&] { Write("<r><u><n>a</n></u></r>" + QByteArray(2 * 1024 * 1024, ' ')); }},
        {"malformed", [&] { Write("<r><u><n>a</n>"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        c.make();
        QStringList names;
        EXPECT_FALSE(LoadRememberedNames(path, names));
        EXPECT_TRUE(names.isEmpty());
        // The write replaces the file itself, never what a link points to.
        ASSERT_EQ(SaveRememberedNames(path, {Q("乙")}), QString());
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(Load(), QStringList{Q("乙")});
    }
}

TEST_F(RememberedNamesTest, AFailedWriteIsReported) {
    EXPECT_NE(SaveRememberedNames(folder_.Path("missing/old_user.xml"), {Q("b")}), QString());
}

}  // namespace
}  // namespace quorvan
