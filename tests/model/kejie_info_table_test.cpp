// The period-time table: its order by part of day and period, lookups, replacement and its block.

#include "model/kejie_info_table.h"

#include <gtest/gtest.h>

#include "model/block_io.h"

namespace quorvan {
namespace {

// Sets only part of day, period and title; other fields keep their defaults, so records from it
// differ only in these three.
jgkejie_info Period(int32_t wubie, int32_t kejie, const QString& title = QString()) {
    jgkejie_info k;
    k.wubie = wubie;
    k.kejie = kejie;
    k.title = title;
    return k;
}

// Lists the (part of day, period) key of each record in stored order, so order checks read as
// plain pairs.
QList<QPair<int, int>> Keys(const KejieInfoTable& t) {
    QList<QPair<int, int>> out;
    for (const jgkejie_info& k : t.Items()) out.append({k.wubie, k.kejie});
    return out;
}

// Inserts one record at a time through InsertKejieInfo, so the result is the order the table
// itself chooses; it also serves as the expected value for what a read produces.
KejieInfoTable Inserted(std::initializer_list<jgkejie_info> records) {
    KejieInfoTable t;
    for (const jgkejie_info& k : records) InsertKejieInfo(t, k);
    return t;
}

TEST(KejieInfoTable, InsertSortsByPartOfDayThenPeriod) {
    // Inserted as (1,3), (0,2), (1,1), (0,1), the records come out sorted by part of day first and
    // period second.
    const KejieInfoTable t = Inserted({Period(1, 3), Period(0, 2), Period(1, 1), Period(0, 1)});
    EXPECT_EQ(Keys(t), (QList<QPair<int, int>>{{0, 1}, {0, 2}, {1, 1}, {1, 3}}));
    // Part 1 occupies positions 2 to 3 and part 0 positions 0 to 1; a part with no records gives
    // -1 for both ends.
    EXPECT_EQ(FindKejieHalfFirst(t, 1), 2);
    EXPECT_EQ(FindKejieHalfLast(t, 1), 3);
    EXPECT_EQ(FindKejieHalfFirst(t, 0), 0);
    EXPECT_EQ(FindKejieHalfLast(t, 0), 1);
    EXPECT_EQ(FindKejieHalfFirst(t, 3), -1);
    EXPECT_EQ(FindKejieHalfLast(t, 3), -1);
}

TEST(KejieInfoTable, FindWalksWithinThePartOfDayFromTheProbe) {
    // Seven periods in one part of day: the first probe lands in the middle, so the search has to walk
    // both ways.
    KejieInfoTable t;
    // Inserting periods 7 down to 1 puts each new one at the front of part 2.
    for (int k = 7; k >= 1; --k) InsertKejieInfo(t, Period(2, k));
    // Records in parts 1 and 3 border part 2 on both sides, so a walk that left the part would
    // reach them; (1,4) at position 0 puts period k of part 2 at position k.
    InsertKejieInfo(t, Period(1, 4));
    InsertKejieInfo(t, Period(3, 1));
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(FindKejieInfo(t, 2, k), k) << k;
    EXPECT_EQ(FindKejieInfo(t, 1, 4), 0);
    EXPECT_EQ(FindKejieInfo(t, 3, 1), 8);
    // Misses of each kind: a period past the part's last, a held part without that period, a part
    // with no records, and an empty table.
    EXPECT_EQ(FindKejieInfo(t, 2, 8), -1);
    EXPECT_EQ(FindKejieInfo(t, 1, 1), -1);
    EXPECT_EQ(FindKejieInfo(t, 0, 1), -1);
    EXPECT_TRUE(HasKejieInfoOf(t, Period(2, 5)));
    EXPECT_FALSE(HasKejieInfoOf(t, Period(0, 5)));
    EXPECT_EQ(FindKejieInfo(KejieInfoTable(), 1, 1), -1);
}

TEST(KejieInfoTable, AHeldKeyIsInsertedBeforeTheHeldRecord) {
    KejieInfoTable t = Inserted({Period(1, 1, QStringLiteral("旧")), Period(1, 2)});
    // A held key is not replaced: the new record goes in before the held one and the count grows
    // to 3.
    InsertKejieInfo(t, Period(1, 1, QStringLiteral("新")));
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(t.Items()[0].title, QStringLiteral("新"));
    EXPECT_EQ(t.Items()[1].title, QStringLiteral("旧"));
}

TEST(KejieInfoTable, GettersGiveADefaultRecordWhenAbsent) {
    const KejieInfoTable t = Inserted({Period(1, 1, QStringLiteral("第一节")), Period(1, 2)});
    EXPECT_EQ(GetKejieInfo(1, 1, t).title, QStringLiteral("第一节"));  // period first, then part of day
    EXPECT_EQ(GetKejieInfoOf(Period(1, 1), t).title, QStringLiteral("第一节"));
    // An absent key gives a default record whose start date has value 0 and valid status.
    const jgkejie_info absent = GetKejieInfo(3, 1, t);
    EXPECT_EQ(absent, jgkejie_info{});
    EXPECT_EQ(absent.dt_start.value, 0.0);
    EXPECT_EQ(absent.dt_start.status, OleDate::kValid);
    // Negative, one-past-the-end and far indexes all give the default record.
    for (int index : {-1, 2, 50}) EXPECT_EQ(GetKejieInfoAt(index, t), jgkejie_info{}) << index;
}

TEST(KejieInfoTable, ReplaceAndRemove) {
    KejieInfoTable t = Inserted({Period(1, 1, QStringLiteral("一")), Period(1, 2, QStringLiteral("二"))});
    // Replacing a held key keeps its position and swaps the content.
    ReplaceKejieInfo(Period(1, 2, QStringLiteral("第二")), t);
    EXPECT_EQ(Keys(t), (QList<QPair<int, int>>{{1, 1}, {1, 2}}));
    EXPECT_EQ(t.Items()[1].title, QStringLiteral("第二"));

    ReplaceKejieInfo(Period(0, 1, QStringLiteral("早")), t);  // an absent key is simply inserted
    EXPECT_EQ(Keys(t), (QList<QPair<int, int>>{{0, 1}, {1, 1}, {1, 2}}));

    // A failed removal leaves the table equal to its copy.
    const KejieInfoTable before = t;
    EXPECT_FALSE(RemoveKejieInfo(Period(2, 1), t));
    EXPECT_EQ(t, before);
    EXPECT_TRUE(RemoveKejieInfo(Period(1, 1), t));
    EXPECT_EQ(Keys(t), (QList<QPair<int, int>>{{0, 1}, {1, 2}}));

    KejieInfoTable copy;
    CopyKejieInfoTable(copy, t);
    EXPECT_EQ(copy, t);
    // Copying a table onto itself must leave it as it was.
    CopyKejieInfoTable(copy, copy);
    EXPECT_EQ(copy, t);
    // Freeing leaves the table empty.
    FreeKejieInfoTable(copy);
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(KejieInfoBlock, EmptyTableWritesNothingAndReadsBackEmpty) {
    // The buffer starts non-empty and count at -1, so the checks show the writer clears the buffer
    // and sets count to 0 for an empty table.
    QByteArray block = "x";
    int count = -1;
    EXPECT_EQ(WriteKejieInfoStream(KejieInfoTable(), block, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(block.isEmpty());

    KejieInfoTable t = Inserted({Period(1, 1)});
    // Reading count 0 succeeds and empties a table that held a record; here the table comes before
    // the source.
    EXPECT_TRUE(ReadKejieInfoStream(t, BlockSource::Of(block, 0)));
    EXPECT_TRUE(t.IsEmpty());
}

TEST(KejieInfoBlock, ExactBytesOfOneRecord) {
    jgkejie_info k = Period(1, 2);
    // Start and end carry different statuses, null and invalid, so each date's status must be
    // written and read on its own.
    k.dt_start = OleDate{0.5, OleDate::kNull};
    k.dt_end = OleDate{-1.25, OleDate::kInvalid};
    const KejieInfoTable t = Inserted({k});
    QByteArray block;
    int count = 0;
    EXPECT_EQ(WriteKejieInfoStream(t, block, count), 4 * 4 + 32);  // empty title and subtitle
    EXPECT_EQ(count, 1);
    EXPECT_EQ(block, QByteArray::fromHex("f6009e009c00e400"
                                         "f6009e009c00e400"
                                         "000000000000e03f"
                                         "02000000"  // 0.5, null
                                         "000000000000f4bf"
                                         "01000000"  // -1.25, invalid
                                         "01000000"
                                         "02000000"));

    KejieInfoTable back;
    // Reading one record back restores both keys and each date's value and status.
    ASSERT_TRUE(ReadKejieInfoStream(back, BlockSource::Of(block, 1)));
    ASSERT_EQ(back.Count(), 1);
    const jgkejie_info& r = back.Items()[0];
    EXPECT_EQ(r.dt_start.status, OleDate::kNull);
    EXPECT_EQ(r.dt_start.value, 0.5);
    EXPECT_EQ(r.dt_end.status, OleDate::kInvalid);  // an invalid date equals nothing, so compare its parts
    EXPECT_EQ(r.dt_end.value, -1.25);
    EXPECT_EQ(r.wubie, 1);
    EXPECT_EQ(r.kejie, 2);
}

TEST(KejieInfoBlock, ReadingSortsAndStopsAtAShortRecord) {
    // Record a has title, subtitle and both dates set, so the read is compared on a full record,
    // not only keys.
    jgkejie_info a = Period(2, 1, QStringLiteral("下午第一节"));
    a.fubiaoti = QStringLiteral("14:00");
    a.dt_start = OleDate::FromDate(2013, 8, 6, 14, 0, 0);
    a.dt_end = OleDate::FromDate(2013, 8, 6, 14, 45, 0);
    const jgkejie_info b = Period(1, 1, QStringLiteral("第一节"));
    const jgkejie_info c = Period(1, 2);
    BlockWriter w;
    for (const jgkejie_info& k : {a, b, c}) k.Write(w);  // not in table order
    const QByteArray block = w.Take();

    KejieInfoTable t;
    // Written as a, b, c, the records come back sorted as (1,1), (1,2), (2,1), equal to inserting
    // them one by one.
    ASSERT_TRUE(ReadKejieInfoStream(t, BlockSource::Of(block, 3)));
    EXPECT_EQ(t, Inserted({a, b, c}));
    EXPECT_EQ(Keys(t), (QList<QPair<int, int>>{{1, 1}, {1, 2}, {2, 1}}));

    KejieInfoTable cut;
    // Dropping the last 4 bytes leaves the third record short: the read fails, yet the two records
    // before it stay in the table.
    EXPECT_FALSE(ReadKejieInfoStream(cut, BlockSource::Of(block.left(block.size() - 4), 3)));
    EXPECT_EQ(cut, Inserted({a, b}));  // the two records read before the cut
}

}  // namespace
}  // namespace quorvan
