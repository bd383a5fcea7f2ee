// The activity slots of the research groups: group-then-code order, uniqueness and block 53.

#include "model/jiaoyan_huodong_table.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// The title defaults to empty because slots are keyed by group and timeslice alone.
jgjiaoyan_huodong_ts Slot(const char* group, Timeslice ts, const char* title = "") {
    return {ts, S(group), S(title)};
}

QStringList Keys(const JiaoyanHuodongTable& t) {
    QStringList out;
    for (int i = 0; i < t.Count(); ++i) {
        const auto s = GetJiaoyanHuodongAt(i, t);
        // A key looks like 002:103, the group then the timeslice code, which matches the table's
        // order.
        out << s.jiaoyanzu + u':' + QString::number(s.ts.Code());
    }
    return out;
}

int Write(const JiaoyanHuodongTable& t, QByteArray& bytes, int& count) {
    return WriteJiaoyanHuodongStream(t, bytes, count);
}

// Group 002 at codes 201, 103 and 111 (day, period, part of day), group 001 at 555, scrambled.
const jgjiaoyan_huodong_ts kSlots[] = {
    {Timeslice(2, 1, 0), S("002"), S("c")},
    {Timeslice(5, 5, 5), S("001"), S("x")},
    {Timeslice(1, 3, 0), S("002"), S("a")},
    {Timeslice(1, 1, 1), S("002"), S("b")},
};

TEST(JiaoyanHuodongTable, SlotsStandByGroupThenCodeAndAreFound) {
    JiaoyanHuodongTable t;
    // The four slots are distinct, so every insert succeeds however they arrive.
    for (const auto& s : kSlots) EXPECT_TRUE(InsertJiaoyanHuodong(s, t));
    EXPECT_EQ(Keys(t), (QStringList{S("001:555"), S("002:103"), S("002:111"), S("002:201")}));
    for (int i = 0; i < t.Count(); ++i) {
        const auto s = GetJiaoyanHuodongAt(i, t);
        EXPECT_EQ(FindJiaoyanHuodong(t, s.jiaoyanzu, s.ts.day, s.ts.period, s.ts.part), i);
    }
    // Period 2 unused, an out-of-range timeslice, an unknown group and an empty table all give -1.
    EXPECT_EQ(FindJiaoyanHuodong(t, S("002"), 1, 2, 0), -1);
    EXPECT_EQ(FindJiaoyanHuodong(t, S("002"), 9, 9, 3), -1);
    EXPECT_EQ(FindJiaoyanHuodong(t, S("003"), 1, 3, 0), -1);
    EXPECT_EQ(FindJiaoyanHuodong(JiaoyanHuodongTable{}, S("002"), 1, 3, 0), -1);
    EXPECT_TRUE(GetJiaoyanHuodongAt(4, t).jiaoyanzu.isEmpty());

    // The same group and timeslice again: nothing changes, the stored title stays.
    EXPECT_FALSE(InsertJiaoyanHuodong(Slot("002", Timeslice(1, 1, 1), "new"), t));
    EXPECT_EQ(t.Count(), 4);
    // Index 2 is 002:111, which still has its title b.
    EXPECT_EQ(GetJiaoyanHuodongAt(2, t).title, S("b"));
}

TEST(JiaoyanHuodongTable, RemovalsByKeyAndByGroup) {
    JiaoyanHuodongTable t;
    for (const auto& s : kSlots) InsertJiaoyanHuodong(s, t);
    // Timeslice 103 belongs to group 002, not 001, so nothing is removed; index 4 is past the last
    // of four.
    EXPECT_FALSE(t.Remove(S("001"), Timeslice(1, 3, 0)));
    EXPECT_FALSE(t.RemoveAt(4));
    EXPECT_TRUE(t.Remove(S("002"), Timeslice(1, 1, 1)));
    // RemoveGroup returns the number it removed: 002:103 and 002:201 remain after the single
    // removal.
    EXPECT_EQ(t.RemoveGroup(S("002")), 2);
    EXPECT_EQ(Keys(t), QStringList{S("001:555")});
}

TEST(JiaoyanHuodongTable, BlockIsReadBackIntoOrderWithoutRepeats) {
    BlockWriter w;
    for (const auto& s : kSlots) JiaoyanHuodongTable::WriteRecord(w, s);
    // A fifth record repeats 002:103 with another title, so five records read into four.
    JiaoyanHuodongTable::WriteRecord(w, Slot("002", Timeslice(1, 3, 0), "repeat"));
    const QByteArray scrambled = w.Take();
    JiaoyanHuodongTable t;
    ASSERT_TRUE(ReadJiaoyanHuodongStream(BlockSource::Of(scrambled, 5), t));
    EXPECT_EQ(Keys(t), (QStringList{S("001:555"), S("002:103"), S("002:111"), S("002:201")}));
    // The first 002:103 read keeps title a and the later repeat is dropped.
    EXPECT_EQ(GetJiaoyanHuodongAt(1, t).title, S("a"));

    QByteArray bytes;
    int count = 0;
    const int written = Write(t, bytes, count);
    EXPECT_EQ(written, bytes.size());
    EXPECT_EQ(count, 4);
    JiaoyanHuodongTable back;
    ASSERT_TRUE(ReadJiaoyanHuodongStream(BlockSource::Of(bytes, count), back));
    QByteArray again;
    Write(back, again, count);
    // Writing what was read gives identical bytes.
    EXPECT_EQ(again, bytes);

    JiaoyanHuodongTable one;
    InsertJiaoyanHuodong(Slot("001", Timeslice(2, 3, 1), "教研"), one);
    Write(one, bytes, count);
    // The title text (12 bytes, 2 units) comes before the group text (14 bytes, 3 units); then day
    // 2, period 3 and part 1 follow as little-endian 32-bit integers.
    EXPECT_EQ(bytes.toHex(), QByteArray("f6009e0059651478"
                                        "9c00e400"
                                        "f6009e00300030003100"
                                        "9c00e400"
                                        "020000000300000001000000"));

    JiaoyanHuodongTable empty;
    EXPECT_EQ(Write(empty, bytes, count), 0);
    EXPECT_EQ(count, 0);
    // An empty source reads successfully and clears back.
    EXPECT_TRUE(ReadJiaoyanHuodongStream(BlockSource::Of(bytes, 0), back));
    EXPECT_EQ(back.Count(), 0);
}

TEST(JiaoyanHuodongTable, DamagedBlocksAreRefused) {
    JiaoyanHuodongTable t;
    for (const auto& s : kSlots) InsertJiaoyanHuodong(s, t);
    QByteArray bytes;
    int count = 0;
    Write(t, bytes, count);
    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count,
        [](JiaoyanHuodongTable& x, const BlockSource& s) { return ReadJiaoyanHuodongStream(s, x); },
        [](const JiaoyanHuodongTable& x, int& n) {
            QByteArray out;
            Write(x, out, n);
            return out;
        });
}

}  // namespace
}  // namespace quorvan
