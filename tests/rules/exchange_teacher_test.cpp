// Adjusting the timetable of one teacher: the checks by lesson kinds, the exchange of two of the
// teacher's lessons of different classes (four lessons move) and the exchange itself.

#include <gtest/gtest.h>

#include "document/hint_recorder.h"
#include "rules/exchange_fixture.h"

namespace quorvan {
namespace {

using namespace exchange_fixture;

// 张老师 (T01) teaches S (00101 语文) at kP and T (00102 物理) at kQ; U is 00101's lesson at kQ (李老师
// 数学), V is 00102's lesson at kP (王老师 自习 as an ordinary lesson).
struct TeacherFixture : Fixture {
    // S and T share teacher T01 in two classes. U and V are the lessons their classes hold at the
    // other time, so exchanging S with T also moves U and V.
    TeacherFixture() {
        Put(doc,
            {Ordinary("S0001", "00101", "S01", "T01", kP), Ordinary("T0001", "00102", "S06", "T01", kQ),
             Ordinary("U0001", "00101", "S02", "T02", kQ), Ordinary("V0001", "00102", "S05", "T03", kP)});
    }
    // The accessors reread the store each time, so they reflect edits and exchanges made since the
    // fixture was built.
    jgCourseAll S() const { return Stored(*this, "S0001"); }
    // Named Tl because the fixture already has a T() member, used for the rule tables.
    jgCourseAll Tl() const { return Stored(*this, "T0001"); }  // T: the target lesson
    jgCourseAll U() const { return Stored(*this, "U0001"); }
    jgCourseAll V() const { return Stored(*this, "V0001"); }
    // Edits a copy of the stored lesson and writes it back through the mutable document.
    void Change(const char* id, const std::function<void(jgCourseAll&)>& edit) {
        jgCourseAll c = Stored(*this, id);
        edit(c);
        doc.MutableCurrent().CourseAll.Update(c);
    }
    // Exchange in the teacher's timetable with S as source and T as target.
    QString Swap() { return check.CheckTeacherAdjust(S(), Tl()); }
    // A lesson of 00103 (赵老师 晚自习 as an ordinary lesson) for a breaker.
    void Filler(Timeslice ts, const char* subject = "S04", const char* room = "") {
        // The filler lesson of 00103 supplies the other lesson a breaker needs at `ts`: the
        // excluded class, the subject already taught, or the occupied room.
        PutOther(*this, "00103", subject, "T04", ts, room);
    }
};

// Each breaker with the text it gives; `order` lists them in the check's order.
struct TeacherBreaker {
    const char* name;
    std::function<void(TeacherFixture&)> apply;
    // Computed when the case runs, so the text uses the lessons as the breaker left them.
    std::function<QString(TeacherFixture&)> text;
};

// Wraps ExchangeReasonText with a `describe` flag and a code. The two member pointers choose which
// fixture lessons form the refused pair.
std::function<QString(TeacherFixture&)> Reason(int describe, int code,
                                               jgCourseAll (TeacherFixture::*x)() const,
                                               jgCourseAll (TeacherFixture::*y)() const) {
    return [=](TeacherFixture& f) { return f.check.ExchangeReasonText(describe, code, (f.*x)(), (f.*y)()); };
}
std::function<QString(TeacherFixture&)> Fixed(const char* text) {
    return [=](TeacherFixture&) { return Q(text); };
}

// Each breaker is applied together with the next one in the list. The answer must be the earlier
// breaker's text, which proves their order. The last breaker is checked alone.
TEST(ExchangeTeacher, RuleOrderOfTwoLessonsOfDifferentClasses) {
    using F = TeacherFixture;
    auto lock = [](const char* id) {
        return [=](F& f) { f.Change(id, [](jgCourseAll& c) { c.lock = 1; }); };
    };
    auto slot = [](const char* banji, Timeslice ts) {
        return [=](F& f) { f.T().banji_res_kepai.Add(Q(banji), ts); };
    };
    // The exclusion only applies when 00103 really holds a lesson at `ts`, so the filler is placed
    // there.
    auto huchi = [](const char* banji, Timeslice ts) {
        return [=](F& f) {
            f.T().banji_res_huchi.Add(jgbanji_res_huchi{ts, Q("00103"), Q(banji)});
            f.Filler(ts);
        };
    };
    // Allows one lesson of the subject at a time; the filler is the one already at `ts`.
    auto quanxiao = [](const char* subject, Timeslice ts) {
        return [=](F& f) {
            f.T().SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{1, Q(subject)});
            f.Filler(ts, subject);
        };
    };
    // The lesson gets room `r` while the filler of 00103 uses `r` at `ts`, so the room is taken
    // when the lesson arrives.
    auto room = [](const char* id, const char* r, Timeslice ts) {
        return [=](F& f) {
            f.Change(id, [&](jgCourseAll& c) { c.JiaoshiBanji = Q(r); });
            f.Filler(ts, "S04", r);
        };
    };
    // Code 2 at the lesson's own cell gives the fixed-lesson refusal, as the room-and-subject test
    // below shows. `closed` uses code 4 at the cell the lesson moves to.
    auto fixed = [](const char* banji, const char* subject, Timeslice own) {
        return [=](F& f) { f.T().SubjectResKepai.Insert(jgSubjectResKepai{own, 2, Q(banji), Q(subject)}); };
    };
    auto closed = [](const char* banji, const char* subject, Timeslice to) {
        return [=](F& f) { f.T().SubjectResKepai.Insert(jgSubjectResKepai{to, 4, Q(banji), Q(subject)}); };
    };
    const TeacherBreaker order[] = {
        {"S locked", lock("S0001"), Reason(1, 18, &F::S, &F::U)},
        {"U locked", lock("U0001"), Reason(1, 18, &F::U, &F::S)},
        {"T locked", lock("T0001"), Reason(1, 18, &F::Tl, &F::V)},
        {"V locked", lock("V0001"), Reason(1, 18, &F::V, &F::Tl)},
        {"U alternate-week",
         [](F& f) { f.Change("U0001", [](jgCourseAll& c) { c.type = LessonKind::kAlternate; }); },
         Fixed("对不起,教师调课暂不支持单双周课!\r\n请转到相关班级课表再进行调整.\r\n提示:"
               "要调动课节的班级的另外一节课为单双周课")},
        {"V merged-class",
         [](F& f) { f.Change("V0001", [](jgCourseAll& c) { c.type = LessonKind::kMerged; }); },
         Fixed("对不起,教师调课暂不支持合班课周课!\r\n请转到相关班级课表再进行调整.\r\n提示:"
               "要调动课节的班级的另外一节课为合班课")},
        {"U combined",
         [](F& f) { f.Change("U0001", [](jgCourseAll& c) { c.type = LessonKind::kCombined; }); },
         Fixed("对不起,教师调课不支持组合课的调整!\r\n请转到相应的班级课表再进行调整.\r\n提示:"
               "要调动课节的班级的另外一节课为组合课.")},
        {"C1 closed at Q", slot("00101", kQ), Reason(1, 19, &F::S, &F::U)},
        {"C2 closed at P", slot("00102", kP), Reason(0, 19, &F::S, &F::Tl)},
        {"C1 closed at P", slot("00101", kP), Reason(1, 19, &F::U, &F::S)},
        {"C2 closed at Q", slot("00102", kQ), Reason(1, 19, &F::V, &F::Tl)},
        {"C1 excluded at Q", huchi("00101", kQ), Reason(1, 22, &F::S, &F::Tl)},
        {"C2 excluded at P", huchi("00102", kP), Reason(0, 22, &F::S, &F::Tl)},
        {"C1 excluded at P", huchi("00101", kP), Reason(1, 22, &F::U, &F::S)},
        {"C2 excluded at Q", huchi("00102", kQ), Reason(1, 22, &F::V, &F::Tl)},
        {"S's subject simultaneous at Q", quanxiao("S01", kQ), Reason(1, 3, &F::S, &F::U)},
        {"U's subject simultaneous at P", quanxiao("S02", kP), Reason(1, 3, &F::U, &F::S)},
        {"T's subject simultaneous at P", quanxiao("S06", kP), Reason(1, 3, &F::Tl, &F::V)},
        {"V's subject simultaneous at Q", quanxiao("S05", kQ), Reason(1, 3, &F::V, &F::Tl)},
        {"U's teacher closed at P",
         [](F& f) {
             // T02 teaches U, which the exchange brings to kP.
             f.T().TeacherResKepai.Insert(jgTeacherResKepai{kP, 4, Q("T02")});
         },
         Reason(1, 7, &F::U, &F::S)},
        {"V's teacher closed at Q",
         [](F& f) {
             // T03 teaches V, which the exchange brings to kQ.
             f.T().TeacherResKepai.Insert(jgTeacherResKepai{kQ, 4, Q("T03")});
         },
         Reason(1, 7, &F::V, &F::Tl)},
        {"S's room taken at Q", room("S0001", "K0101", kQ), Reason(1, 13, &F::S, &F::U)},
        {"U's room taken at P", room("U0001", "K0102", kP), Reason(1, 13, &F::U, &F::S)},
        {"T's room taken at P", room("T0001", "K0101", kP), Reason(1, 13, &F::Tl, &F::V)},
        {"V's room taken at Q", room("V0001", "K0102", kQ), Reason(1, 13, &F::V, &F::Tl)},
        {"S fixed", fixed("00101", "S01", kP), Reason(1, 0, &F::S, &F::U)},
        {"S's subject closed at Q", closed("00101", "S01", kQ), Reason(1, 1, &F::S, &F::U)},
        {"U fixed", fixed("00101", "S02", kQ), Reason(0, 0, &F::S, &F::U)},
        {"U's subject closed at P", closed("00101", "S02", kP), Reason(0, 1, &F::S, &F::U)},
        {"T fixed", fixed("00102", "S06", kQ), Reason(1, 0, &F::Tl, &F::V)},
        {"T's subject closed at P", closed("00102", "S06", kP), Reason(1, 1, &F::Tl, &F::V)},
        {"V fixed", fixed("00102", "S05", kP), Reason(0, 0, &F::Tl, &F::V)},
        {"V's subject closed at Q", closed("00102", "S05", kQ), Reason(0, 1, &F::Tl, &F::V)},
    };
    // With no breaker the exchange is allowed, so each refusal below comes from its breaker.
    TeacherFixture unbroken;
    EXPECT_EQ(unbroken.Swap(), Q("OK"));
    const size_t n = std::size(order);
    for (size_t i = 0; i < n; ++i) {
        TeacherFixture f;
        order[i].apply(f);
        if (i + 1 < n) order[i + 1].apply(f);
        EXPECT_EQ(f.Swap(), order[i].text(f)) << order[i].name;
    }
}

// Both lessons share teacher T01 in different classes, and only `type` varies. Each answer
// therefore comes from the pair of kinds alone.
TEST(ExchangeTeacher, AnswersByTheKindsOfTheTwoCells) {
    const char* merged = "对不起,教师调课不支持合班课的调整!\r\n要调整合班课请转到相应的班级课表再进行调整.";
    const char* combined = "对不起,教师调课不支持组合课的调整!\r\n请转到相应的班级课表再进行调整.";
    struct Case {
        int source, target;
        const char* text;  // null: the answer of the ordinary checks
    };
    const Case cases[] = {
        {0, 0, "都是空课!"},
        {0, 2, merged},
        {1, 2, merged},
        {0, 3, "对不起,教师调课不支持单双课的调整!\r\n要调整合班课请转到相应的班级课表再进行调整."},
        {1, 5, combined},
        {2, 0, merged},
        {2, 4, merged},
        {3, 1, "对不起,教师调课不支持单双周课的调整!\r\n要调整合班课请转到相应的班级课表再进行调整."},
        {5, 5, combined},
        {4, 1, ""},
        {1, 4, ""},
        {0, 4, ""},
        {6, 1, ""},
    };
    for (const Case& c : cases) {
        Fixture f;
        jgCourseAll source = Ordinary("00001", "00101", "S01", "T01", kP);
        jgCourseAll target = Ordinary("00002", "00102", "S01", "T01", kQ);
        source.type = c.source;
        target.type = c.target;
        EXPECT_EQ(f.check.CheckTeacherAdjust(source, target), Q(c.text)) << c.source << " " << c.target;
    }
}

// The teacher is free at kQ, so the answer depends on what the lesson's own class holds there.
// Both argument orders give the same text.
TEST(ExchangeTeacher, IntoAFreeCellIsAnExchangeInTheLessonsClass) {
    struct Case {
        int classKind;  // what the lesson's class holds at the free cell of the teacher
        const char* text;
    };
    const Case cases[] = {
        {LessonKind::kNone, "OK"},
        {LessonKind::kOrdinary, "OK"},
        {LessonKind::kSelfStudy, "OK"},
        {LessonKind::kMerged,
         "教师调课不支持合班课的调整!\r\n请转到相关班级课表再进行调整.\r\n提示:班级的另外一节课是合班课"},
        {LessonKind::kAlternate,
         "教师调课不支持单双课的调整!\r\n请转到相关班级课表再进行调整.\r\n提示:班级的另外一节课是双周课"},
        {LessonKind::kCombined,
         "对不起,教师调课不支持组合课的调整!\r\n请转到相应的班级课表再进行调整.\r\n"
         "提示:要调动课节的班级的另外一节课为组合课."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classKind);
        Fixture f;
        const jgCourseAll lesson = Ordinary("00001", "00101", "S01", "T01", kP);
        Put(f.doc, {lesson});
        // A kind-4 lesson gets no teacher; the others get T02 and the group id C01.
        if (c.classKind != LessonKind::kNone)
            Put(f.doc, {Lesson("00002", "00101", "S02", c.classKind == LessonKind::kSelfStudy ? "" : "T02",
                               c.classKind, kQ, "C01")});
        EXPECT_EQ(f.check.CheckTeacherAdjust(lesson, EmptyCell("", kQ)), Q(c.text));
        EXPECT_EQ(f.check.CheckTeacherAdjust(EmptyCell("", kQ), lesson), Q(c.text));
    }
    // The class's own lesson is checked as in the class timetable.
    Fixture f;
    const jgCourseAll lesson = Ordinary("00001", "00101", "S01", "T01", kP);
    jgCourseAll other = Ordinary("00002", "00101", "S02", "T02", kQ);
    other.lock = 1;
    Put(f.doc, {lesson, other});
    EXPECT_EQ(f.check.CheckTeacherAdjust(lesson, EmptyCell("", kQ)),
              f.check.CheckSwapOrdinary(lesson, other));
    EXPECT_EQ(f.check.CheckTeacherAdjust(lesson, EmptyCell("", kQ)),
              Q("一年级1班 数学 星期三下午第1节 不满足  星期一上午第2节\r\n原因:  课程被锁定"));
}

// Lessons of different classes: each part-of-day mismatch gives its short fixed text, and equal
// times give the same-cell text.
TEST(ExchangeTeacher, FixedTextsOfTwoLessons) {
    Fixture f;
    struct Case {
        Timeslice source, target;
        const char* text;
    };
    const Case cases[] = {
        {Zao(1, 1), Mor(2, 1), "早读只能安排在早读时间"},
        {Mor(2, 1), Zao(1, 1), "正课只能安排在上午或下午"},
        {Eve(1, 1), Aft(2, 1), "晚自习只能安排在晚上"},
        {Mor(2, 1), Mor(2, 1), "同一节课!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.check.CheckTeacherAdjust(Ordinary("00001", "00101", "S05", "T01", c.source),
                                             Ordinary("00002", "00102", "S05", "T01", c.target)),
                  Q(c.text));
    }
    // Two lessons of one class: the class exchange, with its own part-of-day texts.
    const jgCourseAll a = Ordinary("00001", "00101", "S01", "T01", Zao(1, 1));
    const jgCourseAll b = Ordinary("00002", "00101", "S02", "T01", Mor(2, 1));
    // The same teacher's two lessons in one class go through the class exchange, whose part-of-day
    // text is worded differently.
    EXPECT_EQ(f.check.CheckTeacherAdjust(a, b), Q("正课只能安排在上午或下午时段!"));
}

