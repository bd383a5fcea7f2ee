#include "platform/ole_date.h"

#include <gtest/gtest.h>

namespace quorvan {
namespace {

TEST(OleDate, ConvertsToAndFromLocalTime) {
    OleDate d = OleDate::FromDate(2010, 3, 28, 13, 28, 0);
    ASSERT_TRUE(d.IsValid());
    EXPECT_NEAR(d.value, 40265.0 + (13 * 60 + 28) / 1440.0, 1e-9);
    EXPECT_EQ(d.ToDateTime(), QDateTime(QDate(2010, 3, 28), QTime(13, 28)));
    EXPECT_EQ(OleDate::FromDate(1899, 12, 30).value, 0.0);
    // Before the epoch the fraction still runs forward from midnight.
    OleDate before{-1.25, OleDate::kValid};
    EXPECT_EQ(before.ToDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(OleDate::FromDateTime(before.ToDateTime()).value, -1.25);
    EXPECT_FALSE(OleDate::FromDateTime(QDateTime()).IsValid());
}

TEST(OleDate, EqualityRule) {
    const double halfSecond = 0.5 / 86400.0;
    struct Case {
        OleDate a, b;
        bool equal;
    } cases[] = {
        {{100.0, 0}, {100.0 + halfSecond * 0.99, 0}, true},
        {{100.0, 0}, {100.0 + halfSecond * 1.01, 0}, false},
        {{100.0, 2}, {5.0, 2}, true},    // two null dates
        {{100.0, 1}, {100.0, 1}, false},  // an invalid date equals nothing
        {{100.0, 0}, {100.0, 2}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.a.value << " " << c.b.value;
}

TEST(OleDate, SameDayComparesCalendarDays) {
    OleDate morning = OleDate::FromDate(2024, 9, 1, 8, 0, 0);
    OleDate evening = OleDate::FromDate(2024, 9, 1, 21, 30, 0);
    EXPECT_TRUE(morning.SameDay(evening));
    EXPECT_FALSE(morning.SameDay(OleDate::FromDate(2024, 9, 2)));
    EXPECT_FALSE(morning.SameDay(OleDate::Null()));
}

}  // namespace
}  // namespace quorvan
