// quorvan-cli print on the small sample school: sheets into a PDF file, one sheet, and the refusals.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/cli_runner.h"
#include "document/course_doc.h"
#include "pdf_text_util.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// Counts page objects by matching "/Type /Page" in the raw bytes read as Latin-1, but only where a
// non-word character follows, so the page-tree node "/Type /Pages" is not counted; a file that
// cannot be opened gives -1, which never equals an expected count.
int PdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(
        QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type /Page\\b(?!s)"))));
}

TEST(CliPrintTest, SheetsIntoAPdfFileAndTheRefusals) {
    QTemporaryDir dir;
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, 7);
    StderrPrompt prompt;
    const QString in = dir.filePath(QStringLiteral("in.ruz"));
    // SaveCourseFileAs answers an error text, so the empty string is the success case; every run
    // below reads this saved file.
    ASSERT_EQ(SaveCourseFileAs(doc, in, prompt), QString());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // The ids of the first two classes give the test exactly two sheets to ask for.
    const QString first = doc.current.tables.BanjiInfo.GetAt(0).id;
    const QString second = doc.current.tables.BanjiInfo.GetAt(1).id;

    // The input file stands between options here, and --pdf comes first, so option order is part
    // of what is checked.
    CliRun run =
        RunCli(home, {QStringLiteral("print"), QStringLiteral("--pdf"), pdf, in, QStringLiteral("--what"),
                      QStringLiteral("class"), QStringLiteral("--id"), first + u',' + second});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Two class ids, so one page per class gives 2.
    EXPECT_EQ(PdfPages(pdf), 2);
    // The text layer says what was drawn: weekdays and names are found, no look-alike radicals.
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("星期一"))) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(doc.current.tables.BanjiInfo.GetAt(0).quancheng));
    EXPECT_TRUE(text.contains(doc.current.SchoolInfo.SchoolName));
    EXPECT_FALSE(HasRadicals(text));
    // The noon row shows the school's break, no separator row "00:00-00:00".
    EXPECT_TRUE(text.contains(QStringLiteral("11:30-14:00")));
    EXPECT_FALSE(text.contains(QStringLiteral("00:00-00:00")));

    // An id given again is printed once, in the order first given.
    ASSERT_TRUE(QFile::remove(pdf));
    // The pdf is removed first so the page count cannot come from the previous run's file; the ids
    // first,second,first,first,second shrink to first,second, giving 2 pages.
    run = RunCli(home, {QStringLiteral("print"), in, QStringLiteral("--what"), QStringLiteral("class"),
                        QStringLiteral("--id"), QStringList{first, second, first, first, second}.join(u','),
                        QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(PdfPages(pdf), 2);

    // A remark file longer than the longest remark is read only so far, and standard error says so.
    QFile remark(home + QStringLiteral("/biao_beizhu.txt"));
    // The remark file sits in the data folder; 5000 characters is over the 2000-character limit
    // named in the message, yet the run still succeeds.
    ASSERT_TRUE(remark.open(QIODevice::WriteOnly));
    remark.write(QByteArray(5000, 'x'));
    remark.close();
    run = RunCli(home, {QStringLiteral("print"), in, QStringLiteral("--what"), QStringLiteral("class"),
                        QStringLiteral("--id"), first, QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("备注文件") + remark.fileName() +
                                 QStringLiteral("超过2000个字符,只读入了前2000个字符。")))
        << run.err.toStdString();
    // One id, so one page.
    EXPECT_EQ(PdfPages(pdf), 1);
    // Removed so the later runs print without the remark.
    ASSERT_TRUE(remark.remove());

    // --all names every teacher, but --sheet 2 still yields a single page.
    run = RunCli(home, {QStringLiteral("print"), in, QStringLiteral("--what"), QStringLiteral("teacher"),
                        QStringLiteral("--all"), QStringLiteral("--pdf"), pdf, QStringLiteral("--sheet"),
                        QStringLiteral("2")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(PdfPages(pdf), 1);

    // An unknown room id fails with status 1, and the message names the id.
    run = RunCli(home, {QStringLiteral("print"), in, QStringLiteral("--what"), QStringLiteral("room"),
                        QStringLiteral("--id"), QStringLiteral("nope"), QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("nope")));
    // Neither --id nor --all is given: status 2, apart from the 1 of an unknown id.
    run = RunCli(home, {QStringLiteral("print"), in, QStringLiteral("--what"), QStringLiteral("class"),
                        QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace quorvan
