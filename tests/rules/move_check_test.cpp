// Moves into a class timetable: the part-of-day rule, locked and fixed occupants, the clearing of the
// target cell and its restoring, rooms, and the lessons each kind adds.

#include <gtest/gtest.h>

#include "document/hint_recorder.h"
#include "rules/rules_fixture.h"

namespace quorvan {
namespace {

using namespace rules_fixture;

const QString kOk = QStringLiteral("OK");

// What a check-only run must leave as it was.
struct Snapshot {
    QList<jgCourseAll> lessons;
    QList<QString> roomOrder;
    int added;
    bool modified;
    explicit Snapshot(const CCourseDoc& doc)
        : lessons(AllLessons(doc)),
          roomOrder(RoomOrderIds(doc)),
          added(doc.added_courses.Count()),
          modified(doc.IsModified()) {}
    bool operator==(const Snapshot&) const = default;
};

class MoveCheckTest : public ::testing::Test {
  protected:
    QString Move(jgCourseAll source, Timeslice at, int restore = 1, QList<jgCourseAll>* out = nullptr) {
        return f.check.CheckMoveInClassTimetable(source, restore, out, Occupant(source.banji, at));
    }
    // The record the view keeps for a cell: its first lesson, or an empty cell.
    jgCourseAll Occupant(const QString& banji, Timeslice at) {
        const int i = f.doc.current.CourseAll.FindFirstBanjiAt(banji, at);
        return i < 0 ? EmptyCell(banji.toUtf8().constData(), at)
                     : f.doc.current.CourseAll.GetAtInBanjiOrder(i);
    }
    jgCourseAll Unplaced(const char* banji, const char* subject, const char* teacher, int type = 1,
                         const char* course = "") {
        return Lesson("", banji, subject, teacher, type, Timeslice(0, 0, 0), course);
    }
    Fixture f;
};

TEST_F(MoveCheckTest, PartOfDayRuleComesFirst) {
    Put(f.doc, {Ordinary("00001", "00102", "S02", "T01", Zao(1, 1))});  // the teacher is busy there too
    EXPECT_EQ(Move(Unplaced("00101", "S01", "T01"), Zao(1, 1)), Q("正课只能安排在上午或下午时段!"));
    EXPECT_EQ(Move(Unplaced("00101", "S03", "T02"), Mor(1, 1)), Q("早读课只能安排在早读时段!"));
    EXPECT_EQ(Move(Unplaced("00101", "S04", "T02"), Aft(1, 1)), Q("晚自习只能安排在晚上时段!"));
    EXPECT_EQ(Move(Unplaced("00101", "S04", "T02"), Eve(1, 1)), kOk);
    // A kind-4 lesson has no part-of-day rule, whatever its subject.
    EXPECT_EQ(Move(Unplaced("00101", "S01", "", LessonKind::kSelfStudy), Zao(2, 1)), kOk);
    // Every subject of an alternate-week course is tested.
    AddDanshuangke(f.doc, "D1", {"00101"}, {{1, "T02", "S01"}, {2, "T03", "S03"}});
    EXPECT_EQ(Move(Unplaced("00101", "S01", "T02", LessonKind::kAlternate, "D1"), Mor(2, 1)),
              Q("早读课只能安排在早读时段!"));
    // A lesson kind outside 1 to 5 gives the empty text.
    EXPECT_TRUE(Move(Unplaced("00101", "S01", "T01", 7), Mor(2, 1)).isEmpty());
}

TEST_F(MoveCheckTest, LockedAndFixedOccupants) {
    jgCourseAll locked = Ordinary("00001", "00101", "S02", "T02", Mor(1, 1));
    locked.lock = 1;
    Put(f.doc, {locked, Ordinary("00002", "00101", "S02", "T02", Mor(1, 2))});
    f.T().SubjectResKepai.Insert(jgSubjectResKepai{Mor(1, 2), 2, Q("00101"), Q("S02")});
    EXPECT_EQ(Move(Unplaced("00101", "S01", "T01"), Mor(1, 1)), Q("当前课程被锁定"));
    EXPECT_EQ(Move(Unplaced("00101", "S01", "T01"), Mor(1, 2)),
              Q("一年级1班 数学  星期一上午第2节\r\n原因: 固定课不能调整"));
    // The part-of-day rule comes before the occupants; a locked occupant before a fixed one.
    EXPECT_EQ(Move(Unplaced("00101", "S03", "T01"), Mor(1, 1)), Q("早读课只能安排在早读时段!"));
    f.T().SubjectResKepai.Insert(jgSubjectResKepai{Mor(1, 1), 2, Q("00101"), Q("S02")});
    EXPECT_EQ(Move(Unplaced("00101", "S01", "T01"), Mor(1, 1)), Q("当前课程被锁定"));
    f.check.check_lock = 0;
    f.check.check_guding = 0;
    const Snapshot before(f.doc);
    EXPECT_EQ(Move(Unplaced("00101", "S01", "T01"), Mor(1, 1)), kOk);
    EXPECT_EQ(Move(Unplaced("00101", "S01", "T01"), Mor(1, 2)), kOk);
    EXPECT_TRUE(Snapshot(f.doc) == before);
}

TEST_F(MoveCheckTest, LockedOccupantWinsOverFixedOneInAnyClassOrder) {
    AddHebanke(f.doc, "H1", "T01", "S01", {"00101", "00102", "00103"});
    f.T().SubjectResKepai.Insert(jgSubjectResKepai{Mor(1, 1), 2, Q("00101"), Q("S02")});
    f.T().SubjectResKepai.Insert(jgSubjectResKepai{Mor(1, 1), 2, Q("00103"), Q("S02")});
    jgCourseAll locked = Ordinary("00002", "00102", "S02", "T03", Mor(1, 1));
    locked.lock = 1;
    Put(f.doc, {Ordinary("00001", "00101", "S02", "T02", Mor(1, 1)), locked,
                Ordinary("00003", "00103", "S02", "T04", Mor(1, 1))});
    const Snapshot before(f.doc);
    EXPECT_EQ(Move(Unplaced("00101", "S01", "T01", LessonKind::kMerged, "H1"), Mor(1, 1)),
              Q("当前课程被锁定"));
    EXPECT_TRUE(Snapshot(f.doc) == before);
    // Without the locked lesson, the last fixed occupant's text stands.
    f.check.check_lock = 0;
    EXPECT_EQ(Move(Unplaced("00101", "S01", "T01", LessonKind::kMerged, "H1"), Mor(1, 1)),
              Q("一年级3班 数学  星期一上午第1节\r\n原因: 固定课不能调整"));
    EXPECT_TRUE(Snapshot(f.doc) == before);
}

TEST_F(MoveCheckTest, CheckOnlyLeavesTheDocumentUntouched) {
    // A merged-class occupant in one room: its lessons share the room-order key of the cell.
    AddHebanke(f.doc, "H9", "T02", "S02", {"00101", "00102", "00103"});
    for (const char* id : {"00011", "00012", "00013"}) {
        jgCourseAll l = Lesson(id, QString(Q("0010") + Q(id).right(1)).toUtf8().constData(), "S02", "T02",
                               LessonKind::kMerged, Mor(1, 1), "H9");
        l.JiaoshiBanji = Q("K0102");
        Put(f.doc, {l});
    }
    f.doc.MutableCurrent().CourseAll.Insert(Ordinary("00020", "00102", "S01", "T01", Mor(1, 2)));
    f.doc.MutableAddedCourses().Insert(Ordinary("00020", "00102", "S01", "T01", Mor(1, 2)));
    f.T().TeacherResKepai.Insert(jgTeacherResKepai{Mor(1, 1), 4, Q("T04")});
    HintRecorder hints(f.doc);
    for (bool modified : {false, true}) {
        f.doc.SetModifiedFlag(modified);
        const Snapshot before(f.doc);
        EXPECT_EQ(Move(Unplaced("00101", "S01", "T01"), Mor(1, 1)), kOk);  // accepted over the group
        EXPECT_EQ(Move(Unplaced("00102", "S01", "T03"), Mor(1, 2)), kOk);  // over an added lesson
        EXPECT_NE(Move(Unplaced("00101", "S01", "T04"), Mor(1, 1)), kOk);  // refused after clearing
        jgCourseAll source = Unplaced("00101", "S01", "T04");
        EXPECT_NE(f.check.CheckMoveInClassTimetable(source, 0, nullptr, Occupant(Q("00101"), Mor(1, 1))), kOk)
            << "a refused placing run puts the group back too";
        EXPECT_TRUE(Snapshot(f.doc) == before) << "modified " << modified;
    }
    EXPECT_TRUE(hints.Hints().empty());
}

TEST_F(MoveCheckTest, PlacingTakesTheWholeOccupyingGroupOut) {
    AddHebanke(f.doc, "H9", "T02", "S02", {"00101", "00102"});
    Put(f.doc, {Lesson("00011", "00101", "S02", "T02", LessonKind::kMerged, Mor(1, 1), "H9"),
                Lesson("00012", "00102", "S02", "T02", LessonKind::kMerged, Mor(1, 1), "H9"),
                Ordinary("00020", "00103", "S02", "T03", Mor(2, 1))});
    HintRecorder hints(f.doc);
    EXPECT_EQ(f.check.PlaceLesson(1, Unplaced("00101", "S01", "T01"), Occupant(Q("00101"), Mor(1, 1))), kOk);
    EXPECT_EQ(hints.Hints(), std::vector<int>{123});
    const QList<jgCourseAll> all = AllLessons(f.doc);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].banji, Q("00101"));
    EXPECT_EQ(all[0].subject, Q("S01"));
    EXPECT_EQ(all[0].ts, Mor(1, 1));
    EXPECT_EQ(all[0].id, Q("00021"));  // the next free lesson id
    EXPECT_TRUE(f.doc.IsModified());
    // A refused placement adds nothing and changes nothing.
    const Snapshot before(f.doc);
    EXPECT_EQ(f.check.PlaceLesson(1, Unplaced("00102", "S01", "T01"), Occupant(Q("00102"), Mor(1, 1))),
              Q("张老师 不满足  星期一上午第1节\r\n原因: 教师已排"));
    EXPECT_TRUE(Snapshot(f.doc) == before);
}

