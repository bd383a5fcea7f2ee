// The settings file "Quorvan.ini": the bytes Qt's settings class writes for the same values, and what
// stands under the file's name is never read through, waited on or written through.

#include "shell/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>
#include <csignal>
#include <functional>

#include "shell/shell_settings.h"

namespace quorvan {
namespace {

QString SQ(const char* text) { return QString::fromUtf8(text); }

QByteArray SettingsBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void PutSettingsBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The same values set over the same file by Qt's settings class and by the settings file: the same bytes,
// and the same values read back, whatever the file held before (other keys, comments, quoting, lists).
TEST(SettingsFileTest, WritesTheBytesQtSettingsWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03\x00\x00\x7f\xff\n\"\\ab12,;= ", 22);
    const QString path = SQ("/home/教务处/课 表, a;b=\"q\" \\ é 😀.ruz");
    struct Case {
        const char* before;  // nullptr: no file yet
        std::function<void(QSettings&)> qt;
        std::function<void(SettingsFile&)> ours;
    } const cases[] = {
        {nullptr, [&](QSettings& s) { s.setValue(SQ("SofTware/Ostrane/Quorvan/path/CourseFilePath"), path); },
         [&](SettingsFile& f) { f.SetText(SQ("SofTware/Ostrane/Quorvan/path/CourseFilePath"), path); }},
        {nullptr,
         [&](QSettings& s) {
             s.setValue(SQ("ApplicationLook"), 216);
             s.setValue(SQ("MainWindow/Geometry"), geometry);
             s.setValue(SQ("MainWindow/State"), QByteArray(" x "));
             s.setValue(SQ("Zeta"), SQ("@home"));
         },
         [&](SettingsFile& f) {
             f.SetInt(SQ("ApplicationLook"), 216);
             f.SetBytes(SQ("MainWindow/Geometry"), geometry);
             f.SetBytes(SQ("MainWindow/State"), QByteArray(" x "));
             f.SetText(SQ("Zeta"), SQ("@home"));
         }},
        {"\xEF\xBB\xBF; a comment\n[Zeta]\nk = v , \"w, x\" \nz=@Foo\n[General]\nWebStartPage = "
         "http://x/y?a=b\n"
         "zz=1\naa = \"  kept  \"  \nline=a\\\n  b\n[MainWindow]\nOther=3 ; after\n[%General]\ng=1\n"
         "[%E4%B8%AD]\n%U6587=\\x41\\101\\t\n",
         [&](QSettings& s) {
             s.setValue(SQ("ApplicationLook"), 7);
             s.setValue(SQ("MainWindow/Geometry"), QByteArray("g"));
         },
         [&](SettingsFile& f) {
             f.SetInt(SQ("ApplicationLook"), 7);
             f.SetBytes(SQ("MainWindow/Geometry"), QByteArray("g"));
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const QString theirs = dir.filePath(SQ("qt%1.ini").arg(n));
        const QString ours = dir.filePath(SQ("ours%1.ini").arg(n));
        ++n;
        if (c.before != nullptr) {
            PutSettingsBytes(theirs, c.before);
            PutSettingsBytes(ours, c.before);
        }
        {
            QSettings settings(theirs, QSettings::IniFormat);
            c.qt(settings);
        }
        SettingsFile file(ours);
        c.ours(file);
        ASSERT_EQ(file.Save(), QString());
        EXPECT_EQ(SettingsBytes(ours), SettingsBytes(theirs));
        const QSettings reread(theirs, QSettings::IniFormat);
        const SettingsFile ourReread(ours);
        for (const QString& key : reread.allKeys()) {
            const QVariant value = reread.value(key);
            if (value.metaType().id() == QMetaType::QByteArray) {
                EXPECT_EQ(ourReread.Bytes(key), value.toByteArray()) << key.toStdString();
            } else if (value.metaType().id() == QMetaType::QString) {
                EXPECT_EQ(ourReread.Text(key), value.toString()) << key.toStdString();
            }
        }
    }
}

class ShellSettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QFile::remove(ShellSettings::FilePath());
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override { QFile::remove(ShellSettings::FilePath()); }
    QString Path(const char* name) const { return dir_.filePath(SQ(name)); }
    QTemporaryDir dir_;
};

// A link under the settings file's name (to the timetable, or leading nowhere) is neither read nor
// written through: the first write replaces it with the settings file.
TEST_F(ShellSettingsFileTest, ALinkUnderTheNameIsReplacedNeverWrittenThrough) {
    PutSettingsBytes(Path("t.ruz"), "[General]\nApplicationLook=216\n");
    for (const char* target : {"t.ruz", "nowhere.ini"}) {
        SCOPED_TRACE(target);
        QFile::remove(ShellSettings::FilePath());
        ASSERT_TRUE(QFile::link(Path(target), ShellSettings::FilePath()));
        EXPECT_EQ(ShellSettings::ApplicationLook(), ShellSettings::kDefaultLook);
        ShellSettings::SetLastCourseFilePath(Path("t.ruz"));
        EXPECT_FALSE(QFileInfo(ShellSettings::FilePath()).isSymLink());
        EXPECT_EQ(ShellSettings::LastCourseFilePath(), Path("t.ruz"));
        EXPECT_EQ(SettingsBytes(Path("t.ruz")), QByteArray("[General]\nApplicationLook=216\n"));
        EXPECT_FALSE(QFile::exists(Path("nowhere.ini")));
    }
}

// A FIFO under the name is never waited on: the settings read as defaults and the first write replaces
// it. Run in a child process, so that a read that waits shows as a failure, not a stuck test.
TEST_F(ShellSettingsFileTest, AFifoUnderTheNameIsNeverWaitedOn) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(ShellSettings::FilePath()).constData(), 0600), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool defaults = ShellSettings::ApplicationLook() == ShellSettings::kDefaultLook &&
                              ShellSettings::LastCourseFilePath().isEmpty();
        ShellSettings::SetApplicationLook(216);
        ::_exit(defaults && ShellSettings::ApplicationLook() == 216 ? 0 : 1);
    }
    int status = 0;
    pid_t ended = 0;
    for (QDeadlineTimer deadline(60000);
         (ended = ::waitpid(child, &status, WNOHANG)) == 0 && !deadline.hasExpired();)
        QThread::msleep(20);
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "reading the settings waited on the FIFO";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(QFileInfo(ShellSettings::FilePath()).isFile());
}

// A file larger than any settings file is not loaded (the settings read as defaults) and is kept as it is.
TEST_F(ShellSettingsFileTest, AnOversizedFileReadsAsDefaultsAndIsKept) {
    QByteArray bytes("[General]\nApplicationLook=216\n");
    bytes += QByteArray(SettingsFile::kMaxBytes, ';');
    PutSettingsBytes(ShellSettings::FilePath(), bytes);
    EXPECT_EQ(ShellSettings::ApplicationLook(), ShellSettings::kDefaultLook);
    ShellSettings::SetApplicationLook(220);
    EXPECT_EQ(SettingsBytes(ShellSettings::FilePath()), bytes);
}

}  // namespace
}  // namespace quorvan
