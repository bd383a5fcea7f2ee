/*
 * Tests SheetReader, which takes a file's bytes with a file name (Read) or a path (Open) and
 * returns an empty string on success or a reason text on refusal. A successful read leaves a used
 * range addressed from (1, 1), whose cells are turned into texts through VariantToText, and merged
 * blocks given in those same positions. Texts flattens the whole range so a sheet is compared in
 * one expectation, and ReadBytes supplies a default ".xlsx" name. Every input is built byte by
 * byte by sheet_test_files.h. Where one reader is reused, each read replaces what the last one
 * left.
 */
#include "sheet/sheet_reader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "model/value_conversions.h"
#include "sheet/sheet_model.h"
#include "sheet_test_files.h"
#include "test_text.h"

namespace quorvan {
namespace {

using sheet_test::XlsCell;
using sheet_test::Xlsx;

// The used range as the texts an import would read, row by row ("|" between cells).
QStringList Texts(const SheetReader& reader) {
    // Rows and columns run from 1 to the counts. An empty cell gives an empty text, so a row
    // starting with "|" has an empty first column.
    QStringList rows;
    for (int r = 1; r <= reader.RowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c <= reader.ColumnCount(); ++c) cells << VariantToText(reader.Cell(r, c));
        rows << cells.join(u'|');
    }
    return rows;
}

// The name travels with the bytes, and the tests vary its suffix (".csv", ".xls", ".ET") to change
// how the same kind of bytes is taken.
QString ReadBytes(SheetReader& reader, const QByteArray& bytes, const char* name = "book.xlsx") {
    return reader.Read(bytes, Q(name));
}

// The used range here is A3:E5, which is 3 rows by 5 columns. Row 5 has no r, so it follows row 4;
// its cells without r fill A5 to D5 in order before E5.
TEST(SheetReaderTest, XlsxUsedRangeStartsAtTheFirstNonEmptyCellAndKeepsEveryKindOfValue) {
    Xlsx book;
    book.sharedStrings = Q("<si><t>班级ID</t></si>"
                           "<si><r><t>高一</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">(1) 班</t></r>"
                           "<rPh sb=\"0\" eb=\"1\"><t>gao</t></rPh></si>"
                           "<si><t>00101</t></si><si><t>a&#133;b_x000D_c_x005F_x0041_</t></si>")
                             .toUtf8();
    book.styles =
        "<numFmts count=\"1\"><numFmt numFmtId=\"170\" formatCode=\"&quot;第&quot;0\"/>"
        "<numFmt numFmtId=\"171\" formatCode=\"yyyy/m/d\"/></numFmts>"
        "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"170\"/>"
        "<xf numFmtId=\"171\"/></cellXfs>";
    // C3 joins its rich runs and drops the phonetic rPh. C4 takes style 1 (built-in format 14, a
    // date), C5 takes a custom date format, and B5's quoted-prefix format stays a number. E5's
    // style 9 lies past the four cellXfs.
    book.sheetData =
        "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>0</v></c><c r=\"C3\" t=\"s\"><v>1</v></c>"
        "<c r=\"D3\"><v>45</v></c><c r=\"E3\" t=\"b\"><v>1</v></c></row>"
        "<row r=\"4\"><c r=\"B4\" t=\"s\"><v>2</v></c><c r=\"C4\" s=\"1\"><v>45536.5</v></c>"
        "<c r=\"D4\" t=\"e\"><v>#N/A</v></c><c r=\"E4\" t=\"str\"><f>A1</f><v>x_x0009_y</v></c></row>"
        "<row><c t=\"inlineStr\"><is><t>内联</t></is></c><c s=\"2\"><v>7</v></c><c s=\"3\"><v>1</v></c>"
        "<c t=\"s\"><v>3</v></c><c r=\"E5\" s=\"9\"><v>2.5</v></c></row>"
        "<row r=\"6\"><c r=\"F6\" s=\"1\"/><c r=\"C6\" t=\"s\"><v>99</v></c></row>";
    SheetReader reader;
    ASSERT_EQ(ReadBytes(reader, book.Build()), QString());
    // Row 6 stays out: F6 holds only a style, and C6 names shared string 99 of four. In D5, &#133;
    // is dropped, _x000D_ becomes a carriage return, and _x005F_ yields a literal underscore, so
    // "_x0041_" stays as written.
    EXPECT_EQ(Texts(reader),
              QStringList({Q("|班级ID|高一(1) 班|45|TRUE"), Q("|00101|2024-09-01    12:00:00|UN_KNOW|x\ty"),
                           Q("内联|7|1900-01-01    00:00:00|ab\rc_x0041_|2.50000000")}));
    EXPECT_EQ(reader.Cell(1, 4).GetType(), CellValue::Type::kNumber);
    EXPECT_EQ(reader.Cell(2, 3).GetType(), CellValue::Type::kDate);
    EXPECT_TRUE(reader.Cell(4, 1).IsEmpty());
    // Row 0 lies before the range and gives an empty cell rather than a failure.
    EXPECT_TRUE(reader.Cell(0, 1).IsEmpty());
}

// Serial 44074 is read as 2024-09-01 under the 1904 system. That is 44074 + 1462 = 45536, the same
// day as the previous test. Under the default system it is 2020-08-31. Both "1" and "true" switch
// the system on.
TEST(SheetReaderTest, DatesOfThe1904SystemComeBackAsTheSameDays) {
    for (const char* pr : {"date1904=\"1\"", "date1904=\"true\"", ""}) {
        Xlsx book;
        book.workbookPr = pr;
        book.styles = "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>";
        book.sheetData = "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>44074</v></c></row>";
        SheetReader reader;
        ASSERT_EQ(ReadBytes(reader, book.Build()), QString());
        const QString expected = *pr ? Q("2024-09-01    00:00:00") : Q("2020-08-31    00:00:00");
        EXPECT_EQ(VariantToText(reader.Cell(1, 1)), expected) << pr;
    }
}

TEST(SheetReaderTest, ADeclaredHugeDimensionWithOneCellIsOneCell) {
    Xlsx book;
    // The declared dimension is not trusted. The used range comes only from the one cell actually
    // present, so it fits within the caps.
    book.sheetExtra = "<dimension ref=\"A1:XFD1048576\"/>";
    book.sheetData = "<row r=\"1048576\" spans=\"1:16384\"><c r=\"XFD1048576\"><v>3</v></c></row>";
    SheetReader reader;
    ASSERT_EQ(ReadBytes(reader, book.Build()), QString());
    EXPECT_EQ(reader.RowCount(), 1);
    EXPECT_EQ(reader.ColumnCount(), 1);
    EXPECT_EQ(VariantToInt(reader.Cell(1, 1)), 3);
}

TEST(SheetReaderTest, BadOrOversizedFilesAreRefusedWithAReason) {
    Xlsx wide;
    // Column ALM is 1*676 + 12*26 + 13 = 1001, so A1:ALM1 spans 1001 columns, one past the cap.
    wide.sheetData = "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"ALM1\"><v>1</v></c></row>";
    Xlsx tall;
    // Rows 2 through 100002 span 100001 rows.
    tall.sheetData =
        "<row r=\"2\"><c r=\"A2\"><v>1</v></c></row><row r=\"100002\"><c r=\"A100002\"><v>1</v></c></row>";
    Xlsx badRef;
    badRef.sheetData = "<row r=\"2\"><c r=\"A3\"><v>1</v></c></row>";
    Xlsx fits;
    // Columns B to ALM span 1000 and rows 2 to 100001 span 100000, so this workbook sits exactly
    // at both caps.
    fits.sheetData =
        "<row r=\"2\"><c r=\"B2\"><v>1</v></c><c r=\"ALM2\"><v>1</v></c></row>"
        "<row r=\"100001\"><c r=\"C100001\"><v>1</v></c></row>";
    // The same bytes also feed the truncated case and the ".et" case, so those refusals come from
    // the cut and from the name alone.
    const QByteArray good = fits.Build();
    Xlsx broken;
    broken.sheetData = "<row r=\"1\"><c r=\"A1\"><v>1</v></row>";
    // A part that inflates past the budget, from a small file.
    const QByteArray bomb = sheet_test::ZipOf({{"xl/workbook.xml", QByteArray(201 * 1024 * 1024, ' ')}}, 1);
    ASSERT_LT(bomb.size(), 2 * 1024 * 1024);
    QByteArray manyCells;
    // Each line is 999 "x," plus a last "x", which makes 1000 cells. 1000 lines give 1,000,000
    // cells, and the extra "x,y" line pushes the total to 1,000,002.
    for (int i = 0; i < 1000; ++i) manyCells += QByteArray(999, ',').replace(",", "x,") + "x\n";
    manyCells += "x,y\n";
    const QByteArray noSheet = sheet_test::ZipOf({{"xl/workbook.xml", "<workbook><sheets/></workbook>"},
                                                  {"xl/worksheets/sheet1.xml", "<worksheet/>"}});
    // Small files that unpack into millions of elements, refused at the caps as they are read.
    const QString damaged = Q("导入失败:文件已损坏或不是有效的电子表格文件");
    const QString tooMuchText = Q("导入失败:工作表中的文字超过16000000个字符");
    const QByteArray oneCell = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>";
    Xlsx strings;  // a million and one empty shared strings
    strings.sharedStrings = sheet_test::Repeat("<si/>", 1000001);
    strings.sheetData = oneCell;
    Xlsx bigStrings;  // seventeen shared strings of a million units each
    // 17 texts of 1,000,000 units make 17,000,000 units, past the 16,000,000 cap.
    bigStrings.sharedStrings = sheet_test::Repeat("<si><t>" + QByteArray(1000000, 'x') + "</t></si>", 17);
    bigStrings.sheetData = oneCell;
    Xlsx bigInline;  // the same texts inline in the cells
    bigInline.sheetData =
        "<row r=\"1\">" +
        sheet_test::Repeat("<c t=\"inlineStr\"><is><t>" + QByteArray(1000000, 'x') + "</t></is></c>", 17) +
        "</row>";
    Xlsx emptyRows;  // more rows than a sheet has, each empty
    emptyRows.sheetData = sheet_test::Repeat("<row/>", SheetModel::kMaxRows + 1);
    Xlsx sameRow;  // one row written again and again
    sameRow.sheetData = sheet_test::Repeat("<row r=\"1\"/>", SheetModel::kMaxRows + 1);
    Xlsx cellsInRow;
    cellsInRow.sheetData =
        "<row r=\"1\">" + sheet_test::Repeat("<c r=\"A1\"/>", SheetModel::kMaxColumns + 1) + "</row>";
    Xlsx merges;
    merges.sheetData = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
    merges.sheetTail = sheet_test::MergedBlocks(int(SheetReader::kMaxMerges) + 1);
    Xlsx tallMerges;  // few blocks, each over every row of the used range
    tallMerges.sheetData =
        "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"100000\"><c r=\"A100000\"><v>1</v></c></row>";
    tallMerges.sheetTail =
        "<mergeCells>" +
        sheet_test::Repeat("<mergeCell ref=\"B1:B100000\"/>", int(SheetReader::kMaxMergeRows / 100000) + 1) +
        "</mergeCells>";
    Xlsx longText;  // one text longer than a cell holds by far
    longText.sheetData =
        "<row r=\"1\"><c t=\"str\"><v>" + QByteArray(2 * 1024 * 1024, 'x') + "</v></c></row>";
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* name;
        QString reason;
    } cases[] = {
        {"wider than 1000 columns", wide.Build(), "a.xlsx", Q("导入失败:工作表超过1000列")},
        {"taller than 100000 rows", tall.Build(), "a.xlsx", Q("导入失败:工作表超过100000行")},
        {"a cell outside its row", badRef.Build(), "a.xlsx",
         Q("导入失败:文件已损坏或不是有效的电子表格文件")},
        {"a truncated workbook", good.left(good.size() - 30), "a.xlsx",
         Q("导入失败:文件已损坏或不是有效的电子表格文件")},
        {"a damaged part", broken.Build(), "a.xlsx", Q("导入失败:文件已损坏或不是有效的电子表格文件")},
        {"a zip bomb", bomb, "a.xlsx", Q("导入失败:文件解压后超过200MB")},
        {"more than a million cells", manyCells, "a.csv", Q("导入失败:工作表超过1000000个单元格")},
        {"no worksheet", noSheet, "a.xlsx", Q("导入失败:工作簿中没有工作表")},
        {"over 50 MB", QByteArray(50 * 1024 * 1024 + 1, 'x'), "a.csv", Q("导入失败:文件超过50MB")},
        {"an empty file", QByteArray(), "a.xls", Q("导入失败:文件是空的")},
        {"binary", QByteArray("\x01\x02\x00\x03", 4), "a.csv", Q("导入失败:无法识别的文件格式")},
        {"a web page named .xls", "<html><table><tr><td>1</td></tr></table></html>", "a.XLS",
         Q("导入失败:无法识别的文件格式")},
        {"a damaged .xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1garbage", 15), "a.xls",
         Q("导入失败:文件已损坏或不是有效的电子表格文件")},
        {"named .et", good, "学生.ET", Q("导入失败:不支持.et格式的文件,请另存为.xlsx或.xls后再导入")},
        {"shared strings", strings.Build(), "a.xlsx", Q("导入失败:工作簿超过1000000个共享字符串")},
        {"text of the shared strings", bigStrings.Build(), "a.xlsx", tooMuchText},
        {"text of the cells", bigInline.Build(), "a.xlsx", tooMuchText},
        {"empty rows", emptyRows.Build(), "a.xlsx", damaged},
        {"one row again and again", sameRow.Build(), "a.xlsx", damaged},
        {"one cell again and again", cellsInRow.Build(), "a.xlsx", damaged},
        {"merged blocks", merges.Build(), "a.xlsx", Q("导入失败:工作表中的合并单元格过多")},
        {"merged blocks over every row", tallMerges.Build(), "a.xlsx",
         Q("导入失败:工作表中的合并单元格过多")},
        {"one long text", longText.Build(), "a.xlsx", damaged},
        {"one long .csv field", QByteArray(SheetReader::kMaxTextUnits + 1, 'x'), "a.csv", tooMuchText},
        {"the largest that fits", good, "a.xlsx", QString()},
    };
    for (const Case& c : cases) {
        SheetReader reader;
        EXPECT_EQ(ReadBytes(reader, c.bytes, c.name), c.reason) << c.what;
        // Every refusal must leave no rows behind, so a failed read never exposes part of a sheet.
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(reader.RowCount(), 0) << c.what;
        }
    }
}