TEST_F(MoveCheckTest, OrdinaryLessonRooms) {
    // 00102 has 45 pupils: the laboratory of 40 is too small, that of 50 is taken.
    jgCourseAll taken = Ordinary("00001", "00103", "S06", "T03", Mor(1, 1));
    taken.JiaoshiBanji = Q("K0102");
    Put(f.doc, {taken, Ordinary("00002", "00101", "S02", "T01", Mor(1, 1))});
    EXPECT_EQ(Move(Unplaced("00102", "S06", "T01"), Mor(1, 1)),
              Q("当前课节找不到合适的教室班级\r\n教室类别:实验室"));  // even though the teacher is busy
    QList<jgCourseAll> out;
    jgCourseAll source = Unplaced("00102", "S06", "T02");
    EXPECT_EQ(f.check.CheckMoveInClassTimetable(source, 1, &out, EmptyCell("00102", Mor(1, 2))), kOk);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].JiaoshiBanji, Q("K0102"));
    EXPECT_EQ(out[0].ts, Mor(1, 2));
    EXPECT_EQ(source.JiaoshiBanji, Q("K0102"));  // the source record keeps the choice
    // A venue excluded at the cell is skipped while its switch is on.
    f.T().changdi_res_kepai.Add(Q("K0102"), Mor(1, 2));
    EXPECT_NE(Move(Unplaced("00102", "S06", "T02"), Mor(1, 2)), kOk);
    f.check.check_changdi_kepai = 0;
    EXPECT_EQ(Move(Unplaced("00102", "S06", "T02"), Mor(1, 2)), kOk);
    // A subject that needs no room kind is placed without a room.
    jgCourseAll plain = Unplaced("00102", "S01", "T02");
    plain.JiaoshiBanji = Q("K0101");
    EXPECT_EQ(f.check.CheckMoveInClassTimetable(plain, 1, &out, EmptyCell("00102", Mor(1, 3))), kOk);
    EXPECT_TRUE(out[0].JiaoshiBanji.isEmpty());
}