TEST(ExchangeTeacher, SimultaneousLessonsCountWhatLeavesAndWhatArrivesTogether) {
    // 语文 may be taught once at a time; 00103 teaches it at kQ.
    TeacherFixture f;
    // 语文 is limited to one lesson at a time and 00103 already teaches it at kQ, so S arriving
    // there is refused.
    f.T().SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{1, Q("S01")});
    f.Filler(kQ, "S01");
    EXPECT_EQ(f.Swap(), f.check.ExchangeReasonText(1, 3, f.S(), f.U()));
    // The same subject leaves kQ with T: nothing more is counted.
    f.Change("T0001", [](jgCourseAll& c) { c.subject = Q("S01"); });
    EXPECT_EQ(f.Swap(), Q("OK"));

    // Two lessons of 数学 arriving at kQ together count one more than is there.
    TeacherFixture g;
    g.T().SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{1, Q("S02")});
    // S and V now both bring 数学 to kQ. U becomes 物理, so no 数学 remains at kQ: one already there
    // plus two arriving exceed the limit of one.
    g.Change("S0001", [](jgCourseAll& c) { c.subject = Q("S02"); });
    g.Change("V0001", [](jgCourseAll& c) { c.subject = Q("S02"); });
    g.Change("U0001", [](jgCourseAll& c) { c.subject = Q("S06"); });
    EXPECT_EQ(g.Swap(), g.check.ExchangeReasonText(1, 3, g.S(), g.U()));
    // With room for two, the 数学 of T leaving kQ is still counted: only the other lesson of S's class
    // keeps the count when two arrive together.
    g.T().SubjectResQuanxiao.Remove(jgSubjectResQuanxiao{1, Q("S02")});
    // With a limit of two, the two arriving lessons fit.
    g.T().SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{2, Q("S02")});
    EXPECT_EQ(g.Swap(), Q("OK"));
    g.Change("T0001", [](jgCourseAll& c) { c.subject = Q("S02"); });
    // T's 数学, which leaves kQ, still counts: two arriving plus T's lesson make three, over the
    // limit of two.
    EXPECT_EQ(g.Swap(), g.check.ExchangeReasonText(1, 3, g.S(), g.U()));
}

