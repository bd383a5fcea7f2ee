/*
 * Runs two commands, soundness and copy. Soundness opens one timetable, runs the soundness check
 * and prints each finding as a tab-separated line. Copy works in steps. Its option lambdas fill a
 * CopyArgs by reference, so the spec from CopySpec must not outlive that CopyArgs. The arguments
 * then become a CourseCopyRequest. The output path is checked before the input is read, and the
 * named classes are resolved against the opened document. After the copy runs, the document is
 * saved and the number of lessons added is printed. Exit 2 means bad arguments, 1 means a file,
 * class or copy failed, and 0 means done.
 */
#include "app/cli_adjust.h"

#include <cstdio>

#include "adjust/presenters/course_copy.h"
#include "adjust/presenters/soundness.h"
#include "app/cli_run.h"
#include "app/cli_usage.h"
#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"

namespace {

void PrintLine(FILE* out, const QString& text) { std::fprintf(out, "%s\n", text.toUtf8().constData()); }

// The most repeats a copy asks for: more than the days of any school's cycle, after which a repeat
// finds no further day.
constexpr int kMaxCopyRepeat = 99;

// Filled only by the option lambdas in CopySpec; CopyCommand reads it once ParseCliArgs has
// returned.
struct CopyArgs {
    QString classes;
    bool haveClasses = false;  // given, even empty (the copy's own refusal then)
    QString pairOption;        // "--day" or "--cell", the one given
    // Every --day or --cell given counts, even a repeat of the same one. For example, "--day 1:2
    // --cell 3:4" or "--day 1:2 --day 2:3" both give 2, which CopyCommand sends to usage.
    int pairs = 0;             // how many of the two were given
    int from = 0, to = 0;
    int repeat = 0;
};

// "A:B" as two whole numbers, 0 or more (0: not chosen); anything else is refused.
CliTake CliTakePair(CopyArgs& a, const QString& option) {
    // The count rises before the value is checked. "3:5" sets from 3 and to 5. "3" has one part
    // and is refused before from or to change. "3:-1" and "x:2" are refused after being stored,
    // because toInt gives 0 with ok false for "x".
    return [&a, option](const QString& value, QString&) {
        const QStringList parts = value.split(u':');
        ++a.pairs;
        if (parts.size() != 2) return false;
        bool okFrom = false, okTo = false;
        a.from = parts[0].toInt(&okFrom);
        a.to = parts[1].toInt(&okTo);
        a.pairOption = option;
        return okFrom && okTo && a.from >= 0 && a.to >= 0;
    };
}

// The lambdas hold a reference to `a`, so the returned spec is only valid while that CopyArgs
// lives.
CliSpec CopySpec(CopyArgs& a) {
    return {QStringLiteral("copy"),
            QStringLiteral("输入文件 输出文件"),
            {
                {QStringLiteral("--classes"), QStringLiteral("all|班级编号,..."),
                 [&a](const QString& value, QString&) {
                     a.classes = value;
                     // The assignment yields true, so an empty value is accepted here and left for
                     // the copy itself to refuse.
                     return a.haveClasses = true;
                 }},
                {QStringLiteral("--day"), QStringLiteral("原星期:目标星期"),
                 CliTakePair(a, QStringLiteral("--day"))},
                {QStringLiteral("--cell"), QStringLiteral("原课节:目标课节"),
                 CliTakePair(a, QStringLiteral("--cell"))},
                {QStringLiteral("--repeat"), QStringLiteral("1..%1").arg(kMaxCopyRepeat),
                 CliTakeInt(a.repeat, 1, kMaxCopyRepeat)},
            },
            QStringLiteral("必须给出 --classes, 以及 --day 与 --cell 之一"),
            true};
}

CliSpec SoundnessSpec() { return {QStringLiteral("soundness"), QStringLiteral("文件"), {}}; }

}  // namespace

QString SoundnessUsage() { return CliUsageBlock(SoundnessSpec()); }
QString CopyUsage() { return CliUsageOf(CopySpec); }

