// The shared grid geometry: heights, minimum sizes, the placement of every piece, and the same on a
// built grid widget.

#include <gtest/gtest.h>

#include "grids/display_course_ctrl.h"
#include "grids/grid_headers.h"
#include "grids/presenters/grid_geometry.h"
#include "grids/presenters/grid_math.h"
#include "grids/restricted_ctrl.h"
#include "grids_test_util.h"

namespace quorvan {
namespace {

using grids_testing::SchoolOf;

// Each case gives its expected height as a sum. For 4+4+2 periods of 30 pixels, ten rows make 300,
// the 18-pixel header adds 18, and two 6-pixel separators add 12, giving 330. The unbuilt figure
// for the same school is 12 lower.
TEST(GridGeometryTest, HeightsOfBuiltAndUnbuiltGrids) {
    // z, m, a and e are the period counts that SchoolOf takes for each part of the day. row is the
    // row height, built says whether the grid has been built, and height is the expected result.
    const struct Case {
        int z, m, a, e, row;
        bool built;
        int height;
    } cases[] = {
        {0, 4, 4, 2, 30, true, 330},
        {0, 4, 4, 2, 30, false, 318},
        {0, 0, 0, 0, 30, true, 18},
        {0, 4, 4, 2, 40, true, 440},
        {1, 4, 0, 2, 30, true, 7 * 30 + 18 + 6},
        {0, 0, 3, 2, 30, true, 5 * 30 + 18 + 6},
    };
    for (const Case& c : cases) {
        // The streamed values name the failing case, since the loop runs all cases in one test.
        EXPECT_EQ(GridHeightFor(GridShapeOf(SchoolOf(c.z, c.m, c.a, c.e)), c.row, c.built), c.height)
            << c.z << c.m << c.a << c.e << " row " << c.row << " built " << c.built;
    }
}

// The course minimum of 448 is the 48-pixel label column plus five 80-pixel day columns, as the
// next test's corner and cells show. The fixed variant asks for no minimum at all, because it
// fills whatever client it gets.
TEST(GridGeometryTest, MinimumWidthsOfTheVariants) {
    const GridShape shape = GridShapeOf(SchoolOf(0, 4, 4, 2));
    EXPECT_EQ(GridMinimumSize(shape, GridVariant::Course()), QSize(448, 330));
    EXPECT_EQ(GridMinimumSize(shape, GridVariant::Week()), QSize(336, 440));
    EXPECT_EQ(GridMinimumSize(shape, GridVariant::Mini()).width(), 224);
    EXPECT_EQ(GridMinimumSize(shape, GridVariant::Fixed()), QSize(0, 0));
}

// At exactly its minimum size the course grid does not scroll. Its cells are 80 by 30, and the
// last cell's inclusive right and bottom edges are 447 and 329, one pixel inside the content.
TEST(GridGeometryTest, FiveWeekdaysFillTheirMinimumExactly) {
    const GridShape shape = GridShapeOf(SchoolOf(0, 4, 4, 2));
    const GridRects r = LayoutGrid(shape, QSize(448, 330), QPoint(), GridVariant::Course());
    EXPECT_EQ(r.content, QSize(448, 330));
    EXPECT_EQ(r.corner, QRect(0, 0, 48, 18));
    // There are five days times ten periods (0+4+4+2), so 50 cells.
    ASSERT_EQ(r.cells.size(), 50);
    EXPECT_EQ(r.cells.first(), QRect(QPoint(48, 18), QPoint(127, 47)));
    EXPECT_EQ(r.cells.last(), QRect(QPoint(368, 300), QPoint(447, 329)));
    // partLabels is indexed by part of the day, with 1 for the morning. The morning part label
    // covers the left half of the 48-pixel label column, and four rows of 30 make it 120 high.
    EXPECT_EQ(r.partLabels[1], QRect(0, 18, 24, 120));  // "上午" beside its four period labels
    EXPECT_EQ(r.periodLabels[1][0], QRect(24, 18, 24, 30));
    // The noon separator starts at 18 + 4 × 30 = 138. The evening separator starts at 144 + 4 × 30
    // = 264, where 144 is the noon separator's bottom edge.
    EXPECT_EQ(r.noonSeparator, QRect(0, 138, 448, 6));
    EXPECT_EQ(r.eveningSeparator, QRect(0, 264, 448, 6));
    // A smaller client scrolls: the content keeps the minimum and moves with the position.
    const GridRects scrolled = LayoutGrid(shape, QSize(300, 200), QPoint(20, 10), GridVariant::Course());
    EXPECT_EQ(scrolled.content, QSize(448, 330));
    EXPECT_EQ(scrolled.cells.first().topLeft(), QPoint(28, 8));
}

// At any client size a scrolling grid's cells take whole pixels of one size and its last row and last
// column end at the content's edges: nothing runs past what the grid can show.
TEST(GridGeometryTest, ScrollingGridsEndTheirLastRowAndColumnAtTheContentsEdges) {
    // Each case pairs a school shape with a variant. The last case builds a variant by hand from
    // four values.
    const struct Case {
        int z, m, a, e, days;
        GridVariant variant;
    } cases[] = {
        {1, 5, 4, 3, 7, GridVariant::Course()}, {1, 4, 4, 2, 5, GridVariant::Course()},
        {0, 4, 3, 0, 6, GridVariant::Week()},   {1, 5, 4, 3, 7, GridVariant::Mini()},
        {2, 4, 0, 2, 5, {40, 20, false, 36}},
    };
    for (const Case& c : cases) {
        const GridShape shape = GridShapeOf(SchoolOf(c.z, c.m, c.a, c.e, c.days));
        const QSize least = GridMinimumSize(shape, c.variant);
        // The sweep starts 40 pixels below the minimum and goes far above it, with step sizes of 7
        // and 13. The odd steps meet many different remainders when space is shared among rows and
        // columns.
        for (int height = least.height() - 40; height <= least.height() + 300; height += 7) {
            for (int width = least.width() - 40; width <= least.width() + 400; width += 13) {
                const QString where = QStringLiteral("%1%2%3%4 in %5 x %6")
                                          .arg(c.z)
                                          .arg(c.m)
                                          .arg(c.a)
                                          .arg(c.e)
                                          .arg(width)
                                          .arg(height);
                const GridRects r = LayoutGrid(shape, QSize(width, height), QPoint(), c.variant);
                const QRect last = r.cells.last();
                // QRect's bottom and right edges are inclusive, so the last pixel plus one must
                // equal the content's extent.
                ASSERT_EQ(last.bottom() + 1, r.content.height()) << where.toStdString();
                ASSERT_EQ(last.right() + 1, r.content.width()) << where.toStdString();
                for (const QRect& cell : r.cells) {
                    ASSERT_EQ(cell.size(), r.cells.first().size()) << where.toStdString();
                    // A cell may fall one pixel short of the variant's least row height, but no
                    // further.
                    ASSERT_GE(cell.height(), c.variant.minRowHeight - 1) << where.toStdString();
                }
                // Labels beside their rows, wide enough for their text when the grid asks for it.
                ASSERT_GE(r.periodLabels[1].first().width(), c.variant.periodLabelWidth)
                    << where.toStdString();
                // Period labels end where the corner ends, so the label column has one right edge.
                ASSERT_EQ(r.periodLabels[1].first().right(), r.corner.right()) << where.toStdString();
                // The header is at least 0.6 of a row, truncated. A 30-pixel row gives Trunc(18.0)
                // = 18, which is the corner height seen above.
                ASSERT_GE(r.corner.height(), Trunc(0.6 * last.height())) << where.toStdString();
            }
        }
    }
}

// The client equals the content, so the scroll position (50, 50) moves nothing. The header here is
// 19 pixels high rather than 18.
TEST(GridGeometryTest, FixedGridsFillTheClientWithATallerHeader) {
    const GridShape shape = GridShapeOf(SchoolOf(0, 4, 4, 2));
    const GridRects r = LayoutGrid(shape, QSize(448, 330), QPoint(50, 50), GridVariant::Fixed());
    EXPECT_EQ(r.content, QSize(448, 330));
    EXPECT_EQ(r.corner, QRect(0, 0, 48, 19));
    EXPECT_EQ(r.cells.first(), QRect(48, 19, 80, 30));
}

// A single morning-reading period gets no period label. Its part label spans the whole label
// column, and its cell lines up with that label.
TEST(GridGeometryTest, MorningReadingOfOneAndOfTwoPeriods) {
    const GridRects one =
        LayoutGrid(GridShapeOf(SchoolOf(1, 2, 0, 0)), QSize(448, 300), QPoint(), GridVariant::Course());
    EXPECT_TRUE(one.periodLabels[0].isEmpty());
    EXPECT_EQ(one.partLabels[0].left(), 0);
    EXPECT_EQ(one.partLabels[0].right() + 1, one.corner.right() + 1);  // the whole label column
    EXPECT_EQ(one.cells[0].top(), one.partLabels[0].top());
    EXPECT_EQ(one.cells[0].height(), one.partLabels[0].height());
    // Nothing follows the morning, so there is no noon separator.
    EXPECT_TRUE(one.noonSeparator.isEmpty());

    // Two morning-reading periods each get a period label, and the part label is exactly two of
    // them high.
    const GridShape twoShape = GridShapeOf(SchoolOf(2, 1, 0, 0));
    const GridRects two = LayoutGrid(twoShape, QSize(448, 300), QPoint(), GridVariant::Course());
    ASSERT_EQ(two.periodLabels[0].size(), 2);
    EXPECT_EQ(two.partLabels[0].height(), 2 * two.periodLabels[0][0].height());
    EXPECT_EQ(two.periodLabels[1].size(), 1);  // one morning period still has its label
    // Cells run through a day's column period by period, so cells[1] is day one's second
    // morning-reading period.
    EXPECT_EQ(two.cells[1], QRect(two.headers[0].left(), two.periodLabels[0][1].top(), two.headers[0].width(),
                                  two.periodLabels[0][1].height()));
}

// The afternoon is missing but the evening is present. The noon separator still divides the
// morning from what follows, and the evening label starts right below it.
TEST(GridGeometryTest, SeparatorsFollowTheParts) {
    // Afternoon missing: only the noon separator, the evening right below it.
    const GridRects noAfternoon =
        LayoutGrid(GridShapeOf(SchoolOf(0, 2, 0, 2)), QSize(448, 300), QPoint(), GridVariant::Course());
    EXPECT_FALSE(noAfternoon.noonSeparator.isEmpty());
    EXPECT_TRUE(noAfternoon.eveningSeparator.isEmpty());
    EXPECT_EQ(noAfternoon.partLabels[3].top(), noAfternoon.noonSeparator.bottom() + 1);
    // No morning at all: the afternoon starts below the header row.
    const GridRects afternoonOnly =
        LayoutGrid(GridShapeOf(SchoolOf(0, 0, 3, 0)), QSize(448, 300), QPoint(), GridVariant::Course());
    EXPECT_TRUE(afternoonOnly.noonSeparator.isEmpty());
    // With no morning, there is nothing for a noon separator to divide.
    EXPECT_EQ(afternoonOnly.partLabels[2].top(), afternoonOnly.corner.bottom() + 1);
}

// The school starts with no weekdays, and two are added with swapped numbers. The day shown first
// is day 2, because its display position comes first.
TEST(GridGeometryTest, ColumnsFollowTheDisplayOrderOfTheWeekdays) {
    jgSchoolInfo school = SchoolOf(0, 1, 0, 0, 0);
    school.xingqi_info.Insert(jgXingqiInfo{2, 1, QStringLiteral("一"), QString()});
    school.xingqi_info.Insert(jgXingqiInfo{1, 2, QStringLiteral("二"), QString()});
    const GridShape shape = GridShapeOf(school);
    ASSERT_EQ(shape.cells.size(), 2);
    EXPECT_EQ(shape.cells[0].day, 2);
    EXPECT_EQ(shape.days[0].quancheng, QStringLiteral("二"));
}

TEST(GridGeometryTest, FindButtonComparesCodes) {
    // With 11 morning periods, (1, period 1, afternoon) and (1, period 11, morning) share code 121: the
    // first in cell order is found.
    const GridShape shape = GridShapeOf(SchoolOf(0, 11, 1, 0, 1));
    // The eleventh morning cell, at index 10, comes before the afternoon cell at index 11 and
    // shares its code, so it is the one returned. There is no evening, so (1, 5, 3) is not found
    // and the result is -1.
    EXPECT_EQ(FindCellIndex(shape.cells, Timeslice(1, 1, 2)), 10);
    EXPECT_EQ(FindCellIndex(shape.cells, Timeslice(1, 5, 3)), -1);
}

// Before Build, CalcHeight gives the same 318 as GridHeightFor for an unbuilt grid. After Build it
// gives the built 330.
TEST(GridWidgetGeometryTest, BuiltGridPlacesItsPiecesAndRebuildsCleanly) {
    CDisplayCourseCtrl grid;
    grid.resize(448, 330);
    grid.show();
    jgSchoolInfo school = SchoolOf(0, 4, 4, 2);
    school.timeslice_info.Remove(Timeslice(1, 1, 1));
    EXPECT_EQ(grid.CalcHeight(school, 30), 318);
    grid.Build(school);
    EXPECT_EQ(grid.CalcHeight(school, 30), 330);
    ASSERT_EQ(grid.CellCount(), 50);
    // Removing timeslice (1, 1, 1) from the school's set disables cell 0 but keeps it in the grid.
    // Its geometry therefore still matches the layout: 80 × 30 at (48, 18).
    EXPECT_FALSE(grid.Cell(0)->isEnabled());  // outside the school's set: placed but disabled
    EXPECT_TRUE(grid.Cell(1)->isEnabled());
    EXPECT_EQ(grid.Cell(0)->geometry(), QRect(48, 18, 80, 30));
    EXPECT_EQ(grid.Headers().size(), 5);
    EXPECT_EQ(grid.PartLabel(3)->Text(), QStringLiteral("晚自习"));
    EXPECT_FALSE(grid.PartLabel(3)->Horizontal());

    grid.Build(SchoolOf(0, 2, 0, 0));
    EXPECT_EQ(grid.CellCount(), 10);
    EXPECT_EQ(grid.NoonSeparator(), nullptr);
    // After rebuilding with two morning periods, the count of labels in the viewport is exactly
    // what the new shape needs, so none of the first build's labels are left. findChildren
    // searches recursively.
    EXPECT_EQ(grid.viewport()->findChildren<CRestrictedStatic*>().size(), 1 + 5 + 2);
}

// A school with no days builds a corner and nothing else. Three days with no periods build headers
// but no cells.
TEST(GridWidgetGeometryTest, ASchoolWithoutWeekdaysOrPeriodsBuildsHeadersOnly) {
    CDisplayCourseCtrl grid;
    grid.resize(300, 200);
    grid.show();
    grid.Build(SchoolOf(0, 0, 0, 0, 0));
    EXPECT_EQ(grid.CellCount(), 0);
    EXPECT_NE(grid.Corner(), nullptr);
    EXPECT_TRUE(grid.Headers().isEmpty());
    grid.Build(SchoolOf(0, 0, 0, 0, 3));
    EXPECT_EQ(grid.CellCount(), 0);
    EXPECT_EQ(grid.Headers().size(), 3);
    grid.SetCell(CourseCellContent(), 1, 1, 1, 1);  // no such cell: nothing happens
    EXPECT_EQ(grid.FindButton(1, 1, 1), -1);
}

// The cell's left edge at 24 is the label column's width in this variant. The grid divides 224 ×
// 165 even though that is below the course grid's minimum.
TEST(GridWidgetGeometryTest, RestrictionGridHasNoMinimum) {
    CRestrictedCtrl grid;
    grid.resize(224, 165);
    grid.show();
    grid.Build(SchoolOf(0, 4, 4, 2), 0);
    // 224 / 5.6 = 40 per column, 165 / 11 = 15 per row; the header row rnd(9 + 0.5) = 10 high.
    EXPECT_EQ(grid.Cell(0)->geometry(), QRect(24, 10, 40, 15));
}

}  // namespace
}  // namespace quorvan
