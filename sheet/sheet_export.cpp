#include "sheet/sheet_export.h"

#include <QDir>
#include <QFileInfo>

#include "platform/file_names.h"
#include "platform/paths.h"
#include "sheet/sheet_reader.h"

namespace quorvan {

QString ExportFilePath(const QString& title, const QDateTime& when) {
    const QString stem = DataFolder() + QStringLiteral("/exports/") + SafeFileName(title) +
                         when.toString(QStringLiteral("-yyyyMMdd-HHmmss"));
    QString path = stem + QStringLiteral(".xlsx");
    // Two exports of one title within a second are two files.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = stem + QStringLiteral("(%1).xlsx").arg(n);
    return path;
}

QString ExportFailureText(const QString& path, const QString& error) {
    return SheetErrorText(path, QStringLiteral("导出失败")) + u'\n' + error;
}

QString SaveAndOpenExport(const SheetModel& sheet, const QString& title, Prompt& prompt, Opener& opener,
                          const QDateTime& now) {
    QDir().mkpath(DataFolder() + QStringLiteral("/exports"));
    const QString path = ExportFilePath(title, now);
    // The name is one nothing holds yet (see ExportFilePath), so no opened timetable can be there.
    const QString error = sheet.SaveXlsx(path, QString());
    if (!error.isEmpty()) {
        prompt.Message(ExportFailureText(path, error), SheetErrorCaption(), PromptIcon::kWarning);
        return QString();
    }
    OpenOrTellWhere(path, QStringLiteral("导出的文件已保存为:\n") + path, prompt, opener);
    return path;
}

}  // namespace quorvan
