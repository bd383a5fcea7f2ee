#pragma once
// What the three file readers share: the list of non-empty cells met on the first sheet, which refuses
// to grow past the caps of the reader, and the refusal texts.

#include <QByteArrayView>
#include <QString>
#include <algorithm>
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
// Each refusal at a cap names the cap in force.
QString TooLarge(int megabytes);
QString InflatedTooLarge(int megabytes);
QString TooManyCells(qint64 cells);
QString TooManyRows(qint64 rows);
QString TooManyColumns(qint64 columns);
QString TooManyStrings(qint64 strings);
QString TooManyMerges();
QString TooMuchText(qint64 units);
QString Damaged();
QString Unknown();
QString NoWorksheet();
QString Encrypted();
QString NoXlsReader();
}  // namespace sheet_text

struct SheetCellList {
    using Cell = SheetReader::Entry;  // row and column on the sheet, from 1
    SheetLimits limits;               // the caps the list and its reader keep to
    std::vector<Cell> cells;
    // The merged blocks, in sheet positions; `mergesKnown` is false for a kind whose merges are not read.
    std::vector<SheetRange> merges;
    bool mergesKnown = true;

    // The box of the cells kept, in sheet positions (valid while `cells` is not empty).
    int top = 0, bottom = 0, left = 0, right = 0;
    // The text units kept so far, of the cells' own texts and of the texts they share.
    qint64 textUnits = 0;

    // Keeps a non-empty value (an empty text counts as empty): "" or the reason once the cells, the
    // rows or columns of the used range or the text pass their caps, so that a sheet is refused as
    // soon as it is read too far. `newText` is false for a text already counted (a shared string).
    QString Add(int row, int column, CellValue value, bool newText = true) {
        if (value.IsEmpty() || (value.GetType() == CellValue::Type::kText && value.Text().isEmpty())) {
            return QString();
        }
        if (static_cast<qint64>(cells.size()) >= limits.cells) return sheet_text::TooManyCells(limits.cells);
        if (cells.empty()) {
            top = bottom = row;
            left = right = column;
        } else {
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            left = std::min(left, column);
            right = std::max(right, column);
        }
        if (qint64(bottom) - top + 1 > limits.rows) return sheet_text::TooManyRows(limits.rows);
        if (qint64(right) - left + 1 > limits.columns) return sheet_text::TooManyColumns(limits.columns);
        if (newText && value.GetType() == CellValue::Type::kText && !CountText(value.Text())) {
            return sheet_text::TooMuchText(limits.textUnits);
        }
        cells.push_back(Cell{row, column, std::move(value)});
        return QString();
    }
    // Counts a text kept; false once the texts pass their cap.
    bool CountText(const QString& text) {
        textUnits += text.size();
        return textUnits <= limits.textUnits;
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
