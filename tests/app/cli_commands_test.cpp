// Runs the built quorvan-cli as a user would.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/cli_runner.h"

namespace {

// Runs sample, then info, then a conversion to the XML form and back, then dumps both .ruz files
// and compares them.
TEST(CliCommandsTest, SampleInfoConvertRoundTripKeepsTheData) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString ruz = dir.filePath(QStringLiteral("school.ruz"));
    const QString qv = dir.filePath(QStringLiteral("school.qv"));
    const QString back = dir.filePath(QStringLiteral("back.ruz"));

    CliRun run = RunCli(home, {QStringLiteral("sample"), QStringLiteral("--size"), QStringLiteral("small"),
                               QStringLiteral("--seed"), QStringLiteral("3"), ruz});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    run = RunCli(home, {QStringLiteral("info"), ruz});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // Expects one file-type line followed by 56 table lines, with SchoolInfo first and CourseAll
    // last.
    ASSERT_EQ(lines.size(), 1 + 56);
    EXPECT_EQ(lines[0], QStringLiteral("文件类型: .ruz 1.5"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("SchoolInfo "))) << lines[1].toStdString();
    // The second space-separated field on the SchoolInfo line must be 1.
    EXPECT_EQ(lines[1].split(u' ', Qt::SkipEmptyParts).value(1), QStringLiteral("1"));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("CourseAll "))) << lines.last().toStdString();

    // The XML form drops the printed rows of the timetables, which the sample holds: the question names
    // them and --yes answers it.
    run = RunCli(home, {QStringLiteral("convert"), QStringLiteral("--yes"), ruz, qv});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Even with --yes the question is still written to stderr, naming the table that is dropped.
    EXPECT_TRUE(run.err.contains(QStringLiteral("课表行信息"))) << run.err.toStdString();
    run = RunCli(home, {QStringLiteral("info"), qv});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("文件类型: XML\n")));
    // The way back from XML to .ruz succeeds without --yes, so it asks nothing that would be
    // answered no.
    run = RunCli(home, {QStringLiteral("convert"), qv, back});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const CliRun first = RunCli(home, {QStringLiteral("dump"), ruz});
    const CliRun second = RunCli(home, {QStringLiteral("dump"), back});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(first.out.startsWith(QStringLiteral("{\n  \"SchoolInfo\": [\n")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("\"SubjectInfo\": [\n")));
    // Everything but the printed rows comes back byte for byte.
    const QRegularExpression printedRows(QStringLiteral("\"print_course_hang\": \\[\n.*?\n  \\]"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QString withoutRows = first.out;
    // Exactly one match guarantees that the replacement cannot touch any other table.
    ASSERT_EQ(withoutRows.count(printedRows), 1);
    withoutRows.replace(printedRows, QStringLiteral("\"print_course_hang\": []"));
    // The edited first dump is compared as UTF-8 bytes with the second dump's raw output.
    EXPECT_EQ(withoutRows.toUtf8(), second.outBytes);
}

TEST(CliCommandsTest, XmlQuestionIsAnsweredNoUnlessYesIsGiven) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString ruz = dir.filePath(QStringLiteral("school.ruz"));
    const QString qv = dir.filePath(QStringLiteral("school.qv"));
    // The medium school holds data the XML form cannot carry.
    CliRun run =
        RunCli(home, {QStringLiteral("sample"), QStringLiteral("--size"), QStringLiteral("medium"), ruz});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    // Without --yes the XML question gets no. The command fails, says the save was cancelled and
    // creates no file.
    run = RunCli(home, {QStringLiteral("convert"), ruz, qv});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("已取消保存"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(qv));

    run = RunCli(home, {QStringLiteral("convert"), QStringLiteral("--yes"), ruz, qv});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(qv));
}

