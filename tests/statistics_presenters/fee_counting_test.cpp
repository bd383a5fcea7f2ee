/*
 * Checks the per-teacher fee counts. Each Count function reads the teacher's current record by id
 * from the document, counts that teacher's lessons between the keshi start and end dates, and
 * fills one result row with periods, amount and remark. KeshifeiDataSet gathers such rows and sums
 * rows that share a teacher and item.
 */
#include "statistics/presenters/fee_counting.h"

#include <gtest/gtest.h>

#include "stats_fixture.h"

namespace quorvan {
namespace {

using namespace statsfixture;

// T01 teaches class 一班 (40 pupils) two ordinary periods every weekday: ten a week.
class FeeCount : public ::testing::Test {
  protected:
    FeeCount() {
        MakeSchool(doc_);
        int id = 1;
        for (int day = 1; day <= 5; ++day)
            for (int p = 1; p <= 2; ++p)
                doc_.MutableCurrent().CourseAll.Insert(Lesson(qPrintable(QString::asprintf("%05d", id++)),
                                                              "10101", "T01", LessonKind::kOrdinary,
                                                              {day, p, 1}));
        InitTongjiFeiyongCanshu(canshu_);
        canshu_.keshi.start_date = Day(3, 2);
        canshu_.keshi.end_date = Day(4, 5);  // five weeks: fifty periods
    }

    // The stored record is replaced by remove and insert, because GetById hands back a copy.
    void SetTeacher(double jibenNum, const char* zhicheng) {
        jgTeacherInfo t = doc_.current.tables.TeacherInfo.GetById(Q("T01"));
        t.jiben_num = jibenNum;
        t.zhicheng = Q(zhicheng);
        doc_.MutableCurrent().tables.TeacherInfo.RemoveById(Q("T01"));
        doc_.MutableCurrent().tables.TeacherInfo.Insert(t);
    }

    jgtongji_keshifei_data Run(void (*fee)(const CCourseDoc&, const jgTongjiFeiyongCanshu&,
                                           const jgTeacherInfo&, jgtongji_keshifei_data&)) {
        jgtongji_keshifei_data row;
        jgTeacherInfo stale;  // only the id is read: the record is the document's
        stale.id = Q("T01");
        fee(doc_, canshu_, stale, row);
        return row;
    }

