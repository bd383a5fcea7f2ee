#include "exchange/imports/base_record_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "document/course_doc.h"
#include "exchange/imports/banji_import.h"
#include "exchange/imports/teacher_import.h"
#include "platform/scripted_prompt.h"
#include "test_text.h"

namespace quorvan {
namespace {

TEST(BaseRecordImportTest, NamesLoseEveryBlankAndDelimitersAreFound) {
    struct Case {
        QString text;
        QString name;
        bool delimiter;
    } cases[] = {
        {Q(" 高 一\u3000(1)班 "), Q("高一(1)班"), false},
        {Q("\u3000 \u3000"), QString(), false},
        {Q("a\u0085b\tc"), Q("ab\tc"), false},
        {Q("x*>y"), Q("x*>y"), true},
        {Q("<*"), Q("<*"), true},
        {Q("*<>"), Q("*<>"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImportedName(c.text), c.name) << c.text.toStdString();
        EXPECT_EQ(HasRecordDelimiter(c.text), c.delimiter) << c.text.toStdString();
    }
    EXPECT_EQ(DelimiterReason(true), Q("在文本中不能包含以下字符:  *>  或者  <*"));
    EXPECT_EQ(DelimiterReason(false), Q("在文本中不能包含以下字符: *>  或者  <*"));
}

// A quoted cell stands on one line, printable, and is cut after its 40th character with "…"; a
// character is never parted from its surrogate.
TEST(BaseRecordImportTest, AQuotedCellIsOneBoundedPrintableLine) {
    const QString face = QString::fromUcs4(U"\U0001F600");
    const struct {
        QString text;
        QString quoted;
    } cases[] = {
        {QString(), QString()},
        {Q("初一(1)"), Q("初一(1)")},
        {Q("初一(1)\r\n00001"), Q("初一(1) 00001")},
        {Q("a\rb\nc\td\r\n"), Q("a b c d ")},
        {Q("a\u0001\u001F\u007F\u0085\u009F\uFFFE\uFFFFb"), Q("ab")},
        {QString(40, u'长'), QString(40, u'长')},
        {QString(41, u'长'), QString(40, u'长') + Q("…")},
        {QString(100000, u'长'), QString(40, u'长') + Q("…")},
        {QString(39, u'x') + face, QString(39, u'x') + face},
        {QString(39, u'x') + face + Q("y"), QString(39, u'x') + face + Q("…")},
        {QString(40, u'x') + face, QString(40, u'x') + Q("…")},
        {Q("\u0001") + QString(40, u'x'), QString(40, u'x')},
    };
    for (const auto& c : cases) EXPECT_EQ(QuotedCell(c.text), c.quoted) << c.text.left(50).toStdString();
}

class NoOpener : public Opener {
  public:
    bool OpenLink(const QUrl&) override { return false; }
    bool OpenLocalPath(const QString&) override { return false; }
    bool ShowInFolder(const QString&) override { return false; }
};

// Without a log the frame still reads the sheet and undoes a failed run, in the order of the adds.
TEST(BaseRecordImportTest, AFailedRunWithoutALogUndoesItsRecordsInOrder) {
    QTemporaryDir dir;
    qputenv("QUORVAN_HOME", dir.path().toUtf8());
    const QString path = dir.filePath(Q("a.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("h1,h2\n 0 01 ,3.6\n");
    file.close();
    ScriptedPrompt prompt;
    NoOpener opener;
    QStringList undone;
    for (bool fail : {true, false}) {
        BaseRecordImport run(Q("x.text"), QString(), QString(), prompt, opener);
        ASSERT_TRUE(run.ReadSheet(path));
        EXPECT_EQ(run.RowCount(), 2);
        EXPECT_EQ(run.Text(2, 1), Q("001"));
        EXPECT_EQ(run.Int(2, 2), 3);  // a text: its leading digits
        const QString tag = fail ? Q("failed ") : Q("kept ");
        run.Added([&, tag] { undone << tag + u'a'; });
        run.Added([&, tag] { undone << tag + u'b'; });
        if (fail) run.Fail();
        run.UndoIfFailed();
        run.CloseLog();
    }
    EXPECT_EQ(undone, QStringList({Q("failed a"), Q("failed b")}));
    EXPECT_FALSE(QFile::exists(dir.filePath(Q("logs/x.text"))));
    EXPECT_TRUE(prompt.Calls().empty());
}

// The log goes through the checked output road: written beside its file and put in place when closed
// (or when the run ends without closing it); a FIFO where the log belongs is refused, never waited on.
TEST(BaseRecordImportTest, TheLogIsPutInPlaceWholeAndAFifoInItsPlaceIsRefused) {
    QTemporaryDir dir;
    qputenv("QUORVAN_HOME", dir.path().toUtf8());
    ScriptedPrompt prompt;
    NoOpener opener;
    const QString log = dir.filePath(Q("logs/x.text"));
    {
        BaseRecordImport run(Q("x.text"), QString(), QString(), prompt, opener);
        ASSERT_TRUE(run.OpenLog());
        run.Fail(Q("第一行"));
        EXPECT_FALSE(QFile::exists(log));  // not in place before the run is over
    }
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().endsWith(QString(Q("第一行")).toUtf8()));
    EXPECT_TRUE(prompt.Calls().empty());
    ASSERT_EQ(QDir(dir.filePath(Q("logs"))).entryList(QDir::Files | QDir::Hidden),
              QStringList({Q("x.text")}));

    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(Q("logs/y.text"))).constData(), 0600), 0);
    BaseRecordImport fifo(Q("y.text"), QString(), QString(), prompt, opener);
    EXPECT_FALSE(fifo.OpenLog());
    ASSERT_EQ(prompt.Calls().size(), 1u);
    EXPECT_TRUE(prompt.Calls()[0].text.startsWith(Q("不能打开日志文件\n不能写入")));
    EXPECT_TRUE(prompt.Calls()[0].text.contains(Q("这不是一个普通文件")));
}

QByteArray LogTestBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The log goes through the checked output road wherever a link in its place leads: never onto the
// timetable imported into, nor a folder or a read-only file; a link that leads nowhere yet makes its
// file. Through an import too: the timetable is left as it was and the user told why.
TEST(BaseRecordImportTest, TheLogIsNeverWrittenThroughWhatStandsInItsPlace) {
    QTemporaryDir dir;
    qputenv("QUORVAN_HOME", dir.path().toUtf8());
    const QString timetable = dir.filePath(Q("S.ruz"));
    {
        QFile f(timetable);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("timetable");
    }
    const QString logs = dir.filePath(Q("logs"));
    ASSERT_TRUE(QDir().mkpath(logs + Q("/folder.text")));
    {
        QFile ro(logs + Q("/ro.text"));
        ASSERT_TRUE(ro.open(QIODevice::WriteOnly));
        ro.write("kept");
        ro.close();
        ASSERT_TRUE(ro.setPermissions(QFileDevice::ReadOwner));
    }
    ASSERT_EQ(::symlink("../S.ruz", QFile::encodeName(logs + Q("/to-timetable.text")).constData()), 0);
    ASSERT_EQ(::symlink("made.text", QFile::encodeName(logs + Q("/dangling.text")).constData()), 0);
    // A log is written only over a log: never over the sheet being imported nor another timetable.
    for (const char* other : {"sheet.xlsx", "other.ruz", "sheet.text"}) {
        QFile f(dir.filePath(Q(other)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(other);
    }
    ASSERT_EQ(::symlink("../sheet.xlsx", QFile::encodeName(logs + Q("/to-sheet.text")).constData()), 0);
    ASSERT_EQ(::symlink("../other.ruz", QFile::encodeName(logs + Q("/to-other.text")).constData()), 0);
    ASSERT_EQ(::symlink("made.log", QFile::encodeName(logs + Q("/to-made.text")).constData()), 0);
    // The sheet being imported, named like a log (the reader goes by its content).
    const QString sheet = dir.filePath(Q("sheet.text"));
    ASSERT_EQ(::symlink("../sheet.text", QFile::encodeName(logs + Q("/to-read-sheet.text")).constData()), 0);
    struct Case {
        const char* name;
        const char* reason;  // "" when written
    } const cases[] = {
        {"to-timetable.text", "这是打开的课程表文件(链接到"},
        {"to-read-sheet.text", "这是正在导入的表格文件(链接到"},
        {"folder.text", "这是一个文件夹"},
        {"ro.text", "文件是只读的"},
        {"to-sheet.text", "日志文件的扩展名只能是.text(链接到"},
        {"to-other.text", "日志文件的扩展名只能是.text(链接到"},
        {"to-made.text", "日志文件的扩展名只能是.text(链接到"},
        {"dangling.text", ""},
    };
    NoOpener opener;
    for (const Case& c : cases) {
        ScriptedPrompt prompt;
        {
            BaseRecordImport run(Q(c.name), timetable, sheet, prompt, opener);
            EXPECT_EQ(run.OpenLog(), *c.reason == '\0') << c.name;
            run.Fail(Q("第一行"));
        }
        if (*c.reason == '\0') {
            EXPECT_TRUE(prompt.Calls().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(prompt.Calls().size(), 1u) << c.name;
        EXPECT_TRUE(
            prompt.Calls()[0].text.startsWith(Q("不能打开日志文件\n不能写入") + logs + u'/' + Q(c.name)))
            << prompt.Calls()[0].text.toStdString();
        EXPECT_TRUE(prompt.Calls()[0].text.contains(Q(c.reason))) << prompt.Calls()[0].text.toStdString();
    }
    EXPECT_TRUE(LogTestBytes(logs + Q("/made.text")).endsWith(QString(Q("第一行")).toUtf8()));
    EXPECT_TRUE(QFileInfo(logs + Q("/dangling.text")).isSymLink());
    EXPECT_EQ(LogTestBytes(logs + Q("/ro.text")), QByteArray("kept"));
    EXPECT_EQ(LogTestBytes(dir.filePath(Q("sheet.xlsx"))), QByteArray("sheet.xlsx"));
    EXPECT_EQ(LogTestBytes(dir.filePath(Q("other.ruz"))), QByteArray("other.ruz"));
    EXPECT_EQ(LogTestBytes(sheet), QByteArray("sheet.text"));
    EXPECT_FALSE(QFileInfo::exists(logs + Q("/made.log")));

    // The teacher import's log named like a link to the opened timetable.
    ASSERT_EQ(::symlink("../S.ruz", QFile::encodeName(logs + Q("/导入教师选课的错误信息.text")).constData()),
              0);
    CCourseDoc doc;
    doc.SetPath(timetable);
    ScriptedPrompt prompt;
    EXPECT_EQ(ImportTeacherFromExcel(doc, dir.filePath(Q("none.xlsx")), prompt, opener), 0);
    ASSERT_FALSE(prompt.Calls().empty());
    EXPECT_TRUE(prompt.Calls()[0].text.contains(Q("这是打开的课程表文件")))
        << prompt.Calls()[0].text.toStdString();
    EXPECT_EQ(LogTestBytes(timetable), QByteArray("timetable"));

    // The class import whose log is a link to the very sheet it reads: refused, naming the file the link
    // leads to, and the sheet stays as it was.
    const QString classes = dir.filePath(Q("classes.text"));
    const QByteArray classRows = QString(Q("班级ID,班级全称,简称,年级,人数\n,初一(9),,初一,40\n")).toUtf8();
    {
        QFile f(classes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(classRows);
    }
    ASSERT_EQ(
        ::symlink("../classes.text", QFile::encodeName(logs + Q("/导入班级信息的结果.text")).constData()), 0);
    ScriptedPrompt classPrompt;
    EXPECT_EQ(ImportBanjiFromExcel(doc, classes, classPrompt, opener), 0);
    ASSERT_FALSE(classPrompt.Calls().empty());
    EXPECT_TRUE(classPrompt.Calls()[0].text.contains(Q("这是正在导入的表格文件(链接到") + logs +
                                                     Q("/../classes.text)")))
        << classPrompt.Calls()[0].text.toStdString();
    EXPECT_EQ(LogTestBytes(classes), classRows);
    EXPECT_EQ(doc.current.tables.BanjiInfo.Count(), 0);
}

}  // namespace
}  // namespace quorvan
