// Conversions of cell and field values into record values.

#include "model/value_conversions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace quorvan {
namespace {

// OleDate values count days, so one second is 1/86400 of a day.
const double kSecond = 1.0 / 86400.0;

// Each case gives one cell value with its expected int, double and text. Numbers beyond the int
// range give INT_MAX or INT_MIN, true gives -1, fractions print with eight decimals, and texts
// give their leading number: "  -3.5e2x" gives int -3 but double -350.
TEST(ValueConversions, EveryKindOfValue) {
    const OleDate when = OleDate::FromDate(2024, 9, 1, 8, 5, 30);
    struct Case {
        const char* name;
        CellValue value;
        int asInt;
        double asDouble;
        QString asText;
    } cases[] = {
        {"empty", CellValue(), 0, 0.0, QString()},
        {"integral id", CellValue::FromNumber(1001), 1001, 1001.0, QStringLiteral("1001")},
        {"negative integral", CellValue::FromNumber(-7), -7, -7.0, QStringLiteral("-7")},
        {"negative zero", CellValue::FromNumber(-0.0), 0, -0.0, QStringLiteral("0")},
        {"fraction", CellValue::FromNumber(1.5), 2, 1.5, QStringLiteral("1.50000000")},
        {"fraction below zero", CellValue::FromNumber(-1.7), -1, -1.7, QStringLiteral("-1.70000000")},
        {"half below zero", CellValue::FromNumber(-2.5), -2, -2.5, QStringLiteral("-2.50000000")},
        {"beyond exact integers", CellValue::FromNumber(1e16), INT_MAX, 1e16,
         QStringLiteral("10000000000000000.00000000")},
        {"text", CellValue::FromText(QStringLiteral("12ab")), 12, 12.0, QStringLiteral("12ab")},
        {"text with blanks and exponent", CellValue::FromText(QStringLiteral("  -3.5e2x")), -3, -350.0,
         QStringLiteral("  -3.5e2x")},
        {"text not a number", CellValue::FromText(QStringLiteral("初一")), 0, 0.0, QStringLiteral("初一")},
        {"true", CellValue::FromBool(true), -1, -1.0, QStringLiteral("TRUE")},
        {"false", CellValue::FromBool(false), 0, 0.0, QStringLiteral("FALSE")},
        {"date", CellValue::FromDate(when), 0, 0.0, QStringLiteral("2024-09-01    08:05:30")},
        {"error", CellValue::ErrorValue(), 0, 0.0, QStringLiteral("UN_KNOW")},
        // A file's NaN or infinity is no amount a record can hold.
        {"NaN", CellValue::FromNumber(std::nan("")), 0, 0.0, QStringLiteral("nan")},
        {"infinity", CellValue::FromNumber(-HUGE_VAL), INT_MIN, 0.0, QStringLiteral("-inf")},
    };
    for (const Case& c : cases) {
        // Per the cases, 1.5 gives 2 while -1.7 gives -1 and -2.5 gives -2.
        EXPECT_EQ(VariantToInt(c.value), c.asInt) << c.name;
        EXPECT_EQ(VariantToDouble(c.value), c.asDouble) << c.name;
        EXPECT_EQ(VariantToText(c.value), c.asText) << c.name;
    }
}

// Each case pairs a value with the date it should give. An expected status of kInvalid means only
// the status is compared.
TEST(ValueConversions, Dates) {
    const OleDate noon = OleDate::FromDate(2024, 9, 1, 12, 0, 0);
    struct Case {
        const char* name;
        CellValue value;
        // Fractions of a second round to the nearest second: +0.4 s falls back to noon, +0.6 s
        // moves to noon plus one second.
        OleDate date;  // status kInvalid: expected invalid
    } cases[] = {
        {"a date", CellValue::FromDate(noon), noon},
        {"fractions of a second are rounded away", CellValue::FromDate({noon.value + 0.4 * kSecond, 0}),
         noon},
        {"a day count", CellValue::FromNumber(noon.value + 0.6 * kSecond), {noon.value + kSecond, 0}},
        {"a day count past 9999", CellValue::FromNumber(3e6), OleDate::Invalid()},
        {"a day count that is not a number", CellValue::FromNumber(std::nan("")), OleDate::Invalid()},
        // Date cells carry whatever day count the file held.
        {"a date cell holding NaN", CellValue::FromDate({std::nan(""), 0}), OleDate::Invalid()},
        {"a date cell holding infinity", CellValue::FromDate({HUGE_VAL, 0}), OleDate::Invalid()},
        {"a date cell in year 0", CellValue::FromDate({-693959.0, 0}), OleDate::Invalid()},
        {"a date cell in year 10000", CellValue::FromDate({2958466.0, 0}), OleDate::Invalid()},
        {"a date cell holding 1e15", CellValue::FromDate({1e15, 0}), OleDate::Invalid()},
        {"a date cell on 9999-12-31", CellValue::FromDate({2958465.0, 0}), OleDate::FromDate(9999, 12, 31)},
        {"a date cell on 0100-01-01", CellValue::FromDate({-657434.0, 0}), OleDate::FromDate(100, 1, 1)},
        {"text, dashes and time", CellValue::FromText(QStringLiteral("2024-09-01 12:00")), noon},
        {"text, slashes", CellValue::FromText(QStringLiteral("2024/9/1")), OleDate::FromDate(2024, 9, 1)},
        {"text, as written back", CellValue::FromText(QStringLiteral("2024-09-01    12:00:00")), noon},
        {"text, Chinese", CellValue::FromText(QStringLiteral("2024年9月1日 12:00")), noon},
        {"text, a time alone", CellValue::FromText(QStringLiteral("8:30")),
         OleDate{(8 * 60 + 30) / 1440.0, 0}},
        {"text, no such day", CellValue::FromText(QStringLiteral("2024-02-30")), OleDate::Invalid()},
        {"text, not a date", CellValue::FromText(QStringLiteral("下周一")), OleDate::Invalid()},
        {"text, date run into time", CellValue::FromText(QStringLiteral("2024-9-18:00")), OleDate::Invalid()},
        {"empty", CellValue(), OleDate::Invalid()},
        {"boolean", CellValue::FromBool(true), OleDate::Invalid()},
        {"error", CellValue::ErrorValue(), OleDate::Invalid()},
    };
    // Day counts outside 0100-01-01 through 9999-12-31, NaN, infinity, impossible days and
    // non-date kinds must all give an invalid date.
    for (const Case& c : cases) {
        const OleDate d = VariantToDate(c.value);
        if (c.date.status == OleDate::kInvalid) {
            EXPECT_EQ(d.status, OleDate::kInvalid) << c.name;
        } else {
            EXPECT_EQ(d, c.date) << c.name;
            // Equality alone could hide a small drift, so the day count is also checked to within
            // 1e-9 of a day.
            EXPECT_NEAR(d.value, c.date.value, 1e-9) << c.name;
        }
    }
    // A null date keeps status kNull instead of turning invalid.
    EXPECT_EQ(VariantToDate(CellValue::FromDate(OleDate::Null())).status, OleDate::kNull);
}

// Both readers take a text's leading number. The int reader stops at the decimal point or
// exponent, so ".5" gives 0 and "1e3" gives 1, while the double reader gives 0.5 and 1000.
TEST(ValueConversions, LeadingNumbersOfTexts) {
    struct Case {
        const char* text;
        int asInt;
        double asDouble;
    } cases[] = {
        {"", 0, 0.0},
        {"abc", 0, 0.0},
        {"+5", 5, 5.0},
        {"-", 0, 0.0},
        {".5", 0, 0.5},
        {"1.", 1, 1.0},
        {"2e", 2, 2.0},
        {"2e+", 2, 2.0},
        {"1e3", 1, 1000.0},
        {"99999999999", INT_MAX, 99999999999.0},
        {"-99999999999", INT_MIN, -99999999999.0},
        {"1e999", 1, 0.0},
        {"\t 42 ", 42, 42.0},
    };
    // "1e999" gives int 1 but double 0.0, and leading tabs and spaces are skipped by both readers.
    for (const Case& c : cases) {
        EXPECT_EQ(TextToInt(QString::fromLatin1(c.text)), c.asInt) << c.text;
        EXPECT_EQ(TextToDouble(QString::fromLatin1(c.text)), c.asDouble) << c.text;
    }
}

}  // namespace
}  // namespace quorvan
