#pragma once
// A printable table: rows, columns and merged cell ranges laid out on pages. Columns are grouped into
// bands that fit the printable width and rows into bands that fit the printable height, a block of title
// rows is repeated at the top of every page, and every cell is drawn as its slice of the merged range
// that holds it (borders, inset, font, alignment, automatic shrinking of the font). Sizes are in table
// units (screen pixels); drawing scales them to device pixels with the caller's factors, so the page
// model does not depend on the output device.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/layout/page_setup.h"
#include "model/cell_layout.h"

class QPainter;

namespace quorvan {

// A column or a row: a text, a size (column width, row height, table units) and values the layout does
// not use.
template <int kDefaultSize>
struct ZovTableLine {
    QString text;
    int32_t value = 0;
    double size = kDefaultSize;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 1;

    friend bool operator==(const ZovTableLine&, const ZovTableLine&) = default;
};
using jgzov_table_col = ZovTableLine<50>;
using jgzov_table_row = ZovTableLine<30>;

// One side of a range's frame: drawn when visible; the text keeps inset + 1 table units from it.
struct jgzov_table_border {
    int32_t visible = 1;
    int32_t value = 0;
    float inset = 1.0f;
    int32_t value2 = 0;

    friend bool operator==(const jgzov_table_border&, const jgzov_table_border&) = default;
};

// One merged block of cells, rows row1..row2 and columns col1..col2 inclusive.
struct jgzov_table_range {
    enum Side { kLeft, kTop, kRight, kBottom };

    int32_t row1 = 0;
    int32_t col1 = 0;
    int32_t row2 = 0;
    int32_t col2 = 0;
    QString text;
    Rect rct;      // not used by the drawing
    LogFont font;  // "宋体" 12 points on the screen; |height| is a length in table units
    std::array<jgzov_table_border, 4> borders{};  // left, top, right, bottom
    int32_t format = 37;                          // DrawText flags: centred, vertically centred, single line
    int32_t shrink = 1;                           // shrink the font to fit the cell
    int32_t value = 0;

    jgzov_table_range();
    friend bool operator==(const jgzov_table_range&, const jgzov_table_range&) = default;
};

// One page: the row band and the column band it shows (title rows are added when drawing).
struct jgzov_table_page {
    int32_t row1 = 0;
    int32_t col1 = 0;
    int32_t row2 = 0;
    int32_t col2 = 0;

    friend bool operator==(const jgzov_table_page&, const jgzov_table_page&) = default;
};

// The pages of a table: column bands fitting printableWidth, row bands of the rows outside
// titleRow1..titleRow2 fitting printableHeight with the title rows' height on top; pages run down the
// row bands of the first column band, then of the next. A band always holds at least one column or row.
std::vector<jgzov_table_page> LayOutZovTablePages(const std::vector<double>& widths,
                                                  const std::vector<double>& heights, int titleRow1,
                                                  int titleRow2, double printableWidth,
                                                  double printableHeight);

// The font a cell text is drawn in: its pixel height and whether it is the plain variant (normal weight,
// no italic, underline or strike-out, same face).
struct CellTextFont {
    int height = 0;
    bool plain = false;
};
// The font of a range text in a text rectangle of rectWidth x rectHeight device pixels at vertical scale
// sy: |font height| x sy, cut to the rectangle's height when shrinking; when shrinking and the text's
// measured width does not fit, the plain font at the height at which it fits. measureWidth gives the
// text's width in the font of a pixel height.
CellTextFont FitCellTextFont(const LogFont& font, bool shrink, double sy, int rectWidth, int rectHeight,
                             int textLength, const std::function<double(int)>& measureWidth);

// The worksheet a table exports into. Each call returns "" on success, otherwise the sheet's error:
// its source, a blank, its description, "\n" and its message.
class TableWorksheet {
  public:
    virtual ~TableWorksheet() = default;
    virtual QString WriteText(int row, int column, const QString& text) = 0;
    virtual QString Merge(int firstRow, int firstColumn, int lastRow, int lastColumn) = 0;
};

class zov_table {
  public:
    // Units per millimetre measured on the screen.
    zov_table();
    // Units per millimetre given, for a device-independent layout.
    zov_table(double unitsPerMmX, double unitsPerMmY);
    virtual ~zov_table();

    // Empties ranges, rows and columns, clears the title rows and lays out again (no pages).
    void Clear();
    // Stores the page set-up, derives margins and page size in table units and lays out again.
    void SetPageSetup(const PageSetup& setup);
    // Rebuilds the page list; the owner calls it after changing rows, columns or title rows.
    void Layout();
    // Index of the first range that holds the cell, or -1.
    int FindRange(int row, int column) const;
    int PageCount() const { return static_cast<int>(pages.size()); }
    // The rows page 1..PageCount() draws, top to bottom: its rows before the title rows, the title rows,
    // then its rows after them. Empty for any other number.
    std::vector<int> PageRows(int page) const;

    // Draws one cell's slice of its range with the top-left corner at (x, y) device pixels; a cell in no
    // range draws nothing.
    void DrawCell(QPainter* dc, int row, int column, double x, double y, double sx, double sy,
                  double penWidth) const;
    // Draws page 1..PageCount(): the page's rows before the title rows, the title rows, then the page's
    // rows after them, starting at the margins. Any other number draws nothing.
    virtual void DrawPage(QPainter* dc, int page, double sx, double sy, double penWidth);
    // Writes the range texts into the worksheet with the table's top-left cell at (row, column), merging
    // every range of more than one cell, and moves row past the table. "" on success; the message to
    // show (caption "错误提示") otherwise. Without columns or rows nothing is written.
    virtual QString ExportToSheet(TableWorksheet* sheet, int& row, int& column);

    double unitsPerMmX = 0.0;
    double unitsPerMmY = 0.0;
    std::vector<jgzov_table_col> cols;
    std::vector<jgzov_table_row> rows;
    std::vector<jgzov_table_range> ranges;
    std::vector<jgzov_table_page> pages;
    PageSetup pageSetup;
    double leftMargin = 0.0;
    double topMargin = 0.0;
    double rightMargin = 0.0;
    double bottomMargin = 0.0;
    double pageWidth = 0.0;
    double pageHeight = 0.0;
    int titleRow1 = -1;  // -1 and -1: no title rows
    int titleRow2 = -1;
};

}  // namespace quorvan
