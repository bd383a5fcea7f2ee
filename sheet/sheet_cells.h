#pragma once
// What the three file readers share: the list of non-empty cells met on the first sheet, which refuses
// to grow past the cell cap, and the refusal texts.

#include <QByteArrayView>
#include <QString>
#include <vector>

#include "platform/cell_value.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_reader.h"

namespace quorvan {

// The reasons a spreadsheet file is refused.
namespace sheet_text {
QString EtRefused();
QString CannotOpen();
QString EmptyFile();
QString TooLarge();
QString InflatedTooLarge();
QString TooManyCells();
QString TooManyRows();
QString TooManyColumns();
QString Damaged();
QString Unknown();
QString NoWorksheet();
QString Encrypted();
QString NoXlsReader();
}  // namespace sheet_text

struct SheetCellList {
    struct Cell {
        int row;     // on the sheet, from 1
        int column;  // on the sheet, from 1
        CellValue value;
    };
    std::vector<Cell> cells;
    // The merged blocks, in sheet positions; `mergesKnown` is false for a kind whose merges are not read.
    std::vector<SheetRange> merges;
    bool mergesKnown = true;

    // Keeps a non-empty value (an empty text counts as empty); false once the cell cap is passed.
    bool Add(int row, int column, CellValue value) {
        if (value.IsEmpty() || (value.GetType() == CellValue::Type::kText && value.Text().isEmpty())) {
            return true;
        }
        if (static_cast<qint64>(cells.size()) >= SheetReader::kMaxCells) return false;
        cells.push_back(Cell{row, column, std::move(value)});
        return true;
    }
};

// Each reads the first sheet of a file of its kind into `out`; "" or the reason.
QString ReadXlsxCells(QByteArrayView bytes, SheetCellList& out);
QString ReadXlsCells(QByteArrayView bytes, SheetCellList& out);
QString ReadCsvCells(QByteArrayView bytes, SheetCellList& out);
// The program that reads ".xls" workbooks, beside the executables.
QString XlsReaderProgram();

// True when `text` holds an escape "_xHHHH_" (four hex digits) at `at`; `code` gets its character.
bool EscapeAt(const QString& text, qsizetype at, char16_t& code);
// Decodes the "_xHHHH_" escapes of a workbook text, then drops its C1 control characters.
QString WorkbookText(const QString& raw);
// A spreadsheet's day number as an OLE date: the 1900 system counts a day 29 February 1900 that never
// was, so the numbers before it are one less than the OLE value; the 1904 system starts 1462 days later.
OleDate SerialToDate(double serial, bool date1904);

}  // namespace quorvan
