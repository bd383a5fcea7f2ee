// The teacher constraint tables: keys, equal-key placement, absent keys, and their blocks.

#include "model/teacher_constraint_tables.h"

#include <gtest/gtest.h>

#include "model/block_io.h"
#include "model/teacher_res_kejie_huchi_table.h"
#include "stores_test_util.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Cell codes follow day*100 + part*10 + period. The helper builds a teacher's cell record with
// that code and a tag.
jgTeacherResKepai Kepai(const char* teacher, int code, int tag) {
    return {Timeslice::FromCode(code), tag, S(teacher)};
}
// The arguments are the day, then the limits for morning, afternoon and evening, then the
// whole-day value, all stored in that order.
jgTeacherResDayNum DayNum(const char* teacher, int day, int mor = 0, int aft = 0, int eve = 0,
                          int whole = 0) {
    return {day, mor, aft, eve, whole, S(teacher)};
}
jgTeacherResWeekKejieNum WeekKejie(const char* teacher, int code, int num) {
    return {Timeslice::FromCode(code), num, S(teacher)};
}
jgTeacherResWeekWubieNum WeekWubie(const char* teacher, int part, int num) { return {part, num, S(teacher)}; }

// What each one-array table brings to the shared tests: two records of two teachers in key order, and
// the size of the first in the block.
template <class Table>
struct Sample;

// Both sample teacher codes have four characters, so both records take the same block size. Each
// is 8 bytes of marks and 8 bytes of text, plus the record's 4-byte numbers: four here for the
// three cell fields and the tag.
template <>
struct Sample<TeacherResKepaiTable> {
    static QList<jgTeacherResKepai> Records() { return {Kepai("0012", 105, 4), Kepai("0034", 213, 1)}; }
    static constexpr int kFirstBytes = (8 + 8) + 16;
};
template <>
struct Sample<TeacherResDayNumTable> {
    static QList<jgTeacherResDayNum> Records() {
        return {DayNum("0012", 1, 2, 3, 4, 5), DayNum("0034", 2, 1)};
    }
    // The numbers are the day and four limits, five in all.
    static constexpr int kFirstBytes = (8 + 8) + 20;
};
template <>
struct Sample<TeacherResWeekKejieNumTable> {
    static QList<jgTeacherResWeekKejieNum> Records() {
        return {WeekKejie("0012", 13, 2), WeekKejie("0034", 21, 3)};
    }
    static constexpr int kFirstBytes = (8 + 8) + 16;
};
template <>
struct Sample<TeacherResWeekWubieNumTable> {
    static QList<jgTeacherResWeekWubieNum> Records() {
        return {WeekWubie("0012", 1, 8), WeekWubie("0034", 2, 6)};
    }
    // The numbers are the part of day and the limit.
    static constexpr int kFirstBytes = (8 + 8) + 8;
};

template <class Table>
class TeacherTableTest : public ::testing::Test {};
using TeacherTables = ::testing::Types<TeacherResKepaiTable, TeacherResDayNumTable,
                                       TeacherResWeekKejieNumTable, TeacherResWeekWubieNumTable>;
TYPED_TEST_SUITE(TeacherTableTest, TeacherTables);

// The block holds exactly the two records. Reading a block with its halves swapped keeps the
// block's order, so the second teacher ends up at position 0. The damage checks count only slots
// with a teacher, which separates the records actually read from placeholders.
TYPED_TEST(TeacherTableTest, BlockRoundTripPlacesTheRecordsInBlockOrder) {
    TypeParam t;
    for (const auto& r : Sample<TypeParam>::Records()) t.Insert(r);
    QByteArray bytes;
    int count = 0;
    EXPECT_EQ(t.WriteStream(bytes, count), 2 * Sample<TypeParam>::kFirstBytes);
    EXPECT_EQ(count, 2);

    TypeParam back;
    ASSERT_TRUE(back.ReadStream(BlockSource::Of(bytes, count)));
    EXPECT_EQ(back.Items(), t.Items());
    const int half = Sample<TypeParam>::kFirstBytes;
    ASSERT_TRUE(back.ReadStream(BlockSource::Of(bytes.mid(half) + bytes.left(half), count)));
    EXPECT_EQ(back.GetAt(0), t.GetAt(1));

    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count, [](TypeParam& table, const BlockSource& s) { return table.ReadStream(s); },
        [](const TypeParam& table, int& n) {
            QByteArray out;
            table.WriteStream(out, n);
            n = 0;  // places a failed read left empty hold default records
            for (const auto& r : table.Items()) n += r.teacher.isEmpty() ? 0 : 1;
            return out;
        });
}

