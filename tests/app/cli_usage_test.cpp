// quorvan-cli's usage as a user asks for it: every command's block, generated from the table its parser
// reads, on standard output; a refused value named with the block on standard error.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <iterator>

#include "app/cli_command_table.h"
#include "app/cli_commands.h"
#include "app/cli_pages_commands.h"
#include "app/cli_runner.h"
#include "app/cli_sheets.h"

namespace {

// This converts a UTF-8 literal to QString. The expected texts hold Chinese characters, which a
// Latin-1 conversion would not reproduce.
QString S(const char* text) { return QString::fromUtf8(text); }

// The words the block's --kind line lists, its continuation lines joined.
QStringList ListedKinds(const QString& block) {
    // The pattern matches the line that starts with two spaces and --kind, and captures up to the
    // newline ending it. It also takes along any newline followed by at least six spaces, since
    // that indent marks a wrapped continuation of the same option.
    const QRegularExpression line(QStringLiteral("\n  --kind ((?:[^\n]|\n {6,})*)\n"));
    const QRegularExpressionMatch match = line.match(block);
    // A block with no --kind line gives an empty list. The size check in the kinds test keeps that
    // from passing as a match for an empty table.
    if (!match.hasMatch()) return {};
    // Removing each newline and the spaces after it rejoins wrapped lines: "weekdays|\n
    // subjects" becomes "weekdays|subjects". This works because every wrapped line ends on a bar,
    // so splitting on the bar then yields one word per kind.
    return match.captured(1).remove(QRegularExpression(QStringLiteral("\n *"))).split(u'|');
}

// Every command's usage block as the user reads it.
const struct {
    // This is the command name as typed; it is matched against each CliCommand's name and against
    // the first argument of a refused run.
    const char* name;
    // This is the block exactly as the command prints it, final newline included. The order of
    // entries is also the order the whole usage must print the blocks in.
    const char* usage;
} kUsages[] = {
    {"pinyin-info", "用法: quorvan-cli pinyin-info\n"},
    {"info", "用法: quorvan-cli info 文件\n"},
    {"dump", "用法: quorvan-cli dump 文件\n"},
    {"convert",
     "用法: quorvan-cli convert 源文件 目标文件 [选项]\n"
     "  --yes\n"},
    {"sample",
     "用法: quorvan-cli sample 目标文件 [选项]\n"
     "  --size small|medium|large\n"
     "  --seed N\n"
     "  --constraints\n"
     "必须给出 --size\n"},
    {"schedule",
     "用法: quorvan-cli schedule 源文件 目标文件 [选项]\n"
     "  --classes all|班级编号,...\n"
     "  --speed 0..3\n"
     "  --seed N\n"
     "  --runs K\n"
     "  --save best|last\n"
     "  --no-raise\n"
     "  --yes\n"},
    {"move",
     "用法: quorvan-cli move 文件 [选项]\n"
     "  --class 班级编号\n"
     "  --teacher 教师编号\n"
     "  --from 课节\n"
     "  --to 课节\n"
     "  --apply 目标文件\n"
     "  --switches 开关,...\n"
     "必须给出 --class 与 --teacher 之一, 以及 --from 和 --to; 开关: check_subject_week_wubie_num,\n"
     "    check_subject_week_kejie_num,check_subject_day_num,check_subject_kepai,check_subject_day_huchi,\n"
     "    check_subject_quanxiao,check_teacher_kepai,check_teacher_day_num,check_teacher_week_kejie_num,\n"
     "    check_teacher_week_wubie_num,check_teacher_kejie_huchi,check_lock,check_banji_kepai,\n"
     "    check_banji_huchi,check_subject_jiange_daynum,check_teacher_liangpai,check_guding,\n"
     "    check_changdi_kepai\n"},
    {"marks",
     "用法: quorvan-cli marks 文件 [选项]\n"
     "  --class 班级编号\n"
     "  --teacher 教师编号\n"
     "  --cell 课节\n"
     "  --switches 开关,...\n"
     "必须给出 --class 与 --teacher 之一, 以及 --cell; 开关: check_subject_week_wubie_num,\n"
     "    check_subject_week_kejie_num,check_subject_day_num,check_subject_kepai,check_subject_day_huchi,\n"
     "    check_subject_quanxiao,check_teacher_kepai,check_teacher_day_num,check_teacher_week_kejie_num,\n"
     "    check_teacher_week_wubie_num,check_teacher_kejie_huchi,check_lock,check_banji_kepai,\n"
     "    check_banji_huchi,check_subject_jiange_daynum,check_teacher_liangpai,check_guding,\n"
     "    check_changdi_kepai\n"},
    {"cells",
     "用法: quorvan-cli cells 文件 [选项]\n"
     "  --class 班级编号\n"
     "  --teacher 教师编号\n"
     "  --room 教室编号\n"
     "必须给出 --class、--teacher 与 --room 之一\n"},
    {"soundness", "用法: quorvan-cli soundness 文件\n"},
    {"copy",
     "用法: quorvan-cli copy 输入文件 输出文件 [选项]\n"
     "  --classes all|班级编号,...\n"
     "  --day 原星期:目标星期\n"
     "  --cell 原课节:目标课节\n"
     "  --repeat 1..99\n"
     "必须给出 --classes, 以及 --day 与 --cell 之一\n"},
    {"grid-click",
     "用法: quorvan-cli grid-click 源文件 目标文件 [选项]\n"
     "  --form subject|teacher|head-teacher|class|venue\n"
     "  --subjects 科目,...\n"
     "  --members 编号,...\n"
     "  --cell 课节\n"
     "  --state 0..4\n"
     "必须给出 --form 和 --cell\n"},
    {"invigilate",
     "用法: quorvan-cli invigilate 源文件 目标文件 [选项]\n"
     "  --seed N\n"
     "  --rule classes|grades|subject\n"
     "  --no-grade-subject\n"
     "  --no-subject\n"
     "  --slow\n"},
    {"export",
     "用法: quorvan-cli export 文件 目标.xlsx|目标文件夹 [选项]\n"
     "  --kind danshuangke|zuheke|hebanke|master-across|master-down|affairs-log|teacher-master|weekdays|\n"
     "          subjects|teachers|grades|classes|rooms|allowances|hours|hours2|assignments|\n"
     "          assignments-num|assignments-rows|assignments-teachers|workload|unassigned|headteachers|\n"
     "          daike|jiankao|files|selected|html\n"
     "  --yes\n"
     "  --across  (danshuangke|zuheke|hebanke)\n"
     "  --short-names  (master-across|master-down|affairs-log|teacher-master)\n"
     "  --no-teacher-rows  (master-across|master-down|affairs-log|teacher-master)\n"
     "  --what class|teacher|room  (selected|html)\n"
     "  --id 编号[,编号...]  (selected|html)\n"
     "  --sheet N  (html)\n"
     "  --layout 1..5  (daike)\n"
     "  --xishu X  (daike)\n"
     "  --fangshi M  (daike)\n"
     "必须给出 --kind\n"},
    {"import",
     "用法: quorvan-cli import 文件 表格 目标文件 [选项]\n"
     "  --kind danshuangke|zuheke|hebanke|subjects|subjects-modify|teachers|teachers-modify|grades|\n"
     "          classes|classes-modify|rooms-modify|allowances|hours|hours2|hours2-modify|assignments|\n"
     "          assignments-num|assignments-rows|headteachers|headteachers-modify|daike\n"
     "  --yes\n"
     "  --across  (danshuangke|zuheke|hebanke)\n"
     "必须给出 --kind\n"},
    {"print",
     "用法: quorvan-cli print 文件 [选项]\n"
     "  --what class|teacher|room\n"
     "  --id 编号[,编号...]\n"
     "  --all\n"
     "  --pdf 目标.pdf\n"
     "  --sheet N\n"
     "必须给出 --what 和 --pdf, 以及 --id 与 --all 之一\n"},
    {"keshi",
     "用法: quorvan-cli keshi 文件 [选项]\n"
     "  --from YYYY-MM-DD\n"
     "  --to YYYY-MM-DD\n"
     "  --teachers 教师编号,...\n"
     "  --heban 2022|2023|2024,系数(0-100)\n"
     "  --zuhe 2022|2023|2024,系数(0-100)\n"
     "  --no-fangjia\n"
     "  --no-daike\n"
     "  --jintie\n"
     "  --fee chaokeshi|banzhuren|rentoufei\n"
     "  --weeks 周数(0-100)  (仅与 --fee 同用)\n"
     "  --wubie 0,2,1,3  (仅与 --fee 同用)\n"
     "  --xlsx 目标.xlsx\n"
     "必须给出 --from 和 --to (开始日期不晚于结束日期); --jintie 与 --fee 不可同用\n"},
    {"notice",
     "用法: quorvan-cli notice 文件 [选项]\n"
     "  --print-date YYYY-MM-DD\n"
     "  --pdf 目标.pdf\n"},
};

// The usage block of the named command, from the table above.
QString UsageOf(const QString& name) {
    // A linear search of kUsages. A name with no entry records a non-fatal failure and returns an
    // empty string, so the comparison that uses it fails too.
    for (const auto& u : kUsages)
        if (name == QLatin1String(u.name)) return S(u.usage);
    ADD_FAILURE() << "no usage for " << name.toStdString();
    return QString();
}

// Each test gets its own temporary directory, and every run uses the home subfolder inside it.
class CliUsageTest : public ::testing::Test {
  protected:
    CliRun Run(const QStringList& args) { return RunCli(dir_.filePath(S("home")), args); }
    QString Path(const char* name) const { return dir_.filePath(S(name)); }

