// Ordinal comparison orders texts as Qt's case-sensitive comparison does: by UTF-16 code units, a
// prefix first, so the sorted tables keep the order the stored files were written in.

#include "model/text_util.h"

#include <gtest/gtest.h>

#include <string_view>

#include "model/text_numbers.h"

namespace quorvan {
namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(CompareOrdinal, OrdersAsQtsCaseSensitiveComparison) {
    const QString surrogatePair = QString::fromUcs4(U"\U00010000");
    const QString texts[] = {QString(),
                             QStringLiteral(""),
                             QStringLiteral("001"),
                             QStringLiteral("0010"),
                             QStringLiteral("002"),
                             QStringLiteral("A"),
                             QStringLiteral("a"),
                             QStringLiteral("初一"),
                             QString(QChar(0xFF61)),
                             surrogatePair};
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            EXPECT_EQ(Sign(CompareOrdinal(a, b)), Sign(QString::compare(a, b, Qt::CaseSensitive)))
                << qPrintable(a) << " / " << qPrintable(b);
        }
    }
    // Code units, not code points: the surrogate pair sorts before U+FF61.
    EXPECT_LT(CompareOrdinal(surrogatePair, QString(QChar(0xFF61))), 0);
}

// Control characters leave every text entering the data, but TAB, LF and CR, which a cell's and a
// remark's lines hold; C1 controls and the non-characters U+FFFE and U+FFFF go as well.
TEST(StripC1, DropsControlsButTabsAndLineBreaks) {
    using namespace std::string_view_literals;
    const struct {
        std::u16string_view text;
        std::u16string_view kept;
    } cases[] = {
        {u"甲乙\u0001丙", u"甲乙丙"},
        {u"\u0001", u""},
        {u"\u0000a\u0007\u0008\u000B\u000C\u001B\u001Fb"sv, u"ab"},  // the view holds the NUL
        {u"第一行\r\n第二行\t末", u"第一行\r\n第二行\t末"},
        {u"a\u0085b\u009F\uFFFEc\uFFFF", u"abc"},
        {u"a\u007Fb\u00A0c\u3000", u"a\u007Fb\u00A0c\u3000"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text.data(), qsizetype(c.text.size()));
        EXPECT_EQ(StripC1(text), QString::fromUtf16(c.kept.data(), qsizetype(c.kept.size())))
            << text.toStdString();
    }
}

// Texts get dense numbers in the order first added, kept as the table grows; an equal text in another
// string finds the same number, and a text never added finds none.
TEST(TextNumbers, NumbersTextsInOrderFirstAdded) {
    TextNumbers numbers;
    EXPECT_EQ(numbers.Find(QStringLiteral("a")), -1);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(numbers.Add(QString::number(i * 7)), i);
    EXPECT_EQ(numbers.Add(QString()), 100);
    EXPECT_EQ(numbers.Add(QStringLiteral("")), 100);
    for (int i = 0; i < 100; ++i) {
        const QString copy = QString::number(i * 7);  // another string, same units
        EXPECT_EQ(numbers.Find(copy), i);
        EXPECT_EQ(numbers.Add(copy), i);
        EXPECT_EQ(numbers.Text(i), copy);
    }
    EXPECT_EQ(numbers.Find(QStringLiteral("1")), -1);
    EXPECT_EQ(numbers.Count(), 101);
    numbers.Clear();
    EXPECT_EQ(numbers.Find(QStringLiteral("0")), -1);
    EXPECT_EQ(numbers.Add(QStringLiteral("初一")), 0);
}

}  // namespace
}  // namespace quorvan
