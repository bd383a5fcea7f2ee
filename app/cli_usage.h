#pragma once
// A command's options as one table that both its parser and its usage text read: each option's name,
// the placeholder of its value (the accepted words where they are a fixed list) and how the value is
// taken. A command's usage is one block generated from its table; the program's usage is every block.

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// Stores an option's value (a switch gets an empty one); false when the value is refused, `refusal` then
// holding the message when the option has its own (else "选项 <option> 的值无效:<value>" is shown).
using CliTake = std::function<bool(const QString& value, QString& refusal)>;

// One option of a command.
struct CliOption {
    QString name;   // "--seed"
    QString value;  // the value's placeholder ("N", "best|last"); empty for a switch
    CliTake take;
    QString note = {};  // shown after the option: when it applies
};

// A command as its usage shows it and its parser reads it.
struct CliSpec {
    QString name;      // "schedule"
    QString operands;  // the arguments that are no option, in their order: "源文件 目标文件"
    std::vector<CliOption> options;
    QString rule = {};  // how options combine, where the table cannot say it
    bool once = false;  // an option given twice makes the arguments bad (else the last one holds)
};

// The message refusing a value: "选项 <option> 的值无效:<value>".
QString CliValueRefused(const QString& option, const QString& value);

// Takes that store the value as it is; one of `words`; a whole number from `min` to `max`; a seed (an
// unsigned 32-bit number). A switch's take sets `out` to `value`.
CliTake CliTakeText(QString& out);
CliTake CliTakeWord(const QStringList& words, QString& out);
CliTake CliTakeInt(int& out, int min, int max);
CliTake CliTakeSeed(std::optional<uint32_t>& out);
CliTake CliSetFlag(bool& out, bool value = true);
CliTake CliSetInt(int& out, int value);
// A take of a file to write: an empty name is refused with "选项 <option> 需要一个文件名".
CliTake CliTakeFile(const QString& option, QString& out);
// A list of ids as given: the text split at ",", empty parts left out, each id once, in the order it
// was first given.
QStringList CliIdList(const QString& text);
// A take of a list of ids (CliIdList).
CliTake CliTakeList(QStringList& out);

// Options that each take a value into `values` under their name, the placeholders given beside the names.
struct CliValueName {
    const char* name;
    QString value;
};
std::vector<CliOption> CliValueOptions(QMap<QString, QString>& values,
                                       std::initializer_list<CliValueName> names);

// The accepted words of an option joined for its placeholder: "best|last".
QString CliWords(const QStringList& words);

// Parses `args` (after the command's name) by the spec's table, in order: an argument that starts with
// "-" (other than "-" alone) is an option of the table (one with a value takes the next argument, whatever it
// is), any other is an operand, appended to `operands`. On an unknown option ("未知的选项:<option>" first),
// an option without its value, or one given twice under `once`, the usage block goes to standard error; on a
// refused value, its message first.
// False then: the command ends with exit status 2.
bool ParseCliArgs(const CliSpec& spec, const QStringList& args, QStringList& operands);
// The same, then exactly `count` operands: false after the usage block otherwise.
bool ParseCliArgs(const CliSpec& spec, const QStringList& args, QStringList& operands, qsizetype count);

// The command's usage block: "用法: quorvan-cli NAME OPERANDS", then one line per option, then the rule.
QString CliUsageBlock(const CliSpec& spec);

// The usage block of a command whose table `spec` binds to its arguments' record.
template <typename Target>
QString CliUsageOf(CliSpec (*spec)(Target&)) {
    Target unused{};
    return CliUsageBlock(spec(unused));
}

// The usage block on standard error; exit status 2.
int CliUsage(const CliSpec& spec);

// A message on standard error, then the usage block; exit status 2.
int CliRefuse(const CliSpec& spec, const QString& message);

// Whether `args` (after the command's name) ask for the command's usage: "--help" or "-h" among them.
bool CliAsksHelp(const QStringList& args);