TEST(SheetReaderTest, CsvFieldsAreTextsInUtf8OrGb18030) {
    // This text exercises a quoted field holding a comma, doubled quotes and a CRLF line break. It
    // also has a line of "" after an empty first field, an empty line, padding spaces, and a
    // U+0085 character.
    const QString text =
        Q("班级ID,班级全称\r\n00101,\"高一(1),\"\"实验\"\"\r\n班\"\n,\"\"\n\n 3 ,x\u0085y\n");
    QStringEncoder gb("GB18030");
    ASSERT_TRUE(gb.isValid());
    const QByteArray gbBytes = gb(text);
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", text.toUtf8()}, {"UTF-8 with BOM", "\xEF\xBB\xBF" + text.toUtf8()}, {"GB18030", gbBytes}};
    for (const Case& c : cases) {
        SheetReader reader;
        ASSERT_EQ(ReadBytes(reader, c.bytes, "a.csv"), QString()) << c.what;
        // The empty line still counts as a row and is padded to two empty cells. The spaces around
        // 3 are kept, and U+0085 is dropped. "00101" stays text, as the type check confirms.
        EXPECT_EQ(Texts(reader), QStringList({Q("班级ID|班级全称"), Q("00101|高一(1),\"实验\"\r\n班"), Q("|"),
                                              Q("|"), Q(" 3 |xy")}))
            << c.what;
        EXPECT_EQ(reader.Cell(2, 1).GetType(), CellValue::Type::kText) << c.what;
    }
}

