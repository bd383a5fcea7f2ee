// quorvan-cli notice: every substitution listed and selected, the notices built with the form's
// parameters from "course.ini", their text on standard output and their pages optionally in a PDF.

#include "app/cli_notice.h"

#include <QDate>
#include <cstdio>

#include "app/cli_pages.h"
#include "app/cli_run.h"
#include "app/cli_usage.h"
#include "document/course_doc.h"
#include "platform/output_file.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "substitute/presenters/daike_canshu.h"
#include "substitute/presenters/daike_notice.h"
#include "substitute/views/daike_notice_print.h"

namespace {

using namespace quorvan;

// No newline is added; callers append one where they need it.
void NoticeWrite(std::FILE* out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
}

struct NoticeArgs {
    QString pdf;
    // Defaults to the current date when --print-date is not given.
    QDate printDate = QDate::currentDate();
};

CliSpec NoticeSpec(NoticeArgs& a) {
    return {QStringLiteral("notice"),
            QStringLiteral("文件"),
            {
                {QStringLiteral("--print-date"), QStringLiteral("YYYY-MM-DD"),
                 [&a](const QString& value, QString&) {
                     // Only the exact form yyyy-MM-dd is accepted; an invalid date makes the take
                     // refuse.
                     a.printDate = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
                     return a.printDate.isValid();
                 }},
                {QStringLiteral("--pdf"), QStringLiteral("目标.pdf"),
                 CliTakeFile(QStringLiteral("--pdf"), a.pdf)},
            }};
}

}  // namespace

QString NoticeUsage() { return CliUsageOf(NoticeSpec); }

int NoticeCommand(QStringList args) {
    NoticeArgs a;
    const CliSpec spec = NoticeSpec(a);
    QStringList files;
    if (!ParseCliArgs(spec, args, files, 1)) return 2;
    const QString& file = files[0];
    // An empty file name shows the usage.
    if (file.isEmpty()) return CliUsage(spec);
    const QString& pdf = a.pdf;
    const QDate printDate = a.printDate;
    // The PDF target is checked before the timetable is opened.
    if (!pdf.isEmpty()) {
        const QString refused = CheckOutputPath(pdf, OutputKind::kPdf, file);
        if (!refused.isEmpty()) return CliFail(refused);
    }
    StderrPrompt prompt;
    CCourseDoc doc;
    const QString opened = OpenCliFile(doc, file, prompt);
    if (!opened.isEmpty()) {
        NoticeWrite(stderr, opened + u'\n');
        return 1;
    }
    jgDaikeNoticeCanshu canshu;
    canshu.Load(DaikeIniPath());
    // The notices are built from every substitution in the document, with the parameters just
    // loaded from the substitution ini path.
    const QList<NoticeRun> runs = BuildNoticeRuns(doc, doc.current.tables.Daike, canshu, printDate);
    // The text is written before any PDF is made, so it appears even when printing fails and the
    // command exits 1.
    NoticeWrite(stdout, NoticeRunsText(runs));
    if (pdf.isEmpty()) return 0;
    return PrintNoticesToPdf(runs, canshu, LoadNoticePageSetup(DaikeIniPath()), pdf, prompt, file) ? 0 : 1;
}
