/*
 * Drives AdjustSession through a small fixture school. The tests cover showing class and teacher
 * timetables and the select-then-click cycle, whose marks (2 allowed, 3 refused) must equal an
 * independent CourseCheck's answers. They also cover placing unplaced lessons, hover reasons and
 * mini-table follow-ups, context menus, and the lock and delete commands. Document changes are
 * checked through the hints and senders the fixture's observer records, and that observer reshows
 * the session when OnUpdate asks, as a view would. Static parts are tested too: teacher-list
 * filtering, the update flags for each hint, and the options file.
 */
#include "adjust/presenters/adjust_session.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "model/hanzi_table.h"
#include "quorvan_test_paths.h"
#include "rules/rules_fixture.h"
#include "test_text.h"

namespace quorvan {
namespace {

using namespace rules_fixture;

// The small school with three lessons of class 00101 and one unplaced period of 数学 (T02):
//   L1 语文 张老师 Monday morning 1, L2 数学 李老师 Monday morning 2, L3 语文 张老师 Tuesday morning 1.
// 张老师 also teaches 00102 on Wednesday morning 1, so no lesson of his may go there.
struct SessionFixture : Fixture {
    // The session gets the fixture itself as sender, so the tests can expect &f on every
    // announcement.
    AdjustSession session{&doc, this};
    // hints and senders grow together, one entry for each announcement.
    std::vector<int> hints;
    std::vector<const void*> senders;
    // Kept so the destructor can detach the observer before the session and vectors it touches are
    // destroyed.
    int token = 0;

