// The subject constraint tables: their finders, where records go, and the cases of each table's own.

#include "model/subject_constraint_tables.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "model/block_io.h"
#include "model/subject_res_day_huchi_table.h"
#include "test_text.h"

namespace quorvan {
namespace {

// Builds a block-length record: cishu, block length num, class and subject, in aggregate order.
jgSubjectLiantang Liantang(int cishu, int num, const char* banji, const char* subject) {
    return {cishu, num, S(banji), S(subject)};
}
// The class and subject default to one shared pair, so the cells differ only by code and tag. The
// code is day*100 + part*10 + period, so 213 is day 2, part 1, period 3.
jgSubjectResKepai Kepai(int code, int tag, const char* banji = "001", const char* subject = "003") {
    return {Timeslice::FromCode(code), tag, S(banji), S(subject)};
}
jgSubjectResDayHuchi Huchi(const char* banji, const char* s1, const char* s2) {
    return {S(banji), S(s1), S(s2)};
}

// Records of one class and subject are kept next to each other, ordered by block length: num 2
// comes first and num 3 second. Find looks up the full key of class, subject and num. Modify
// replaces the record with that key, here changing cishu to 5. With an absent num, both Modify and
// Remove return false and leave every record as it was.
TEST(SubjectLiantangTable, FindersOverTheBlockLengthsOfOnePair) {
    SubjectLiantangTable t;
    t.Insert(Liantang(1, 3, "001", "003"));
    t.Insert(Liantang(2, 2, "001", "003"));
    t.Insert(Liantang(1, 2, "001", "002"));
    t.Insert(Liantang(1, 2, "002", "003"));
    ASSERT_EQ(t.Count(), 4);
    EXPECT_EQ(t.GetAt(t.FindFirst(S("001"), S("003"))).num, 2);
    EXPECT_EQ(t.GetAt(t.FindLast(S("001"), S("003"))).num, 3);
    EXPECT_EQ(t.FindLast(S("001"), S("003")) - t.FindFirst(S("001"), S("003")), 1);
    EXPECT_EQ(t.Find(S("001"), S("003"), 4), -1);
    EXPECT_EQ(t.Find(S("001"), S("004"), 2), -1);
    EXPECT_EQ(t.GetAt(t.Find(S("001"), S("003"), 3)).cishu, 1);

    EXPECT_TRUE(t.Modify(Liantang(5, 3, "001", "003")));
    EXPECT_EQ(t.GetAt(t.Find(S("001"), S("003"), 3)).cishu, 5);
    const QList<jgSubjectLiantang> before = t.Items();
    EXPECT_FALSE(t.Modify(Liantang(5, 4, "001", "003")));
    EXPECT_FALSE(t.Remove(Liantang(5, 4, "001", "003")));
    EXPECT_EQ(t.Items(), before);
}

// A failed read still leaves one slot for each record the count promised. The second record is cut
// inside its numbers, so its slot keeps a default record, while the first record read in full is
// kept.
TEST(SubjectLiantangTable, FailedBlockKeepsTheRecordsReadAndDefaultsTheRest) {
    SubjectLiantangTable t;
    t.Insert(Liantang(1, 2, "001", "003"));
    t.Insert(Liantang(1, 3, "001", "003"));
    QByteArray bytes;
    int count = 0;
    t.WriteStream(bytes, count);
    bytes.chop(2);  // inside the last record's raw numbers

    SubjectLiantangTable read;
    EXPECT_FALSE(read.ReadStream(BlockSource::Of(bytes, count)));
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.GetAt(0), t.GetAt(0));
    EXPECT_EQ(read.GetAt(1), jgSubjectLiantang{});
}

// The table keeps two extra orders. The second order sorts by class and the first subject, so
// ("002","007") comes before ("005","002"). The third order sorts by class and the second subject,
// so ("005","002") comes first there. FindInSecondOrder and FindInThirdOrder therefore give
// different positions for the same records. The grade finders span both records of class 001.
TEST(SubjectResDayHuchiTable, SubjectOrdersFindPairsNamingASubjectOnEitherSide) {
    SubjectResDayHuchiTable t;
    t.Insert(Huchi("001", "005", "002"));
    t.Insert(Huchi("001", "002", "007"));
    EXPECT_EQ(t.GetAtInSecondOrder(0), Huchi("001", "002", "007"));
    EXPECT_EQ(t.GetAtInSecondOrder(t.FindFirstInSecondOrder(S("001"), S("002"))), Huchi("001", "002", "007"));
    EXPECT_EQ(t.GetAtInThirdOrder(t.FindFirstInThirdOrder(S("001"), S("002"))), Huchi("001", "005", "002"));
    EXPECT_EQ(t.FindFirstInSecondOrder(S("002"), S("002")), -1);
    EXPECT_EQ(t.FindInSecondOrder(S("001"), S("005"), S("002")), 1);
    EXPECT_EQ(t.FindInThirdOrder(S("001"), S("002"), S("007")), 1);
    EXPECT_EQ(t.FindFirstByGrade(S("001")), 0);
    EXPECT_EQ(t.FindLastByGrade(S("001")), 1);
}

// A pair is ordered, so (A,B) and (B,A) are different records. Removing an absent pair changes
// none of the three orders. After a removal, each order holds only the remaining record, and a
// position past the end gives a default record.
TEST(SubjectResDayHuchiTable, PairsAreOrderedAndAnAbsentPairIsNotRemoved) {
    SubjectResDayHuchiTable t;
    t.Insert(Huchi("001", "A", "B"));
    EXPECT_TRUE(t.Contains(Huchi("001", "A", "B")));
    EXPECT_FALSE(t.Contains(Huchi("001", "B", "A")));

    EXPECT_FALSE(t.Remove(Huchi("001", "B", "A")));
    EXPECT_EQ(t.Count(), 1);
    EXPECT_EQ(t.GetAtInSecondOrder(0), Huchi("001", "A", "B"));
    EXPECT_EQ(t.GetAtInThirdOrder(0), Huchi("001", "A", "B"));

    t.Insert(Huchi("001", "B", "A"));
    EXPECT_TRUE(t.Remove(Huchi("001", "A", "B")));
    EXPECT_EQ(t.GetAt(0), Huchi("001", "B", "A"));
    EXPECT_EQ(t.GetAtInSecondOrder(0), Huchi("001", "B", "A"));
    EXPECT_EQ(t.GetAtInThirdOrder(0), Huchi("001", "B", "A"));
    EXPECT_EQ(t.GetAtInThirdOrder(1), jgSubjectResDayHuchi{});
}

TEST(SubjectResDayNumTable, DaysOfAPairStandInDayOrder) {
    SubjectResDayNumTable t;
    // The first field is the day (Xingqi). Records are inserted as days 3, 1, 2 and read back as
    // 1, 2, 3, so one pair's days are kept in day order.
    for (int day : {3, 1, 2}) t.Insert({day, 0, 0, 0, day, S("001"), S("003")});
    ASSERT_EQ(t.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.GetAt(i).Xingqi, i + 1);
    EXPECT_EQ(t.FindFirst(S("001"), S("003")), 0);
    EXPECT_EQ(t.FindLast(S("001"), S("003")), 2);
    EXPECT_EQ(t.Find(S("001"), S("003"), 4), -1);
    EXPECT_FALSE(t.Remove({4, 0, 0, 0, 0, S("001"), S("003")}));
    EXPECT_EQ(t.Count(), 3);

    // SetAt refuses position 3 on a table of 3 records. After Reset the count is 2 and SetAt at
    // position 1 replaces the whole record, class included.
    EXPECT_FALSE(t.SetAt(3, {}));
    t.Reset(2, 2);
    EXPECT_EQ(t.Count(), 2);
    EXPECT_TRUE(t.SetAt(1, {1, 1, 1, 1, 1, S("a"), S("b")}));
    EXPECT_EQ(t.GetAt(1).grade, S("a"));
}

// GetTag gives 0 when no record matches. Its last three arguments are day, period and part, so (2,
// 3, 1) is cell 213.
TEST(SubjectResKepaiTable, TagsOfCellsAndTheirOrder) {
    SubjectResKepaiTable t;
    EXPECT_EQ(t.GetTag(S("001"), S("003"), 2, 3, 1), 0);
    t.Insert(Kepai(213, 4));
    EXPECT_EQ(t.GetTag(S("001"), S("003"), 2, 3, 1), 4);
    EXPECT_TRUE(t.Modify(Kepai(213, 2)));
    EXPECT_EQ(t.GetTag(S("001"), S("003"), 2, 3, 1), 2);

    t.Insert(Kepai(312, 1));
    t.Insert(Kepai(105, 3));
    t.Insert(Kepai(101, 4, "002", "001"));
    QList<int> codes;
    for (const auto& r : t.Items()) codes << r.Timeslice.Code();
    // Order is by class first and code second. That is why class 002's cell 101 comes last, after
    // class 001's cells 105, 213 and 312.
    EXPECT_EQ(codes, (QList<int>{105, 213, 312, 101}));
    EXPECT_EQ(t.FindFirst(S("001"), S("003")), 0);
    EXPECT_EQ(t.FindLast(S("001"), S("003")), 2);
    EXPECT_EQ(t.FindFirstByGrade(S("002")), 3);
    EXPECT_EQ(t.FindLastByGrade(S("001")), 2);
    EXPECT_EQ(t.Find(S("001"), S("003"), 1, 5, 0), 0);

    const QList<jgSubjectResKepai> before = t.Items();
    EXPECT_FALSE(t.Modify(Kepai(411, 2)));
    EXPECT_FALSE(t.Remove(Kepai(411, 2)));
    EXPECT_EQ(t.Items(), before);
}

// Records are ordered by subject, so 004 moves to position 1 behind 001. Modify changes the count
// of a subject that is present. Modify and Remove both refuse a subject that is absent.
TEST(SubjectResQuanxiaoTable, FindModifyAndRemoveBySubject) {
    SubjectResQuanxiaoTable t;
    t.Insert({5, S("004")});
    t.Insert({3, S("001")});
    EXPECT_EQ(t.Find(S("004")), 1);
    EXPECT_EQ(t.Find(S("002")), -1);
    EXPECT_TRUE(t.Modify({6, S("004")}));
    EXPECT_EQ(t.GetAt(1).tongshinum, 6);
    EXPECT_FALSE(t.Modify({6, S("002")}));
    EXPECT_FALSE(t.Remove({0, S("002")}));
    EXPECT_TRUE(t.Remove({0, S("001")}));
    EXPECT_EQ(t.Count(), 1);
}

// Insert returns the new record's position, or -1 if the same position is already held. A refused
// insert leaves the first record's num of 2 in place. The lookups reach only records of day 0:
// Find gives the period-3 record at its shifted position 1, while the record of day 1 is neither
// found nor contained.
TEST(SubjectResWeekKejieNumTable, PresentPositionsAreRefusedAndOnlyDayZeroIsFound) {
    SubjectResWeekKejieNumTable t;
    jgSubjectResWeekKejieNum r{{0, 3, 1}, 2, S("003"), S("001")};
    EXPECT_EQ(t.Insert(r), 0);
    r.num = 5;
    EXPECT_EQ(t.Insert(r), -1);
    EXPECT_EQ(t.Count(), 1);
    EXPECT_EQ(t.GetAt(0).num, 2);
    EXPECT_EQ(t.Insert({{0, 2, 1}, 1, S("003"), S("001")}), 0);
    EXPECT_EQ(t.Find(S("001"), S("003"), 1, 3), 1);

    EXPECT_EQ(t.Insert({{1, 4, 1}, 1, S("003"), S("001")}), 2);
    EXPECT_EQ(t.Find(S("001"), S("003"), 1, 4), -1);
    EXPECT_FALSE(t.Contains({{1, 4, 1}, 1, S("003"), S("001")}));
}

// In the aggregate the subject comes before the class. The block swaps them, and reading it back
// must put each text in the right field.
TEST(SubjectResWeekKejieNumTable, BlockWritesTheClassBeforeTheSubject) {
    SubjectResWeekKejieNumTable t;
    t.Insert({{0, 3, 1}, 4, S("s"), S("g")});
    QByteArray bytes;
    int count = 0;
    t.WriteStream(bytes, count);
    // The class "g", the subject "s", then day 0, period 3, part of day 1 and the count 4.
    EXPECT_EQ(bytes.toHex(), QByteArray("f6009e0067009c00e400f6009e0073009c00e400"
                                        "00000000030000000100000004000000"));

    SubjectResWeekKejieNumTable read;
    ASSERT_TRUE(read.ReadStream(BlockSource::Of(bytes, count)));
    EXPECT_EQ(read.GetAt(0).grade, S("g"));
    EXPECT_EQ(read.GetAt(0).subject, S("s"));
}

// A second insert with the same class, subject and part of day is ignored, so the first limit of 6
// stays. GetNum gives 0 for a part of day with no record.
TEST(SubjectResWeekWubieNumTable, LimitOfAPartOfDay) {
    SubjectResWeekWubieNumTable t;
    EXPECT_EQ(t.GetNum(S("001"), S("003"), 2), 0);
    t.Insert({2, 6, S("001"), S("003")});
    t.Insert({2, 9, S("001"), S("003")});
    EXPECT_EQ(t.Count(), 1);
    EXPECT_EQ(t.GetNum(S("001"), S("003"), 2), 6);
    EXPECT_EQ(t.GetNum(S("001"), S("003"), 1), 0);
}

// Records of one pair are ordered by daynum. Remove ignores daynum, so each call takes out one
// record of the pair until none is left, and then it returns false. GetAt(-1) gives a record with
// empty texts.
TEST(SubjectResJiangeDaynumTable, RecordsOfOnePairAreFoundAndRemovedOneByOne) {
    SubjectResJiangeDaynumTable t;
    t.Insert({2, S("001"), S("003")});
    t.Insert({1, S("001"), S("003")});
    ASSERT_EQ(t.Count(), 2);
    EXPECT_EQ(t.GetAt(0).daynum, 1);
    EXPECT_EQ(t.GetAt(1).daynum, 2);
    EXPECT_GE(t.Find(S("001"), S("003")), 0);
    EXPECT_EQ(t.FindFirst(S("001"), S("003")), 0);
    EXPECT_EQ(t.FindLast(S("001"), S("003")), 1);

    const jgsubject_res_jiange_daynum pair{0, S("001"), S("003")};
    EXPECT_TRUE(t.Remove(pair));
    EXPECT_TRUE(t.Remove(pair));
    EXPECT_FALSE(t.Remove(pair));
    EXPECT_EQ(t.Count(), 0);

    const auto outside = t.GetAt(-1);
    EXPECT_TRUE(outside.banji.isEmpty());
    EXPECT_TRUE(outside.subject.isEmpty());
}

}  // namespace
}  // namespace quorvan
