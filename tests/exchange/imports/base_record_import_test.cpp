#include "exchange/imports/base_record_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
        BaseRecordImport run(Q("x.text"), prompt, opener);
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
        BaseRecordImport run(Q("x.text"), prompt, opener);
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
    BaseRecordImport fifo(Q("y.text"), prompt, opener);
    EXPECT_FALSE(fifo.OpenLog());
    ASSERT_EQ(prompt.Calls().size(), 1u);
    EXPECT_TRUE(prompt.Calls()[0].text.startsWith(Q("不能打开日志文件\n不能写入")));
    EXPECT_TRUE(prompt.Calls()[0].text.contains(Q("这不是一个普通文件")));
}

}  // namespace
}  // namespace quorvan
