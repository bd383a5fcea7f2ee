// Numbers from users: only finite values are numbers, whether typed or read from a cell.

#include "platform/finite_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorvan {
namespace {

TEST(FiniteNumber, TypedTextsAndCellsAgreeOnWhatIsANumber) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        std::optional<double> typed;  // FiniteNumber
        bool textCellRefused;         // HoldsNonFiniteNumber of the text as a cell
    } cases[] = {
        {"1.5", 1.5, false},
        {" -2e3 ", -2000.0, false},
        {"1e308", 1e308, false},
        {"1e-400", std::nullopt, false},
        {"abc", std::nullopt, false},
        {"", std::nullopt, false},
        {"NaN", std::nullopt, true},
        {"nan", std::nullopt, true},
        {"inf", std::nullopt, true},
        {"-inf", std::nullopt, true},
        {"+INF", std::nullopt, true},
        {"1e309", std::nullopt, true},
        {"-1e309", std::nullopt, true},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(FiniteNumber(text), c.typed) << c.text;
        EXPECT_EQ(HoldsNonFiniteNumber(CellValue::FromText(text)), c.textCellRefused) << c.text;
    }
    for (const double v : {kNaN, kInf, -kInf}) EXPECT_TRUE(HoldsNonFiniteNumber(CellValue::FromNumber(v)));
    EXPECT_FALSE(HoldsNonFiniteNumber(CellValue::FromNumber(1e308)));
    EXPECT_FALSE(HoldsNonFiniteNumber(CellValue()));
    EXPECT_FALSE(HoldsNonFiniteNumber(CellValue::FromDate({kNaN, 0})));  // dates have their own check
}

}  // namespace
}  // namespace quorvan
