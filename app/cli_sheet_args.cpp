/*
 * Shared helpers for export and import: one UTF-8 line writer, the opening of the timetable named
 * by the first operand, and the option table both commands parse with. The table holds the three
 * common options, and for import that is all of it. Export adds the master tables', timetables'
 * and substitution sheet's options after them, each with a trailing text of the kinds it is for.
 */
#include "app/cli_sheet_args.h"

#include <climits>

#include "app/cli_pages.h"
#include "app/cli_run.h"
#include "platform/stderr_prompt.h"

void WriteSheetLine(std::FILE* out, const QString& text) {
    // The line break is added before the single UTF-8 conversion, and fwrite sends the bytes as
    // they are, so the output does not depend on the C library's locale.
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
}

bool OpenSheetFile(quorvan::CCourseDoc& doc, const SheetArgs& a, quorvan::StderrPrompt& prompt) {
    // Needs at least one operand in `a.files`. OpenCliFile returns an empty text on success, and
    // any other text is the reason, which is written as one line on standard error.
    const QString opened = OpenCliFile(doc, a.files[0], prompt);
    if (!opened.isEmpty()) WriteSheetLine(stderr, opened);
    return opened.isEmpty();
}

CliSpec SheetSpec(SheetArgs& out, bool forExport, const SheetKindNames& kinds) {
    CliSpec spec{
        forExport ? QStringLiteral("export") : QStringLiteral("import"),
        forExport ? QStringLiteral("文件 目标.xlsx|目标文件夹") : QStringLiteral("文件 表格 目标文件"),
        {
            {QStringLiteral("--kind"), CliWords(kinds.all), CliTakeWord(kinds.all, out.kind)},
            {QStringLiteral("--yes"), QString(), CliSetFlag(out.yes)},
            {QStringLiteral("--across"), QString(), CliSetFlag(out.across), CliWords(kinds.across)},
        },
        QStringLiteral("必须给出 --kind")};
    // Import stops here with only "--kind", "--yes" and "--across".
    if (!forExport) return spec;
    const std::vector<CliOption> more = {
        {QStringLiteral("--short-names"), QString(), CliSetFlag(out.shortNames), CliWords(kinds.master)},
        {QStringLiteral("--no-teacher-rows"), QString(), CliSetFlag(out.noTeacherRows),
         CliWords(kinds.master)},
        {QStringLiteral("--what"), CliWords(CliOwnerKinds()), CliTakeWord(CliOwnerKinds(), out.what),
         QStringLiteral("selected|html")},
        {QStringLiteral("--id"), QStringLiteral("编号[,编号...]"), CliTakeList(out.ids),
         QStringLiteral("selected|html")},
        {QStringLiteral("--sheet"), QStringLiteral("N"), CliTakeInt(out.sheet, 1, INT_MAX),
         QStringLiteral("html")},
        {QStringLiteral("--layout"), QStringLiteral("1..5"), CliTakeInt(out.layout, 1, 5),
         QStringLiteral("daike")},
        {QStringLiteral("--xishu"), QStringLiteral("X"),
         [&out](const QString& value, QString& refusal) {
             // CliNumber parses into `out.tongji.xishu` and fills `refusal` itself when the text
             // is not a number, so this lambda just passes its result on.
             return CliNumber(QStringLiteral("--xishu"), value, out.tongji.xishu, refusal);
         },
         QStringLiteral("daike")},
        {QStringLiteral("--fangshi"), QStringLiteral("M"), CliTakeInt(out.tongji.fangshi, INT_MIN, INT_MAX),
         QStringLiteral("daike")},
    };
    // Appended after the common options, so they keep their place ahead of the export-only ones in
    // the table.
    spec.options.insert(spec.options.end(), more.begin(), more.end());
    return spec;
}
