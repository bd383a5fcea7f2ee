// The daily schedule sheet's layout on an A4 landscape page and with empty parts of the day, its text
// fitting, and the form opened from its ribbon row with its preview.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "controls/layout/page_printer.h"
#include "controls/zov_list_ctrl.h"
#include "forms/basic/views/basic_forms_entry.h"
#include "forms/basic/views/zuoxi_shijian_view.h"
#include "pdf_text_util.h"
#include "quorvan_test_paths.h"
#include "shell/child_frame.h"
#include "tests/shell/shell_harness.h"

namespace quorvan::shelltest {
namespace {

// Every item falls on the same fixed day, so only the hour and minute given here tell items apart.
OleDate Clock(int hour, int minute) { return OleDate::FromDate(2026, 12, 16, hour, minute); }

// Item i of part half starts at hour 7 + 3 × half + i and runs 45 minutes, named 第(i+1)节; half 1
// with count 4 gives starts at 10, 11, 12 and 13 o'clock. notify goes to AddZuoxiShijian
// unchanged.
void AddItems(CCourseDoc& doc, int half, int count, int notify) {
    for (int i = 0; i < count; ++i)
        doc.AddZuoxiShijian({Clock(7 + half * 3 + i, 0), Clock(7 + half * 3 + i, 45), half, i,
                             QStringLiteral("第%1节").arg(i + 1)},
                            notify);
}

TEST(ZuoxiSheetTest, AnA4LandscapePageAndEmptyParts) {
    PageSetup page;  // A4, margins 20 mm, landscape
    // At 96 dpi a 20 mm margin is 20 / 25.4 × 96 ≈ 75.6 px, cut to 75, and the 257 × 170 mm left
    // inside the margins come to 971.3 × 642.5 px, cut to 971 × 642.
    const QRect frame = ZuoxiSheetFrame(page, 96, 96);
    EXPECT_EQ(frame, QRect(75, 75, 971, 642));
    // Turning the page swaps the frame's width and height and keeps both lengths.
    page.direction = PageSetup::kPortrait;
    EXPECT_EQ(ZuoxiSheetFrame(page, 96, 96).size(), QSize(642, 971));

    CCourseDoc doc;
    // Four items in part 1, four in part 2 and two in part 3 make the 10 item rows counted in the
    // unit sum below.
    AddItems(doc, 1, 4, 0);
    AddItems(doc, 2, 4, 0);
    AddItems(doc, 3, 2, 0);
    ZuoxiShijianSheet sheet;
    sheet.SetHeaders();
    sheet.Layout(frame);
    sheet.Refill(doc);
    // U = 10 + 3.3 + 1.5 + 1.5 = 16.3: A = 642 / 16.3 (39.4), B = 971 / 5.8 (167.4).
    const double a = 642 / 16.3;
    // 1.5 × 39.39 = 59.08 gives a title 59 px high; the half header is int(167.4 × 0.8) = 133 px
    // wide, and the time column starts at 75 + 133 + 167 = 375.
    EXPECT_EQ(sheet.CellAt(ZuoxiShijianSheet::kTitle).rect.height(), int(1.5 * a));
    EXPECT_EQ(sheet.CellAt(ZuoxiShijianSheet::kHalfHeader).rect.width(), int(971 / 5.8 * 0.8));
    EXPECT_EQ(sheet.TimeColumnLeft(), 75 + int(971 / 5.8 * 0.8) + int(971 / 5.8));
    // Each item row takes one unit cut to 39 px, and a block's height is the sum of the cut rows,
    // 4 × 39 = 156, not int(4 × 39.39) = 157.
    EXPECT_EQ(sheet.Block(1).items[1].rect.height(), int(a));
    EXPECT_EQ(sheet.Block(1).rect.height(), 4 * int(a));
    EXPECT_EQ(sheet.CellAt(ZuoxiShijianSheet::kNoonRow).rect.height(), int(1.5 * a));
    // QRect::bottom is top + height − 1, so the noon row starts on the pixel right under the
    // morning block.
    EXPECT_EQ(sheet.CellAt(ZuoxiShijianSheet::kNoonRow).rect.top(), sheet.Block(1).rect.bottom() + 1);
    EXPECT_EQ(sheet.CellAt(ZuoxiShijianSheet::kTitle).text, QStringLiteral("作息时间表"));
    EXPECT_EQ(sheet.CellAt(ZuoxiShijianSheet::kNoonRow).text, QStringLiteral("午　　间　　休　　息"));

    // No afternoon: the noon row is 0 high, the activity row 1.5 units.
    CCourseDoc two;
    AddItems(two, 1, 2, 0);
    AddItems(two, 3, 2, 0);
    sheet.Refill(two);
    // With part 2 empty, its 1.5-unit noon row leaves the sum: a2 = 642 / 8.8 ≈ 72.95, so the
    // activity row is expected at int(109.4) = 109 px.
    const double a2 = 642 / (4 + 3.3 + 1.5);
    EXPECT_EQ(sheet.CellAt(ZuoxiShijianSheet::kNoonRow).rect.height(), 0);
    EXPECT_EQ(sheet.Block(2).rect.height(), 0);
    EXPECT_EQ(sheet.CellAt(ZuoxiShijianSheet::kActivityRow).rect.height(), int(1.5 * a2));

    // Drawing fits every text; an empty sheet draws its headers only.
    QImage image(1123, 794, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    sheet.Draw(painter, 1.0, 1.0);
    painter.end();
    // Five pixels below the header's top-left corner lies on its left edge, where only a drawn
    // frame line can leave the white fill.
    const QRect header = sheet.CellAt(ZuoxiShijianSheet::kHalfHeader).rect;
    EXPECT_NE(image.pixel(header.left(), header.top() + 5), QColor(Qt::white).rgb());  // its frame line
}

TEST(ZuoxiSheetTest, TextsShrinkTo60PercentOfTheirCell) {
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect cell(0, 0, 200, 40);
    DrawFittedText(painter, cell, QStringLiteral("一个很长很长很长的作息时间表标题"),
                   {QStringLiteral("宋体"), 24, true}, 1.0, Qt::AlignCenter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    // The 24 px bold title is too wide for the cell, so its advance may be at most 60 % of the 200
    // px width, 120 px, plus 2 px of slack.
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("一个很长很长很长的作息时间表标题")), 0.6 * 200 + 2);
    EXPECT_LE(painter.font().pixelSize(), 24);
    // A cell too low for the font lowers it to 60 % of the height.
    DrawFittedText(painter, QRect(0, 50, 300, 20), QStringLiteral("上"), {QStringLiteral("仿宋"), 16, false},
                   1.0, Qt::AlignCenter);
    // 60 % of the 20 px height is 12, below the 16 px asked for, so the font ends at pixel size
    // 12.
    EXPECT_EQ(painter.font().pixelSize(), 12);
}

TEST(ZuoxiSheetTest, PrintsOnePageScaledToThePrinter) {
    CCourseDoc doc;
    AddItems(doc, 1, 2, 0);
    ZuoxiShijianSheet sheet;
    sheet.SetHeaders();
    sheet.ApplyPageSetup(PageSetup(), 96, 96);
    sheet.Refill(doc);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("zuoxi.pdf"));
    printer.setOutputFileName(pdf);
    ApplyPageSetup(PageSetup(), printer);
    // The 96 here matches the dpi the sheet was laid out with in ApplyPageSetup above.
    ASSERT_TRUE(PrintZuoxiSheet(sheet, printer, 96));
    EXPECT_EQ(printer.docName(), QStringLiteral("作息时间表"));
    QProcess info;
    // pdfinfo is an external program that must be on the path; if it cannot run, waitForFinished
    // returns false and the assertion stops the test.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(10000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Pages:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << text.toStdString();
    // A4's 297 × 210 mm at 72 points per inch come to about 842 × 595 pts, width first because the
    // page is landscape.
    EXPECT_TRUE(text.contains(QStringLiteral("842 x 595 pts"))) << text.toStdString();  // A4 across
    // Its text layer says what was drawn ("止" and "目" of the headers, not look-alike radicals).
    const QString drawn = PdfText(pdf);
    EXPECT_TRUE(drawn.contains(QStringLiteral("作息时间表"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("止")) && drawn.contains(QStringLiteral("目")))
        << drawn.toStdString();
    EXPECT_FALSE(HasRadicals(drawn));
}

class ZuoxiViewTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Registering the basic forms' handlers lets OpenForm find the form for its command id.
        RegisterBasicForms(handlers_);
    }
};