TEST(ExchangeTeacher, TeachersAndRoomsOfTheOtherLessons) {
    {
        // U's teacher teaches V: busy at kP whatever the switches.
        TeacherFixture f;
        // Every switch is off, yet the clash of U's teacher at kP is still reported.
        f.check.SetAllSwitches(0);
        f.Change("V0001", [](jgCourseAll& c) { c.teacher = Q("T02"); });
        EXPECT_EQ(f.Swap(), Q("李老师 星期三下午第1节 不满足  星期一上午第2节\r\n原因: 教师已排"));
        // ... unless U's teacher is T's, which skips the teachers of the other lessons altogether.
        f.Change("U0001", [](jgCourseAll& c) { c.teacher = Q("T01"); });
        // With U and V both taught by T01, the teacher rules for the other lessons are skipped and
        // the exchange is allowed.
        f.Change("V0001", [](jgCourseAll& c) { c.teacher = Q("T01"); });
        EXPECT_EQ(f.Swap(), Q("OK"));
    }
    {
        // A room used by a lesson that leaves the cell is not tested.
        TeacherFixture f;
        // S and T use K0101 and swap cells, so each lesson arrives where the other leaves. Even
        // after K0101 is closed at kQ the answer stays OK.
        f.Change("S0001", [](jgCourseAll& c) { c.JiaoshiBanji = Q("K0101"); });
        f.Change("T0001", [](jgCourseAll& c) { c.JiaoshiBanji = Q("K0101"); });
        EXPECT_EQ(f.Swap(), Q("OK"));
        f.T().changdi_res_kepai.Add(Q("K0101"), kQ);
        EXPECT_EQ(f.Swap(), Q("OK"));
    }
    {
        // Lessons of one class with the same subject skip that pair's fixed-lesson and subject rules.
        TeacherFixture f;
        f.T().SubjectResKepai.Insert(jgSubjectResKepai{kP, 2, Q("00101"), Q("S01")});
        EXPECT_EQ(f.Swap(), Q("一年级1班 语文   星期一上午第2节\r\n原因: 固定课不能调整"));
        // Once U shares S's subject in 00101, the fixed-lesson rule for that pair is skipped.
        f.Change("U0001", [](jgCourseAll& c) { c.subject = Q("S01"); });
        EXPECT_EQ(f.Swap(), Q("OK"));
    }
}