    SessionFixture() {
        Put(doc, {Ordinary("L0001", "00101", "S01", "T01", Mor(1, 1)),
                  Ordinary("L0002", "00101", "S02", "T02", Mor(1, 2)),
                  Ordinary("L0003", "00101", "S01", "T01", Mor(2, 1)),
                  Ordinary("L0004", "00102", "S01", "T01", Mor(3, 1))});
        // The plan asks for two 数学 periods of T02 in 00101. Only L0002 is placed, so 2 − 1 leaves
        // the single unplaced period the tests expect.
        jgTeacherXuanke plan;
        plan.teacher = Q("T02");
        plan.banji = Q("00101");
        plan.subject = Q("S02");
        plan.num = 2;
        T().TeacherXuanke.Insert(plan);
        // As the view does: every announcement shows the timetable again.
        token = doc.AddObserver([this](int hint, const void* sender) {
            hints.push_back(hint);
            senders.push_back(sender);
            // Reshows only for hints whose OnUpdate sets reshow; ViewUpdateTests lists which hints
            // do.
            if (AdjustSession::OnUpdate(hint).reshow) session.Reshow();
        });
    }
    ~SessionFixture() { doc.RemoveObserver(token); }
    // The lesson with the id as the document now holds it; a default record when it is gone.
    jgCourseAll Stored(const char* id) const {
        // FindById gives a negative index when the id is gone, for example after a delete.
        const int at = doc.current.CourseAll.FindById(Q(id));
        return at < 0 ? jgCourseAll() : doc.current.CourseAll.GetAtInIdOrder(at);
    }
    // At maps a timeslice to its cell index. Mark and IdAt index Cells() with it, so they assume a
    // timetable is being shown.
    int At(Timeslice ts) const { return session.CellIndex(ts); }
    int Mark(Timeslice ts) const { return session.Cells()[At(ts)].mark; }
    QString IdAt(Timeslice ts) const { return session.Cells()[At(ts)].lesson.id; }
    // True when no cell keeps a mark, which is how the tests see that a selection was dropped.
    bool NoMarks() const {
        for (const AdjustCell& c : session.Cells()) {
            if (c.mark != 0) return false;
        }
        return true;
    }
};

TEST(AdjustSessionTest, ShowsClassAndTeacherTimetables) {
    SessionFixture f;
    EXPECT_EQ(f.session.Mode(), AdjustSession::kModeNone);
    ASSERT_TRUE(f.session.ShowBanji(Q("00101")));
    EXPECT_EQ(f.session.Title(), Q("当前为:一年级1班 的课表"));
    // One cell for each timeslice of the school, whichever class is shown.
    EXPECT_EQ(f.session.Cells().size(), f.doc.current.SchoolInfo.timeslice_info.Count());
    EXPECT_EQ(f.IdAt(Mor(1, 2)), Q("L0002"));
    // Day 4, morning period 4 holds no lesson of 00101.
    EXPECT_EQ(f.session.Cells()[f.At(Mor(4, 4))].lesson.type, LessonKind::kNone);
    // The one unplaced 数学 period worked out from the plan in the fixture.
    ASSERT_EQ(f.session.Unplaced().size(), 1);
    EXPECT_EQ(f.session.Unplaced()[0].subject, Q("S02"));

    ASSERT_TRUE(f.session.ShowTeacher(Q("T01")));
    EXPECT_EQ(f.session.Title(), Q("当前为:张老师 教师的课表"));
    // The teacher timetable also shows T01's lesson in class 00102.
    EXPECT_EQ(f.IdAt(Mor(3, 1)), Q("L0004"));

    // An id the table lacks switches the mode and shows nothing new.
    EXPECT_FALSE(f.session.ShowBanji(Q("00999")));
    EXPECT_EQ(f.session.Mode(), AdjustSession::kModeBanji);
    EXPECT_EQ(f.session.Title(), Q("当前为:张老师 教师的课表"));
}

TEST(AdjustSessionTest, FirstClickMarksEveryCellByTheCheckersAnswer) {
    // Each start runs with a fresh fixture: a cell with a lesson and an empty cell must both mark
    // the whole grid.
    for (const Timeslice clicked : {Mor(1, 1), Mor(4, 4)}) {  // a lesson, an empty cell
        SessionFixture f;
        f.session.ShowBanji(Q("00101"));
        const AdjustEffects e = f.session.ClickCell(f.At(clicked));
        EXPECT_EQ(f.session.SelectionState(), AdjustSession::kGridSelected);
        EXPECT_EQ(f.session.SelectedKind(), AdjustSession::kCellButton);
        EXPECT_TRUE(e.closeFloating);
        // A second checker on the same document is the reference. A cell must be marked 2 exactly
        // when CheckSwapCells returns OkText, and 3 otherwise.
        CourseCheck reference(&f.doc);
        const jgCourseAll a = f.session.Cells()[f.At(clicked)].lesson;
        int allowed = 0;
        for (const AdjustCell& c : f.session.Cells()) {
            EXPECT_EQ(c.mark, reference.CheckSwapCells(a, c.lesson) == OkText() ? 2 : 3)
                << c.lesson.ts.Code();
            allowed += c.mark == 2;
        }
        // Guards against a grid that matched the reference only because every cell was refused.
        EXPECT_GT(allowed, 0);
        // Selecting and marking change nothing in the document, so nothing is announced.
        EXPECT_TRUE(f.hints.empty());
    }
    SessionFixture f;
    f.session.ShowBanji(Q("00101"));
    f.session.ClickCell(f.At(Mor(1, 1)));
    EXPECT_EQ(f.Mark(Mor(3, 1)), 3);  // 张老师 teaches 00102 there
    EXPECT_EQ(f.Mark(Mor(4, 4)), 2);
}

TEST(AdjustSessionTest, SecondClickOnRefusedCellOnlyCancels) {
    SessionFixture f;
    f.session.ShowBanji(Q("00101"));
    // A snapshot of every lesson, so the refused click can be shown to change nothing.
    const QList<jgCourseAll> before = AllLessons(f.doc);
    EXPECT_FALSE(f.session.ClickCell(f.At(Mor(1, 1))).moved);
    ASSERT_EQ(f.Mark(Mor(3, 1)), 3);
    const AdjustEffects refused = f.session.ClickCell(f.At(Mor(3, 1)));
    EXPECT_EQ(refused.miniTeacher, QString());
    EXPECT_FALSE(refused.moved);
    EXPECT_EQ(AllLessons(f.doc), before);
    EXPECT_EQ(f.session.SelectionState(), AdjustSession::kNothingSelected);
    EXPECT_EQ(f.session.SelectedKind(), AdjustSession::kNoButton);
    EXPECT_TRUE(f.NoMarks());
    EXPECT_TRUE(f.hints.empty());
}

TEST(AdjustSessionTest, ExchangeAnnouncesOnceAndLeavesNothingSelected) {
    SessionFixture f;
    f.session.ShowBanji(Q("00101"));
    f.session.ClickCell(f.At(Mor(1, 1)));
    // The exchange only has meaning if the target is allowed, so a wrong mark stops the test here.
    ASSERT_EQ(f.Mark(Mor(1, 2)), 2);
    EXPECT_TRUE(f.session.ClickCell(f.At(Mor(1, 2))).moved);
    // Two lessons change, yet the exchange announces hint 123 only once.
    EXPECT_EQ(f.hints, std::vector<int>{123});
    EXPECT_EQ(f.senders, std::vector<const void*>{&f});
    EXPECT_EQ(f.IdAt(Mor(1, 1)), Q("L0002"));
    EXPECT_EQ(f.IdAt(Mor(1, 2)), Q("L0001"));
    // The document record moved too, not only the session's cells.
    EXPECT_EQ(f.Stored("L0001").ts, Mor(1, 2));
    EXPECT_EQ(f.session.SelectionState(), AdjustSession::kNothingSelected);
    EXPECT_TRUE(f.NoMarks());

    // Moving into an empty cell of a teacher timetable.
    f.hints.clear();
    // Moves T01's Tuesday lesson L0003 into the empty day-5 morning-3 cell of his own timetable.
    f.session.ShowTeacher(Q("T01"));
    f.session.ClickCell(f.At(Mor(2, 1)));
    ASSERT_EQ(f.Mark(Mor(5, 3)), 2);
    f.session.ClickCell(f.At(Mor(5, 3)));
    EXPECT_EQ(f.hints, std::vector<int>{123});
    EXPECT_EQ(f.Stored("L0003").ts, Mor(5, 3));
    EXPECT_EQ(f.IdAt(Mor(5, 3)), Q("L0003"));
}

TEST(AdjustSessionTest, UnplacedLessonWhileSelectedCancelsThenSelectsAndPlaces) {
    SessionFixture f;
    f.session.options.auto_xiaokebiao = 1;
    f.session.ShowBanji(Q("00101"));
    const jgCourseAll u = f.session.Unplaced()[0];
    f.session.ClickCell(f.At(Mor(1, 1)));
    // While a grid cell is selected, clicking an unplaced lesson only cancels; it does not select
    // the lesson.
    AdjustEffects e = f.session.ClickUnplaced(0, u, false);
    EXPECT_TRUE(e.closeFloating);
    EXPECT_EQ(f.session.SelectionState(), AdjustSession::kNothingSelected);
    EXPECT_TRUE(f.NoMarks());

    // The second click selects it and names its teacher T02 for the mini table.
    e = f.session.ClickUnplaced(0, u, false);
    EXPECT_EQ(e.miniTeacher, Q("T02"));
    EXPECT_EQ(f.session.SelectionState(), AdjustSession::kUnplacedSelected);
    EXPECT_EQ(f.session.SelectedKind(), AdjustSession::kUnplacedButton);
    CourseCheck reference(&f.doc);
    for (const AdjustCell& c : f.session.Cells()) {
        // Each cell is checked with its own copy of u, so one check does not feed the next.
        jgCourseAll moving = u;
        EXPECT_EQ(c.mark,
                  reference.CheckMoveInClassTimetable(moving, 1, nullptr, c.lesson) == OkText() ? 2 : 3);
    }
    ASSERT_EQ(f.Mark(Mor(4, 4)), 2);
    const int before = f.doc.current.CourseAll.Count();
    // Placing adds a record instead of moving one: the hint is 121 rather than 123, the count
    // rises by one and the unplaced list empties.
    e = f.session.ClickCell(f.At(Mor(4, 4)));
    EXPECT_TRUE(e.keepUnplacedScroll);
    EXPECT_TRUE(e.moved);
    EXPECT_EQ(f.hints, std::vector<int>{121});
    EXPECT_EQ(f.doc.current.CourseAll.Count(), before + 1);
    EXPECT_EQ(f.session.Cells()[f.At(Mor(4, 4))].lesson.subject, Q("S02"));
    EXPECT_TRUE(f.session.Unplaced().isEmpty());
    EXPECT_EQ(f.session.SelectionState(), AdjustSession::kNothingSelected);
}

TEST(AdjustSessionTest, TeacherListKeepsTheGroupsTeachersAndThoseWhoseInitialsBeginWithTheLetters) {
    // The initials used in the cases below need this character table.
    ASSERT_TRUE(LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")));
    jgTeacherInfo zhang;
    zhang.quancheng = Q("张三");  // initials zs
    zhang.jiaoyanzu = Q("G01");
    zhang.grade = Q("G02");
    struct Case {
        const char* group;
        const char* typed;
        bool kept;
    };
    // An empty group and empty letters keep the teacher. A group is kept if it matches either
    // jiaoyanzu or grade. The letters match the start of the initials "zs" without regard to case
    // or spaces: "zsx" is longer than the initials and "s" is not how they begin. The group and
    // the letters must both hold, so G03 with "zs" drops.
    const Case cases[] = {
        {"", "", true},     {"G01", "", true}, {"G02", "", true},  // research or secondary group
        {"G03", "", false}, {"", "z", true},   {"", "zs", true},     {"", "ZS", true},    {"", "z s", true},
        {"", "zsx", false}, {"", "s", false},  {"G03", "zs", false}, {"G02", "zs", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TeacherListKeeps(zhang, Q(c.group), Q(c.typed)), c.kept) << c.group << " / " << c.typed;
    }
}

TEST(AdjustSessionTest, SchoolListLessonSwitchesClass) {
    SessionFixture f;
    f.session.ShowBanji(Q("00102"));
    // A lesson of 00101 with no id and no timeslice, clicked while 00102 is shown.
    jgCourseAll u = Ordinary("", "00101", "S02", "T02", Timeslice());
    // Nothing selected: the class is shown and the lesson selected; a right-click highlight goes.
    f.session.ContextCell(f.At(Mor(3, 1)));
    // Index 4 and the school-list flag are kept as the selection; selectBanji tells the view which
    // class to switch to.
    AdjustEffects e = f.session.ClickUnplaced(4, u, true);
    EXPECT_EQ(e.selectBanji, Q("00101"));
    EXPECT_EQ(f.session.Key(), Q("00101"));
    EXPECT_EQ(f.session.SelectionState(), AdjustSession::kUnplacedSelected);
    EXPECT_TRUE(f.session.SelectedInSchoolList());
    EXPECT_EQ(f.session.SelectedIndex(), 4);
    // Something selected: the class is shown and nothing selected.
    f.session.ShowBanji(Q("00102"));
    // With a grid cell already selected, the same click still switches class but ends with nothing
    // selected.
    f.session.ClickCell(f.At(Mor(3, 1)));
    e = f.session.ClickUnplaced(4, u, true);
    EXPECT_EQ(f.session.Key(), Q("00101"));
    EXPECT_EQ(f.session.SelectionState(), AdjustSession::kNothingSelected);
    EXPECT_EQ(f.session.SelectedKind(), AdjustSession::kNoButton);
}

TEST(AdjustSessionTest, TeacherModeMarksByTeacherAdjustAndNeverSelectsUnplaced) {
    SessionFixture f;
    f.session.ShowTeacher(Q("T02"));
    ASSERT_EQ(f.session.Unplaced().size(), 1);
    // In teacher mode the unplaced button is recorded as the kind, but no selection begins and
    // nothing is marked.
    f.session.ClickUnplaced(0, f.session.Unplaced()[0], false);
    EXPECT_EQ(f.session.SelectionState(), AdjustSession::kNothingSelected);
    EXPECT_EQ(f.session.SelectedKind(), AdjustSession::kUnplacedButton);
    EXPECT_TRUE(f.NoMarks());
    f.session.ClickCell(f.At(Mor(1, 2)));
    EXPECT_EQ(f.session.SelectionState(), AdjustSession::kGridSelected);
    CourseCheck reference(&f.doc);
    const jgCourseAll a = f.session.Cells()[f.At(Mor(1, 2))].lesson;
    // In teacher mode the reference is CheckTeacherAdjust rather than CheckSwapCells.
    for (const AdjustCell& c : f.session.Cells())
        EXPECT_EQ(c.mark, reference.CheckTeacherAdjust(a, c.lesson) == OkText() ? 2 : 3);
}

TEST(AdjustSessionTest, SwitchOffRemarksAtOnce) {
    SessionFixture f;
    // A subject-restriction record for 语文 of 00101 at day 4, morning 4. The assert below confirms
    // it makes that cell refused for L0001 while the switch is on.
    f.T().SubjectResKepai.Insert(jgSubjectResKepai{Mor(4, 4), 4, Q("00101"), Q("S01")});
    f.session.ShowBanji(Q("00101"));
    f.session.ClickCell(f.At(Mor(1, 1)));
    ASSERT_EQ(f.Mark(Mor(4, 4)), 3);
    // The checker fills the whole switch block. Only index 3 is changed, and it is written back
    // with SetSwitches.
    int32_t block[CourseCheck::kSwitchCount];
    f.session.Checker().GetSwitches(block);
    block[3] = 0;  // 科目是否可排
    // Marks are redone at once and the selection stays. The cell freed by the switch turns to 2,
    // while the teacher clash at day 3 stays 3.
    f.session.SetSwitches(block);
    EXPECT_EQ(f.session.Checker().check_subject_kepai, 0);
    EXPECT_EQ(f.session.SelectionState(), AdjustSession::kGridSelected);
    EXPECT_EQ(f.session.SelectedIndex(), f.At(Mor(1, 1)));
    EXPECT_EQ(f.Mark(Mor(4, 4)), 2);
    EXPECT_EQ(f.Mark(Mor(3, 1)), 3);
}

TEST(AdjustSessionTest, HoverExplainsOnlyWhileSelected) {
    SessionFixture f;
    f.session.ShowBanji(Q("00101"));
    // With nothing selected, hovering gives no reason at all.
    EXPECT_EQ(f.session.HoverReason(f.At(Mor(4, 4))), QString());
    f.session.ClickCell(f.At(Mor(1, 1)));
    // An allowed cell reads "OK". SourceLesson and HoveredLesson report the selected cell and the
    // hovered cell.
    EXPECT_EQ(f.session.HoverReason(f.At(Mor(4, 4))), Q("OK"));
    EXPECT_EQ(f.session.SourceLesson().id, Q("L0001"));
    EXPECT_EQ(f.session.HoveredLesson().ts, Mor(4, 4));
    const QString refused = f.session.HoverReason(f.At(Mor(3, 1)));
    EXPECT_TRUE(refused.contains(Q("原因:"))) << refused.toStdString();
}

TEST(AdjustSessionTest, MiniTablesFollowTheHover) {
    SessionFixture f;
    f.session.ShowBanji(Q("00101"));
    f.session.ClickCell(f.At(Mor(1, 1)));
    // Hovering the cell of L0002 gives T01 and T02 as the two mini-table teachers, with both
    // periods marked.
    f.session.HoverReason(f.At(Mor(1, 2)));
    MiniFollowUp m = f.session.FollowHover();
    EXPECT_TRUE(m.apply);
    EXPECT_EQ(m.first, Q("T01"));
    EXPECT_EQ(m.second, Q("T02"));
    EXPECT_EQ(m.marks.Count(), 2);
    f.session.HoverReason(f.At(Mor(1, 1)));  // its own cell: one period
    EXPECT_EQ(f.session.FollowHover().marks.Count(), 1);
    EXPECT_EQ(f.session.FollowHover().second, QString());

    // Teacher mode: the teacher of the other class at the period each lesson would move to.
    Put(f.doc, {Ordinary("L0005", "00102", "S02", "T04", Mor(2, 1))});
    f.session.ShowTeacher(Q("T01"));
    f.session.ClickCell(f.At(Mor(3, 1)));    // 00102
    f.session.HoverReason(f.At(Mor(2, 1)));  // 00101
    m = f.session.FollowHover();
    EXPECT_TRUE(m.emptyFirst);
    EXPECT_EQ(m.first, Q("T04"));
    EXPECT_EQ(m.second, QString());

    // With the option at 0, FollowHover no longer asks the view to change its mini tables.
    f.session.options.auto_xiaokebiao = 0;
    EXPECT_FALSE(f.session.FollowHover().apply);
}

TEST(AdjustSessionTest, ContextMenusAndCommands) {
    SessionFixture f;
    EXPECT_FALSE(f.session.ContextCell(0).openMenu);  // mode 0
    f.session.ShowBanji(Q("00101"));
    // An empty cell: highlighted while nothing is selected, no menu.
    EXPECT_FALSE(f.session.ContextCell(f.At(Mor(4, 4))).openMenu);
    EXPECT_EQ(f.session.SelectedIndex(), f.At(Mor(4, 4)));
    // Viewing a room from an empty cell opens no mini table.
    EXPECT_EQ(f.session.RunCommand(AdjustSession::kViewRoom).openMiniKind, 0);

    EXPECT_TRUE(f.session.ContextCell(f.At(Mor(1, 2))).openMenu);
    AdjustEffects e = f.session.RunCommand(AdjustSession::kViewTeacher);
    // For a lesson, the teacher command asks for mini kind 2 with that lesson's teacher; the class
    // command asks for the class.
    EXPECT_EQ(e.openMiniKind, 2);
    EXPECT_EQ(e.openMiniId, Q("T02"));
    EXPECT_EQ(f.session.RunCommand(AdjustSession::kViewBanji).openMiniId, Q("00101"));

    // Locking writes the record and announces 123 once.
    f.session.RunCommand(AdjustSession::kLockCourse);
    EXPECT_EQ(f.Stored("L0002").lock, 1);
    EXPECT_EQ(f.hints, std::vector<int>{123});
    f.session.ContextCell(f.At(Mor(1, 2)));
    f.session.RunCommand(AdjustSession::kUnlockCourse);
    EXPECT_EQ(f.Stored("L0002").lock, 0);

    f.session.ContextCell(f.At(Mor(1, 2)));
    // Besides returning the teacher for the view to select, the command switches the session
    // itself to teacher mode.
    e = f.session.RunCommand(AdjustSession::kGotoTeacher);
    EXPECT_EQ(e.selectTeacher, Q("T02"));
    EXPECT_EQ(f.session.Mode(), AdjustSession::kModeTeacher);

    // An unplaced lesson opens the menu but is never deleted.
    f.hints.clear();
    f.session.ShowBanji(Q("00101"));
    EXPECT_TRUE(f.session.ContextUnplaced(0, f.session.Unplaced()[0], false).openMenu);
    const int count = f.doc.current.CourseAll.Count();
    // The menu opened on an unplaced lesson. Deleting then changes no record and announces
    // nothing.
    f.session.RunCommand(AdjustSession::kDeleteInBanjiMode);
    EXPECT_EQ(f.doc.current.CourseAll.Count(), count);
    EXPECT_TRUE(f.hints.empty());
}

TEST(AdjustSessionTest, DeleteRemovesTheWholeLockedMergedCourse) {
    SessionFixture f;
    // A merged course H01 of T03 shared by 00101 and 00102, both halves locked at day 5, morning
    // 1.
    AddHebanke(f.doc, "H01", "T03", "S02", {"00101", "00102"});
    jgCourseAll a = Lesson("H0001", "00101", "S02", "T03", LessonKind::kMerged, Mor(5, 1), "H01");
    jgCourseAll b = Lesson("H0002", "00102", "S02", "T03", LessonKind::kMerged, Mor(5, 1), "H01");
    a.lock = b.lock = 1;
    Put(f.doc, {a, b});
    f.session.ShowBanji(Q("00101"));
    ASSERT_TRUE(f.session.ContextCell(f.At(Mor(5, 1))).openMenu);
    // Deleting from 00101 removes the half in 00102 as well, despite the locks, and announces 122
    // once.
    EXPECT_TRUE(f.session.RunCommand(AdjustSession::kDeleteInBanjiMode).refreshFloating);
    EXPECT_LT(f.doc.current.CourseAll.FindById(Q("H0001")), 0);
    EXPECT_LT(f.doc.current.CourseAll.FindById(Q("H0002")), 0);
    EXPECT_EQ(f.hints, std::vector<int>{122});
    EXPECT_EQ(f.session.Cells()[f.At(Mor(5, 1))].lesson.type, LessonKind::kNone);
}

TEST(AdjustSessionTest, LockingTheTimetableAnnouncesOnce) {
    SessionFixture f;
    f.session.ShowBanji(Q("00101"));
    // Only the lessons of the shown class are locked: L0004 of 00102 stays unlocked, and one 123
    // covers them all.
    f.session.LockCurrentTimetable();
    EXPECT_EQ(f.hints, std::vector<int>{123});
    EXPECT_EQ(f.Stored("L0001").lock, 1);
    EXPECT_EQ(f.Stored("L0004").lock, 0);
    f.hints.clear();
    f.session.UnlockCurrentTimetable();
    // Unlocking also announces exactly once.
    EXPECT_EQ(f.hints.size(), 1u);
    EXPECT_EQ(f.Stored("L0001").lock, 0);
}

TEST(AdjustSessionTest, ViewUpdateTests) {
    const struct Case {
        int hint;
        bool teacherList, reshow, banjiList, changes;
    } cases[] = {
        {15, true, false, false, true},  {17, true, true, false, true},     {11, false, true, true, true},
        {9, false, false, true, true},   {123, false, true, false, true},   {3, false, true, false, true},
        {251, false, true, false, true}, {130, false, false, false, true},  {131, false, true, false, true},
        {1, false, false, false, false}, {124, false, false, false, false},
    };
    // refreshFloating is checked against the reshow column because every case expects the two
    // flags to be equal. Hints 1 and 124 set no flag at all.
    for (const Case& c : cases) {
        const AdjustUpdate u = AdjustSession::OnUpdate(c.hint);
        EXPECT_EQ(u.fillTeacherList, c.teacherList) << c.hint;
        EXPECT_EQ(u.reshow, c.reshow) << c.hint;
        EXPECT_EQ(u.refreshFloating, c.reshow) << c.hint;
        EXPECT_EQ(u.fillBanjiList, c.banjiList) << c.hint;
        EXPECT_EQ(u.refreshChanges, c.changes) << c.hint;
    }
}

TEST(AdjustSessionTest, OptionsRoundTripAndDefaults) {
    QTemporaryDir dir;
    const QString path = dir.filePath(Q("course.ini"));
    // A missing file loads as the defaults.
    EXPECT_EQ(TiaokeXuanxiang::Load(path), TiaokeXuanxiang{});
    // The saved values load back equal.
    TiaokeXuanxiang o{0, 1};
    ASSERT_TRUE(o.Save(path));
    EXPECT_EQ(TiaokeXuanxiang::Load(path), o);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A non-numeric value followed by stray bytes makes Load give back the defaults rather than a
    // partial read.
    f.write("[tiaoke_xuanxiang]\nauto_xiaokebiao=abc\n\xff\xfe\x00garbage");
    f.close();
    EXPECT_EQ(TiaokeXuanxiang::Load(path), TiaokeXuanxiang{});
}

}  // namespace
}  // namespace quorvan
