/*
 * Holds one sheet in memory and writes it as an .xlsx workbook through libxlsxwriter. Cells live
 * in a map of rows, each a map of columns, from 1; a cell keeps its value, its format, any font
 * runs over its text, and where the CRs of CR LF breaks were dropped, so that character positions
 * counting those CRs still land on the stored text. Column formats are copied into a cell when it
 * is made and applied to cells that already exist. SaveXlsx writes columns, rows, merges, cells,
 * panes and selection in that order into a temporary file, sharing one library format per distinct
 * set of properties, with standard error silenced and serialized while the library runs.
 */
#include "sheet/sheet_model.h"

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <tuple>

#include "platform/output_file.h"
#include "sheet/sheet_cells.h"

namespace quorvan {

namespace {

// The format properties as one key, for sharing one workbook format among equal cells.
using FormatKey =
    std::tuple<int, int, int, int, int64_t, int, int, int, int64_t, QString, double, int, int64_t, int>;

// An absent property keys as -1, which no set enum or bool value turns into, so "unset" and "set"
// never share a key.
template <typename T>
int KeyPart(const std::optional<T>& v) {
    return v ? int(*v) : -1;
}

// Widened to 64 bits so that every 32-bit colour, 0xFFFFFFFF included, stays apart from the -1 of
// "unset".
int64_t ColorKey(const std::optional<uint32_t>& v) { return v ? int64_t(*v) : -1; }

// Two formats get one key only when every written property matches; an absent font name keys as a
// one-character text, apart from an empty name.
FormatKey KeyOf(const SheetFormat& f) {
    return {KeyPart(f.textFormat),      KeyPart(f.horizontal),
            KeyPart(f.vertical),        KeyPart(f.border),
            ColorKey(f.borderColor),    KeyPart(f.shrinkToFit),
            KeyPart(f.wrapText),        KeyPart(f.diagonalDown),
            ColorKey(f.diagonalColor),  f.font.name ? *f.font.name : QStringLiteral("\x01"),
            f.font.size.value_or(-1.0), KeyPart(f.font.bold),
            ColorKey(f.font.color),     KeyPart(f.dateFormat)};
}

// kGeneral maps to no alignment, leaving the workbook's own choice by value type.
uint8_t AlignOf(SheetHAlign a) {
    switch (a) {
        case SheetHAlign::kLeft:
            return LXW_ALIGN_LEFT;
        case SheetHAlign::kCenter:
            return LXW_ALIGN_CENTER;
        case SheetHAlign::kRight:
            return LXW_ALIGN_RIGHT;
        case SheetHAlign::kGeneral:
            break;
    }
    return LXW_ALIGN_NONE;
}

// kBottom, and any value the switch does not name, falls to bottom, the spreadsheet default.
uint8_t AlignOf(SheetVAlign a) {
    switch (a) {
        case SheetVAlign::kTop:
            return LXW_ALIGN_VERTICAL_TOP;
        case SheetVAlign::kCenter:
            return LXW_ALIGN_VERTICAL_CENTER;
        case SheetVAlign::kBottom:
            break;
    }
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

// kNone, and any value the switch does not name, gives no border.
uint8_t BorderOf(SheetBorderWeight w) {
    switch (w) {
        case SheetBorderWeight::kHairline:
            return LXW_BORDER_HAIR;
        case SheetBorderWeight::kThin:
            return LXW_BORDER_THIN;
        case SheetBorderWeight::kMedium:
            return LXW_BORDER_MEDIUM;
        case SheetBorderWeight::kThick:
            return LXW_BORDER_THICK;
        case SheetBorderWeight::kNone:
            break;
    }
    return LXW_BORDER_NONE;
}

// The library takes 0 for "no colour"; black has its own value.
lxw_color_t ColorOf(uint32_t rgb) {
    // The top byte is dropped first, so 0xFF000000 becomes 0 and is then written as black.
    rgb &= 0xFFFFFF;
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(rgb);
}

// The workbook's formats, made once for each different set of properties.
class FormatCache {
  public:
    // The formats belong to `workbook`; the pointers handed out are only good until that workbook
    // is closed, so the cache must not outlive it.
    explicit FormatCache(lxw_workbook* workbook) : workbook_(workbook) {}

    // Returns nullptr for a format with nothing set, so the cell takes the workbook default;
    // otherwise the same pointer for every equal format, making at most one library format per
    // distinct key.
    lxw_format* Get(const SheetFormat& f) {
        if (f.IsEmpty()) return nullptr;
        const FormatKey key = KeyOf(f);
        const auto found = formats_.find(key);
        if (found != formats_.end()) return found->second;
        lxw_format* format = workbook_add_format(workbook_);
        if (f.textFormat.value_or(false)) format_set_num_format_index(format, 49);  // "@"
        if (f.horizontal && *f.horizontal != SheetHAlign::kGeneral)
            format_set_align(format, AlignOf(*f.horizontal));
        // The library's one align call sets either axis, so horizontal and vertical here add up
        // rather than replace each other.
        if (f.vertical) format_set_align(format, AlignOf(*f.vertical));
        if (f.border) format_set_border(format, BorderOf(*f.border));
        // A border colour without a border weight is not written.
        if (f.border && f.borderColor) format_set_border_color(format, ColorOf(*f.borderColor));
        if (f.shrinkToFit.value_or(false)) format_set_shrink(format);
        if (f.wrapText.value_or(false)) format_set_text_wrap(format);
        // A diagonal of weight kNone writes no diagonal, and its colour is then ignored too.
        if (f.diagonalDown && *f.diagonalDown != SheetBorderWeight::kNone) {
            format_set_diag_type(format, LXW_DIAGONAL_BORDER_DOWN);
            format_set_diag_border(format, BorderOf(*f.diagonalDown));
            if (f.diagonalColor) format_set_diag_color(format, ColorOf(*f.diagonalColor));
        }
        if (f.font.name) format_set_font_name(format, f.font.name->toUtf8().constData());
        if (f.font.size) format_set_font_size(format, *f.font.size);
        if (f.font.bold.value_or(false)) format_set_bold(format);
        if (f.font.color) format_set_font_color(format, ColorOf(*f.font.color));
        if (f.dateFormat.value_or(false)) format_set_num_format(format, "yyyy-mm-dd");
        formats_.emplace(key, format);
        return format;
    }

  private:
    lxw_workbook* workbook_ = nullptr;
    std::map<FormatKey, lxw_format*> formats_;
};

// The text cut to the longest a cell holds, without splitting a surrogate pair.
QString CutText(const QString& text) {
    // E.g. when the cut would keep a high surrogate as its last character, that half is dropped as
    // well, so the text comes out one shorter than the cap.
    if (text.size() <= SheetModel::kMaxTextLength) return text;
    qsizetype length = SheetModel::kMaxTextLength;
    if (text.at(length - 1).isHighSurrogate()) --length;
    return text.left(length);
}

// The text with every line break one LF, as a spreadsheet program keeps typed breaks; `dropped` gets
// where each CR of a CR LF stood (from 0).
QString WithLfBreaks(const QString& text, std::vector<int>& dropped) {
    dropped.clear();
    // No CR at all: the text stays as it is and `dropped` stays empty.
    if (!text.contains(u'\r')) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r') {
            out += c;
        } else if (i + 1 < text.size() && text.at(i + 1) == u'\n') {
            // The CR of a pair is left out and its index in the given text recorded; its LF is
            // copied on the next pass.
            dropped.push_back(int(i));
        } else {
            // A lone CR becomes an LF, e.g. "a\r\nb\rc" gives "a\nb\nc" with `dropped` = {1}.
            out += u'\n';
        }
    }
    return out;
}

// A workbook reads "_xHHHH_" as the character HHHH: a text that holds such a run literally gets its
// underscore escaped ("_x005F_"), so that it reads back as written. U+FFFE and U+FFFF, which no XML part
// can hold, are left out.
QByteArray WorkbookUtf8(const QString& text) {
    const bool noncharacters = text.contains(QChar(0xFFFE)) || text.contains(QChar(0xFFFF));
    if (!noncharacters && !text.contains(QStringLiteral("_x"))) return text.toUtf8();
    QString escaped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t code = 0;
        // Only U+FFFE and U+FFFF reach 0xFFFE in one UTF-16 unit; they are skipped.
        if (text.at(i).unicode() >= 0xFFFE) continue;
        // The escape is inserted before the underscore, so "_x0041_" comes out as "_x005F_x0041_",
        // which a workbook reads back as "_x0041_".
        if (EscapeAt(text, i, code)) escaped += QStringLiteral("_x005F");
        escaped += text.at(i);
    }
    return escaped.toUtf8();
}

