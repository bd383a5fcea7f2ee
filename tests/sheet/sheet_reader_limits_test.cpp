// The reader's caps hold while a sheet is read, before what lies past a cap is stored; merged blocks
// are looked up through their row index; ".csv" files in UTF-16 and across their pieces; texts lose the
// characters no workbook may hold.

#include <gtest/gtest.h>
#include <zip.h>

#include <QStringEncoder>
#include <QTemporaryDir>

#include "model/text_util.h"
#include "model/value_conversions.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_reader.h"
#include "sheet_test_files.h"
#include "test_text.h"

namespace quorvan {
namespace {

using sheet_test::Xlsx;

const QString kDamaged = Q("导入失败:文件已损坏或不是有效的电子表格文件");

// The used range is held to its rows and columns while the sheet is read: a sheet past them is refused
// for that, before the reader meets the damage further on.
TEST(SheetReaderLimitsTest, TheUsedRangeCapsHoldWhileTheSheetIsRead) {
    const QByteArray damage = "<row><c><v>1</v></row>";
    struct Case {
        const char* what;
        QByteArray cells;
        QString reason;
    } cases[] = {
        {"rows",
         "<row r=\"7\"><c r=\"A7\"><v>1</v></c></row><row r=\"100007\"><c r=\"B100007\"><v>1</v></c></row>",
         Q("导入失败:工作表超过100000行")},
        {"columns", "<row r=\"1\"><c r=\"B1\"><v>1</v></c><c r=\"ALN1\"><v>1</v></c></row>",
         Q("导入失败:工作表超过1000列")},
        {"neither", "<row r=\"7\"><c r=\"A7\"><v>1</v></c></row>", kDamaged},
    };
    for (const Case& c : cases) {
        Xlsx book;
        book.sheetData = c.cells + damage;
        SheetReader reader;
        EXPECT_EQ(reader.Read(book.Build(), Q("a.xlsx")), c.reason) << c.what;
    }
    SheetReader reader;
    const QByteArray csv = sheet_test::Repeat("x\n", SheetReader::kMaxRows) + "y\n";
    EXPECT_EQ(reader.Read(csv, Q("a.csv")), Q("导入失败:工作表超过100000行"));
}

// Each row finds its block through the index, the first block by top row where damaged blocks overlap,
// blocks reaching above the used range included.
TEST(SheetReaderLimitsTest, MergedBlocksAreFoundThroughTheirRows) {
    Xlsx book;
    book.sheetData = "<row r=\"3\"><c r=\"A3\"><v>1</v></c></row><row r=\"8\"><c r=\"C8\"><v>1</v></c></row>";
    book.sheetTail =
        "<mergeCells><mergeCell ref=\"B4:C5\"/><mergeCell ref=\"A1:A4\"/><mergeCell ref=\"B3:B4\"/>"
        "<mergeCell ref=\"C7:C7000\"/><mergeCell ref=\"bad\"/></mergeCells>";
    SheetReader reader;
    ASSERT_EQ(reader.Read(book.Build(), Q("a.xlsx")), QString());
    ASSERT_EQ(reader.RowCount(), 6);
    struct Case {
        int row, column;
        SheetRange block;
    } cases[] = {
        {1, 1, {-1, 1, 2, 1}}, {2, 1, {-1, 1, 2, 1}}, {3, 1, {3, 1, 3, 1}},    {2, 2, {1, 2, 2, 2}},
        {2, 3, {2, 2, 3, 3}},  {3, 2, {2, 2, 3, 3}},  {6, 3, {5, 3, 6998, 3}}, {4, 3, {4, 3, 4, 3}},
    };
    for (const Case& c : cases) {
        const SheetRange m = reader.MergeArea(c.row, c.column);
        EXPECT_TRUE(m == c.block) << c.row << "," << c.column << ": " << m.top << "," << m.left << ","
                                  << m.bottom << "," << m.right;
    }
}

TEST(SheetReaderLimitsTest, CsvInUtf16OfEitherOrderIsRead) {
    const QString text = Q("班级ID,班级全称\r\n00101,\"高一(1)\"\n");
    QStringEncoder little(QStringConverter::Utf16LE);
    QStringEncoder big(QStringConverter::Utf16BE);
    for (const QByteArray& bytes :
         {"\xFF\xFE" + QByteArray(little(text)), "\xFE\xFF" + QByteArray(big(text))}) {
        SheetReader reader;
        ASSERT_EQ(reader.Read(bytes, Q("a.csv")), QString());
        ASSERT_EQ(reader.RowCount(), 2);
        EXPECT_EQ(VariantToText(reader.Cell(1, 2)), Q("班级全称"));
        EXPECT_EQ(VariantToText(reader.Cell(2, 2)), Q("高一(1)"));
    }
}

// A ".csv" file is decoded a piece at a time: a character, a line break or a doubled quote across the
// end of a piece reads as in one piece.
TEST(SheetReaderLimitsTest, CsvReadsTheSameAcrossItsPieces) {
    const int piece = 1 << 20;
    QStringEncoder gb("GB18030");
    const QByteArray xs(piece - 1, 'x');
    struct Case {
        const char* what;
        QByteArray bytes;
        QString lastOfFirst;  // the end of cell (1, 1)
        QString second;       // cell (1, 2), or (2, 1) when the first row holds one cell
    } cases[] = {
        {"UTF-8", xs + Q("班,y\n").toUtf8(), Q("x班"), Q("y")},
        {"GB18030", xs + QByteArray(gb(Q("班,y\n"))), Q("x班"), Q("y")},
        {"CRLF", xs + "\r\nz", Q("xx"), Q("z")},
        {"a doubled quote", "\"" + QByteArray(piece - 2, 'x') + "\"\"a\",y", Q("x\"a"), Q("y")},
    };
    for (const Case& c : cases) {
        SheetReader reader;
        ASSERT_EQ(reader.Read(c.bytes, Q("a.csv")), QString()) << c.what;
        const QString first = VariantToText(reader.Cell(1, 1));
        EXPECT_TRUE(first.endsWith(c.lastOfFirst)) << c.what << " " << first.right(4).toStdString();
        const bool oneCell = reader.ColumnCount() == 1;
        EXPECT_EQ(VariantToText(oneCell ? reader.Cell(2, 1) : reader.Cell(1, 2)), c.second) << c.what;
        EXPECT_EQ(reader.RowCount(), oneCell ? 2 : 1) << c.what;
    }
}

// U+FFFE and U+FFFF, which no XML part can hold, leave every text read, and a text that still holds
// them is written without them.
TEST(SheetReaderLimitsTest, NonCharactersAreDroppedOnTheWayInAndOut) {
    EXPECT_EQ(StripC1(QStringView(u"a\uFFFEb\uFFFF\u0085c\uFFFD").toString()),
              QStringView(u"abc\uFFFD").toString());

    Xlsx book;
    book.sharedStrings = "<si><t>A_xFFFE_B_xFFFF_\xEF\xBF\xBE</t></si>";
    book.sheetData =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"str\"><v>&#xFFFF;C</v></c></row>";
    SheetReader reader;
    ASSERT_EQ(reader.Read(book.Build(), Q("a.xlsx")), QString());
    EXPECT_EQ(VariantToText(reader.Cell(1, 1)), Q("AB"));
    EXPECT_EQ(VariantToText(reader.Cell(1, 2)), Q("C"));
    ASSERT_EQ(reader.Read(QStringView(u"\uFFFE\u5F20\uFFFF,x").toString().toUtf8(), Q("a.csv")), QString());
    EXPECT_EQ(VariantToText(reader.Cell(1, 1)), QStringView(u"\u5F20").toString());

    // C0 controls go too, from a CSV's fields and a workbook's escapes; a cell's line breaks and tabs stay.
    ASSERT_EQ(reader.Read(Q("甲乙\x01丙,\"第一行\r\n\x02第二行\t\x1F\"\n").toUtf8(), Q("a.csv")), QString());
    EXPECT_EQ(VariantToText(reader.Cell(1, 1)), Q("甲乙丙"));
    EXPECT_EQ(VariantToText(reader.Cell(1, 2)), Q("第一行\r\n第二行\t"));
    book.sharedStrings = "<si><t>_x0001_</t></si>";
    book.sheetData = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>";
    ASSERT_EQ(reader.Read(book.Build(), Q("a.xlsx")), QString());
    EXPECT_EQ(VariantToText(reader.Cell(1, 1)), QString());

    SheetModel sheet;
    sheet.SetText(1, 1, QStringView(u"\u5F20\uFFFE\u4E09\uFFFF").toString());
    QTemporaryDir dir;
    const QString path = dir.filePath(Q("n.xlsx"));
    ASSERT_EQ(sheet.SaveXlsx(path, QString()), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray strings = sheet_test::PartOfZip(file.readAll(), "xl/sharedStrings.xml");
    EXPECT_TRUE(strings.contains("<t>\xE5\xBC\xA0\xE4\xB8\x89</t>")) << strings.toStdString();
    EXPECT_FALSE(strings.contains("\xEF\xBF\xBE") || strings.contains("\xEF\xBF\xBF"));
}

}  // namespace
}  // namespace quorvan
