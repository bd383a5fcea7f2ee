/*
 * Checks OleDate, a day count from 1899-12-30 held as a double with a status, against local
 * date-times: conversion both ways, the equality rule, same-day tests and day arithmetic. Dates
 * before the epoch are the hard case. There the whole part counts days back, but the fraction
 * still counts the time forward from that day's midnight. Each arithmetic case is therefore traced
 * on both sides of zero. A date whose status is not valid must pass through every operation
 * unchanged.
 */
#include "platform/ole_date.h"

#include <gtest/gtest.h>

namespace quorvan {
namespace {

TEST(OleDate, ConvertsToAndFromLocalTime) {
    OleDate d = OleDate::FromDate(2010, 3, 28, 13, 28, 0);
    ASSERT_TRUE(d.IsValid());
    // 40265 is 2010-03-28, and 13:28 is 808 minutes, so the fraction is 808/1440, about 0.5611.
    EXPECT_NEAR(d.value, 40265.0 + (13 * 60 + 28) / 1440.0, 1e-9);
    EXPECT_EQ(d.ToDateTime(), QDateTime(QDate(2010, 3, 28), QTime(13, 28)));
    // The epoch itself, with no time given, is exactly zero.
    EXPECT_EQ(OleDate::FromDate(1899, 12, 30).value, 0.0);
    // Before the epoch the fraction still runs forward from midnight.
    OleDate before{-1.25, OleDate::kValid};
    // -1.25 is one day back (1899-12-29) plus a quarter of a day forward, so 06:00 and not 18:00.
    EXPECT_EQ(before.ToDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // The round trip must give back exactly -1.25, not -0.75.
    EXPECT_EQ(OleDate::FromDateTime(before.ToDateTime()).value, -1.25);
    // A default-constructed QDateTime is invalid, and so is the OleDate made from it.
    EXPECT_FALSE(OleDate::FromDateTime(QDateTime()).IsValid());
}

TEST(OleDate, EqualityRule) {
    // The cases sit at 0.99 and 1.01 of half a second, so only values closer than half a second
    // count as equal.
    const double halfSecond = 0.5 / 86400.0;
    struct Case {
        OleDate a, b;
        bool equal;
    } cases[] = {
        {{100.0, 0}, {100.0 + halfSecond * 0.99, 0}, true},
        {{100.0, 0}, {100.0 + halfSecond * 1.01, 0}, false},
        {{100.0, 2}, {5.0, 2}, true},     // two null dates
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
    // A null date is never on the same day as a valid one.
    EXPECT_FALSE(morning.SameDay(OleDate::Null()));
}

TEST(OleDate, CalendarArithmeticWorksOnTheValueAcrossTheEpoch) {
    const double second = 1.0 / 86400.0;
    struct Case {
        const char* name;
        double value;
        double wholeSeconds, dayStart, plusOneDay;
    } cases[] = {
        {"afternoon", 40265.5 + 0.4 * second, 40265.5, 40265.0, 40266.5 + 0.4 * second},
        {"a hair before midnight rounds into the next day", 40265.0 + 1.0 - 0.3 * second, 40266.0, 40266.0,
         40267.0 - 0.3 * second},
        // -1.25 is 1899-12-29 06:00: midnight is -1.0, a day later is 1899-12-30 06:00 (0.25).
        {"before the epoch", -1.25, -1.25, -1.0, 0.25},
        {"two days before the epoch at 18:00", -2.75, -2.75, -2.0, -1.75},
    };
    for (const Case& c : cases) {
        const OleDate d{c.value, OleDate::kValid};
        // WholeSeconds rounds to the nearest second: 0.4 s past noon drops back to 40265.5, and
        // 0.3 s before midnight goes up to 40266.0.
        EXPECT_NEAR(d.WholeSeconds().value, c.wholeSeconds, 1e-9) << c.name;
        // Compared exactly because a day start is a whole number; -2.75 (1899-12-28 18:00) starts
        // at -2.0, and the near-midnight case already starts at 40266.0.
        EXPECT_EQ(d.DayStart().value, c.dayStart) << c.name;
        // Adding a day moves the calendar day, not the raw number: -1.25 plus one day is 0.25, not
        // -0.25.
        EXPECT_NEAR(d.AddDays(1).value, c.plusOneDay, 1e-9) << c.name;
        EXPECT_NEAR(d.AddDays(1).AddDays(-1).value, c.value, 1e-9) << c.name;
    }
    EXPECT_EQ((OleDate{-1.25, OleDate::kValid}.TimeOfDay()), QTime(6, 0));
    EXPECT_EQ(OleDate::FromDate(2024, 9, 1, 8, 5, 30).TimeOfDay(), QTime(8, 5, 30));

    // A date that is not valid passes through unchanged.
    for (OleDate d : {OleDate::Null(), OleDate{12.5, OleDate::kInvalid}}) {
        // The status is kept, the value is unchanged and the time is an invalid QTime, so nothing
        // was computed.
        EXPECT_EQ(d.DayStart().status, d.status);
        EXPECT_EQ(d.AddDays(3).value, d.value);
        EXPECT_FALSE(d.TimeOfDay().isValid());
    }
}

}  // namespace
}  // namespace quorvan