TEST(SheetReaderTest, XlsCellsComeThroughTheirOwnReader) {
    // Rows and columns here count from 0. The used range therefore starts at the second row and
    // second column of the sheet and is 3 by 3.
    const std::vector<XlsCell> cells = {{2, 1, XlsCell::kText, 0, Q("班级全称")},
                                        {3, 1, XlsCell::kText, 0, Q("高一(1)\u0085班_x000D_")},
                                        {3, 2, XlsCell::kNumber, 45, QString()},
                                        {4, 2, XlsCell::kNumber, 45536, QString(), 1},
                                        {4, 3, XlsCell::kNumber, 1.25, QString()}};
    for (bool date1904 : {false, true}) {
        SheetReader reader;
        ASSERT_EQ(ReadBytes(reader, sheet_test::XlsOf(cells, date1904), "a.xls"), QString());
        // U+0085 is dropped, but "_x000D_" stays literal in an ".xls" text. The date cell 45536 is
        // 2024-09-01, or 2028-09-02 under the 1904 system (45536 + 1462 days).
        EXPECT_EQ(Texts(reader), QStringList({Q("班级全称||"), Q("高一(1)班_x000D_|45|"),
                                              Q("|") + (date1904 ? Q("2028-09-02") : Q("2024-09-01")) +
                                                  Q("    00:00:00|1.25000000")}));
    }
}