// A text of several fonts: one fragment per run, each carrying its whole font (a fragment without one
// would show the workbook's default font, not the cell's). A text of one font is a plain text whose cell
// format carries the font.
lxw_error WriteRuns(lxw_worksheet* sheet, lxw_row_t r, lxw_col_t c, const QString& text,
                    const SheetFormat& format, const std::vector<SheetTextRun>& runs, FormatCache& formats,
                    lxw_format* cellFormat) {
    // One run covering the text: a plain string whose format carries that run's font over the
    // cell's other properties.
    if (runs.size() == 1) {
        SheetFormat whole = format;
        whole.font = runs.front().font;
        return worksheet_write_string(sheet, r, c, WorkbookUtf8(text).constData(), formats.Get(whole));
    }
    std::vector<QByteArray> texts;
    std::vector<lxw_rich_string_tuple> fragments(runs.size());
    std::vector<lxw_rich_string_tuple*> list;
    // Reserved up front so that push_back never moves the buffers whose data() pointers the
    // fragments keep.
    texts.reserve(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        // Run starts are from 1, hence the - 1 for mid.
        texts.push_back(WorkbookUtf8(text.mid(runs[i].start - 1, runs[i].length)));
        SheetFormat fontOnly;
        fontOnly.font = runs[i].font;
        fragments[i].format = formats.Get(fontOnly);
        fragments[i].string = texts.back().data();
        list.push_back(&fragments[i]);
    }
    // The library's fragment list ends with a null pointer.
    list.push_back(nullptr);
    // The cell's own format still supplies alignment, borders and the like for the rich text.
    return worksheet_write_rich_string(sheet, r, c, list.data(), cellFormat);
}

