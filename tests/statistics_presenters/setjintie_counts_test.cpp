/*
 * Checks the one-cycle allowance count for one teacher. CountSetjintieTeacher returns a row per
 * allowance kind, the kindless row first, with zhengke, wanshang and zaodu periods weighted by the
 * merge method. SetjintieListRows lays those rows out in 基本, 超课时 and further sections with
 * subtotals and a closing 合计 line.
 */
#include "statistics/presenters/setjintie_counts.h"

#include <gtest/gtest.h>

#include "stats_fixture.h"

namespace quorvan {
namespace {

using namespace statsfixture;

TEST(SetjintieCounts, OneCycleByAllowanceKindAndLessonKind) {
    CCourseDoc doc;
    MakeSchool(doc);
    TimesliceSet& cells = doc.MutableCurrent().SchoolInfo.timeslice_info;
    for (Timeslice ts : {Timeslice{1, 1, 0}, Timeslice{2, 1, 1}, Timeslice{3, 1, 1}, Timeslice{4, 1, 3}})
        cells.Insert(ts);
    jgjintie_info kind;
    kind.id = Q("01"), kind.name = Q("课时津贴"), kind.type = 1;
    doc.MutableCurrent().tables.jintie_info.Add(kind);
    CourseAllSet& c = doc.MutableCurrent().CourseAll;
    c.Insert(Lesson("00001", "10101", "T01", LessonKind::kOrdinary, {1, 1, 0}));  // morning reading, no kind
    c.Insert(Lesson("00002", "10101", "T01", LessonKind::kMerged, {2, 1, 1}, "H1", 0, "01"));
    c.Insert(Lesson("00003", "10102", "T01", LessonKind::kMerged, {2, 1, 1}, "H1", 0, "01"));
    c.Insert(Lesson("00004", "10103", "T01", LessonKind::kMerged, {2, 1, 1}, "H1", 0, "01"));
    c.Insert(Lesson("00005", "10101", "T01", LessonKind::kAlternate, {3, 1, 1}, "D1", 1));
    c.Insert(Lesson("00006", "10102", "T01", LessonKind::kSelfStudy, {4, 1, 3}));

    jgKeshiTongjiCanshu canshu;
    canshu.heban_xishu = 0.5;
    canshu.heban_fangshi = 2024;
    // Method 2024 at 0.5 counts the merged lesson of three classes as 3 × 0.5 = 1.5. The
    // self-study lesson adds to no column.
    const JintieTongjiTable rows = CountSetjintieTeacher(doc, canshu, Q("T01"));
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_DOUBLE_EQ(rows.Rows()[0].zaodu_jieshu, 1);
    EXPECT_DOUBLE_EQ(rows.Rows()[0].zhengke_jieshu, 0.5);  // one side of an alternate-week course
    EXPECT_DOUBLE_EQ(rows.Rows()[1].zhengke_jieshu, 1.5);
    const QList<QStringList> list = SetjintieListRows(doc, rows);
    ASSERT_EQ(list.size(), 12);
    EXPECT_EQ(list[0].first(), Q("基本"));
    // The kindless row is listed under 基本 and the type-1 kind under 超课时. Whole numbers show bare
    // and others with two decimals, so 合计 reads 0.5 + 1.5 = 2 and a total of 3.
    EXPECT_EQ(list[1], (QStringList{Q("无标注"), Q("0.50"), Q("0"), Q("1"), Q("1.50")}));
    EXPECT_EQ(list[2].first(), Q("小计"));
    EXPECT_EQ(list[4].first(), Q("超课时"));
    EXPECT_EQ(list[5], (QStringList{Q("课时津贴"), Q("1.50"), Q("0"), Q("0"), Q("1.50")}));
    EXPECT_EQ(list[11], (QStringList{Q("合计"), Q("2"), Q("0"), Q("1"), Q("3")}));

    canshu = jgKeshiTongjiCanshu{};  // never stored: 2022 with 0, a merged cell counts 1
    EXPECT_DOUBLE_EQ(CountSetjintieTeacher(doc, canshu, Q("T01")).Rows()[1].zhengke_jieshu, 1);
}

}  // namespace
}  // namespace quorvan
