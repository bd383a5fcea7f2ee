// The pieces every base-data form shares: name cleaning, id allocation, the data exchange of number
// boxes and the column sort's direction and stability.

#include "forms/basic/presenters/basic_form.h"

#include <gtest/gtest.h>

#include <QSet>

#include "platform/scripted_prompt.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

TEST(CleanNameTest, RemovesEveryBlankAndC1Control) {
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"  初 一  ", "初一"},
        {"初\u3000一", "初一"},
        {"\u3000 初一\u3000 ", "初一"},
        {"a\u0085b\u009F", "ab"},
        {"   ", ""},
        {"高一(1)班", "高一(1)班"},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanName(S(c.typed)), S(c.stored)) << c.typed;
}

TEST(AllocateIdTest, TakesTheFirstFreePaddedCandidate) {
    struct Case {
        QSet<QString> taken;
        int last;
        QString id;
    } cases[] = {
        {{}, 999, S("000")},
        {{S("000"), S("001"), S("003")}, 999, S("002")},
        {{S("000"), S("001"), S("002"), S("003"), S("004"), S("005"), S("006"), S("007"), S("008"), S("009")},
         999,
         S("010")},
        {{S("000"), S("001")}, 1, S("")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllocateId(c.last, [&](const QString& id) { return c.taken.contains(id); }), c.id);
    }
    EXPECT_EQ(ThreeDigitId(99), S("099"));
    EXPECT_EQ(ThreeDigitId(100), S("100"));
    EXPECT_EQ(MemberNumber(9), S("09"));
    EXPECT_EQ(MemberNumber(10), S("10"));
    EXPECT_EQ(MemberNumber(100), S("100"));
}

TEST(ExchangeTest, ANonNumberKeepsThePreviousValueAfterTheNotice) {
    ScriptedPrompt prompt;
    EXPECT_EQ(ExchangeInt(S(" 12 "), 3, prompt), 12);
    EXPECT_EQ(ExchangeInt(S("-4"), 3, prompt), -4);
    EXPECT_TRUE(prompt.Calls().empty());
    EXPECT_EQ(ExchangeInt(S(""), 3, prompt), 3);
    EXPECT_EQ(ExchangeInt(S("12x"), 3, prompt), 3);
    EXPECT_DOUBLE_EQ(ExchangeDouble(S("1.5"), 2.0, prompt), 1.5);
    EXPECT_DOUBLE_EQ(ExchangeDouble(S("abc"), 2.0, prompt), 2.0);
    for (const char* notFinite : {"nan", "inf", "-inf", "1e309"})
        EXPECT_DOUBLE_EQ(ExchangeDouble(S(notFinite), 2.0, prompt), 2.0) << notFinite;
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{S("请输入一个整数。"), S("请输入一个整数。"), S("请输入一个数字。"),
                                    S("请输入一个数字。"), S("请输入一个数字。"), S("请输入一个数字。"),
                                    S("请输入一个数字。")}));
}

TEST(LeadingIntegerTest, ReadsLikeTheCRuntime) {
    EXPECT_EQ(LeadingInteger(S("00312")), 312);
    EXPECT_EQ(LeadingInteger(S("  -7ab")), -7);
    EXPECT_EQ(LeadingInteger(S("abc")), 0);
    EXPECT_EQ(LeadingInteger(S("")), 0);
}

QStringList KeysOf(const QList<FormRow>& rows) {
    QStringList keys;
    for (const FormRow& row : rows) keys << row.key;
    return keys;
}

TEST(ColumnSorterTest, ClicksAlternateDirectionAndTiesKeepTheirOrder) {
    testutil::LoadShippedPinyin();
    // Keys: a, b, c, d; numbers in column 0, names in column 1; b and d tie on the number.
    QList<FormRow> rows = {{S("a"), {S("10"), S("乙")}, {}},
                           {S("b"), {S("2"), S("甲")}, {}},
                           {S("c"), {S("30"), S("丙")}, {}},
                           {S("d"), {S("2"), S("丁")}, {}}};
    ColumnSorter sorter;
    sorter.Sort(rows, 0, SortKind::kNumber);  // first click: ascending, numerically
    EXPECT_TRUE(sorter.Ascending());
    EXPECT_EQ(KeysOf(rows), (QStringList{S("b"), S("d"), S("a"), S("c")}));
    sorter.Sort(rows, 0, SortKind::kNumber);  // second: descending; the tie keeps b before d
    EXPECT_EQ(KeysOf(rows), (QStringList{S("c"), S("a"), S("b"), S("d")}));
    sorter.Sort(rows, 1, SortKind::kPinyin);  // third, another column: ascending by pinyin
    // bing, ding, jia, yi
    EXPECT_EQ(KeysOf(rows), (QStringList{S("c"), S("d"), S("b"), S("a")}));
    // A row's own sort key wins over its shown text.
    QList<FormRow> keyed = {{S("x"), {S("")}, {S("5")}}, {S("y"), {S("9")}, {S("1")}}};
    ColumnSorter other;
    other.Sort(keyed, 0, SortKind::kNumber);
    EXPECT_EQ(KeysOf(keyed), (QStringList{S("y"), S("x")}));
}

}  // namespace
}  // namespace quorvan
