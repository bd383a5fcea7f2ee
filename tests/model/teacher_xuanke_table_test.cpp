// The teacher assignments: three orders, duplicates, sums, the count-down and the block.

#include "model/teacher_xuanke_table.h"

#include <gtest/gtest.h>

#include "model/banji_info_set.h"
#include "model/block_io.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Sets teacher, class, subject and num. Every other field keeps its default, which the block test
// relies on when it adds extra text and jintie.
jgTeacherXuanke Assign(const char* teacher, const char* banji, const char* subject, int num) {
    jgTeacherXuanke r;
    r.teacher = S(teacher);
    r.banji = S(banji);
    r.subject = S(subject);
    r.num = num;
    return r;
}

// The records are inserted out of order. In teacher order they are 0012/005/00101 (3),
// 0012/005/00102 (4), 0012/006/00201 (1), 0034/005/00101 (2).
TeacherXuankeTable Filled() {
    TeacherXuankeTable t;
    t.Insert(Assign("0012", "00102", "005", 4));
    t.Insert(Assign("0012", "00101", "005", 3));
    t.Insert(Assign("0034", "00101", "005", 2));
    t.Insert(Assign("0012", "00201", "006", 1));
    return t;
}

TEST(TeacherXuankeTable, EmptyTableFindsNothing) {
    const TeacherXuankeTable t;
    const BanjiInfoSet classes;
    EXPECT_EQ(t.Find(S("0012"), S("00101"), S("005")), -1);
    EXPECT_EQ(t.FindFirstByTeacher(S("0012")), -1);
    EXPECT_EQ(t.FindLastByBanjiSubject(S("00101"), S("005")), -1);
    EXPECT_FALSE(t.Contains(Assign("0012", "00101", "005", 1)));
    EXPECT_FALSE(t.TeacherHasAssignmentWith(S("0012"), S("005")));
    EXPECT_FALSE(t.ContainsMatch(S("0012"), S("001"), S("005"), classes));
    EXPECT_EQ(t.SumNumOfTeacher(S("0012")), 0);
    EXPECT_EQ(t.SumNumOfBanjiSubject(S("00101"), S("005")), 0);
    // GetAt on an empty table gives a default record rather than failing.
    EXPECT_EQ(t.GetAt(0), jgTeacherXuanke{});
}

TEST(TeacherXuankeTable, OrdersRangesAndSums) {
    const TeacherXuankeTable t = Filled();
    EXPECT_EQ(t.GetAt(0).banji, S("00101"));  // teacher, subject, class
    EXPECT_EQ(t.GetAt(2).subject, S("006"));
    EXPECT_EQ(t.GetAtInBanjiOrder(0).teacher, S("0012"));  // class, subject, teacher
    EXPECT_EQ(t.GetAtInBanjiOrder(1).teacher, S("0034"));
    // Find returns the index in teacher order, where 0012/00102/005 sits second.
    EXPECT_EQ(t.Find(S("0012"), S("00102"), S("005")), 1);
    EXPECT_EQ(t.FindInBanjiOrder(S("0034"), S("00101"), S("005")), 1);
    EXPECT_EQ(t.FindInThirdOrder(S("0034"), S("00101"), S("005")), 2);
    EXPECT_EQ(t.FindInThirdOrder(S("0034"), S("00102"), S("005")), -1);

    EXPECT_EQ(t.FindFirstByTeacher(S("0012")), 0);
    EXPECT_EQ(t.FindLastByTeacher(S("0012")), 2);
    // The second key is a subject. Teacher 0012 has one assignment in 006, at index 2.
    EXPECT_EQ(t.FindFirstByTeacherAnd(S("0012"), S("006")), 2);
    EXPECT_EQ(t.FindLastByTeacherAnd(S("0012"), S("006")), 2);  // one class: the same index
    EXPECT_EQ(t.FindFirstByBanji(S("00101")), 0);
    // The class lookups use class order, where 00101 holds indexes 0 (teacher 0012) and 1 (teacher
    // 0034).
    EXPECT_EQ(t.FindLastByBanji(S("00101")), 1);
    EXPECT_EQ(t.FindFirstByBanjiSubject(S("00101"), S("006")), -1);

    // 0012 holds 4 + 3 + 1 = 8. The next line sums 3 + 2 = 5 for class 00101 in subject 005.
    EXPECT_EQ(t.SumNumOfTeacher(S("0012")), 8);
    EXPECT_EQ(t.SumNumOfBanjiSubject(S("00101"), S("005")), 5);  // both teachers
    EXPECT_EQ(t.SumNumOfBanjiSubject(S("00201"), S("005")), 0);  // the class has another subject only
    EXPECT_TRUE(t.TeacherHasAssignmentWith(S("0034"), S("005")));
    EXPECT_FALSE(t.TeacherHasAssignmentWith(S("0034"), S("006")));
}

