// Exchanges of a merged-class lesson: checked in every class of its course as an ordinary lesson of
// that class against the class's lesson in the other cell.

#include <gtest/gtest.h>

#include "rules/exchange_fixture.h"

namespace quorvan {
namespace {

using namespace exchange_fixture;

// The merged-class course H01 (王老师 T03, 数学) of the three classes, at kP.
struct MergedFixture : Fixture {
    MergedFixture() {
        AddHebanke(doc, "H01", "T03", "S02", {"00101", "00102", "00103"});
        Put(doc, {merged, Lesson("00012", "00102", "S02", "T03", LessonKind::kMerged, kP, "H01"),
                  Lesson("00013", "00103", "S02", "T03", LessonKind::kMerged, kP, "H01")});
    }
    jgCourseAll merged = Lesson("00011", "00101", "S02", "T03", LessonKind::kMerged, kP, "H01");
};

TEST(ExchangeHebanke, EveryClassOfTheCourseIsChecked) {
    // Each set-up: what the classes hold at kQ besides 00101's ordinary lesson.
    const SwapCase<MergedFixture> cases[] = {
        {"kind 4 and an empty cell in the other classes",
         [](Fixture& f) { Put(f.doc, {Lesson("00022", "00102", "S05", "", LessonKind::kSelfStudy, kQ)}); },
         "OK"},
        {"an alternate-week lesson in the third class",
         [](Fixture& f) {
             Put(f.doc, {Lesson("00023", "00103", "S01", "T04", LessonKind::kAlternate, kQ, "D01")});
         },
         "不支持合班课与单双课!"},
        {"another merged-class lesson in the second class",
         [](Fixture& f) {
             Put(f.doc, {Lesson("00022", "00102", "S01", "T04", LessonKind::kMerged, kQ, "H02")});
         },
         "不支持合班课与合班!"},
        {"a combined lesson in the second class",
         [](Fixture& f) {
             Put(f.doc, {Lesson("00022", "00102", "S01", "T04", LessonKind::kCombined, kQ, "Z01")});
         },
         "暂不支持合班课对组合课"},
        // A refusal about the merged lesson names the class being examined.
        {"the second class excluded at the target",
         [](Fixture& f) { f.T().banji_res_kepai.Add(Q("00102"), kQ); },
         "一年级2班 星期一上午第2节 不满足  星期三下午第1节\r\n原因:  当前班级的课节不可排"},
        // A refusal about the other cell names that class's own lesson.
        {"a locked kind-4 lesson in the second class",
         [](Fixture& f) {
             jgCourseAll k = Lesson("00022", "00102", "S05", "", LessonKind::kSelfStudy, kQ);
             k.lock = 1;
             Put(f.doc, {k});
         },
         "一年级2班 自习 星期三下午第1节 不满足  星期一上午第2节\r\n原因:  课程被锁定"},
    };
    ExpectSwapAnswersBothWays(cases, [](MergedFixture& f) {
        const jgCourseAll ordinary = Ordinary("00021", "00101", "S01", "T01", kQ);
        Put(f.doc, {ordinary});
        return std::pair{f.merged, ordinary};
    });
}

TEST(ExchangeHebanke, WhereTheLocksAreTested) {
    MergedFixture f;
    jgCourseAll lockedMerged = f.merged;
    lockedMerged.lock = 1;
    jgCourseAll lockedOther = Ordinary("00021", "00101", "S01", "T01", kQ);
    lockedOther.lock = 1;
    jgCourseAll otherInSameCell = lockedOther;
    otherInSameCell.ts = kP;
    const QString mergedLocked =
        Q("一年级1班 数学 星期一上午第2节 不满足  星期一上午第2节\r\n原因:  课程被锁定");
    const QString otherLocked =
        Q("一年级1班 语文 星期三下午第1节 不满足  星期一上午第2节\r\n原因:  课程被锁定");

    // By itself: the merged lesson's lock before the same-cell test, the other's after it.
    jgCourseAll mergedInSameCell = lockedMerged;
    EXPECT_EQ(f.check.CheckSwapHebanke(mergedInSameCell, otherInSameCell), mergedLocked);
    EXPECT_EQ(f.check.CheckSwapHebanke(f.merged, otherInSameCell), Q("同一节课!"));
    EXPECT_EQ(f.check.CheckSwapHebanke(f.merged, lockedOther), otherLocked);
    // From the cell checks, either lock comes first.
    EXPECT_EQ(f.check.CheckSwapHebankeWithCell(f.merged, otherInSameCell),
              Q("一年级1班 语文 星期一上午第2节 不满足  星期一上午第2节\r\n原因:  课程被锁定"));
    EXPECT_EQ(f.check.CheckSwapOrdinaryHebanke(lockedOther, lockedMerged),
              Q("一年级1班 语文 星期三下午第1节 不满足  星期一上午第2节\r\n原因:  课程被锁定"));
    EXPECT_EQ(f.check.CheckSwapOrdinaryHebanke(Ordinary("00021", "00101", "S01", "T01", kQ), lockedMerged),
              Q("一年级1班 数学 星期一上午第2节 不满足  星期三下午第1节\r\n原因:  课程被锁定"));
    EXPECT_EQ(f.check.CheckMoveHebankeToEmpty(lockedMerged, EmptyCell("00101", kQ)),
              Q("一年级1班 数学 星期一上午第2节 不满足  星期三下午第1节\r\n原因:  课程被锁定"));
}

TEST(ExchangeHebanke, CourseWithoutClassesIsRefusedEvenWithALockedTarget) {
    Fixture f;
    const jgCourseAll merged = Lesson("00011", "00101", "S02", "T03", LessonKind::kMerged, kP, "H09");
    jgCourseAll locked = Ordinary("00021", "00101", "S01", "T01", kQ);
    locked.lock = 1;
    Put(f.doc, {merged, locked});
    EXPECT_EQ(f.check.CheckSwapHebanke(merged, locked), Q("找不到该课程所属的合班课!"));
    EXPECT_EQ(f.check.CheckSwapCells(merged, EmptyCell("00101", kQ)), Q("找不到该课程所属的合班课!"));
}

TEST(ExchangeHebanke, MergedLessonsOfAnotherCourseAreNotSupported) {
    MergedFixture f;
    AddHebanke(f.doc, "H02", "T04", "S01", {"00101", "00102"});
    const jgCourseAll other = Lesson("00031", "00101", "S01", "T04", LessonKind::kMerged, kQ, "H02");
    Put(f.doc, {other, Lesson("00032", "00102", "S01", "T04", LessonKind::kMerged, kQ, "H02")});
    EXPECT_EQ(f.check.CheckSwapCells(f.merged, other), Q("不支持合班课与合班!"));
    EXPECT_EQ(f.check.CheckSwapCells(other, f.merged), Q("不支持合班课与合班!"));
}

}  // namespace
}  // namespace quorvan
