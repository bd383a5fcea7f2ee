// The paint rules of the cells: text bands, colour groups, frame and corner, and a few pixels of painted
// cells, pieces and backgrounds.

#include <gtest/gtest.h>

#include "grids/cell_paint.h"
#include "grids/display_course_ctrl.h"
#include "grids/grid_headers.h"
#include "grids/presenters/cell_rules.h"
#include "grids/restricted_ctrl.h"
#include "grids/school_ts_ctrl.h"
#include "grids_test_util.h"

namespace quorvan {
namespace {

using grids_testing::Pixel;
using grids_testing::SchoolOf;

// The vertical extents of the bands, as "top-bottom".
QStringList Extents(const QList<TextBand>& bands) {
    QStringList out;
    for (const TextBand& b : bands)
        out << QStringLiteral("%1:%2-%3").arg(b.line).arg(b.rect.top()).arg(b.rect.bottom() + 1);
    return out;
}

TEST(LessonCellBandsTest, BandsOfEachKind) {
    const QRect cell(0, 0, 120, 90);
    const struct Case {
        int kind;
        bool t3Empty;
        QStringList extents;
    } cases[] = {
        {1, true, {QStringLiteral("0:5-55"), QStringLiteral("1:55-89")}},
        {1, false, {QStringLiteral("0:5-36"), QStringLiteral("1:36-63"), QStringLiteral("2:63-89")}},
        {5, true, {QStringLiteral("0:5-55"), QStringLiteral("1:55-89")}},
        {2, true, {QStringLiteral("0:2-55"), QStringLiteral("1:55-89")}},
        {4, true, {QStringLiteral("0:2-88")}},
        {4, false, {QStringLiteral("0:2-55"), QStringLiteral("2:55-89")}},
        {0, true, {}},
        {7, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extents(LessonCellBands(c.kind, cell, c.t3Empty, true)), c.extents) << c.kind;
    const QList<TextBand> first = LessonCellBands(1, cell, true, true);
    EXPECT_TRUE(first[0].bold && first[0].topLine);
    EXPECT_FALSE(first[1].bold || first[1].topLine);
    EXPECT_FALSE(LessonCellBands(2, cell, true, true)[0].topLine);
    // Alternate weeks: two columns from the top, each decided by its own third text.
    const QList<TextBand> two = LessonCellBands(3, cell, true, false);
    ASSERT_EQ(two.size(), 5);
    EXPECT_EQ(two[0].rect, QRect(0, 0, 60, 55));
    EXPECT_EQ(two[2].rect, QRect(60, 0, 60, 36));
    EXPECT_EQ(two[4].rect.top(), 63);
    EXPECT_EQ(LessonCellBands(4, cell, true, true)[0].rect.left(), 2);
}

// A block whose bands are lower than its lines need keeps its first lines, as many as its height holds
// at what each needs (the height left over shared equally among them), and none when even the first
// does not fit; a block that fits keeps its own bands. A squeezed block may reach up to the top given:
// the margin above a kind-1 cell's first line gives way before a line does.
TEST(LessonCellBandsTest, LowBlocksDropTheirLastLines) {
    const struct Case {
        int kind;
        int height;
        QList<int> rooms;  // per line
        QStringList extents;
    } cases[] = {
        {2,
         90,
         {12, 12, 12},
         {QStringLiteral("0:2-36"), QStringLiteral("1:36-63"), QStringLiteral("2:63-89")}},
        {2,
         40,
         {12, 12, 12},
         {QStringLiteral("0:2-14"), QStringLiteral("1:14-26"), QStringLiteral("2:26-39")}},
        {2,
         40,
         {12, 12, 13},
         {QStringLiteral("0:2-14"), QStringLiteral("1:14-26"), QStringLiteral("2:26-39")}},
        {2, 40, {12, 13, 13}, {QStringLiteral("0:2-20"), QStringLiteral("1:20-39")}},
        {2, 40, {12, 20, 12}, {QStringLiteral("0:2-16"), QStringLiteral("1:16-39")}},
        {2, 40, {12, 26, 12}, {QStringLiteral("0:2-39")}},
        {2, 12, {12, 12, 12}, {}},
        // The adjustment grid's cells on a 1366 x 768 screen: subject, teacher and room (its brackets
        // reach lower) whole at the least size.
        {1,
         37,
         {11, 11, 12},
         {QStringLiteral("0:2-13"), QStringLiteral("1:13-24"), QStringLiteral("2:24-36")}},
        {1, 36, {11, 11, 12}, {QStringLiteral("0:2-18"), QStringLiteral("1:18-35")}},
        {1,
         90,
         {11, 11, 12},
         {QStringLiteral("0:5-36"), QStringLiteral("1:36-63"), QStringLiteral("2:63-89")}},
    };
    for (const Case& c : cases) {
        const QList<TextBand> bands = LessonCellBands(c.kind, QRect(0, 0, 40, c.height), false, true);
        const QList<TextBand> kept = ReadableBands(
            bands, [&](const TextBand& band) { return c.rooms[band.line]; }, kLessonTextTop);
        EXPECT_EQ(Extents(kept), c.extents)
            << c.kind << " " << c.height << " " << c.rooms[1] << " " << c.rooms[2];
    }
}

TEST(LessonCellRulesTest, ColourGroupsFrameAndCorner) {
    const struct Case {
        bool enabled;
        int selected;
        int mark;
        int group;
    } cases[] = {
        {true, 0, 0, CourseButtonStyles::kZhengchang}, {true, 0, 2, CourseButtonStyles::kKetiao},
        {true, 0, 3, CourseButtonStyles::kBuketiao},   {true, 0, 4, CourseButtonStyles::kXuanzhong},
        {true, 1, 2, CourseButtonStyles::kXuanzhong},  {false, 1, 2, CourseButtonStyles::kJinyong},
        {true, 0, 9, CourseButtonStyles::kZhengchang},
    };
    for (const Case& c : cases) EXPECT_EQ(LessonStyleGroup(c.enabled, c.selected, c.mark), c.group);
    EXPECT_TRUE(LessonShowsFrame(true, true, 0));
    EXPECT_TRUE(LessonShowsFrame(true, false, 1));
    EXPECT_FALSE(LessonShowsFrame(false, true, 1));
    EXPECT_EQ(FrameBands(QRect(0, 0, 100, 60))[1], QRect(97, 0, 3, 60));
    EXPECT_EQ(CornerTextRect(QRect(0, 0, 120, 90)), QRect(80, 9, 28, 30));
}

TEST(CellFillTest, FlatAndBandedFills) {
    QImage image(40, 40, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintCellFill(painter, QRect(0, 0, 40, 40), Rgb(100, 100, 100), Rgb(100, 100, 100), 2);
    EXPECT_EQ(Pixel(image, 0, 0), Rgb(100, 100, 100));
    EXPECT_EQ(Pixel(image, 20, 39), Rgb(100, 100, 100));
    PaintCellFill(painter, QRect(0, 0, 40, 40), Rgb(100, 100, 100), Rgb(100, 100, 100), 1);
    EXPECT_EQ(Pixel(image, 0, 0), Rgb(140, 140, 140));  // the lighter top band stays
    PaintCellFill(painter, QRect(0, 0, 40, 40), Rgb(255, 255, 255), Rgb(0, 0, 0), 1);
    EXPECT_EQ(Pixel(image, 5, 0), Rgb(255, 255, 255));
}

class PaintedCellTest : public ::testing::Test {
  protected:
    void SetUp() override { InitThemeDefaults(); }
    void TearDown() override { InitThemeDefaults(); }

    // A shown lesson grid whose second cell (Monday morning 2) the school does not schedule.
    static void BuildWithAnUnscheduledCell(CDisplayCourseCtrl& grid) {
        grid.resize(448, 330);
        grid.show();
        jgSchoolInfo school = SchoolOf(0, 4, 4, 2);
        school.timeslice_info.Remove(Timeslice(1, 2, 1));
        grid.Build(school);
    }
};

TEST_F(PaintedCellTest, LessonCellsPaintTheirStateAndAFrame) {
    CDisplayCourseCtrl grid;
    BuildWithAnUnscheduledCell(grid);
    const CourseButtonStyles& styles = GlobalThemeSettings().cells.buttons;
    CDisplayCourseButton* cell = grid.Cell(0);
    cell->mark = 2;
    EXPECT_EQ(Pixel(cell->grab().toImage(), 0, 0), 0);  // the black edge
    EXPECT_EQ(Pixel(cell->grab().toImage(), 40, 25), styles.styles[CourseButtonStyles::kKetiao].c1);
    cell->selected = 1;
    const QImage selected = cell->grab().toImage();
    EXPECT_EQ(Pixel(selected, 40, 25), styles.styles[CourseButtonStyles::kXuanzhong].c1);
    EXPECT_EQ(Pixel(selected, 1, 15), Rgb(255, 255, 0));
    CDisplayCourseButton* disabled = grid.Cell(1);
    disabled->selected = 1;
    const QImage off = disabled->grab().toImage();
    EXPECT_EQ(Pixel(off, 40, 25), styles.styles[CourseButtonStyles::kJinyong].c1);
    EXPECT_NE(Pixel(off, 1, 15), Rgb(255, 255, 0));
}

TEST_F(PaintedCellTest, ADisabledGridPaintsOnlyItsUnscheduledCellsAsDisabled) {
    CDisplayCourseCtrl grid;
    BuildWithAnUnscheduledCell(grid);
    grid.EnableGrid(0);
    const CourseButtonStyles& styles = GlobalThemeSettings().cells.buttons;
    ASSERT_NE(styles.styles[CourseButtonStyles::kJinyong].c1,
              styles.styles[CourseButtonStyles::kZhengchang].c1);
    EXPECT_FALSE(grid.Cell(0)->isEnabled());  // no input reaches a disabled grid
    EXPECT_EQ(Pixel(grid.Cell(0)->grab().toImage(), 40, 25),
              styles.styles[CourseButtonStyles::kZhengchang].c1);
    EXPECT_EQ(Pixel(grid.Cell(1)->grab().toImage(), 40, 25), styles.styles[CourseButtonStyles::kJinyong].c1);
    grid.EnableGrid(1);
    EXPECT_EQ(Pixel(grid.Cell(1)->grab().toImage(), 40, 25), styles.styles[CourseButtonStyles::kJinyong].c1);
}

TEST_F(PaintedCellTest, AChangedStyleShowsAtTheNextPaint) {
    CRestrictedStatic label(QStringLiteral("上午"), false);
    label.resize(40, 90);
    GlobalThemeSettings().cells.jingtai.c1 = Rgb(10, 20, 30);
    GlobalThemeSettings().cells.jingtai.c2 = Rgb(10, 20, 30);
    EXPECT_EQ(Pixel(label.grab().toImage(), 0, 0), Rgb(10, 20, 30));
    CRestrictedCtrl grid;
    grid.resize(448, 330);
    grid.show();
    grid.Build(SchoolOf(0, 4, 4, 2), 0);
    grid.SetState(1, 1, 1, 4);
    GlobalThemeSettings().cells.restrictions.styles[4].c1 = Rgb(1, 2, 3);
    GlobalThemeSettings().cells.restrictions.styles[4].c2 = Rgb(1, 2, 3);
    EXPECT_EQ(Pixel(grid.Cell(0)->grab().toImage(), 3, 3), Rgb(1, 2, 3));
}

TEST_F(PaintedCellTest, GridBackgroundUsesTheFormColours) {
    GlobalThemeSettings().form.color1 = Rgb(100, 0, 0);
    GlobalThemeSettings().form.color2 = Rgb(0, 0, 100);
    QImage image(100, 90, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintGridBackground(painter, image.rect());
    EXPECT_EQ(Pixel(image, 50, 0), Rgb(160, 0, 0));
    const int32_t bottom = Pixel(image, 50, 89);  // the last row of a gradient is within a step of its end
    EXPECT_LE(RedOf(bottom), 3);
    EXPECT_GE(BlueOf(bottom), 97);
}

}  // namespace
}  // namespace quorvan
