/*
 * Tests SheetModel, an in-memory sheet with 1-based rows and columns that holds values, formats,
 * character runs, merges and layout, together with SaveXlsx, which returns an empty string on
 * success and a message otherwise. Most tests build a sheet, save it into a QTemporaryDir, and
 * check either the values read back through SheetReader or raw XML parts taken out of the zip with
 * PartOf. The SheetFormat fields a call sets lie over earlier settings, and the expected formats
 * are built with SheetFormat::Apply in the same order. Further tests cover file modes under a
 * umask, a save that fails for lack of a folder, and a child process that saves under a file size
 * limit.
 */
#include "sheet/sheet_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <optional>

#include "model/value_conversions.h"
#include "sheet/sheet_reader.h"
#include "sheet_test_files.h"
#include "test_text.h"

namespace quorvan {
namespace {

SheetFormat Centered() {
    SheetFormat f;
    f.horizontal = SheetHAlign::kCenter;
    f.vertical = SheetVAlign::kCenter;
    return f;
}

SheetFormat TextFormat() {
    SheetFormat f;
    f.textFormat = true;
    return f;
}

// A border color of 0 appears in styles.xml as rgb FF000000, which the layout test looks for.
SheetFormat BlackThinBorders() {
    SheetFormat f;
    f.border = SheetBorderWeight::kThin;
    f.borderColor = 0;
    f.shrinkToFit = true;
    return f;
}

// A part of a saved workbook.
QByteArray PartOf(const QString& path, const char* name) {
    QFile file(path);
    // An unreadable file gives an empty array, as does a missing part, so any `contains` check on
    // the result simply fails.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    zip_error_t error;
    zip_error_init(&error);
    // The buffer source is given freep 0, so libzip does not take ownership of `bytes`; `bytes`
    // stays alive until the function returns.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    QByteArray out;
    if (zip != nullptr) {
        // zip_fopen returns null for a name that is not in the archive, so the loop does not run
        // and `out` stays empty.
        zip_file_t* f = zip_fopen(zip, name, 0);
        char buffer[4096];
        zip_int64_t n = 0;
        // Reads in 4096-byte chunks until zip_fread returns 0 at the end or -1 on an error.
        while (f != nullptr && (n = zip_fread(f, buffer, sizeof buffer)) > 0)
            out.append(buffer, qsizetype(n));
        if (f != nullptr) zip_fclose(f);
        zip_discard(zip);
    }
    zip_error_fini(&error);
    return out;
}

// Later settings of a property win, whichever way (column, range, cell) they came; a cell written after
// its column's setting starts from it.
TEST(SheetModelTest, FormatsAccumulateFromColumnsRangesAndCells) {
    SheetModel sheet;
    sheet.SetText(2, 1, Q("早"));
    // The column format is set after (2,1) was written, yet that cell still gets it: the expected
    // format `all` starts from TextFormat.
    sheet.FormatColumns(1, 2, TextFormat());
    sheet.SetText(3, 2, Q("后"));
    sheet.FormatRange({1, 1, 3, 3}, Centered());
    SheetFormat left;
    left.horizontal = SheetHAlign::kLeft;
    // The cell's left alignment overrides the range's centering, and the borders set on the range
    // afterwards still add to it, giving leftAll.
    sheet.FormatCell(3, 2, left);
    sheet.FormatRange({1, 1, 3, 3}, BlackThinBorders());

    SheetFormat all = TextFormat();
    all.Apply(Centered());
    all.Apply(BlackThinBorders());
    SheetFormat leftAll = all;
    leftAll.horizontal = SheetHAlign::kLeft;
    SheetFormat noText = Centered();
    noText.Apply(BlackThinBorders());
    struct Case {
        int row, column;
        SheetFormat expected;
    } cases[] = {{2, 1, all}, {3, 2, leftAll}, {1, 3, noText}, {4, 1, TextFormat()}, {4, 4, SheetFormat{}}};
    for (const Case& c : cases) {
        EXPECT_TRUE(sheet.CellFormat(c.row, c.column) == c.expected) << c.row << "," << c.column;
    }
    // The column format on columns 1–2 does not make rows beyond 3 count as used, so the used
    // extent is the 3×3 range.
    EXPECT_EQ(sheet.LastRow(), 3);
    EXPECT_EQ(sheet.LastColumn(), 3);
}

// Texts stay texts whatever they look like; numbers stay numbers; what a workbook cannot hold is cut or
// left out.
TEST(SheetModelTest, ValuesComeBackFromTheSavedWorkbookAsWritten) {
    SheetModel sheet;
    // kMaxTextLength − 1 units followed by a surrogate pair, so the pair straddles the cap;
    // reading back yields only the first kMaxTextLength − 1 units, with the pair dropped whole
    // rather than split.
    const QString longText =
        QString(SheetModel::kMaxTextLength - 1, u'长') + QString::fromUtf16(u"\U00020000");
    struct Case {
        QString text;  // written as a text unless empty
        double number;
        QString read;  // VariantToText of the cell read back
        CellValue::Type type;
    } cases[] = {
        {Q("00101"), 0, Q("00101"), CellValue::Type::kText},
        {Q("1001"), 0, Q("1001"), CellValue::Type::kText},
        {Q("2024-09-01"), 0, Q("2024-09-01"), CellValue::Type::kText},
        {Q("=SUM(A1)"), 0, Q("=SUM(A1)"), CellValue::Type::kText},
        {Q("a_x000D_b"), 0, Q("a_x000D_b"), CellValue::Type::kText},
        {Q("行一\n行二\t<&>\"'"), 0, Q("行一\n行二\t<&>\"'"), CellValue::Type::kText},
        {QString(), 45, Q("45"), CellValue::Type::kNumber},
        {QString(), -0.29, Q("-0.29000000"), CellValue::Type::kNumber},
        {QString(), std::nan(""), QString(), CellValue::Type::kEmpty},
        {longText, 0, longText.left(SheetModel::kMaxTextLength - 1), CellValue::Type::kText},
    };
    int row = 1;
    for (const Case& c : cases) {
        if (c.text.isEmpty()) {
            sheet.SetNumber(row, 2, c.number);
        } else {
            sheet.SetText(row, 2, c.text);
        }
        ++row;
    }
    // A cell in the row after the cases makes that row the last one, so RowCount must equal `row`.
    sheet.SetText(row, 1, Q("x"));
    // Row 0 lies outside the sheet; it is neither saved nor counted in the rows read back.
    sheet.SetText(0, 1, Q("outside"));
    QTemporaryDir dir;
    const QString path = dir.filePath(Q("导出.xlsx"));
    ASSERT_EQ(sheet.SaveXlsx(path, QString()), QString());
    SheetReader reader;
    ASSERT_EQ(reader.Open(path), QString());
    ASSERT_EQ(reader.RowCount(), row);
    row = 1;
    for (const Case& c : cases) {
        const CellValue v = reader.Cell(row, 2);
        EXPECT_EQ(VariantToText(v), c.read) << row;
        EXPECT_EQ(v.GetType(), c.type) << row;
        ++row;
    }
    // Only the target is in the folder, so the save leaves no temporary beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({Q("导出.xlsx")}));
}

TEST(SheetModelTest, LayoutReachesTheWorkbook) {
    SheetModel sheet;
    sheet.SetText(1, 1, Q("班级信息"));
    sheet.Merge({1, 1, 1, 3});
    // A one-cell merge adds nothing, which is why the saved file holds a count of 1.
    sheet.Merge({2, 2, 2, 2});  // one cell: nothing to merge
    sheet.FormatColumns(1, 1, TextFormat());
    // Only column 3 is checked: the given width of 12.5 appears in the file as 13.28515625.
    sheet.SetColumnWidth(2, 3, 12.5);
    sheet.SetRowHeight(2, 2, 30);
    // Freezing at (2,2) fixes the row above and the column to the left of B2: xSplit 1, ySplit 1,
    // topLeftCell B2.
    sheet.FreezePanes(2, 2);
    sheet.FormatRange({1, 1, 2, 3}, BlackThinBorders());
    QTemporaryDir dir;
    const QString path = dir.filePath(Q("a.xlsx"));
    ASSERT_EQ(sheet.SaveXlsx(path, QString()), QString());
    const QByteArray xml = PartOf(path, "xl/worksheets/sheet1.xml");
    const QByteArray styles = PartOf(path, "xl/styles.xml");
    for (const char* expected :
         {"<pane xSplit=\"1\" ySplit=\"1\" topLeftCell=\"B2\" activePane=\"bottomRight\" state=\"frozen\"/>",
          "<mergeCell ref=\"A1:C1\"/>", "<col min=\"3\" max=\"3\" width=\"13.28515625\" customWidth=\"1\"/>",
          "ht=\"30\"", "<mergeCells count=\"1\">"}) {
        EXPECT_TRUE(xml.contains(expected)) << expected << "\n" << xml.toStdString();
    }
    for (const char* expected :
         {"numFmtId=\"49\"", "<color rgb=\"FF000000\"/>", "shrinkToFit=\"1\"", "<left style=\"thin\">"}) {
        EXPECT_TRUE(styles.contains(expected)) << expected << "\n" << styles.toStdString();
    }
}

SheetFont FontOf(const char* name, double size, bool bold) {
    SheetFont f;
    f.name = Q(name);
    f.size = size;
    f.bold = bold;
    return f;
}

// Character settings lie over the cell's font in the order made; the text comes back cut where the
// font changes, never inside a surrogate pair; a new value drops them.
TEST(SheetModelTest, CharacterRunsLieOverTheCellFont) {
    SheetModel sheet;
    sheet.SetText(1, 1, Q("第一节\n08:00"));
    SheetFormat cellFont;
    cellFont.font = FontOf("宋体", 12, false);
    sheet.FormatCell(1, 1, cellFont);
    // The arguments after the cell are a 1-based start and a length in UTF-16 units: characters
    // 1–3 get a bold 14-point 黑体.
    sheet.FormatCharacters(1, 1, 1, 3, FontOf("黑体", 14, true));
    SheetFont small;
    small.size = 9;
    // The text "第一节\n08:00" is 9 units long, so start 5 with length 99 is cut to 5–9, a run of
    // length 5. Since `small` sets only the size, the run keeps the cell font's name and its
    // not-bold weight.
    sheet.FormatCharacters(1, 1, 5, 99, small);  // cut to the text
    // A zero length adds no run at all.
    sheet.FormatCharacters(1, 1, 0, 0, small);   // nothing
    const std::vector<SheetTextRun> runs = sheet.TextRuns(1, 1);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0] == (SheetTextRun{1, 3, FontOf("黑体", 14, true)}));
    // Unit 4, the line break, has no character setting, so it keeps the plain cell font.
    EXPECT_TRUE(runs[1] == (SheetTextRun{4, 1, FontOf("宋体", 12, false)}));
    EXPECT_TRUE(runs[2] == (SheetTextRun{5, 5, FontOf("宋体", 9, false)}));