TEST(ExchangeTeacher, ExchangesMoveTwoOrFourLessons) {
    {
        // Two lessons of different classes: U and V come back the other way.
        TeacherFixture f;
        HintRecorder hints(f.doc);
        // Flag 1: S and T exchange, U and V come back the other way, four lessons stay stored, and
        // one hint 123 is sent.
        f.check.SwapInTeacherTimetable(1, f.S(), f.Tl());
        EXPECT_EQ(f.S().ts, kQ);
        EXPECT_EQ(f.Tl().ts, kP);
        EXPECT_EQ(f.U().ts, kP);
        EXPECT_EQ(f.V().ts, kQ);
        EXPECT_EQ(f.doc.current.CourseAll.Count(), 4);
        EXPECT_EQ(hints.Hints(), std::vector<int>{123});
    }
    {
        // Into the teacher's free cell: the class's lesson there comes back.
        TeacherFixture f;
        HintRecorder hints(f.doc);
        const Timeslice free = Aft(2, 2);
        // 00101's kind-4 lesson at the teacher's free cell is the one that returns to kP when S
        // moves there.
        Put(f.doc, {Lesson("K0001", "00101", "S05", "", LessonKind::kSelfStudy, free)});
        ASSERT_EQ(f.check.CheckTeacherAdjust(EmptyCell("", free), f.S()), Q("OK"));
        f.check.SwapInTeacherTimetable(0, EmptyCell("", free), f.S());
        EXPECT_EQ(f.S().ts, free);
        EXPECT_EQ(Stored(f, "K0001").ts, kP);
        EXPECT_TRUE(hints.Hints().empty());
    }
    {
        // Two lessons of one class: only they move.
        TeacherFixture f;
        const jgCourseAll s = f.S();
        jgCourseAll other = Ordinary("W0001", "00101", "S06", "T01", Aft(2, 2));
        Put(f.doc, {other});
        // S and W are both in 00101, so only they exchange and U keeps kQ.
        f.check.SwapInTeacherTimetable(0, s, other);
        EXPECT_EQ(f.S().ts, Aft(2, 2));
        EXPECT_EQ(Stored(f, "W0001").ts, kP);
        EXPECT_EQ(f.U().ts, kQ);
    }
    {
        // Pairs a teacher timetable does not exchange change nothing.
        TeacherFixture f;
        // Two empty cells, then a merged target: neither exchange takes place, and the modified
        // flag stays clear even with the hint flag on.
        f.check.SwapInTeacherTimetable(1, EmptyCell("", Aft(2, 2)), EmptyCell("", Aft(2, 3)));
        jgCourseAll merged = f.Tl();
        merged.type = LessonKind::kMerged;
        f.check.SwapInTeacherTimetable(1, f.S(), merged);
        EXPECT_FALSE(f.doc.IsModified());
    }
}

