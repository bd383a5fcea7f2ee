/*
 * Tests the combined-course table: each course has an id, a period count, a set of classes and
 * member entries (teacher, subject, head count and one more text). The table keeps these in
 * several orderings, by id, class, teacher and subject. Fetches, index lookups, period sums and
 * collections read those orderings, and add, replace, reduce and remove must keep them matching.
 * Blocks written by WriteZuhekeStream must read back into the same orderings, also from legacy
 * text marks. Damaged blocks must be refused.
 */
#include "model/zuheke_table.h"

#include <gtest/gtest.h>

#include "model/block_io.h"
#include "stores_test_util.h"
#include "tests/model/course_kind_test_util.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Head count and the last text default to 0 and empty, as the teacher-order and renshu checks
// below rely on.
jgzuheke_kecheng Member(const char* teacher, const char* subject, int renshu = 0, const char* jiaoshi = "") {
    return testutil::EntryOf<jgzuheke_kecheng>(teacher, subject, renshu, jiaoshi);
}

jgzuheke ZuhekeCourse(const char* id, int num, std::initializer_list<const char*> classes,
                      std::initializer_list<jgzuheke_kecheng> members) {
    return testutil::CourseOf<jgzuheke>(id, num, classes, members);
}

// Three courses: 0002 (2 periods, classes given out of order), 0001 (3 periods, one member without
// a teacher) and 0003 (1 period). Teacher 0012 teaches in both 0002 and 0003.
ZuhekeTable FilledZuheke() {
    ZuhekeTable t;
    AddZuhekeCourse(t, ZuhekeCourse("0002", 2, {"00102", "00101"},
                                    {Member("0034", "006", 20), Member("0012", "005", 25)}));
    AddZuhekeCourse(
        t, ZuhekeCourse("0001", 3, {"00101"}, {Member("0056", "005", 30), Member("", "009", 15, "002")}));
    AddZuhekeCourse(t, ZuhekeCourse("0003", 1, {"00103"}, {Member("0012", "007"), Member("0078", "008")}));
    return t;
}

QByteArray Block(const ZuhekeTable& t, int& count) {
    QByteArray out;
    WriteZuhekeStream(t, out, count);
    return out;
}

TEST(ZuhekeTable, FetchesAWholeCourseInItsOrders) {
    const ZuhekeTable t = FilledZuheke();
    // The fetch sorts the classes (00101 before 00102) and tags each with the course id. It sorts
    // members by subject, so 0012/005 comes before 0034/006.
    const jgzuheke c = GetCombinedCourse(t, S("0002"));
    EXPECT_EQ(c.num, 2);
    EXPECT_EQ(c.banji, (QList<jgzuheke_banji>{{S("00101"), S("0002")}, {S("00102"), S("0002")}}));
    ASSERT_EQ(c.kecheng.size(), 2);
    EXPECT_EQ(c.kecheng[0].subject, S("005"));  // members in subject order
    EXPECT_EQ(c.kecheng[0].id, S("0002"));
    EXPECT_EQ(GetCombinedCourse(t, S("0009")), jgzuheke{});

    EXPECT_TRUE(ZuhekeHasClass(t, S("0002"), S("00102")));
    EXPECT_FALSE(ZuhekeHasClass(t, S("0001"), S("00102")));
    EXPECT_TRUE(ZuhekeHasSubject(t, S("0001"), S("005")));
    EXPECT_FALSE(ZuhekeHasSubject(t, S("0003"), S("005")));
    EXPECT_EQ(FindZuhekeClass(t, S("00101")), 0);
    // Teacher order puts the teacherless member at 0, then 0012's members in 0002 and 0003 at 1
    // and 2.
    EXPECT_EQ(FindZuhekeTeacherFirst(t, S("0012")), 1);
    EXPECT_EQ(FindZuhekeTeacherLast(t, S("0012")), 2);
    EXPECT_EQ(GetZuhekeKechengByTeacherAt(t, 0).subject, S("009"));  // the empty teacher sorts first
    // In id order 0001 holds indexes 0–1, 0002 holds 2–3 and 0003 holds 4–5. So 6 is past the end
    // and, like -1, gives an empty member.
    EXPECT_EQ(FindZuhekeKechengLast(t, S("0003")), 5);
    EXPECT_EQ(GetZuhekeKechengByIdAt(t, 6), jgzuheke_kecheng{});
    EXPECT_EQ(GetZuhekeKechengByTeacherAt(t, -1), jgzuheke_kecheng{});
}

