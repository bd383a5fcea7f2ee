#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "controls/zov_spin_ctrl.h"

namespace quorvan {
namespace {

TEST(SpinNumber, RecognisesSignedDecimalsOnly) {
    struct Case {
        const char16_t* text;
        bool number;
    } cases[] = {
        {u"", true},       {u"0.95", true}, {u"+.5", true}, {u"-1.", true}, {u"12", true},   {u".5", false},
        {u"1.2.3", false}, {u"abc", false}, {u"1a", false}, {u" 1", false}, {u"1,5", false}, {u"+", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSpinNumber(QString::fromUtf16(c.text)), c.number)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(SpinStep, StepsWithinTheRangeAndFormatsTwoDecimals) {
    struct Case {
        const char16_t* text;
        double minimum, maximum, step;
        int d;
        const char16_t* expected;  // nullptr: no change
    } cases[] = {
        {u"0.95", 0.0, 1.0, 0.1, -1, u"1.00"},  // up arrow, limited to the maximum
        {u"1.00", 0.0, 1.0, 0.1, -1, u"1.00"},
        {u"abc", 0.0, 1.0, 0.1, -1, u"0.00"},  // no number: the minimum, without stepping
        {u"", 0.0, 1.0, 0.1, -1, u"0.10"},     // empty counts as 0
        {u"0.5", 0.0, 1.0, 0.1, 1, u"0.40"},   // down arrow
        {u"0.05", 0.0, 1.0, 0.1, 1, u"0.00"},  // limited to the minimum
        {u"-.5", -1.0, 1.0, 0.25, -1, u"-0.25"},
        {u".5", 0.3, 1.0, 0.1, -1, u"0.30"},
        {u"0.5", 0.0, 1.0, 0.1, 0, nullptr},
        {u"5", 10.0, 1.0, 1.0, -1, u"10.00"},  // maximum below minimum: d < 0 steps down, the minimum wins
        {u"20", 10.0, 1.0, 1.0, 1, u"10.00"},
    };
    for (const Case& c : cases) {
        const std::optional<double> value =
            SpinStepValue(QString::fromUtf16(c.text), c.minimum, c.maximum, c.step, c.d);
        if (c.expected == nullptr) {
            EXPECT_FALSE(value.has_value()) << QString::fromUtf16(c.text).toStdString();
        } else {
            ASSERT_TRUE(value.has_value()) << QString::fromUtf16(c.text).toStdString();
            EXPECT_EQ(SpinText(*value), QString::fromUtf16(c.expected))
                << QString::fromUtf16(c.text).toStdString();
        }
    }
}

TEST(SpinCtrl, ArrowsStepTheFieldText) {
    CZovSpinCtrl spin;
    QSignalSpy changed(&spin, &CZovSpinCtrl::buddyTextChanged);
    spin.SetBuddyText(QStringLiteral("0.95"));
    spin.stepUp();
    EXPECT_EQ(spin.BuddyText(), QStringLiteral("1.00"));
    EXPECT_DOUBLE_EQ(spin.Value(), 1.0);
    spin.stepUp();
    EXPECT_EQ(spin.BuddyText(), QStringLiteral("1.00"));
    spin.SetRange(0.0, 5.0);
    spin.SetStep(0.5);
    spin.stepDown();
    EXPECT_EQ(spin.BuddyText(), QStringLiteral("0.50"));
    spin.show();
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.BuddyText(), QStringLiteral("1.00"));
    EXPECT_GE(changed.count(), 4);
}

TEST(SpinCtrl, LettersJumpToTheMinimum) {
    CZovSpinCtrl spin;
    spin.SetRange(2.0, 9.0);
    spin.SetBuddyText(QStringLiteral("x1"));
    spin.stepDown();
    EXPECT_EQ(spin.BuddyText(), QStringLiteral("2.00"));
}

TEST(SpinIntegerStep, StepsTheDefaultReversedRange) {
    struct Case {
        const char16_t* text;
        int position, d, expected;
    } cases[] = {
        {u"", 5, -1, 4},      // no number in the field: the current position steps; up moves towards 0
        {u"10", 0, 1, 11},    // the typed number replaces the position
        {u"0", 7, -1, 0},     // limited at 0
        {u"100", 0, 1, 100},  // limited at 100
        {u"250", 3, 1, 4},    // a number outside the range is not taken
        {u"2.5", 3, -1, 2},   // nor is a decimal
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpinIntegerStep(QString::fromUtf16(c.text), c.position, c.d), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(SpinCtrl, BuddyIntegerModeWritesWholeNumbers) {
    CZovSpinCtrl spin;
    spin.SetBuddyInteger(true);
    spin.SetBuddyText(QStringLiteral("42"));
    spin.stepDown();
    EXPECT_EQ(spin.BuddyText(), QStringLiteral("43"));
    spin.stepUp();
    spin.stepUp();
    EXPECT_EQ(spin.BuddyText(), QStringLiteral("41"));
    EXPECT_EQ(spin.Position(), 41);
    EXPECT_DOUBLE_EQ(spin.Value(), 0.0);  // the real value is not the integer mode's
    spin.SetBuddyInteger(false);
    spin.stepUp();
    EXPECT_EQ(spin.BuddyText(), QStringLiteral("1.00"));  // 41 + 0.1, limited to the maximum
}

}  // namespace
}  // namespace quorvan