    sheet.SetText(2, 1, Q("a\U00020000b"));
    // In "a\U00020000b" the pair fills units 2–3 and b is unit 4, so a run starting at 3 would
    // split the pair. The run is moved to start at 4, and the first run then covers units 1–3.
    sheet.FormatCharacters(2, 1, 3, 2, small);  // starts on the pair's second half
    const std::vector<SheetTextRun> pair = sheet.TextRuns(2, 1);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0].length, 3);
    EXPECT_EQ(pair[1].start, 4);

    // New text drops all character runs, leaving one run in the cell font.
    sheet.SetText(1, 1, Q("新"));
    ASSERT_EQ(sheet.TextRuns(1, 1).size(), 1u);
    EXPECT_TRUE(sheet.TextRuns(1, 1)[0].font == FontOf("宋体", 12, false));
}

// Every line break is stored as one LF and wraps its cell, as a spreadsheet program keeps typed breaks; a
// cell's own "no wrap" stays. Character runs given over the text with CR LF land on the same characters.
TEST(SheetModelTest, LineBreaksAreStoredAsLfAndWrap) {
    struct Case {
        QString written;
        QString stored;
        // When set, the wrap setting is put on the cell before its text is written; an explicit
        // false keeps the cell from wrapping even when its text has a break.
        std::optional<bool> wrap;  // the cell's format before the text
        bool wraps;
    } cases[] = {
        {Q("初一(1)班\r\n001"), Q("初一(1)班\n001"), {}, true},
        {Q("语文\r\n[正课]\r\n002"), Q("语文\n[正课]\n002"), {}, true},
        {Q("早\r\r读"), Q("早\n\n读"), {}, true},
        {Q("上\n\n午\r\n"), Q("上\n\n午\n"), {}, true},
        {Q("甲乙"), Q("甲乙"), {}, false},
        {Q("甲\r\n乙"), Q("甲\n乙"), false, false},
    };
    SheetModel sheet;
    int row = 1;
    for (const Case& c : cases) {
        if (c.wrap) {
            SheetFormat f;
            f.wrapText = *c.wrap;
            sheet.FormatCell(row, 1, f);
        }
        sheet.SetText(row, 1, c.written);
        EXPECT_EQ(sheet.Value(row, 1).Text(), c.stored) << row;
        EXPECT_EQ(sheet.CellFormat(row, 1).wrapText.value_or(false), c.wraps) << row;
        ++row;
    }
    sheet.SetText(row, 1, Q("星期\r\n课节"));
    // Positions are given in the text as written: 课节 sits at units 5–6 of "星期\r\n课节" but at 4–5
    // once stored as "星期\n课节", and the run lands on 4–5.
    sheet.FormatCharacters(row, 1, 5, 2, FontOf("黑体", 14, true));  // "课节" as given
    SheetFont small;
    small.size = 9;
    // The run over the whole text is cut to the 5 stored units. Its 9-point size lies over the
    // bold 黑体 run, so that run becomes a bold 9-point 黑体 while the first run equals `small`
    // itself.
    sheet.FormatCharacters(row, 1, 1, 99, small);  // the whole text, cut to it
    const std::vector<SheetTextRun> runs = sheet.TextRuns(row, 1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0] == (SheetTextRun{1, 3, small}));
    EXPECT_TRUE(runs[1] == (SheetTextRun{4, 2, FontOf("黑体", 9, true)}));

    QTemporaryDir dir;
    const QString path = dir.filePath(Q("换行.xlsx"));
    ASSERT_EQ(sheet.SaveXlsx(path, QString()), QString());
    // The _x000D_ escape marks a saved CR, so its absence from both parts shows no CR reached the
    // file.
    EXPECT_FALSE(PartOf(path, "xl/worksheets/sheet1.xml").contains("_x000D_"));
    EXPECT_FALSE(PartOf(path, "xl/sharedStrings.xml").contains("_x000D_"));
    EXPECT_TRUE(PartOf(path, "xl/styles.xml").contains("wrapText=\"1\""));
    SheetReader reader;
    ASSERT_EQ(reader.Open(path), QString());
    EXPECT_EQ(VariantToText(reader.Cell(1, 1)), Q("初一(1)班\n001"));
    EXPECT_EQ(VariantToText(reader.Cell(2, 1)), Q("语文\n[正课]\n002"));
}