TEST(ZuhekeTable, PeriodSumsAndHeadCounts) {
    const ZuhekeTable t = FilledZuheke();
    // A course counts toward a class and subject only if it has both. For 00101 and 005 that is
    // 0001 (3) plus 0002 (2). No course with 007 has class 00101.
    EXPECT_EQ(SumZuhekePeriods(t, S("00101"), S("005")), 2 + 3);
    EXPECT_EQ(SumZuhekePeriods(t, S("00102"), S("005")), 2);
    EXPECT_EQ(SumZuhekePeriods(t, S("00101"), S("007")), 0);
    EXPECT_EQ(GetZuhekeRenshu(t, S("0001"), S(""), S("009")), 15);
    EXPECT_EQ(GetZuhekeRenshu(t, S("0002"), S("0012"), S("005")), 25);
    // Teacher 0012 teaches only 007 in course 0003, so asking for 005 there finds no member.
    EXPECT_EQ(GetZuhekeRenshu(t, S("0003"), S("0012"), S("005")), 0);
    EXPECT_EQ(GetZuhekeRenshu(t, S("0002"), S("0099"), S("005")), 0);
}

TEST(ZuhekeTable, PresentIdsNoPeriodsAndReductions) {
    ZuhekeTable t = FilledZuheke();
    const jgzuheke stored = GetCombinedCourse(t, S("0002"));

    jgzuheke other = ZuhekeCourse("0002", 9, {"00301"}, {Member("0090", "010"), Member("0091", "011")});
    // Add refuses an id already present. Replace refuses a period count of 0 even for a present
    // id, and the stored course stays as it was.
    EXPECT_FALSE(AddZuhekeCourse(t, other));
    other.num = 0;
    EXPECT_FALSE(ReplaceZuhekeCourse(t, other));
    EXPECT_EQ(GetCombinedCourse(t, S("0002")), stored);
    other.id = S("0009");
    other.num = 1;
    EXPECT_FALSE(ReplaceZuhekeCourse(t, other));
    EXPECT_FALSE(RemoveZuhekeCourse(t, S("0009")));
    EXPECT_EQ(FindCombinedCourse(t, S("0009")), -1);

    other.id = S("0002");
    // A successful replace swaps the whole course, classes included, so 00101 is no longer listed
    // for 0002.
    EXPECT_TRUE(ReplaceZuhekeCourse(t, other));
    EXPECT_EQ(GetCombinedCourse(t, S("0002")).num, 1);
    EXPECT_FALSE(ZuhekeHasClass(t, S("0002"), S("00101")));

    // The result is the periods left: 3 − 1 = 2. Cutting 5 from 2 leaves 0, which removes the
    // course and its members (teacher 0056 disappears). A course no longer present also gives 0.
    EXPECT_EQ(ReduceZuhekePeriods(t, ZuhekeCourse("0001", 0, {}, {}), 1), 2);
    EXPECT_EQ(GetCombinedCourse(t, S("0001")).num, 2);
    EXPECT_EQ(ReduceZuhekePeriods(t, ZuhekeCourse("0001", 0, {}, {}), 5), 0);
    EXPECT_EQ(FindCombinedCourse(t, S("0001")), -1);
    EXPECT_EQ(FindZuhekeTeacherFirst(t, S("0056")), -1);
    EXPECT_EQ(ReduceZuhekePeriods(t, ZuhekeCourse("0001", 0, {}, {}), 1), 0);
    // After all these edits, each pair of orderings over the same records still agrees in size.
    EXPECT_EQ(t.MembersBySubject().size(), t.MembersById().size());
    EXPECT_EQ(t.ClassesByClass().size(), t.ClassesById().size());
}

TEST(ZuhekeTable, DuplicateMembersAreStoredButFetchedOnce) {
    ZuhekeTable t;
    AddZuhekeCourse(
        t, ZuhekeCourse("0001", 1, {"00101", "00101"},
                        {Member("0012", "005", 1), Member("0034", "005", 2), Member("0012", "005", 3)}));
    // The id ordering keeps all three members as given. The fetch merges the two equal (0012, 005)
    // members and the repeated class 00101.
    EXPECT_EQ(t.MembersById().size(), 3);
    const jgzuheke c = GetCombinedCourse(t, S("0001"));
    ASSERT_EQ(c.kecheng.size(), 2);
    EXPECT_EQ(c.kecheng[0].renshu, 3);  // the later of two equal members stands first
    EXPECT_EQ(c.banji.size(), 1);
}