TEST(ExchangeTeacher, Predicates) {
    const jgCourseAll a = Ordinary("00001", "00101", "S01", "T01", kP);
    jgCourseAll b = a;
    // Copies count as the same lesson, while a differing room or copy_flag makes them different.
    EXPECT_EQ(CourseCheck::IsSameLesson(a, b), 1);
    b.JiaoshiBanji = Q("K0101");
    EXPECT_EQ(CourseCheck::IsSameLesson(a, b), 0);
    b = a;
    b.copy_flag = 1;
    EXPECT_EQ(CourseCheck::IsSameLesson(a, b), 0);

    jgdanshuangke empty;
    // A default-constructed alternate-week course has no teacher to match.
    EXPECT_EQ(CourseCheck::HasTeacher(empty, Q("T01")), 0);
    Fixture f;
    AddDanshuangke(f.doc, "D01", {"00101"}, {{1, "T01", "S01"}, {2, "T02", "S02"}});
    const jgdanshuangke d = GetDanshuangkeCourse(f.T().DanshuangKe, Q("D01"));
    EXPECT_EQ(CourseCheck::HasTeacher(d, Q("T02")), 1);
    EXPECT_EQ(CourseCheck::HasSubject(d, Q("S02")), 1);
    EXPECT_EQ(CourseCheck::HasSubject(d, Q("S03")), 0);
    AddZuheke(f.doc, "Z01", {"00101"}, {{"T01", "S06"}});
    const jgzuheke z = GetCombinedCourse(f.T().zuheke, Q("Z01"));
    EXPECT_EQ(CourseCheck::HasSubject(z, Q("S06")), 1);
    EXPECT_EQ(CourseCheck::HasSubject(z, Q("S01")), 0);
}

}  // namespace
}  // namespace quorvan