TEST(TeacherXuankeTable, RemovalLeavesTheSameAssignmentsInEveryOrder) {
    const QList<jgTeacherXuanke> all = Filled().ByTeacher();
    for (const jgTeacherXuanke& gone : all) {
        // A fresh table for each removal, so each case removes exactly one record from the full
        // set.
        TeacherXuankeTable t = Filled();
        ASSERT_TRUE(t.RemoveRecord(gone));
        for (const jgTeacherXuanke& r : all) {
            // Compares whole records with ==, so only the removed one should disappear from all
            // three orders.
            const bool kept = !(r == gone);
            EXPECT_EQ(t.Find(r.teacher, r.banji, r.subject) >= 0, kept);
            EXPECT_EQ(t.FindInBanjiOrder(r.teacher, r.banji, r.subject) >= 0, kept);
            EXPECT_EQ(t.FindInThirdOrder(r.teacher, r.banji, r.subject) >= 0, kept);
        }
    }
}

TEST(TeacherXuankeTable, IdsCompareAsTexts) {
    TeacherXuankeTable t;
    t.Insert(Assign("9", "001", "005", 1));
    t.Insert(Assign("10", "001", "005", 1));
    // Compared as text, "10" sorts before "9" because '1' < '9'.
    EXPECT_EQ(t.GetAt(0).teacher, S("10"));
}

TEST(TeacherXuankeTable, ContainsMatchLooksUpTheClassGrade) {
    BanjiInfoSet classes;
    jgBanjiInfo c;
    c.id = S("00101");
    c.grade = S("001");
    classes.Add(c);
    c.id = S("00201");
    c.grade = S("002");
    classes.Add(c);

    const TeacherXuankeTable t = Filled();
    EXPECT_TRUE(t.ContainsMatch(S("0012"), S("001"), S("005"), classes));
    EXPECT_TRUE(t.ContainsMatch(S("0012"), S("002"), S("006"), classes));
    // 0012 teaches 005 only in 00101 and 00102. 00101 is grade 001 and 00102 is not in the class
    // set, so grade 002 has no match.
    EXPECT_FALSE(t.ContainsMatch(S("0012"), S("002"), S("005"), classes));
    EXPECT_FALSE(t.ContainsMatch(S("0034"), S("002"), S("005"), classes));
}

TEST(TeacherXuankeTable, ARepeatedTripleIsKeptBeforeTheFirstAndRemovedOneAtATime) {
    TeacherXuankeTable t;
    t.Insert(Assign("0012", "00101", "005", 3));
    t.Insert(Assign("0012", "00101", "005", 5));
    EXPECT_EQ(t.Count(), 2);
    // The second insert of the same triple goes before the first in both orders, so num 5 leads.
    EXPECT_EQ(t.GetAt(0).num, 5);
    EXPECT_EQ(t.GetAtInBanjiOrder(0).num, 5);
    // num 0 still matches, so Contains compares only teacher, class and subject.
    EXPECT_TRUE(t.Contains(Assign("0012", "00101", "005", 0)));

    // Count-downs and removals keep the three orders holding the same records.
    EXPECT_GT(t.SubtractNum(S("0012"), S("00101"), S("005"), 1), 0);
    // RemoveRecord takes one of the two equal triples. The next line shows one remains.
    EXPECT_TRUE(t.RemoveRecord(Assign("0012", "00101", "005", 0)));
    EXPECT_EQ(t.Count(), 1);
    EXPECT_TRUE(t.Contains(Assign("0012", "00101", "005", 0)));
    EXPECT_EQ(t.GetAt(0), t.GetAtInBanjiOrder(0));
    EXPECT_TRUE(t.Remove(S("0012"), S("00101"), S("005")));
    EXPECT_EQ(t.FindInThirdOrder(S("0012"), S("00101"), S("005")), -1);
    // Nothing left to remove gives false.
    EXPECT_FALSE(t.Remove(S("0012"), S("00101"), S("005")));
}

