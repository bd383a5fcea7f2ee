/*
 * Implements the option tables' helpers: factories that return closures writing into the caller's
 * variables, the parser that walks a command's arguments against its table, and the usage text
 * built from that same table. ParseCliArgs looks up each dash-prefixed argument in spec.options
 * and passes the option's value, if it has one, to its take. On any failure it prints through
 * CliRefuse or CliUsage, both of which return 2. The takes hold references to their targets, so
 * those variables must outlive the parse. Usage lines are wrapped at "|" or "," by WrapUsageLine.
 */
#include "app/cli_usage.h"

#include <QSet>

#include "app/cli_run.h"

namespace {

// Searches the table in order, so if a name appears twice the first entry wins; returns null when
// the name is absent, which the parser reports as an unknown option.
const CliOption* FindCliOption(const CliSpec& spec, const QString& name) {
    for (const CliOption& option : spec.options)
        if (option.name == name) return &option;
    return nullptr;
}

// A usage line broken after "|" or "," so that no line is much longer than 100 characters; the lines
// after the first are indented by `indent` spaces.
QString WrapUsageLine(const QString& line, int indent) {
    constexpr qsizetype kWidth = 100;
    QString text;
    qsizetype start = 0;
    // The first line may use the full 100 characters; each later line gets 100 minus `indent`,
    // because the indent spaces come before it. With indent 10, a 150-character line is cut at or
    // before 100 and then fits in the remaining 90.
    for (qsizetype width = kWidth; line.size() - start > width; width = kWidth - indent) {
        qsizetype cut = -1;
        // Scans back from the width limit for the last "|" or ","; the cut falls just after it, so
        // the separator ends the line. Because `i` stays above `start`, each cut moves forward. If
        // no separator is found, the rest is left as one long line.
        for (qsizetype i = start + width; i > start && cut < 0; --i)
            if (line[i - 1] == u'|' || line[i - 1] == u',') cut = i;
        if (cut < 0) break;
        text += line.mid(start, cut - start) + u'\n' + QString(indent, u' ');
        start = cut;
    }
    return text + line.mid(start) + u'\n';
}

}  // namespace

QString CliValueRefused(const QString& option, const QString& value) {
    return QStringLiteral("选项 %1 的值无效:%2").arg(option, value);
}

// The closure captures `out` by reference, so it must still exist when ParseCliArgs calls the
// take.
CliTake CliTakeText(QString& out) {
    return [&out](const QString& value, QString&) {
        out = value;
        return true;
    };
}

CliTake CliTakeWord(const QStringList& words, QString& out) {
    return [words, &out](const QString& value, QString&) {
        if (!words.contains(value)) return false;
        out = value;
        return true;
    };
}

// `out` is assigned before the range check, so a refused value still leaves its parsed number in
// `out` (0 when it is not a number).
CliTake CliTakeInt(int& out, int min, int max) {
    return [&out, min, max](const QString& value, QString&) {
        bool ok = false;
        out = value.toInt(&ok);
        return ok && out >= min && out <= max;
    };
}

// A value that does not parse still engages the optional, with 0, but is refused.
CliTake CliTakeSeed(std::optional<uint32_t>& out) {
    return [&out](const QString& value, QString&) {
        bool ok = false;
        out = value.toUInt(&ok);
        return ok;
    };
}

CliTake CliSetFlag(bool& out, bool value) {
    return [&out, value](const QString&, QString&) {
        out = value;
        return true;
    };
}

// Each name is copied into its closure, and `values` is captured by reference; giving the same
// option again replaces the earlier value in the map.
std::vector<CliOption> CliValueOptions(QMap<QString, QString>& values,
                                       std::initializer_list<CliValueName> names) {
    std::vector<CliOption> options;
    for (const CliValueName& n : names) {
        const QString name = QLatin1String(n.name);
        options.push_back({name, n.value, [&values, name](const QString& value, QString&) {
                               values.insert(name, value);
                               return true;
                           }});
    }
    return options;
}