TEST_F(MoveCheckTest, WithEverySwitchOffTheBusyTestsRemain) {
    f.check.SetAllSwitches(0);
    Put(f.doc, {Ordinary("00001", "00102", "S02", "T01", Mor(1, 1))});
    EXPECT_EQ(Move(Unplaced("00101", "S01", "T01"), Mor(1, 1)),
              Q("张老师 不满足  星期一上午第1节\r\n原因: 教师已排"));
    AddZuheke(f.doc, "Z1", {"00101", "00103"}, {{"T02", "S01"}});
    QList<jgCourseAll> out;
    EXPECT_EQ(f.check.CheckMoveZuheke(&out, Unplaced("00101", "S01", "T02", 5, "Z1"),
                                      EmptyCell("00101", Mor(1, 1))),
              kOk);
    Put(f.doc, {Ordinary("00002", "00103", "S02", "T03", Mor(1, 2))});
    EXPECT_EQ(f.check.CheckMoveZuheke(&out, Unplaced("00101", "S01", "T02", 5, "Z1"),
                                      EmptyCell("00101", Mor(1, 2))),
              Q("一年级3班  不满足  星期一上午第2节\r\n原因: 班级已排"));
    EXPECT_EQ(f.check.CheckMoveZuheke(&out, Unplaced("00101", "S01", "T01", 5, "Z1"),
                                      EmptyCell("00101", Mor(1, 1))),
              kOk);  // the member's teacher, not the source's, is tested
}

