/*
 * Provides the entry functions of the spreadsheet fuzz targets. Each one hands its input to a
 * SheetReader under a file name whose extension matches the target's format, then walks every cell
 * of the read sheet, converting each to text and to an integer. The parts target first splits its
 * input into part texts and zips them into a workbook.
 */
#include <QByteArrayView>
#include <QString>

#include "fuzz/fuzz_entries.h"
#include "model/value_conversions.h"
#include "sheet/sheet_reader.h"
#include "sheet/sheet_test_files.h"

namespace quorvan {
namespace {

// Returns 1 when Read reports an error text. Otherwise rows and columns are walked from 1 up to
// the reader's counts, both inclusive.
int ReadSheet(const uint8_t* data, size_t size, const char* name) {
    SheetReader reader;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!reader.Read(bytes, QString::fromLatin1(name)).isEmpty()) return 1;
    qsizetype total = 0;
    for (int r = 1; r <= reader.RowCount(); ++r) {
        for (int c = 1; c <= reader.ColumnCount(); ++c) {
            const CellValue cell = reader.Cell(r, c);
            // Empty cells are skipped. The running sum of text lengths and integers is the only
            // use of the conversions' results, and it decides the return value: 1 when the sum is
            // negative, 0 otherwise.
            if (!cell.IsEmpty()) total += VariantToText(cell).size() + VariantToInt(cell);
        }
    }
    return total < 0 ? 1 : 0;
}

}  // namespace

int FuzzSheetXlsx(const uint8_t* data, size_t size) { return ReadSheet(data, size, "input.xlsx"); }
int FuzzSheetXls(const uint8_t* data, size_t size) { return ReadSheet(data, size, "input.xls"); }
int FuzzSheetCsv(const uint8_t* data, size_t size) { return ReadSheet(data, size, "input.csv"); }

int FuzzSheetXlsxParts(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<QByteArray> texts;
    // split keeps empty pieces, so an input with no \x01 becomes one part and n marks give n + 1
    // parts, which ZipOf then packs with argument 0.
    for (const QByteArray& text : input.split('\x01')) texts.push_back(text);
    const QByteArray zip = sheet_test::ZipOf(sheet_test::Xlsx::PartsOf(texts), 0);
    return ReadSheet(reinterpret_cast<const uint8_t*>(zip.constData()), static_cast<size_t>(zip.size()),
                     "input.xlsx");
}

}  // namespace quorvan
