#include "app/cli_adjust.h"

#include <cstdio>

#include "adjust/core/soundness.h"
#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "storage/jet/mdb_timetable_reader.h"

namespace {

void PrintLine(FILE* out, const QString& text) { std::fprintf(out, "%s\n", text.toUtf8().constData()); }

}  // namespace

int SoundnessCommand(QStringList args) {
    if (args.size() != 1) {
        PrintLine(stderr, QStringLiteral("用法: quorvan-cli soundness 文件"));
        return 2;
    }
    quorvan::StderrPrompt prompt;
    quorvan::CCourseDoc doc;
    quorvan::MdbTimetableReader jet(&prompt);
    if (const QString result = quorvan::OpenCourseFile(doc, args[0], &prompt, &jet); !result.isEmpty()) {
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