// Counts and amounts held as texts become numbers, so a sum over them works; other texts stay texts.
TEST(SheetModelTest, CountTextsAreStoredAsNumbers) {
    struct Case {
        QString text;
        CellValue::Type type;
        double number;
    } cases[] = {
        {Q("12"), CellValue::Type::kNumber, 12}, {Q("1.50"), CellValue::Type::kNumber, 1.5},
        {Q("-3"), CellValue::Type::kNumber, -3}, {Q("0"), CellValue::Type::kNumber, 0},
        {Q("第3周"), CellValue::Type::kText, 0}, {Q("3人"), CellValue::Type::kText, 0},
        {Q("inf"), CellValue::Type::kText, 0},   {Q("0x10"), CellValue::Type::kText, 0},
        {QString(), CellValue::Type::kText, 0},
    };
    SheetModel sheet;
    int row = 1;
    for (const Case& c : cases) {
        // Plain decimal texts become numbers, while words, "inf", hex and the empty text stay
        // texts, the empty one kept as a text rather than made empty.
        sheet.SetNumberText(row, 1, c.text);
        const CellValue v = sheet.Value(row, 1);
        EXPECT_EQ(v.GetType(), c.type) << row;
        if (c.type == CellValue::Type::kNumber) {
            EXPECT_EQ(v.Number(), c.number) << row;
        } else {
            EXPECT_EQ(v.Text(), c.text) << row;
        }
        ++row;
    }
}

