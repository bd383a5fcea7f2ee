#include "sheet/sheet_reader.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "model/text_util.h"
#include "sheet/sheet_cells.h"

namespace quorvan {

namespace sheet_text {
QString EtRefused() { return QStringLiteral("导入失败:不支持.et格式的文件,请另存为.xlsx或.xls后再导入"); }
QString CannotOpen() { return QStringLiteral("导入失败:无法打开文件"); }
QString EmptyFile() { return QStringLiteral("导入失败:文件是空的"); }
QString TooLarge() { return QStringLiteral("导入失败:文件超过50MB"); }
QString InflatedTooLarge() { return QStringLiteral("导入失败:文件解压后超过200MB"); }
QString TooManyCells() { return QStringLiteral("导入失败:工作表超过1000000个单元格"); }
QString TooManyRows() { return QStringLiteral("导入失败:工作表超过100000行"); }
QString TooManyColumns() { return QStringLiteral("导入失败:工作表超过1000列"); }
QString Damaged() { return QStringLiteral("导入失败:文件已损坏或不是有效的电子表格文件"); }
QString Unknown() { return QStringLiteral("导入失败:无法识别的文件格式"); }
QString NoWorksheet() { return QStringLiteral("导入失败:工作簿中没有工作表"); }
QString Encrypted() { return QStringLiteral("导入失败:文件有密码保护,请取消密码后再导入"); }
QString NoXlsReader() { return QStringLiteral("导入失败:无法启动.xls文件的读取程序,请另存为.xlsx后再导入"); }
}  // namespace sheet_text

namespace {

bool IsZip(QByteArrayView bytes) { return bytes.startsWith(QByteArrayView("PK\x03\x04", 4)); }

bool IsCompoundFile(QByteArrayView bytes) {
    return bytes.startsWith(QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

// Text, as far as a look tells: no NUL byte, unless the text is UTF-16 with its byte-order mark.
bool IsText(QByteArrayView bytes) {
    return bytes.startsWith(QByteArrayView("\xFF\xFE", 2)) || !bytes.contains('\0');
}

// A workbook is never plain text: a text file named as one (a web page saved as ".xls", say) is not
// read as comma-separated values.
bool NamedWorkbook(const QString& fileName) {
    for (const char* suffix : {".xls", ".xlsx", ".xlsm"}) {
        if (fileName.endsWith(QLatin1StringView(suffix), Qt::CaseInsensitive)) return true;
    }
    return false;
}

bool NamedEt(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".et"), Qt::CaseInsensitive);
}

}  // namespace

bool EscapeAt(const QString& text, qsizetype at, char16_t& code) {
    if (at + 6 >= text.size() || text.at(at) != u'_' || text.at(at + 1) != u'x' || text.at(at + 6) != u'_') {
        return false;
    }
    bool hex = false;
    code = char16_t(QStringView(text).mid(at + 2, 4).toUInt(&hex, 16));
    return hex;
}

QString WorkbookText(const QString& raw) {
    if (!raw.contains(QStringLiteral("_x"))) return StripC1(raw);
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        char16_t code = 0;
        if (EscapeAt(raw, i, code)) {
            text += QChar(code);
            i += 6;
        } else {
            text += raw.at(i);
        }
    }
    return StripC1(text);
}

OleDate SerialToDate(double serial, bool date1904) {
    if (date1904) return OleDate{serial + 1462.0, OleDate::kValid};
    return OleDate{serial < 60.0 ? serial + 1.0 : serial, OleDate::kValid};
}

void SheetReader::Clear() {
    rowCount_ = 0;
    columnCount_ = 0;
    cells_.clear();
    rowStarts_.clear();
    merges_.clear();
    mergesKnown_ = true;
}

QString SheetReader::Open(const QString& path) {
    Clear();
    const QFileInfo info(path);
    if (NamedEt(info.fileName())) return sheet_text::EtRefused();
    if (!info.isFile()) return sheet_text::CannotOpen();
    if (info.size() > kMaxFileBytes) return sheet_text::TooLarge();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return sheet_text::CannotOpen();
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return sheet_text::CannotOpen();
    return Read(bytes, info.fileName());
}

