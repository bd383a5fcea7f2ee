#pragma once
// A worksheet built in memory and written once as an ".xlsx" workbook of one sheet. Cells hold a text or
// a number; a text is always stored as a text, never turned into a number or a date, so "00101" keeps
// its zeros. Rows and columns count from 1 (row 1 is the top row, column 1 is column A).
//
// Formats accumulate per cell the way a spreadsheet's range settings do: every setting names only the
// properties it sets, and a later setting of a property replaces the earlier one. A whole-column setting
// applies to the cells of the column already present and to every cell written there afterwards; a
// range or cell setting applies to each cell of the range.

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/cell_value.h"

namespace quorvan {

enum class SheetHAlign { kGeneral, kLeft, kCenter, kRight };
enum class SheetVAlign { kBottom, kTop, kCenter };
enum class SheetBorderWeight { kNone, kHairline, kThin, kMedium, kThick };

// The format properties of a cell; an absent property is left as it was (or the default).
struct SheetFormat {
    std::optional<bool> textFormat;  // the number format "@"
    std::optional<SheetHAlign> horizontal;
    std::optional<SheetVAlign> vertical;
    std::optional<SheetBorderWeight> border;  // every edge of the cell
    std::optional<uint32_t> borderColor;      // 0xRRGGBB
    std::optional<bool> shrinkToFit;
    std::optional<bool> dateFormat;  // the number format "yyyy-mm-dd"

    // Takes every property that `other` sets.
    void Apply(const SheetFormat& other);
    bool IsEmpty() const;
    friend bool operator==(const SheetFormat&, const SheetFormat&) = default;
};

// One block of cells, corners included.
struct SheetRange {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;
    friend bool operator==(const SheetRange&, const SheetRange&) = default;
};

class SheetModel {
  public:
    // The largest row and column a workbook holds; cells outside are ignored.
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;
    // The longest text a cell holds; a longer text is cut.
    static constexpr int kMaxTextLength = 32767;

    void SetText(int row, int column, const QString& text);
    void SetNumber(int row, int column, double value);
    // A date value: written as the workbook's day number, shown by the cell's number format. A date
    // that is not valid leaves the cell empty.
    void SetDate(int row, int column, const OleDate& date);
    // The value written to the cell: a text, a number, a date, or empty.
    CellValue Value(int row, int column) const;

    void FormatCell(int row, int column, const SheetFormat& format);
    void FormatRange(const SheetRange& range, const SheetFormat& format);
    void FormatColumns(int first, int last, const SheetFormat& format);
    // The format a cell has accumulated (its column's, then its own settings).
    SheetFormat CellFormat(int row, int column) const;

    // Widths in the spreadsheet's character units, heights in points.
    void SetColumnWidth(int first, int last, double width);
    void SetRowHeight(int first, int last, double height);
    std::optional<double> ColumnWidth(int column) const;
    std::optional<double> RowHeight(int row) const;

    // Merges the block into one cell showing its top-left cell's value.
    void Merge(const SheetRange& range);
    const std::vector<SheetRange>& Merges() const { return merges_; }

    // Keeps the rows above `row` and the columns left of `column` in view; (1, 1) freezes nothing.
    void FreezePanes(int row, int column);
    int FrozenRow() const { return frozenRow_; }
    int FrozenColumn() const { return frozenColumn_; }

    // The last row and column holding a value or a cell format (0 when none).
    int LastRow() const;
    int LastColumn() const;

    // Writes the workbook to `path`, atomically: a temporary file of the same folder renamed over it.
    // Returns "" on success, else the reason.
    QString SaveXlsx(const QString& path) const;

  private:
    struct Cell {
        CellValue value;
        SheetFormat format;
    };
    Cell& At(int row, int column);
    static bool InSheet(int row, int column);

    std::map<int, std::map<int, Cell>> rows_;  // row -> column -> cell
    std::map<int, SheetFormat> columnFormats_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    std::vector<SheetRange> merges_;
    int frozenRow_ = 1;
    int frozenColumn_ = 1;
};

}  // namespace quorvan
