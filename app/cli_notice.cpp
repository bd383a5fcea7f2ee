// quorvan-cli notice: every substitution listed and selected, the notices built with the form's
// parameters from "course.ini", their text on standard output and their pages optionally in a PDF.

#include "app/cli_notice.h"

#include <QDate>
#include <cstdio>

#include "app/cli_pages.h"
#include "app/cli_run.h"
#include "document/course_doc.h"
#include "platform/output_file.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "substitute/presenters/daike_canshu.h"
#include "substitute/presenters/daike_notice.h"
#include "substitute/views/daike_notice_print.h"

namespace {

using namespace quorvan;

void NoticeWrite(std::FILE* out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
}

int NoticeUsage() {
    NoticeWrite(stderr,
                QStringLiteral("用法: quorvan-cli notice 文件 [--print-date YYYY-MM-DD] [--pdf 目标.pdf]\n"));
    return 2;
}

}  // namespace

int NoticeCommand(QStringList args) {
    if (CliOutputOptionEmpty(args, QStringLiteral("--pdf"))) return NoticeUsage();
    QString file;
    QString pdf;
    QDate printDate = QDate::currentDate();
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--print-date") && i + 1 < args.size()) {
            printDate = QDate::fromString(args[++i], QStringLiteral("yyyy-MM-dd"));
            if (!printDate.isValid()) return NoticeUsage();
        } else if (args[i] == QLatin1String("--pdf") && i + 1 < args.size()) {
            pdf = args[++i];
        } else if (args[i].startsWith(QLatin1String("--")) || !file.isEmpty()) {
            return NoticeUsage();
        } else {
            file = args[i];
        }
    }
    if (file.isEmpty()) return NoticeUsage();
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
    const QList<NoticeRun> runs = BuildNoticeRuns(doc, doc.current.tables.Daike, canshu, printDate);
    NoticeWrite(stdout, NoticeRunsText(runs));
    if (pdf.isEmpty()) return 0;
    return PrintNoticesToPdf(runs, canshu, LoadNoticePageSetup(DaikeIniPath()), pdf, prompt, file) ? 0 : 1;
}