    // QTemporaryDir removes the folder, and everything the runs left in it, when the fixture is
    // destroyed.
    QTemporaryDir dir_;
};

TEST_F(CliUsageTest, HelpPrintsEachCommandsBlockOnStandardOutput) {
    // The whole usage comes from --help. -h and help must give the very same bytes, compared raw
    // before any decoding.
    const CliRun whole = Run({S("--help")});
    EXPECT_EQ(whole.exitCode, 0);
    EXPECT_TRUE(whole.err.isEmpty()) << whole.err.toStdString();
    EXPECT_EQ(Run({S("-h")}).outBytes, whole.outBytes);
    EXPECT_EQ(Run({S("help")}).outBytes, whole.outBytes);
    // The whole usage: how to ask, every command's name, then each block in that order.
    QString expected =
        S("用法: quorvan-cli 命令 [参数...]\n"
          "      quorvan-cli --version\n"
          "      quorvan-cli help [命令]  (或 quorvan-cli 命令 --help: 该命令的用法)\n"
          "命令: pinyin-info, info, dump, convert, sample, schedule, move, marks, cells, "
          "soundness, copy, grid-click, invigilate, export, import, print, keshi, notice\n");
    // Each command's block follows a blank line, in kUsages order.
    for (const auto& u : kUsages) expected += u'\n' + S(u.usage);
    EXPECT_EQ(whole.out, expected);
    // The command table and kUsages have the same size, and UsageOf fails on any command missing
    // from kUsages. So no command lacks an expected block, and kUsages holds no more entries than
    // there are commands.
    ASSERT_EQ(AllCliCommands().size(), std::size(kUsages));
    for (const CliCommand& command : AllCliCommands()) {
        const QString name = QLatin1String(command.name);
        const QString block = UsageOf(name);
        // "-h" anywhere among the arguments asks as "--help" does; once per program is enough.
        const QStringList among = name == S("schedule") || name == S("export")
                                      ? QStringList{name, S("x"), S("-h")}
                                      : QStringList{name, S("--help")};
        // Each command is asked two ways, as help followed by its name and through its own form.
        // Each way must print only that command's block on standard output, with exit 0 and
        // nothing on standard error.
        for (const QStringList& asked : {QStringList{S("help"), name}, among}) {
            const CliRun run = Run(asked);
            EXPECT_EQ(run.exitCode, 0) << asked.join(u' ').toStdString();
            EXPECT_EQ(run.out, block) << asked.join(u' ').toStdString();
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        }
    }

    // No command, an unknown one, or help on one: the whole usage on standard error, an unknown command
    // named first.
    const struct {
        // These are the arguments of a run that must fail with the whole usage.
        QStringList args;
        // This is the text expected before the whole usage: empty where nothing is named, as with
        // no arguments or --version followed by more, and the unknown command's message otherwise.
        const char* named;
    } wrong[] = {
        {{}, ""},
        {{S("frobnicate")}, "未知的命令:frobnicate\n"},
        {{S("help"), S("frobnicate")}, "未知的命令:frobnicate\n"},
        {{S("--version"), S("x")}, ""},
    };
    for (const auto& w : wrong) {
        const CliRun run = Run(w.args);
        EXPECT_EQ(run.exitCode, 2) << w.args.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        // Standard error must be the named text, if any, followed by the whole usage exactly as
        // --help printed it. The run must also exit with 2 and print nothing on standard output.
        EXPECT_EQ(run.err, S(w.named) + whole.out) << w.args.join(u' ').toStdString();
    }
}

// --kind lists exactly the kinds the command looks up, each of which its parser takes.
TEST_F(CliUsageTest, KindsListedAreTheKindTables) {
    // Each case pairs a command with the kind list its parser looks up.
    const struct {
        const char* command;
        QStringList kinds;
        QStringList files;  // after the timetable, which does not exist
    } cases[] = {
        {"export", ExportKindNames(), {S("out.xlsx")}},
        {"import", ImportKindNames(), {S("in.xlsx"), S("out.ruz")}},
    };
    for (const auto& c : cases) {
        // Requiring at least 20 kinds means an empty or cut-down table cannot pass the equality
        // below, since ListedKinds returns an empty list when it finds no --kind line.
        ASSERT_GE(c.kinds.size(), 20) << c.command;
        // The words the block lists, rejoined from its wrapped lines, must equal the table in the
        // same order.
        EXPECT_EQ(ListedKinds(CliCommandNamed(S(c.command)).usage()), c.kinds) << c.command;
        for (const QString& kind : c.kinds) {
            // none.ruz does not exist, so the run may fail for other reasons. The only check is
            // that no --kind error appears, which shows the parser took the word.
            const CliRun run = Run(QStringList{S(c.command), Path("none.ruz"), S("--kind"), kind} + c.files);
            EXPECT_FALSE(run.err.contains(S("选项 --kind"))) << c.command << ' ' << kind.toStdString();
        }
    }
}

TEST_F(CliUsageTest, RefusedValueIsNamedBeforeTheCommandsBlock) {
    const QString in = Path("in.ruz");
    const QString out = Path("out.ruz");
    const struct {
        QStringList args;
        // This is the whole first line of standard error, newline excluded. --xishu and --pdf have
        // messages of their own shape, unlike the common invalid-value form.
        const char* message;
    } cases[] = {
        {{S("sample"), S("--size"), S("huge"), out}, "选项 --size 的值无效:huge"},
        {{S("sample"), S("--size"), S("small"), S("--seed"), S("abc"), out}, "选项 --seed 的值无效:abc"},
        {{S("schedule"), in, out, S("--seed"), S("abc")}, "选项 --seed 的值无效:abc"},
        {{S("schedule"), in, out, S("--speed"), S("4")}, "选项 --speed 的值无效:4"},
        {{S("schedule"), in, out, S("--save"), S("worst")}, "选项 --save 的值无效:worst"},
        {{S("invigilate"), in, out, S("--rule"), S("rooms")}, "选项 --rule 的值无效:rooms"},
        {{S("copy"), in, out, S("--classes"), S("all"), S("--day"), S("3")}, "选项 --day 的值无效:3"},
        {{S("copy"), in, out, S("--classes"), S("all"), S("--day"), S("1:2"), S("--repeat"), S("x")},
         "选项 --repeat 的值无效:x"},
        {{S("grid-click"), in, out, S("--form"), S("desk"), S("--cell"), S("111")},
         "选项 --form 的值无效:desk"},
        {{S("grid-click"), in, out, S("--form"), S("class"), S("--cell"), S("111"), S("--state"), S("x")},
         "选项 --state 的值无效:x"},
        {{S("export"), in, S("--kind"), S("lessons"), Path("x.xlsx")}, "选项 --kind 的值无效:lessons"},
        {{S("export"), in, S("--kind"), S("daike"), S("--layout"), S("6"), Path("x.xlsx")},
         "选项 --layout 的值无效:6"},
        {{S("export"), in, S("--kind"), S("daike"), S("--xishu"), S("NaN"), Path("x.xlsx")},
         "选项 --xishu 的值不是有效的数字:NaN"},
        {{S("import"), in, S("--kind"), S("lessons"), Path("x.xlsx"), out}, "选项 --kind 的值无效:lessons"},
        {{S("print"), in, S("--what"), S("desk"), S("--all"), S("--pdf"), Path("x.pdf")},
         "选项 --what 的值无效:desk"},
        {{S("print"), in, S("--what"), S("class"), S("--all"), S("--pdf"), QString()},
         "选项 --pdf 需要一个文件名"},
        {{S("keshi"), in, S("--from"), S("2026-13-02"), S("--to"), S("2026-03-03")},
         "选项 --from 的值无效:2026-13-02"},
        {{S("keshi"), in, S("--from"), S("2026-03-02"), S("--to"), S("2026-03-03"), S("--fee"), S("wages")},
         "选项 --fee 的值无效:wages"},
        {{S("notice"), in, S("--print-date"), S("10/9/2024")}, "选项 --print-date 的值无效:10/9/2024"},
    };
    for (const auto& c : cases) {
        // The joined arguments label each failure, so a broken case can be told apart from the
        // others.
        const std::string shown = c.args.join(u' ').toStdString();
        const CliRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_TRUE(run.out.isEmpty()) << shown;
        // Standard error must be the message, a newline, then the block of the command named
        // first, the same block help prints for it.
        EXPECT_EQ(run.err, S(c.message) + u'\n' + UsageOf(c.args[0])) << shown;
    }
}

}  // namespace