TEST_F(ZuoxiViewTest, TheFormEditsItemsAndFollowsThemInThePreview) {
    CMainFrame& frame = Start({WriteTimetable("medium.ruz", SampleSize::kMedium)});
    frame.resize(1700, 900);
    CCourseDoc& doc = Doc();
    AddItems(doc, 1, 4, 0);
    AddItems(doc, 2, 3, 0);
    AddItems(doc, 3, 2, 1);
    CChildFrame* child = frame.OpenForm(32836);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), QStringLiteral("作息时间"));
    auto* view = static_cast<CZuoxiShijianView*>(child->widget());
    // Each listed control must exist as a child whose object name is its id written in decimal.
    for (int id : {1030, 1003, 1096, 1004, 1107, 1013, 1105, 1055, 1106, 1158, 1001, 1119, 1015,
                   1116, 1027, 1108, 1110, 1109, 1111, 1112, 1033, 1006, 1113, 1028, 1040}) {
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    }
    auto* list = view->findChild<CZovListCtrl*>(QStringLiteral("1040"));
    EXPECT_EQ(list->GetItemCount(), 0);  // no part of the day chosen yet
    // Choosing index 0 of combo 1096 fills the list with the four items of part 1.
    view->findChild<QComboBox*>(QStringLiteral("1096"))->setCurrentIndex(0);
    EXPECT_EQ(list->GetItemCount(), 4);
    view->findChild<QLineEdit*>(QStringLiteral("1107"))->setText(QStringLiteral("课间操"));
    // The item typed into 1107 and added with 1108 shows up both in the list and in the preview
    // sheet's block 1, with no refresh call in between.
    view->findChild<QAbstractButton*>(QStringLiteral("1108"))->click();
    EXPECT_EQ(list->GetItemCount(), 5);
    EXPECT_EQ(view->Sheet().Block(1).items.size(), 5);
    // The date picker moves the date line at every change.
    view->findChild<QDateEdit*>(QStringLiteral("1119"))->setDate(QDate(2027, 2, 20));
    // The date line shows the year, the zero-padded month and the zero-padded day, then 起执行.
    EXPECT_EQ(view->Sheet().CellAt(ZuoxiShijianSheet::kDate).text, QStringLiteral("2027年02月20日 起执行"));
    // processEvents lets pending layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    const QString dir = QStringLiteral(QUORVAN_SCREENSHOT_DIR);
    // mkpath also returns true when the directory already exists.
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(child->window()->grab().save(dir + QStringLiteral("/zuoxi_shijian_view.png")));
}

}  // namespace
}  // namespace quorvan::shelltest
