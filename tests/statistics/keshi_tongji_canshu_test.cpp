/*
 * These tests cover the statistics parameters kept in course.ini: reading and writing their
 * section, copying one holder into another, the weight each counting-method code gives, the 0 to
 * 100 bounds on coefficients and weeks, and the refusal of date ranges over twenty years. File
 * tests write and read the fixture's settings file through Path, ReadFile and WriteFile.
 * Coefficients are stored as whole hundredths, while dates are neither written nor read.
 */
#include "statistics/keshi_tongji_canshu.h"

#include <gtest/gtest.h>

#include <cmath>

#include "settings_file_test_util.h"
#include "statistics/tongji_feiyong_canshu.h"
#include "test_text.h"

namespace quorvan {
namespace {

// The fixture's settings file is named course.ini.
class KeshiTongjiCanshuFile : public testing::SettingsFileTest {
  protected:
    KeshiTongjiCanshuFile() : SettingsFileTest("course.ini") {}
};

// A missing file leaves every field as constructed: coefficients 0, both methods 2022, fangjia and
// daike 1, and a valid start date.
TEST_F(KeshiTongjiCanshuFile, MissingFileLeavesTheDefaults) {
    jgKeshiTongjiCanshu c;
    ReadKeshiTongjiCanshu(Path(), c);
    EXPECT_EQ(c.heban_xishu, 0.0);
    EXPECT_EQ(c.zuhe_xishu, 0.0);
    EXPECT_EQ(c.heban_fangshi, 2022);
    EXPECT_EQ(c.zuhe_fangshi, 2022);
    EXPECT_EQ(c.fangjia, 1);
    EXPECT_EQ(c.daike, 1);
    EXPECT_TRUE(c.start_date.IsValid());
}

// Six keys are written in a fixed order. A coefficient is stored times 100 and cut, not rounded,
// so 0.456 becomes 45 and reads back as 0.45.
TEST_F(KeshiTongjiCanshuFile, WritesSixKeysInOrderAndReadsThemBack) {
    jgKeshiTongjiCanshu c;
    c.fangjia = 0;
    c.daike = 1;
    c.heban_xishu = 0.456;
    c.heban_fangshi = 2024;
    c.zuhe_xishu = 0.29;
    c.zuhe_fangshi = 7777;  // an unknown code survives unchanged
    c.start_date = OleDate::FromDate(2026, 3, 2);
    ASSERT_TRUE(WriteKeshiTongjiCanshu(Path(), c));
    EXPECT_EQ(ReadFile(), QByteArray("[keshitongji_canshu]\nfangjia=0\ndaike=1\nheban_xishu=45\n"
                                     "heban_fangshi=2024\nzuhe_xishu=29\nzuhe_fangshi=7777\n"));

    jgKeshiTongjiCanshu back;
    back.start_date = OleDate::FromDate(2027, 1, 1);
    ReadKeshiTongjiCanshu(Path(), back);
    EXPECT_EQ(back.fangjia, 0);
    EXPECT_DOUBLE_EQ(back.heban_xishu, 0.45);
    EXPECT_EQ(back.heban_fangshi, 2024);
    EXPECT_DOUBLE_EQ(back.zuhe_xishu, 0.29);
    EXPECT_EQ(back.zuhe_fangshi, 7777);
    EXPECT_EQ(back.start_date, OleDate::FromDate(2027, 1, 1));  // dates are the holder's own
}

TEST_F(KeshiTongjiCanshuFile, MissingKeyCutsTheCoefficientToTwoDecimals) {
    WriteFile("[KeshiTongji_Canshu]\nDaike=0\n");
    jgKeshiTongjiCanshu c;
    c.heban_xishu = 1.239;
    c.zuhe_xishu = 1.0;
    ReadKeshiTongjiCanshu(Path(), c);
    EXPECT_EQ(c.daike, 0);
    EXPECT_DOUBLE_EQ(c.heban_xishu, 1.23);
    EXPECT_DOUBLE_EQ(c.zuhe_xishu, 1.0);
}

// The leave kinds in b are replaced, not appended to: b ends with only a's kind "01".
TEST(KeshiTongjiCanshu, CopyReplacesEveryFieldAndTheLeaveKinds) {
    jgKeshiTongjiCanshu a;
    a.heban_xishu = 0.5;
    a.zuhe_fangshi = 2023;
    a.fangjia = 0;
    a.end_date = OleDate::Null();
    a.qingjia.Add(jgQingjiaXingzhi{0.5, Q("01"), Q("病假"), Q("病")});
    jgKeshiTongjiCanshu b;
    b.qingjia.Add(jgQingjiaXingzhi{1.0, Q("02"), Q("事假"), Q("事")});
    CopyKeshiTongjiCanshu(a, b);
    EXPECT_EQ(b.heban_xishu, 0.5);
    EXPECT_EQ(b.zuhe_fangshi, 2023);
    EXPECT_EQ(b.fangjia, 0);
    EXPECT_EQ(b.end_date.status, OleDate::kNull);
    ASSERT_EQ(b.qingjia.Count(), 1);
    EXPECT_EQ(b.qingjia.GetAt(0).id, Q("01"));
}

// For 2022 with n 3, a coefficient of 0.0 gives 1.0 and 0.3 gives 1.6. For 2024, 0.5 with n 3
// gives 1.5. Unknown codes such as 2021 and 0 give 0, and so does n 0 for 2022 and 2023.
TEST(KeshiTongjiCanshu, WeightOfEachMethod) {
    struct Case {
        int32_t fangshi;
        double xishu;
        int n;
        double weight;
    } cases[] = {
        {2022, 0.0, 3, 1.0}, {2022, 0.3, 3, 1.6}, {2023, 0.5, 2, 2.0},
        {2024, 0.5, 3, 1.5}, {2024, 0.0, 4, 0.0}, {2021, 0.5, 3, 0.0},
        {0, 1.0, 1, 0.0},    {2022, 0.5, 0, 0.0}, {2023, 0.5, 0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(KeshiFangshiWeight(c.fangshi, c.xishu, c.n), c.weight) << c.fangshi << " " << c.n;
}

// A coefficient or a number of weeks is taken from 0 to 100 and nothing else: no count or amount can
// then grow beyond a number.
TEST(KeshiTongjiCanshu, CoefficientsAndWeeksAreTakenFromZeroToAHundred) {
    // Both bounds are inclusive, and NaN or infinite values are refused. Coefficients and weeks
    // follow the same rule.
    const struct {
        double value;
        bool taken;
    } cases[] = {
        {0.0, true},    {0.5, true},     {100.0, true},         {100.01, false},   {-0.01, false},
        {1e308, false}, {-1e308, false}, {std::nan(""), false}, {HUGE_VAL, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeshiXishuAccepted(c.value), c.taken) << c.value;
        EXPECT_EQ(TongjiWeeksAccepted(c.value), c.taken) << c.value;
    }
}

// The counts walk every day of their range: one of more than twenty years is refused before work, a
// term or a reversed range is not.
TEST(KeshiTongjiCanshu, RangesOverTwentyYearsAreRefused) {
    // Twenty years exactly is allowed: 2026-02-23 to 2046-02-23 passes, but one day more is
    // refused. From the leap day 2024-02-29, ending 2044-03-01 is refused. A reversed range or an
    // invalid start gets no refusal here.
    const QString refusal = Q("统计的日期范围不能超过20年,请重新选择开始日期和结束日期!");
    struct Case {
        OleDate start, end;
        bool refused;
    } cases[] = {
        {OleDate::FromDate(2026, 2, 23), OleDate::FromDate(2026, 7, 10), false},
        {OleDate::FromDate(2026, 2, 23), OleDate::FromDate(2046, 2, 23), false},
        {OleDate::FromDate(2026, 2, 23), OleDate::FromDate(2046, 2, 24), true},
        {OleDate::FromDate(2024, 2, 29), OleDate::FromDate(2044, 3, 1), true},
        {OleDate::FromDate(100, 1, 1), OleDate::FromDate(9999, 12, 31), true},
        {OleDate::FromDate(9999, 12, 31), OleDate::FromDate(100, 1, 1), false},
        {OleDate::Invalid(), OleDate::FromDate(9999, 12, 31), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeshiRangeRefusal(c.start, c.end), c.refused ? refusal : QString())
            << c.start.value << " " << c.end.value;
    }
}

}  // namespace
}  // namespace quorvan