// A record equal to one already held goes in front of it, at position 1, and stays behind the
// other teacher's record. FindFirst and FindLast then span positions 1 and 2. An unknown teacher
// is absent from Contains, Remove and Modify, changes no record, and out-of-range positions give a
// default record.
TYPED_TEST(TeacherTableTest, EqualKeysGoFirstAndAbsentKeysChangeNothing) {
    TypeParam t;
    const auto records = Sample<TypeParam>::Records();
    t.Insert(records[0]);
    t.Insert(records[1]);
    EXPECT_EQ(t.Insert(records[1]), 1);  // before the equal record, after the other teacher
    EXPECT_EQ(t.FindFirst(records[1].teacher), 1);
    EXPECT_EQ(t.FindLast(records[1].teacher), 2);
    EXPECT_EQ(t.FindFirst(S("0099")), -1);

    const auto before = t.Items();
    auto absent = records[0];
    absent.teacher = S("0099");
    EXPECT_FALSE(t.Contains(absent));
    EXPECT_FALSE(t.Remove(absent));
    EXPECT_FALSE(t.Modify(absent));
    EXPECT_EQ(t.Items(), before);
    EXPECT_EQ(t.GetAt(3), decltype(absent){});
    EXPECT_EQ(t.GetAt(-1), decltype(absent){});

    EXPECT_TRUE(t.Remove(records[0]));
    EXPECT_EQ(t.Count(), 2);
}

// Both inserts return 0 because 105 sorts before 312. Find and GetByKey take day, period and part,
// so (3, 2, 1) is cell 312. A key with no record gives a default record with an empty teacher and
// tag 0.
TEST(TeacherResKepaiTable, CellsInCodeOrderAndGetByKey) {
    TeacherResKepaiTable t;
    EXPECT_EQ(t.Insert(Kepai("0012", 312, 3)), 0);
    EXPECT_EQ(t.Insert(Kepai("0012", 105, 4)), 0);
    EXPECT_EQ(t.FindFirst(S("0012")), 0);
    EXPECT_EQ(t.FindLast(S("0012")), 1);
    EXPECT_EQ(t.Find(S("0012"), 3, 2, 1), 1);
    EXPECT_EQ(t.GetByKey(S("0012"), 1, 5, 0).tag, 4);
    const jgTeacherResKepai none = t.GetByKey(S("0012"), 2, 1, 1);
    EXPECT_TRUE(none.teacher.isEmpty());
    EXPECT_EQ(none.tag, 0);

    EXPECT_TRUE(t.Modify(Kepai("0012", 105, 2)));
    EXPECT_EQ(t.GetAt(0).tag, 2);
}