// Merged blocks come back where the import looks for them: in used-range positions, wherever the used
// range begins; an ".xls" workbook says that it does not tell them.
TEST(SheetReaderTest, MergedBlocksComeBackInUsedRangePositions) {
    // The used range is C3:D6, so sheet cell (r, c) is read at (r - 2, c - 2). The block C4:C6
    // becomes {2, 1, 4, 1}, and C7:D7 becomes {5, 1, 5, 2}, a row below the used range that is
    // still reported.
    SheetModel sheet;
    sheet.SetText(3, 3, Q("编号"));
    sheet.SetText(4, 3, Q("0001"));
    sheet.SetText(6, 4, Q("x"));
    sheet.Merge({4, 3, 6, 3});
    sheet.Merge({7, 3, 7, 4});
    QTemporaryDir dir;
    const QString path = dir.filePath(Q("m.xlsx"));
    ASSERT_EQ(sheet.SaveXlsx(path, QString()), QString());
    SheetReader reader;
    ASSERT_EQ(reader.Open(path), QString());
    EXPECT_TRUE(reader.MergesKnown());
    EXPECT_EQ(reader.RowCount(), 4);
    EXPECT_TRUE(reader.MergeArea(2, 1) == (SheetRange{2, 1, 4, 1}));
    EXPECT_TRUE(reader.MergeArea(3, 1) == (SheetRange{2, 1, 4, 1}));
    EXPECT_TRUE(reader.MergeArea(5, 2) == (SheetRange{5, 1, 5, 2}));
    // A cell in no block comes back as a one-cell block of its own position.
    EXPECT_TRUE(reader.MergeArea(1, 1) == (SheetRange{1, 1, 1, 1}));
    EXPECT_TRUE(reader.MergeArea(2, 2) == (SheetRange{2, 2, 2, 2}));

    ASSERT_EQ(ReadBytes(reader, sheet_test::XlsOf({{1, 1, XlsCell::kText, 0, Q("编号")}}), "a.xls"),
              QString());
    // Reading an ".xls" file into the same reader turns MergesKnown off, and a later CSV turns it
    // back on, so the flag belongs to each read.
    EXPECT_FALSE(reader.MergesKnown());
    ASSERT_EQ(ReadBytes(reader, QByteArray("a,b\r\n"), "a.csv"), QString());
    EXPECT_TRUE(reader.MergesKnown());
}

TEST(SheetReaderTest, OpenReadsRegularFilesOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath(Q("班级.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a,b\n1,2\n");
    file.close();
    SheetReader reader;
    EXPECT_EQ(reader.Open(path), QString());
    EXPECT_EQ(Texts(reader), QStringList({Q("a|b"), Q("1|2")}));
    // A directory and a missing file both get the open failure reason, and either one clears the
    // rows left by the earlier successful Open.
    EXPECT_EQ(reader.Open(dir.path()), Q("导入失败:无法打开文件"));
    EXPECT_EQ(reader.Open(dir.filePath(Q("none.xlsx"))), Q("导入失败:无法打开文件"));
    EXPECT_EQ(reader.RowCount(), 0);
    // Only the file name, not its directory, goes into the message, ahead of the reason.
    EXPECT_EQ(SheetErrorText(path, Q("导入失败:无法打开文件")),
              Q("ADO访问出错:班级.csv 导入失败:无法打开文件"));
}

}  // namespace
}  // namespace quorvan
