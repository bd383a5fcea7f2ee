// The commands of quorvan-cli over the libraries, each a few calls; the page commands' own code is
// linked only into quorvan-cli-pages.

#include "app/cli_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <cstdio>

#include "app/cli_adjust.h"
#include "app/cli_exams.h"
#include "app/cli_grid_click.h"
#include "app/cli_rules.h"
#include "app/cli_run.h"
#include "app/cli_schedule.h"
#include "app/cli_usage.h"
#include "document/course_doc.h"
#include "model/hanzi_table.h"
#include "platform/paths.h"
#include "platform/stderr_prompt.h"
#include "storage/file_bytes.h"
#include "storage/file_road.h"
#include "storage/timetable_dump.h"
#include "tools/sample_school/sample_school.h"

namespace {

using quorvan::CCourseDoc;

// Writes the text as UTF-8 followed by a newline.
void Print(FILE* out, const QString& text) { std::fprintf(out, "%s\n", text.toUtf8().constData()); }

// The pinyin table every name order needs; false (after the message) when it cannot be loaded.
bool LoadHanzi() {
    QString error;
    // The table's load reports through `error`. The captioned message is printed only when it is
    // non-empty, and the general failure line is always printed.
    if (quorvan::LoadHanziKu(quorvan::ReadOnlyDataFilePath(QStringLiteral("HanziKu.dat")), &error))
        return true;
    if (!error.isEmpty()) Print(stderr, QString::fromUtf16(quorvan::kHanziKuErrorCaption) + u' ' + error);
    Print(stderr, QStringLiteral("初始化汉字库失败!"));
    return false;
}

// A command's failure: the system's message on standard error, exit status 1.
int Fail(const QString& message) {
    Print(stderr, message);
    return 1;
}

// Prints the table's row count and converts one sample name to full pinyin and initials, a quick
// sign that the table loaded and orders names.
int PinyinInfo() {
    const QString sample = QStringLiteral("初一3班");
    Print(stdout, QStringLiteral("汉字库: %1 个汉字, %2 → %3 (%4)")
                      .arg(quorvan::HanziRowCount())
                      .arg(sample, quorvan::StringToPinyin(sample), quorvan::StringToInitials(sample)));
    return 0;
}

// The file is first opened as a document. Its leading bytes are then read apart from the document,
// only to name the file's kind.
int Info(const QString& path) {
    CCourseDoc doc;
    quorvan::StderrPrompt prompt;
    const QString result = OpenCliFile(doc, path, prompt);
    if (!result.isEmpty()) return Fail(result);
    const QByteArray head = quorvan::ReadFileBytes(path, 15, 15).bytes;
    Print(stdout, QStringLiteral("文件类型: %1").arg(quorvan::TimetableFileKind(head)));
    // The negative field width pads each table key on the right to 28 columns. The record count is
    // right-aligned in 6, so the two columns line up.
    for (int32_t code : quorvan::DumpTableCodes()) {
        Print(stdout, QStringLiteral("%1 %2")
                          .arg(quorvan::RuzTableKey(code), -28)
                          .arg(quorvan::TableRecordCount(doc.current, code), 6));
    }
    return 0;
}

// The JSON bytes go out unchanged with fwrite, not through Print, so no newline or re-encoding is
// added.
int Dump(const QString& path) {
    CCourseDoc doc;
    quorvan::StderrPrompt prompt;
    const QString result = OpenCliFile(doc, path, prompt);
    if (!result.isEmpty()) return Fail(result);
    const QByteArray json = quorvan::DumpTimetableJson(doc.current);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    return 0;
}

// `yes` goes to the prompt, so --yes changes only how the open and save questions are answered.
int Convert(const QString& in, const QString& out, bool yes) {
    // A target no save would write is refused before the input is read.
    if (const QString refused = quorvan::CheckSaveTarget(out); !refused.isEmpty()) return Fail(refused);
    CCourseDoc doc;
    quorvan::StderrPrompt prompt(yes);
    QString result = OpenCliFile(doc, in, prompt);
    // The save runs only when the open succeeded; either way the first failure message decides the
    // exit status.
    if (result.isEmpty()) result = quorvan::SaveCourseFileAs(doc, out, prompt);
    return result.isEmpty() ? 0 : Fail(result);
}

struct SampleArgs {
    quorvan::SampleChoice choice;
    bool constraints = false;
};

// The size names come from the three SampleSize values, so the usage lists exactly the words
// ParseSampleSize is given.
CliSpec SampleSpec(SampleArgs& a) {
    QStringList sizes;
    for (quorvan::SampleSize size :
         {quorvan::SampleSize::kSmall, quorvan::SampleSize::kMedium, quorvan::SampleSize::kLarge})
        sizes << quorvan::SampleSizeName(size);
    return {QStringLiteral("sample"),
            QStringLiteral("目标文件"),
            {
                {QStringLiteral("--size"), CliWords(sizes),
                 [&a](const QString& value, QString&) {
                     // An unknown size word leaves haveSize false, which also makes the parser
                     // refuse the option.
                     a.choice.haveSize = quorvan::ParseSampleSize(value, a.choice.size);
                     return a.choice.haveSize;
                 }},
                {QStringLiteral("--seed"), QStringLiteral("N"),
                 [&a](const QString& value, QString&) {
                     bool ok = false;
                     // A value that is not an unsigned number makes ok false and the option is
                     // refused.
                     a.choice.seed = value.toUInt(&ok);
                     return ok;
                 }},
                {QStringLiteral("--constraints"), QString(), CliSetFlag(a.constraints)},
            },
            QStringLiteral("必须给出 --size")};
}

int Sample(QStringList args) {
    SampleArgs a;
    const CliSpec spec = SampleSpec(a);
    QStringList files;
    if (!ParseCliArgs(spec, args, files, 1)) return 2;
    // --size is the one required option; without it the usage is shown.
    if (!a.choice.haveSize) return CliUsage(spec);
    const QString& out = files[0];
    // As in Convert, the target is checked before the sample school is built.
    if (const QString refused = quorvan::CheckSaveTarget(out); !refused.isEmpty()) return Fail(refused);
    CCourseDoc doc;
    quorvan::FillSampleSchool(doc, a.choice.size, a.choice.seed, a.constraints);
    quorvan::StderrPrompt prompt;
    const QString result = quorvan::SaveCourseFileAs(doc, out, prompt);
    return result.isEmpty() ? 0 : Fail(result);
}

// The commands without options of their own beyond --yes: their files checked by count, an unknown option
// named as every command names it.
CliSpec PinyinInfoSpec() { return {QStringLiteral("pinyin-info"), QString(), {}}; }
CliSpec InfoSpec() { return {QStringLiteral("info"), QStringLiteral("文件"), {}}; }
CliSpec DumpSpec() { return {QStringLiteral("dump"), QStringLiteral("文件"), {}}; }
CliSpec ConvertSpec(bool& yes) {
    return {QStringLiteral("convert"),
            QStringLiteral("源文件 目标文件"),
            {{QStringLiteral("--yes"), QString(), CliSetFlag(yes)}}};
}

// Zero positional arguments are allowed, so any stray word makes the parse fail with exit 2.
int PinyinInfoCommand(QStringList args) {
    QStringList none;
    return ParseCliArgs(PinyinInfoSpec(), args, none, 0) ? PinyinInfo() : 2;
}
int InfoCommand(QStringList args) {
    QStringList files;
    return ParseCliArgs(InfoSpec(), args, files, 1) ? Info(files[0]) : 2;
}
int DumpCommand(QStringList args) {
    QStringList files;
    return ParseCliArgs(DumpSpec(), args, files, 1) ? Dump(files[0]) : 2;
}
int ConvertCommand(QStringList args) {
    bool yes = false;
    QStringList files;
    // The switch stands anywhere; what remains are the two files.
    return ParseCliArgs(ConvertSpec(yes), args, files, 2) ? Convert(files[0], files[1], yes) : 2;
}

}  // namespace

