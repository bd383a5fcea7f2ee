// The unplaced lists: names, the whole-school list's refusal of a course it shows, the refusal of a
// full list, the layout of the buttons, and the cascade and arrangement arithmetic of the mini
// timetables.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "grids/display_no_course_ctrl.h"
#include "grids/presenters/unplaced_entries.h"
#include "grids_test_util.h"
#include "platform/scripted_prompt.h"

namespace quorvan {
namespace {

// LowestFreeName returns the smallest number missing from the taken set, or -1 when every number
// below the limit is taken; with a third argument of 2, {0, 1, 2, 4} gives 3.
TEST(UnplacedNamesTest, LowestFreeNameBelowTheLimit) {
    EXPECT_EQ(LowestFreeName({}, 1000), 0);
    EXPECT_EQ(LowestFreeName({0, 2}, 1000), 1);
    EXPECT_EQ(LowestFreeName({0, 1, 2}, 1000), 3);
    EXPECT_EQ(LowestFreeName({1, 2}, 1000), 0);
    EXPECT_EQ(LowestFreeName({0, 1}, 2), -1);
    EXPECT_EQ(LowestFreeName({0, 1, 2, 4}, 1000, 2), 3);
}

// The lesson's course key goes into the field its type selects: hebanid for type 2, DanshuangID
// for 3, other_id for 5; other types carry only their id.
jgCourseAll LessonOf(int type, const char* course, const char* id = "") {
    jgCourseAll l;
    l.type = type;
    l.id = QString::fromLatin1(id);
    l.banji = QStringLiteral("00101");
    l.hebanid = type == 2 ? QString::fromLatin1(course) : QString();
    l.DanshuangID = type == 3 ? QString::fromLatin1(course) : QString();
    l.other_id = type == 5 ? QString::fromLatin1(course) : QString();
    return l;
}

// The whole-school list adds a button only for a course it does not yet show and returns 0 for a
// repeat, so the 11 lessons leave 7 buttons; type-1 lessons match by id, yet a type-4 lesson with
// id "A" still gets button 6.
TEST(UnplacedListTest, WholeSchoolListShowsEachCourseOnce) {
    CDisplayNoCourseCtrl_all school;
    CDisplayNoCourseCtrl own;
    const struct Case {
        jgCourseAll lesson;
        int schoolResult;
    } cases[] = {
        {LessonOf(2, "H1"), 0},    {LessonOf(2, "H1"), 0},    {LessonOf(2, "H2"), 1},
        {LessonOf(3, "D1"), 2},    {LessonOf(3, "D1"), 0},    {LessonOf(5, "Z1"), 3},
        {LessonOf(5, "Z1"), 0},    {LessonOf(1, "", "A"), 4}, {LessonOf(1, "", "A"), 0},
        {LessonOf(1, "", "B"), 5}, {LessonOf(4, "", "A"), 6},
    };
    int index = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(school.AddCourseButton(1, 1, UnplacedCellText(), c.lesson), c.schoolResult) << index;
        // The class's own list adds every lesson and returns the running index.
        EXPECT_EQ(own.AddCourseButton(1, 1, UnplacedCellText(), c.lesson), index) << index;
        ++index;
    }
    EXPECT_EQ(school.ButtonCount(), 7);
    EXPECT_EQ(school.Button(6)->Name(), QStringLiteral("6"));
    EXPECT_EQ(school.Button(0)->GetCourse().ts, Timeslice(0, 0, -1));
    // After all buttons are removed, names start again from "0".
    school.RemoveAllButtons();
    EXPECT_EQ(school.AddCourseButton(1, 1, UnplacedCellText(), LessonOf(2, "H1")), 0);
    EXPECT_EQ(school.Button(0)->Name(), QStringLiteral("0"));
    // Deferred deletions posted during the test are run here, while the lists still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The list holds at most 1000 buttons; the 1001st add returns -1, keeps the count and shows one
// message naming the limit.
TEST(UnplacedListTest, AFullListRefusesWithItsMessageAndStaysUnchanged) {
    CDisplayNoCourseCtrl list;
    ScriptedPrompt prompt;
    list.SetPrompt(&prompt);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(list.AddCourseButton(1, 1, UnplacedCellText(), jgCourseAll()), i);
    EXPECT_EQ(list.AddCourseButton(1, 1, UnplacedCellText(), jgCourseAll()), -1);
    EXPECT_EQ(list.ButtonCount(), 1000);
    EXPECT_EQ(prompt.Texts(),
              std::vector<QString>{QStringLiteral("添加未排课的课程时出错!\r\n达到上限(1000)")});
}

// Buttons are 200 x 80, placed 10 in from the edge, 205 apart across and 85 down, so a 300-high
// client holds three per column and the fourth opens a column at x 215; a 60-high client holds one
// row, 10 + 205 n wide, and a scroll of 100 moves each button 100 left.
TEST(UnplacedLayoutTest, ColumnsOfButtonsAndTheContentSize) {
    const struct Case {
        int count;
        QSize client;
        QPoint scroll;
        QRect last;
        QSize content;
    } cases[] = {
        {0, QSize(400, 300), QPoint(), QRect(), QSize(215, 300)},
        {3, QSize(400, 300), QPoint(), QRect(10, 180, 200, 80), QSize(215, 300)},
        {4, QSize(400, 300), QPoint(), QRect(215, 10, 200, 80), QSize(420, 265)},
        {3, QSize(400, 60), QPoint(), QRect(420, 10, 200, 80), QSize(625, 95)},  // one row: 10 + 205 n wide
        {3, QSize(400, 60), QPoint(100, 0), QRect(320, 10, 200, 80), QSize(625, 95)},
    };
    for (const Case& c : cases) {
        const UnplacedLayout layout = LayoutUnplaced(c.count, c.client, c.scroll);
        EXPECT_EQ(layout.content, c.content) << c.count << " in " << c.client.height();
        if (c.count > 0) {
            EXPECT_EQ(layout.buttons.last(), c.last) << c.count;
        }
    }
}

// From (10, 10) with 560, each step moves 30 right and 50 down, and the seventh table returns to x
// 10; with 500 the tables stay at y 10 and step 30 right.
TEST(CascadeTest, FloatingTablesCascadeAndRestart) {
    QList<QPoint> tall;
    QPoint at(10, 10);
    for (int i = 0; i < 7; ++i) tall << (at = NextCascade(at, 560));
    EXPECT_EQ(tall.mid(0, 2), (QList<QPoint>{QPoint(40, 60), QPoint(70, 110)}));
    EXPECT_EQ(tall[6].x(), 10);
    at = QPoint(10, 10);
    for (int i = 0; i < 3; ++i) {
        at = NextCascade(at, 500);
        EXPECT_EQ(at.y(), 10);
    }
    EXPECT_EQ(at.x(), 100);
}

// Tables are 10 apart: two 400-wide tables fit side by side in 900 (x 10 and 420), but in 500 they
// stack, shifted up by the scroll of 20, giving content 10 + 350 + 10 + 350 + 10 = 730 high.
TEST(PanelArrangementTest, RowsOfTheWidestTable) {
    const PanelArrangement twoColumns = ArrangePanel({QSize(400, 350), QSize(400, 300)}, 900, QPoint());
    EXPECT_EQ(twoColumns.positions, (QList<QPoint>{QPoint(10, 10), QPoint(420, 10)}));
    EXPECT_EQ(twoColumns.content, QSize(900, 370));
    const PanelArrangement oneColumn = ArrangePanel({QSize(400, 350), QSize(400, 350)}, 500, QPoint(0, 20));
    EXPECT_EQ(oneColumn.positions, (QList<QPoint>{QPoint(10, -10), QPoint(10, 350)}));
    EXPECT_EQ(oneColumn.content, QSize(420, 730));
    const PanelArrangement empty = ArrangePanel({QSize(0, 0), QSize(0, 0)}, 500, QPoint());
    EXPECT_EQ(empty.positions, (QList<QPoint>{QPoint(10, 10), QPoint(10, 20)}));
}

}  // namespace
}  // namespace quorvan
