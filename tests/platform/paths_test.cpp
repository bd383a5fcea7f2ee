/*
 * Tests where the program keeps its files. The writable data folder comes from QUORVAN_HOME, then
 * XDG_DATA_HOME, then HOME. A runtime folder is made only when XDG_RUNTIME_DIR is unset, and the
 * read-only share folder sits beside the executable. Each test changes the environment through
 * ScopedEnv, whose destructor restores every variable it touched, so no setting carries over into
 * later tests. Temporary folders keep every folder these tests create out of the real home.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "quorvan_test_paths.h"

namespace quorvan {
namespace {

// Sets or unsets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // Whether the variable was set is recorded before any change, so the destructor can tell an
    // empty old value from an absent one.
    ScopedEnv(const char* name, const QString* value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
        if (had_) old_ = qgetenv(name);
        // A null value means the variable is unset for this scope.
        if (value != nullptr) {
            qputenv(name, value->toUtf8());
        } else {
            qunsetenv(name);
        }
    }
    // Puts back the exact earlier state: the saved bytes if the variable existed, otherwise no
    // variable at all.
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(DataFolder, QuorvanHomeWinsAndIsCreated) {
    QTemporaryDir dir;
    // Two levels that do not exist yet, so the test sees the whole path created.
    const QString home = dir.filePath(QStringLiteral("home/sub"));
    ScopedEnv env("QUORVAN_HOME", &home);
    EXPECT_EQ(DataFolder(), home);
    EXPECT_TRUE(QFileInfo(home).isDir());
    // A data file's path is the folder, a slash and the name.
    EXPECT_EQ(DataFilePath(QStringLiteral("course.ini")), home + QStringLiteral("/course.ini"));
    // Created private to its owner; a folder that was there keeps its own permissions.
    EXPECT_EQ(QFileInfo(home).permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// With QUORVAN_HOME unset, a quorvan folder under XDG_DATA_HOME is used; when that is unset or
// relative, .local/share/quorvan under HOME is used instead.
TEST(DataFolder, FallsBackToTheXdgDataFolder) {
    QTemporaryDir dir;
    const QString xdg = dir.filePath(QStringLiteral("xdg"));
    const QString userHome = dir.filePath(QStringLiteral("user"));
    const QString relative = QStringLiteral("relative/data");
    struct Case {
        const QString* xdg;
        QString expected;
    } cases[] = {
        {&xdg, xdg + QStringLiteral("/quorvan")},
        {nullptr, userHome + QStringLiteral("/.local/share/quorvan")},
        {&relative, userHome + QStringLiteral("/.local/share/quorvan")},  // a relative path is ignored
    };
    ScopedEnv noHome("QUORVAN_HOME", nullptr);
    ScopedEnv home("HOME", &userHome);
    for (const Case& c : cases) {
        // Each case sets its own XDG_DATA_HOME and restores it at the end of the iteration, while
        // HOME stays set for all three.
        ScopedEnv env("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolder(), c.expected);
        EXPECT_TRUE(QFileInfo(c.expected).isDir()) << c.expected.toStdString();
    }
}

// A runtime folder that is already set is left alone and nothing is created; with none set,
// runtime under QUORVAN_HOME is made and exported.
TEST(RuntimeFolder, IsMadePrivateInTheDataFolderOnlyWhenNoneIsSet) {
    QTemporaryDir dir;
    const QString home = dir.path();
    const QString given = dir.filePath(QStringLiteral("given"));
    ScopedEnv quorvanHome("QUORVAN_HOME", &home);
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", &given);
        EnsureRuntimeFolder();
        EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), given);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("runtime"))));
    }
    // Declared after the inner block has restored the given value, so it unsets the variable for
    // the rest of the test.
    ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    EnsureRuntimeFolder();
    const QString made = dir.filePath(QStringLiteral("runtime"));
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), made);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(made).constData(), &info), 0);
    // The folder that was made is private: read, write and search for the owner alone.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

// QUORVAN_SHARE_DIR comes from quorvan_test_paths.h; cleanPath on both sides lets the strings
// compare even with a trailing slash or dot segments.
TEST(ReadOnlyDataFolder, IsTheShareFolderBesideTheExecutable) {
    // Test programs are built into bin/ of the build tree, beside share/quorvan.
    EXPECT_EQ(ReadOnlyDataFolder(), QDir::cleanPath(QStringLiteral(QUORVAN_SHARE_DIR)));
    EXPECT_EQ(ReadOnlyDataFilePath(QStringLiteral("HanziKu.dat")),
              QDir::cleanPath(QStringLiteral(QUORVAN_SHARE_DIR)) + QStringLiteral("/HanziKu.dat"));
}

}  // namespace
}  // namespace quorvan
