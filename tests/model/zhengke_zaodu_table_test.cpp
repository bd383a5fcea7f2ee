/*
 * Tests ZhengkeZaoduTable, which links each main course (zhengke) to a morning reading (zaodu) and
 * keeps the links in two orders: by zhengke descending and by zaodu descending. Free functions
 * insert, find, get by index, remove, write and read links. Block writes a table and returns its
 * bytes, with the record count in its out parameter. Filled builds three links, so the zhengke
 * order is 010, 002, 001 and the zaodu order is 103, 102, 101.
 */
#include "model/zhengke_zaodu_table.h"

#include <gtest/gtest.h>

#include "model/block_io.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

QByteArray Block(const ZhengkeZaoduTable& t, int& count) {
    QByteArray out;
    WriteZhengkeZaoduStream(t, out, count);
    return out;
}

QStringList Zhengke(const QList<jgZhengkeZaodu>& links) {
    QStringList out;
    for (const jgZhengkeZaodu& l : links) out << l.zhengke;
    return out;
}

ZhengkeZaoduTable Filled() {
    ZhengkeZaoduTable t;
    InsertZhengkeZaodu(t, S("002"), S("102"));
    InsertZhengkeZaodu(t, S("010"), S("101"));
    InsertZhengkeZaodu(t, S("001"), S("103"));
    return t;
}

TEST(ZhengkeZaoduTable, BothOrdersDescend) {
    ZhengkeZaoduTable t;
    // Insert returns the index in the zaodu order. 002/102 comes first at 0. 010/101 follows 102
    // at 1. 001/103 leads at 0.
    EXPECT_EQ(InsertZhengkeZaodu(t, S("002"), S("102")), 0);
    EXPECT_EQ(InsertZhengkeZaodu(t, S("010"), S("101")), 1);
    EXPECT_EQ(InsertZhengkeZaodu(t, S("001"), S("103")), 0);
    EXPECT_EQ(Zhengke(t.ByZhengke()), (QStringList{S("010"), S("002"), S("001")}));
    EXPECT_EQ(Zhengke(t.ByZaodu()), (QStringList{S("001"), S("002"), S("010")}));

    // Lookups give the index in their own order: 002 is second by zhengke, and 101 is last by
    // zaodu.
    EXPECT_EQ(FindZhengkeZaoduByZhengke(t, S("002")), 1);
    EXPECT_EQ(FindZhengkeZaoduByZaodu(t, S("101")), 2);
    EXPECT_EQ(GetLinkByZaodu(t, S("103")), (jgZhengkeZaodu{S("001"), S("103")}));
    EXPECT_TRUE(HasZhengkeZaodu(t, {S("010"), S("999")}));  // the morning reading is not compared
    EXPECT_FALSE(HasZhengkeZaodu(t, {S("999"), S("101")}));

    // A second link of one main course goes before the one already there.
    InsertZhengkeZaodu(t, S("002"), S("104"));
    // The zhengke order is now 010, 002/104, 002/102, 001.
    EXPECT_EQ(GetZhengkeZaoduAt(t, 1).zaodu, S("104"));
}

TEST(ZhengkeZaoduTable, AbsenceGivesDefaults) {
    ZhengkeZaoduTable t;
    EXPECT_EQ(FindZhengkeZaoduByZaodu(t, S("101")), -1);
    EXPECT_EQ(GetLinkByZaodu(t, S("101")), jgZhengkeZaodu{});
    t = Filled();
    // Index -1 and index 3, one past the end, both give a default link in either order.
    for (int index : {-1, 3}) {
        EXPECT_EQ(GetZhengkeZaoduAt(t, index), jgZhengkeZaodu{});
        EXPECT_EQ(GetZhengkeZaoduByZaoduAt(t, index), jgZhengkeZaodu{});
    }
    EXPECT_FALSE(RemoveZhengkeZaodu(t, {S("999"), S("101")}));
    EXPECT_EQ(t.Count(), 3);
}

TEST(ZhengkeZaoduTable, RemoveTakesTheStoredLinkFromBothOrders) {
    ZhengkeZaoduTable t = Filled();
    // The caller names the main course with another morning reading: the stored link goes, and the
    // link of that other morning reading stays.
    EXPECT_TRUE(RemoveZhengkeZaodu(t, {S("002"), S("101")}));
    // Only 002/102 is gone from both orders, while 010/101 keeps its place.
    EXPECT_EQ(t.ByZhengke(), (QList<jgZhengkeZaodu>{{S("010"), S("101")}, {S("001"), S("103")}}));
    EXPECT_EQ(t.ByZaodu(), (QList<jgZhengkeZaodu>{{S("001"), S("103")}, {S("010"), S("101")}}));
}

TEST(ZhengkeZaoduBlock, WrittenByMainCourseAndReadBack) {
    int count = -1;
    // An empty table writes no bytes and still sets the count, here from -1 to 0.
    EXPECT_TRUE(Block(ZhengkeZaoduTable{}, count).isEmpty());
    EXPECT_EQ(count, 0);

    const ZhengkeZaoduTable t = Filled();
    const QByteArray bytes = Block(t, count);
    EXPECT_EQ(count, 3);
    // Each link takes 2 × (8 + 6) bytes.
    EXPECT_EQ(bytes.size(), 3 * 2 * (8 + 6));
    BlockReader r(bytes);
    jgZhengkeZaodu first;
    ASSERT_TRUE(jgZhengkeZaodu::Read(r, first));
    // Links are written in zhengke order, so 010 comes first.
    EXPECT_EQ(first.zhengke, S("010"));

    ZhengkeZaoduTable back = Filled();
    // A count of 0 empties a table that was full before the read.
    ASSERT_TRUE(ReadZhengkeZaoduStream(BlockSource::Of(bytes, 0), back));
    EXPECT_EQ(back.Count(), 0);
    ASSERT_TRUE(ReadZhengkeZaoduStream(BlockSource::Of(bytes, count), back));
    EXPECT_EQ(back.ByZhengke(), t.ByZhengke());
    EXPECT_EQ(back.ByZaodu(), t.ByZaodu());

    // The second text of the last link cut short.
    EXPECT_FALSE(ReadZhengkeZaoduStream(BlockSource::Of(bytes.left(bytes.size() - 3), count), back));
    // The reader and writer are passed as lambdas, so the shared helper can damage the block and
    // check each read is refused.
    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count,
        [](ZhengkeZaoduTable& table, const BlockSource& s) { return ReadZhengkeZaoduStream(s, table); },
        [](const ZhengkeZaoduTable& table, int& n) { return Block(table, n); });
}

}  // namespace
}  // namespace quorvan
