// quorvan-cli's refusals of values no school can mean, run as a user would: each refused before anything
// is read or written, with the message first and, where the arguments are at fault, the usage after it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/cli_command_table.h"
#include "app/cli_commands.h"
#include "app/cli_pages_commands.h"
#include "app/cli_runner.h"
#include "app/cli_usage.h"
#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "test_text.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

class CliValuesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(Path("home")));
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kSmall, 7);
        StderrPrompt prompt;
        ASSERT_EQ(SaveCourseFileAs(doc, Path("in.ruz"), prompt), QString());
    }
    QString Path(const char* name) const { return dir_.filePath(S(name)); }
    CliRun Run(const QStringList& args) const { return RunCli(Path("home"), args); }
    // The names in the test's folder, the data folder left out.
    QStringList Files() const {
        QStringList names = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.removeAll(S("home"));
        return names;
    }

    QTemporaryDir dir_;
};

TEST(CliIdList, TakesEachIdOnceInTheOrderFirstGiven) {
    const struct {
        const char* text;
        QStringList ids;
    } cases[] = {
        {"a,b,a,a,c,b", {S("a"), S("b"), S("c")}},
        {"b,,a,,b", {S("b"), S("a")}},
        {",,", {}},
        {"x", {S("x")}},
    };
    for (const auto& c : cases) EXPECT_EQ(CliIdList(S(c.text)), c.ids) << c.text;
}

// A copy's repeat count and its day or period pair are checked values of its table like every other
// command's: refused with the option named, the usage after it, and no output file.
TEST_F(CliValuesTest, CopyRefusesRepeatsAndPairsOutsideItsTable) {
    const struct {
        QStringList options;
        const char* message;
    } cases[] = {
        {{S("--day"), S("1:2"), S("--repeat"), S("0")}, "选项 --repeat 的值无效:0"},
        {{S("--day"), S("1:2"), S("--repeat"), S("-3")}, "选项 --repeat 的值无效:-3"},
        {{S("--day"), S("1:2"), S("--repeat"), S("99999999")}, "选项 --repeat 的值无效:99999999"},
        {{S("--day"), S("1:2"), S("--repeat"), S("100")}, "选项 --repeat 的值无效:100"},
        {{S("--day"), S("1:2"), S("--repeat"), S("two")}, "选项 --repeat 的值无效:two"},
        {{S("--day"), S("a:b")}, "选项 --day 的值无效:a:b"},
        {{S("--day"), S("1:x")}, "选项 --day 的值无效:1:x"},
        {{S("--day"), S("1:-2")}, "选项 --day 的值无效:1:-2"},
        {{S("--cell"), S("111:")}, "选项 --cell 的值无效:111:"},
        {{S("--cell"), S("111:112:113")}, "选项 --cell 的值无效:111:112:113"},
    };
    for (const auto& c : cases) {
        const QStringList args =
            QStringList{S("copy"), Path("in.ruz"), Path("out.ruz"), S("--classes"), S("all")} + c.options;
        const CliRun run = Run(args);
        const std::string shown = c.options.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_EQ(run.err, S(c.message) + u'\n' + CliCommandNamed(S("copy")).usage()) << shown;
        EXPECT_FALSE(QFile::exists(Path("out.ruz"))) << shown;
    }
    // Both pairs, or neither: the usage alone.
    for (const QStringList& options :
         {QStringList{S("--day"), S("1:2"), S("--cell"), S("111:112")}, QStringList{S("--repeat"), S("2")}}) {
        const CliRun run =
            Run(QStringList{S("copy"), Path("in.ruz"), Path("out.ruz"), S("--classes"), S("all")} + options);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, CliCommandNamed(S("copy")).usage());
    }
    // The edges of the range are taken.
    for (const char* repeat : {"1", "99"}) {
        const CliRun run = Run({S("copy"), Path("in.ruz"), Path("out.ruz"), S("--classes"), S("all"),
                                S("--day"), S("1:2"), S("--repeat"), S(repeat)});
        EXPECT_EQ(run.exitCode, 0) << repeat << run.err.toStdString();
        EXPECT_TRUE(QFile::remove(Path("out.ruz"))) << repeat;
    }
}

