#pragma once
// A worksheet built in memory and written once as an ".xlsx" workbook of one sheet. Cells hold a text or
// a number; a text is always stored as a text, never turned into a number or a date, so "00101" keeps
// its zeros. Rows and columns count from 1 (row 1 is the top row, column 1 is column A).
//
// A text's line breaks are kept as a spreadsheet program keeps typed ones: every break (CR LF, LF or a
// lone CR) is one LF, and a cell whose text has one wraps unless its format already says otherwise.
//
// Formats accumulate per cell the way a spreadsheet's range settings do: every setting names only the
// properties it sets, and a later setting of a property replaces the earlier one. A whole-column setting
// applies to the cells of the column already present and to every cell written there afterwards; a
// range or cell setting applies to each cell of the range.
//
// A text cell's characters can take fonts of their own, run by run, over the cell's font; writing the
// cell's value again drops them, as a spreadsheet does.

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/cell_value.h"

namespace quorvan {

enum class SheetHAlign { kGeneral, kLeft, kCenter, kRight };
enum class SheetVAlign { kBottom, kTop, kCenter };
enum class SheetBorderWeight { kNone, kHairline, kThin, kMedium, kThick };

// The font properties of a cell or of a run of its characters; an absent property is left as it was.
struct SheetFont {
    std::optional<QString> name;
    std::optional<double> size;  // points
    std::optional<bool> bold;
    std::optional<uint32_t> color;  // 0xRRGGBB

    // Takes every property that `other` sets.
    void Apply(const SheetFont& other);
    bool IsEmpty() const;
    friend bool operator==(const SheetFont&, const SheetFont&) = default;
};

// The format properties of a cell; an absent property is left as it was (or the default).
struct SheetFormat {
    std::optional<bool> textFormat;  // the number format "@"
    std::optional<SheetHAlign> horizontal;
    std::optional<SheetVAlign> vertical;
    std::optional<SheetBorderWeight> border;  // every edge of the cell
    std::optional<uint32_t> borderColor;      // 0xRRGGBB
    std::optional<bool> shrinkToFit;
    std::optional<bool> wrapText;
    // The line from the top-left to the bottom-right corner of the cell.
    std::optional<SheetBorderWeight> diagonalDown;
    std::optional<uint32_t> diagonalColor;  // 0xRRGGBB
    SheetFont font;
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

// A run of a cell's characters: `start` counts from 1, `length` in UTF-16 code units.
struct SheetTextRun {
    int start = 1;
    int length = 0;
    SheetFont font;
    friend bool operator==(const SheetTextRun&, const SheetTextRun&) = default;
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
    // A count or amount the caller holds as a text ("12", "1.50", "-3"): stored as the number it reads
    // as, so that sums over it work; any other text (an id, a name, "第3周") is stored as a text.
    void SetNumberText(int row, int column, const QString& text);
    // A date value: written as the workbook's day number, shown by the cell's number format. A date
    // that is not valid, or whose day count is no calendar day (NaN, infinity, 1e15), leaves the cell
    // empty.
    void SetDate(int row, int column, const OleDate& date);
    // The value written to the cell: a text, a number, a date, or empty.
    CellValue Value(int row, int column) const;

    void FormatCell(int row, int column, const SheetFormat& format);
    void FormatRange(const SheetRange& range, const SheetFormat& format);
    void FormatColumns(int first, int last, const SheetFormat& format);
    // The format a cell has accumulated (its column's, then its own settings).
    SheetFormat CellFormat(int row, int column) const;

    // Sets the font of `length` characters of the cell's text from character `start` (from 1), cut to
    // the text; the characters keep what the setting does not name. Positions count in the text as
    // given to SetText: a CR dropped from a CR LF there is skipped.
    void FormatCharacters(int row, int column, int start, int length, const SheetFont& font);
    // The cell's text cut into runs of one font each, in order, covering the whole text: the cell's
    // font with the character settings over it. Empty for a cell without text.
    std::vector<SheetTextRun> TextRuns(int row, int column) const;

    // Widths in the spreadsheet's character units, heights in points.
    void SetColumnWidth(int first, int last, double width);
    void SetRowHeight(int first, int last, double height);
    std::optional<double> ColumnWidth(int column) const;
    std::optional<double> RowHeight(int row) const;

    // Hidden rows keep their cells but take no room on the sheet.
    void HideRows(int first, int last);
    bool RowHidden(int row) const { return hiddenRows_.count(row) != 0; }

    // Merges the block into one cell showing its top-left cell's value; earlier merges that overlap
    // the block are undone first.
    void Merge(const SheetRange& range);
    const std::vector<SheetRange>& Merges() const { return merges_; }
    // The merged block holding the cell, or the cell alone.
    SheetRange MergeArea(int row, int column) const;

    // The block the workbook opens with selected; cell (1, 1) unless set.
    void Select(const SheetRange& range);
    SheetRange Selection() const { return selection_; }

    // Keeps the rows above `row` and the columns left of `column` in view; (1, 1) freezes nothing.
    void FreezePanes(int row, int column);
    int FrozenRow() const { return frozenRow_; }
    int FrozenColumn() const { return frozenColumn_; }

    // The last row and column holding a value or a cell format (0 when none).
    int LastRow() const;
    int LastColumn() const;

    // Writes the workbook to `path` through the checked output road (OutputFile): an ".xlsx" name, never
    // `openedTimetable` ("" when none is open), a regular writable file or none, written to a temporary
    // file of the same folder renamed over it. Returns "" on success, else the refusal or failure line,
    // in the system's words with the path.
    QString SaveXlsx(const QString& path, const QString& openedTimetable) const;

  private:
    struct Cell {
        CellValue value;
        SheetFormat format;
        std::vector<SheetTextRun> runs;  // the character settings, in the order made
        std::vector<int> droppedCr;      // where SetText's text had a CR of a CR LF (from 0), in order
    };
    // A position (from 1) of the text given to SetText as a position of the stored text.
    static int StoredPosition(const Cell& cell, int given);
    Cell& At(int row, int column);
    static bool InSheet(int row, int column);

    std::map<int, std::map<int, Cell>> rows_;  // row -> column -> cell
    std::map<int, SheetFormat> columnFormats_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    std::set<int> hiddenRows_;
    std::vector<SheetRange> merges_;
    SheetRange selection_;
    int frozenRow_ = 1;
    int frozenColumn_ = 1;
};

}  // namespace quorvan