TEST(ZuhekeTable, CollectsTheCoursesOfAClassOrATeacher) {
    const ZuhekeTable t = FilledZuheke();
    ZuhekeTable target = FilledZuheke();
    // An empty class selects every course. Each collection replaces what the target held rather
    // than adding to it, and an unknown class leaves it empty.
    CollectZuhekeOfClass(t, S(""), target);
    EXPECT_EQ(target.Ids().size(), 3);
    CollectZuhekeOfClass(t, S("00999"), target);
    EXPECT_TRUE(target.Ids().isEmpty());

    CollectZuhekeOfClass(t, S("00101"), target);
    // Ids come as {periods, id} pairs in id order.
    EXPECT_EQ(target.Ids(), (QList<jgzuheke_id>{{3, S("0001")}, {2, S("0002")}}));
    CollectZuhekeOfTeacher(t, S("0012"), target);
    EXPECT_EQ(target.Ids(), (QList<jgzuheke_id>{{2, S("0002")}, {1, S("0003")}}));
    EXPECT_EQ(GetCombinedCourse(target, S("0003")), GetCombinedCourse(t, S("0003")));

    ZuhekeTable self = FilledZuheke();
    // Source and target may be the same table. The empty teacher keeps all three courses, and 0078
    // leaves only course 0003 with both its members.
    CollectZuhekeOfTeacher(self, S(""), self);
    EXPECT_EQ(self.Ids().size(), 3);
    CollectZuhekeOfTeacher(self, S("0078"), self);
    EXPECT_EQ(self.Ids(), (QList<jgzuheke_id>{{1, S("0003")}}));
    EXPECT_EQ(self.MembersById().size(), 2);
}

TEST(ZuhekeBlock, RoundTripSizeAndDamage) {
    int count = -1;
    // An empty table writes no bytes and sets the count to 0, overwriting the caller's -1.
    EXPECT_TRUE(Block(ZuhekeTable{}, count).isEmpty());
    EXPECT_EQ(count, 0);

    const ZuhekeTable t = FilledZuheke();
    const QByteArray bytes = Block(t, count);
    EXPECT_EQ(count, 3);
    // Course 0001: id, num, one class, two members: (0056, 005, "", "") and ("", 009, 002, "").
    const int course1 = 16 + 4 + 4 + 18 + 4 + (16 + 14 + 8 + 8 + 4) + (8 + 14 + 14 + 8 + 4);
    // Course 0001 has the lowest id, so it is written first. The reader must stop exactly at the
    // end traced above.
    BlockReader r(bytes);
    jgzuheke first;
    ASSERT_TRUE(ReadZuhekeRecord(r, first));
    EXPECT_EQ(r.Position(), course1);
    EXPECT_EQ(first, GetCombinedCourse(t, S("0001")));

    ZuhekeTable back;
    ASSERT_TRUE(ReadZuhekeStream(BlockSource::Of(bytes, count), back));
    EXPECT_EQ(back.Ids(), t.Ids());
    EXPECT_EQ(back.ClassesByClass(), t.ClassesByClass());
    EXPECT_EQ(back.MembersByTeacher(), t.MembersByTeacher());
    EXPECT_EQ(back.MembersBySubject(), t.MembersBySubject());

    ZuhekeTable old;
    // The same bytes with their text marks turned to the legacy ones read back to equal members
    // when the source is told to expect legacy marks.
    ASSERT_TRUE(
        ReadZuhekeStream(BlockSource::Of(testing::ToLegacyMarks(bytes), count, TextMarks::Legacy()), old));
    EXPECT_EQ(old.MembersById(), t.MembersById());

    // The damage check is handed the table, its bytes and count, and lambdas that read a source
    // into a table and write a table out.
    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count, [](ZuhekeTable& table, const BlockSource& s) { return ReadZuhekeStream(s, table); },
        [](const ZuhekeTable& table, int& n) { return Block(table, n); });
}

}  // namespace
}  // namespace quorvan
