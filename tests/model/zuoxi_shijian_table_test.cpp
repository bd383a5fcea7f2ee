// The daily schedule: order by part of day, position and name, lookups by key and block 40.

#include "model/zuoxi_shijian_table.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// The start is marked valid and the end, 0.03125 later, is marked null. A round trip therefore has
// to keep two different statuses.
jgZuoxiShijian Item(int32_t wubie, int32_t xuhao, const char* name, double start = 0.25) {
    jgZuoxiShijian r;
    r.wubie = wubie;
    r.xuhao = xuhao;
    r.xiangmu = S(name);
    r.dt_start = OleDate{start, OleDate::kValid};
    r.dt_end = OleDate{start + 0.03125, OleDate::kNull};
    return r;
}

// Times are dumped through testutil::Bits, so any change to a double's bits shows up in a
// comparison.
QString Dump(const jgZuoxiShijian& r) {
    return QStringList{
        QString::number(r.wubie),         QString::number(r.xuhao),           r.xiangmu,
        testutil::Bits(r.dt_start.value), QString::number(r.dt_start.status), testutil::Bits(r.dt_end.value),
        QString::number(r.dt_end.status)}
        .join(u'|');
}

QStringList Names(const ZuoxiShijianTable& t) {
    QStringList out;
    for (int i = 0; i < t.Count(); ++i) out << GetZuoxiShijianAt(t, i).xiangmu;
    return out;
}

QStringList Dumps(const ZuoxiShijianTable& t) {
    QStringList out;
    for (int i = 0; i < t.Count(); ++i) out << Dump(GetZuoxiShijianAt(t, i));
    return out;
}

int Write(const ZuoxiShijianTable& t, QByteArray& bytes, int& count) {
    return WriteZuoxiShijianStream(t, bytes, count);
}

// The items are inserted out of order. Sorted by part, position and name they become A(1,0),
// B(1,0), B(1,1), 午休(2,0), 晚自习(3,0).
ZuoxiShijianTable Sample() {
    ZuoxiShijianTable t;
    InsertZuoxiShijianSorted(t, Item(3, 0, "晚自习"));
    InsertZuoxiShijianSorted(t, Item(1, 1, "B"));
    InsertZuoxiShijianSorted(t, Item(2, 0, "午休"));
    InsertZuoxiShijianSorted(t, Item(1, 0, "B"));
    InsertZuoxiShijianSorted(t, Item(1, 0, "A"));
    return t;
}

TEST(ZuoxiShijianTable, OrderIsPartPositionThenName) {
    ZuoxiShijianTable t = Sample();
    EXPECT_EQ(Names(t), (QStringList{S("A"), S("B"), S("B"), S("午休"), S("晚自习")}));
    // The B at index 2 is the one at position 1, so position outranks name.
    EXPECT_EQ(GetZuoxiShijianAt(t, 2).xuhao, 1);

    // An item equal in part, position and name goes in front of the held one.
    InsertZuoxiShijianSorted(t, Item(1, 0, "B", 0.5));
    EXPECT_EQ(GetZuoxiShijianAt(t, 1).dt_start.value, 0.5);
    EXPECT_EQ(GetZuoxiShijianAt(t, 2).dt_start.value, 0.25);

    // Parts of the day compare unsigned: -1 comes after every real part.
    InsertZuoxiShijianSorted(t, Item(-1, 0, "?"));
    // Read as unsigned, -1 is 4294967295, above parts 1 to 3 used here.
    EXPECT_EQ(GetZuoxiShijianAt(t, t.Count() - 1).xiangmu, S("?"));
}

TEST(ZuoxiShijianTable, LookupsByKeyAndByPartOfDay) {
    ZuoxiShijianTable t;
    for (int i = 5; i >= 0; --i) InsertZuoxiShijianSorted(t, Item(1, i, "x"));
    // Lookup keys on part and position only: an item named "other" still finds each x at its
    // index.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(FindZuoxiShijian(t, Item(1, i, "other")), i);
    EXPECT_EQ(FindZuoxiShijian(t, Item(1, 6, "")), -1);
    EXPECT_EQ(FindZuoxiShijian(t, Item(2, 0, "")), -1);
    // First and last give the range of one part's items. A part with no items gives -1 from both.
    EXPECT_EQ(FindZuoxiHalfFirst(t, 1), 0);
    EXPECT_EQ(FindZuoxiHalfLast(t, 1), 5);
    EXPECT_EQ(FindZuoxiHalfFirst(t, 2), -1);
    EXPECT_EQ(FindZuoxiHalfLast(t, 2), -1);

    const ZuoxiShijianTable s = Sample();
    EXPECT_EQ(FindZuoxiHalfFirst(s, 1), 0);
    EXPECT_EQ(FindZuoxiHalfLast(s, 1), 2);
    EXPECT_EQ(FindZuoxiHalfFirst(s, 3), 4);
    // Index 5 is past the end of the five-item sample and gives a default item: part 0, position
    // 0, empty name.
    EXPECT_EQ(Dump(GetZuoxiShijianAt(s, 5)).section(u'|', 0, 2), S("0|0|"));
}

