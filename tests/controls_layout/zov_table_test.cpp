/*
 * Tests the table paginator and the zov_table class. LayOutZovTablePages takes column widths, row
 * heights, an optional title-row span (-1 for none) and the printable width and height. It groups
 * columns into bands that fit the width and rows into pages that fit the height, counting the
 * title rows on every page, and lists all row pages of one band before moving on to the next band.
 * zov_table converts a PageSetup into margins and page size through two scale factors. It lays out
 * its rows and columns into pages, finds the range covering a cell, draws pages or single cells,
 * and exports range texts with merges to a TableWorksheet. FitCellTextFont decides how far a
 * cell's font shrinks to fit its rectangle.
 */
#include "controls/layout/zov_table.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "controls_layout/gui_test_app.h"

namespace quorvan {
namespace {

using Pages = std::vector<jgzov_table_page>;

TEST(ZovTableBandsTest, ColumnsAreGroupedIntoBandsThatFitTheWidth) {
    struct Case {
        std::vector<double> widths;
        std::vector<std::pair<int, int>> bands;
    };
    // At width 100: 60 + 30 = 90 fits but adding 30 makes 120, so the bands are 0-1 and 2. A lone
    // 150 still forms one band. 30 + 150 exceeds the width, so every column stands alone. 50 + 50
    // = 100 fits exactly. No columns gives no pages.
    const Case cases[] = {
        {{60, 30, 30}, {{0, 1}, {2, 2}}},     {{150}, {{0, 0}}}, {{30, 150, 30}, {{0, 0}, {1, 1}, {2, 2}}},
        {{50, 50, 50, 50}, {{0, 1}, {2, 3}}}, {{}, {}},
    };
    for (const Case& c : cases) {
        // The single row of 30 fits one page height, so the number of pages equals the number of
        // bands.
        const Pages pages = LayOutZovTablePages(c.widths, {30.0}, -1, -1, 100.0, 100.0);
        ASSERT_EQ(pages.size(), c.bands.size());
        for (size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i].col1, c.bands[i].first);
            EXPECT_EQ(pages[i].col2, c.bands[i].second);
        }
    }
}

TEST(ZovTableBandsTest, TitleRowsCountOnEveryPageAndPagesRunDownFirst) {
    // Title rows 0-1 of 10 each, data rows 30 each, H = 100: 20 + 30 + 30 = 80, a third would give 110.
    const std::vector<double> heights{10, 10, 30, 30, 30, 30, 30, 30};
    const Pages pages = LayOutZovTablePages({60, 60}, heights, 0, 1, 100.0, 100.0);
    // The fields run row1, col1, row2, col2. Each column is 60 wide, so 60 + 60 exceeds 100 and
    // each column is its own band. All three row pages of band 0 come before those of band 1.
    const Pages expected{{2, 0, 3, 0}, {4, 0, 5, 0}, {6, 0, 7, 0}, {2, 1, 3, 1}, {4, 1, 5, 1}, {6, 1, 7, 1}};
    EXPECT_EQ(pages, expected);
    // Without title rows the same rows take three a band; a row taller than the page stands alone.
    const Pages untitled = LayOutZovTablePages({60}, {30, 30, 30, 30, 120, 10}, -1, -1, 100.0, 100.0);
    // Rows 0-2 make 90. Row 3 plus the 120 row would make 150, so row 3 ends up alone. The 120 row
    // fills a page by itself, and 120 + 10 also overflows, so the last row stands alone too.
    const Pages expectedUntitled{{0, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}, {5, 0, 5, 0}};
    EXPECT_EQ(untitled, expectedUntitled);
    // Only title rows: nothing to print.
    EXPECT_TRUE(LayOutZovTablePages({60}, {10, 10}, 0, 1, 100.0, 100.0).empty());
}

TEST(ZovTableTest, PageSetupGivesMarginsAndPageSizeInTableUnits) {
    // The expected values show the first factor applied to horizontal measures and the second to
    // vertical ones in portrait: left 10 x 2, top 5 x 4, right 20 x 2, width 210 x 2, height 297 x
    // 4.
    zov_table table(2.0, 4.0);
    PageSetup setup;
    setup.left = 10;
    setup.top = 5;
    setup.direction = PageSetup::kPortrait;
    table.SetPageSetup(setup);
    EXPECT_DOUBLE_EQ(table.leftMargin, 20.0);
    EXPECT_DOUBLE_EQ(table.topMargin, 20.0);
    EXPECT_DOUBLE_EQ(table.rightMargin, 40.0);
    EXPECT_DOUBLE_EQ(table.pageWidth, 420.0);
    EXPECT_DOUBLE_EQ(table.pageHeight, 297.0 * 4.0);
    setup.direction = PageSetup::kLandscape;
    table.SetPageSetup(setup);
    // In landscape the results change places: the width becomes 297 x 4 and the height 210 x 2.
    EXPECT_DOUBLE_EQ(table.pageWidth, 297.0 * 4.0);
    EXPECT_DOUBLE_EQ(table.pageHeight, 420.0);
}

