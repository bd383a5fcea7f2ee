// The notification protocol: which records reach a host, in which order, with which fields, through
// which container.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "grids/display_course_ctrl.h"
#include "grids/display_no_course_ctrl.h"
#include "grids/restricted_ctrl.h"
#include "grids/school_ts_ctrl.h"
#include "grids_test_util.h"

namespace quorvan {
namespace {

using namespace grids_testing;

// The codes (and states) a host receives from a grid.
struct Received {
    // These are parallel lists: index i of each one comes from the same notification.
    QList<int> codes;
    QList<int> states;
    QList<QPoint> points;
    QList<QObject*> senders;
};

// into is captured by reference, so it must outlive every notification the grid sends after this
// call.
template <class Grid>
void Record(Grid& grid, Received& into) {
    QObject::connect(&grid, &Grid::Notify, [&into](CourseButtonNotify* n) {
        into.codes << n->code;
        into.states << n->state;
        into.points << QPoint(n->x, n->y);
        into.senders << n->button;
    });
}

class GestureTest : public ::testing::Test {
  protected:
    // The grid is built before recording starts, so only gestures after SetUp are recorded.
    void SetUp() override {
        grid.resize(448, 330);
        grid.show();
        grid.Build(SchoolOf(0, 4, 4, 2));
        Record(grid, received);
    }
    CDisplayCourseCtrl grid;
    Received received;
};

// Cell 3 is day one, period four of the morning. Each double click yields four records in the
// order 5034, 5035, 5041, 5035.
TEST_F(GestureTest, DoubleClicksCycleTheirStateBetweenTheButtonGestures) {
    CDisplayCourseButton* cell = grid.Cell(3);
    for (int i = 0; i < 5; ++i) DoubleClick(cell, QPoint(7, 9));
    QList<int> expected;
    for (int i = 0; i < 5; ++i) expected << 5034 << 5035 << 5041 << 5035;
    EXPECT_EQ(received.codes, expected);
    QList<int> states;
    // Index 4i+2 picks the third record of each group, the one carrying the new state: records 2,
    // 6, 10, 14 and 18.
    for (int i = 0; i < 5; ++i) states << received.states[4 * i + 2];
    EXPECT_EQ(states, (QList<int>{4, 2, 1, 3, 0}));
    EXPECT_EQ(received.senders.first(), cell);
    EXPECT_EQ(cell->Record().ts, Timeslice(1, 4, 1));
    EXPECT_EQ(cell->Record().idFrom, quintptr(kLessonCellId));
}

// The right press and release send 5039 and 5040. The first move sends 5037 with the release point
// (8, 9), not the move point (20, 20). The leave sends 5038.
TEST_F(GestureTest, HoverKeepsThePointOfTheLastButtonGesture) {
    CDisplayCourseButton* cell = grid.Cell(0);
    Press(cell, Qt::RightButton, QPoint(5, 6));
    Release(cell, Qt::RightButton, QPoint(8, 9));
    Move(cell, QPoint(20, 20));
    Move(cell, QPoint(21, 20));  // already hovered: nothing more
    Leave(cell);
    EXPECT_EQ(received.codes, (QList<int>{5039, 5040, 5037, 5038}));
    EXPECT_EQ(received.points[2], QPoint(8, 9));
    EXPECT_FALSE(cell->IsHovered());
}

// EnableGrid(0) disables the whole grid, so the press on cell 1 produces no record.
TEST_F(GestureTest, DisabledGridAndDisabledCellsSendNothing) {
    grid.EnableGrid(0);
    Press(grid.Cell(1), Qt::LeftButton);
    EXPECT_TRUE(received.codes.isEmpty());
}

// Selection flips before 5034 is sent: the press sees 1, and the double click's toggle sees 0.
TEST(WeekGridGestureTest, LeftPressTogglesSelectionBeforeNotifying) {
    CAddDaikeCourseCtrl grid;
    grid.resize(400, 500);
    grid.show();
    grid.CreateGrid(SchoolOf(0, 4, 4, 2));
    // Creating the grid a second time replaces the first grid's cells instead of adding to them.
    grid.CreateGrid(SchoolOf(0, 4, 4, 2));
    EXPECT_EQ(grid.CellCount(), 50);
    QList<int> selectedAtNotify;
    QObject::connect(&grid, &CAddDaikeCourseCtrl::Notify, [&](CourseButtonNotify* n) {
        if (n->code == 5034) selectedAtNotify << static_cast<CDisplayCourseButton*>(n->button)->selected;
    });
    CDisplayCourseButton* cell = grid.Cell(2);
    Press(cell, Qt::LeftButton);
    Release(cell, Qt::LeftButton);
    DoubleClick(cell);  // the second press arrives as a double click: one more toggle only
    EXPECT_EQ(selectedAtNotify, (QList<int>{1, 0}));
    EXPECT_EQ(cell->selected, 0);
    EXPECT_EQ(cell->DoubleClickState(), 4);
}

// Both list kinds run the same gestures. The double click gives 6034 and two 6035 records but
// never a double-click record. The school list sends kSchoolListMark both as wparam and as
// list_mark, while the plain list sends 0.
TEST(UnplacedGestureTest, ListsRelayButtonGesturesButNotDoubleClicks) {
    QWidget host;
    for (bool school : {false, true}) {
        std::unique_ptr<CDisplayNoCourseCtrl> list(school ? new CDisplayNoCourseCtrl_all
                                                          : new CDisplayNoCourseCtrl);
        list->Create(QStringLiteral("未排课课程"), &host, QRect(0, 0, 400, 200));
        list->show();
        jgCourseAll lesson;
        lesson.type = 1;
        list->AddCourseButton(2, 1, UnplacedCellText(), lesson);
        list->LayoutButtons();
        QList<int> codes;
        QList<int> params;
        QList<int> marks;
        QString name;
        QObject::connect(list.get(), &CDisplayNoCourseCtrl::Notify, [&](UnplacedNotify* n, int wparam) {
            codes << n->code;
            params << wparam;
            marks << n->list_mark;
            name = n->name;
        });
        CDisplayNoCourseButton* button = list->Button(0);
        DoubleClick(button);
        Move(button, QPoint(11, 12));
        Press(button, Qt::RightButton, QPoint(3, 4));
        Release(button, Qt::RightButton, QPoint(3, 4));
        Leave(button);
        EXPECT_EQ(codes, (QList<int>{6034, 6035, 6035, 6037, 6039, 6040, 6038})) << school;
        EXPECT_EQ(button->DoubleClickState(), 4);
        EXPECT_EQ(name, QStringLiteral("0"));
        const int mark = school ? kSchoolListMark : 0;
        // QList<int>(n, v) builds n copies of v, so every record must carry the same mark.
        EXPECT_EQ(params, QList<int>(codes.size(), mark));
        EXPECT_EQ(marks, QList<int>(codes.size(), mark));
    }
}

// Each left press reports 10041 and then 10034, both carrying the new state. Over five presses the
// state walks 4, 2, 1, 3, 0.
TEST(RestrictionGestureTest, ClicksWalkTheStatesAndReportChangeThenPress) {
    CRestrictedCtrl grid;
    grid.resize(448, 330);
    grid.show();
    jgSchoolInfo school = SchoolOf(0, 4, 4, 2);
    // Timeslice (1, 2, 1) is cell 1, which the press below tests as unscheduled.
    school.timeslice_info.Remove(Timeslice(1, 2, 1));
    grid.Build(school, 0);
    Received received;
    Record(grid, received);
    CRestrictedButton* cell = grid.Cell(0);
    for (int i = 0; i < 5; ++i) Press(cell, Qt::LeftButton);
    EXPECT_EQ(received.codes,
              (QList<int>{10041, 10034, 10041, 10034, 10041, 10034, 10041, 10034, 10041, 10034}));
    EXPECT_EQ(received.states, (QList<int>{4, 4, 2, 2, 1, 1, 3, 3, 0, 0}));

    received = Received();
    // The fifth press left the state at 0. The press moves it to 4, and the double click moves it
    // to 2.
    DoubleClick(cell);  // press, then the double click: two changes, one press record
    EXPECT_EQ(received.codes, (QList<int>{10041, 10034, 10041}));
    EXPECT_EQ(cell->state, 2);

    Press(grid.Cell(1), Qt::LeftButton);  // a timeslice the school does not schedule
    // The count is still the 3 records from the double click: the unscheduled cell sent nothing.
    EXPECT_EQ(received.codes.size(), 3);

    // Cell 0 is set to 1. The first press takes it to 0 and the second to 2.
    grid.Build(school, 1);  // two-state: 0 → 2, anything else → 0
    grid.SetState(1, 1, 1, 1);
    Press(grid.Cell(0), Qt::LeftButton);
    Press(grid.Cell(0), Qt::LeftButton);
    EXPECT_EQ(grid.Cell(0)->state, 2);
    // Out-of-range coordinates leave every cell unchanged. The menu command then sets cell 2's
    // state directly to 4.
    grid.SetState(9, 9, 1, 4);  // no such cell
    grid.Cell(2)->OnMenuCommand(4247);
    EXPECT_EQ(grid.Cell(2)->state, 4);
}

// The school's timeslice set is cleared, yet the cells stay enabled, unlike the course grid. A
// left press reports the cell's state (0, set just before), and a right release reports cell 1's
// state of 1.
TEST(SchoolTsGestureTest, LeftPressAndRightReleaseCarryTheCellsState) {
    CSchoolTSCtrl grid;
    grid.resize(448, 330);
    grid.show();
    jgSchoolInfo school = SchoolOf(0, 4, 4, 2);
    school.timeslice_info.Clear();
    grid.Build(school);
    EXPECT_TRUE(grid.Cell(0)->isEnabled());
    EXPECT_EQ(grid.Cell(0)->ShownText(), QStringLiteral("要排"));
    QList<int> codes;
    QList<int> states;
    QObject::connect(&grid, &CSchoolTSCtrl::Notify, [&](SchoolTSNotify* n) {
        codes << n->code;
        states << n->state;
    });
    grid.SetTimesliceState(1, 1, 1, 0, QStringLiteral("不排"), 1);
    grid.SetTimesliceState(7, 1, 1, 2, QStringLiteral("x"), 1);  // no such cell
    Press(grid.Cell(0), Qt::LeftButton, QPoint(3, 3));
    Press(grid.Cell(1), Qt::RightButton);
    Release(grid.Cell(1), Qt::RightButton);
    EXPECT_EQ(codes, (QList<int>{5455, 5456}));
    EXPECT_EQ(states, (QList<int>{0, 1}));
    EXPECT_EQ(grid.Cell(0)->State(), 0);  // the cell never changes its own state
    EXPECT_EQ(grid.GetTimesliceAt(1), Timeslice(1, 2, 1));
    // An index past the cells gives a default Timeslice.
    EXPECT_EQ(grid.GetTimesliceAt(99), Timeslice());
}

// The host flips the state on every 5455. A double click sends 5455 only once, so each one toggles
// once: 1 to 0, then back to 1. A single press then takes it to 0, for three 5455 records in all.
TEST(SchoolTsGestureTest, ADoubleClickTogglesACellOnceForAHostThatTogglesOnEveryPress) {
    CSchoolTSCtrl grid;
    grid.resize(448, 330);
    grid.show();
    grid.Build(SchoolOf(0, 4, 4, 2));
    int presses = 0;
    // What the school and availability forms do with a left press: "要排" becomes "不排" and back.
    QObject::connect(&grid, &CSchoolTSCtrl::Notify, [&](SchoolTSNotify* n) {
        if (n->code != 5455) return;
        ++presses;
        const bool open = n->state == 1;
        grid.SetTimesliceState(n->ts.day, n->ts.period, n->ts.part, open ? 0 : 1,
                               open ? QStringLiteral("不排") : QStringLiteral("要排"), 1);
    });
    DoubleClick(grid.Cell(3));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(grid.Cell(3)->State(), 0);
    DoubleClick(grid.Cell(3));
    EXPECT_EQ(grid.Cell(3)->State(), 1);
    Press(grid.Cell(3), Qt::LeftButton);
    EXPECT_EQ(grid.Cell(3)->State(), 0);  // a single press still toggles
    EXPECT_EQ(presses, 3);
}

// The Build inside the handler replaces the pressed cell's grid while the press is still being
// delivered.
TEST_F(GestureTest, AHostMayRebuildTheGridInsideANotification) {
    QObject::connect(&grid, &CDisplayCourseCtrl::Notify, [this](CourseButtonNotify* n) {
        if (n->code == 5034) grid.Build(SchoolOf(0, 2, 0, 0));
    });
    Press(grid.Cell(4), Qt::LeftButton);
    EXPECT_EQ(grid.CellCount(), 10);
    // This delivers pending deferred deletions, so any widgets the rebuild scheduled with
    // deleteLater are destroyed while the grid still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace quorvan