TEST(CliCommandsTest, MissingFileGivesTheMessageAndFailure) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString missing = dir.filePath(QStringLiteral("none.ruz"));
    // info, dump and convert on a missing file each fail with the message telling the user to
    // check that the file exists, and print nothing to stdout.
    for (const QStringList& args :
         {QStringList{QStringLiteral("info"), missing}, QStringList{QStringLiteral("dump"), missing},
          QStringList{QStringLiteral("convert"), missing, dir.filePath(QStringLiteral("out.ruz"))}}) {
        const CliRun run = RunCli(home, args);
        EXPECT_NE(run.exitCode, 0) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("请确认文件是否存在"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // The failed convert did not create its target.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.ruz"))));
}

// Before any work, a target the save would not write as named is refused: the input and every other
// file stay as they were. ".qv" and ".ruz" are taken in any case.
TEST(CliCommandsTest, ConvertWritesOnlyTheFileNamed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString in = dir.filePath(QStringLiteral("school.ruz"));
    ASSERT_EQ(RunCli(home, {QStringLiteral("sample"), QStringLiteral("--size"), QStringLiteral("small"), in})
                  .exitCode,
              0);
    {
        // keep.ruz is written with known bytes. A refused save that changed keep.bak's extension
        // would land on keep.ruz, and the read-back below would show it.
        QFile keep(dir.filePath(QStringLiteral("keep.ruz")));
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("keep");
    }
    // The refused targets are a wrong extension, another unknown extension, the directory itself,
    // a path ending in a slash and a name that is only an extension. Each one exits 1 with the
    // cannot-save-to message.
    for (const char* target : {"keep.bak", "school.result", ".", "sub.d/", ".ruz"}) {
        const CliRun run =
            RunCli(home, {QStringLiteral("convert"), in, dir.filePath(QString::fromUtf8(target))});
        EXPECT_EQ(run.exitCode, 1) << target;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("不能保存到"))) << run.err.toStdString();
    }
    // Only the two prepared files remain, so no refused target left a file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("keep.ruz"), QStringLiteral("school.ruz")}));
    QFile keep(dir.filePath(QStringLiteral("keep.ruz")));
    ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
    EXPECT_EQ(keep.readAll(), QByteArray("keep"));

    // An upper-case .QV is accepted. --yes is given because the XML form asks about data it would
    // drop.
    const CliRun upper = RunCli(home, {QStringLiteral("convert"), QStringLiteral("--yes"), in,
                                       dir.filePath(QStringLiteral("out.QV"))});
    EXPECT_EQ(upper.exitCode, 0) << upper.err.toStdString();
    const CliRun info = RunCli(home, {QStringLiteral("info"), dir.filePath(QStringLiteral("out.QV"))});
    EXPECT_TRUE(info.out.startsWith(QStringLiteral("文件类型: "))) << info.out.toStdString();
    // The target is written under its given name, not renamed to a .ruz file.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.ruz"))));
}

// A FIFO gets the open-failure message at once instead of a read that waits forever; output that cannot
// be written (a full disk) fails the command.
TEST(CliCommandsTest, FifosFailToOpenAndUnwrittenOutputFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString fifo = dir.filePath(QStringLiteral("f.ruz"));
    // Makes a named pipe with mode 0600 under a .ruz name. The assertion requires mkfifo to return
    // 0.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const CliRun run = RunCli(home, {QStringLiteral("info"), fifo});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("请确认文件是否存在"))) << run.err.toStdString();

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVAN_HOME"), home);
    process.setProcessEnvironment(env);
    // Every write to /dev/full fails with no space left, so standard output can never be written.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    // pinyin-info is started with no file argument, so the failing write is the only error left to
    // report.
    process.start(QStringLiteral(QUORVAN_CLI), {QStringLiteral("pinyin-info")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    // The write-failure message must be all of stderr.
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), QStringLiteral("写入标准输出失败\n"));
}