TEST(TeacherXuankeTable, CountDown) {
    struct Case {
        int n;
        int left;
    } cases[] = {{1, 3}, {3, 1}, {4, 0}, {9, 0}};
    for (const Case& c : cases) {
        TeacherXuankeTable t = Filled();
        EXPECT_EQ(t.SubtractNum(S("0012"), S("00102"), S("005"), c.n), c.left) << c.n;
        if (c.left == 0) {
            EXPECT_EQ(t.Count(), 3);
            EXPECT_EQ(t.Find(S("0012"), S("00102"), S("005")), -1);
            EXPECT_EQ(t.FindInBanjiOrder(S("0012"), S("00102"), S("005")), -1);
            EXPECT_EQ(t.FindInThirdOrder(S("0012"), S("00102"), S("005")), -1);
        } else {
            // A partial count-down changes num in place in both orders, and the teacher's sum
            // drops by n.
            EXPECT_EQ(t.GetAt(t.Find(S("0012"), S("00102"), S("005"))).num, c.left);
            EXPECT_EQ(t.GetAtInBanjiOrder(t.FindInBanjiOrder(S("0012"), S("00102"), S("005"))).num, c.left);
            EXPECT_EQ(t.SumNumOfTeacher(S("0012")), 8 - c.n);
        }
    }
    TeacherXuankeTable t = Filled();
    // An absent triple gives 0 and removes nothing.
    EXPECT_EQ(t.SubtractNumOfRecord(Assign("0099", "00102", "005", 0), 1), 0);
    EXPECT_EQ(t.Count(), 4);
}

TEST(TeacherXuankeBlock, WrittenInClassOrderWithEveryText) {
    TeacherXuankeTable t = Filled();
    // Class 00001 sorts before every class in Filled, so this record leads the class order that
    // the block is written in.
    jgTeacherXuanke extra = Assign("0056", "00001", "007", 2);
    extra.extra_text = S("备注");
    extra.jintie = S("01");
    t.Insert(extra);

    QByteArray bytes;
    int count = 0;
    t.WriteStream(bytes, count);
    EXPECT_EQ(count, 5);
    // The first record is the first of the class order: class, subject, extra text, teacher, jintie, num.
    BlockReader r(bytes);
    jgTeacherXuanke first;
    ASSERT_TRUE(TeacherXuankeCodec::Read(r, first));
    EXPECT_EQ(first, extra);
    // Only the first record's size is checked apart from the rest. It carries the non-empty extra
    // text and jintie.
    EXPECT_EQ(r.Position(), 76);
    // The four records from Filled take 68 bytes each.
    EXPECT_EQ(bytes.size(), 76 + 4 * (18 + 14 + 8 + 16 + 8 + 4));

    TeacherXuankeTable back;
    ASSERT_TRUE(back.ReadStream(BlockSource::Of(bytes, count)));
    EXPECT_EQ(back.ByTeacher(), t.ByTeacher());
    EXPECT_EQ(back.ByBanji(), t.ByBanji());
    // The third order is rebuilt on reading as well, with the added record at index 4.
    EXPECT_EQ(back.FindInThirdOrder(S("0056"), S("00001"), S("007")), 4);

    ASSERT_TRUE(back.ReadStream(BlockSource::Of(bytes, 0)));  // count 0 empties the table
    EXPECT_EQ(back.Count(), 0);

    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count, [](TeacherXuankeTable& table, const BlockSource& s) { return table.ReadStream(s); },
        [](const TeacherXuankeTable& table, int& n) {
            QByteArray out;
            table.WriteStream(out, n);
            return out;
        });
}

}  // namespace
}  // namespace quorvan
