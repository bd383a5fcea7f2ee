// Each cap of the spreadsheet reader at its edge: a file holding exactly the cap is read, one more is
// refused with a text naming the cap in force. The caps are lowered for the files to stay small; the
// reader's own caps are met at their edge where that is cheap, and the refusals at the reader's own
// caps are in sheet_reader_test.cpp.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "platform/reader_program.h"
#include "sheet/sheet_cells.h"
#include "sheet/sheet_reader.h"
#include "sheet/xls_stream.h"
#include "sheet_test_files.h"
#include "test_text.h"

namespace quorvan {
namespace {

using sheet_test::Repeat;
using sheet_test::XlsCell;
using sheet_test::Xlsx;

constexpr qint64 kMegabyte = 1024 * 1024;

// A workbook of the sheet data and shared strings, its worksheet padded with blanks so that its parts
// inflate to exactly `inflated` bytes (when given).
QByteArray Workbook(const QByteArray& sheetData, const QByteArray& sharedStrings = {},
                    const QByteArray& tail = {}, qint64 inflated = 0) {
    Xlsx book;
    book.sheetData = sheetData;
    book.sharedStrings = sharedStrings;
    book.sheetTail = tail;
    if (inflated > 0) {
        qint64 size = 0;
        for (const sheet_test::Part& p : book.Parts()) size += p.bytes.size();
        book.sheetTail += QByteArray(inflated - size, ' ');
    }
    return book.Build();
}

QByteArray Cells(int count) {
    QByteArray row = "<row r=\"1\">";
    for (int i = 0; i < count; ++i) row += "<c><v>1</v></c>";
    return row + "</row>";
}

std::vector<XlsCell> XlsCells(int count) {
    std::vector<XlsCell> cells;
    for (int i = 0; i < count; ++i)
        cells.push_back({i / 4, i % 4, XlsCell::kNumber, double(i + 1), QString()});
    return cells;
}

struct Edge {
    const char* what;
    SheetLimits limits;
    QByteArray atCap;    // a file holding exactly the cap
    QByteArray pastCap;  // one more
    const char* name;    // the file's name
    QString refusal;     // of the file past the cap
};

SheetLimits With(const std::function<void(SheetLimits&)>& set) {
    SheetLimits limits;
    set(limits);
    return limits;
}

TEST(SheetReaderCapsTest, EachCapReadsItsEdgeAndRefusesOneMore) {
    const QByteArray oneCell = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
    const QByteArray sharedCell = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>";
    const QByteArray csvMegabyte = Repeat(QByteArray(1023, 'x') + '\n', 1024);
    const Edge edges[] = {
        {"file bytes", With([](SheetLimits& l) { l.fileMegabytes = 1; }), csvMegabyte, csvMegabyte + 'x',
         "a.csv", Q("导入失败:文件超过1MB")},
        {"inflated bytes", With([](SheetLimits& l) { l.inflatedMegabytes = 1; }),
         Workbook(oneCell, {}, {}, kMegabyte), Workbook(oneCell, {}, {}, kMegabyte + 1), "a.xlsx",
         Q("导入失败:文件解压后超过1MB")},
        {"cells of a .csv file", With([](SheetLimits& l) { l.cells = 4; }), "a,b\nc,d\n", "a,b\nc,d\ne\n",
         "a.csv", Q("导入失败:工作表超过4个单元格")},
        {"cells of a workbook", With([](SheetLimits& l) { l.cells = 4; }), Workbook(Cells(4)),
         Workbook(Cells(5)), "a.xlsx", Q("导入失败:工作表超过4个单元格")},
        {"cells of an .xls workbook", With([](SheetLimits& l) { l.cells = 4; }),
         sheet_test::XlsOf(XlsCells(4)), sheet_test::XlsOf(XlsCells(5)), "a.xls",
         Q("导入失败:工作表超过4个单元格")},
        {"rows", With([](SheetLimits& l) { l.rows = 3; }), "1\n2\n3\n", "1\n2\n3\n4\n", "a.csv",
         Q("导入失败:工作表超过3行")},
        {"columns", With([](SheetLimits& l) { l.columns = 3; }), "a,b,c\n", "a,b,c,d\n", "a.csv",
         Q("导入失败:工作表超过3列")},
        {"text of a .csv file", With([](SheetLimits& l) { l.textUnits = 10; }), "abcde,fghij\n",
         "abcde,fghijk\n", "a.csv", Q("导入失败:工作表中的文字超过10个字符")},
        {"text of the shared strings", With([](SheetLimits& l) { l.textUnits = 10; }),
         Workbook(sharedCell, "<si><t>abcde</t></si><si><t>fghij</t></si>"),
         Workbook(sharedCell, "<si><t>abcde</t></si><si><t>fghijk</t></si>"), "a.xlsx",
         Q("导入失败:工作表中的文字超过10个字符")},
        {"text of the cells", With([](SheetLimits& l) { l.textUnits = 10; }),
         Workbook("<row r=\"1\"><c t=\"inlineStr\"><is><t>abcdefghij</t></is></c></row>"),
         Workbook("<row r=\"1\"><c t=\"inlineStr\"><is><t>abcdefghijk</t></is></c></row>"), "a.xlsx",
         Q("导入失败:工作表中的文字超过10个字符")},
        {"shared strings", With([](SheetLimits& l) { l.sharedStrings = 3; }),
         Workbook(sharedCell, Repeat("<si><t>a</t></si>", 3)),
         Workbook(sharedCell, Repeat("<si><t>a</t></si>", 4)), "a.xlsx",
         Q("导入失败:工作簿超过3个共享字符串")},
        {"merged blocks", With([](SheetLimits& l) { l.merges = 2; }),
         Workbook(oneCell, {}, sheet_test::MergedBlocks(2)),
         Workbook(oneCell, {}, sheet_test::MergedBlocks(3)), "a.xlsx",
         Q("导入失败:工作表中的合并单元格过多")},
        {"rows of the merged blocks", With([](SheetLimits& l) { l.mergeRows = 4; }),
         Workbook(oneCell + "<row r=\"2\"><c r=\"A2\"><v>1</v></c></row>", {},
                  "<mergeCells><mergeCell ref=\"B1:B2\"/><mergeCell ref=\"C1:C2\"/></mergeCells>"),
         Workbook(oneCell + "<row r=\"2\"><c r=\"A2\"><v>1</v></c></row>", {},
                  "<mergeCells><mergeCell ref=\"B1:B2\"/><mergeCell ref=\"C1:C2\"/><mergeCell "
                  "ref=\"D2:D3\"/></mergeCells>"),
         "a.xlsx", Q("导入失败:工作表中的合并单元格过多")},
    };
    for (const Edge& e : edges) {
        SheetReader reader(e.limits);
        EXPECT_EQ(reader.Read(e.atCap, Q(e.name)), QString()) << e.what;
        EXPECT_GT(reader.RowCount(), 0) << e.what;
        EXPECT_EQ(reader.Read(e.pastCap, Q(e.name)), e.refusal) << e.what;
        EXPECT_EQ(reader.RowCount(), 0) << e.what;
    }
}

// A file on disk is held to the size cap before it is read.
TEST(SheetReaderCapsTest, AFileOnDiskIsHeldToTheSizeCap) {
    QTemporaryDir dir;
    const QByteArray atCap = Repeat(QByteArray(1023, 'x') + '\n', 1024);
    SheetLimits limits;
    limits.fileMegabytes = 1;
    for (const auto& [bytes, refusal] :
         {std::pair{atCap, QString()}, std::pair{atCap + 'x', Q("导入失败:文件超过1MB")}}) {
        const QString path = dir.filePath(Q("a.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        SheetReader reader(limits);
        EXPECT_EQ(reader.Open(path), refusal);
    }
}

// The ".xls" reader program stops at the cap on cells it is given, and keeps its own without one.
TEST(SheetReaderCapsTest, TheXlsReaderProgramStopsAtTheCapItIsGiven) {
    QTemporaryDir dir;
    const QString path = dir.filePath(Q("a.xls"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sheet_test::XlsOf(XlsCells(5)));
    file.close();
    struct Case {
        QByteArray cap;
        int exit;
    } cases[] = {{"5", xls::kOk}, {"4", xls::kTooManyCells}, {QByteArray(), xls::kOk}};
    for (const Case& c : cases) {
        QByteArrayList environment = {"LC_ALL=C"};
        if (!c.cap.isEmpty()) environment << QByteArray(xls::kMaxCellsVariable) + '=' + c.cap;
        const ReaderProgramRun run = RunReaderProgram(XlsReaderProgram(), path, environment, kMegabyte);
        ASSERT_EQ(run.status, ReaderProgramRun::Status::kExited) << c.cap.toStdString();
        EXPECT_EQ(run.exitCode, c.exit) << c.cap.toStdString();
    }
}

// The reader's own caps on the used range and the merged blocks, met exactly: the sheet is read (one
// more is refused in sheet_reader_test.cpp).
TEST(SheetReaderCapsTest, TheReadersOwnCapsReadTheirEdge) {
    QByteArray row(SheetReader::kMaxColumns - 1, ',');
    row.replace(",", "x,");
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* name;
        int rows, columns;
    } cases[] = {
        {"rows", Repeat("x\n", SheetReader::kMaxRows), "a.csv", SheetReader::kMaxRows, 1},
        {"columns", row + "x\n", "a.csv", 1, SheetReader::kMaxColumns},
        {"merged blocks",
         Workbook("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", {},
                  sheet_test::MergedBlocks(int(SheetReader::kMaxMerges))),
         "a.xlsx", 1, 1},
    };
    for (const Case& c : cases) {
        SheetReader reader;
        EXPECT_EQ(reader.Read(c.bytes, Q(c.name)), QString()) << c.what;
        EXPECT_EQ(reader.RowCount(), c.rows) << c.what;
        EXPECT_EQ(reader.ColumnCount(), c.columns) << c.what;
    }
}

}  // namespace
}  // namespace quorvan
