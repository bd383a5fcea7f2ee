/*
 * Checks KeshiTongjiCalc, which needs SetDocument and then SetCanshu before each count.
 * CountTeacherPeriods counts each teacher's lessons in a date range into zhengke, zaodu and
 * wanzixi. CountTeacherJintie counts the same lessons into rows per allowance kind. Merged,
 * combined and alternate-week lessons are weighted by the chosen method and factor. Class holidays
 * and teacher absences remove lessons unless their factor is set to 0. BuildKeshiJintieList then
 * lays the allowance rows out as a list.
 */
#include "statistics/presenters/keshi_tongji_calc.h"

#include <gtest/gtest.h>

#include <functional>

#include "statistics/presenters/keshi_tongji_sheets.h"
#include "stats_fixture.h"

namespace quorvan {
namespace {

using namespace statsfixture;

// T01: Monday an ordinary lesson (p1), morning reading and an evening self-study; Tuesday a merged
// lesson of the three classes. T02: Wednesday an alternate-week lesson (single weeks) of a course of
// two classes; Thursday a combined lesson of two classes. T03: Friday an ordinary lesson at morning
// reading, one in the morning and one in the evening, all of allowance kind J1 (fees are paid by part of
// day).
class KeshiCount : public ::testing::Test {
  protected:
    KeshiCount() {
        MakeSchool(doc_);
        CourseAllSet& c = doc_.MutableCurrent().CourseAll;
        c.Insert(Lesson("00001", "10101", "T01", LessonKind::kOrdinary, {1, 1, 1}, "", 0, "J1"));
        c.Insert(Lesson("00002", "10101", "T01", LessonKind::kOrdinary, {1, 1, 0}));
        c.Insert(Lesson("00003", "10101", "T01", LessonKind::kSelfStudy, {1, 1, 3}));
        c.Insert(Lesson("00004", "10101", "T01", LessonKind::kMerged, {2, 1, 1}, "H1", 0, "J2"));
        c.Insert(Lesson("00005", "10102", "T01", LessonKind::kMerged, {2, 1, 1}, "H1", 0, "J2"));
        c.Insert(Lesson("00006", "10103", "T01", LessonKind::kMerged, {2, 1, 1}, "H1", 0, "J2"));
        c.Insert(Lesson("00007", "10101", "T02", LessonKind::kAlternate, {3, 1, 1}, "D1", 1));
        c.Insert(Lesson("00008", "10102", "T02", LessonKind::kAlternate, {3, 1, 1}, "D1", 1));
        c.Insert(Lesson("00009", "10101", "T02", LessonKind::kCombined, {4, 2, 2}, "Z1"));
        c.Insert(Lesson("00010", "10102", "T02", LessonKind::kCombined, {4, 2, 2}, "Z1"));
        c.Insert(Lesson("00012", "10103", "T03", LessonKind::kOrdinary, {5, 2, 1}, "", 0, "J1"));
        c.Insert(Lesson("00013", "10103", "T03", LessonKind::kOrdinary, {5, 1, 3}, "", 0, "J1"));
        c.Insert(Lesson("00014", "10103", "T03", LessonKind::kOrdinary, {5, 1, 0}, "", 0, "J1"));
        jgdanshuangke d;
        d.id = Q("D1");
        d.num = 1;
        for (const char* b : {"10101", "10102"}) d.banji.append(jgDanshuangKeB{Q("D1"), Q(b)});
        d.kecheng.append(jgDanshuangKeT{});
        d.kecheng.last().id = Q("D1");
        d.kecheng.last().teacher = Q("T02");
        d.kecheng.last().subject = Q("S1");
        d.kecheng.last().ds = 1;
        AddDanshuangkeCourse(doc_.MutableCurrent().tables.DanshuangKe, d);
        calc_.SetDocument(&doc_);
    }

    // Parameters are set again on every call so each case takes effect. The returned reference
    // points into Periods() and lasts only until the next count, and a missing teacher yields a
    // shared empty row after recording a failure.
    const jgKejieTongji& Count(const char* teacher) {
        calc_.SetCanshu(canshu_);
        calc_.CountTeacherPeriods(doc_.current.tables.TeacherInfo);
        for (const jgKejieTongji& row : calc_.Periods())
            if (row.id == Q(teacher)) return row;
        static const jgKejieTongji none;
        ADD_FAILURE() << "no row for " << teacher;
        return none;
    }