// Built once on first use. Its order is the order the whole usage lists the commands in.
const CliCommandList& OwnCliCommands() {
    static const CliCommandList commands = {
        {"pinyin-info", +[] { return CliUsageBlock(PinyinInfoSpec()); }, PinyinInfoCommand},
        {"info", +[] { return CliUsageBlock(InfoSpec()); }, InfoCommand},
        {"dump", +[] { return CliUsageBlock(DumpSpec()); }, DumpCommand},
        {"convert", +[] { return CliUsageOf(ConvertSpec); }, ConvertCommand},
        {"sample", +[] { return CliUsageOf(SampleSpec); }, Sample},
        {"schedule", ScheduleUsage, ScheduleCommand},
        {"move", MoveUsage, MoveCommand},
        {"marks", MarksUsage, MarksCommand},
        {"cells", CellsUsage, CellsCommand},
        {"soundness", SoundnessUsage, SoundnessCommand},
        {"copy", CopyUsage, CopyCommand},
        {"grid-click", GridClickUsage, GridClickCommand},
        {"invigilate", InvigilateUsage, InvigilateCommand},
    };
    return commands;
}

namespace {

// A linear search that returns the first match. Own commands are placed before the page commands,
// so on a shared name the own one wins.
const CliCommand* FindCliCommand(const CliCommandList& commands, const QString& name) {
    for (const CliCommand& command : commands)
        if (name == QLatin1String(command.name)) return &command;
    return nullptr;
}

// Every command's usage: how to ask for one, then each block.
QString WholeUsage(const CliCommandList& commands) {
    QStringList names;
    for (const CliCommand& command : commands) names << QLatin1String(command.name);
    QString text = QStringLiteral(
                       "用法: quorvan-cli 命令 [参数...]\n"
                       "      quorvan-cli --version\n"
                       "      quorvan-cli help [命令]  (或 quorvan-cli 命令 --help: 该命令的用法)\n"
                       "命令: ") +
                   names.join(QStringLiteral(", ")) + u'\n';
    for (const CliCommand& command : commands) text += u'\n' + command.usage();
    return text;
}

// Exit 2, with the whole usage on standard error.
int WholeUsageError(const CliCommandList& commands) {
    WriteCliText(stderr, WholeUsage(commands));
    return 2;
}

// A command that is none of the program's: named, then the whole usage.
int UnknownCommand(const CliCommandList& commands, const QString& name) {
    WriteCliText(stderr, QStringLiteral("未知的命令:") + name + u'\n');
    return WholeUsageError(commands);
}

int Help(const QString& text) {
    WriteCliText(stdout, text);
    return 0;
}

}  // namespace