    CCourseDoc doc_;
    jgTongjiFeiyongCanshu canshu_;
};

// A quota of 12 a week over 4 weeks puts 48 of the 50 periods in quota, leaving 2 over at the
// title's 30: 60. After three absences 47 remain, giving −1 and −30, so a shortfall stays
// negative.
TEST_F(FeeCount, OverQuotaPeriodsKeepTheirSign) {
    doc_.MutableCurrent().tables.zhicheng_info.Add(jgzhicheng_info{30, Q("Z1"), Q("高级"), Q("")});
    SetTeacher(12, "Z1");
    canshu_.weeks = 4;
    jgtongji_keshifei_data row = Run(&CountChaoKeshiFee);
    EXPECT_EQ(row.teacher, Q("张老师"));
    EXPECT_EQ(row.item, Q("超课时费"));
    EXPECT_DOUBLE_EQ(row.periods, 2);
    EXPECT_DOUBLE_EQ(row.amount, 60);
    EXPECT_EQ(row.remark, Q("高级"));

    for (int d : {2, 3, 4}) AddAbsence(doc_, "张老师", Day(3, d), {d - 1, 1, 1});
    row = Run(&CountChaoKeshiFee);
    EXPECT_DOUBLE_EQ(row.periods, -1);
    EXPECT_DOUBLE_EQ(row.amount, -30);

    SetTeacher(12, "Z9");  // a title that is gone
    row = Run(&CountChaoKeshiFee);
    EXPECT_DOUBLE_EQ(row.periods, -1);
    // The periods still count, but with no title record there is no rate and no remark.
    EXPECT_DOUBLE_EQ(row.amount, 0);
    EXPECT_EQ(row.remark, QString());

    // With no quota weeks only the parts of the day in wubie are counted. Every fixture lesson is
    // in part 1, so the result is 0.
    canshu_.weeks = 0;
    canshu_.wubie = {0, 3};  // parts of the day without lessons
    EXPECT_DOUBLE_EQ(Run(&CountChaoKeshiFee).periods, 0);
}

// The expectations fit each assignment's count times the weeks: (2 + 2) × 5 = 20 periods, and 10 ×
// 2 × 5 + 15 × 2 × 5 = 250. Counting all teachers twice into one set sums the amounts and joins
// the remarks.
TEST_F(FeeCount, HeadTeacherAllowanceFromWeeksOnly) {
    doc_.MutableCurrent().tables.banzhuren_type.Add(jgbanzhuren_type{10, Q("B1"), Q("正"), Q("")});
    doc_.MutableCurrent().tables.banzhuren_type.Add(jgbanzhuren_type{15, Q("B2"), Q("副"), Q("")});
    doc_.MutableCurrent().tables.Banzhuren.Add(jgBanzhuren{2, Q("10101"), Q("T01"), Q("B1")});
    doc_.MutableCurrent().tables.Banzhuren.Add(jgBanzhuren{2, Q("10102"), Q("T01"), Q("B2")});
    canshu_.weeks = 5;
    jgtongji_keshifei_data row = Run(&CountBanzhurenJintie);
    EXPECT_EQ(row.item, Q("班主任津贴"));
    EXPECT_DOUBLE_EQ(row.periods, 20);
    EXPECT_DOUBLE_EQ(row.amount, 250);
    EXPECT_EQ(row.remark, Q("一班(正) 二班(副) "));

    KeshifeiDataSet set;
    CountBanzhurenJintieAll(doc_, canshu_, doc_.current.tables.TeacherInfo, set);
    CountBanzhurenJintieAll(doc_, canshu_, doc_.current.tables.TeacherInfo, set);
    ASSERT_EQ(set.Count(), 3);  // teachers without assignments still get their row
    const jgtongji_keshifei_data twice = set.GetByNameItem(Q("张老师"), Q("班主任津贴"));
    EXPECT_DOUBLE_EQ(twice.amount, 500);
    EXPECT_EQ(twice.remark, Q("一班(正) 二班(副) 一班(正) 二班(副) "));
    EXPECT_DOUBLE_EQ(set.GetByNameItem(Q("王老师"), Q("班主任津贴")).periods, 0);
}

// The class of 40 falls in the 31–60 range at 1.5, not in the overlapping later 9.0 one. With the
// class-course factor 2, ten periods give 10 × 1.5 × 2 = 30, and the remark shows pupils:periods.
TEST_F(FeeCount, PerHeadFeeByRangeAndClassCourse) {
    auto range = [](const char* id, int lo, int hi, double x) {
        jgrentoufei_fanwei r;
        r.id = Q(id);
        r.min_renshu = lo;
        r.max_renshu = hi;
        r.xishu = x;
        return r;
    };
    AddRentoufeiFanwei(doc_.MutableCurrent().tables.rentoufei_fanwei, range("001", 1, 30, 1.0));
    AddRentoufeiFanwei(doc_.MutableCurrent().tables.rentoufei_fanwei, range("002", 31, 60, 1.5));
    AddRentoufeiFanwei(doc_.MutableCurrent().tables.rentoufei_fanwei,
                       range("003", 31, 90, 9.0));  // later id loses
    jgGradeXuanke g;
    g.grade = Q("10101");
    g.subject = Q("S1");
    g.rentoufei_xishu = 2;
    doc_.MutableCurrent().tables.GradeXuanke.Insert(g);
    canshu_.keshi.end_date = Day(3, 6);  // one week: ten periods
    jgtongji_keshifei_data row = Run(&CountRentoufei);
    EXPECT_EQ(row.item, Q("人头费"));
    EXPECT_DOUBLE_EQ(row.periods, 10);
    EXPECT_DOUBLE_EQ(row.amount, 30);
    EXPECT_EQ(row.remark, Q("一般  一班, 语文[40:10];"));

    // Without a class-course entry the periods still count but earn nothing.
    doc_.MutableCurrent().tables.GradeXuanke = GradeXuankeTable();
    row = Run(&CountRentoufei);
    EXPECT_DOUBLE_EQ(row.periods, 10);
    EXPECT_DOUBLE_EQ(row.amount, 0);
}

// On the first Monday both classes count: 40 + 35 = 75 pupils, weight 1 + 0.5, rate 3, giving 4.5.
// On the second Monday only the 35 of 二班 remain, at weight 1 and rate 1. Totals are 2.5 periods
// and 5.5.
TEST_F(FeeCount, PerHeadFeeOfAMergedLessonLosesTheClassOnHoliday) {
    doc_.MutableCurrent().CourseAll.RemoveAll();
    doc_.MutableCurrent().CourseAll.Insert(
        Lesson("00001", "10101", "T01", LessonKind::kMerged, {1, 1, 1}, "H1"));
    doc_.MutableCurrent().CourseAll.Insert(
        Lesson("00002", "10102", "T01", LessonKind::kMerged, {1, 1, 1}, "H1"));
    jgrentoufei_fanwei r;
    r.id = Q("001"), r.min_renshu = 1, r.max_renshu = 50, r.xishu = 1.0;
    AddRentoufeiFanwei(doc_.MutableCurrent().tables.rentoufei_fanwei, r);
    r.id = Q("002"), r.min_renshu = 51, r.max_renshu = 100, r.xishu = 3.0;
    AddRentoufeiFanwei(doc_.MutableCurrent().tables.rentoufei_fanwei, r);
    for (const char* b : {"10101", "10102"}) {
        jgGradeXuanke g;
        g.grade = Q(b), g.subject = Q("S1"), g.rentoufei_xishu = 1;
        doc_.MutableCurrent().tables.GradeXuanke.Insert(g);
    }
    canshu_.keshi.heban_xishu = 0.5;
    canshu_.keshi.end_date = Day(3, 9);  // two Mondays
    AddHoliday(doc_, "10101", Day(3, 9), {1, 1, 1});
    const jgtongji_keshifei_data row = Run(&CountRentoufei);
    // 3/2: 75 pupils, weight 1.5, rate 3; 3/9: 35 pupils, weight 1, rate 1.
    EXPECT_DOUBLE_EQ(row.periods, 2.5);
    EXPECT_DOUBLE_EQ(row.amount, 5.5);
    EXPECT_EQ(row.remark, Q("合班 H1 一班,二班, 语文[75:1.50];合班 H1 二班, 语文[35:1];"));
}

// Add sums amount and periods of rows sharing teacher and item, and joins their remarks. Rows stay
// ordered by teacher, then item. The bounds give a teacher's first and last index, or −1 when the
// teacher has none, and an unknown teacher sums to 0.
TEST(KeshifeiDataSet, AddSumsInsertOrdersAndFinds) {
    KeshifeiDataSet set;
    set.Add({Q("B"), Q("人头费"), 1, Q("x"), 2});
    set.Add({Q("A"), Q("超课时费"), 3, Q(""), 1});
    set.Add({Q("A"), Q("人头费"), 4, Q(""), 1});
    set.Add({Q("B"), Q("人头费"), 1, Q("y"), 2});
    ASSERT_EQ(set.Count(), 3);
    EXPECT_EQ(set.GetAt(0).item, Q("人头费"));  // rows of one teacher in item order
    EXPECT_EQ(set.GetAt(1).item, Q("超课时费"));
    const jgtongji_keshifei_data b = set.GetByNameItem(Q("B"), Q("人头费"));
    EXPECT_DOUBLE_EQ(b.amount, 2);
    EXPECT_DOUBLE_EQ(b.periods, 4);
    EXPECT_EQ(b.remark, Q("xy"));
    EXPECT_DOUBLE_EQ(set.SumAmountByName(Q("A")), 7);
    EXPECT_DOUBLE_EQ(set.SumAmountByName(Q("C")), 0);
    EXPECT_EQ(set.LowerBoundByName(Q("A")), 0);
    EXPECT_EQ(set.UpperBoundByName(Q("A")), 1);
    EXPECT_EQ(set.LowerBoundByName(Q("C")), -1);
    EXPECT_EQ(set.FindByItemName(Q("人头费"), Q("B")), 1);
}

}  // namespace
}  // namespace quorvan
