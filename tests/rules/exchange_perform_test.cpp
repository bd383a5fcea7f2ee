// Carrying out an exchange of two cells of a class timetable, and the checks leaving the document
// untouched.

#include <gtest/gtest.h>

#include <algorithm>

#include "document/hint_recorder.h"
#include "rules/exchange_fixture.h"

namespace quorvan {
namespace {

using namespace exchange_fixture;

// Collects every stored id and sorts them, so a before/after comparison shows whether a lesson was
// added or removed, whatever order the store keeps.
QStringList SortedIds(const Fixture& f) {
    QStringList ids;
    for (const jgCourseAll& c : AllLessons(f.doc)) ids.append(c.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Returns a copy with room, lock and ds replaced; the defaults reset lock and ds to 0 even if the
// built lesson had other values.
jgCourseAll With(jgCourseAll c, const char* room, int lock = 0, int ds = 0) {
    c.JiaoshiBanji = Q(room);
    c.lock = lock;
    c.ds = ds;
    return c;
}

// Two ordinary lessons of one class are exchanged with `check_lock` off, so the lesson locked at
// kP still moves. Only the two cells change: each lesson keeps its room and lock and takes the
// other's time. The lesson of 00102 at kQ stays where it is.
TEST(ExchangePerform, TwoOrdinaryLessonsChangeOnlyTheirCells) {
    Fixture f;
    f.check.check_lock = 0;  // a locked lesson the check lets through moves like any other
    const jgCourseAll a = With(Ordinary("00001", "00101", "S01", "T01", kP), "K0101", 1);
    const jgCourseAll b = With(Ordinary("00002", "00101", "S02", "T02", kQ), "K0102");
    Put(f.doc, {a, b, Ordinary("00003", "00102", "S01", "T03", kQ)});
    // Taken before the exchange, so the comparison below can prove that the exchange only updates
    // existing lessons and adds or removes none.
    const QStringList before = SortedIds(f);

    // The first argument is the hint flag seen in the hint test below: 0 asks for no hint.
    f.check.SwapInClassTimetable(0, a, b);

    // The expected lessons are the originals with only ts exchanged; comparing whole lessons also
    // checks that room and lock did not travel.
    jgCourseAll movedA = a;
    movedA.ts = kQ;
    jgCourseAll movedB = b;
    movedB.ts = kP;
    EXPECT_EQ(Stored(f, "00001"), movedA);
    EXPECT_EQ(Stored(f, "00002"), movedB);
    EXPECT_EQ(SortedIds(f), before);
    EXPECT_TRUE(f.doc.IsModified());
}

// The empty cell is given as the source and the kind-4 lesson as the target. The count staying at
// 1 and the id 00007 still being found show that the lesson is moved, not copied under a new id.
TEST(ExchangePerform, Kind4LessonIntoAnEmptyCellKeepsItsId) {
    Fixture f;
    const jgCourseAll k = Lesson("00007", "00101", "S05", "", LessonKind::kSelfStudy, kP);
    Put(f.doc, {k});
    f.check.SwapInClassTimetable(0, EmptyCell("00101", kQ), k);
    EXPECT_EQ(f.doc.current.CourseAll.Count(), 1);
    EXPECT_EQ(Stored(f, "00007").ts, kQ);
}

// At kQ each of the three classes holds its lesson of H01. At kP, 00101 holds an ordinary lesson,
// 00102 a kind-4 lesson and 00103 nothing.
TEST(ExchangePerform, MergedLessonMovesInEveryClassAndTheClassesLessonsComeBack) {
    Fixture f;
    AddHebanke(f.doc, "H01", "T03", "S02", {"00101", "00102", "00103"});
    Put(f.doc, {Lesson("00011", "00101", "S02", "T03", LessonKind::kMerged, kQ, "H01"),
                Lesson("00012", "00102", "S02", "T03", LessonKind::kMerged, kQ, "H01"),
                Lesson("00013", "00103", "S02", "T03", LessonKind::kMerged, kQ, "H01"),
                Ordinary("00001", "00101", "S01", "T01", kP),
                Lesson("00002", "00102", "S05", "", LessonKind::kSelfStudy, kP)});
    // The ordinary lesson of the shown class is the source; 00103 is free at that time.
    f.check.SwapInClassTimetable(0, Stored(f, "00001"), Stored(f, "00011"));
    // Every lesson of the course moves to kP, not only the one in the class the exchange was
    // started from.
    for (const char* id : {"00011", "00012", "00013"}) EXPECT_EQ(Stored(f, id).ts, kP) << id;
    EXPECT_EQ(Stored(f, "00001").ts, kQ);
    // The kind-4 lesson of 00102, a class not on the shown timetable, is carried back to kQ just
    // like 00101's own lesson.
    EXPECT_EQ(Stored(f, "00002").ts, kQ);
    // 00103 had nothing at kP, so nothing comes back for it and kQ stays empty there.
    EXPECT_FALSE(f.doc.current.CourseAll.HasBanjiAt(Q("00103"), kQ));
    // Five lessons before and after: no lesson is made up for 00103.
    EXPECT_EQ(f.doc.current.CourseAll.Count(), 5);
}

TEST(ExchangePerform, AlternateWeekCellAndKind4LessonMoveInEveryClassFromEitherSide) {
    // Both argument orders are run, because the alternate-week course must move as a whole
    // whichever side it is on.
    for (const bool alternateFirst : {true, false}) {
        SCOPED_TRACE(alternateFirst ? "alternate-week source" : "kind-4 source");
        Fixture f;
        // D01 spans two classes with two entries, ds 1 and ds 2. Each class holds one lesson per
        // entry at kP, and one kind-4 lesson at kQ.
        AddDanshuangke(f.doc, "D01", {"00101", "00102"}, {{1, "T03", "S01"}, {2, "T04", "S02"}});
        Put(f.doc, {With(Lesson("00021", "00101", "S01", "T03", LessonKind::kAlternate, kP, "D01"), "", 0, 1),
                    With(Lesson("00022", "00101", "S02", "T04", LessonKind::kAlternate, kP, "D01"), "", 0, 2),
                    With(Lesson("00023", "00102", "S01", "T03", LessonKind::kAlternate, kP, "D01"), "", 0, 1),
                    With(Lesson("00024", "00102", "S02", "T04", LessonKind::kAlternate, kP, "D01"), "", 0, 2),
                    Lesson("00031", "00101", "S05", "", LessonKind::kSelfStudy, kQ),
                    Lesson("00032", "00102", "S05", "", LessonKind::kSelfStudy, kQ)});
        const jgCourseAll alternate = Stored(f, "00021");
        const jgCourseAll zixi = Stored(f, "00031");
        // The check is required to allow the exchange first, so the moves asserted below come from
        // a performed exchange rather than a refused one.
        ASSERT_EQ(alternateFirst ? f.check.CheckSwapCells(alternate, zixi)
                                 : f.check.CheckSwapCells(zixi, alternate),
                  QStringLiteral("OK"));
        if (alternateFirst)
            f.check.SwapInClassTimetable(0, alternate, zixi);
        else
            f.check.SwapInClassTimetable(0, zixi, alternate);
        for (const char* id : {"00021", "00022", "00023", "00024"}) EXPECT_EQ(Stored(f, id).ts, kQ) << id;
        for (const char* id : {"00031", "00032"}) EXPECT_EQ(Stored(f, id).ts, kP) << id;
        // Six lessons before and after: the exchange only changes times.
        EXPECT_EQ(f.doc.current.CourseAll.Count(), 6);
    }
}

// Z01 spans 00101 and 00102 with two lessons each at kP, and each class has an ordinary lesson at
// kQ. Starting from 00101's ordinary lesson moves all four combined lessons to kQ and brings both
// ordinary lessons to kP.
TEST(ExchangePerform, CombinedCellAndOrdinaryLessonMoveInEveryClass) {
    Fixture f;
    AddZuheke(f.doc, "Z01", {"00101", "00102"}, {{"T03", "S01"}, {"T04", "S02"}});
    Put(f.doc, {Lesson("00041", "00101", "S01", "T03", LessonKind::kCombined, kP, "Z01"),
                Lesson("00042", "00101", "S02", "T04", LessonKind::kCombined, kP, "Z01"),
                Lesson("00043", "00102", "S01", "T03", LessonKind::kCombined, kP, "Z01"),
                Lesson("00044", "00102", "S02", "T04", LessonKind::kCombined, kP, "Z01"),
                Ordinary("00051", "00101", "S01", "T01", kQ), Ordinary("00052", "00102", "S02", "T02", kQ)});
    f.check.SwapInClassTimetable(0, Stored(f, "00051"), Stored(f, "00041"));
    for (const char* id : {"00041", "00042", "00043", "00044"}) EXPECT_EQ(Stored(f, id).ts, kQ) << id;
    for (const char* id : {"00051", "00052"}) EXPECT_EQ(Stored(f, id).ts, kP) << id;
}

// With flag 1 exactly one hint, code 123, is sent after the exchange; with 0 no hint is sent.
TEST(ExchangePerform, OneHintAfterTheExchangeOnlyWhenAsked) {
    for (const int notify : {0, 1}) {
        Fixture f;
        const jgCourseAll a = Ordinary("00001", "00101", "S01", "T01", kP);
        const jgCourseAll b = Ordinary("00002", "00101", "S02", "T02", kQ);
        Put(f.doc, {a, b});
        HintRecorder hints(f.doc);
        f.check.SwapInClassTimetable(notify, a, b);
        EXPECT_EQ(hints.Hints(), notify ? std::vector<int>{123} : std::vector<int>{});
    }
}

// Exchanges refused by the check, each leaving the document exactly as it was: no lesson changed,
// no modified flag, no hint.
TEST(ExchangePerform, RefusedExchangesChangeNothing) {
    struct Case {
        const char* name;
        // Builds the document in the fixture and returns the source and target cells handed to the
        // check and the exchange.
        std::function<std::pair<jgCourseAll, jgCourseAll>(Fixture&)> setUp;
        const char* answer;
    };
    const Case cases[] = {
        {"locked source",
         [](Fixture& f) {
             const jgCourseAll a = With(Ordinary("00001", "00101", "S01", "T01", kP), "", 1);
             const jgCourseAll b = Ordinary("00002", "00101", "S02", "T02", kQ);
             Put(f.doc, {a, b});
             return std::pair{a, b};
         },
         "一年级1班 语文 星期一上午第2节 不满足  星期三下午第1节\r\n原因:  课程被锁定"},
        // The merged-class course lists no class: the teacher's lessons in the cell must all stay.
        {"merged-class course without classes",
         [](Fixture& f) {
             // The course is added with an empty class list. Lesson 00012 has the same teacher T03
             // at kP but sits in 00103, a class outside the course, and it must not be moved.
             AddHebanke(f.doc, "H01", "T03", "S02", {});
             const jgCourseAll m = Lesson("00011", "00101", "S02", "T03", LessonKind::kMerged, kP, "H01");
             Put(f.doc, {m, Ordinary("00012", "00103", "S01", "T03", kP)});
             return std::pair{m, EmptyCell("00101", kQ)};
         },
         "找不到该课程所属的合班课!"},
        {"combined course gone",
         [](Fixture& f) {
             // Z09 is never added, so the lookup of the combined course fails.
             const jgCourseAll z = Lesson("00041", "00101", "S01", "T03", LessonKind::kCombined, kP, "Z09");
             const jgCourseAll o = Ordinary("00051", "00101", "S02", "T01", kQ);
             Put(f.doc, {z, o});
             return std::pair{o, z};
         },
         "找不到该课程所属的组合课!"},
        {"alternate-week course gone",
         [](Fixture& f) {
             // D09 is never added, so the alternate-week course cannot be found.
             const jgCourseAll d = Lesson("00021", "00101", "S01", "T03", LessonKind::kAlternate, kP, "D09");
             Put(f.doc, {d});
             return std::pair{d, EmptyCell("00101", kQ)};
         },
         "找不到该课程所属的单双周课!"},
        // The exchange of a kind-4 cell with an alternate-week cell moves every class of the course:
        // another class's lesson at the kind-4 time is checked too.
        {"kind-4 cell against an alternate-week course with a merged-class lesson in another class",
         [](Fixture& f) {
             AddDanshuangke(f.doc, "D01", {"00101", "00102"}, {{1, "T03", "S01"}, {2, "T04", "S02"}});
             // H01 joins 00102 and 00103. At kQ, the kind-4 time, 00102 holds a merged lesson that
             // D01's lesson of 00102 would have to be exchanged with.
             AddHebanke(f.doc, "H01", "T02", "S02", {"00102", "00103"});
             const jgCourseAll d =
                 With(Lesson("00021", "00101", "S01", "T03", LessonKind::kAlternate, kP, "D01"), "", 0, 1);
             const jgCourseAll k = Lesson("00031", "00101", "S05", "", LessonKind::kSelfStudy, kQ);
             Put(f.doc,
                 {d,
                  With(Lesson("00022", "00102", "S01", "T03", LessonKind::kAlternate, kP, "D01"), "", 0, 1),
                  k, Lesson("00032", "00102", "S02", "T02", LessonKind::kMerged, kQ, "H01"),
                  Lesson("00033", "00103", "S02", "T02", LessonKind::kMerged, kQ, "H01")});
             return std::pair{k, d};
         },
         "暂时不支持单双课对合班课"},
        {"kind-4 cell against an alternate-week course whose other class is excluded there",
         [](Fixture& f) {
             AddDanshuangke(f.doc, "D01", {"00101", "00102"}, {{1, "T03", "S01"}, {2, "T04", "S02"}});
             // 00102 is excluded at kQ, where D01's lesson of 00102 would arrive. The refusal
             // therefore names the second class, not the class of the shown cells.
             f.T().banji_res_kepai.Add(Q("00102"), kQ);
             const jgCourseAll d =
                 With(Lesson("00021", "00101", "S01", "T03", LessonKind::kAlternate, kP, "D01"), "", 0, 1);
             const jgCourseAll k = Lesson("00031", "00101", "S05", "", LessonKind::kSelfStudy, kQ);
             Put(f.doc,
                 {d,
                  With(Lesson("00022", "00102", "S01", "T03", LessonKind::kAlternate, kP, "D01"), "", 0, 1),
                  k});
             return std::pair{k, d};
         },
         "一年级2班 星期一上午第2节 不满足  星期三下午第1节\r\n原因:  当前班级的课节不可排"},
    };
    // Each case first checks the refusal text, then calls the exchange with the hint flag on. The
    // unchanged lessons, the clear modified flag and the absence of hints show that the exchange
    // applies the same check and does nothing on refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const auto [source, target] = c.setUp(f);
        const QList<jgCourseAll> before = AllLessons(f.doc);
        HintRecorder hints(f.doc);
        EXPECT_EQ(f.check.CheckSwapCells(source, target), Q(c.answer));
        f.check.SwapInClassTimetable(1, source, target);
        EXPECT_EQ(AllLessons(f.doc), before);
        EXPECT_FALSE(f.doc.IsModified());
        EXPECT_TRUE(hints.Hints().empty());
    }
}

// What the adjustment view does when a lesson is selected: it asks about every cell of the class and
// of the teacher. None of it changes the document.
TEST(ExchangePerform, CheckingEveryCellLeavesTheDocumentUntouched) {
    Fixture f;
    AddHebanke(f.doc, "H01", "T03", "S02", {"00101", "00102"});
    AddDanshuangke(f.doc, "D01", {"00101", "00102"}, {{1, "T03", "S01"}, {2, "T04", "S02"}});
    // The document mixes every lesson kind, with courses reaching 00102 and 00103, so the sweep
    // below passes through each kind's check path.
    AddZuheke(f.doc, "Z01", {"00101", "00103"}, {{"T02", "S01"}, {"T04", "S06"}});
    Put(f.doc,
        {Ordinary("00001", "00101", "S01", "T01", Mor(1, 1)),
         Lesson("00002", "00101", "S05", "", LessonKind::kSelfStudy, Mor(1, 3)),
         Lesson("00011", "00101", "S02", "T03", LessonKind::kMerged, Mor(2, 1), "H01"),
         Lesson("00012", "00102", "S02", "T03", LessonKind::kMerged, Mor(2, 1), "H01"),
         With(Lesson("00021", "00101", "S01", "T03", LessonKind::kAlternate, Aft(2, 1), "D01"), "", 0, 1),
         With(Lesson("00022", "00101", "S02", "T04", LessonKind::kAlternate, Aft(2, 1), "D01"), "", 0, 2),
         Lesson("00041", "00101", "S01", "T02", LessonKind::kCombined, Mor(3, 2), "Z01"),
         Lesson("00042", "00103", "S01", "T02", LessonKind::kCombined, Mor(3, 2), "Z01"),
         Ordinary("00051", "00102", "S01", "T01", Aft(4, 2))});
    const QList<jgCourseAll> before = AllLessons(f.doc);
    HintRecorder hints(f.doc);
    const QList<Timeslice> cells = f.doc.current.SchoolInfo.timeslice_info.Items();
    // Returns the first lesson of the class or of the teacher at `ts`, read back through the
    // getter matching the index's order. It falls back to an empty cell of `banji` when that slot
    // is free.
    auto cellOf = [&](const char* banji, bool byTeacher, const QString& key, Timeslice ts) {
        const CourseAllSet& all = f.doc.current.CourseAll;
        const int at = byTeacher ? all.FindFirstTeacherAt(key, ts) : all.FindFirstBanjiAt(key, ts);
        if (at >= 0) return byTeacher ? all.GetAtInTeacherOrder(at) : all.GetAtInBanjiOrder(at);
        return EmptyCell(banji, ts);
    };
    // Counts the allowed pairs, so the test also passes through the allowing paths and not only
    // refusals.
    int allowed = 0;
    for (const Timeslice& from : cells) {
        const jgCourseAll source = cellOf("00101", false, Q("00101"), from);
        const jgCourseAll teacherSource = cellOf("00101", true, Q("T01"), from);
        for (const Timeslice& to : cells) {
            allowed +=
                f.check.CheckSwapCells(source, cellOf("00101", false, Q("00101"), to)) == QLatin1String("OK");
            // The answer is ignored: only the document's state after every teacher check matters
            // here.
            f.check.CheckTeacherAdjust(teacherSource, cellOf("00101", true, Q("T01"), to));
        }
    }
    EXPECT_GT(allowed, 0);
    EXPECT_EQ(AllLessons(f.doc), before);
    EXPECT_FALSE(f.doc.IsModified());
    EXPECT_TRUE(hints.Hints().empty());
}

}  // namespace
}  // namespace quorvan