// An unknown command or option is named before the usage, which is all that follows.
TEST_F(CliValuesTest, UnknownCommandsAndOptionsAreNamedFirst) {
    const CliRun whole = Run({S("--help")});
    CliRun run = Run({S("frob")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, S("未知的命令:frob\n") + whole.out);
    run = Run({S("help"), S("frob")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, S("未知的命令:frob\n") + whole.out);
    const struct {
        const char* command;
        QStringList args;
        const char* option;
    } options[] = {
        {"sample", {S("--frob"), Path("x.ruz")}, "--frob"},
        {"copy", {Path("in.ruz"), Path("x.ruz"), S("--frob")}, "--frob"},
        {"keshi",
         {Path("in.ruz"), S("--frob"), S("--from"), S("2026-03-02"), S("--to"), S("2026-03-03")},
         "--frob"},
        {"print", {Path("in.ruz"), S("--frob")}, "--frob"},
        {"info", {Path("in.ruz"), S("-x")}, "-x"},
        {"info", {S("--"), Path("in.ruz")}, "--"},
        {"dump", {Path("in.ruz"), S("--frob")}, "--frob"},
        {"convert", {Path("in.ruz"), S("-y"), Path("x.ruz")}, "-y"},
        {"schedule", {Path("in.ruz"), Path("x.ruz"), S("-x")}, "-x"},
    };
    for (const auto& c : options) {
        run = Run(QStringList{S(c.command)} + c.args);
        EXPECT_EQ(run.exitCode, 2) << c.command;
        EXPECT_EQ(run.err, S("未知的选项:") + S(c.option) + u'\n' + CliCommandNamed(S(c.command)).usage())
            << c.command << ' ' << c.option;
        EXPECT_TRUE(run.out.isEmpty()) << c.command;
    }
    EXPECT_EQ(Files(), QStringList{S("in.ruz")});
}

// The options that take a record's id say so in the usage.
TEST(CliUsageNames, OptionsTakingIdsSayId) {
    for (const char* command : {"cells", "marks", "move"}) {
        const QString usage = CliCommandNamed(S(command)).usage();
        EXPECT_TRUE(usage.contains(S("--teacher 教师编号"))) << usage.toStdString();
        EXPECT_TRUE(usage.contains(S("--class 班级编号"))) << usage.toStdString();
    }
    EXPECT_TRUE(CliCommandNamed(S("cells")).usage().contains(S("--room 教室编号")));
}

// A timetable without substitutions has no notice: it is said, and no PDF is written.
TEST_F(CliValuesTest, NoticeWithoutSubstitutionsWritesNoPage) {
    const CliRun run = Run({S("notice"), Path("in.ruz"), S("--pdf"), Path("notice.pdf")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(S("没有要打印的代课通知!"))) << run.err.toStdString();
    EXPECT_EQ(Files(), QStringList{S("in.ruz")});
}

// A name of bytes that are not UTF-8 (a GBK name "你好.ruz") is refused before anything is read or written:
// the file is neither opened under another name nor written under one.
TEST_F(CliValuesTest, NamesThatAreNotUtf8AreRefusedBeforeAnyWork) {
    ASSERT_TRUE(QFile::copy(Path("in.ruz"), Path("gbk.ruz")));
    const QString gbk = S("\"$(printf '\\304\\343\\272\\303.ruz')\"");
    const struct {
        const char* what;
        QString line;  // the arguments as a shell line, the GBK name in it
    } cases[] = {
        {"an input", S("info ") + gbk},
        {"an output", S("convert gbk.ruz ") + gbk},
        {"a page command's output", S("print gbk.ruz --what class --all --pdf ") + gbk},
        {"an option's value", S("keshi gbk.ruz --from 2026-03-02 --to 2026-03-03 --xlsx ") + gbk},
    };
    for (const auto& c : cases) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(S("QUORVAN_HOME"), Path("home"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir_.path());
        process.start(S("/bin/sh"), {S("-c"), S("exec \"$0\" ") + c.line, S(QUORVAN_CLI)});
        ASSERT_TRUE(process.waitForFinished(120000)) << c.what;
        EXPECT_EQ(process.exitCode(), 2) << c.what;
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(err.startsWith(S("文件名或参数不是UTF-8编码:"))) << c.what << err.toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty()) << c.what;
        EXPECT_EQ(Files(), (QStringList{S("gbk.ruz"), S("in.ruz")})) << c.what;
    }
}

}  // namespace
}  // namespace quorvan