TEST(ZuoxiShijianTable, ReplaceByKeyAndRemoveOfAnAbsentKey) {
    ZuoxiShijianTable t = Sample();
    // An item with a key already held, (2,0), replaces that item, so the count stays 5. A new key,
    // (2,1), inserts.
    AddZuoxiShijian(t, Item(2, 0, "午餐"));
    EXPECT_EQ(t.Count(), 5);
    EXPECT_EQ(GetZuoxiShijianAt(t, 3).xiangmu, S("午餐"));
    AddZuoxiShijian(t, Item(2, 1, "午休"));
    EXPECT_EQ(t.Count(), 6);

    const QStringList before = Dumps(t);
    // Removing an absent key returns false and leaves every field of every item as it was. Removal
    // matches by key, not by name.
    EXPECT_FALSE(RemoveZuoxiShijian(t, Item(3, 5, "")));
    EXPECT_EQ(Dumps(t), before);
    EXPECT_TRUE(RemoveZuoxiShijian(t, Item(3, 0, "")));
    EXPECT_EQ(t.Count(), 5);
}

TEST(ZuoxiShijianTable, BlockKeepsTimesAndStatusesBitForBit) {
    const ZuoxiShijianTable t = Sample();
    QByteArray bytes;
    int count = 0;
    const int written = Write(t, bytes, count);
    EXPECT_EQ(written, bytes.size());
    EXPECT_EQ(count, 5);
    ZuoxiShijianTable back;
    // The table is filled before reading to show that a read replaces its content.
    InsertZuoxiShijianSorted(back, Item(9, 9, "old"));
    ASSERT_TRUE(ReadZuoxiShijianStream(back, BlockSource::Of(bytes, count)));
    EXPECT_EQ(Dumps(back), Dumps(t));

    // An item without a name: the two marks and 32 bytes.
    ZuoxiShijianTable one;
    InsertZuoxiShijianSorted(one, Item(2, 3, "", 0.5));
    Write(one, bytes, count);
    // After the marks come the start as an 8-byte double and its 4-byte status, the end the same
    // way, then part 2 and position 3 as 32-bit little-endian integers. That makes 8 + 4 + 8 + 4 +
    // 4 + 4 = 32 bytes. The start's valid status writes as 0 and the end's null status as 2.
    EXPECT_EQ(bytes.toHex(), QByteArray("f6009e009c00e400"
                                        "000000000000e03f00000000"
                                        "000000000000e13f02000000"
                                        "02000000"
                                        "03000000"));
    ASSERT_TRUE(ReadZuoxiShijianStream(back, BlockSource::Of(bytes, count)));
    EXPECT_EQ(Dumps(back), Dumps(one));

    ZuoxiShijianTable empty;
    // An empty table writes 0 bytes and count 0. Reading a zero-count source succeeds and clears
    // the table.
    EXPECT_EQ(Write(empty, bytes, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(ReadZuoxiShijianStream(back, BlockSource::Of(bytes, 0)));
    EXPECT_EQ(back.Count(), 0);
}

TEST(ZuoxiShijianTable, DamagedBlocksAreRefused) {
    const ZuoxiShijianTable t = Sample();
    QByteArray bytes;
    int count = 0;
    Write(t, bytes, count);
    // The damage helper gets lambdas that read a source into a table and write a table out.
    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count,
        [](ZuoxiShijianTable& x, const BlockSource& s) { return ReadZuoxiShijianStream(x, s); },
        [](const ZuoxiShijianTable& x, int& n) {
            QByteArray out;
            Write(x, out, n);
            return out;
        });
}

}  // namespace
}  // namespace quorvan
