// quorvan-cli's usage as a user asks for it: every command's block, generated from the table its parser
// reads, on standard output; a refused value named with the block on standard error.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/cli_command_table.h"
#include "app/cli_commands.h"
#include "app/cli_pages_commands.h"
#include "app/cli_runner.h"
#include "app/cli_sheets.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The words the block's --kind line lists, its continuation lines joined.
QStringList ListedKinds(const QString& block) {
    const QRegularExpression line(QStringLiteral("\n  --kind ((?:[^\n]|\n {6,})*)\n"));
    const QRegularExpressionMatch match = line.match(block);
    if (!match.hasMatch()) return {};
    return match.captured(1).remove(QRegularExpression(QStringLiteral("\n *"))).split(u'|');
}

class CliUsageTest : public ::testing::Test {
  protected:
    CliRun Run(const QStringList& args) { return RunCli(dir_.filePath(S("home")), args); }
    QString Path(const char* name) const { return dir_.filePath(S(name)); }

    QTemporaryDir dir_;
};

TEST_F(CliUsageTest, HelpPrintsEachCommandsBlockOnStandardOutput) {
    const CliRun whole = Run({S("--help")});
    EXPECT_EQ(whole.exitCode, 0);
    EXPECT_TRUE(whole.err.isEmpty()) << whole.err.toStdString();
    EXPECT_EQ(Run({S("-h")}).outBytes, whole.outBytes);
    EXPECT_EQ(Run({S("help")}).outBytes, whole.outBytes);
    for (const CliCommand& command : AllCliCommands()) {
        const QString name = QLatin1String(command.name);
        const QString block = command.usage();
        EXPECT_TRUE(block.startsWith(S("用法: quorvan-cli ") + name)) << block.toStdString();
        EXPECT_TRUE(whole.out.contains(u'\n' + block)) << name.toStdString();
        // "-h" anywhere among the arguments asks as "--help" does; once per program is enough.
        const QStringList among = name == S("schedule") || name == S("export")
                                      ? QStringList{name, S("x"), S("-h")}
                                      : QStringList{name, S("--help")};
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
        QStringList args;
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
        EXPECT_EQ(run.err, S(w.named) + whole.out) << w.args.join(u' ').toStdString();
    }
}

// --kind lists exactly the kinds the command looks up, each of which its parser takes.
TEST_F(CliUsageTest, KindsListedAreTheKindTables) {
    const struct {
        const char* command;
        QStringList kinds;
        QStringList files;  // after the timetable, which does not exist
    } cases[] = {
        {"export", ExportKindNames(), {S("out.xlsx")}},
        {"import", ImportKindNames(), {S("in.xlsx"), S("out.ruz")}},
    };
    for (const auto& c : cases) {
        ASSERT_GE(c.kinds.size(), 20) << c.command;
        EXPECT_EQ(ListedKinds(CliCommandNamed(S(c.command)).usage()), c.kinds) << c.command;
        for (const QString& kind : c.kinds) {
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
        const std::string shown = c.args.join(u' ').toStdString();
        const CliRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_TRUE(run.out.isEmpty()) << shown;
        EXPECT_EQ(run.err, S(c.message) + u'\n' + CliCommandNamed(c.args[0]).usage()) << shown;
    }
}

}  // namespace
