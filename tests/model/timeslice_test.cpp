/*
 * Tests Timeslice, a cell of day, period and part whose Code is day*100 + part*10 + period, so
 * codes sort by day, then part, then period. The tests also cover TimesliceSet, which keeps cells
 * in code order without duplicates, finds, removes and collects one day's cells, and writes each
 * cell as 12 bytes.
 */
#include "model/timeslice.h"

#include <gtest/gtest.h>

#include "model/block_io.h"

namespace quorvan {
namespace {

QList<int> Codes(const TimesliceSet& s) {
    QList<int> out;
    for (const Timeslice& ts : s.Items()) out.append(ts.Code());
    return out;
}

TEST(Timeslice, CodeOrdersByDayPartPeriod) {
    Timeslice ts(2, 3, 1);
    // 2*100 + 1*10 + 3 = 213. The constructor's arguments are day, period, part.
    EXPECT_EQ(ts.Code(), 213);
    Timeslice back = Timeslice::FromCode(213);
    EXPECT_EQ(back.day, 2);
    EXPECT_EQ(back.period, 3);
    EXPECT_EQ(back.part, 1);
    EXPECT_LT(Timeslice(1, 1, 0), Timeslice(1, 1, 1));  // morning reading before the first morning period
    EXPECT_EQ(Timeslice().Code(), -10);
    EXPECT_TRUE(Timeslice(0, 0, 0).IsEmpty());
}

TEST(TimesliceSet, InsertKeepsCodeOrderWithoutDuplicates) {
    // Three insertion orders of the same codes must all give one sorted set.
    const int orders[][3] = {{205, 101, 312}, {312, 205, 101}, {101, 312, 205}};
    for (const auto& order : orders) {
        TimesliceSet s;
        for (int code : order) s.Insert(Timeslice::FromCode(code));
        // A repeated cell adds nothing, so 205 still appears once.
        s.Insert(Timeslice::FromCode(205));
        EXPECT_EQ(Codes(s), (QList<int>{101, 205, 312}));
        EXPECT_EQ(s.Find(Timeslice::FromCode(312)), 2);
        EXPECT_EQ(s.Find(Timeslice::FromCode(313)), -1);
    }
}

TEST(TimesliceSet, RemoveAndCollectDay) {
    TimesliceSet s;
    for (int code : {111, 112, 211, 221}) s.Insert(Timeslice::FromCode(code));
    EXPECT_FALSE(s.Remove(Timeslice::FromCode(999)));
    EXPECT_EQ(s.Count(), 4);
    EXPECT_TRUE(s.Remove(Timeslice::FromCode(112)));
    TimesliceSet day2;
    s.CollectDay(2, day2);
    EXPECT_EQ(Codes(day2), (QList<int>{211, 221}));
    TimesliceSet none;
    s.CollectDay(7, none);
    EXPECT_TRUE(none.IsEmpty());
    // Indexes outside the set give a cell with part -1.
    EXPECT_EQ(s.At(-1).part, -1);
    EXPECT_EQ(s.At(3).part, -1);
}

TEST(TimesliceSet, BlockIsTwelveBytesPerCellInFileOrder) {
    TimesliceSet s;
    s.Insert(Timeslice(1, 2, 1));
    s.Insert(Timeslice(2, 1, 0));
    QByteArray block;
    int count = 0;
    // WriteStream returns the bytes written: 2 cells × 12 = 24.
    EXPECT_EQ(s.WriteStream(block, count), 24);
    EXPECT_EQ(count, 2);
    // Each cell is three little-endian 32-bit ints, day, period, part, in set order.
    EXPECT_EQ(block, QByteArray::fromHex("010000000200000001000000"
                                         "020000000100000000000000"));
    TimesliceSet back;
    ASSERT_TRUE(back.ReadStream(BlockSource::Of(block, count)));
    EXPECT_EQ(back, s);

    TimesliceSet empty;
    ASSERT_TRUE(empty.ReadStream(BlockSource{block, 0, 0, 0}));
    EXPECT_TRUE(empty.IsEmpty());

    TimesliceSet cut;
    // 19 bytes are fewer than the 24 that two cells need, so the read is refused.
    EXPECT_FALSE(cut.ReadStream(BlockSource{block, 0, 19, 2}));
}

}  // namespace
}  // namespace quorvan
