/*
 * Turns a spreadsheet file's bytes into the reader's used-range table. Open checks the file on
 * disk and hands its bytes to Read, which picks a cell reader by the leading bytes rather than the
 * name. That reader fills a SheetCellList in sheet positions, and Take sorts it, drops repeated
 * cells, shifts everything so the used range starts at (1, 1), and builds row indexes over the
 * cells and the merged blocks. Cell and MergeArea answer look-ups through those indexes. Open and
 * Read both call Clear first, and a refusal at any step leaves the reader empty.
 */
#include "sheet/sheet_reader.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "model/text_util.h"
#include "sheet/sheet_cells.h"

namespace quorvan {

namespace sheet_text {
// The refusal texts each start with "导入失败"; those taking a number are given the cap in force, not
// the default.
QString EtRefused() { return QStringLiteral("导入失败:不支持.et格式的文件,请另存为.xlsx或.xls后再导入"); }
QString CannotOpen() { return QStringLiteral("导入失败:无法打开文件"); }
QString EmptyFile() { return QStringLiteral("导入失败:文件是空的"); }
QString TooLarge(int megabytes) { return QStringLiteral("导入失败:文件超过%1MB").arg(megabytes); }
QString InflatedTooLarge(int megabytes) {
    return QStringLiteral("导入失败:文件解压后超过%1MB").arg(megabytes);
}
QString TooManyCells(qint64 cells) { return QStringLiteral("导入失败:工作表超过%1个单元格").arg(cells); }
QString TooManyRows(qint64 rows) { return QStringLiteral("导入失败:工作表超过%1行").arg(rows); }
QString TooManyColumns(qint64 columns) { return QStringLiteral("导入失败:工作表超过%1列").arg(columns); }
QString TooManyStrings(qint64 strings) {
    return QStringLiteral("导入失败:工作簿超过%1个共享字符串").arg(strings);
}
QString TooManyMerges() { return QStringLiteral("导入失败:工作表中的合并单元格过多"); }
QString TooMuchText(qint64 units) { return QStringLiteral("导入失败:工作表中的文字超过%1个字符").arg(units); }
QString Damaged() { return QStringLiteral("导入失败:文件已损坏或不是有效的电子表格文件"); }
QString Unknown() { return QStringLiteral("导入失败:无法识别的文件格式"); }
QString NoWorksheet() { return QStringLiteral("导入失败:工作簿中没有工作表"); }
QString Encrypted() { return QStringLiteral("导入失败:文件有密码保护,请取消密码后再导入"); }
QString NoXlsReader() { return QStringLiteral("导入失败:无法启动.xls文件的读取程序,请另存为.xlsx后再导入"); }
}  // namespace sheet_text

namespace {

// The zip local-header signature, which every ".xlsx" or ".xlsm" archive begins with.
bool IsZip(QByteArrayView bytes) { return bytes.startsWith(QByteArrayView("PK\x03\x04", 4)); }

bool IsCompoundFile(QByteArrayView bytes) {
    return bytes.startsWith(QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

// Text, as far as a look tells: no NUL byte, unless the text is UTF-16 with its byte-order mark (in
// either byte order).
bool IsText(QByteArrayView bytes) {
    // UTF-16 text holds NUL bytes even in plain ASCII, so a byte-order mark lets it through before
    // the NUL test.
    return bytes.startsWith(QByteArrayView("\xFF\xFE", 2)) ||
           bytes.startsWith(QByteArrayView("\xFE\xFF", 2)) || !bytes.contains('\0');
}

// A workbook is never plain text: a text file named as one (a web page saved as ".xls", say) is not
// read as comma-separated values.
bool NamedWorkbook(const QString& fileName) {
    // Compared without case, so "BOOK.XLS" counts too.
    for (const char* suffix : {".xls", ".xlsx", ".xlsm"}) {
        if (fileName.endsWith(QLatin1StringView(suffix), Qt::CaseInsensitive)) return true;
    }
    return false;
}

bool NamedEt(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".et"), Qt::CaseInsensitive);
}

}  // namespace

// Reads an escape "_xHHHH_" starting at `at` into `code`. All seven characters must lie inside the
// text (at + 6 < size), and the four in between must read as hexadecimal; otherwise the result is
// false.
bool EscapeAt(const QString& text, qsizetype at, char16_t& code) {
    if (at + 6 >= text.size() || text.at(at) != u'_' || text.at(at + 1) != u'x' || text.at(at + 6) != u'_') {
        return false;
    }
    bool hex = false;
    code = char16_t(QStringView(text).mid(at + 2, 4).toUInt(&hex, 16));
    return hex;
}

QString WorkbookText(const QString& raw) {
    // Without "_x" no escape can occur, so the text only loses its C1 characters.
    if (!raw.contains(QStringLiteral("_x"))) return StripC1(raw);
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        char16_t code = 0;
        if (EscapeAt(raw, i, code)) {
            text += QChar(code);
            // Together with the loop's ++i, this skips all seven characters: "A_x0041_B" becomes
            // "AAB".
            i += 6;
        } else {
            text += raw.at(i);
        }
    }
    return StripC1(text);
}