// What a timetable sheet needs beyond values: fonts by run, the corner's diagonal, wrapped text, a
// hidden row, the selection; a merge over an earlier one replaces it.
TEST(SheetModelTest, RunsDiagonalHiddenRowsAndSelectionReachTheWorkbook) {
    SheetModel sheet;
    sheet.SetText(1, 1, Q("星期课节"));
    sheet.FormatCharacters(1, 1, 1, 2, FontOf("黑体", 14, true));
    sheet.FormatCharacters(1, 1, 3, 2, FontOf("宋体", 10.5, false));
    SheetFormat corner;
    corner.diagonalDown = SheetBorderWeight::kThin;
    corner.wrapText = true;
    // The corner format is set on both cells of A1:B1, so diagonalDown and wrapText must appear
    // among the saved styles.
    sheet.FormatRange({1, 1, 1, 2}, corner);
    sheet.SetText(2, 1, Q("整格"));
    // A run over all of "整格" is expected to show up in styles.xml as the cell's 楷体 font at size
    // 20, not as a run in the shared strings.
    sheet.FormatCharacters(2, 1, 1, 2, FontOf("楷体", 20, false));
    sheet.HideRows(5, 5);
    sheet.Merge({3, 1, 4, 1});
    sheet.Merge({3, 1, 3, 2});  // overlaps: replaces the first
    sheet.Select({2, 2, 2, 2});
    // After the second merge replaces the first, any cell in a merge reports the whole block, so
    // (3,2) gives A3:B3.
    EXPECT_TRUE(sheet.MergeArea(3, 2) == (SheetRange{3, 1, 3, 2}));
    // (4,1) belonged only to the replaced merge, so it now reports just itself.
    EXPECT_TRUE(sheet.MergeArea(4, 1) == (SheetRange{4, 1, 4, 1}));
    EXPECT_TRUE(sheet.RowHidden(5));
    EXPECT_FALSE(sheet.RowHidden(4));

    QTemporaryDir dir;
    const QString path = dir.filePath(Q("a.xlsx"));
    ASSERT_EQ(sheet.SaveXlsx(path, QString()), QString());
    const QByteArray xml = PartOf(path, "xl/worksheets/sheet1.xml");
    const QByteArray styles = PartOf(path, "xl/styles.xml");
    const QByteArray strings = PartOf(path, "xl/sharedStrings.xml");
    for (const char* expected :
         {"<row r=\"5\" hidden=\"1\"/>", "<selection activeCell=\"B2\" sqref=\"B2\"/>",
          "<mergeCell ref=\"A3:B3\"/>", "<mergeCells count=\"1\">"}) {
        EXPECT_TRUE(xml.contains(expected)) << expected << "\n" << xml.toStdString();
    }
    for (const char* expected : {"diagonalDown=\"1\"", "<diagonal style=\"thin\">", "wrapText=\"1\"",
                                 "<name val=\"楷体\"/>", "<sz val=\"20\"/>"}) {
        EXPECT_TRUE(styles.contains(expected)) << expected << "\n" << styles.toStdString();
    }
    for (const char* expected : {"<r><rPr><b/><sz val=\"14\"/>", "<rFont val=\"黑体\"/>", "<t>星期</t>",
                                 "<sz val=\"10.5\"/>", "<t>课节</t>"}) {
        EXPECT_TRUE(strings.contains(expected)) << expected << "\n" << strings.toStdString();
    }
    SheetReader reader;
    ASSERT_EQ(reader.Open(path), QString());
    // Reading the cell back joins its runs into the plain text.
    EXPECT_EQ(VariantToText(reader.Cell(1, 1)), Q("星期课节"));
}

