/*
 * Tests TeacherLiangpaiTable, a sorted list of records that each hold a teacher id, an int named
 * wubie and a count num, ordered by teacher id as text and then by wubie. Limit and TableOf build
 * every table through Insert, so each table under test is in the order Insert keeps. The tests
 * cover lookups by teacher and wubie, where Insert places a record, how absent keys leave the
 * table untouched, and block round trips. The damaged-block check uses a writer that counts only
 * the records a failed read filled in.
 */
#include "model/teacher_liangpai_table.h"

#include <gtest/gtest.h>

#include "model/block_io.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// The brace order is wubie, num, teacher. num defaults to 2 because most lookups compare only
// teacher and wubie.
jgteacher_res_liangpai Limit(const char* teacher, int wubie, int num = 2) { return {wubie, num, S(teacher)}; }

TeacherLiangpaiTable TableOf(std::initializer_list<jgteacher_res_liangpai> records) {
    TeacherLiangpaiTable t;
    // Each Insert returns the record's index. The result here is discarded, so the table's order
    // comes from Insert alone.
    for (const jgteacher_res_liangpai& r : records) t.Insert(r);
    return t;
}

TEST(TeacherLiangpaiTable, SearchByTeacherAndPartOfDay) {
    const TeacherLiangpaiTable t = TableOf({Limit("0020", 1), Limit("0020", 3)});
    struct Case {
        const char* teacher;
        int part;
        int index;
    } cases[] = {{"0020", 2, -1}, {"0020", 3, 1}, {"0020", 1, 0}, {"0030", 1, -1}, {"", 1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(FindTeacherConsecutiveLimit(t, S(c.teacher), c.part), c.index)
            << c.teacher << " " << c.part;
    }
    // The stored record has num 2 but the probe has num 9 and is still found, so this lookup
    // ignores num.
    EXPECT_TRUE(FindTeacherLiangpaiOf(t, Limit("0020", 3, 9)));
    EXPECT_EQ(FindTeacherLiangpaiRecord(t, Limit("0020", 2)), -1);

    // The search for (T, 0) walks into another teacher's records and stops there.
    const TeacherLiangpaiTable u =
        TableOf({Limit("0001", 0), Limit("0020", 2), Limit("0020", 3), Limit("0099", 1)});
    EXPECT_EQ(FindTeacherConsecutiveLimit(u, S("0020"), 0), -1);
    // Sorted as text, u is 0001, 0020/2, 0020/3, 0099, so teacher 0020 occupies indexes 1 through
    // 2.
    EXPECT_EQ(FindTeacherLiangpaiFirst(u, S("0020")), 1);
    EXPECT_EQ(FindTeacherLiangpaiLast(u, S("0020")), 2);
    EXPECT_EQ(FindTeacherLiangpaiFirst(TeacherLiangpaiTable{}, S("0020")), -1);
    EXPECT_EQ(FindTeacherConsecutiveLimit(TeacherLiangpaiTable{}, S("0020"), 1), -1);
}

TEST(TeacherLiangpaiTable, InsertPlacesBeforeEqualKeysAndOrdersIdsAsTexts) {
    TeacherLiangpaiTable t = TableOf({Limit("0020", 1, 5), Limit("0020", 3)});
    // t holds 0020/1 at index 0 and 0020/3 at index 1, so wubie 2 goes between them at index 1.
    EXPECT_EQ(t.Insert(Limit("0020", 2)), 1);
    // An equal key goes before the record already there. The old record with num 5 moves to index
    // 1.
    EXPECT_EQ(t.Insert(Limit("0020", 1, 7)), 0);
    EXPECT_EQ(t.GetAt(1).num, 5);
    EXPECT_EQ(t.Insert(Limit("0010", 1)), 0);
    // "0009" sorts before "0010" because '0' < '1' at the third unit, so it takes index 0.
    EXPECT_EQ(t.Insert(Limit("0009", 1)), 0);
    EXPECT_EQ(t.Insert(Limit("001", 1)), 1);  // a prefix sorts before the longer text
    // The order is now 0009, 001, 0010, 0020…, so 0010 sits at index 2.
    EXPECT_EQ(t.GetAt(2).teacher, S("0010"));
}

TEST(TeacherLiangpaiTable, RemoveModifyAndSetAtOfAbsentKeysChangeNothing) {
    TeacherLiangpaiTable t = TableOf({Limit("0020", 2, 3), Limit("0030", 1)});
    const QList<jgteacher_res_liangpai> before = t.Items();
    EXPECT_FALSE(t.Remove(Limit("0020", 1)));
    EXPECT_FALSE(t.Modify(Limit("0040", 1, 9)));
    // The table has two records, so index 2 is past its end. Index -1 below is also refused.
    EXPECT_FALSE(SetTeacherLiangpaiAt(2, t, Limit("0050", 1)));
    EXPECT_FALSE(SetTeacherLiangpaiAt(-1, t, Limit("0050", 1)));
    EXPECT_EQ(t.Items(), before);

    // Modify finds the record by teacher and wubie and replaces only its num, 3 with 4.
    EXPECT_TRUE(t.Modify(Limit("0020", 2, 4)));
    EXPECT_EQ(t.GetAt(0).num, 4);
    EXPECT_TRUE(SetTeacherLiangpaiAt(1, t, Limit("0030", 1, 6)));
    EXPECT_TRUE(t.Remove(Limit("0020", 2)));
    EXPECT_EQ(t.Items(), (QList<jgteacher_res_liangpai>{Limit("0030", 1, 6)}));
}

TEST(TeacherLiangpaiBlock, RoundTripKeepsTheBlockOrder) {
    const TeacherLiangpaiTable t = TableOf({Limit("0020", 2, 3), Limit("0030", 1, -1)});
    QByteArray bytes;
    int count = 0;
    t.WriteStream(bytes, count);
    // Each record takes 24 bytes, so two records take 48.
    EXPECT_EQ(bytes.size(), 2 * (8 + 8 + 8));

    TeacherLiangpaiTable back;
    ASSERT_TRUE(back.ReadStream(BlockSource::Of(bytes, count)));
    EXPECT_EQ(back.Items(), t.Items());

    // An unsorted block is taken in its own order.
    QByteArray swapped = bytes.mid(24) + bytes.left(24);
    ASSERT_TRUE(back.ReadStream(BlockSource::Of(swapped, count)));
    EXPECT_EQ(back.GetAt(0).teacher, S("0030"));

    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count,
        [](TeacherLiangpaiTable& table, const BlockSource& s) { return table.ReadStream(s); },
        [](const TeacherLiangpaiTable& table, int& n) {
            QByteArray out;
            table.WriteStream(out, n);
            // Places left empty by a failed read hold default records: count only the records read.
            n = 0;
            // A default record has an empty teacher, so it is left out of the count.
            for (const jgteacher_res_liangpai& r : table.Items()) n += r.teacher.isEmpty() ? 0 : 1;
            return out;
        });
}

}  // namespace
}  // namespace quorvan