// A new stateless decoder is made for each argument, so one argument's bad bytes never affect the
// next. argv[0], the program name, is not checked.
int RefuseNonUtf8Arguments(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = decoder(QByteArrayView(argv[i]));
        if (!decoder.hasError()) continue;
        WriteCliText(stderr, QStringLiteral("文件名或参数不是UTF-8编码:") + text + u'\n');
        return 2;
    }
    return 0;
}

// "--version" belongs to this program only when it stands alone; with anything after it, the line
// goes to the other program.
bool IsOwnCliCommandLine(int argc, const char* const* argv) {
    if (argc < 2) return false;
    const QString command = QString::fromLocal8Bit(argv[1]);
    if (command == QLatin1String("--version")) return argc == 2;
    return FindCliCommand(OwnCliCommands(), command) != nullptr;
}

int RunCliCommand(QStringList args, const CliCommandList& pages) {
    const QString command = args.value(0);
    // Handled before the command table is built, and before the pinyin table is loaded.
    if (args.size() == 1 && command == QLatin1String("--version")) {
        Print(stdout, QStringLiteral("quorvan-cli " QUORVAN_VERSION));
        return 0;
    }
    // A copy of the own list with the page commands appended, so the same function serves both
    // programs.
    CliCommandList all = OwnCliCommands();
    all.insert(all.end(), pages.begin(), pages.end());
    // "help" alone gives the whole usage and exit 0. "help copy" gives copy's block. "help nosuch"
    // names the unknown command. "help a b" gives the whole usage on standard error with exit 2.
    if (command == QLatin1String("help") || command == QLatin1String("--help") ||
        command == QLatin1String("-h")) {
        if (args.size() == 1) return Help(WholeUsage(all));
        const CliCommand* asked = FindCliCommand(all, args[1]);
        if (args.size() == 2 && asked != nullptr) return Help(asked->usage());
        if (args.size() == 2) return UnknownCommand(all, args[1]);
        return WholeUsageError(all);
    }
    const CliCommand* found = FindCliCommand(all, command);
    // An empty line leaves `command` empty. That, or "--version" with more arguments, gets the
    // whole usage, not an unknown-command line.
    if (found == nullptr && (args.isEmpty() || command == QLatin1String("--version")))
        return WholeUsageError(all);
    if (found == nullptr) return UnknownCommand(all, command);
    args.removeFirst();
    // Help among the command's own arguments is answered before the pinyin table is loaded, so
    // usage can be shown even when the table is missing.
    if (CliAsksHelp(args)) return Help(found->usage());
    // Every command works on named data, which the pinyin table orders.
    if (!LoadHanzi()) return 1;
    return found->run(args);
}

int RunCliProcess(const QCoreApplication& app, const CliCommandList& pages) {
    // mid(1) drops the program name; RunCliCommand expects the command name first.
    const int status = RunCliCommand(app.arguments().mid(1), pages);
    // Every command's output must reach its standard output: a full disk or a closed pipe is a failure.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Print(stderr, QStringLiteral("写入标准输出失败"));
        return 1;
    }
    return status;
}
