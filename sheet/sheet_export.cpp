#include "sheet/sheet_export.h"

#include <QDir>

#include "platform/file_names.h"
#include "platform/paths.h"
#include "sheet/sheet_reader.h"

namespace quorvan {

QString ExportFilePath(const QString& title, const QDateTime& when) {
    return DataFolder() + QStringLiteral("/exports/") + SafeFileName(title) +
           when.toString(QStringLiteral("-yyyyMMdd-HHmmss")) + QStringLiteral(".xlsx");
}

QString SaveAndOpenExport(const SheetModel& sheet, const QString& title, Prompt& prompt, Opener& opener,
                          const QDateTime& now) {
    const QString path = ExportFilePath(title, now);
    QDir().mkpath(DataFolder() + QStringLiteral("/exports"));
    const QString error = sheet.SaveXlsx(path);
    if (!error.isEmpty()) {
        prompt.Message(SheetErrorText(path, QStringLiteral("导出失败:") + error), SheetErrorCaption(),
                       PromptIcon::kWarning);
        return QString();
    }
    if (!opener.OpenLocalPath(path)) {
        prompt.Message(QStringLiteral("导出的文件已保存为:\n") + path, QString(), PromptIcon::kInformation);
    }
    return path;
}

}  // namespace quorvan
