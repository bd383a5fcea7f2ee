/*
 * Turns a table of column widths, row heights and merged ranges into pages and draws them. Layout
 * passes the sizes of cols and rows, the title-row bounds and the printable area (page size minus
 * the margins set by SetPageSetup) to LayOutZovTablePages, which cuts columns and rows into bands
 * and pairs each column band with each row band. DrawPage walks the rows PageRows lists for a page
 * across the columns of its band, and DrawCell renders the cell's whole range off screen and
 * copies out only the cell's part. pages is rebuilt only by Layout, so it must run again after
 * cols, rows or title rows change.
 */
#include "controls/layout/zov_table.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/layout/layout_texts.h"
#include "controls/layout/qt_font.h"

namespace quorvan {

namespace {

// Millimetres per inch, turning screen dots per inch into table units per millimetre.
constexpr double kMmPerInch = 25.4;

// Drops the fraction toward zero, so 2.7 gives 2 and -2.7 gives -2; every device-pixel conversion
// here goes through it.
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// Sum of sizes[first..last] inclusive, indexes outside the list skipped.
template <class Line>
double SizeSum(const std::vector<Line>& lines, int first, int last) {
    double sum = 0.0;
    // When last is below first the loop does not run and the sum is 0, which DrawCell relies on
    // for a cell in its range's first row or column.
    for (int i = std::max(first, 0); i <= last && i < static_cast<int>(lines.size()); ++i)
        sum += lines[i].size;
    return sum;
}

// Keeps only each line's size, so the page layout works on plain numbers.
template <class Line>
std::vector<double> SizesOf(const std::vector<Line>& lines) {
    std::vector<double> sizes;
    sizes.reserve(lines.size());
    for (const Line& line : lines) sizes.push_back(line.size);
    return sizes;
}

// An inclusive run of column or row indexes, first..last.
struct Band {
    int first;
    int last;
};

}  // namespace

// Every new range starts with the default font at 12, scaled by the screen's vertical resolution.
jgzov_table_range::jgzov_table_range() : font(SongtiLogFont(12, ScreenDpiY())) {}

std::vector<jgzov_table_page> LayOutZovTablePages(const std::vector<double>& widths,
                                                  const std::vector<double>& heights, int titleRow1,
                                                  int titleRow2, double printableWidth,
                                                  double printableHeight) {
    // Greedy packing: a column joins the current band while the running width fits, else it starts
    // a new band. Widths 50, 50, 50 with printableWidth 120 give bands 0..1 (100) and 2..2. A
    // band's first column is taken without a check, so a column wider than the page still gets a
    // band.
    std::vector<Band> columnBands;
    if (!widths.empty()) {
        Band band{0, 0};
        double sum = widths[0];
        for (int i = 1; i < static_cast<int>(widths.size()); ++i) {
            sum += widths[i];
            if (sum > printableWidth) {
                band.last = i - 1;
                columnBands.push_back(band);
                band.first = i;
                sum = widths[i];
            }
        }
        band.last = static_cast<int>(widths.size()) - 1;
        columnBands.push_back(band);
    }

    // titleRow1 of -1 switches title rows off; otherwise rows titleRow1..titleRow2 are titles.
    const auto isTitle = [&](int row) { return titleRow1 != -1 && row >= titleRow1 && row <= titleRow2; };
    // The titles' height is charged at the start of every row band, since they are drawn on every
    // page.
    double titleHeight = 0.0;
    for (int j = 0; j < static_cast<int>(heights.size()); ++j) {
        if (isTitle(j)) titleHeight += heights[j];
    }
    std::vector<Band> rowBands;
    bool open = false;
    Band band{0, 0};
    double sum = 0.0;
    // Title rows are skipped, so a band's first..last can span them; PageRows puts them back.
    // Heights 30 ×4, titles 0..0, printableHeight 100: titleHeight 30; row 1 opens a band at 60,
    // row 2 joins at 90, row 3 would make 120 and opens a new band at 60, giving bands 1..2 and
    // 3..3.
    for (int j = 0; j < static_cast<int>(heights.size()); ++j) {
        if (isTitle(j)) continue;
        if (open && sum + heights[j] <= printableHeight) {
            sum += heights[j];
        } else {
            if (open) rowBands.push_back(band);
            band.first = j;
            sum = titleHeight + heights[j];
            open = true;
        }
        band.last = j;
    }
    if (open) rowBands.push_back(band);

    std::vector<jgzov_table_page> pages;
    // If either band list is empty the table has no pages.
    pages.reserve(columnBands.size() * rowBands.size());
    for (const Band& c : columnBands) {
        for (const Band& r : rowBands) pages.push_back({r.first, c.first, r.last, c.last});
    }
    return pages;
}

CellTextFont FitCellTextFont(const LogFont& font, bool shrink, double sy, int rectWidth, int rectHeight,
                             int textLength, const std::function<double(int)>& measureWidth) {
    CellTextFont result;
    // Example: pixel height 16 at sy 1.5 gives 24; when shrinking, a rectangle 20 high cuts it to
    // 20. Without shrinking, with no text or a height under 1, this height is final.
    result.height = Trunc(sy * LogFontPixelHeight(font));
    if (shrink && result.height > rectHeight) result.height = rectHeight;
    if (!shrink || result.height < 1 || textLength <= 0) return result;
    const double cx = measureWidth(result.height);
    // Average character width per pixel of height, measured once and assumed to scale linearly.
    // Width 200 for 10 characters at height 24: a = 20/24; into a 150-pixel rectangle the height
    // becomes trunc(150 / 8.33) = 18, in the plain font.
    const double a = std::trunc(cx / textLength) / result.height;
    // The a > 0 test keeps the division below off zero when characters average under one pixel
    // wide.
    if (a * textLength * result.height > rectWidth && a > 0.0) {
        result.height = Trunc(rectWidth / (a * textLength));
        result.plain = true;
    }
    return result;
}

// Units per millimetre from the screen's resolution, so a table unit is a screen pixel.
zov_table::zov_table() : zov_table(ScreenDpiX() / kMmPerInch, ScreenDpiY() / kMmPerInch) {}

zov_table::zov_table(double unitsPerMmX, double unitsPerMmY)
    : unitsPerMmX(unitsPerMmX), unitsPerMmY(unitsPerMmY) {
    // Clear lays out with a zero page size; SetPageSetup then supplies the real geometry and lays
    // out again.
    Clear();
    SetPageSetup(PageSetup());
}

zov_table::~zov_table() = default;

void zov_table::Clear() {
    ranges.clear();
    rows.clear();
    cols.clear();
    titleRow1 = -1;
    titleRow2 = -1;
    Layout();
}

void zov_table::SetPageSetup(const PageSetup& setup) {
    pageSetup = setup;
    const PageGeometry g = PageGeometryOf(setup, unitsPerMmX, unitsPerMmY);
    leftMargin = g.left;
    topMargin = g.top;
    rightMargin = g.right;
    bottomMargin = g.bottom;
    pageWidth = g.pageWidth;
    pageHeight = g.pageHeight;
    Layout();
}

void zov_table::Layout() {
    pages = LayOutZovTablePages(SizesOf(cols), SizesOf(rows), titleRow1, titleRow2,
                                pageWidth - leftMargin - rightMargin, pageHeight - topMargin - bottomMargin);
}

int zov_table::FindRange(int row, int column) const {
    // Ranges are scanned in order, so where ranges overlap the earliest one owns the cell.
    for (int i = 0; i < static_cast<int>(ranges.size()); ++i) {
        const jgzov_table_range& r = ranges[i];
        if (row >= r.row1 && row <= r.row2 && column >= r.col1 && column <= r.col2) return i;
    }
    return -1;
}

void zov_table::DrawCell(QPainter* dc, int row, int column, double x, double y, double sx, double sy,
                         double penWidth) const {
    // A cell outside every range or outside rows and cols draws nothing.
    const int index = FindRange(row, column);
    if (dc == nullptr || index < 0 || row < 0 || row >= static_cast<int>(rows.size()) || column < 0 ||
        column >= static_cast<int>(cols.size())) {
        return;
    }
    const jgzov_table_range& range = ranges[index];

    // ox and oy are the cell's offset inside its range (sizes from the range's first column or row
    // up to the cell); wr and hr are the whole range.
    const double ox = SizeSum(cols, range.col1, column - 1);
    const double oy = SizeSum(rows, range.row1, row - 1);
    const double wr = SizeSum(cols, range.col1, range.col2);
    const double hr = SizeSum(rows, range.row1, range.row2);

    // The whole range is drawn off screen; the cell then takes its slice of it.
    const int bitmapWidth = Trunc(sx * (wr + 1));
    // One extra table unit in each direction keeps the right and bottom lines inside the image: wr
    // 100 at sx 2 gives 202 pixels with the right line at 200.
    const int bitmapHeight = Trunc(sy * (hr + 1));
    if (bitmapWidth <= 0 || bitmapHeight <= 0) return;
    QImage bitmap(bitmapWidth, bitmapHeight, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter p(&bitmap);
        p.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        const int left = 0;
        const int top = 0;
        const int right = bitmapWidth - Trunc(sx);
        const int bottom = bitmapHeight - Trunc(sy);
        const auto& b = range.borders;
        if (b[jgzov_table_range::kTop].visible) p.drawLine(left, top, right, top);
        if (b[jgzov_table_range::kRight].visible) p.drawLine(right, top, right, bottom);
        if (b[jgzov_table_range::kBottom].visible) p.drawLine(left, bottom, right, bottom);
        if (b[jgzov_table_range::kLeft].visible) p.drawLine(left, top, left, bottom);

        // Each side keeps (inset + 1) scaled units from its border; the default inset of 1 at sx 2
        // leaves 4 pixels.
        const int textLeft = left + Trunc((b[jgzov_table_range::kLeft].inset + 1) * sx);
        const int textRight = right - Trunc((b[jgzov_table_range::kRight].inset + 1) * sx);
        const int textTop = top + Trunc((b[jgzov_table_range::kTop].inset + 1) * sy);
        const int textBottom = bottom - Trunc((b[jgzov_table_range::kBottom].inset + 1) * sy);
        // A rectangle turned inside out by large insets has no room for text.
        if (!range.text.isEmpty() && textRight > textLeft && textBottom > textTop) {
            const int width = textRight - textLeft;
            const int height = textBottom - textTop;
            // Measuring on the bitmap makes the metrics match the resolution the text is drawn at.
            const CellTextFont fit = FitCellTextFont(
                range.font, range.shrink != 0, sy, width, height, range.text.size(), [&](int pixelHeight) {
                    return QFontMetricsF(QFontFromLogFont(range.font, pixelHeight), &bitmap)
                        .horizontalAdvance(range.text);
                });
            LogFont font = range.font;
            if (fit.plain) {
                // The plain font is a fresh LogFont carrying only the face name and weight 400, so
                // italic, underline and strike-out fall back to their defaults.
                LogFont plain;
                plain.weight = 400;
                plain.face_name = range.font.face_name;
                font = plain;
            }
            p.setFont(QFontFromLogFont(font, fit.height));
            const QRect textRect(textLeft, textTop, width, height);
            // Text is clipped to its rectangle unless the format carries kDtNoClip.
            if (!(range.format & kDtNoClip)) p.setClipRect(textRect);
            p.drawText(textRect, QtTextFlags(range.format), range.text);
        }
    }

    // The slice is the cell's size plus one scaled unit, so the border on its far side is copied
    // too; column size 50 at sx 2 gives 102 pixels, overlapping the next cell by 2.
    const QRect slice(Trunc(sx * ox), Trunc(sy * oy), Trunc(sx * cols[column].size) + Trunc(sx),
                      Trunc(sy * rows[row].size) + Trunc(sy));
    dc->drawImage(QPoint(Trunc(x), Trunc(y)), bitmap, slice);
}

std::vector<int> zov_table::PageRows(int page) const {
    std::vector<int> order;
    // Page numbers start at 1.
    if (page < 1 || page > PageCount()) return order;
    const jgzov_table_page& p = pages[page - 1];
    const int rowCount = static_cast<int>(rows.size());
    const auto add = [&](int first, int last) {
        for (int r = std::max(first, 0); r <= last && r < rowCount; ++r) order.push_back(r);
    };
    // Pages 5..9 with titles 2..3 give 2, 3, 5..9; a band 0..4 spanning those titles gives 0, 1,
    // 2, 3, 4.
    if (titleRow1 == -1) {
        add(p.row1, p.row2);
    } else {
        add(p.row1, std::min(p.row2, titleRow1 - 1));
        add(titleRow1, titleRow2);
        add(std::max(p.row1, titleRow2 + 1), p.row2);
    }
    return order;
}

void zov_table::DrawPage(QPainter* dc, int page, double sx, double sy, double penWidth) {
    if (dc == nullptr || page < 1 || page > PageCount()) return;
    const jgzov_table_page& p = pages[page - 1];
    // The pen set here is undone by restore, leaving the caller's painter state intact.
    dc->save();
    dc->setPen(QPen(Qt::black, penWidth, Qt::SolidLine));
    // Positions are kept unrounded and each cell rounds its own corner, so rounding errors do not
    // add up along a row.
    double y = topMargin * sy;
    for (const int row : PageRows(page)) {
        double x = leftMargin * sx;
        for (int c = p.col1; c <= p.col2 && c < static_cast<int>(cols.size()); ++c) {
            DrawCell(dc, row, c, x, y, sx, sy, penWidth);
            x += sx * cols[c].size;
        }
        y += sy * rows[row].size;
    }
    dc->restore();
}

QString zov_table::ExportToSheet(TableWorksheet* sheet, int& row, int& column) {
    if (sheet == nullptr) return LayoutText(LayoutTextId::kInvalidPointer);
    if (cols.empty() || rows.empty()) return QString();
    // Each range text goes to its top-left cell; the first failing call stops the export with the
    // automation-error text in front of the sheet's error, ranges already written stay written and
    // row is left unchanged. column is never moved.
    for (const jgzov_table_range& r : ranges) {
        QString error = sheet->WriteText(row + r.row1, column + r.col1, r.text);
        if (error.isEmpty() && (r.row2 > r.row1 || r.col2 > r.col1)) {
            error = sheet->Merge(row + r.row1, column + r.col1, row + r.row2, column + r.col2);
        }
        if (!error.isEmpty()) return LayoutText(LayoutTextId::kAutomationError) + error;
    }
    row += static_cast<int>(rows.size());
    return QString();
}

}  // namespace quorvan