    CCourseDoc doc_;
    jgKeshiTongjiCanshu canshu_;
    KeshiTongjiCalc calc_;
};

// Here the third Timeslice field acts as part of the day: 0 adds to zaodu, 3 to wanzixi, others to
// zhengke. T01's self-study lesson at part 3 adds to none, while T03's ordinary evening lesson
// adds to wanzixi.
TEST_F(KeshiCount, RangesMethodsHolidaysAndAbsences) {
    // For the merged lesson of n = 3 classes the expectations fit 1 + (n − 1) × x for method 2022,
    // 1 + n × x for 2023 and n × x for 2024, giving 2, 2.5 and 1.5 at x = 0.5. Any other method
    // counts 0.
    struct Case {
        const char* name;
        const char* teacher;
        OleDate start, end;
        std::function<void(jgKeshiTongjiCanshu&, CCourseDoc&)> setup;
        double zhengke, zaodu, wanzixi;
    } cases[] = {
        {"one Monday, the time of day ignored", "T01", Day(3, 2, 15), Day(3, 2, 9), nullptr, 1, 1, 0},
        {"Monday to Monday is eight days", "T01", Day(3, 2), Day(3, 9), nullptr, 3, 2, 0},
        {"end before start", "T01", Day(3, 9), Day(3, 2), nullptr, 0, 0, 0},
        {"before the term start", "T01", Day(2, 23), Day(3, 1), nullptr, 0, 0, 0},
        {"merged 2022 x0.5", "T01", Day(3, 3), Day(3, 3), [](auto& c, auto&) { c.heban_xishu = 0.5; }, 2, 0,
         0},
        {"merged 2023 x0.5", "T01", Day(3, 3), Day(3, 3),
         [](auto& c, auto&) { c.heban_xishu = 0.5, c.heban_fangshi = 2023; }, 2.5, 0, 0},
        {"merged 2024 x0.5", "T01", Day(3, 3), Day(3, 3),
         [](auto& c, auto&) { c.heban_xishu = 0.5, c.heban_fangshi = 2024; }, 1.5, 0, 0},
        {"merged 2023 with one class on holiday", "T01", Day(3, 3), Day(3, 3),
         [](auto& c, auto& d) {
             // One class of three on holiday leaves 1 + 2 × 0.5 = 2 under method 2023.
             c.heban_xishu = 0.5, c.heban_fangshi = 2023;
             AddHoliday(d, "10102", Day(3, 3), {2, 1, 1});
         },
         2, 0, 0},
        {"merged 2023 with every class on holiday", "T01", Day(3, 3), Day(3, 3),
         [](auto& c, auto& d) {
             c.heban_xishu = 0.5, c.heban_fangshi = 2023;
             for (const char* b : {"10101", "10102", "10103"}) AddHoliday(d, b, Day(3, 3), {2, 1, 1});
         },
         0, 0, 0},
        {"merged, unknown method", "T01", Day(3, 3), Day(3, 3),
         [](auto& c, auto&) { c.heban_fangshi = 2025; }, 0, 0, 0},
        {"ordinary on holiday", "T01", Day(3, 2), Day(3, 2),
         [](auto&, auto& d) {
             // The holiday covers only the {1, 1, 1} lesson, so the morning reading still counts.
             AddHoliday(d, "10101", Day(3, 2), {1, 1, 1});
         },
         0, 1, 0},
        {"ordinary on holiday, factor off", "T01", Day(3, 2), Day(3, 2),
         [](auto& c, auto& d) {
             // With fangjia at 0 the holiday no longer removes the lesson.
             c.fangjia = 0;
             AddHoliday(d, "10101", Day(3, 2), {1, 1, 1});
         },
         1, 1, 0},
        {"absent at morning reading", "T01", Day(3, 2), Day(3, 2),
         [](auto&, auto& d) {
             // The absence is matched by teacher name and time, and removes only the zaodu lesson
             // at {1, 1, 0}.
             AddAbsence(d, "张老师", Day(3, 2), {1, 1, 0});
         },
         1, 0, 0},
        {"absent, factor off", "T01", Day(3, 2), Day(3, 2),
         [](auto& c, auto& d) {
             // With daike at 0 the absence no longer removes the lesson.
             c.daike = 0;
             AddAbsence(d, "张老师", Day(3, 2), {1, 1, 0});
         },
         1, 1, 0},
        {"alternate week 1 counts by zuhe_fangshi with heban_xishu", "T02", Day(3, 4), Day(3, 4),
         [](auto& c, auto&) { c.zuhe_fangshi = 2024, c.heban_xishu = 0.8, c.zuhe_xishu = 0.3; }, 1.6, 0, 0},
        {"alternate week 2 counts nothing", "T02", Day(3, 11), Day(3, 11),
         [](auto& c, auto&) { c.zuhe_fangshi = 2024, c.heban_xishu = 0.8, c.zuhe_xishu = 0.3; }, 0, 0, 0},
        {"combined 2023 x0.3 over two classes", "T02", Day(3, 5), Day(3, 5),
         [](auto& c, auto&) { c.zuhe_fangshi = 2023, c.zuhe_xishu = 0.3; }, 1.6, 0, 0},
        {"two weeks of T02", "T02", Day(3, 2), Day(3, 15), nullptr, 3, 0, 0},
        {"an evening lesson counts as evening, not as a day lesson", "T03", Day(3, 6), Day(3, 6), nullptr, 1,
         1, 1},
        {"two weeks of T03", "T03", Day(3, 2), Day(3, 15), nullptr, 2, 2, 2},
    };
    // Setup changes the shared document and parameters, so each case starts with no holidays, no
    // absences and default parameters.
    for (const Case& c : cases) {
        doc_.MutableCurrent().tables.Fangjia.Clear();
        doc_.MutableCurrent().tables.Daike = DaikeSet();
        InitKeshiTongjiCanshu(canshu_);
        canshu_.start_date = c.start;
        canshu_.end_date = c.end;
        if (c.setup) c.setup(canshu_, doc_);
        const jgKejieTongji& row = Count(c.teacher);
        EXPECT_DOUBLE_EQ(row.zhengke, c.zhengke) << c.name;
        EXPECT_DOUBLE_EQ(row.zaodu, c.zaodu) << c.name;
        EXPECT_DOUBLE_EQ(row.wanzixi, c.wanzixi) << c.name;
        EXPECT_DOUBLE_EQ(row.zong, c.zhengke + c.zaodu + c.wanzixi) << c.name;
        EXPECT_EQ(calc_.Periods().size(), 3) << c.name;  // the teacher without lessons has his row
    }
}

// T01's lesson naming the deleted J9 and its kindless morning reading both land in the first,
// keyless row. The J1 lesson lands in J1, and the merged lesson lands in J2 at 1 + 2 × 0.5 = 2.
TEST_F(KeshiCount, AllowanceRowsByKindWithTheEmptyKeyFirst) {
    for (const char* id : {"J1", "J2"}) {
        jgjintie_info kind;
        kind.id = Q(id);
        kind.name = Q(id);
        kind.type = 1;
        kind.xishu = 5;
        doc_.MutableCurrent().tables.jintie_info.Add(kind);
    }
    // A lesson naming a kind that is gone counts with the lessons without a kind.
    doc_.MutableCurrent().CourseAll.Insert(
        Lesson("00011", "10102", "T01", LessonKind::kOrdinary, {1, 2, 1}, "", 0, "J9"));
    canshu_.start_date = Day(3, 2);
    canshu_.end_date = Day(3, 8);
    canshu_.heban_xishu = 0.5;
    calc_.SetCanshu(canshu_);
    calc_.CountTeacherJintie(doc_.current.tables.TeacherInfo);
    ASSERT_EQ(calc_.Jintie().size(), 3);
    const jintie_tongji_jieshu* t01 = nullptr;
    for (const auto& j : calc_.Jintie())
        if (j.id == Q("T01")) t01 = &j;
    ASSERT_NE(t01, nullptr);
    EXPECT_EQ(t01->rows.name, Q("张老师"));
    const QList<jgjintie_tongji_jieshu>& rows = t01->rows.Rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].jintie, QString());
    EXPECT_EQ(rows[0].type, 0);
    EXPECT_DOUBLE_EQ(rows[0].zhengke_jieshu, 1);  // the lesson of the deleted kind
    EXPECT_DOUBLE_EQ(rows[0].zaodu_jieshu, 1);
    EXPECT_DOUBLE_EQ(rows[0].wanshang_jieshu, 0);
    EXPECT_EQ(rows[1].jintie, Q("J1"));
    EXPECT_DOUBLE_EQ(rows[1].zhengke_jieshu, 1);
    EXPECT_DOUBLE_EQ(rows[1].xishu, 5);
    EXPECT_EQ(rows[2].jintie, Q("J2"));
    EXPECT_DOUBLE_EQ(rows[2].zhengke_jieshu, 2);  // merged 2022 x0.5 over three classes
    for (const auto& j : calc_.Jintie()) {
        if (j.id != Q("T03")) continue;
        // T03 has only J1 lessons, yet J1 sits at index 1 because the keyless row stays first.
        const jgjintie_tongji_jieshu& j1 = j.rows.Rows()[1];
        EXPECT_EQ(j1.jintie, Q("J1"));
        EXPECT_DOUBLE_EQ(j1.zhengke_jieshu, 1);
        EXPECT_DOUBLE_EQ(j1.wanshang_jieshu, 1);  // the evening lesson is paid as an evening one
        EXPECT_DOUBLE_EQ(j1.zaodu_jieshu, 1);     // and the morning reading as a morning-reading one
    }
    // The list shows the three periods of kind J1 of T03 in its column, its kind of hours and the sums.
    const KeshiJintieList list = BuildKeshiJintieList(doc_.current.tables.jintie_info, calc_.Jintie());
    ASSERT_EQ(list.headings.join(u'|'),
              Q("教师|基本|基本(金额)||超课时|超课时(金额)|J1|J2||其它|其它(金额)||合计|合计金额"));
    const qsizetype t03 = list.ids.indexOf(Q("T03"));
    ASSERT_GE(t03, 0);
    // Both kinds have type 1, so T03's J1 periods also fill the 超课时 columns: 3 periods at factor 5
    // give 15.
    EXPECT_EQ(list.rows[t03].join(u'|'), Q("王老师|0|0||3|15|3|0||0|0||3|15"));
}

}  // namespace
}  // namespace quorvan
