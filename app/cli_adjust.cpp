#include "app/cli_adjust.h"

#include <QMap>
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

struct CopyArgs {
    QMap<QString, QString> options;
};

CliSpec CopySpec(CopyArgs& a) {
    return {QStringLiteral("copy"), QStringLiteral("输入文件 输出文件"),
            CliValueOptions(a.options, {{"--classes", QStringLiteral("all|班级,...")},
                                        {"--day", QStringLiteral("原星期:目标星期")},
                                        {"--cell", QStringLiteral("原课节:目标课节")},
                                        {"--repeat", QStringLiteral("次数")}}),
            QStringLiteral("必须给出 --classes, 以及 --day 与 --cell 之一"), true};
}

CliSpec SoundnessSpec() { return {QStringLiteral("soundness"), QStringLiteral("文件"), {}}; }

// "A:B" as two numbers; a part that is not a number reads as 0 (not chosen).
bool SplitPair(const QString& text, int& a, int& b) {
    const QStringList parts = text.split(u':');
    if (parts.size() != 2) return false;
    a = parts[0].toInt();
    b = parts[1].toInt();
    return true;
}

}  // namespace

QString SoundnessUsage() { return CliUsageBlock(SoundnessSpec()); }
QString CopyUsage() { return CliUsageOf(CopySpec); }

int SoundnessCommand(QStringList args) {
    if (args.size() != 1) return CliUsage(SoundnessSpec());
    quorvan::StderrPrompt prompt;
    quorvan::CCourseDoc doc;
    if (const QString result = OpenCliFile(doc, args[0], prompt); !result.isEmpty()) {
        PrintLine(stderr, result);
        return 1;
    }
    quorvan::BuheliCourseSet findings;
    quorvan::CheckTimetableSoundness(&doc, findings);
    for (int i = 0; i < findings.Count(); ++i) {
        const quorvan::jgbuheli_course f = findings.GetAt(i);
        QStringList codes;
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
    const QString classes = a.options.value(QStringLiteral("--classes"));
    const QString day = a.options.value(QStringLiteral("--day"));
    const QString cell = a.options.value(QStringLiteral("--cell"));
    const QString repeat = a.options.value(QStringLiteral("--repeat"));
    if (classes.isNull() || day.isNull() == cell.isNull()) return CliUsage(spec);
    quorvan::CourseCopyRequest request;
    request.byDay = !day.isNull();
    int from = 0, to = 0;
    if (!SplitPair(request.byDay ? day : cell, from, to))
        return CliRefuse(spec,
                         CliValueRefused(request.byDay ? QStringLiteral("--day") : QStringLiteral("--cell"),
                                         request.byDay ? day : cell));
    if (request.byDay) {
        request.sourceDay = from;
        request.targetDay = to;
    } else {
        request.sourceCell = from > 0 ? quorvan::Timeslice::FromCode(from) : quorvan::Timeslice();
        request.targetCell = to > 0 ? quorvan::Timeslice::FromCode(to) : quorvan::Timeslice();
    }
    bool ok = true;
    request.repeat = repeat.isNull() ? 0 : repeat.toInt(&ok);
    if (!ok) return CliRefuse(spec, CliValueRefused(QStringLiteral("--repeat"), repeat));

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
    if (classes == QLatin1String("all")) {
        for (int i = 0; i < table.Count(); ++i) request.classes << table.GetAt(i).id;
    } else {
        for (const QString& id : classes.split(u',', Qt::SkipEmptyParts)) {
            if (table.FindById(id) < 0) {
                PrintLine(stderr, QStringLiteral("找不到班级: %1").arg(id));
                return 1;
            }
            request.classes << id;
        }
    }
    const quorvan::CourseCopyResult result = quorvan::CopyCoursesByRequest(doc, request);
    if (!result.refusal.isEmpty()) {
        PrintLine(stderr, result.refusal);
        return 1;
    }
    if (const QString saved = quorvan::SaveCourseFileAs(doc, files[1], prompt); !saved.isEmpty()) {
        PrintLine(stderr, saved);
        return 1;
    }
    PrintLine(stdout, QString::number(result.added));
    return 0;
}
