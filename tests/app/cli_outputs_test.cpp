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

// Turns a path into the file-system encoding the POSIX calls below take.
QByteArray CliOutNative(const QString& path) { return QFile::encodeName(path); }

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray CliOutBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mode is masked to the permission, set-id and sticky bits, and is 0 when stat fails. stat
// follows links, so a link reports the mode of the file it leads to.
mode_t CliOutModeOf(const QString& path) {
    struct stat info {};
    return ::stat(CliOutNative(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// The small sample school in in.ruz, with one lesson and one substitution, and beside it what an output
// name can meet: hard links to the timetable under a workbook's and a PDF's name, symbolic links to it and
// to another timetable (victim.ruz), FIFOs, a link to /dev/null, a read-only workbook.
class CliOutputs : public ::testing::Test {
  protected:
    // The timetable is saved and its bytes recorded before any link or FIFO is made. That
    // recording is what every later check compares in.ruz against.
    void SetUp() override {
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kSmall, 7);
        const DocTables& tables = doc.current.tables;
        jgCourseAll lesson;
        lesson.id = Q("00001");
        lesson.banji = tables.BanjiInfo.GetAt(0).id;
        lesson.teacher = tables.TeacherInfo.GetAt(0).id;
        lesson.subject = tables.SubjectInfo.GetAt(0).id;
        lesson.type = LessonKind::kOrdinary;
        // The lesson sits at the first timeslice the school has, so it is read back in.
        lesson.ts = doc.current.SchoolInfo.timeslice_info.Items().first();
        doc.MutableCurrent().CourseAll.Insert(lesson);
        jgDaike substitution;
        substitution.qteacher = tables.TeacherInfo.GetAt(0).quancheng;
        substitution.dteacher = tables.TeacherInfo.GetAt(1).quancheng;
        substitution.riqi = OleDate::FromDate(2024, 9, 2);
        substitution.ts = Timeslice(1, 1, 1);
        substitution.banji = tables.BanjiInfo.GetAt(0).quancheng;
        substitution.subject = tables.SubjectInfo.GetAt(0).quancheng;
        substitution.banjiNum = 1;
        substitution.zhouci = 1;
        doc.AddDaike(0, substitution);
        StderrPrompt prompt;
        ASSERT_EQ(SaveCourseFileAs(doc, In(), prompt), QString());
        firstClass_ = tables.BanjiInfo.GetAt(0).id;
        firstClassName_ = tables.BanjiInfo.GetAt(0).quancheng;
        // A snapshot of the saved timetable; each test checks that in.ruz still holds exactly
        // these bytes.
        timetable_ = CliOutBytes(In());
        QFile victim(At("victim.ruz"));
        ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
        victim.write("another timetable");
        victim.close();
        for (const char* name : {"to-in.xlsx", "to-in.pdf"})
            ASSERT_EQ(::symlink("in.ruz", CliOutNative(At(name)).constData()), 0);
        for (const char* name : {"to-victim.xlsx", "to-victim.pdf"})
            ASSERT_EQ(::symlink("victim.ruz", CliOutNative(At(name)).constData()), 0);
        // Hard links share in.ruz's file, so only a check by file identity, not by name or
        // extension, shows that they are the timetable.
        ASSERT_EQ(::link(CliOutNative(In()).constData(), CliOutNative(At("same.xlsx")).constData()), 0);
        ASSERT_EQ(::link(CliOutNative(In()).constData(), CliOutNative(At("same.pdf")).constData()), 0);
        // Opening a FIFO for writing blocks until a reader opens it, so a run that tried to write
        // here would hang instead of being refused.
        ASSERT_EQ(::mkfifo(CliOutNative(At("fifo.xlsx")).constData(), 0600), 0);
        ASSERT_EQ(::mkfifo(CliOutNative(At("fifo.pdf")).constData(), 0600), 0);
        ASSERT_EQ(::symlink("/dev/null", CliOutNative(At("null.xlsx")).constData()), 0);
        QFile ro(At("ro.xlsx"));
        ASSERT_TRUE(ro.open(QIODevice::WriteOnly));
        ro.write("kept");
        ro.close();
        // Read-only, so replacing ro.xlsx must be refused and its content "kept" left in place.
        ASSERT_EQ(::chmod(CliOutNative(At("ro.xlsx")).constData(), 0444), 0);
    }
    QString At(const char* name) const { return dir_.filePath(Q(name)); }
    QString In() const { return At("in.ruz"); }
    // The names in unset are environment variables removed for that one run.
    CliRun Run(const QStringList& args, const QStringList& unset = {}) {
        return RunCli(dir_.filePath(Q("home")), args, unset);
    }
    // Files only, so "." and ".." are not listed. Any hidden file left here would be a leftover of
    // a write.
    QStringList HiddenEntries() const {
        return QDir(dir_.path()).entryList({Q(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir dir_;
    QString firstClass_;
    QString firstClassName_;
    QByteArray timetable_;
};

// Each case gives an exit status and a part of the message. Wrong extensions, targets that are the
// open timetable by a hard or symbolic link, links to other files, special files, a read-only file
// and missing folders are all refused.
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
        {keshi + QStringList{Q("--xlsx"), At("same.xlsx")}, 1, "这是打开的课程表文件"},
        {{Q("notice"), in, Q("--pdf"), At("same.pdf")}, 1, "这是打开的课程表文件"},
        // A link is checked by the file it leads to.
        {{Q("export"), in, Q("--kind"), Q("teachers"), At("to-in.xlsx")}, 1, "这是打开的课程表文件"},
        {{Q("print"), in, Q("--what"), Q("class"), Q("--all"), Q("--pdf"), At("to-in.pdf")},
         1,
         "这是打开的课程表文件"},
        {{Q("notice"), in, Q("--pdf"), At("to-in.pdf")}, 1, "这是打开的课程表文件"},
        {keshi + QStringList{Q("--xlsx"), At("to-in.xlsx")}, 1, "这是打开的课程表文件"},
        {{Q("export"), in, Q("--kind"), Q("teachers"), At("to-victim.xlsx")},
         1,
         "工作簿文件的扩展名只能是.xlsx(链接到"},
        {{Q("print"), in, Q("--what"), Q("class"), Q("--all"), Q("--pdf"), At("to-victim.pdf")},
         1,
         "PDF文件的扩展名只能是.pdf(链接到"},
        {{Q("notice"), in, Q("--pdf"), At("to-victim.pdf")}, 1, "PDF文件的扩展名只能是.pdf(链接到"},
        {keshi + QStringList{Q("--xlsx"), At("to-victim.xlsx")}, 1, "工作簿文件的扩展名只能是.xlsx(链接到"},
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
    // Every case starts from the same fixture files, and none of them may change any of those
    // files.
    for (const Case& c : cases) {
        const CliRun run = Run(c.args);
        const std::string shown = c.args.join(u' ').toStdString() + "\n" + run.err.toStdString();
        EXPECT_EQ(run.exitCode, c.exit) << shown;
        EXPECT_TRUE(run.err.contains(Q(c.says))) << shown;
        // No log-level tag and no painter warning may reach standard error, only the refusal
        // itself.
        EXPECT_FALSE(run.err.contains(Q("[ERROR]")) || run.err.contains(Q("QPainter"))) << shown;
        // Refused before any work: nothing counted or listed on standard output (keshi and notice
        // print their results before they write their file).
        if (c.exit == 1) {
            // Only exit-status-1 cases are checked for empty output. The status-2 cases are
            // argument errors and are not checked here.
            EXPECT_EQ(run.out, QString()) << shown;
        }
    }
    // The refused import never reads its sheet.
    const CliRun import =
        Run({Q("import"), in, At("none.xlsx"), At("missing/t.ruz"), Q("--kind"), Q("teachers")});
    // The message never names the sheet, which shows that the output path was refused before the
    // sheet was opened.
    EXPECT_FALSE(import.err.contains(Q("none.xlsx"))) << import.err.toStdString();
    EXPECT_EQ(CliOutBytes(In()), timetable_);
    EXPECT_EQ(CliOutBytes(At("victim.ruz")), QByteArray("another timetable"));
    EXPECT_EQ(CliOutBytes(At("ro.xlsx")), QByteArray("kept"));
    // The link still points to /dev/null and was not replaced by a file.
    EXPECT_EQ(QFile::symLinkTarget(At("null.xlsx")), Q("/dev/null"));
    for (const char* fifo : {"fifo.xlsx", "fifo.pdf"}) {
        struct stat info {};
        ASSERT_EQ(::stat(CliOutNative(At(fifo)).constData(), &info), 0);
        // Each FIFO is still a FIFO, not replaced by a regular file.
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << fifo;
    }
    EXPECT_FALSE(QFileInfo::exists(At("sel.xlsx")));
    // A refused output never creates the folder it named.
    EXPECT_FALSE(QFileInfo::exists(At("missing")));
    // No temporary file from an abandoned write is left behind.
    EXPECT_TRUE(HiddenEntries().isEmpty()) << HiddenEntries().join(u' ').toStdString();
}

// Each file an output writes inside its folder, and each import log, goes through the same checks: a link
// to the opened timetable, a FIFO or a folder in a page's, a workbook's or a log's place is refused with
// the reason and left as it was; the timetable stays as it was.
TEST_F(CliOutputs, NoFileInAnOutputFolderOrLogsIsWrittenThroughWhatStandsInItsPlace) {
    const QString in = In();
    // A class page is named by the class name with its id in parentheses, inside banji/.
    const QString page = Q("banji/") + firstClassName_ + u'(' + firstClass_ + Q(").html");
    const QStringList html = {Q("--what"), Q("class"), Q("--id"), firstClass_};
    // The import log is written under the run's home folder, so a blocker placed there is in the
    // way of that import's log.
    const QString log = dir_.filePath(Q("home/logs/导入教师选课的错误信息.text"));
    struct Case {
        QString place;  // what stands where a file is written
        mode_t kind;    // a link to in.ruz (S_IFLNK), a FIFO or a folder
        QStringList args;
        const char* says;
    } const cases[] = {
        {At("h1/contents.html"), S_IFLNK,
         QStringList{Q("export"), in, Q("--kind"), Q("html"), At("h1")} + html, "这是打开的课程表文件"},
        {At("h2/") + page, S_IFIFO, QStringList{Q("export"), in, Q("--kind"), Q("html"), At("h2")} + html,
         "这不是一个普通文件"},
        {At("h3/") + page, S_IFDIR, QStringList{Q("export"), in, Q("--kind"), Q("html"), At("h3")} + html,
         "这是一个文件夹"},
        {At("f1/班级/") + firstClassName_ + Q(".xlsx"),
         S_IFLNK,
         {Q("export"), in, Q("--kind"), Q("files"), At("f1")},
         "这是打开的课程表文件"},
        {At("f2/班级/") + firstClassName_ + Q(".xlsx"),
         S_IFIFO,
         {Q("export"), in, Q("--kind"), Q("files"), At("f2")},
         "这不是一个普通文件"},
        {log,
         S_IFLNK,
         {Q("import"), in, At("none.xlsx"), At("out.ruz"), Q("--kind"), Q("teachers")},
         "这是打开的课程表文件"},
    };
    // The parent folders are made first, then the blocker: a link to in.ruz, a FIFO or a folder,
    // according to kind.
    for (const Case& c : cases) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(c.place).path()));
        const QByteArray place = CliOutNative(c.place);
        // The link target is the absolute path of in.ruz, so it resolves from any folder depth.
        const int made = c.kind == S_IFLNK   ? ::symlink(CliOutNative(in).constData(), place.constData())
                         : c.kind == S_IFIFO ? ::mkfifo(place.constData(), 0600)
                                             : ::mkdir(place.constData(), 0700);
        ASSERT_EQ(made, 0) << c.place.toStdString();
        const CliRun run = Run(c.args);
        const std::string shown = c.args.join(u' ').toStdString() + "\n" + run.err.toStdString();
        EXPECT_EQ(run.exitCode, 1) << shown;
        // The message names the exact blocked path followed by a colon.
        EXPECT_TRUE(run.err.contains(Q("不能写入") + c.place + u':')) << shown;
        EXPECT_TRUE(run.err.contains(Q(c.says))) << shown;
        struct stat info {};
        // lstat, so a symbolic link is checked as a link rather than by the file it leads to.
        ASSERT_EQ(::lstat(place.constData(), &info), 0) << shown;
        EXPECT_EQ(info.st_mode & S_IFMT, c.kind) << shown;
        EXPECT_EQ(CliOutBytes(in), timetable_) << shown;
    }
}

TEST_F(CliOutputs, GoodTargetsAreWrittenWholeWithTheUsersModesAndNoChatter) {
    // ro.xlsx is made writable at 0640, so it may be replaced; the test then checks that the new
    // file keeps that mode.
    ASSERT_EQ(::chmod(CliOutNative(At("ro.xlsx")).constData(), 0640), 0);
    // With umask 077, a newly created file is expected at 0600.
    const mode_t old = ::umask(077);
    const CliRun workbook = Run({Q("export"), In(), Q("--kind"), Q("teachers"), At("new.xlsx")});
    const CliRun replaced = Run({Q("export"), In(), Q("--kind"), Q("teachers"), At("ro.xlsx")});
    // The PDF run is made without XDG_RUNTIME_DIR, and its standard error must still be empty.
    const CliRun pdf = Run({Q("print"), In(), Q("--what"), Q("class"), Q("--all"), Q("--pdf"), At("new.pdf")},
                           {Q("XDG_RUNTIME_DIR")});
    ::umask(old);
    for (const CliRun* run : {&workbook, &replaced, &pdf}) {
        EXPECT_EQ(run->exitCode, 0) << run->err.toStdString();
        EXPECT_EQ(run->err, QString());
    }
    EXPECT_EQ(CliOutModeOf(At("new.xlsx")), mode_t(0600));
    EXPECT_EQ(CliOutModeOf(At("new.pdf")), mode_t(0600));
    // Replacing a file keeps its existing mode instead of the umask's.
    EXPECT_EQ(CliOutModeOf(At("ro.xlsx")), mode_t(0640));
    // An xlsx workbook is a zip archive, so a whole one starts with the zip signature "PK".
    EXPECT_TRUE(CliOutBytes(At("ro.xlsx")).startsWith("PK"));
    // A PDF written whole ends with its %%EOF trailer.
    EXPECT_TRUE(CliOutBytes(At("new.pdf")).trimmed().endsWith("%%EOF"));
    // Good writes leave no hidden temporary files behind.
    EXPECT_TRUE(HiddenEntries().isEmpty()) << HiddenEntries().join(u' ').toStdString();
}

}  // namespace
}  // namespace quorvan