// A 1904-system serial moves by 1462 days. A 1900-system serial below 60 moves up by one, so 59
// becomes 60 while 60 stays 60, and every serial from 60 on is kept as it is.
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
    mergeRowStarts_.clear();
    mergeRows_.clear();
    mergesKnown_ = true;
}

QString SheetReader::Open(const QString& path) {
    Clear();
    const QFileInfo info(path);
    if (NamedEt(info.fileName())) return sheet_text::EtRefused();
    if (!info.isFile()) return sheet_text::CannotOpen();
    // Checked before reading, so an oversized file is never loaded.
    if (info.size() > limits_.FileBytes()) return sheet_text::TooLarge(limits_.fileMegabytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return sheet_text::CannotOpen();
    // One byte past the cap is read, so a file that grew after the size check still fails Read's
    // size test instead of being silently cut.
    const QByteArray bytes = file.read(limits_.FileBytes() + 1);
    if (file.error() != QFileDevice::NoError) return sheet_text::CannotOpen();
    return Read(bytes, info.fileName());
}

QString SheetReader::Read(QByteArrayView bytes, const QString& fileName) {
    Clear();
    if (NamedEt(fileName)) return sheet_text::EtRefused();
    // Read also takes bytes from callers other than Open, so the caps are checked again.
    if (bytes.size() > limits_.FileBytes()) return sheet_text::TooLarge(limits_.fileMegabytes);
    if (bytes.isEmpty()) return sheet_text::EmptyFile();
    SheetCellList cells;
    cells.limits = limits_;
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
    // Take may fail after storing cells; clearing keeps a failed read empty.
    if (!error.isEmpty()) Clear();
    return error;
}

QString SheetReader::Take(SheetCellList& list) {
    std::vector<Entry>& cells = list.cells;
    // Set even when no cell was read, so an empty ".xls" sheet still reports its merges as
    // unknown.
    mergesKnown_ = list.mergesKnown;
    // With no cells, the counts stay 0 and every index stays empty, which Cell and MergeArea read
    // as a sheet without cells.
    if (cells.empty()) return QString();
    // The readers refused a used range past the caps as they met it.
    const int top = list.top, left = list.left;
    rowCount_ = list.bottom - top + 1;
    columnCount_ = list.right - left + 1;
    // A damaged file may name one cell twice: the first stays.
    std::stable_sort(cells.begin(), cells.end(), [](const Entry& a, const Entry& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    size_t kept = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (kept > 0 && cells[kept - 1].row == cells[i].row && cells[kept - 1].column == cells[i].column)
            continue;
        if (kept != i) cells[kept] = std::move(cells[i]);
        ++kept;
    }
    cells.resize(kept);
    // The cells move over whole, in used-range positions.
    cells_ = std::move(cells);
    // Counts go to slot row + 1, and a prefix sum turns them into starts. Two entries in row 1 and
    // one in row 2 give counts 0,0,2,1, then starts 0,0,2,3, so row 1 spans [0, 2) and row 2 spans
    // [2, 3).
    rowStarts_.assign(size_t(rowCount_) + 2, 0);
    for (Entry& e : cells_) {
        e.row -= top - 1;
        e.column -= left - 1;
        ++rowStarts_[size_t(e.row) + 1];
    }
    // Row r spans [rowStarts_[r], rowStarts_[r + 1]) of the entries.
    for (size_t r = 1; r < rowStarts_.size(); ++r) rowStarts_[r] += rowStarts_[r - 1];

    merges_.reserve(list.merges.size());
    for (const SheetRange& m : list.merges) {
        // Blocks move by the same offset as the cells; one beginning above or left of the used
        // range gets a row or column of 0 or less.
        merges_.push_back(
            SheetRange{m.top - top + 1, m.left - left + 1, m.bottom - top + 1, m.right - left + 1});
    }
    // By top row, so that each row's run keeps the order in which a look-up prefers the blocks.
    std::stable_sort(merges_.begin(), merges_.end(),
                     [](const SheetRange& a, const SheetRange& b) { return a.top < b.top; });
    // The index from rows to blocks, sized before it is allocated.
    auto firstRow = [](const SheetRange& m) { return std::max(m.top, 1); };
    // Clipping to 1..rowCount_ keeps the index to the used range; a block wholly outside it gives
    // a negative span, which the max counts as 0.
    auto lastRow = [this](const SheetRange& m) { return std::min(m.bottom, rowCount_); };
    qint64 entries = 0;
    for (const SheetRange& m : merges_) entries += std::max(0, lastRow(m) - firstRow(m) + 1);
    // The total is checked before any of the index is allocated, so many tall blocks are refused
    // without first taking their memory.
    if (entries > limits_.mergeRows) return sheet_text::TooManyMerges();
    mergeRowStarts_.assign(size_t(rowCount_) + 2, 0);
    for (const SheetRange& m : merges_) {
        for (int r = firstRow(m); r <= lastRow(m); ++r) ++mergeRowStarts_[size_t(r) + 1];
    }
    for (size_t r = 1; r < mergeRowStarts_.size(); ++r) mergeRowStarts_[r] += mergeRowStarts_[r - 1];
    mergeRows_.resize(size_t(entries));
    // next[r] is the next free slot of row r's run; filling in merges_ order keeps each run in
    // top-row order.
    std::vector<int> next(mergeRowStarts_.begin(), mergeRowStarts_.end() - 1);
    for (size_t i = 0; i < merges_.size(); ++i) {
        for (int r = firstRow(merges_[i]); r <= lastRow(merges_[i]); ++r)
            mergeRows_[size_t(next[size_t(r)]++)] = int(i);
    }
    return QString();
}

// Inside the used range only the blocks indexed for that row are tried, and the first that holds
// the cell wins; outside it, every block is scanned in the same order.
SheetRange SheetReader::MergeArea(int row, int column) const {
    auto holds = [row, column](const SheetRange& m) {
        return m.top <= row && m.bottom >= row && m.left <= column && m.right >= column;
    };
    // mergeRowStarts_ is empty after Clear or after an empty list.
    if (row >= 1 && row <= rowCount_ && !mergeRowStarts_.empty()) {
        for (int i = mergeRowStarts_[size_t(row)]; i < mergeRowStarts_[size_t(row) + 1]; ++i) {
            const SheetRange& m = merges_[size_t(mergeRows_[size_t(i)])];
            if (holds(m)) return m;
        }
        return SheetRange{row, column, row, column};
    }
    // Outside the used range, where no import looks as a rule: the blocks in order.
    for (const SheetRange& m : merges_) {
        if (holds(m)) return m;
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
    // A row's entries are sorted by column, so a binary search over the row's span finds the cell
    // or shows it is empty.
    const auto found =
        std::lower_bound(first, last, column, [](const Entry& e, int c) { return e.column < c; });
    return found != last && found->column == column ? found->value : CellValue();
}

QString SheetErrorCaption() { return QStringLiteral("错误提示"); }

namespace {
QString SheetErrorPrefix() { return QStringLiteral("ADO访问出错:"); }
}  // namespace

QString SheetErrorText(const QString& path, const QString& reason) {
    // Only the file name goes into the text, not its folder.
    return SheetErrorPrefix() + QFileInfo(path).fileName() + u' ' + reason;
}

// Matches on the prefix alone, whatever name and reason follow it.
bool IsSheetErrorText(const QString& text) { return text.startsWith(SheetErrorPrefix()); }

}  // namespace quorvan