// The page commands run in quorvan-cli-pages beside the program: through quorvan-cli they give the same
// output, messages and exit status as that program itself. Without it they fail with a message.
TEST(CliCommandsTest, PageCommandsRunInTheSiblingProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString file = dir.filePath(QStringLiteral("s.ruz"));
    ASSERT_EQ(
        RunCli(home, {QStringLiteral("sample"), QStringLiteral("--size"), QStringLiteral("small"), file})
            .exitCode,
        0);
    // Builds the expected path of the page program in the same folder as quorvan-cli.
    const QString pages =
        QFileInfo(QStringLiteral(QUORVAN_CLI)).absolutePath() + QStringLiteral("/quorvan-cli-pages");
    // The cases are a run that succeeds, a print to PDF with an unknown id, an unknown export kind
    // and a missing input file. This shows that failures are handed on unchanged as well.
    const QList<QStringList> commands = {
        {QStringLiteral("notice"), file, QStringLiteral("--print-date"), QStringLiteral("2024-03-01")},
        {QStringLiteral("print"), file, QStringLiteral("--what"), QStringLiteral("class")},
        {QStringLiteral("print"), file, QStringLiteral("--what"), QStringLiteral("class"),
         QStringLiteral("--id"), QStringLiteral("nobody"), QStringLiteral("--pdf"),
         dir.filePath(QStringLiteral("t.pdf"))},
        {QStringLiteral("export"), file, QStringLiteral("--kind"), QStringLiteral("nothing"),
         dir.filePath(QStringLiteral("t.xlsx"))},
        {QStringLiteral("export"), dir.filePath(QStringLiteral("none.ruz")), QStringLiteral("--kind"),
         QStringLiteral("subjects"), dir.filePath(QStringLiteral("t.xlsx"))},
    };
    for (const QStringList& args : commands) {
        const CliRun run = RunCli(home, args);
        QProcess direct;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUORVAN_HOME"), home);
        direct.setProcessEnvironment(env);
        direct.start(pages, args);
        ASSERT_TRUE(direct.waitForFinished(60000));
        EXPECT_EQ(run.exitCode, direct.exitCode()) << args.join(u' ').toStdString();
        // Standard output is compared as bytes, and stderr is compared after decoding.
        EXPECT_EQ(run.outBytes, direct.readAllStandardOutput()) << args.join(u' ').toStdString();
        EXPECT_EQ(run.err, QString::fromUtf8(direct.readAllStandardError())) << args.join(u' ').toStdString();
    }

    // A copy of quorvan-cli alone in a folder: its own commands work, the page commands cannot start.
    const QString lone = dir.filePath(QStringLiteral("bin/quorvan-cli"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVAN_CLI), lone));
    QProcess version;
    version.start(lone, {QStringLiteral("--version")});
    ASSERT_TRUE(version.waitForFinished(60000));
    EXPECT_EQ(version.exitCode(), 0);
    // The one version of the project, which the window title and the about box show as "v1.6.0" too.
    EXPECT_EQ(version.readAllStandardOutput(), QByteArray("quorvan-cli 1.6.0\n"));
    QProcess print;
    // commands[1] is the plain class print, which needs the page program.
    print.start(lone, commands[1]);
    ASSERT_TRUE(print.waitForFinished(60000));
    EXPECT_EQ(print.exitCode(), 1);
    EXPECT_TRUE(print.readAllStandardOutput().isEmpty());
    // The message gives the absolute path that was tried, which is the copy's own folder and not
    // the build folder.
    EXPECT_EQ(QString::fromUtf8(print.readAllStandardError()),
              QStringLiteral("找不到程序文件: %1\n")
                  .arg(QFileInfo(lone).absolutePath() + QStringLiteral("/quorvan-cli-pages")));
}

// quorvan-cli loads no graphics or spreadsheet library: the dynamic loader's list of what it would load
// names none.
TEST(CliCommandsTest, ProgramLoadsNoGraphicsLibrary) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LD_TRACE_LOADED_OBJECTS makes the glibc dynamic loader print the libraries it would load and
    // exit without running the program.
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUORVAN_CLI), {QStringLiteral("--version")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString loaded = QString::fromUtf8(process.readAllStandardOutput());
    // libQt6Core must appear, which proves the list really was printed before the absent libraries
    // are checked.
    EXPECT_TRUE(loaded.contains(QStringLiteral("libQt6Core"))) << loaded.toStdString();
    for (const char* library : {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport", "libX11", "libfontconfig",
                                "libxlsxwriter", "libzip", "libminizip", "libcrypto"})
        EXPECT_FALSE(loaded.contains(QLatin1String(library))) << library;
}

}  // namespace