// Why the library could not write the workbook, in the system's words: the system error behind a failed
// file operation, else what its error code means.
QString WorkbookErrorReason(lxw_error error, int systemError) {
    switch (error) {
        case LXW_ERROR_MEMORY_MALLOC_FAILED:
            // An allocation failure is always reported as out of memory, whatever `systemError`
            // holds.
            return OutputErrorReason(ENOMEM);
        case LXW_ERROR_CREATING_XLSX_FILE:
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_READING_TMPFILE:
        case LXW_ERROR_ZIP_FILE_OPERATION:
        case LXW_ERROR_ZIP_BAD_ZIP_FILE:
        case LXW_ERROR_ZIP_INTERNAL_ERROR:
        case LXW_ERROR_ZIP_FILE_ADD:
        case LXW_ERROR_ZIP_CLOSE:
            // The errno from the failing file operation is preferred; without one a fixed text
            // says whether the temporary file or the compressed workbook could not be written.
            if (systemError != 0) return OutputErrorReason(systemError);
            return error == LXW_ERROR_CREATING_TMPFILE || error == LXW_ERROR_READING_TMPFILE
                       ? QStringLiteral("不能读写临时文件")
                       : QStringLiteral("不能写入压缩的工作簿文件");
        default:
            // Any other code is shown with its number.
            return QStringLiteral("工作簿的数据不能写入(代码 %1)").arg(int(error));
    }
}

// Points standard error at /dev/null while it lives, one at a time in the process, and flushes what
// was written before and during.
class QuietStandardError {
  public:
    // The lock is taken first (`lock_` is declared before `saved_`), so a second instance waits
    // until the first has put standard error back.
    QuietStandardError() : lock_(Mutex()) {
        // Output still buffered goes to the real standard error before it is pointed away.
        std::fflush(stderr);
        // Close-on-exec keeps the saved descriptor out of any child process started meanwhile.
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Standard error is only redirected when the original was saved, so it can always be
        // restored; if either step fails, nothing is silenced.
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        // Text the library left buffered is flushed into /dev/null before the original descriptor
        // returns, so none of it shows later.
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    // A function-local static: one mutex for the whole process.
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    std::lock_guard<std::mutex> lock_;
    int saved_ = -1;
};

}  // namespace

// Overlays `other`: each property set there replaces this one, unset ones leave this as it is.
void SheetFont::Apply(const SheetFont& other) {
    if (other.name) name = other.name;
    if (other.size) size = other.size;
    if (other.bold) bold = other.bold;
    if (other.color) color = other.color;
}

bool SheetFont::IsEmpty() const { return *this == SheetFont{}; }

