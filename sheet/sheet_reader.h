#pragma once
// Reads the first worksheet of a spreadsheet file whole, before any record is touched. The kind is told
// by the content: a zip archive is an ".xlsx"/".xlsm" workbook, an OLE compound file an ".xls" workbook
// (read by the program quorvan-xls-reader beside the executables, in a process of its own), other
// text a ".csv" file (UTF-16 with a byte-order mark, UTF-8 with or without one, else GB18030) unless
// the file is named as a workbook. A file named ".et" is refused whatever it holds.
//
// The cells are those of the used range: the bounding box of the non-empty cells, addressed from (1, 1)
// at its top-left corner wherever it begins on the sheet. Numbers come back as numbers, date-formatted
// numbers as dates, texts as texts with the C1 control characters removed; a ".csv" field is always a
// text. Files above 50 MB, workbooks inflating above 200 MB, sheets of more than 1,000,000 cells,
// 100,000 rows or 1,000 columns, 16,000,000 text units, workbooks of more than 1,000,000 shared strings
// and sheets of more than 100,000 merged blocks are refused, each cap as the file is read, before
// anything past it is stored. Every refusal is a text beginning "导入失败".
//
// The merged blocks of an ".xlsx" workbook come back in used-range positions too; a ".csv" file has
// none, and those of an ".xls" workbook are not read (MergesKnown() tells).

#include <QByteArrayView>
#include <QString>
#include <vector>

#include "platform/cell_value.h"
#include "sheet/sheet_model.h"

namespace quorvan {

struct SheetCellList;

// The caps of a reading: file and inflated sizes in megabytes; cells, rows and columns of the used
// range; of a workbook, the shared strings, the merged blocks of the sheet, and the UTF-16 units of all
// texts kept (a text shared by many cells counts once); the most entries of the merged blocks' row index
// (the rows of the used range that each block reaches, added up). The defaults are the reader's own;
// every refusal names the cap in force.
struct SheetLimits {
    int fileMegabytes = 50;
    int inflatedMegabytes = 200;
    qint64 cells = 1000000;
    int rows = 100000;
    int columns = 1000;
    qint64 sharedStrings = 1000000;
    qint64 merges = 100000;
    qint64 textUnits = 16000000;
    qint64 mergeRows = 4000000;

    constexpr qint64 FileBytes() const { return qint64(fileMegabytes) * 1024 * 1024; }
    constexpr qint64 InflatedBytes() const { return qint64(inflatedMegabytes) * 1024 * 1024; }
};

class SheetReader {
  public:
    static constexpr qint64 kMaxFileBytes = SheetLimits{}.FileBytes();
    static constexpr qint64 kMaxInflatedBytes = SheetLimits{}.InflatedBytes();
    static constexpr qint64 kMaxCells = SheetLimits{}.cells;
    static constexpr int kMaxRows = SheetLimits{}.rows;
    static constexpr int kMaxColumns = SheetLimits{}.columns;
    static constexpr qint64 kMaxSharedStrings = SheetLimits{}.sharedStrings;
    static constexpr qint64 kMaxMerges = SheetLimits{}.merges;
    static constexpr qint64 kMaxTextUnits = SheetLimits{}.textUnits;
    static constexpr qint64 kMaxMergeRows = SheetLimits{}.mergeRows;

    SheetReader() = default;
    // A reader held to other caps than its own (tests reach a cap's edge with a small file).
    explicit SheetReader(const SheetLimits& limits) : limits_(limits) {}

    // Reads the file; "" on success, else the reason. A failed read leaves the reader empty.
    QString Open(const QString& path);
    // Reads the bytes of a file named `fileName` (only its suffix counts), as Open does.
    QString Read(QByteArrayView bytes, const QString& fileName);

    // The used range's size; 0 and 0 for a sheet without a non-empty cell.
    int RowCount() const { return rowCount_; }
    int ColumnCount() const { return columnCount_; }
    // A cell of the used range, counted from 1; empty outside it.
    CellValue Cell(int row, int column) const;
    // The merged block holding the cell, in used-range positions (it may reach outside the used
    // range), or the cell alone.
    SheetRange MergeArea(int row, int column) const;
    // False when the file's kind keeps its merged blocks from the reader (".xls").
    bool MergesKnown() const { return mergesKnown_; }

    // A non-empty cell: its row and column and its value.
    struct Entry {
        int row;
        int column;
        CellValue value;
    };

  private:
    void Clear();
    // Keeps the cells read (sheet positions, any order) as the used range, or refuses them.
    QString Take(SheetCellList& cells);

    int rowCount_ = 0;
    int columnCount_ = 0;
    std::vector<Entry> cells_;        // by row, then column; rows and columns of the used range
    std::vector<int> rowStarts_;      // the first entry of each row, one more at the end
    std::vector<SheetRange> merges_;  // by top row
    // For each row of the used range, the merged blocks reaching into it (indexes into merges_, in
    // their order): row r's run is [mergeRowStarts_[r], mergeRowStarts_[r + 1]) of mergeRows_.
    std::vector<int> mergeRowStarts_;
    std::vector<int> mergeRows_;
    bool mergesKnown_ = true;
    SheetLimits limits_;
};

// The refusal of a layout whose rows are told by merged cells, read from a file whose merges are not
// read.
QString MergesUnreadText();

// The box that reports a file that cannot be read or written: caption "错误提示", text
// "ADO访问出错:" + the file's name + " " + the reason.
QString SheetErrorCaption();
QString SheetErrorText(const QString& path, const QString& reason);
// True when the text starts as SheetErrorText's does.
bool IsSheetErrorText(const QString& text);

}  // namespace quorvan