// Days are kept in day order, so day 3 goes between days 1 and 5. GetLimit returns the morning,
// afternoon or evening limit for parts 1 to 3. Part 0, part 4, a missing day and a missing teacher
// all give 0.
TEST(TeacherResDayNumTable, DaysInOrderAndLimitsByPartOfDay) {
    TeacherResDayNumTable t;
    EXPECT_EQ(t.Insert(DayNum("0012", 5)), 0);
    EXPECT_EQ(t.Insert(DayNum("0012", 1, 2, 3, 4, 6)), 0);
    EXPECT_EQ(t.Insert(DayNum("0012", 3)), 1);
    EXPECT_EQ(t.GetAt(2).Xingqi, 5);

    struct Case {
        int day;
        int part;
        int limit;
    } cases[] = {{1, 0, 0}, {1, 1, 2}, {1, 2, 3}, {1, 3, 4}, {1, 4, 0}, {2, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(t.GetLimit(S("0012"), c.day, c.part), c.limit) << c.day << "/" << c.part;
    EXPECT_EQ(t.GetLimit(S("0034"), 1, 1), 0);
    EXPECT_EQ(t.GetAt(t.Find(S("0012"), 1)).DayNum, 6);
}

// Lookups match period and part against records of day 0, whatever day is passed. Contains accepts
// 413 because it has the period and part of 13, while 21 differs in both. Once 13 is removed, the
// day-2 record 213 can be neither found nor removed.
TEST(TeacherResWeekKejieNumTable, PositionsAreFoundWhateverDayIsPassed) {
    TeacherResWeekKejieNumTable t;
    t.Insert(WeekKejie("0012", 13, 2));
    t.Insert(WeekKejie("0012", 213, 5));  // a day other than 0 is never found
    for (int day : {0, 1, 7}) EXPECT_EQ(t.Find(S("0012"), day, 3, 1), 0) << day;
    EXPECT_EQ(t.Find(S("0012"), 0, 3, 2), -1);
    EXPECT_TRUE(t.Contains(WeekKejie("0012", 413, 0)));
    EXPECT_FALSE(t.Contains(WeekKejie("0012", 21, 0)));
    EXPECT_TRUE(t.Remove(WeekKejie("0012", 13, 0)));
    EXPECT_FALSE(t.Remove(WeekKejie("0012", 213, 0)));
    EXPECT_EQ(t.Count(), 1);
}

// The default cell is code 14, which is day 0, part 1, period 4.
jgTeacherResKejieHuchi Huchi(const char* t1, const char* t2, Timeslice ts = Timeslice(0, 4, 1)) {
    return {ts, S(t1), S(t2)};
}

// A triple of cell and two teachers is refused only when all three match. The reversed pair and
// the same pair in another cell are both new. The main order is by the first teacher and then the
// cell, so code 12 comes before 14. The second order by the second teacher puts (0034, 0012) at 0
// and the two records of 0034 at 1 and 2. After the removal, that triple is gone from both orders.
TEST(TeacherResKejieHuchiTable, TriplesAreHeldOnceInEachOrder) {
    TeacherResKejieHuchiTable t;
    EXPECT_TRUE(t.Insert(Huchi("0012", "0034")));
    EXPECT_FALSE(t.Insert(Huchi("0012", "0034")));
    EXPECT_TRUE(t.Insert(Huchi("0034", "0012")));
    EXPECT_TRUE(t.Insert(Huchi("0012", "0034", Timeslice(0, 2, 1))));
    EXPECT_EQ(t.Count(), 3);

    EXPECT_EQ(t.FindFirstByTeacher1(S("0012")), 0);
    EXPECT_EQ(t.FindLastByTeacher1(S("0012")), 1);
    EXPECT_EQ(t.GetAt(0).Timeslice.Code(), 12);
    const int second = t.FindFirstByTeacher2(S("0034"));
    ASSERT_GE(second, 0);
    EXPECT_EQ(t.GetAtInTeacher2Order(second).Teacher1, S("0012"));
    EXPECT_EQ(t.FindLastByTeacher2(S("0034")), 2);
    EXPECT_EQ(t.FindRecordInSecondOrder(Huchi("0034", "0012")), 0);
    EXPECT_EQ(t.FindInSecondOrder(S("0034"), S("0056"), Timeslice(0, 4, 1)), -1);

    const QList<jgTeacherResKejieHuchi> before = t.Items();
    EXPECT_FALSE(t.Remove(Huchi("0034", "0056")));
    EXPECT_EQ(t.Items(), before);
    EXPECT_TRUE(t.Remove(Huchi("0012", "0034")));
    EXPECT_EQ(t.FindRecordInSecondOrder(Huchi("0012", "0034")), -1);
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.GetAtInTeacher2Order(2), jgTeacherResKejieHuchi{});
}

TEST(TeacherResKejieHuchiBlock, CurrentAndOlderLayouts) {
    TeacherResKejieHuchiTable t;
    t.Insert(Huchi("0034", "0012", Timeslice(2, 1, 2)));
    t.Insert(Huchi("0012", "0034"));
    QByteArray bytes;
    int count = 0;
    // Each record is two 16-byte teacher texts plus 12 bytes for the cell's three numbers.
    EXPECT_EQ(t.WriteStream(bytes, count), 2 * (16 + 16 + 12));

    TeacherResKejieHuchiTable back;
    ASSERT_TRUE(back.ReadStream(BlockSource::Of(bytes, count)));
    EXPECT_EQ(back.Items(), t.Items());
    EXPECT_EQ(back.FindFirstByTeacher2(S("0012")), 0);
    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count,
        [](TeacherResKejieHuchiTable& table, const BlockSource& s) { return table.ReadStream(s); },
        [](const TeacherResKejieHuchiTable& table, int& n) {
            QByteArray out;
            table.WriteStream(out, n);
            return out;
        });

    // The older layout holds the two teachers alone; a repeated pair is kept once.
    BlockWriter w;
    for (const char* pair : {"0056", "0012", "0056"}) {
        w.Text(S("0099"));
        w.Text(S(pair));
    }
    const QByteArray old = w.Take();
    ASSERT_TRUE(back.ReadStreamOld(BlockSource::Of(old, 3)));
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.GetAt(0), (jgTeacherResKejieHuchi{Timeslice(0, 0, -1), S("0099"), S("0012")}));
    EXPECT_EQ(back.FindFirstByTeacher2(S("0056")), 1);

    ASSERT_TRUE(back.ReadStreamOld(BlockSource::Of(testing::ToLegacyMarks(old), 3, TextMarks::Legacy())));
    EXPECT_EQ(back.Count(), 2);
    EXPECT_FALSE(back.ReadStreamOld(BlockSource::Of(old.left(old.size() - 1), 3)));
    // Read as the current layout, each record also needs 12 bytes for its cell, so the old block
    // ends too soon.
    EXPECT_FALSE(back.ReadStream(BlockSource::Of(old, 3)));  // read as the current layout it runs short
}

}  // namespace
}  // namespace quorvan