// Same overlay as the font's, the font merged property by property, so applying formats one after
// another keeps the last value set for each property.
void SheetFormat::Apply(const SheetFormat& other) {
    if (other.textFormat) textFormat = other.textFormat;
    if (other.horizontal) horizontal = other.horizontal;
    if (other.vertical) vertical = other.vertical;
    if (other.border) border = other.border;
    if (other.borderColor) borderColor = other.borderColor;
    if (other.shrinkToFit) shrinkToFit = other.shrinkToFit;
    if (other.wrapText) wrapText = other.wrapText;
    if (other.diagonalDown) diagonalDown = other.diagonalDown;
    if (other.diagonalColor) diagonalColor = other.diagonalColor;
    font.Apply(other.font);
    if (other.dateFormat) dateFormat = other.dateFormat;
}

bool SheetFormat::IsEmpty() const { return *this == SheetFormat{}; }

// Rows and columns count from 1 up to the sheet's caps inclusive.
bool SheetModel::InSheet(int row, int column) {
    return row >= 1 && row <= kMaxRows && column >= 1 && column <= kMaxColumns;
}

// Makes the cell when absent, including its row; only then it inherits the column's format, so a
// cell made later in a formatted column still carries that format.
SheetModel::Cell& SheetModel::At(int row, int column) {
    std::map<int, Cell>& cells = rows_[row];
    const auto found = cells.find(column);
    if (found != cells.end()) return found->second;
    Cell& cell = cells[column];
    const auto columnFormat = columnFormats_.find(column);
    if (columnFormat != columnFormats_.end()) cell.format = columnFormat->second;
    return cell;
}

void SheetModel::SetText(int row, int column, const QString& text) {
    if (!InSheet(row, column)) return;
    Cell& cell = At(row, column);
    // The dropped CR positions are recorded before the cut, as indices into the text as given.
    cell.value = CellValue::FromText(CutText(WithLfBreaks(text, cell.droppedCr)));
    // Runs from an earlier text no longer fit this one.
    cell.runs.clear();
    // A text with a line break wraps unless wrapping was set explicitly, false included.
    if (!cell.format.wrapText && cell.value.Text().contains(u'\n')) cell.format.wrapText = true;
}

void SheetModel::SetNumberText(int row, int column, const QString& text) {
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    // Only plain decimal figures count; "inf", "nan" and hexadecimal stay texts.
    const bool plain = number && std::isfinite(value) && std::all_of(text.begin(), text.end(), [](QChar c) {
                           return c.isSpace() || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' ||
                                  c == u'+' || c == u'e' || c == u'E';
                       });
    if (plain) {
        SetNumber(row, column, value);
    } else {
        SetText(row, column, text);
    }
}

// Maps a position from 1 in the text as given, CRs counted, to one in the stored text by
// subtracting the dropped CRs that stood before it. E.g. for "a\r\nb", dropped {1}: 'b' is given
// at 4, one CR index lies below 3, so it is stored at 3.
int SheetModel::StoredPosition(const Cell& cell, int given) {
    const auto before = std::lower_bound(cell.droppedCr.begin(), cell.droppedCr.end(), given - 1);
    return given - int(before - cell.droppedCr.begin());
}

void SheetModel::SetNumber(int row, int column, double value) {
    if (!InSheet(row, column)) return;
    // A spreadsheet holds no infinity and no NaN: such a cell stays empty.
    Cell& cell = At(row, column);
    // The cell is still made, keeping any format it has.
    cell.value = std::isfinite(value) ? CellValue::FromNumber(value) : CellValue();
    cell.runs.clear();
}

void SheetModel::SetDate(int row, int column, const OleDate& date) {
    if (!InSheet(row, column)) return;
    // A day count no calendar holds leaves the cell empty, as an invalid date does: the file never
    // carries a value no spreadsheet can open.
    At(row, column).value =
        date.IsValid() && date.ToDate().isValid() ? CellValue::FromDate(date) : CellValue();
}

// Reads without making a cell; an absent row or column gives an empty value.
CellValue SheetModel::Value(int row, int column) const {
    const auto r = rows_.find(row);
    if (r == rows_.end()) return {};
    const auto c = r->second.find(column);
    return c == r->second.end() ? CellValue() : c->second.value;
}

void SheetModel::FormatCell(int row, int column, const SheetFormat& format) {
    if (!InSheet(row, column)) return;
    At(row, column).format.Apply(format);
}

