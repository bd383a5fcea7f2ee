#include "sheet/sheet_reader.h"

#include <QFileInfo>

namespace quorvan {

struct SheetCellList {};

void SheetReader::Clear() {
    rowCount_ = 0;
    columnCount_ = 0;
    cells_.clear();
    rowStarts_.clear();
}

QString SheetReader::Open(const QString& path) {
    Clear();
    return QStringLiteral("导入失败:") + path;
}

QString SheetReader::Read(QByteArrayView, const QString&) {
    Clear();
    return QStringLiteral("导入失败");
}

QString SheetReader::Take(SheetCellList&) { return QString(); }

CellValue SheetReader::Cell(int, int) const { return {}; }

QString SheetErrorCaption() { return QStringLiteral("错误提示"); }

QString SheetErrorText(const QString& path, const QString& reason) {
    return QStringLiteral("ADO访问出错:") + QFileInfo(path).fileName() + u' ' + reason;
}

}  // namespace quorvan
