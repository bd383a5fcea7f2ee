// The weekday table: its four orders, removal by day number and its block.

#include "model/xingqi_info.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/block_io.h"
#include "model/hanzi_table.h"
#include "quorvan_test_paths.h"

namespace quorvan {
namespace {

jgXingqiInfo Day(int32_t tian, const QString& name, int32_t xuhao, const QString& shortName = QString()) {
    jgXingqiInfo d;
    d.tian = tian;
    d.xuhao = xuhao;
    d.quancheng = name;
    d.Jiancheng = shortName;
    return d;
}

QList<int> Tians(const QList<jgXingqiInfo>& days) {
    QList<int> out;
    for (const jgXingqiInfo& d : days) out.append(d.tian);
    return out;
}

// Day numbers of the four orders, read through the table's getters.
struct Orders {
    QList<int> byTian, byName, byPinyin, byXuhao;
    explicit Orders(const XingqiInfoTable& t) {
        for (int i = 0; i < t.Count(); ++i) {
            byTian.append(t.GetAtOrDefault(i).tian);
            byName.append(t.GetByNameAt(i).tian);
            byPinyin.append(t.GetByPinyinAt(i).tian);
            byXuhao.append(t.GetAtInFourthOrder(i).tian);
        }
    }
};

// Two days share the name "甲": they stay in insertion order in the name order.
XingqiInfoTable SmallTable() {
    XingqiInfoTable t;
    t.Insert(Day(3, QStringLiteral("甲"), 2));
    t.Insert(Day(1, QStringLiteral("乙"), 2));
    t.Insert(Day(2, QStringLiteral("甲"), 1));
    return t;
}

TEST(XingqiInfoTable, InsertKeepsFourOrdersAndRefusesAHeldDay) {
    XingqiInfoTable t = SmallTable();
    const Orders o(t);
    EXPECT_EQ(o.byTian, (QList<int>{1, 2, 3}));
    EXPECT_EQ(o.byName, (QList<int>{1, 3, 2}));  // 乙 U+4E59 before 甲 U+7532; equal names in insertion order
    EXPECT_EQ(o.byXuhao, (QList<int>{2, 3, 1}));
    EXPECT_EQ(t.FindByTian(2), 1);
    EXPECT_EQ(t.FindByTian(4), -1);
    EXPECT_TRUE(t.Contains(3));

    const XingqiInfoTable before = t;
    EXPECT_FALSE(t.Insert(Day(2, QStringLiteral("丙"), 0)));
    EXPECT_EQ(t, before);
}

// The readers fill the table in one step: the same table as inserting the days one by one, repeated
// days dropped and equal keys in the order given.
TEST(XingqiInfoTable, AssignGivesWhatInsertingInOrderGives) {
    const QList<jgXingqiInfo> days = {Day(3, QStringLiteral("甲"), 2), Day(1, QStringLiteral("乙"), 2),
                                      Day(2, QStringLiteral("甲"), 1), Day(3, QStringLiteral("丙"), 0),
                                      Day(5, QStringLiteral("乙"), 2), Day(4, QStringLiteral("丁"), 1),
                                      Day(1, QStringLiteral("戊"), 7)};
    XingqiInfoTable inserted;
    for (const jgXingqiInfo& day : days) inserted.Insert(day);
    XingqiInfoTable assigned;
    assigned.Insert(Day(9, QStringLiteral("旧"), 9));
    assigned.Assign(days);
    EXPECT_TRUE(assigned == inserted);
    EXPECT_EQ(assigned.Count(), 5);
}

TEST(XingqiInfoTable, RemoveByTianTakesExactlyThatDayFromEveryOrder) {
    XingqiInfoTable t = SmallTable();
    ASSERT_TRUE(t.RemoveByTian(3));  // the first of the two named 甲
    const Orders o(t);
    EXPECT_EQ(o.byTian, (QList<int>{1, 2}));
    EXPECT_EQ(o.byName, (QList<int>{1, 2}));
    QList<int> pinyin = o.byPinyin;  // its order depends on whether a pinyin table is loaded
    std::sort(pinyin.begin(), pinyin.end());
    EXPECT_EQ(pinyin, (QList<int>{1, 2}));
    EXPECT_EQ(o.byXuhao, (QList<int>{2, 1}));

    const XingqiInfoTable before = t;
    EXPECT_FALSE(t.RemoveByTian(7));
    EXPECT_FALSE(t.Modify(Day(7, QStringLiteral("丁"), 0)));
    EXPECT_EQ(t, before);
}

TEST(XingqiInfoTable, ModifyMovesTheDayInEveryOrder) {
    XingqiInfoTable t = SmallTable();
    ASSERT_TRUE(t.Modify(Day(1, QStringLiteral("甲"), 9, QStringLiteral("一"))));
    const Orders o(t);
    EXPECT_EQ(o.byName, (QList<int>{3, 2, 1}));
    EXPECT_EQ(o.byXuhao, (QList<int>{2, 3, 1}));
    EXPECT_EQ(t.GetAtOrDefault(0).Jiancheng, QStringLiteral("一"));
}

TEST(XingqiInfoTable, GettersOutsideTheTableGiveADefaultDay) {
    const XingqiInfoTable t = SmallTable();
    for (int index : {-1, 3, 100}) {
        EXPECT_EQ(t.GetAtOrDefault(index), jgXingqiInfo{}) << index;
        EXPECT_EQ(t.GetAtInFourthOrder(index), jgXingqiInfo{}) << index;
        EXPECT_EQ(t.GetByPinyinAt(index), jgXingqiInfo{}) << index;
    }
    EXPECT_EQ(XingqiInfoTable().FindByTian(1), -1);
}

TEST(XingqiInfoTable, PinyinOrderFollowsTheSyllables) {
    ASSERT_TRUE(LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")));
    XingqiInfoTable t;
    const char16_t* names[] = {u"星期一", u"星期二", u"星期三", u"星期日"};
    for (int i = 0; i < 4; ++i) t.Insert(Day(i + 1, QString::fromUtf16(names[i]), i + 1));
    const Orders o(t);
    EXPECT_EQ(o.byName, (QList<int>{1, 3, 2, 4}));    // 一 U+4E00, 三 U+4E09, 二 U+4E8C, 日 U+65E5
    EXPECT_EQ(o.byPinyin, (QList<int>{2, 4, 3, 1}));  // er, ri, san, yi

    ASSERT_TRUE(t.RemoveByTian(4));
    EXPECT_EQ(Orders(t).byPinyin, (QList<int>{2, 3, 1}));
}

TEST(XingqiInfoBlock, ExactBytesAndRoundTripRebuildsTheOrders) {
    XingqiInfoTable t;
    t.Insert(Day(2, QStringLiteral("二"), 5));
    t.Insert(Day(1, QStringLiteral("一"), 7, QStringLiteral("A")));
    QByteArray block;
    int count = 0;
    const int bytes = t.WriteStream(block, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(bytes, 2 * (8 + 2) + 8 + 2 + 8 + 2 * 8);
    EXPECT_EQ(block.left(28), QByteArray::fromHex("f6009e00004e9c00e400"  // 一
                                                  "f6009e0041009c00e400"  // A
                                                  "07000000"
                                                  "01000000"));  // xuhao, tian

    XingqiInfoTable back;
    back.Insert(Day(9, QStringLiteral("旧"), 0));
    ASSERT_TRUE(back.ReadStream(BlockSource::Of(block, count)));
    EXPECT_EQ(back, t);
}

TEST(XingqiInfoBlock, ReadingSortsDropsRepeatedDaysAndStopsAtDamage) {
    BlockWriter w;
    for (const jgXingqiInfo& d : {Day(3, QStringLiteral("三"), 1), Day(1, QStringLiteral("一"), 2),
                                  Day(3, QStringLiteral("重"), 3), Day(2, QStringLiteral("二"), 4)}) {
        d.Write(w);
    }
    const QByteArray block = w.Take();

    XingqiInfoTable t;
    ASSERT_TRUE(t.ReadStream(BlockSource::Of(block, 4)));
    EXPECT_EQ(Tians(t.ByTian()), (QList<int>{1, 2, 3}));
    EXPECT_EQ(t.GetAtOrDefault(2).quancheng, QStringLiteral("三"));  // the first day 3 stays

    XingqiInfoTable cut;
    EXPECT_FALSE(cut.ReadStream(BlockSource::Of(block.left(block.size() - 3), 4)));
    EXPECT_EQ(Tians(cut.ByTian()), (QList<int>{1, 3}));  // read before the damaged record
}

}  // namespace
}  // namespace quorvan
