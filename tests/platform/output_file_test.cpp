#include "platform/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "test_text.h"

namespace quorvan {
namespace {

QByteArray OutNative(const QString& path) { return QFile::encodeName(path); }

void OutWriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray OutReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t OutModeOf(const QString& path) {
    struct stat info {};
    return ::stat(OutNative(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Every entry of the folder, hidden ones included: what a write left behind.
QStringList OutEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The umask for one test, the old one put back after it.
class OutScopedUmask {
  public:
    explicit OutScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~OutScopedUmask() { ::umask(old_); }

  private:
    mode_t old_;
};

// A folder holding one of every kind of thing an output name can meet: a timetable and a hard link to
// it under a workbook's name, a FIFO, a link to /dev/null, a read-only file, a folder.
class OutputTargets : public ::testing::Test {
  protected:
    void SetUp() override {
        OutWriteBytes(At("t.ruz"), "timetable");
        ASSERT_EQ(::link(OutNative(At("t.ruz")).constData(), OutNative(At("t-link.xlsx")).constData()), 0);
        ASSERT_EQ(::mkfifo(OutNative(At("fifo.xlsx")).constData(), 0600), 0);
        ASSERT_EQ(::symlink("/dev/null", OutNative(At("null.pdf")).constData()), 0);
        OutWriteBytes(At("ro.xlsx"), "kept");
        ASSERT_EQ(::chmod(OutNative(At("ro.xlsx")).constData(), 0444), 0);
        ASSERT_TRUE(QDir().mkpath(At("folder.xlsx")));
        OutWriteBytes(At("old.xlsx"), "old");
    }
    QString At(const char* name) const { return dir_.filePath(Q(name)); }

    QTemporaryDir dir_;
};

TEST_F(OutputTargets, RefusesWhatAnOutputMustNotReplace) {
    struct Case {
        const char* name;
        OutputKind kind;
        const char* reason;  // "" when accepted
    } const cases[] = {
        {"new.xlsx", OutputKind::kWorkbook, ""},
        {"NEW.XLSX", OutputKind::kWorkbook, ""},
        {"old.xlsx", OutputKind::kWorkbook, ""},
        {"new.PDF", OutputKind::kPdf, ""},
        {"new.xls", OutputKind::kWorkbook, "工作簿文件的扩展名只能是.xlsx"},
        {"t.ruz", OutputKind::kWorkbook, "工作簿文件的扩展名只能是.xlsx"},
        {".xlsx", OutputKind::kWorkbook, "工作簿文件的扩展名只能是.xlsx"},
        {"new.xlsx", OutputKind::kPdf, "PDF文件的扩展名只能是.pdf"},
        {"t-link.xlsx", OutputKind::kWorkbook, "这是打开的课程表文件"},
        {"fifo.xlsx", OutputKind::kWorkbook, "这不是一个普通文件"},
        {"null.pdf", OutputKind::kPdf, "这不是一个普通文件"},
        {"ro.xlsx", OutputKind::kWorkbook, "文件是只读的"},
        {"folder.xlsx", OutputKind::kWorkbook, "这是一个文件夹"},
        {"missing/new.xlsx", OutputKind::kWorkbook, "文件夹不存在"},
        {"old.xlsx/new.xlsx", OutputKind::kWorkbook, "文件夹不存在"},
        {"folder.xlsx", OutputKind::kFolder, ""},
        {"missing/deeper", OutputKind::kFolder, ""},
        {"old.xlsx", OutputKind::kFolder, "这不是一个文件夹"},
        {"t.ruz", OutputKind::kFolder, "这是打开的课程表文件"},
    };
    for (const Case& c : cases) {
        const QString path = At(c.name);
        const QString refusal = CheckOutputPath(path, c.kind, At("t.ruz"));
        if (*c.reason == '\0') {
            EXPECT_EQ(refusal, QString()) << c.name;
        } else {
            EXPECT_TRUE(refusal.startsWith(Q("不能写入") + path + u':'))
                << c.name << ": " << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(Q(c.reason))) << c.name << ": " << refusal.toStdString();
        }
    }
    EXPECT_EQ(CheckOutputPath(QString(), OutputKind::kWorkbook, QString()), Q("不能写入:没有给出文件名"));
}

TEST_F(OutputTargets, ARefusedTargetIsLeftAsItWas) {
    for (const char* name : {"fifo.xlsx", "ro.xlsx", "folder.xlsx"}) {
        OutputFile output(At(name), OutputKind::kWorkbook, At("t.ruz"));
        EXPECT_FALSE(output.Error().isEmpty()) << name;
        EXPECT_EQ(output.Commit(), output.Error()) << name;
    }
    OutputFile pdf(At("null.pdf"), OutputKind::kPdf, At("t.ruz"));
    EXPECT_FALSE(pdf.Error().isEmpty());
    EXPECT_EQ(OutReadBytes(At("ro.xlsx")), QByteArray("kept"));
    EXPECT_EQ(OutReadBytes(At("t.ruz")), QByteArray("timetable"));
    EXPECT_EQ(QFile::symLinkTarget(At("null.pdf")), Q("/dev/null"));
    struct stat info {};
    ASSERT_EQ(::stat(OutNative(At("fifo.xlsx")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(OutEntries(dir_.path()).size(), 7);
}

TEST_F(OutputTargets, ANewFileTakesTheUmaskAndAReplacedFileKeepsItsMode) {
    const OutScopedUmask mask(027);
    ASSERT_EQ(::chmod(OutNative(At("old.xlsx")).constData(), 0600), 0);
    for (const char* name : {"new.xlsx", "old.xlsx"}) {
        OutputFile output(At(name), OutputKind::kWorkbook, At("t.ruz"));
        ASSERT_EQ(output.Error(), QString());
        OutWriteBytes(output.TemporaryPath(), "whole");
        EXPECT_EQ(output.Commit(), QString());
        EXPECT_EQ(OutReadBytes(At(name)), QByteArray("whole"));
    }
    EXPECT_EQ(OutModeOf(At("new.xlsx")), mode_t(0640));
    EXPECT_EQ(OutModeOf(At("old.xlsx")), mode_t(0600));
}

TEST_F(OutputTargets, AnUncommittedWriteLeavesTheTargetAndNoTemporaryFile) {
    const QStringList before = OutEntries(dir_.path());
    const int live = LiveOutputTemporaries();
    {
        OutputFile output(At("old.xlsx"), OutputKind::kWorkbook, At("t.ruz"));
        ASSERT_EQ(output.Error(), QString());
        EXPECT_TRUE(output.TemporaryPath().startsWith(dir_.filePath(Q(".old.xlsx."))));
        OutWriteBytes(output.TemporaryPath(), "torn");
        EXPECT_EQ(LiveOutputTemporaries(), live + 1);
        const QString failed = output.Fail(Q("磁盘读写出错"));
        EXPECT_EQ(failed, Q("写入文件") + At("old.xlsx") + Q("失败:磁盘读写出错"));
    }
    {
        OutputFile dropped(At("old.xlsx"), OutputKind::kWorkbook, At("t.ruz"));
        OutWriteBytes(dropped.TemporaryPath(), "torn");
    }
    EXPECT_EQ(LiveOutputTemporaries(), live);
    EXPECT_EQ(OutEntries(dir_.path()), before);
    EXPECT_EQ(OutReadBytes(At("old.xlsx")), QByteArray("old"));
}

TEST_F(OutputTargets, ALinkToAFileWritesTheFileAndStaysALink) {
    ASSERT_EQ(::symlink("old.xlsx", OutNative(At("via.xlsx")).constData()), 0);
    OutputFile output(At("via.xlsx"), OutputKind::kWorkbook, At("t.ruz"));
    ASSERT_EQ(output.Error(), QString());
    OutWriteBytes(output.TemporaryPath(), "new");
    ASSERT_EQ(output.Commit(), QString());
    EXPECT_EQ(QFileInfo(At("via.xlsx")).isSymLink(), true);
    EXPECT_EQ(OutReadBytes(At("old.xlsx")), QByteArray("new"));
}

// A link is checked by the file it leads to, through any chain of links: its kind's extension, never the
// opened timetable, a regular file or none. A link that leads nowhere yet makes the file it names.
TEST_F(OutputTargets, ALinkIsCheckedByTheFileItLeadsTo) {
    OutWriteBytes(At("victim.ruz"), "other timetable");
    ASSERT_EQ(::mkfifo(OutNative(At("fifo.html")).constData(), 0600), 0);
    struct Case {
        const char* name;
        const char* leadsTo;
        OutputKind kind;
        const char* reason;  // "" when accepted
    } const cases[] = {
        {"to-t.xlsx", "t.ruz", OutputKind::kWorkbook, "这是打开的课程表文件"},
        {"to-t.pdf", "t.ruz", OutputKind::kPdf, "这是打开的课程表文件"},
        {"to-t.html", "./t.ruz", OutputKind::kWebPage, "这是打开的课程表文件"},
        {"to-t.text", "t.ruz", OutputKind::kText, "这是打开的课程表文件"},
        {"chain.xlsx", "to-t.xlsx", OutputKind::kWorkbook, "这是打开的课程表文件"},
        {"to-victim.xlsx", "victim.ruz", OutputKind::kWorkbook, "工作簿文件的扩展名只能是.xlsx(链接到"},
        {"to-victim.pdf", "victim.ruz", OutputKind::kPdf, "PDF文件的扩展名只能是.pdf(链接到"},
        {"to-victim.html", "victim.ruz", OutputKind::kWebPage, "网页文件的扩展名只能是.html(链接到"},
        {"to-fifo.html", "fifo.html", OutputKind::kWebPage, "这不是一个普通文件"},
        {"to-folder.xlsx", "folder.xlsx", OutputKind::kWorkbook, "这是一个文件夹"},
        {"to-ro.xlsx", "ro.xlsx", OutputKind::kWorkbook, "文件是只读的"},
        {"to-nothing.ruz.xlsx", "made.ruz", OutputKind::kWorkbook, "工作簿文件的扩展名只能是.xlsx"},
        {"to-nowhere.xlsx", "missing/made.xlsx", OutputKind::kWorkbook, "文件夹不存在"},
        {"loop.xlsx", "loop.xlsx", OutputKind::kWorkbook, "符号链接的层数太多"},
        {"to-nothing.xlsx", "made.xlsx", OutputKind::kWorkbook, ""},
        {"to-old.html", "old.html", OutputKind::kWebPage, ""},
    };
    OutWriteBytes(At("old.html"), "old");
    for (const Case& c : cases)
        ASSERT_EQ(::symlink(c.leadsTo, OutNative(At(c.name)).constData()), 0) << c.name;
    for (const Case& c : cases) {
        const QString path = At(c.name);
        const QString refusal = CheckOutputPath(path, c.kind, At("t.ruz"));
        OutputFile output(path, c.kind, At("t.ruz"));
        EXPECT_EQ(output.Error(), refusal) << c.name;
        if (*c.reason != '\0') {
            EXPECT_TRUE(refusal.startsWith(Q("不能写入") + path + u':'))
                << c.name << ": " << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(Q(c.reason))) << c.name << ": " << refusal.toStdString();
            // Every refusal of a link names the file it leads to (a link to itself leads nowhere else).
            if (QString::fromUtf8(c.name) != QString::fromUtf8(c.leadsTo)) {
                EXPECT_TRUE(refusal.endsWith(Q("(链接到") + OutputTargetOf(path) + u')'))
                    << c.name << ": " << refusal.toStdString();
            }
            continue;
        }
        EXPECT_EQ(refusal, QString()) << c.name;
        OutWriteBytes(output.TemporaryPath(), "written");
        EXPECT_EQ(output.Commit(), QString()) << c.name;
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << c.name;
        EXPECT_EQ(OutReadBytes(At(c.leadsTo)), QByteArray("written")) << c.name;
    }
    EXPECT_EQ(OutReadBytes(At("t.ruz")), QByteArray("timetable"));
    EXPECT_EQ(OutReadBytes(At("victim.ruz")), QByteArray("other timetable"));
    EXPECT_EQ(OutReadBytes(At("ro.xlsx")), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(At("made.ruz")));
    struct stat info {};
    ASSERT_EQ(::stat(OutNative(At("fifo.html")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(OutEntries(dir_.path()).filter(QRegularExpression(Q("^\\..*\\.[A-Za-z0-9]{6}$"))).isEmpty());
}

// The sheet an import reads is never written, whatever name leads to it: a link, a hard link, the name
// itself; the refusal names the file a link leads to. Another file of the same name elsewhere is written.
TEST_F(OutputTargets, TheSheetBeingImportedIsNeverWritten) {
    OutWriteBytes(At("sheet.text"), "sheet");
    ASSERT_EQ(::symlink("sheet.text", OutNative(At("to-sheet.text")).constData()), 0);
    ASSERT_EQ(::link(OutNative(At("sheet.text")).constData(), OutNative(At("hard.text")).constData()), 0);
    struct Case {
        const char* name;
        const char* reason;  // "" when written
    } const cases[] = {
        {"to-sheet.text", "这是正在导入的表格文件(链接到"},
        {"hard.text", "这是正在导入的表格文件"},
        {"sheet.text", "这是正在导入的表格文件"},
        {"other.text", ""},
    };
    for (const Case& c : cases) {
        const QString path = At(c.name);
        OutputFile output(path, OutputKind::kText, At("t.ruz"), At("sheet.text"));
        if (*c.reason != '\0') {
            EXPECT_TRUE(output.Error().startsWith(Q("不能写入") + path + Q(":") + Q(c.reason)))
                << c.name << ": " << output.Error().toStdString();
            continue;
        }
        ASSERT_EQ(output.Error(), QString()) << c.name;
        OutWriteBytes(output.TemporaryPath(), "log");
        EXPECT_EQ(output.Commit(), QString()) << c.name;
    }
    EXPECT_EQ(OutReadBytes(At("sheet.text")), QByteArray("sheet"));
    EXPECT_EQ(OutReadBytes(At("other.text")), QByteArray("log"));
}

// What stands at the target is checked again when the content is in place: a link to the opened
// timetable or a FIFO put there while the content was written is refused, and the temporary file goes.
TEST_F(OutputTargets, ATargetChangedWhileWritingIsRefusedAtTheEnd) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> change;
        const char* reason;
    } const cases[] = {
        {"late-link.xlsx",
         [this](const QString& p) {
             ::symlink(OutNative(At("t.ruz")).constData(), OutNative(p).constData());
         },
         "这是打开的课程表文件"},
        {"late-fifo.xlsx", [](const QString& p) { ::mkfifo(OutNative(p).constData(), 0600); },
         "这不是一个普通文件"},
        {"late-folder.xlsx", [](const QString& p) { QDir().mkdir(p); }, "这是一个文件夹"},
    };
    const int live = LiveOutputTemporaries();
    for (const Case& c : cases) {
        const QString path = At(c.name);
        OutputFile output(path, OutputKind::kWorkbook, At("t.ruz"));
        ASSERT_EQ(output.Error(), QString()) << c.name;
        OutWriteBytes(output.TemporaryPath(), "late");
        c.change(path);
        const QString refusal = output.Commit();
        EXPECT_TRUE(refusal.contains(Q(c.reason))) << c.name << ": " << refusal.toStdString();
        EXPECT_FALSE(QFileInfo::exists(output.TemporaryPath())) << c.name;
    }
    EXPECT_EQ(LiveOutputTemporaries(), live);
    EXPECT_EQ(OutReadBytes(At("t.ruz")), QByteArray("timetable"));
}

// A folder that goes away while the content is written: the write fails, saying so, and leaves nothing.
TEST_F(OutputTargets, AFolderGoneWhileWritingFailsWithTheReason) {
    ASSERT_TRUE(QDir().mkpath(At("sub")));
    OutputFile output(At("sub/new.html"), OutputKind::kWebPage, At("t.ruz"));
    ASSERT_EQ(output.Error(), QString());
    ASSERT_TRUE(QDir(At("sub")).removeRecursively());
    EXPECT_EQ(output.CommitBytes("page"), Q("写入文件") + At("sub/new.html") + Q("失败:文件夹不存在"));
    EXPECT_FALSE(QFileInfo::exists(At("sub")));
}

// A folder moved, or moved and replaced by another, while the content is written: the write is refused,
// naming the file, and no temporary file is left behind in either folder.
TEST_F(OutputTargets, AFolderMovedOrReplacedWhileWritingLeavesNoTemporaryFile) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        ASSERT_TRUE(QDir().mkpath(At("sub")));
        OutputFile output(At("sub/new.html"), OutputKind::kWebPage, At("t.ruz"));
        ASSERT_EQ(output.Error(), QString());
        ASSERT_TRUE(QDir().rename(At("sub"), At("moved")));
        if (replaced) {
            ASSERT_TRUE(QDir().mkpath(At("sub")));
        }
        const QString refusal = output.CommitBytes("page");
        EXPECT_TRUE(refusal.contains(At("sub/new.html"))) << refusal.toStdString();
        EXPECT_EQ(OutEntries(At("moved")), QStringList());
        EXPECT_EQ(OutEntries(At("sub")), QStringList());
        ASSERT_TRUE(QDir(At("moved")).removeRecursively());
        ASSERT_TRUE(QDir(At("sub")).removeRecursively());
    }
}

// The program's own files in its data folder: whatever stands under their names that is not a regular
// file is replaced, so that a link never carries a settings write onto a timetable or a device.
TEST_F(OutputTargets, ADataFileReplacesWhatIsNoRegularFileAndNeverWritesThroughIt) {
    ASSERT_EQ(::symlink("t.ruz", OutNative(At("course.ini")).constData()), 0);
    ASSERT_EQ(::symlink("nowhere/x.ini", OutNative(At("dangling.ini")).constData()), 0);
    struct Case {
        const char* name;
        bool written;
    } const cases[] = {
        {"course.ini", true},    // a link to the timetable
        {"dangling.ini", true},  // a link that leads nowhere
        {"fifo.xlsx", true},     // a FIFO
        {"null.pdf", true},      // a link to a device
        {"old.xlsx", true},      // a regular file
        {"new.ini", true},       // nothing there yet
        {"folder.xlsx", false},  // a folder is refused
    };
    for (const Case& c : cases) {
        const QString error = WriteDataFile(At(c.name), "[s]\nk=1\n");
        EXPECT_EQ(error.isEmpty(), c.written) << c.name << ": " << error.toStdString();
        if (!c.written) continue;
        const QFileInfo info(At(c.name));
        EXPECT_TRUE(info.isFile() && !info.isSymLink()) << c.name;
        EXPECT_EQ(OutReadBytes(At(c.name)), QByteArray("[s]\nk=1\n")) << c.name;
    }
    EXPECT_EQ(OutReadBytes(At("t.ruz")), QByteArray("timetable"));
    EXPECT_FALSE(QFileInfo::exists(At("nowhere")));
    EXPECT_TRUE(QFileInfo(At("folder.xlsx")).isDir());
}

TEST(OutputErrorReason, NamesTheCommonCauses) {
    struct Case {
        int error;
        const char* reason;
    } const cases[] = {{ENOSPC, "磁盘空间不足"}, {EDQUOT, "磁盘空间不足"}, {EACCES, "没有写入权限"},
                       {ENOENT, "文件夹不存在"}, {EROFS, "磁盘是只读的"},  {EIO, "磁盘读写出错"}};
    for (const Case& c : cases) EXPECT_EQ(OutputErrorReason(c.error), Q(c.reason)) << c.error;
    EXPECT_EQ(OutputErrorReason(EXDEV), Q("系统错误代码 %1").arg(EXDEV));
}

// An interrupt while a temporary file is live removes it, and the program still ends by the signal.
// A signal the test program was started ignoring (nohup, a background job) is taken back to its
// default first, as the program's own cleanup leaves an ignored signal alone.
void OutWriteThenRaise(const QString& target, int signal) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
        current.sa_handler == SIG_IGN)
        std::signal(signal, SIG_DFL);
    OutputFile output(target, OutputKind::kWorkbook, QString());
    if (!output.Error().isEmpty() || !QFile::exists(output.TemporaryPath())) ::_exit(3);
    std::raise(signal);
    ::_exit(4);  // not reached: the signal ends the program
}

TEST(OutputFileInterrupt, RemovesTheTemporaryFileAndEndsByTheSignal) {
    // The child is forked from this test, so it writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        QTemporaryDir dir;
        const QString target = dir.filePath(Q("out.xlsx"));
        EXPECT_EXIT(OutWriteThenRaise(target, signal), ::testing::KilledBySignal(signal), "") << signal;
        EXPECT_TRUE(OutEntries(dir.path()).isEmpty())
            << signal << ": " << OutEntries(dir.path()).join(u' ').toStdString();
    }
}

}  // namespace
}  // namespace quorvan