TEST_F(MoveCheckTest, MergedClassRooms) {
    AddHebanke(f.doc, "H1", "T01", "S06", {"00101", "00102"}, "K01");
    jgCourseAll a = Ordinary("00001", "00103", "S02", "T03", Mor(1, 1));
    a.JiaoshiBanji = Q("K0101");
    jgCourseAll b = Ordinary("00002", "00103", "S02", "T04", Mor(1, 2));
    b.JiaoshiBanji = Q("K0102");
    Put(f.doc, {a, b});
    a.JiaoshiBanji = Q("K0102");  // a second lesson of the class outside the course
    a.id = Q("00004");
    a.teacher = Q("T02");
    Put(f.doc, {a});
    EXPECT_EQ(Move(Unplaced("00101", "S06", "T01", LessonKind::kMerged, "H1"), Mor(1, 1)),
              Q("找不到合适的教室班级(场地)"));
    // Only the small laboratory is free: a merged class takes it whatever its size (45 + 40 pupils).
    QList<jgCourseAll> out;
    jgCourseAll source = Unplaced("00101", "S06", "T01", LessonKind::kMerged, "H1");
    EXPECT_EQ(f.check.CheckMoveInClassTimetable(source, 1, &out, EmptyCell("00101", Mor(1, 2))), kOk);
    ASSERT_EQ(out.size(), 2);
    for (const jgCourseAll& l : out) {
        EXPECT_EQ(l.JiaoshiBanji, Q("K0101"));
        EXPECT_EQ(l.type, LessonKind::kMerged);
        EXPECT_EQ(l.hebanid, Q("H1"));
        EXPECT_TRUE(l.id.isEmpty());
    }
    EXPECT_EQ(out[0].banji, Q("00101"));
    EXPECT_EQ(out[1].banji, Q("00102"));
}

TEST_F(MoveCheckTest, AlternateWeekEntriesAndWeekSides) {
    AddDanshuangke(f.doc, "D1", {"00101", "00102"}, {{1, "T01", "S01"}, {2, "T02", "S02"}});
    // T01 teaches a double-week lesson at the cell: free for the single week.
    jgCourseAll other = Lesson("00001", "00103", "S02", "T01", LessonKind::kAlternate, Mor(1, 1), "D2");
    other.ds = 2;
    Put(f.doc, {other, Ordinary("00002", "00103", "S02", "T01", Mor(1, 2))});
    QList<jgCourseAll> out;
    jgCourseAll source = Unplaced("00101", "S01", "T01", LessonKind::kAlternate, "D1");
    EXPECT_EQ(f.check.CheckMoveInClassTimetable(source, 1, &out, EmptyCell("00101", Mor(1, 1))), kOk);
    // Two entries and two classes: four lessons, those of the last entry (数学, double week) first.
    ASSERT_EQ(out.size(), 4);
    const char* expected[][3] = {
        {"S02", "00101", "2"}, {"S02", "00102", "2"}, {"S01", "00101", "1"}, {"S01", "00102", "1"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(out[i].subject, Q(expected[i][0]));
        EXPECT_EQ(out[i].banji, Q(expected[i][1]));
        EXPECT_EQ(out[i].ds, Q(expected[i][2]).toInt());
        EXPECT_EQ(out[i].DanshuangID, Q("D1"));
        EXPECT_EQ(out[i].other_id, Q("D1"));
    }
    EXPECT_EQ(Move(Unplaced("00101", "S01", "T01", LessonKind::kAlternate, "D1"), Mor(1, 2)),
              Q("张老师 不满足  星期一上午第2节\r\n原因: 教师已排"));
}

TEST_F(MoveCheckTest, CombinedMembersAndRooms) {
    AddZuheke(f.doc, "Z1", {"00101", "00102", "00103"},
              {{"T01", "S01", "K01", 40}, {"T02", "S02", "K01", 40}});
    AddZuheke(f.doc, "Z2", {"00101", "00102"}, {{"T01", "S01", "K01", 40}, {"T02", "S02", "K01", 40}});
    QList<jgCourseAll> out;
    jgCourseAll source = Unplaced("00101", "S01", "T01", LessonKind::kCombined, "Z1");
    EXPECT_EQ(f.check.CheckMoveInClassTimetable(source, 1, &out, EmptyCell("00101", Mor(1, 1))), kOk);
    ASSERT_EQ(out.size(), 6);  // member by member, each in every class
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(out[i].teacher, Q(i < 3 ? "T01" : "T02"));
        EXPECT_EQ(out[i].banji, Q(i % 3 == 0 ? "00101" : i % 3 == 1 ? "00102" : "00103"));
        EXPECT_EQ(out[i].other_id, Q("Z1"));
    }
    // Rooms chosen for an earlier member are not excluded for a later one: with one laboratory free,
    // both members get it.
    jgCourseAll busy = Ordinary("00001", "00103", "S02", "T03", Mor(1, 2));
    busy.JiaoshiBanji = Q("K0101");
    Put(f.doc, {busy});
    source = Unplaced("00101", "S01", "T01", LessonKind::kCombined, "Z2");
    EXPECT_EQ(f.check.CheckMoveInClassTimetable(source, 1, &out, EmptyCell("00101", Mor(1, 2))), kOk);
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(out[0].JiaoshiBanji, Q("K0102"));
    EXPECT_EQ(out[3].JiaoshiBanji, Q("K0102"));
}