// The range is cut to the sheet; every cell inside, empty ones too, is made so that the format is
// written as a blank cell on save.
void SheetModel::FormatRange(const SheetRange& range, const SheetFormat& format) {
    const int top = std::max(range.top, 1), bottom = std::min(range.bottom, kMaxRows);
    const int left = std::max(range.left, 1), right = std::min(range.right, kMaxColumns);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) At(row, column).format.Apply(format);
    }
}

// The column formats serve cells made later; the loop below applies the same format to cells that
// already exist in those columns.
void SheetModel::FormatColumns(int first, int last, const SheetFormat& format) {
    first = std::max(first, 1);
    last = std::min(last, kMaxColumns);
    for (int column = first; column <= last; ++column) columnFormats_[column].Apply(format);
    for (auto& [row, cells] : rows_) {
        for (auto it = cells.lower_bound(first); it != cells.end() && it->first <= last; ++it) {
            it->second.format.Apply(format);
        }
    }
}

// A cell's own format when it exists, else its column's, else an empty format.
SheetFormat SheetModel::CellFormat(int row, int column) const {
    const auto r = rows_.find(row);
    if (r != rows_.end()) {
        const auto c = r->second.find(column);
        if (c != r->second.end()) return c->second.format;
    }
    const auto columnFormat = columnFormats_.find(column);
    return columnFormat == columnFormats_.end() ? SheetFormat{} : columnFormat->second;
}

// `start` and `length` count the text as given, CRs of CR LF included, and are mapped onto the
// stored text; empty fonts and non-text cells are ignored.
void SheetModel::FormatCharacters(int row, int column, int start, int length, const SheetFont& font) {
    if (!InSheet(row, column) || font.IsEmpty()) return;
    const CellValue value = Value(row, column);
    if (value.GetType() != CellValue::Type::kText) return;
    Cell& cell = At(row, column);
    const int size = int(value.Text().size());
    const int first = StoredPosition(cell, std::max(start, 1));
    // One past the last character given, cut to the text, as a stored position.
    const qint64 givenSize = size + qint64(cell.droppedCr.size());
    // Exclusive end, cut to one past the given text.
    const qint64 givenEnd = std::min(qint64(start) + length, givenSize + 1);
    // E.g. stored "a\nbc" from "a\r\nbc": start 4, length 2 gives end 6, stored 5, so last 4 and
    // first 3, the run {3, 2} over "bc".
    const int last = givenEnd < 1 ? 0 : std::min(StoredPosition(cell, int(givenEnd)) - 1, size);
    // A zero or negative length, or a start past the text, adds nothing.
    if (last < first) return;
    cell.runs.push_back(SheetTextRun{first, last - first + 1, font});
}

// Splits the text into runs of one font each, starting from the cell's font with every covering
// setting applied in the order set, so a later setting wins. E.g. "abcdef" with bold on {2,3} and
// red on {4,3} gives [1] plain, [2,3] bold, [4] bold red, [5,6] red.
std::vector<SheetTextRun> SheetModel::TextRuns(int row, int column) const {
    std::vector<SheetTextRun> out;
    const auto r = rows_.find(row);
    if (r == rows_.end()) return out;
    const auto c = r->second.find(column);
    if (c == r->second.end() || c->second.value.GetType() != CellValue::Type::kText) return out;
    const Cell& cell = c->second;
    const QString& text = cell.value.Text();
    const int size = int(text.size());
    if (size == 0) return out;
    // The cut points of the settings; between two of them every character has one font.
    std::set<int> cuts{1, size + 1};
    for (const SheetTextRun& run : cell.runs) {
        cuts.insert(run.start);
        cuts.insert(run.start + run.length);
    }
    // A cut between the halves of a surrogate pair moves behind the pair.
    for (auto it = cuts.begin(); it != cuts.end();) {
        const int at = *it;
        // A cut whose character (position at, index at - 1) is a low surrogate would split a pair;
        // erasing it and inserting at + 1 puts it after the pair, still ahead of the iterator.
        if (at > 1 && at <= size && text.at(at - 1).isLowSurrogate()) {
            it = cuts.erase(it);
            cuts.insert(at + 1);
        } else {
            ++it;
        }
    }
    for (auto it = cuts.begin(); std::next(it) != cuts.end(); ++it) {
        const int from = *it, to = *std::next(it);
        SheetFont font = cell.format.font;
        for (const SheetTextRun& run : cell.runs) {
            if (run.start <= from && from < run.start + run.length) font.Apply(run.font);
        }
        // Neighbouring pieces with equal fonts join into one run.
        if (!out.empty() && out.back().font == font) {
            out.back().length += to - from;
        } else {
            out.push_back(SheetTextRun{from, to - from, font});
        }
    }
    return out;
}