CliTake CliSetInt(int& out, int value) {
    return [&out, value](const QString&, QString&) {
        out = value;
        return true;
    };
}

CliTake CliTakeFile(const QString& option, QString& out) {
    return [option, &out](const QString& value, QString& refusal) {
        if (value.isEmpty()) {
            refusal = QStringLiteral("选项 ") + option + QStringLiteral(" 需要一个文件名");
            return false;
        }
        out = value;
        return true;
    };
}

// For example, "a,,b,a" gives ["a", "b"].
QStringList CliIdList(const QString& text) {
    QStringList ids = text.split(u',', Qt::SkipEmptyParts);
    ids.removeDuplicates();
    return ids;
}

CliTake CliTakeList(QStringList& out) {
    return [&out](const QString& value, QString&) {
        out = CliIdList(value);
        return true;
    };
}

QString CliWords(const QStringList& words) { return words.join(u'|'); }

bool ParseCliArgs(const CliSpec& spec, const QStringList& args, QStringList& operands) {
    QSet<QString> given;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Every argument that starts with "-" (but "-" alone) is an option: a single-dash word that no
        // table holds is named as unknown rather than taken for a file.
        if (arg.size() < 2 || !arg.startsWith(u'-')) {
            operands.append(arg);
            continue;
        }
        const CliOption* option = FindCliOption(spec, arg);
        if (option == nullptr) {
            CliRefuse(spec, QStringLiteral("未知的选项:") + arg);
            return false;
        }
        // An option with a placeholder as the last argument, or an option repeated under `once`,
        // prints only the usage, with no message.
        const bool hasValue = !option->value.isEmpty();
        if ((hasValue && i + 1 >= args.size()) || (spec.once && given.contains(arg))) {
            CliUsage(spec);
            return false;
        }
        given.insert(arg);
        // The next argument is consumed as the value even if it starts with "-".
        const QString value = hasValue ? args[++i] : QString();
        QString refusal;
        if (!option->take(value, refusal)) {
            // An empty refusal means the take has no message of its own, so the generic one is
            // used.
            CliRefuse(spec, refusal.isEmpty() ? CliValueRefused(arg, value) : refusal);
            return false;
        }
    }
    return true;
}

// Only the count is checked, after parsing; operands already in `operands` count toward it.
bool ParseCliArgs(const CliSpec& spec, const QStringList& args, QStringList& operands, qsizetype count) {
    if (!ParseCliArgs(spec, args, operands)) return false;
    if (operands.size() == count) return true;
    CliUsage(spec);
    return false;
}

QString CliUsageBlock(const CliSpec& spec) {
    QString text = QStringLiteral("用法: quorvan-cli ") + spec.name;
    if (!spec.operands.isEmpty()) text += u' ' + spec.operands;
    if (!spec.options.empty()) text += QStringLiteral(" [选项]");
    text += u'\n';
    for (const CliOption& option : spec.options) {
        QString line = QStringLiteral("  ") + option.name;
        if (!option.value.isEmpty()) line += u' ' + option.value;
        if (!option.note.isEmpty()) line += QStringLiteral("  (") + option.note + u')';
        // The indent is the two leading spaces, the name and two more, so continuation lines start
        // two columns past the end of the option's name: 10 for "--seed".
        text += WrapUsageLine(line, 4 + int(option.name.size()));
    }
    if (!spec.rule.isEmpty()) text += WrapUsageLine(spec.rule, 4);
    return text;
}

// Returns 2 so a command can return the result directly as its exit status.
int CliUsage(const CliSpec& spec) {
    WriteCliText(stderr, CliUsageBlock(spec));
    return 2;
}

int CliRefuse(const CliSpec& spec, const QString& message) {
    WriteCliText(stderr, message + u'\n');
    return CliUsage(spec);
}

// Matches anywhere in `args`, including where the word would be the value of another option.
bool CliAsksHelp(const QStringList& args) {
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}