// A workbook is no more readable than the user's umask allows (it may hold phone numbers), and
// replacing one keeps the mode its owner gave it.
TEST(SheetModelTest, AWorkbookTakesTheUmaskModeOrKeepsTheModeOfTheFileItReplaces) {
    QTemporaryDir dir;
    SheetModel sheet;
    sheet.SetText(1, 1, Q("x"));
    // With umask 077 a new file gets 0666 & ~077 = 0600. A file that replaces an existing 0640
    // file keeps 0640.
    const mode_t old = ::umask(077);
    const QString fresh = dir.filePath(Q("fresh.xlsx"));
    const QString kept = dir.filePath(Q("kept.xlsx"));
    QFile(kept).open(QIODevice::WriteOnly);
    ::chmod(QFile::encodeName(kept).constData(), 0640);
    const QString freshError = sheet.SaveXlsx(fresh, QString());
    const QString keptError = sheet.SaveXlsx(kept, QString());
    ::umask(old);
    ASSERT_EQ(freshError, QString());
    ASSERT_EQ(keptError, QString());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // The replaced file was empty before, so a nonzero size shows the workbook was written into
    // it.
    EXPECT_GT(info.st_size, 0);
}

// A workbook that outgrows what the system lets the program write (a full disk, a file size limit):
// the failure says why in the system's words, the library's own English lines never reach standard
// error, and nothing is left beside the target. Run in a child with a file size limit of 4 KB.
void SaveUnderASizeLimit(const QString& path) {
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the child,
    // so SaveXlsx can report the failure.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    // Exit code 3 marks a limit that could not be set, kept apart from 0 (the expected message)
    // and 1 (any other result).
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    SheetModel sheet;
    // 2000 rows of 5 texts make a workbook far larger than 4096 bytes.
    for (int row = 1; row <= 2000; ++row)
        for (int column = 1; column <= 5; ++column)
            sheet.SetText(row, column, Q("教师%1-%2").arg(row).arg(column));
    ::_exit(sheet.SaveXlsx(path, QString()) == Q("写入文件") + path + Q("失败:文件太大") ? 0 : 1);
}

