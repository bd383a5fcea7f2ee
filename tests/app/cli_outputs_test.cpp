// quorvan-cli's outputs (export, print --pdf, notice --pdf, keshi --xlsx): every bad target refused in the
// system's words before any work, the timetable and the special files left as they were; good targets
// written whole with the user's modes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/cli_runner.h"
#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "test_text.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

QByteArray CliOutNative(const QString& path) { return QFile::encodeName(path); }

QByteArray CliOutBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t CliOutModeOf(const QString& path) {
    struct stat info {};
    return ::stat(CliOutNative(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// The small sample school in in.ruz, and beside it what an output name can meet: hard links to the
// timetable under a workbook's and a PDF's name, FIFOs, a link to /dev/null, a read-only workbook.
class CliOutputs : public ::testing::Test {
  protected:
    void SetUp() override {
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kSmall, 7);
        StderrPrompt prompt;
        ASSERT_EQ(SaveCourseFileAs(doc, In(), prompt), QString());
        firstClass_ = doc.current.tables.BanjiInfo.GetAt(0).id;
        timetable_ = CliOutBytes(In());
        ASSERT_EQ(::link(CliOutNative(In()).constData(), CliOutNative(At("same.xlsx")).constData()), 0);
        ASSERT_EQ(::link(CliOutNative(In()).constData(), CliOutNative(At("same.pdf")).constData()), 0);
        ASSERT_EQ(::mkfifo(CliOutNative(At("fifo.xlsx")).constData(), 0600), 0);
        ASSERT_EQ(::mkfifo(CliOutNative(At("fifo.pdf")).constData(), 0600), 0);
        ASSERT_EQ(::symlink("/dev/null", CliOutNative(At("null.xlsx")).constData()), 0);
        QFile ro(At("ro.xlsx"));
        ASSERT_TRUE(ro.open(QIODevice::WriteOnly));
        ro.write("kept");
        ro.close();
        ASSERT_EQ(::chmod(CliOutNative(At("ro.xlsx")).constData(), 0444), 0);
    }
    QString At(const char* name) const { return dir_.filePath(Q(name)); }
    QString In() const { return At("in.ruz"); }
    CliRun Run(const QStringList& args, const QStringList& unset = {}) {
        return RunCli(dir_.filePath(Q("home")), args, unset);
    }
    QStringList HiddenEntries() const {
        return QDir(dir_.path()).entryList({Q(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir dir_;
    QString firstClass_;
    QByteArray timetable_;
};

TEST_F(CliOutputs, BadTargetsAreRefusedBeforeAnyWorkAndLeftAsTheyWere) {
    const QString in = In();
    const QStringList keshi = {Q("keshi"), in, Q("--from"), Q("2024-09-01"), Q("--to"), Q("2024-09-30")};
    struct Case {
        QStringList args;
        int exit;
        const char* says;
    } const cases[] = {
        {{Q("export"), in, Q("--kind"), Q("teachers"), in}, 1, "工作簿文件的扩展名只能是.xlsx"},
        {{Q("export"), in, Q("--kind"), Q("selected"), Q("--what"), Q("class"), Q("--id"), firstClass_, in},
         1,
         "工作簿文件的扩展名只能是.xlsx"},
        {{Q("export"), in, Q("--kind"), Q("master-across"), in}, 1, "工作簿文件的扩展名只能是.xlsx"},
        {{Q("print"), in, Q("--what"), Q("class"), Q("--all"), Q("--pdf"), in},
         1,
         "PDF文件的扩展名只能是.pdf"},
        {{Q("notice"), in, Q("--pdf"), in}, 1, "PDF文件的扩展名只能是.pdf"},
        {keshi + QStringList{Q("--xlsx"), in}, 1, "工作簿文件的扩展名只能是.xlsx"},
        {{Q("export"), in, Q("--kind"), Q("teachers"), At("same.xlsx")}, 1, "这是打开的课程表文件"},
        {{Q("print"), in, Q("--what"), Q("class"), Q("--all"), Q("--pdf"), At("same.pdf")},
         1,
         "这是打开的课程表文件"},
        {{Q("export"), in, Q("--kind"), Q("files"), in}, 1, "这是打开的课程表文件"},
        {{Q("export"), in, Q("--kind"), Q("teachers"), At("null.xlsx")}, 1, "这不是一个普通文件"},
        {{Q("export"), in, Q("--kind"), Q("teachers"), At("fifo.xlsx")}, 1, "这不是一个普通文件"},
        {{Q("print"), in, Q("--what"), Q("class"), Q("--all"), Q("--pdf"), At("fifo.pdf")},
         1,
         "这不是一个普通文件"},
        {{Q("notice"), in, Q("--pdf"), At("fifo.pdf")}, 1, "这不是一个普通文件"},
        {{Q("export"), in, Q("--kind"), Q("teachers"), At("ro.xlsx")}, 1, "文件是只读的"},
        {keshi + QStringList{Q("--xlsx"), At("ro.xlsx")}, 1, "文件是只读的"},
        {{Q("export"), in, Q("--kind"), Q("html"), At("ro.xlsx")}, 1, "这不是一个文件夹"},
        {{Q("export"), in, Q("--kind"), Q("teachers"), At("missing/t.xlsx")}, 1, "文件夹不存在"},
        // The timetable a command saves is checked before its work: an unknown class or a missing sheet
        // would be said first otherwise.
        {{Q("copy"), in, At("missing/t.ruz"), Q("--classes"), Q("zz"), Q("--day"), Q("1:2")}, 1, "写入文件:"},
        {{Q("import"), in, At("none.xlsx"), At("missing/t.ruz"), Q("--kind"), Q("teachers")}, 1, "写入文件:"},
        // Nothing to write is said, never an empty workbook or silence with exit status 0.
        {{Q("export"), in, Q("--kind"), Q("selected"), Q("--what"), Q("class"), Q("--id"), Q("zz"),
          At("sel.xlsx")},
         1,
         "未知的编号: zz"},
        {keshi + QStringList{Q("--xlsx"), QString()}, 2, "选项 --xlsx 需要一个文件名"},
        {{Q("notice"), in, Q("--pdf"), QString()}, 2, "选项 --pdf 需要一个文件名"},
        {{Q("print"), in, Q("--what"), Q("class"), Q("--all"), Q("--pdf"), QString()},
         2,
         "选项 --pdf 需要一个文件名"},
    };
    for (const Case& c : cases) {
        const CliRun run = Run(c.args);
        const std::string shown = c.args.join(u' ').toStdString() + "\n" + run.err.toStdString();
        EXPECT_EQ(run.exitCode, c.exit) << shown;
        EXPECT_TRUE(run.err.contains(Q(c.says))) << shown;
        EXPECT_FALSE(run.err.contains(Q("[ERROR]")) || run.err.contains(Q("QPainter"))) << shown;
    }
    // The refused import never reads its sheet.
    const CliRun import =
        Run({Q("import"), in, At("none.xlsx"), At("missing/t.ruz"), Q("--kind"), Q("teachers")});
    EXPECT_FALSE(import.err.contains(Q("none.xlsx"))) << import.err.toStdString();
    EXPECT_EQ(CliOutBytes(In()), timetable_);
    EXPECT_EQ(CliOutBytes(At("ro.xlsx")), QByteArray("kept"));
    EXPECT_EQ(QFile::symLinkTarget(At("null.xlsx")), Q("/dev/null"));
    for (const char* fifo : {"fifo.xlsx", "fifo.pdf"}) {
        struct stat info {};
        ASSERT_EQ(::stat(CliOutNative(At(fifo)).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << fifo;
    }
    EXPECT_FALSE(QFileInfo::exists(At("sel.xlsx")));
    EXPECT_FALSE(QFileInfo::exists(At("missing")));
    EXPECT_TRUE(HiddenEntries().isEmpty()) << HiddenEntries().join(u' ').toStdString();
}

TEST_F(CliOutputs, GoodTargetsAreWrittenWholeWithTheUsersModesAndNoChatter) {
    ASSERT_EQ(::chmod(CliOutNative(At("ro.xlsx")).constData(), 0640), 0);
    const mode_t old = ::umask(077);
    const CliRun workbook = Run({Q("export"), In(), Q("--kind"), Q("teachers"), At("new.xlsx")});
    const CliRun replaced = Run({Q("export"), In(), Q("--kind"), Q("teachers"), At("ro.xlsx")});
    const CliRun pdf = Run({Q("print"), In(), Q("--what"), Q("class"), Q("--all"), Q("--pdf"), At("new.pdf")},
                           {Q("XDG_RUNTIME_DIR")});
    ::umask(old);
    for (const CliRun* run : {&workbook, &replaced, &pdf}) {
        EXPECT_EQ(run->exitCode, 0) << run->err.toStdString();
        EXPECT_EQ(run->err, QString());
    }
    EXPECT_EQ(CliOutModeOf(At("new.xlsx")), mode_t(0600));
    EXPECT_EQ(CliOutModeOf(At("new.pdf")), mode_t(0600));
    EXPECT_EQ(CliOutModeOf(At("ro.xlsx")), mode_t(0640));
    EXPECT_TRUE(CliOutBytes(At("ro.xlsx")).startsWith("PK"));
    EXPECT_TRUE(CliOutBytes(At("new.pdf")).trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(HiddenEntries().isEmpty()) << HiddenEntries().join(u' ').toStdString();
}

}  // namespace
}  // namespace quorvan
