#include "sheet/sheet_export.h"

namespace quorvan {

QString ExportFilePath(const QString& title, const QDateTime& when) {
    return title + when.toString(QStringLiteral("-yyyyMMdd-HHmmss")) + QStringLiteral(".xlsx");
}

QString SaveAndOpenExport(const SheetModel&, const QString&, Prompt&, Opener&, const QDateTime&) {
    return QString();
}

}  // namespace quorvan
