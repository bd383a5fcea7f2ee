// The school-wide fixed lessons: code order, lookups by timeslice and block 54.

#include "model/quanxiao_gudingke_table.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Builds a fixed lesson at one timeslice with only its title set; every other field keeps its
// default.
jgquanxiao_gudingke Fixed(int day, int period, int part, const char* title) {
    jgquanxiao_gudingke r;
    r.ts = Timeslice(day, period, part);
    r.biaoti = S(title);
    return r;
}

// Lists the titles in the table's index order, read through GetQuanxiaoGudingkeAt.
QStringList Titles(const QuanxiaoGudingkeTable& t) {
    QStringList out;
    for (int i = 0; i < t.Count(); ++i) out << GetQuanxiaoGudingkeAt(t, i).biaoti;
    return out;
}

int Write(const QuanxiaoGudingkeTable& t, QByteArray& bytes, int& count) {
    return WriteQuanxiaoGudingkeStream(t, bytes, count);
}

// Inserts out of order; the codes noted beside the calls sort as 101, 102, 111, 231, 523, which is
// why the titles come back as a, b, c, d, e.
QuanxiaoGudingkeTable FixedLessons() {
    QuanxiaoGudingkeTable t;
    InsertQuanxiaoGudingke(t, Fixed(1, 1, 1, "c"));  // 111
    InsertQuanxiaoGudingke(t, Fixed(1, 2, 0, "b"));  // 102
    InsertQuanxiaoGudingke(t, Fixed(5, 3, 2, "e"));  // 523
    InsertQuanxiaoGudingke(t, Fixed(1, 1, 0, "a"));  // 101
    InsertQuanxiaoGudingke(t, Fixed(2, 1, 3, "d"));  // 231
    return t;
}

TEST(QuanxiaoGudingkeTable, CodeOrderAndLookupsByTimeslice) {
    QuanxiaoGudingkeTable t = FixedLessons();
    EXPECT_EQ(Titles(t), (QStringList{S("a"), S("b"), S("c"), S("d"), S("e")}));
    // Timeslice (1, 2, 0) carries code 102, the second lowest, so it sits at index 1.
    EXPECT_EQ(FindQuanxiaoGudingke(t, 1, 2, 0), 1);  // day, period, part of day
    EXPECT_EQ(FindQuanxiaoGudingke(t, 1, 0, 2), -1);
    EXPECT_TRUE(HasQuanxiaoGudingke(t, 5, 3, 2));
    EXPECT_TRUE(HasQuanxiaoGudingkeOf(t, Fixed(2, 1, 3, "")));
    EXPECT_EQ(FindQuanxiaoGudingkeOf(t, Fixed(9, 9, 3, "")), -1);

    // A second entry at a held timeslice goes before the held one.
    InsertQuanxiaoGudingke(t, Fixed(1, 1, 1, "c2"));
    EXPECT_EQ(Titles(t), (QStringList{S("a"), S("b"), S("c2"), S("c"), S("d"), S("e")}));
}

TEST(QuanxiaoGudingkeTable, UpdateAndRemoveNeedAnEntryAtTheTimeslice) {
    QuanxiaoGudingkeTable t = FixedLessons();
    // No entry sits at timeslice (3, 1, 1), so neither the update nor the removal adds or changes
    // anything, and the count stays 5.
    EXPECT_FALSE(UpdateQuanxiaoGudingke(t, Fixed(3, 1, 1, "x")));
    EXPECT_FALSE(RemoveQuanxiaoGudingke(t, Fixed(3, 1, 1, "")));
    EXPECT_EQ(t.Count(), 5);

    jgquanxiao_gudingke changed = Fixed(1, 2, 0, "升旗");
    changed.teacher_keshi = 1;
    // The update finds the entry by its timeslice (1, 2, 0) and overwrites the other fields, here
    // the title and teacher_keshi.
    ASSERT_TRUE(UpdateQuanxiaoGudingke(t, changed));
    EXPECT_EQ(GetQuanxiaoGudingkeAt(t, 1).biaoti, S("升旗"));
    EXPECT_EQ(GetQuanxiaoGudingkeAt(t, 1).teacher_keshi, 1);
    ASSERT_TRUE(RemoveQuanxiaoGudingke(t, Fixed(1, 2, 0, "")));
    EXPECT_EQ(Titles(t), (QStringList{S("a"), S("c"), S("d"), S("e")}));
    // After one of five entries is removed the count is 4, so index 4 lies past the end and yields
    // an entry with an empty title.
    EXPECT_TRUE(GetQuanxiaoGudingkeAt(t, 4).biaoti.isEmpty());
}