// Every column in the range, cut to the sheet, gets the width; an empty range sets nothing.
void SheetModel::SetColumnWidth(int first, int last, double width) {
    for (int column = std::max(first, 1); column <= std::min(last, kMaxColumns); ++column) {
        columnWidths_[column] = width;
    }
}

void SheetModel::SetRowHeight(int first, int last, double height) {
    for (int row = std::max(first, 1); row <= std::min(last, kMaxRows); ++row) rowHeights_[row] = height;
}

std::optional<double> SheetModel::ColumnWidth(int column) const {
    const auto found = columnWidths_.find(column);
    return found == columnWidths_.end() ? std::nullopt : std::optional<double>(found->second);
}

std::optional<double> SheetModel::RowHeight(int row) const {
    const auto found = rowHeights_.find(row);
    return found == rowHeights_.end() ? std::nullopt : std::optional<double>(found->second);
}

void SheetModel::HideRows(int first, int last) {
    for (int row = std::max(first, 1); row <= std::min(last, kMaxRows); ++row) hiddenRows_.insert(row);
}

namespace {
// Inclusive rectangles meet only when they overlap on both axes.
bool Overlap(const SheetRange& a, const SheetRange& b) {
    return a.top <= b.bottom && b.top <= a.bottom && a.left <= b.right && b.left <= a.right;
}
}  // namespace

// Both corners must lie in the sheet and the range must span more than one cell.
void SheetModel::Merge(const SheetRange& range) {
    if (!InSheet(range.top, range.left) || !InSheet(range.bottom, range.right)) return;
    if (range.bottom < range.top || range.right < range.left) return;
    if (range.bottom == range.top && range.right == range.left) return;
    // Any merge touching the new one is dropped, so stored merges never overlap and MergeArea
    // finds at most one.
    std::erase_if(merges_, [&](const SheetRange& m) { return Overlap(m, range); });
    merges_.push_back(range);
}

// The merge holding the cell, else the cell alone as a one-cell range.
SheetRange SheetModel::MergeArea(int row, int column) const {
    const SheetRange cell{row, column, row, column};
    for (const SheetRange& m : merges_) {
        if (Overlap(m, cell)) return m;
    }
    return cell;
}

// A single cell is allowed; ranges out of the sheet or inverted leave the selection as it was.
void SheetModel::Select(const SheetRange& range) {
    if (!InSheet(range.top, range.left) || !InSheet(range.bottom, range.right)) return;
    if (range.bottom < range.top || range.right < range.left) return;
    selection_ = range;
}

// The given cell is the first unfrozen one: rows above it and columns left of it freeze, and (1,
// 1) freezes nothing when saved.
void SheetModel::FreezePanes(int row, int column) {
    if (!InSheet(row, column)) return;
    frozenRow_ = row;
    frozenColumn_ = column;
}

// The highest row holding any cell, formatted empty ones included; 0 for a sheet without cells.
int SheetModel::LastRow() const {
    for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) {
        if (!it->second.empty()) return it->first;
    }
    return 0;
}

// Every row is scanned, since each row map is sorted but their last columns differ.
int SheetModel::LastColumn() const {
    int last = 0;
    for (const auto& [row, cells] : rows_) {
        if (!cells.empty()) last = std::max(last, cells.rbegin()->first);
    }
    return last;
}

