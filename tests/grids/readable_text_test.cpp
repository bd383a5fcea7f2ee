// Cells and labels too small for their texts: the texts are drawn no smaller than 9 pixels, cut to end in
// an ellipsis when too wide, and a lesson cell too low for its lines shows fewer of them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <functional>
#include <memory>
#include <vector>

#include "grids/display_course_button.h"
#include "grids/display_course_ctrl.h"
#include "grids/grid_headers.h"
#include "grids_test_util.h"
#include "tests/grids/drawn_text.h"

namespace quorvan {
namespace {

using grids_testing::SchoolOf;
using testing::DrawnText;
using testing::TextsDrawnBy;

constexpr double kLeastReadable = 9;
const QString kEllipsis = QString(QChar(0x2026));

struct ReadableCase {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    QSize size;
    int mostTexts;  // the most text runs drawn
    bool cut;       // a text ends in an ellipsis
};

std::unique_ptr<QWidget> SmallLessonCell() {
    auto cell = std::make_unique<CDisplayCourseButton>(Timeslice(1, 1, 1), nullptr);
    CourseCellContent content;
    content.block1.text0 = QStringLiteral("语文阅读写作");
    content.block1.text1 = QStringLiteral("张老师");
    content.block1.text2 = QStringLiteral("实验室1");
    cell->SetCell(content, 2, false);
    return cell;
}

TEST(ReadableTextTest, SmallCellsDrawTheirTextsAtTheLeastSizeCutOrFewer) {
    const ReadableCase cases[] = {
        {"lesson cell of a mini timetable", SmallLessonCell, QSize(40, 20), 1, true},
        {"lesson cell two lines high", SmallLessonCell, QSize(40, 24), 2, true},
        {"low lesson cell", SmallLessonCell, QSize(40, 9), 1, true},
        {"weekday header", [] { return std::make_unique<CRestrictedStatic>(QStringLiteral("星期一"), true); },
         QSize(24, 10), 1, true},
        {"part-of-day label",
         [] { return std::make_unique<CRestrictedStatic>(QStringLiteral("上午"), false); }, QSize(12, 16), 1,
         false},
        {"corner", [] { return std::make_unique<CHeadStatic>(); }, QSize(30, 16), 2, true},
    };
    for (const ReadableCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QWidget> widget = c.make();
        widget->resize(c.size);
        const std::vector<DrawnText> texts = TextsDrawnBy(*widget);
        ASSERT_FALSE(texts.empty());
        EXPECT_LE(static_cast<int>(texts.size()), c.mostTexts);
        bool cut = false;
        for (const DrawnText& text : texts) {
            EXPECT_GE(text.pixels, kLeastReadable) << text.text.toStdString();
            cut = cut || text.text.endsWith(kEllipsis);
        }
        EXPECT_EQ(cut, c.cut);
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

}  // namespace
}  // namespace quorvan