TEST(QuanxiaoGudingkeTable, NewEntryShowsEverywhereAndCountsForTheClassOnly) {
    const jgquanxiao_gudingke r;
    EXPECT_EQ(QList<int32_t>(
                  {r.teacher_xianshi, r.banji_xianshi, r.jiaoshi_xianshi, r.banji_keshi, r.teacher_keshi}),
              QList<int32_t>({1, 1, 1, 1, 0}));
    EXPECT_EQ(r.ts.Code(), 0);
}

TEST(QuanxiaoGudingkeTable, OneEntryTakesFourMarksItsTextsAndThirtyTwoBytes) {
    QuanxiaoGudingkeTable t;
    InsertQuanxiaoGudingke(t, Fixed(1, 2, 0, "升旗"));
    QByteArray bytes;
    int count = 0;
    // Four marks of 4 bytes open and close the title and an empty second text, the two-unit title
    // adds 4 bytes, and 32 bytes of numbers follow.
    EXPECT_EQ(Write(t, bytes, count), 4 * 4 + 2 * 2 + 32);
    // The numbers hold four ones and a zero, matching the flags of a new entry, and then 1, 2 and
    // 0, matching the timeslice (1, 2, 0), all as little-endian 32-bit integers.
    EXPECT_EQ(bytes.toHex(), QByteArray("f6009e00"
                                        "4753d765"
                                        "9c00e400"
                                        "f6009e009c00e400"
                                        "01000000010000000100000001000000"
                                        "00000000"
                                        "010000000200000000000000"));
}

TEST(QuanxiaoGudingkeTable, TheOldestReaderTakesEntriesUntestedAndKeepsOnlyWhatItRead) {
    // Block order as the file has it: the reader keeps a repeated timeslice and puts the entries in
    // code order, equal codes in the block's order.
    BlockWriter w;
    // Each entry writes itself through the BlockWriter, giving a raw block in which c and c2 share
    // one timeslice.
    for (const auto& e : {Fixed(1, 1, 1, "c"), Fixed(1, 1, 0, "a"), Fixed(1, 1, 1, "c2")}) e.Write(w);
    const QByteArray bytes = w.Take();
    QuanxiaoGudingkeTable t;
    ASSERT_TRUE(ReadQuanxiaoGudingkeStream(t, BlockSource::Of(bytes, 3)));
    EXPECT_EQ(Titles(t), (QStringList{S("a"), S("c"), S("c2")}));
    // Entry a has the lowest code, 101, so it sits at index 0.
    EXPECT_EQ(FindQuanxiaoGudingke(t, 1, 1, 0), 0);

    // Cut inside the second entry's numbers: one entry, no default entry standing in for the second.
    const QByteArray cut = bytes.left(97);
    // The same table is read into, and the a, c, c2 entries of the earlier read are gone
    // afterwards: the failed read leaves only the first entry of this block.
    EXPECT_FALSE(ReadQuanxiaoGudingkeStream(t, BlockSource::Of(cut, 2)));
    EXPECT_EQ(Titles(t), QStringList{S("c")});
}

TEST(QuanxiaoGudingkeTable, BlockRoundTripEmptyAndDamagedBlocks) {
    const QuanxiaoGudingkeTable t = FixedLessons();
    QByteArray bytes;
    int count = 0;
    Write(t, bytes, count);
    QuanxiaoGudingkeTable back;
    ASSERT_TRUE(ReadQuanxiaoGudingkeStream(back, BlockSource::Of(bytes, count)));
    QByteArray again;
    Write(back, again, count);
    // Writing, reading and writing again must reproduce the block byte for byte.
    EXPECT_EQ(again, bytes);
    EXPECT_EQ(Titles(back), Titles(t));

    QuanxiaoGudingkeTable empty;
    QByteArray none;
    // An empty table writes no bytes and sets count to 0; reading that empty block with count 0
    // then empties back.
    EXPECT_EQ(Write(empty, none, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(ReadQuanxiaoGudingkeStream(back, BlockSource::Of(none, 0)));
    EXPECT_EQ(back.Count(), 0);

    // Writes again because the empty write set count to 0, and the helper needs the count of the
    // five-entry block.
    Write(t, bytes, count);
    // The helper gets the table, its block and count, plus a reader and a writer as lambdas,
    // because this table is driven through free functions instead of members.
    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count,
        [](QuanxiaoGudingkeTable& x, const BlockSource& s) { return ReadQuanxiaoGudingkeStream(x, s); },
        [](const QuanxiaoGudingkeTable& x, int& n) {
            QByteArray out;
            Write(x, out, n);
            return out;
        });
}

}  // namespace
}  // namespace quorvan