TEST_F(MoveCheckTest, RandomRoomOrderFollowsTheSeed) {
    for (int n = 3; n <= 8; ++n) {
        jgJiaoshiBanjiInfo room;
        room.id = Q("K010") + QString::number(n);
        room.jiaoshi = Q("K01");
        f.T().JiaoshiBanjiInfo.Insert(room);
    }
    AddHebanke(f.doc, "H1", "T01", "S06", {"00101"}, "K01");
    auto rooms = [&](uint32_t seed) {
        f.check.SeedRandom(seed);
        QList<QString> chosen;
        for (int i = 0; i < 6; ++i) {
            QList<jgCourseAll> out;
            jgCourseAll source = Unplaced("00101", "S06", "T01", LessonKind::kMerged, "H1");
            f.check.CheckMoveInClassTimetable(source, 1, &out, EmptyCell("00101", Mor(1, 1)));
            chosen.append(out.value(0).JiaoshiBanji);
        }
        return chosen;
    };
    const QList<QString> first = rooms(7);
    EXPECT_EQ(rooms(7), first);
    EXPECT_NE(rooms(8), first);
    EXPECT_GT(QSet<QString>(first.begin(), first.end()).size(), 1);
}

TEST_F(MoveCheckTest, LessonsOfMissingCoursesAreRefused) {
    Put(f.doc, {Ordinary("00001", "00101", "S02", "T02", Mor(1, 1))});
    AddHebanke(f.doc, "H1", "T01", "S01", {});
    const Snapshot before(f.doc);
    struct Case {
        int type;
        const char* course;
        const char* text;
    } cases[] = {
        {LessonKind::kMerged, "HX", "找不到该课程所属的合班课!"},
        {LessonKind::kMerged, "H1", "找不到该课程所属的合班课!"},  // a course without classes
        {LessonKind::kAlternate, "DX", "找不到该课程所属的单双周课!"},
        {LessonKind::kCombined, "ZX", "找不到该课程所属的组合课!"},
    };
    for (const Case& c : cases) {
        QList<jgCourseAll> out;
        jgCourseAll source = Unplaced("00101", "S01", "T01", c.type, c.course);
        EXPECT_EQ(f.check.CheckMoveInClassTimetable(source, 0, &out, Occupant(Q("00101"), Mor(1, 1))),
                  Q(c.text));
        EXPECT_TRUE(out.isEmpty());
        EXPECT_EQ(f.check.PlaceLesson(1, source, Occupant(Q("00101"), Mor(1, 1))), Q(c.text));
    }
    EXPECT_TRUE(Snapshot(f.doc) == before);
    jgCourseAll source = Unplaced("00101", "S01", "T01", LessonKind::kAlternate, "DX");
    EXPECT_EQ(f.check.CheckMoveDanshuangke(source, nullptr, EmptyCell("00101", Mor(1, 1))),
              Q("找不到该课程所属的单双周课!"));
}

}  // namespace
}  // namespace quorvan