// A table in millimetre units whose printable area is 100 x 100.
zov_table SmallPageTable() {
    // Factors of 1 keep table units in millimetres. With the 20 mm default margins seen in the
    // page-setup test, a 140 x 140 sheet leaves 100 x 100.
    zov_table table(1.0, 1.0);
    PageSetup setup;
    setup.direction = PageSetup::kPortrait;
    setup.width = 140;
    setup.height = 140;
    table.SetPageSetup(setup);
    return table;
}

TEST(ZovTableTest, PagesRepeatTheTitleRowsAndClearDropsEverything) {
    zov_table table = SmallPageTable();
    for (double w : {60.0, 60.0}) table.cols.push_back({QString(), 0, w});
    for (double h : {30.0, 10.0, 10.0, 30.0, 30.0, 30.0}) table.rows.push_back({QString(), 0, h});
    // Title rows 1-2 add 20 to every page. Page 1 holds row 0, the titles and row 3 (30 + 20 + 30
    // = 80), since another 30 would make 110. Page 2 repeats the titles with rows 4-5. Pages 3 and
    // 4 do the same for the second column band.
    table.titleRow1 = 1;
    table.titleRow2 = 2;
    table.Layout();
    ASSERT_EQ(table.PageCount(), 4);
    EXPECT_EQ(table.PageRows(1), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(table.PageRows(2), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(table.PageRows(3), table.PageRows(1));
    // PageRows counts pages from 1; a page past the last one gives an empty list.
    EXPECT_TRUE(table.PageRows(5).empty());
    table.Clear();
    EXPECT_EQ(table.PageCount(), 0);
    EXPECT_EQ(table.titleRow1, -1);
    EXPECT_TRUE(table.cols.empty());
}

TEST(ZovTableTest, FindRangeTakesTheFirstRangeHoldingTheCell) {
    zov_table table = SmallPageTable();
    jgzov_table_range a;
    a.row1 = 0, a.col1 = 0, a.row2 = 1, a.col2 = 1;
    jgzov_table_range b;
    b.row1 = 1, b.col1 = 1, b.row2 = 2, b.col2 = 2;
    table.ranges = {a, b};
    // Cell (1,1) lies in both ranges and the earlier one wins. (2,2) lies only in b, and (0,2)
    // lies in neither, which gives -1.
    EXPECT_EQ(table.FindRange(1, 1), 0);
    EXPECT_EQ(table.FindRange(2, 2), 1);
    EXPECT_EQ(table.FindRange(0, 2), -1);
}

QImage Paper(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A mid-grey fill makes the white cell fill, black lines and untouched paper tell apart.
    image.fill(QColor(0x80, 0x80, 0x80));
    return image;
}

bool IsBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

TEST(ZovTableDrawTest, MergedRangeDrawsItsFrameAcrossItsCellsAndACellOutsideStaysBlank) {
    zov_table table = SmallPageTable();
    table.cols = {{QString(), 0, 20}, {QString(), 0, 20}, {QString(), 0, 20}};
    table.rows = {{QString(), 0, 10}, {QString(), 0, 10}};
    jgzov_table_range range;
    range.row1 = 0, range.col1 = 0, range.row2 = 1, range.col2 = 1;
    table.ranges = {range};
    table.Layout();

    QImage image = Paper(200, 100);
    {
        QPainter p(&image);
        table.DrawPage(&p, 1, 2.0, 2.0, 1.0);
    }
    // Origin at the margins (20, 20) scaled by 2: the range spans x 40..120, y 40..80.
    EXPECT_TRUE(IsBlack(image, 40, 60));   // left border
    EXPECT_TRUE(IsBlack(image, 120, 60));  // right border, brought along by the last column's strip
    EXPECT_TRUE(IsBlack(image, 60, 40));   // top border
    EXPECT_TRUE(IsBlack(image, 100, 80));  // bottom border
    // The range's interior is white with no inner grid line at the column boundary at x 80.
    EXPECT_EQ(image.pixel(80, 60), qRgb(255, 255, 255));  // no line between the merged cells
    EXPECT_EQ(image.pixel(60, 60), qRgb(255, 255, 255));
    // Column 2 belongs to no range: untouched, without borders.
    EXPECT_EQ(image.pixel(140, 60), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixel(150, 41), qRgb(0x80, 0x80, 0x80));
}

TEST(ZovTableDrawTest, HiddenBordersAreNotDrawnAndTextIsInked) {
    zov_table table = SmallPageTable();
    table.cols = {{QString(), 0, 40}};
    table.rows = {{QString(), 0, 20}};
    jgzov_table_range range;
    range.text = QStringLiteral("课程");
    range.borders[jgzov_table_range::kLeft].visible = 0;
    table.ranges = {range};
    QImage image = Paper(100, 60);
    {
        QPainter p(&image);
        // The right border lands at x 80 = 40 x 2, so DrawCell places the cell without the page
        // margins. The hidden left border leaves x 0 unpainted.
        table.DrawCell(&p, 0, 0, 0, 0, 2.0, 2.0, 1.0);
    }
    EXPECT_FALSE(IsBlack(image, 0, 20));
    EXPECT_TRUE(IsBlack(image, 80, 20));
    int dark = 0;
    // The counting box stays 4 pixels inside the borders, so only text can make these pixels dark.
    for (int y = 4; y < 36; ++y) {
        for (int x = 4; x < 76; ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 20);
}

TEST(ZovTableFontTest, ShrinkingFitsTheTextInAPlainFont) {
    LogFont font;
    font.height = -16;
    font.weight = 700;
    // A CJK-like face: every character as wide as the font is high.
    const auto square = [](int length) { return [length](int height) { return double(length * height); }; };
    struct Case {
        const char* name;
        bool shrink;
        double sy;
        int rectWidth;
        int rectHeight;
        int length;
        int height;
        bool plain;
    };
    // "fits": 4 x 16 = 64 fits in 100. "scaled": sy 2 doubles the height to 32 and 128 fits in
    // 200. "too wide": 40 / 4 gives 10 and a plain font. "cut to the height": the 12-pixel rect
    // caps the height at 12. "no shrinking": 16 is kept even though it overflows both ways.
    const Case cases[] = {
        {"fits", true, 1.0, 100, 50, 4, 16, false},
        {"scaled", true, 2.0, 200, 50, 4, 32, false},
        {"too wide", true, 1.0, 40, 50, 4, 10, true},
        {"cut to the height", true, 1.0, 100, 12, 4, 12, false},
        {"no shrinking", false, 1.0, 40, 12, 4, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CellTextFont fit =
            FitCellTextFont(font, c.shrink, c.sy, c.rectWidth, c.rectHeight, c.length, square(c.length));
        EXPECT_EQ(fit.height, c.height);
        EXPECT_EQ(fit.plain, c.plain);
    }
}

// Records each WriteText and Merge call as text. Setting failWrites makes WriteText return an
// error that contains a line feed.
class RecordingSheet : public TableWorksheet {
  public:
    QString WriteText(int row, int column, const QString& text) override {
        writes.push_back(QStringLiteral("%1,%2=%3").arg(row).arg(column).arg(text));
        return failWrites ? QStringLiteral("Sheet 拒绝\n写入失败") : QString();
    }
    QString Merge(int r1, int c1, int r2, int c2) override {
        writes.push_back(QStringLiteral("merge %1,%2-%3,%4").arg(r1).arg(c1).arg(r2).arg(c2));
        return QString();
    }
    std::vector<QString> writes;
    bool failWrites = false;
};

// A null sheet returns an error string. An empty table writes nothing and leaves the counters
// alone.
TEST(ZovTableExportTest, WritesRangeTextsWithMergesBelowTheCounters) {
    zov_table table = SmallPageTable();
    int row = 3;
    int column = 1;
    EXPECT_EQ(table.ExportToSheet(nullptr, row, column), QStringLiteral("无效的指针."));
    RecordingSheet sheet;
    EXPECT_EQ(table.ExportToSheet(&sheet, row, column), QString());
    EXPECT_TRUE(sheet.writes.empty());

    table.cols = {{}, {}};
    table.rows = {{}, {}};
    jgzov_table_range title;
    title.row1 = 0, title.col1 = 0, title.row2 = 0, title.col2 = 1;
    title.text = QStringLiteral("课表");
    jgzov_table_range cell;
    cell.row1 = 1, cell.col1 = 1, cell.row2 = 1, cell.col2 = 1;
    cell.text = QStringLiteral("语文");
    table.ranges = {title, cell};
    EXPECT_EQ(table.ExportToSheet(&sheet, row, column), QString());
    // Cells are written at the counters' offset: the title range at 3,1 with its merge over
    // columns 1-2, then the single cell at 4,2. The single cell gets no merge call.
    EXPECT_EQ(sheet.writes, (std::vector<QString>{QStringLiteral("3,1=课表"), QStringLiteral("merge 3,1-3,2"),
                                                  QStringLiteral("4,2=语文")}));
    // row moves past the table's two rows, and column stays where it was.
    EXPECT_EQ(row, 5);
    EXPECT_EQ(column, 1);

    sheet.failWrites = true;
    // The sheet's error is returned after a fixed prefix, and row is not advanced when writing
    // fails.
    EXPECT_EQ(table.ExportToSheet(&sheet, row, column), QStringLiteral("ADO访问出错:Sheet 拒绝\n写入失败"));
    EXPECT_EQ(row, 5);
}

}  // namespace
}  // namespace quorvan
