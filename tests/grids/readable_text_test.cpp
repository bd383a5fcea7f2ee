// Cells and labels too small for their texts: the glyphs are drawn whole and no smaller or narrower than
// at 9 pixels (measured on the glyphs as drawn, clipped to their place), a text too wide is cut to end in
// an ellipsis, a lesson cell too low for its lines shows fewer of them, the last ones first, a corner
// shows the labels it holds whole, and a weekday header too narrow for its name shows the short name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <functional>
#include <memory>
#include <vector>

#include "grids/display_course_button.h"
#include "grids/display_course_ctrl.h"
#include "grids/grid_headers.h"
#include "grids/presenters/grid_geometry.h"
#include "grids_test_util.h"
#include "tests/grids/drawn_text.h"

namespace quorvan {
namespace {

using grids_testing::SchoolOf;
using testing::DrawnText;
using testing::InkAt;
using testing::ShowsGlyphsOfAtLeast;
using testing::TextsDrawnBy;

constexpr int kLeastReadable = 9;
const QString kEllipsis = QString(QChar(0x2026));

struct ReadableCase {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    QSize size;
    int mostTexts;  // the most text runs drawn
    bool cut;       // a text ends in an ellipsis
    int leastTexts = 1;
};

// Every text shows its glyphs whole at the least size or larger.
void ExpectReadable(const std::vector<DrawnText>& texts) {
    for (const DrawnText& text : texts) {
        const QSizeF least = InkAt(text, kLeastReadable);
        EXPECT_TRUE(ShowsGlyphsOfAtLeast(text, kLeastReadable))
            << '"' << text.text.toStdString() << "\" shows " << text.ink.width() << 'x' << text.ink.height()
            << " of " << least.width() << 'x' << least.height() << " (font " << text.pixels << " px)";
    }
}

QStringList TextsOf(const std::vector<DrawnText>& texts) {
    QStringList out;
    for (const DrawnText& text : texts) out << text.text;
    return out;
}

// A lesson cell of `kind` with three lines; `weekGrid`: a cell of the teacher week grid.
std::unique_ptr<CDisplayCourseButton> LessonCell(const QString& t1, const QString& t2, const QString& t3,
                                                 int kind = 2, bool weekGrid = false) {
    auto cell = weekGrid ? std::make_unique<CAddDaikeCourseButton>(Timeslice(1, 1, 1), nullptr)
                         : std::make_unique<CDisplayCourseButton>(Timeslice(1, 1, 1), nullptr);
    CourseCellContent content;
    content.block1.text0 = t1;
    content.block1.text1 = t2;
    content.block1.text2 = t3;
    cell->SetCell(content, kind, false);
    return cell;
}

std::unique_ptr<QWidget> SmallLessonCell() {
    return LessonCell(QStringLiteral("语文阅读写作"), QStringLiteral("张老师"), QStringLiteral("实验室1"));
}

std::unique_ptr<QWidget> ShortLessonCell() {
    return LessonCell(QStringLiteral("语文"), QStringLiteral("初一1"), QStringLiteral("[机房(1)]"));
}

std::unique_ptr<QWidget> WeekdayHeader() {
    auto label = std::make_unique<CRestrictedStatic>(QStringLiteral("星期一"), true);
    label->SetShortText(QStringLiteral("一"));
    return label;
}

TEST(ReadableTextTest, SmallCellsDrawTheirTextsAtTheLeastSizeCutOrFewer) {
    const ReadableCase cases[] = {
        {"lesson cell of a mini timetable", SmallLessonCell, QSize(40, 20), 1, true},
        {"lesson cell two lines high", SmallLessonCell, QSize(40, 24), 2, true},
        // Too low for one line whole: none rather than a cut one.
        {"low lesson cell", SmallLessonCell, QSize(40, 9), 0, false, 0},
        {"three short lines in a mini timetable's cell", ShortLessonCell, QSize(40, 29), 2, false, 2},
        {"three short lines in a cell of the adjustment grid", ShortLessonCell, QSize(118, 36), 2, false, 2},
        {"weekday header", [] { return std::make_unique<CRestrictedStatic>(QStringLiteral("星期一"), true); },
         QSize(24, 10), 1, true},
        {"weekday header of a mini timetable",
         [] { return std::make_unique<CRestrictedStatic>(QStringLiteral("星期一"), true); }, QSize(24, 14), 1,
         true},
        // The cell rule narrows a character to 0.8 of its height: never below the least size's width.
        {"weekday header narrowed by the cell rule", WeekdayHeader, QSize(40, 16), 1, false},
        {"weekday header of a larger mini timetable", WeekdayHeader, QSize(48, 20), 1, false},
        {"part-of-day label",
         [] { return std::make_unique<CRestrictedStatic>(QStringLiteral("上午"), false); }, QSize(12, 16), 1,
         false},
        {"part-of-day label of a mini timetable",
         [] { return std::make_unique<CRestrictedStatic>(QStringLiteral("下午"), false); }, QSize(12, 40), 2,
         false, 2},
        {"corner", [] { return std::make_unique<CHeadStatic>(); }, QSize(30, 16), 0, false, 0},
        {"corner of a mini timetable", [] { return std::make_unique<CHeadStatic>(); }, QSize(54, 13), 1,
         false},
        {"corner of a timetable grid", [] { return std::make_unique<CHeadStatic>(); }, QSize(74, 36), 2,
         false, 2},
    };
    for (const ReadableCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QWidget> widget = c.make();
        widget->resize(c.size);
        const std::vector<DrawnText> texts = TextsDrawnBy(*widget);
        EXPECT_GE(static_cast<int>(texts.size()), c.leastTexts) << TextsOf(texts).join(u'|').toStdString();
        EXPECT_LE(static_cast<int>(texts.size()), c.mostTexts) << TextsOf(texts).join(u'|').toStdString();
        ExpectReadable(texts);
        bool cut = false;
        for (const DrawnText& text : texts) cut = cut || text.text.endsWith(kEllipsis);
        EXPECT_EQ(cut, c.cut);
    }
}

// A lesson cell too low for its three lines drops the room, then the class, and centres what it keeps:
// each line's glyphs lie whole in the middle of their share of the cell.
TEST(ReadableTextTest, LessonCellsDropTheirLastLinesAndCentreTheRestWhole) {
    const struct {
        int height;
        QStringList texts;
    } cases[] = {
        {48, {QStringLiteral("语文"), QStringLiteral("初一1"), QStringLiteral("[机房(1)]")}},
        {36, {QStringLiteral("语文"), QStringLiteral("初一1")}},
        {29, {QStringLiteral("语文"), QStringLiteral("初一1")}},
        {24, {QStringLiteral("语文")}},
        {20, {QStringLiteral("语文")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        std::unique_ptr<QWidget> cell = ShortLessonCell();
        cell->resize(40, c.height);
        const std::vector<DrawnText> texts = TextsDrawnBy(*cell);
        EXPECT_EQ(TextsOf(texts), c.texts);
        ExpectReadable(texts);
        // The lines share the cell below its two-pixel top edge equally; each ink is centred in its share.
        const int top = 2;
        const int bottom = c.height - 1;
        for (int i = 0; i < static_cast<int>(texts.size()) && !c.texts.isEmpty(); ++i) {
            const double from = top + (bottom - top) * i / static_cast<int>(texts.size());
            const double to = top + (bottom - top) * (i + 1) / static_cast<int>(texts.size());
            if (c.texts.size() == 3) break;  // a cell high enough keeps its own bands
            EXPECT_NEAR(texts[i].ink.center().y(), (from + to) / 2, 1.0) << texts[i].text.toStdString();
        }
    }
}

// An ordinary lesson of the adjustment grid shows subject, teacher and room in the cells of both laptop
// screens (37 pixels high at 1366 x 768, 40 at 1280 x 800), as a merged lesson does; only a clearly lower
// cell drops the room.
TEST(ReadableTextTest, LessonCellsOfTheAdjustmentGridShowTheirRoom) {
    const QStringList lines{QStringLiteral("信息技术"), QStringLiteral("龙怡"), QStringLiteral("机房(1)")};
    const struct {
        int kind;
        QSize size;
        int shown;
    } cases[] = {
        {1, QSize(118, 37), 3}, {1, QSize(104, 40), 3}, {2, QSize(118, 37), 3},
        {2, QSize(104, 40), 3}, {1, QSize(118, 30), 2}, {2, QSize(118, 30), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1, %2 x %3")
                         .arg(c.kind)
                         .arg(c.size.width())
                         .arg(c.size.height())
                         .toStdString());
        std::unique_ptr<CDisplayCourseButton> cell = LessonCell(lines[0], lines[1], lines[2], c.kind);
        cell->resize(c.size);
        const std::vector<DrawnText> texts = TextsDrawnBy(*cell);
        EXPECT_EQ(TextsOf(texts), lines.first(c.shown));
        ExpectReadable(texts);
    }
}

// The pixels a lesson cell paints differently when its lesson is locked, with no texts: its padlock.
QRect PadlockPixels(CDisplayCourseButton& cell) {
    const CourseCellContent texts = cell.GetCell();
    cell.SetCell(CourseCellContent(), 1, false);
    QImage open(cell.size(), QImage::Format_RGB32);
    QImage locked(cell.size(), QImage::Format_RGB32);
    cell.course.lock = 0;
    cell.render(&open);
    cell.course.lock = 1;
    cell.render(&locked);
    cell.SetCell(texts, 1, false);
    QRect padlock;
    for (int y = 0; y < open.height(); ++y)
        for (int x = 0; x < open.width(); ++x)
            if (open.pixel(x, y) != locked.pixel(x, y)) padlock |= QRect(x, y, 1, 1);
    return padlock;
}

// A locked lesson's padlock fits its cell and leaves every text clear, in the cells of the adjustment
// grid, of a mini timetable and of the teacher week grid (whose padlock is at the right); the texts keep
// the least size and the lines the cell holds.
TEST(ReadableTextTest, APadlockLeavesTheTextsOfItsLessonClear) {
    const QStringList adjusted{QStringLiteral("信息技术"), QStringLiteral("龙怡"), QStringLiteral("机房(1)")};
    const QStringList longSubject{QStringLiteral("综合实践活动"), QStringLiteral("龙怡"),
                                  QStringLiteral("机房(1)")};
    const QStringList teacher{QStringLiteral("英语"), QStringLiteral("初二3"), QStringLiteral("[机房(1)]")};
    const struct {
        const char* what;
        bool weekGrid;
        QSize size;
        const QStringList& lines;
        int shown;
    } cases[] = {
        {"adjustment grid", false, QSize(118, 37), adjusted, 3},
        {"adjustment grid, long subject", false, QSize(118, 40), longSubject, 3},
        {"mini timetable", false, QSize(58, 25), teacher, 2},
        {"teacher week grid", true, QSize(100, 30), teacher, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CDisplayCourseButton> cell =
            LessonCell(c.lines[0], c.lines[1], c.lines[2], 1, c.weekGrid);
        cell->resize(c.size);
        const QRect padlock = PadlockPixels(*cell);
        ASSERT_FALSE(padlock.isEmpty());
        EXPECT_TRUE(QRect(QPoint(0, 0), c.size).contains(padlock))
            << padlock.x() << ',' << padlock.y() << ' ' << padlock.width() << 'x' << padlock.height();
        EXPECT_EQ(padlock.center().x() > c.size.width() / 2, c.weekGrid);
        const std::vector<DrawnText> texts = TextsDrawnBy(*cell);
        EXPECT_EQ(TextsOf(texts), c.lines.first(c.shown));
        ExpectReadable(texts);
        for (const DrawnText& text : texts)
            EXPECT_FALSE(text.ink.intersects(QRectF(padlock)))
                << '"' << text.text.toStdString() << "\" at " << text.ink.left() << '-' << text.ink.right()
                << ", padlock " << padlock.left() << '-' << padlock.right() + 1;
    }
}

// The week grid on which the holiday form picks periods, laid out narrow beside the form's lists: its
// period labels keep the program font's size and their whole text, the day columns giving up the width.
TEST(ReadableTextTest, PeriodLabelsOfANarrowWeekGridKeepTheProgramFontWhole) {
    CAddDaikeCourseCtrl grid;
    grid.resize(360, 500);
    grid.CreateGrid(SchoolOf(1, 4, 4, 2, 7));
    const int programFont = QFontInfo(QApplication::font()).pixelSize();
    ASSERT_FALSE(grid.PeriodLabels(1).isEmpty());
    for (int part = 1; part <= 3; ++part) {
        for (CRestrictedStatic* label : grid.PeriodLabels(part)) {
            for (const DrawnText& text : TextsDrawnBy(*label)) {
                EXPECT_GE(text.pixels, programFont) << text.text.toStdString();
                EXPECT_FALSE(text.text.endsWith(kEllipsis)) << text.text.toStdString();
            }
        }
    }
}

// A weekday header shows its full name wherever that fits at the least size, else its short name; the
// short name is the record's, else the full name without "星期" or "周".
TEST(ReadableTextTest, WeekdayHeadersShowTheShortNameWhereTheFullNameDoesNotFit) {
    for (const auto& [width, shown] :
         {std::pair{60, "星期一"}, std::pair{40, "星期一"}, std::pair{24, "一"}}) {
        SCOPED_TRACE(width);
        std::unique_ptr<QWidget> header = WeekdayHeader();
        header->resize(width, 14);
        const std::vector<DrawnText> texts = TextsDrawnBy(*header);
        EXPECT_EQ(TextsOf(texts), QStringList{QString::fromUtf8(shown)});
        ExpectReadable(texts);
    }
    const struct {
        const char* full;
        const char* shortName;
        const char* shown;
    } names[] = {
        {"星期三", "周三", "周三"}, {"星期三", "", "三"}, {"周日", " ", "日"},
        {"星期", "", ""},           {"第1天", "", ""},
    };
    for (const auto& n : names) {
        jgXingqiInfo day;
        day.quancheng = QString::fromUtf8(n.full);
        day.Jiancheng = QString::fromUtf8(n.shortName);
        EXPECT_EQ(WeekdayShortName(day), QString::fromUtf8(n.shown)) << n.full;
    }
}

}  // namespace
}  // namespace quorvan
