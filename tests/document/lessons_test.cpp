// Lesson operations of the document: id allocation, the lock rule, the added-lessons set, the lesson
// groups, the timetable locks and the copy of lessons to other cells.

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "document/course_doc.h"
#include "tests/document/doc_fixture.h"
#include "tests/document/hint_recorder.h"

namespace quorvan {
namespace {

using fixture::Lesson;
using fixture::Q;

using Hints = std::vector<int>;
using Texts = std::vector<const char*>;

using fixture::L;

const Timeslice kLessonsMon1(1, 1, 1);
const Timeslice kLessonsMon2(1, 2, 1);

// The ids of a lesson set, greatest first.
QStringList Ids(const CourseAllSet& set) {
    QStringList ids;
    for (int i = 0; i < set.Count(); ++i) ids.append(set.GetAtInIdOrder(i).id);
    return ids;
}

jgCourseAll Stored(const CCourseDoc& doc, const char* id) {
    return doc.current.CourseAll.GetAtInIdOrder(doc.current.CourseAll.FindById(Q(id)));
}

// Places lessons straight into the current data (not through the document's operations).
void Place(CCourseDoc& doc, std::initializer_list<jgCourseAll> lessons) {
    for (const jgCourseAll& lesson : lessons) doc.MutableCurrent().CourseAll.Insert(lesson);
}

jgCourseAll Ordinary(const char* id, const char* banji = "00101", Timeslice ts = kLessonsMon1, int lock = 0) {
    return Lesson(id, banji, "yw", "t1", LessonKind::kOrdinary, ts, "", lock);
}

TEST(LessonIds, AllocationSkipsHeldIdsAndWidens) {
    struct Case {
        Texts current;
        Texts saved;
        const char* expected;
    };
    const Case cases[] = {
        {{}, {}, "00000"},
        {{"00012", "00007"}, {}, "00013"},
        {{"00003", "00001"}, {}, "00004"},                   // gaps are not filled
        {{"00013"}, {"00014", "00015"}, "00016"},            // ids of the last save stay reserved
        {{"00013"}, {"00013", "00020"}, "00014"},            // only held ids are skipped
        {{"99999"}, {}, "100000"},                           // wider from 100000 on
        {{"99999", "100000", "100001"}, {}, "100002"},       // "99999" stays first: count past used ids
        {{"abc"}, {}, "00001"},                              // a text that is no number reads as 0
        {{"2147483646"}, {"2147483647", "00000"}, "00001"},  // past the top the search wraps to 0
    };
    for (const Case& c : cases) {
        CCourseDoc doc;
        for (const char* id : c.current) doc.MutableCurrent().CourseAll.Insert(Ordinary(id));
        for (const char* id : c.saved) doc.MutableSaved().CourseAll.Insert(Ordinary(id));
        QString message;
        EXPECT_EQ(doc.NewCourseId(&message), Q(c.expected)) << c.expected;
        EXPECT_TRUE(message.isEmpty());
    }
}

TEST(LessonIds, ExhaustedRangeReturnsMessageAndAddsNothing) {
    for (const char* greatest : {"2147483647", "99999999999"}) {
        CCourseDoc doc;
        Place(doc, {Ordinary(greatest)});
        HintRecorder rec(doc);
        QString message;
        EXPECT_TRUE(doc.NewCourseId(&message).isEmpty());
        EXPECT_EQ(message, Q("\r\n写入课程失败:ID资源不够,请保存数据后再试试."));
        message.clear();
        EXPECT_FALSE(doc.AddCourse(1, 1, Ordinary("", "00102"), &message));
        EXPECT_FALSE(message.isEmpty());
        EXPECT_EQ(doc.current.CourseAll.Count(), 1);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(rec.Hints().empty());
    }
}

TEST(AddCourse, WithoutIdNeedsAllocation) {
    CCourseDoc doc;
    HintRecorder rec(doc);
    EXPECT_FALSE(doc.AddCourse(1, 0, Ordinary("")));
    EXPECT_EQ(doc.current.CourseAll.Count(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());

    EXPECT_TRUE(doc.AddCourse(1, 1, Ordinary("")));
    EXPECT_EQ(Ids(doc.current.CourseAll), L({"00000"}));
    EXPECT_EQ(Ids(doc.added_courses), L({"00000"}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(rec.Hints(), Hints{121});

    // A batch: fresh ids in order, one hint.
    rec.Reset();
    EXPECT_TRUE(doc.AddCourses({Ordinary("", "00101", kLessonsMon2), Ordinary("", "00102")}, 1));
    EXPECT_EQ(Ids(doc.current.CourseAll), L({"00002", "00001", "00000"}));
    EXPECT_EQ(Stored(doc, "00001").banji, Q("00101"));
    EXPECT_EQ(rec.Hints(), Hints{121});
}

// The scheduler's copy of its results: the lessons whose ids the added-lessons set lacks are placed
// with their ids as one AddCourse each would place them, ties and repeated ids included.
TEST(AddCourse, BatchKeepingIdsMatchesOneByOne) {
    CourseAllSet source;
    const char* ids[] = {"00009", "00008", "00007", "00007", "00005", "00004", "00004", "00003", ""};
    for (int i = 0; i < 9; ++i) {
        jgCourseAll l = Ordinary(ids[i], i % 2 ? "00101" : "00102", i % 3 ? kLessonsMon1 : kLessonsMon2);
        l.other_id = QString::number(i);  // tells equal-keyed lessons apart
        source.Insert(l);
    }
    auto prepared = [] {
        auto doc = std::make_unique<CCourseDoc>();
        doc->MutableSaved().CourseAll.Insert(Ordinary("00004"));  // in the baseline: not an added lesson
        doc->MutableCurrent().CourseAll.Insert(Ordinary("00002"));
        EXPECT_TRUE(doc->AddCourse(0, 0, Ordinary("00008", "00102", kLessonsMon2)));  // skipped below
        EXPECT_TRUE(doc->AddCourse(0, 0, Ordinary("00001", "00101")));
        doc->SetModifiedFlag(false);
        return doc;
    };
    auto one = prepared();
    int oneCount = 0;
    for (int i = 0; i < source.Count(); ++i) {
        const jgCourseAll l = source.GetAtInIdOrder(i);
        if (one->added_courses.FindById(l.id) < 0 && one->AddCourse(0, 0, l)) ++oneCount;
    }
    auto batch = prepared();
    HintRecorder rec(*batch);
    EXPECT_EQ(batch->AddCoursesKeepingIds(source, 1), oneCount);
    // Neither "00008", held, nor the second "00007", nor the lesson without id; "00004", in the
    // baseline, twice.
    EXPECT_EQ(oneCount, 6);
    EXPECT_EQ(rec.Hints(), Hints{121});
    EXPECT_TRUE(batch->IsModified());
    for (auto [a, b] : {std::pair{&one->current.CourseAll, &batch->current.CourseAll},
                        std::pair{&one->added_courses, &batch->added_courses}}) {
        ASSERT_EQ(a->Count(), b->Count());
        for (int i = 0; i < a->Count(); ++i) {
            EXPECT_EQ(a->GetAtInIdOrder(i), b->GetAtInIdOrder(i)) << i;
            EXPECT_EQ(a->GetAtInBanjiOrder(i), b->GetAtInBanjiOrder(i)) << i;
            EXPECT_EQ(a->GetAtInTeacherOrder(i), b->GetAtInTeacherOrder(i)) << i;
            EXPECT_EQ(a->GetAtInSubjectOrder(i), b->GetAtInSubjectOrder(i)) << i;
            EXPECT_EQ(a->GetAtInJiaoshiBanjiOrder(i), b->GetAtInJiaoshiBanjiOrder(i)) << i;
        }
    }

    // Nothing to place: nothing changes, the hint still goes out.
    auto empty = prepared();
    HintRecorder none(*empty);
    EXPECT_EQ(empty->AddCoursesKeepingIds(CourseAllSet(), 1), 0);
    EXPECT_FALSE(empty->IsModified());
    EXPECT_EQ(none.Hints(), Hints{121});
}

TEST(LockRule, StoredLockDecidesUnlessForced) {
    struct Case {
        int storedLock;
        int argumentLock;
        int force;
        bool removed;
    };
    const Case cases[] = {
        {1, 0, 0, false}, {1, 1, 0, false}, {1, 0, 1, true}, {0, 1, 0, true}, {0, 0, 0, true},
    };
    for (const Case& c : cases) {
        CCourseDoc doc;
        Place(doc, {Ordinary("00001", "00101", kLessonsMon1, c.storedLock)});
        HintRecorder rec(doc);
        EXPECT_EQ(doc.DeleteCourse(1, c.force, Ordinary("00001", "00101", kLessonsMon1, c.argumentLock)),
                  c.removed);
        EXPECT_EQ(doc.current.CourseAll.Count(), c.removed ? 0 : 1);
        EXPECT_EQ(doc.IsModified(), c.removed);
        EXPECT_EQ(rec.Hints(), c.removed ? Hints{122} : Hints{});
    }
}

TEST(LockRule, AbsentIdsChangeNothing) {
    CCourseDoc doc;
    Place(doc, {Ordinary("00001")});
    HintRecorder rec(doc);
    EXPECT_FALSE(doc.DeleteCourse(1, 1, Ordinary("00009")));
    EXPECT_FALSE(doc.ModifyCourse(Ordinary("00009"), 1));
    EXPECT_EQ(doc.current.CourseAll.Count(), 1);
    EXPECT_EQ(doc.added_courses.Count(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

TEST(LockRule, ClassCoursesKeepLockedOnesAndOtherClasses) {
    for (int force : {0, 1}) {
        CCourseDoc doc;
        Place(doc, {Ordinary("00001", "00101", kLessonsMon1), Ordinary("00002", "00101", kLessonsMon2, 1),
                    Lesson("00003", "00101", "sx", "t2", LessonKind::kMerged, Timeslice(2, 1, 1), "h1"),
                    Lesson("00004", "00102", "sx", "t2", LessonKind::kMerged, Timeslice(2, 1, 1), "h1")});
        HintRecorder rec(doc);
        doc.DeleteClassCourses(Q("00101"), force);
        EXPECT_EQ(Ids(doc.current.CourseAll), force ? L({"00004"}) : L({"00004", "00002"}));
        EXPECT_TRUE(rec.Hints().empty());
    }
}

TEST(AddedLessons, FollowAddDeleteAndModify) {
    CCourseDoc doc;
    Place(doc, {Ordinary("00001"), Ordinary("00002", "00102")});
    doc.MutableSaved().CourseAll = doc.MutableCurrent().CourseAll;
    doc.AddCourse(0, 1, Ordinary("", "00101", kLessonsMon2));  // "00003", new since the baseline
    const QStringList before = Ids(doc.added_courses);
    ASSERT_EQ(before, L({"00003"}));

    // A lesson added and deleted again leaves the set as it was.
    jgCourseAll added = Ordinary("", "00201");
    ASSERT_TRUE(doc.AddCourse(0, 1, added));
    EXPECT_EQ(Ids(doc.added_courses), L({"00004", "00003"}));
    added.id = Q("00004");
    ASSERT_TRUE(doc.DeleteCourse(0, 0, added));
    EXPECT_EQ(Ids(doc.added_courses), before);

    // A baseline lesson deleted and placed again (a move) does not enter the set.
    jgCourseAll moved = Stored(doc, "00001");
    ASSERT_TRUE(doc.DeleteCourse(0, 0, moved));
    moved.ts = Timeslice(3, 1, 1);
    ASSERT_TRUE(doc.AddCourse(0, 0, moved));
    EXPECT_EQ(Ids(doc.added_courses), before);
    EXPECT_TRUE(doc.ModifyCourse(moved, 0));
    EXPECT_EQ(Ids(doc.added_courses), before);

    // A modified added lesson is replaced in the set too; one missing there is put in.
    jgCourseAll changed = Stored(doc, "00003");
    changed.jintie = Q("j1");
    EXPECT_TRUE(doc.ModifyCourse(changed, 0));
    EXPECT_EQ(doc.added_courses.GetAtInIdOrder(0), changed);
    doc.MutableAddedCourses() = CourseAllSet{};
    EXPECT_TRUE(doc.ModifyCourse(changed, 0));
    EXPECT_EQ(Ids(doc.added_courses), L({"00003"}));
}

// Two alternate-week classes, a combined course of two classes and a merged-class teacher, all at
// Monday's first period, plus lessons elsewhere that no group reaches.
class LessonGroups : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture::SmallSchool(doc);
        AddDanshuangkeCourse(doc.MutableCurrent().tables.DanshuangKe,
                             fixture::Danshuangke("d1", {"00101", "00102"}, "ty", "t1", "t2"));
        AddZuhekeCourse(doc.MutableCurrent().tables.zuheke,
                        fixture::Zuheke("z1", {"00101", "00201"}, {{"t5", "yy"}}));
        Place(doc, {
                       Lesson("00001", "00101", "ty", "t1", LessonKind::kAlternate, kLessonsMon1, "d1"),
                       Lesson("00002", "00101", "ms", "t3", LessonKind::kOrdinary, kLessonsMon1),
                       Lesson("00003", "00102", "ty", "t2", LessonKind::kAlternate, kLessonsMon1, "d1"),
                       Lesson("00004", "00201", "sx", "t4", LessonKind::kOrdinary, kLessonsMon1, "", 1),
                       Lesson("00005", "00101", "ty", "t1", LessonKind::kAlternate, kLessonsMon2, "d1"),
                       Lesson("00006", "00102", "yw", "t4", LessonKind::kMerged, kLessonsMon2, "h1"),
                       Lesson("00007", "00201", "zx", "t4", LessonKind::kSelfStudy, kLessonsMon2),
                       Lesson("00008", "00101", "yw", "t1", LessonKind::kOrdinary, kLessonsMon2),
                   });
    }
    QStringList Locked() const {
        QStringList ids;
        for (int i = 0; i < doc.current.CourseAll.Count(); ++i) {
            const jgCourseAll l = doc.current.CourseAll.GetAtInIdOrder(i);
            if (l.lock) ids.append(l.id);
        }
        return ids;
    }
    CCourseDoc doc;
};

TEST_F(LessonGroups, DeleteGroupByKind) {
    struct Case {
        const char* id;
        int notify;
        Texts left;
        Hints hints;
    };
    const Case cases[] = {
        // merged: every lesson of the teacher in the cell, whatever its kind
        {"00006", 1, {"00008", "00005", "00004", "00003", "00002", "00001"}, {122}},
        // alternate-week: every lesson of the course's classes in the cell, locked ones too
        {"00001", 1, {"00008", "00007", "00006", "00005", "00004"}, {122}},
        {"00001", 0, {"00008", "00007", "00006", "00005", "00004"}, {}},
        // ordinary: the lesson alone, its own hint
        {"00008", 1, {"00007", "00006", "00005", "00004", "00003", "00002", "00001"}, {122}},
    };
    for (const Case& c : cases) {
        doc.ClearAllData();
        SetUp();
        CourseAllSet removed;
        HintRecorder rec(doc);
        doc.DeleteCourseGroup(c.notify, &removed, Stored(doc, c.id));
        EXPECT_EQ(Ids(doc.current.CourseAll), L(c.left)) << c.id;
        EXPECT_EQ(rec.Hints(), c.hints) << c.id;
        EXPECT_EQ(removed.Count() + doc.current.CourseAll.Count(), 8) << c.id;
    }
}

TEST_F(LessonGroups, CombinedGroupTakesEveryClassOfTheCourse) {
    Place(doc, {Lesson("00009", "00101", "yy", "t5", LessonKind::kCombined, Timeslice(3, 1, 1), "z1"),
                Lesson("00010", "00201", "yy", "t5", LessonKind::kCombined, Timeslice(3, 1, 1), "z1"),
                Lesson("00011", "00102", "yy", "t5", LessonKind::kOrdinary, Timeslice(3, 1, 1))});
    CourseAllSet collected;
    EXPECT_EQ(doc.CollectCourseGroup(Stored(doc, "00009"), collected), 1);
    EXPECT_EQ(Ids(collected), L({"00010", "00009"}));
    EXPECT_EQ(doc.current.CourseAll.Count(), 11);
    doc.DeleteCourseGroup(0, nullptr, Stored(doc, "00009"));
    EXPECT_EQ(doc.current.CourseAll.FindById(Q("00011")) >= 0, true);
    EXPECT_EQ(doc.current.CourseAll.Count(), 9);

    CourseAllSet none;
    EXPECT_EQ(doc.CollectCourseGroup(jgCourseAll{}, none), 0);
}

TEST_F(LessonGroups, LockTakesTheCourseUnlockOnlyTheOwnClass) {
    HintRecorder rec(doc);
    doc.LockCourse(1, Stored(doc, "00001"));
    // Class 00101 (00001, 00002) and class 00102 (00003) in the cell; 00004 stays locked.
    EXPECT_EQ(Locked(), L({"00004", "00003", "00002", "00001"}));
    EXPECT_EQ(rec.Hints(), (Hints{123, 123, 123, 123}));

    rec.Reset();
    doc.LockCourse(1, Stored(doc, "00001"));  // already locked: nothing
    EXPECT_TRUE(rec.Hints().empty());

    doc.UnlockCourse(1, Stored(doc, "00001"));
    EXPECT_EQ(Locked(), L({"00004", "00003"}));
    EXPECT_EQ(rec.Hints(), (Hints{123, 123}));
}

TEST_F(LessonGroups, AllowanceKindGoesToTheTeachersLessonsOfTheClass) {
    Place(doc, {Lesson("00012", "00101", "ty", "t1", LessonKind::kOrdinary, kLessonsMon1)});
    jgCourseAll lesson = Stored(doc, "00001");
    lesson.jintie = Q("j2");
    HintRecorder rec(doc);
    doc.SetCourseJintie(0, lesson);
    QStringList withJintie;
    for (int i = 0; i < doc.current.CourseAll.Count(); ++i) {
        const jgCourseAll l = doc.current.CourseAll.GetAtInIdOrder(i);
        if (l.jintie == Q("j2")) withJintie.append(l.id);
    }
    EXPECT_EQ(withJintie, L({"00012", "00001"}));  // class 00101, teacher t1, in the cell
    EXPECT_EQ(rec.Hints(), (Hints{123, 123}));     // announced even with notify 0

    rec.Reset();
    doc.SetCourseJintie(1, Stored(doc, "00008"));
    EXPECT_EQ(rec.Hints(), (Hints{123, 123}));
    rec.Reset();
    doc.SetCourseJintie(1, jgCourseAll{});
    EXPECT_TRUE(rec.Hints().empty());
}

TEST_F(LessonGroups, TimetableLocks) {
    jgTeacherInfo t4;
    t4.id = Q("t4");
    doc.MutableCurrent().tables.TeacherInfo.Insert(t4);
    HintRecorder rec(doc);

    doc.LockTimetable(Q("00101"), 1);
    // The class's lessons with their groups: the alternate-week lessons reach class 00102's lessons
    // in those cells.
    EXPECT_EQ(Locked(), L({"00008", "00006", "00005", "00004", "00003", "00002", "00001"}));
    EXPECT_TRUE(rec.Hints().empty());

    doc.UnlockTimetable(Q("00101"), 1);
    // Unlocking an alternate-week lesson frees only its own class: class 00102's lessons stay locked.
    EXPECT_EQ(Locked(), L({"00006", "00004", "00003"}));
    EXPECT_EQ(rec.Hints(), Hints{123});

    rec.Reset();
    doc.UnlockTimetable(Q("t4"), 2);
    EXPECT_EQ(Locked(), L({"00003"}));
    EXPECT_EQ(rec.Hints(), Hints{123});

    // A key naming no record, or another kind, changes nothing; unlocking still announces, unless the
    // key is empty.
    rec.Reset();
    doc.LockTimetable(Q("00999"), 1);
    doc.LockTimetable(Q("00101"), 4);
    doc.UnlockTimetable(Q("00102"), 3);
    doc.UnlockTimetable(QString(), 1);
    EXPECT_EQ(Locked(), L({"00003"}));
    EXPECT_EQ(rec.Hints(), Hints{123});
}

// A five-day week with two morning periods a day.
class CopyLessons : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture::SmallSchool(doc);
        for (int day = 1; day <= 5; ++day) {
            doc.MutableCurrent().SchoolInfo.xingqi_info.Insert(jgXingqiInfo{day, day, Q("d"), Q("d")});
            for (int period = 1; period <= 2; ++period)
                doc.MutableCurrent().SchoolInfo.timeslice_info.Insert(Timeslice(day, period, 1));
        }
        jgCourseAll source = Lesson("00001", "00101", "yw", "t1", LessonKind::kOrdinary, kLessonsMon1, "", 1);
        source.jintie = Q("j1");
        source.JiaoshiBanji = Q("r1");
        Place(doc, {source});
    }
    QStringList CellsOfClass(const char* banji) const {
        QStringList cells;
        const int first = doc.current.CourseAll.FindFirstBanji(Q(banji));
        if (first < 0) return cells;
        for (int i = first; i <= doc.current.CourseAll.FindLastBanji(Q(banji)); ++i)
            cells.append(QString::number(doc.current.CourseAll.GetAtInBanjiOrder(i).ts.Code()));
        return cells;
    }
    CCourseDoc doc;
};

TEST_F(CopyLessons, RepeatStepsByTheDayDistance) {
    struct Case {
        Timeslice from;
        Timeslice target;
        int repeat;
        Texts cells;  // of class 00101 afterwards
    };
    const Case cases[] = {
        {Timeslice(1, 1, 1), Timeslice(3, 2, 1), 2, {"111", "312", "512"}},  // position 6 is outside
        {Timeslice(3, 1, 1), Timeslice(1, 2, 1), 2, {"112", "311"}},         // position -2 is outside
        {Timeslice(1, 1, 1), Timeslice(1, 2, 1), 3, {"111", "112"}},         // same day: one target
        {Timeslice(1, 1, 1), Timeslice(2, 2, 1), 0, {"111", "212"}},
        {Timeslice(1, 1, 1), Timeslice(2, 5, 1), 0, {"111"}},   // not a school cell
        {Timeslice(1, 1, 1), Timeslice(2, 2, 1), -1, {"111"}},  // negative: nothing placed
    };
    for (const Case& c : cases) {
        doc.ClearAllData();
        SetUp();
        jgCourseAll source = Stored(doc, "00001");
        source.ts = c.from;
        doc.ModifyCourse(source, 0);
        HintRecorder rec(doc);
        EXPECT_EQ(doc.CopyCourses(Stored(doc, "00001"), c.target, c.repeat, 1), 1);
        EXPECT_EQ(CellsOfClass("00101"), L(c.cells)) << c.target.Code() << " x" << c.repeat;
        EXPECT_EQ(rec.Hints(), (Hints{121, 121}));
    }
}

TEST_F(CopyLessons, CopiesKeepLockAndAllowanceWithFreshIds) {
    ASSERT_EQ(doc.CopyCourses(Stored(doc, "00001"), Timeslice(2, 1, 1), 0, 0), 1);
    const jgCourseAll copy = Stored(doc, "00002");
    EXPECT_EQ(copy.ts, Timeslice(2, 1, 1));
    EXPECT_EQ(copy.lock, 1);
    EXPECT_EQ(copy.jintie, Q("j1"));
    EXPECT_EQ(copy.copy_flag, 1);
    EXPECT_EQ(Stored(doc, "00001").copy_flag, 0);
    EXPECT_EQ(Ids(doc.added_courses), L({"00002"}));
}

TEST_F(CopyLessons, OccupiedTargetsAreRefusedOthersStillCopied) {
    // Day 2: the class is busy; day 3: the teacher; day 4: the room; day 5 is free.
    jgCourseAll roomUser = Lesson("00011", "00102", "sx", "t9", LessonKind::kOrdinary, Timeslice(4, 1, 1));
    roomUser.JiaoshiBanji = Q("r1");
    Place(doc, {Lesson("00009", "00101", "sx", "t8", LessonKind::kOrdinary, Timeslice(2, 1, 1)),
                Lesson("00010", "00201", "sx", "t1", LessonKind::kOrdinary, Timeslice(3, 1, 1)), roomUser});
    HintRecorder rec(doc);
    EXPECT_EQ(doc.CopyCourses(Stored(doc, "00001"), Timeslice(2, 1, 1), 3, 0), 1);
    EXPECT_EQ(doc.current.CourseAll.Count(), 5);
    EXPECT_EQ(CellsOfClass("00101"), L({"111", "211", "511"}));
    EXPECT_TRUE(rec.Hints().empty());
}

TEST_F(CopyLessons, DoesNotStartWithoutKindOrWeekdays) {
    EXPECT_EQ(doc.CopyCourses(jgCourseAll{}, Timeslice(2, 1, 1), 0, 1), 0);
    EXPECT_EQ(doc.CopyCourses(Stored(doc, "00001"), Timeslice(9, 1, 1), 1, 1), 0);  // day 9 unknown
    doc.MutableCurrent().SchoolInfo.xingqi_info.Reset();
    HintRecorder rec(doc);
    EXPECT_EQ(doc.CopyCourses(Stored(doc, "00001"), Timeslice(2, 1, 1), 0, 1), 0);
    EXPECT_EQ(doc.current.CourseAll.Count(), 1);
    EXPECT_TRUE(rec.Hints().empty());
}

TEST(LessonQueries, TeacherTeachesGradeAndSubject) {
    CCourseDoc doc;
    fixture::SmallSchool(doc);
    Place(doc, {Lesson("00001", "00102", "yw", "t1", LessonKind::kOrdinary, kLessonsMon1),
                Lesson("00002", "00999", "sx", "t1", LessonKind::kOrdinary, kLessonsMon2)});
    EXPECT_EQ(doc.TeacherTeachesGrade(Q("t1"), Q("001")), 1);
    EXPECT_EQ(doc.TeacherTeachesGrade(Q("t1"), Q("002")), 0);
    EXPECT_EQ(doc.TeacherTeachesGrade(Q("t1"), QString()), 0);  // an unknown class has no grade
    EXPECT_EQ(doc.TeacherTeachesGrade(Q("t2"), Q("001")), 0);
    EXPECT_EQ(doc.TeacherHasCourse(Q("t1"), Q("sx")), 1);
    EXPECT_EQ(doc.TeacherHasCourse(Q("t1"), Q("ty")), 0);
}

}  // namespace
}  // namespace quorvan