// The library writes to the output's temporary path; a failure goes through output.Fail and
// success through output.Commit.
QString SheetModel::SaveXlsx(const QString& path, const QString& openedTimetable) const {
    OutputFile output(path, OutputKind::kWorkbook, openedTimetable);
    if (!output.Error().isEmpty()) return output.Error();
    const QByteArray temporaryName = QFile::encodeName(output.TemporaryPath());
    // The library tells its failures on standard error in its own words; the user gets the reason from
    // its error code instead.
    const QuietStandardError quiet;
    // The silencing lasts until return, covering workbook_close as well.
    lxw_workbook* workbook = workbook_new(temporaryName.constData());
    // A null workbook is reported as out of memory.
    if (workbook == nullptr) return output.Fail(WorkbookErrorReason(LXW_ERROR_MEMORY_MALLOC_FAILED, errno));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    FormatCache formats(workbook);

    // Columns: width and format together, one call per column that has either.
    std::map<int, bool> columns;
    // A column gets one call carrying both width and format, since the library sets them together;
    // a column with only a format keeps the default width.
    for (const auto& [column, format] : columnFormats_) columns[column] = true;
    for (const auto& [column, width] : columnWidths_) columns[column] = true;
    for (const auto& [column, unused] : columns) {
        const auto width = ColumnWidth(column);
        const auto format = columnFormats_.find(column);
        worksheet_set_column(sheet, lxw_col_t(column - 1), lxw_col_t(column - 1),
                             width ? *width : LXW_DEF_COL_WIDTH,
                             format == columnFormats_.end() ? nullptr : formats.Get(format->second));
    }
    // Hidden rows and rows with a height; a row only hidden keeps the default height.
    std::set<int> rows(hiddenRows_.begin(), hiddenRows_.end());
    for (const auto& [row, height] : rowHeights_) rows.insert(row);
    for (const int row : rows) {
        const auto height = RowHeight(row);
        lxw_row_col_options options{};
        options.hidden = RowHidden(row) ? 1 : 0;
        worksheet_set_row_opt(sheet, lxw_row_t(row - 1), height ? *height : LXW_DEF_ROW_HEIGHT, nullptr,
                              &options);
    }
    // Merges first: they blank their cells, which the cells written below then fill.
    for (const SheetRange& m : merges_) {
        // Each merge takes the format of its top-left cell; its value is written by the cell loop
        // below.
        worksheet_merge_range(sheet, lxw_row_t(m.top - 1), lxw_col_t(m.left - 1), lxw_row_t(m.bottom - 1),
                              lxw_col_t(m.right - 1), "", formats.Get(CellFormat(m.top, m.left)));
    }
    lxw_error error = LXW_NO_ERROR;
    for (const auto& [row, cells] : rows_) {
        for (const auto& [column, cell] : cells) {
            const lxw_row_t r = lxw_row_t(row - 1);
            const lxw_col_t c = lxw_col_t(column - 1);
            // Shared through the cache, so equal formats become one library format.
            lxw_format* format = formats.Get(cell.format);
            lxw_error written = LXW_NO_ERROR;
            switch (cell.value.GetType()) {
                case CellValue::Type::kText:
                    written = cell.runs.empty()
                                  ? worksheet_write_string(
                                        sheet, r, c, WorkbookUtf8(cell.value.Text()).constData(), format)
                                  : WriteRuns(sheet, r, c, cell.value.Text(), cell.format,
                                              TextRuns(row, column), formats, format);
                    break;
                case CellValue::Type::kNumber:
                    written = worksheet_write_number(sheet, r, c, cell.value.Number(), format);
                    break;
                case CellValue::Type::kDate:
                    // The OLE day count is the workbook's own day number from March 1900 on.
                    written = worksheet_write_number(sheet, r, c, cell.value.Date().value, format);
                    break;
                default:
                    // An empty cell is written only when it carries a format, so empty cells from
                    // FormatRange keep their borders.
                    if (format != nullptr) written = worksheet_write_blank(sheet, r, c, format);
                    break;
            }
            // The first failure is kept, but later cells are still written.
            if (error == LXW_NO_ERROR) error = written;
        }
    }
    // Both positions stay at their defaults unless FreezePanes was called, and (1, 1) writes no
    // panes.
    if (frozenRow_ > 1 || frozenColumn_ > 1) {
        worksheet_freeze_panes(sheet, lxw_row_t(frozenRow_ - 1), lxw_col_t(frozenColumn_ - 1));
    }
    // A default range means no selection was set.
    if (selection_ != SheetRange{}) {
        worksheet_set_selection(sheet, lxw_row_t(selection_.top - 1), lxw_col_t(selection_.left - 1),
                                lxw_row_t(selection_.bottom - 1), lxw_col_t(selection_.right - 1));
    }
    // Cleared so that `systemError` tells only of a failure during close.
    errno = 0;
    const lxw_error closed = workbook_close(workbook);
    const int systemError = errno;
    // A failure while writing cells outranks one from closing.
    if (error == LXW_NO_ERROR) error = closed;
    if (error != LXW_NO_ERROR) return output.Fail(WorkbookErrorReason(error, systemError));
    return output.Commit();
}

}  // namespace quorvan