TEST(SheetModelTest, AWorkbookTooLargeToWriteSaysWhyWithoutTheLibrarysChatter) {
    // The "fast" style forks the child directly, and the child runs SaveUnderASizeLimit.
    GTEST_FLAG_SET(death_test_style, "fast");
    QTemporaryDir dir;
    const QString path = dir.filePath(Q("big.xlsx"));
    // The child passes only by exiting 0, meaning SaveXlsx returned exactly the expected message,
    // and only if its standard error holds no "[ERROR]".
    EXPECT_EXIT(SaveUnderASizeLimit(path), ::testing::ExitedWithCode(0),
                ::testing::Not(::testing::HasSubstr("[ERROR]")));
    // The folder is empty afterwards: neither the target nor any temporary beside it is left.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST(SheetModelTest, ASaveThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    SheetModel sheet;
    sheet.SetText(1, 1, Q("x"));
    QTemporaryDir dir;
    // The parent folder does not exist, so the save must return a non-empty message and create
    // nothing.
    EXPECT_NE(sheet.SaveXlsx(dir.filePath(Q("missing/a.xlsx")), QString()), QString());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace

TEST(SheetModelTest, DateCellsComeBackAsDatesWithTheirDay) {
    SheetModel sheet;
    sheet.SetDate(1, 1, OleDate::FromDate(2026, 3, 9));
    // An invalid date leaves the cell empty.
    sheet.SetDate(2, 1, OleDate::Invalid());
    sheet.SetText(3, 1, Q("x"));
    for (const double notADay : {std::nan(""), HUGE_VAL, 1e15}) {
        // Day counts that are NaN, infinite or as large as 1e15 also leave the cell empty, even
        // when the date is marked valid.
        sheet.SetDate(4, 1, OleDate{notADay, OleDate::kValid});
        EXPECT_TRUE(sheet.Value(4, 1).IsEmpty()) << notADay;
    }
    SheetFormat date;
    date.dateFormat = true;
    // The date format set on the cell after its value makes the reader return a kDate with the
    // same day.
    sheet.FormatCell(1, 1, date);
    EXPECT_EQ(sheet.Value(2, 1).GetType(), CellValue::Type::kEmpty);
    QTemporaryDir dir;
    const QString path = dir.filePath(Q("d.xlsx"));
    ASSERT_EQ(sheet.SaveXlsx(path, QString()), QString());
    SheetReader reader;
    ASSERT_EQ(reader.Open(path), QString());
    const CellValue v = reader.Cell(1, 1);
    ASSERT_EQ(v.GetType(), CellValue::Type::kDate);
    EXPECT_EQ(v.Date().ToDate(), QDate(2026, 3, 9));
    EXPECT_TRUE(reader.Cell(2, 1).IsEmpty());
}

}  // namespace quorvan
