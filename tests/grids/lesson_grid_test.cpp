// Filling a timetable grid: cells found by timeslice, lessons carrying their cell's timeslice, the
// disabled grid blanking its cells, and a close request minimising the grid.

#include <gtest/gtest.h>

#include <QCloseEvent>

#include "grids/display_course_ctrl.h"
#include "grids_test_util.h"

namespace quorvan {
namespace {

using grids_testing::SchoolOf;

TEST(LessonGridTest, FillingByTimeslice) {
    CDisplayCourseCtrl grid;
    grid.resize(448, 330);
    grid.show();
    grid.Build(SchoolOf(0, 4, 4, 2));
    CourseCellContent content;
    content.block1.text0 = QStringLiteral("语文");
    grid.SetCell(content, 1, 5, 1, 1);  // period 5 of a 4-period morning: no cell
    for (int i = 0; i < grid.CellCount(); ++i) EXPECT_EQ(grid.Cell(i)->Kind(), 2) << i;
    grid.SetCell(content, 2, 3, 1, 1);
    CDisplayCourseButton* cell = grid.Cell(grid.FindButton(2, 3, 1));
    EXPECT_EQ(cell->GetCell(), content);
    EXPECT_EQ(cell->Kind(), 1);

    jgCourseAll lesson;
    lesson.id = QStringLiteral("00001");
    lesson.type = 1;
    lesson.ts = Timeslice(5, 1, 2);
    grid.SetCellCourse(2, 3, 1, lesson);
    EXPECT_EQ(cell->GetCourse().id, QStringLiteral("00001"));
    EXPECT_EQ(cell->GetCourse().ts, Timeslice(2, 3, 1));

    cell->mark = 2;
    grid.EnableGrid(0);
    EXPECT_FALSE(grid.isEnabled());
    grid.EnableGrid(1);
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_EQ(cell->Kind(), 0);
    EXPECT_EQ(cell->mark, 0);
    EXPECT_EQ(cell->GetCell(), CourseCellContent());
    EXPECT_EQ(cell->GetCourse().type, 0);
    EXPECT_EQ(cell->GetCourse().ts, Timeslice(2, 3, 1));
}

TEST(LessonGridTest, ACloseRequestMinimisesTheGrid) {
    CDisplayCourseCtrl grid;
    grid.resize(448, 330);
    grid.show();
    grid.Build(SchoolOf(0, 1, 0, 0));
    EXPECT_FALSE(grid.close());
    EXPECT_EQ(grid.CellCount(), 5);
}

}  // namespace
}  // namespace quorvan
