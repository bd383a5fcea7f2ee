// The alternate-week lessons of one class moving into a kind-4 cell or an empty cell of the class.
//
// Course D1 holds 00101 and 00102 at 星期一上午第1节: 语文 by 张老师 in single weeks (in the
// laboratory 实验室1) and 数学 by 李老师 in double weeks. A kind-4 lesson (自习) of 00101 stands at
// 星期二下午第2节.

#include <gtest/gtest.h>

#include "rules/rules_fixture.h"

namespace quorvan {
namespace {

using namespace rules_fixture;

constexpr Timeslice kCourseCell = Mor(1, 1);
constexpr Timeslice kOtherCell = Aft(2, 2);
constexpr int kAboutSecond = 100;  // added to a code: the refusal describes the second lesson

jgCourseAll Entry(const char* id, const char* banji, int ds) {
    jgCourseAll e = Lesson(id, banji, ds == 1 ? "S01" : "S02", ds == 1 ? "T01" : "T02",
                           LessonKind::kAlternate, kCourseCell, "D1");
    e.ds = ds;
    if (ds == 1) e.JiaoshiBanji = Q("K0101");
    return e;
}

void AddCourse(Fixture& f) {
    AddDanshuangke(f.doc, "D1", {"00101", "00102"}, {{1, "T01", "S01", "K01", 40}, {2, "T02", "S02"}});
    Put(f.doc, {Entry("00001", "00101", 1), Entry("00002", "00101", 2), Entry("00003", "00102", 1),
                Entry("00004", "00102", 2)});
}

jgCourseAll Zixi(Fixture& f) {
    jgCourseAll k = Lesson("00009", "00101", "S05", "", LessonKind::kSelfStudy, kOtherCell);
    if (f.doc.current.CourseAll.FindById(k.id) < 0) Put(f.doc, {k});
    return k;
}

// The exchange texts: long form, the short form for reason 21.
QString Text(Fixture& f, int code, const jgCourseAll& first, const jgCourseAll& second) {
    const int describeFirst = code < kAboutSecond ? 1 : 0;
    return f.check.ExchangeReasonText(describeFirst, code % kAboutSecond, first, second);
}

TEST(DanshuangkeToEmpty, RuleOrder) {
    std::map<int, Breaker> more = {
        {18, {18, [](Fixture& f) { f.mark = 1; }}},
        {19, BanjiSlot("00101", kOtherCell)},
        {22, BanjiHuchi("00101", kOtherCell)},
        {13, RoomsTaken(13, kOtherCell)},
        {23, {23, [](Fixture& f) { f.T().changdi_res_kepai.Add(Q("K0101"), kOtherCell); }}},
    };
    ExpectRuleOrder(
        Order({18, 19, 22, 10, 7, 21, 8, 11, 12, 15, 1, 20, 2, 3, 4, 5, 16, 13, 23},
              {more, TeacherBreakers("T01", kOtherCell), SubjectBreakers("00101", "S01", kOtherCell)}),
        [](Fixture& f) {
            AddCourse(f);
            jgCourseAll d = Entry("00001", "00101", 1);
            d.lock = f.mark;
            return f.check.CheckMoveDanshuangkeToEmpty(d, EmptyCell("00101", kOtherCell));
        },
        [](Fixture& f, int code) {
            jgCourseAll d = Entry("00001", "00101", 1);
            d.lock = code == 18 ? 1 : 0;
            return Text(f, code, d, EmptyCell("00101", kOtherCell));
        });
}

TEST(DanshuangkeToEmpty, EveryLessonOfTheCellAndItsPartOfDay) {
    Fixture f;
    AddCourse(f);
    jgCourseAll d = Entry("00002", "00101", 2);
    EXPECT_EQ(f.check.CheckMoveDanshuangkeToEmpty(d, EmptyCell("00101", Mor(3, 1))), Q("OK"));
    EXPECT_EQ(f.check.CheckMoveDanshuangkeToEmpty(d, EmptyCell("00101", kCourseCell)), Q("同一节课!"));
    // One entry's subject kind does not suit the evening: its text, although the other would fit.
    f.T().SubjectInfo.Insert(jgSubjectInfo{0.0, 3, Q("S07"), Q("夜读"), Q("夜读")});
    AddDanshuangke(f.doc, "D2", {"00103"}, {{1, "T03", "S07"}, {2, "T04", "S01"}});
    jgCourseAll a = Lesson("00011", "00103", "S07", "T03", LessonKind::kAlternate, kCourseCell, "D2");
    jgCourseAll b = Lesson("00012", "00103", "S01", "T04", LessonKind::kAlternate, kCourseCell, "D2");
    a.ds = 1;
    b.ds = 2;
    Put(f.doc, {a, b});
    EXPECT_EQ(f.check.CheckMoveDanshuangkeToEmpty(a, EmptyCell("00103", Eve(1, 1))),
              Q("正课只能安排在上午或下午时段!"));
    // A lesson whose course is gone is refused.
    jgCourseAll stray = Lesson("00013", "00102", "S01", "T03", LessonKind::kAlternate, Mor(4, 4), "DX");
    EXPECT_EQ(f.check.CheckMoveDanshuangkeToEmpty(stray, EmptyCell("00102", Mor(3, 1))),
              Q("找不到该课程所属的单双周课!"));
}

TEST(DanshuangkeToEmpty, TeachersAndRoomsOfTheSameCourseAreFree) {
    Fixture f;
    AddCourse(f);
    jgCourseAll d = Entry("00001", "00101", 1);
    // 张老师 teaches an ordinary lesson of 00102 at the target; 00102 holds D1 in the vacated cell, so
    // its own exchange takes that lesson away.
    Put(f.doc, {Ordinary("00020", "00102", "S01", "T01", kOtherCell)});
    EXPECT_EQ(f.check.CheckMoveDanshuangkeToEmpty(d, EmptyCell("00101", kOtherCell)), Q("OK"));
    // In a class without the course it is a busy teacher.
    Put(f.doc, {Ordinary("00021", "00103", "S01", "T01", Aft(2, 3))});
    EXPECT_EQ(f.check.CheckMoveDanshuangkeToEmpty(d, EmptyCell("00101", Aft(2, 3))),
              Q("张老师 星期一上午第1节 不满足  星期二下午第3节\r\n原因: 教师已排"));
    // An alternate-week lesson of the other week side only leaves the teacher free; the same side not.
    jgCourseAll other = Lesson("00022", "00103", "S02", "T01", LessonKind::kAlternate, Aft(3, 1), "D9");
    other.ds = 2;
    Put(f.doc, {other});
    EXPECT_EQ(f.check.CheckMoveDanshuangkeToEmpty(d, EmptyCell("00101", Aft(3, 1))), Q("OK"));
    other.ds = 1;
    other.id = Q("00023");
    other.ts = Aft(3, 2);
    Put(f.doc, {other});
    EXPECT_EQ(f.check.CheckMoveDanshuangkeToEmpty(d, EmptyCell("00101", Aft(3, 2))),
              Q("张老师 星期一上午第1节 不满足  星期三下午第2节\r\n原因: 教师已排"));
    // The room works the same way: free for the other week side, busy for the same one.
    jgCourseAll inRoom = Lesson("00024", "00103", "S02", "T03", LessonKind::kAlternate, Aft(4, 1), "D9");
    inRoom.ds = 2;
    inRoom.JiaoshiBanji = Q("K0101");
    Put(f.doc, {inRoom});
    EXPECT_EQ(f.check.CheckMoveDanshuangkeToEmpty(d, EmptyCell("00101", Aft(4, 1))), Q("OK"));
    inRoom.ds = 1;
    inRoom.id = Q("00025");
    inRoom.ts = Aft(4, 2);
    Put(f.doc, {inRoom});
    EXPECT_EQ(f.check.CheckMoveDanshuangkeToEmpty(d, EmptyCell("00101", Aft(4, 2))),
              Q("实验室1 星期一上午第1节 不满足  星期四下午第2节\r\n原因: 教室有课"));
}

TEST(ZixiDanshuangke, RuleOrder) {
    constexpr int kLockD = 1, kLockK = 2;
    std::map<int, Breaker> first = {
        {18, {18, [](Fixture& f) { f.mark |= kLockD; }}},
        {118, {118, [](Fixture& f) { f.mark |= kLockK; }}},
        {19, BanjiSlot("00101", kCourseCell)},
        {119, {119, BanjiSlot("00101", kOtherCell).apply}},
        {22, BanjiHuchi("00101", kCourseCell)},
        {122, {122, BanjiHuchi("00101", kOtherCell).apply}},
        {0,
         {0,
          [](Fixture& f) {
              f.T().SubjectResKepai.Insert(jgSubjectResKepai{kOtherCell, 2, Q("00101"), Q("S05")});
          }}},
    };
    // Then the kind-4 lesson's subject rules at the course's cell, then each moving lesson's teacher and
    // subject rules at the other cell (about the second lesson), then the room.
    std::map<int, Breaker> kindFour = SubjectBreakers("00101", "S05", kCourseCell);
    std::map<int, Breaker> entry;
    for (const auto& [code, b] : TeacherBreakers("T01", kOtherCell))
        entry[code + kAboutSecond] = {code + kAboutSecond, b.apply};
    for (const auto& [code, b] : SubjectBreakers("00101", "S01", kOtherCell))
        entry[code + 200] = {code + kAboutSecond, b.apply};
    entry[213] = {113, RoomsTaken(0, kOtherCell).apply};
    entry[223] = {123, [](Fixture& f) { f.T().changdi_res_kepai.Add(Q("K0101"), kOtherCell); }};
    ExpectRuleOrder(
        Order({18,  118, 19,  119, 22,  122, 0,   1,   20,  2,   3,   4,   5,   16,  110,
               107, 121, 108, 111, 112, 115, 201, 220, 202, 203, 204, 205, 216, 213, 223},
              {first, kindFour, entry}),
        [=](Fixture& f) {
            AddCourse(f);
            jgCourseAll k = Zixi(f);
            jgCourseAll d = Entry("00001", "00101", 1);
            d.lock = (f.mark & kLockD) ? 1 : 0;
            k.lock = (f.mark & kLockK) ? 1 : 0;
            return f.check.CheckSwapZixiDanshuangke(d, k);
        },
        [=](Fixture& f, int code) {
            jgCourseAll k = Zixi(f);
            jgCourseAll d = Entry("00001", "00101", 1);
            if (code % kAboutSecond == 18) {
                d.lock = 1;
                k.lock = code == 118 ? 1 : 0;
                return Text(f, code, d, k);  // the pair as given
            }
            return Text(f, code, k, d);  // from here the kind-4 lesson is the first lesson
        });
}

TEST(ZixiDanshuangke, SubjectsAndRoomsOfTheCourse) {
    Fixture f;
    AddCourse(f);
    jgCourseAll d = Entry("00001", "00101", 1);
    // A kind-4 lesson of a subject the course teaches skips its part-of-day rule and subject rules.
    jgCourseAll k = Lesson("00009", "00101", "S03", "", LessonKind::kSelfStudy, kOtherCell);  // 早读
    Put(f.doc, {k});
    EXPECT_EQ(f.check.CheckSwapZixiDanshuangke(d, k), Q("早读课只能安排在早读时段!"));
    AddDanshuangke(f.doc, "D3", {"00103"}, {{1, "T03", "S03"}, {2, "T04", "S01"}});
    jgCourseAll d3 = Lesson("00031", "00103", "S01", "T04", LessonKind::kAlternate, kCourseCell, "D3");
    d3.ds = 2;
    jgCourseAll k3 = Lesson("00032", "00103", "S03", "", LessonKind::kSelfStudy, kOtherCell);
    Put(f.doc, {d3, k3});
    f.T().SubjectResKepai.Insert(jgSubjectResKepai{kCourseCell, 4, Q("00103"), Q("S03")});
    EXPECT_EQ(f.check.CheckSwapZixiDanshuangke(d3, k3), Q("OK"));
    // An entry of the kind-4 lesson's subject skips its subject rules, not its part-of-day rule.
    jgCourseAll k1 = Lesson("00010", "00102", "S01", "", LessonKind::kSelfStudy, kOtherCell);
    Put(f.doc, {k1});
    f.T().SubjectResKepai.Insert(jgSubjectResKepai{kOtherCell, 4, Q("00102"), Q("S01")});
    EXPECT_EQ(f.check.CheckSwapZixiDanshuangke(Entry("00003", "00102", 1), k1), Q("OK"));
    jgCourseAll k2 = Lesson("00033", "00102", "S01", "", LessonKind::kSelfStudy, Zao(2, 1));
    EXPECT_EQ(f.check.CheckSwapZixiDanshuangke(Entry("00003", "00102", 1), k2),
              Q("正课只能安排在上午或下午时段!"));
    // A kind-4 lesson sharing the course's laboratory in the course's cell: free while every lesson
    // in the room there belongs to the course.
    k1.JiaoshiBanji = Q("K0101");
    EXPECT_EQ(f.check.CheckSwapZixiDanshuangke(Entry("00003", "00102", 1), k1), Q("OK"));
    jgCourseAll intruder = Ordinary("00040", "00103", "S02", "T03", kCourseCell);
    intruder.JiaoshiBanji = Q("K0101");
    Put(f.doc, {intruder});
    EXPECT_EQ(f.check.CheckSwapZixiDanshuangke(Entry("00003", "00102", 1), k1),
              Q("实验室1 星期二下午第2节 不满足  星期一上午第1节\r\n原因: 教室有课"));
    // Both locked: the alternate-week lesson is named.
    jgCourseAll lockedD = Entry("00003", "00102", 1);
    lockedD.lock = 1;
    k1.lock = 1;
    EXPECT_EQ(f.check.CheckSwapZixiDanshuangke(lockedD, k1),
              Q("一年级2班 语文 星期一上午第1节 不满足  星期二下午第2节\r\n原因:  课程被锁定"));
}

}  // namespace
}  // namespace quorvan