int SoundnessCommand(QStringList args) {
    // Exactly one argument, the file; no option parsing is done, so any other count goes to the
    // usage.
    if (args.size() != 1) return CliUsage(SoundnessSpec());
    quorvan::StderrPrompt prompt;
    quorvan::CCourseDoc doc;
    // A non-empty result is the opening failure's message; nothing is checked then.
    if (const QString result = OpenCliFile(doc, args[0], prompt); !result.isEmpty()) {
        PrintLine(stderr, result);
        return 1;
    }
    quorvan::BuheliCourseSet findings;
    quorvan::CheckTimetableSoundness(&doc, findings);
    for (int i = 0; i < findings.Count(); ++i) {
        const quorvan::jgbuheli_course f = findings.GetAt(i);
        QStringList codes;
        // A finding may cover several timeslices; their codes share one column, joined by commas.
        for (const quorvan::Timeslice& ts : f.timeslices.Items()) codes << QString::number(ts.Code());
        PrintLine(stdout, QStringList{f.banji, f.subject, f.teacher, codes.join(u','),
                                      QString::number(f.reason), quorvan::BuheliReasonText(f)}
                              .join(u'\t'));
    }
    return 0;
}

int CopyCommand(QStringList args) {
    CopyArgs a;
    const CliSpec spec = CopySpec(a);
    QStringList files;
    if (!ParseCliArgs(spec, args, files, 2)) return 2;
    // Both the class list and exactly one of --day and --cell must be given; the options' own
    // values were checked by the parser.
    if (!a.haveClasses || a.pairs != 1) return CliUsage(spec);
    quorvan::CourseCopyRequest request;
    request.byDay = a.pairOption == QLatin1String("--day");
    if (request.byDay) {
        request.sourceDay = a.from;
        request.targetDay = a.to;
    } else {
        // Code 0 means no cell was chosen and becomes a default Timeslice; any positive code is
        // decoded.
        request.sourceCell = a.from > 0 ? quorvan::Timeslice::FromCode(a.from) : quorvan::Timeslice();
        request.targetCell = a.to > 0 ? quorvan::Timeslice::FromCode(a.to) : quorvan::Timeslice();
    }
    // Stays 0 when --repeat was not given; when given, the parser has kept it within
    // 1..kMaxCopyRepeat.
    request.repeat = a.repeat;

    // The output is checked before the input is opened, so a target that cannot be saved fails
    // without reading anything.
    if (const QString refused = quorvan::CheckSaveTarget(files[1]); !refused.isEmpty()) {
        PrintLine(stderr, refused);
        return 1;
    }
    quorvan::StderrPrompt prompt;
    quorvan::CCourseDoc doc;
    if (const QString result = OpenCliFile(doc, files[0], prompt); !result.isEmpty()) {
        PrintLine(stderr, result);
        return 1;
    }
    const quorvan::BanjiInfoSet& table = doc.current.tables.BanjiInfo;
    // "all" takes every class in the table's own order.
    if (a.classes == QLatin1String("all")) {
        for (int i = 0; i < table.Count(); ++i) request.classes << table.GetAt(i).id;
    } else {
        // Each listed id must exist. The first unknown one stops the command with exit 1 before
        // anything is copied. A repeated id is appended again.
        for (const QString& id : CliIdList(a.classes)) {
            if (table.FindById(id) < 0) {
                PrintLine(stderr, QStringLiteral("找不到班级: %1").arg(id));
                return 1;
            }
            request.classes << id;
        }
    }
    // A non-empty refusal means the copy was not done, and the output file is not written.
    const quorvan::CourseCopyResult result = quorvan::CopyCoursesByRequest(doc, request);
    if (!result.refusal.isEmpty()) {
        PrintLine(stderr, result.refusal);
        return 1;
    }
    if (const QString saved = quorvan::SaveCourseFileAs(doc, files[1], prompt); !saved.isEmpty()) {
        PrintLine(stderr, saved);
        return 1;
    }
    // Only the count of lessons added reaches standard output, after a successful save.
    PrintLine(stdout, QString::number(result.added));
    return 0;
}