QString SheetReader::Read(QByteArrayView bytes, const QString& fileName) {
    Clear();
    if (NamedEt(fileName)) return sheet_text::EtRefused();
    if (bytes.size() > kMaxFileBytes) return sheet_text::TooLarge();
    if (bytes.isEmpty()) return sheet_text::EmptyFile();
    SheetCellList cells;
    QString error;
    if (IsZip(bytes)) {
        error = ReadXlsxCells(bytes, cells);
    } else if (IsCompoundFile(bytes)) {
        error = ReadXlsCells(bytes, cells);
    } else if (IsText(bytes) && !NamedWorkbook(fileName)) {
        error = ReadCsvCells(bytes, cells);
    } else {
        error = sheet_text::Unknown();
    }
    if (!error.isEmpty()) return error;
    error = Take(cells);
    if (!error.isEmpty()) Clear();
    return error;
}

QString SheetReader::Take(SheetCellList& list) {
    std::vector<SheetCellList::Cell>& cells = list.cells;
    mergesKnown_ = list.mergesKnown;
    if (cells.empty()) return QString();
    int top = cells[0].row, bottom = top, left = cells[0].column, right = left;
    for (const SheetCellList::Cell& c : cells) {
        top = std::min(top, c.row);
        bottom = std::max(bottom, c.row);
        left = std::min(left, c.column);
        right = std::max(right, c.column);
    }
    if (qint64(bottom) - top + 1 > kMaxRows) return sheet_text::TooManyRows();
    if (qint64(right) - left + 1 > kMaxColumns) return sheet_text::TooManyColumns();
    // A damaged file may name one cell twice: the first stays.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const SheetCellList::Cell& a, const SheetCellList::Cell& b) {
                         return a.row != b.row ? a.row < b.row : a.column < b.column;
                     });
    rowCount_ = bottom - top + 1;
    columnCount_ = right - left + 1;
    cells_.reserve(cells.size());
    rowStarts_.assign(size_t(rowCount_) + 1, 0);
    for (SheetCellList::Cell& c : cells) {
        const int row = c.row - top + 1;
        const int column = c.column - left + 1;
        if (!cells_.empty() && cells_.back().row == row && cells_.back().column == column) continue;
        cells_.push_back(Entry{row, column, std::move(c.value)});
        ++rowStarts_[size_t(row)];
    }
    // Counts per row into the index of each row's first entry.
    int start = 0;
    for (size_t r = 0; r < rowStarts_.size(); ++r) {
        const int count = rowStarts_[r];
        rowStarts_[r] = start;
        start += count;
    }
    // rowStarts_[r] now holds the entries before row r (rows from 1): row r spans
    // [rowStarts_[r], rowStarts_[r + 1]), and the last row ends at the size.
    rowStarts_.push_back(start);
    merges_.reserve(list.merges.size());
    for (const SheetRange& m : list.merges) {
        merges_.push_back(
            SheetRange{m.top - top + 1, m.left - left + 1, m.bottom - top + 1, m.right - left + 1});
    }
    // By top row, so that a look-up passes over the blocks below the cell at once.
    std::stable_sort(merges_.begin(), merges_.end(),
                     [](const SheetRange& a, const SheetRange& b) { return a.top < b.top; });
    return QString();
}

SheetRange SheetReader::MergeArea(int row, int column) const {
    const auto end = std::upper_bound(merges_.begin(), merges_.end(), row,
                                      [](int r, const SheetRange& m) { return r < m.top; });
    for (auto it = merges_.begin(); it != end; ++it) {
        if (it->bottom >= row && it->left <= column && it->right >= column) return *it;
    }
    return SheetRange{row, column, row, column};
}

QString MergesUnreadText() {
    return QStringLiteral("导入失败:无法读取.xls文件中合并的单元格,请在电子表格程序中另存为.xlsx后再导入");
}

CellValue SheetReader::Cell(int row, int column) const {
    if (row < 1 || row > rowCount_ || column < 1 || column > columnCount_) return {};
    const auto first = cells_.begin() + rowStarts_[size_t(row)];
    const auto last = cells_.begin() + rowStarts_[size_t(row) + 1];
    const auto found =
        std::lower_bound(first, last, column, [](const Entry& e, int c) { return e.column < c; });
    return found != last && found->column == column ? found->value : CellValue();
}

QString SheetErrorCaption() { return QStringLiteral("错误提示"); }

namespace {
QString SheetErrorPrefix() { return QStringLiteral("ADO访问出错:"); }
}  // namespace

QString SheetErrorText(const QString& path, const QString& reason) {
    return SheetErrorPrefix() + QFileInfo(path).fileName() + u' ' + reason;
}

bool IsSheetErrorText(const QString& text) { return text.startsWith(SheetErrorPrefix()); }

}  // namespace quorvan
