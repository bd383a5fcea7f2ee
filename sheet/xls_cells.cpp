// The first worksheet of an ".xls" workbook, through FreeXL. The library reads a file by its path, so
// the bytes go to a private temporary file first.

#include <freexl.h>

#include <QFile>
#include <QTemporaryFile>
#include <cstdio>

#include "model/text_util.h"
#include "sheet/sheet_cells.h"

namespace quorvan {

namespace {

// FreeXL gives dates and times as texts: "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS".
CellValue DateCell(int type, const char* text) {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    int read = 0;
    if (type == FREEXL_CELL_DATE) {
        read = std::sscanf(text, "%d-%d-%d", &year, &month, &day) == 3;
    } else if (type == FREEXL_CELL_DATETIME) {
        read = std::sscanf(text, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) == 6;
    } else {
        read = std::sscanf(text, "%d:%d:%d", &hour, &minute, &second) == 3;
    }
    const OleDate date =
        read ? OleDate::FromDate(year, month, day, hour, minute, second) : OleDate::Invalid();
    return date.IsValid() ? CellValue::FromDate(date) : CellValue::FromText(QString::fromUtf8(text));
}

CellValue ValueOf(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT:
            return CellValue::FromNumber(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return CellValue::FromNumber(cell.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return cell.value.text_value == nullptr
                       ? CellValue()
                       : CellValue::FromText(StripC1(QString::fromUtf8(cell.value.text_value)));
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return cell.value.text_value == nullptr ? CellValue()
                                                    : DateCell(cell.type, cell.value.text_value);
        default:
            return {};
    }
}

QString ReadOpened(const void* handle, SheetCellList& out) {
    unsigned int sheets = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &sheets) == FREEXL_OK &&
        sheets == FREEXL_BIFF_OBFUSCATED) {
        return sheet_text::Encrypted();
    }
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0) {
        return sheet_text::NoWorksheet();
    }
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK) return sheet_text::Damaged();
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) return sheet_text::Damaged();
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) return sheet_text::Damaged();
            if (!out.Add(int(r) + 1, int(c) + 1, ValueOf(cell))) return sheet_text::TooManyCells();
        }
    }
    return QString();
}

}  // namespace

QString ReadXlsCells(QByteArrayView bytes, SheetCellList& out) {
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes.data(), bytes.size()) != bytes.size() || !copy.flush()) {
        return sheet_text::CannotOpen();
    }
    const void* handle = nullptr;
    const int opened = freexl_open(QFile::encodeName(copy.fileName()).constData(), &handle);
    if (opened != FREEXL_OK) {
        if (handle != nullptr) freexl_close(handle);
        return sheet_text::Damaged();
    }
    const QString error = ReadOpened(handle, out);
    freexl_close(handle);
    return error;
}

}  // namespace quorvan
