/*
 * Tests a course table that holds each course twice, in teacher-subject order and in id order, and
 * each course-class pair twice, in class order and in id order. The tests check its add, find,
 * remove and reduce functions, its period sums and its block reading and writing. Every update
 * must keep all four arrays in step. Absent ids and indexes must leave the table unchanged. A
 * written block must read back to equal arrays, including a block in legacy text marks.
 */
#include "model/hebanke_table.h"

#include <gtest/gtest.h>

#include "model/block_io.h"
#include "stores_test_util.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Sets the class count to the size of the list and gives each class pair the course id, in listed
// order; a test wanting a different count sets it afterwards.
jghebanke Course(const char* id, const char* teacher, const char* subject, int num,
                 std::initializer_list<const char*> classes) {
    jghebanke c;
    c.course.id = S(id);
    c.course.teacher = S(teacher);
    c.course.subject = S(subject);
    c.course.num = num;
    c.course.banjishu = static_cast<int32_t>(classes.size());
    for (const char* b : classes) c.banji.append({S(id), S(b)});
    return c;
}

// Teacher 0012 has subject 005 in courses 012 and 003, and teacher 0034 has subject 006 in course
// 001; classes 00101 and 00103 each sit in two courses, so class ranges span two entries.
HebankeTable Filled() {
    HebankeTable t;
    AddHebankeCourse(t, Course("012", "0012", "005", 3, {"00102", "00101"}));
    AddHebankeCourse(t, Course("003", "0012", "005", 2, {"00103", "00104"}));
    AddHebankeCourse(t, Course("001", "0034", "006", 4, {"00101", "00103"}));
    return t;
}

// Returns the written bytes and leaves the record count in count.
QByteArray Block(const HebankeTable& t, int& count) {
    QByteArray out;
    WriteHebankeStream(t, out, count);
    return out;
}

TEST(HebankeTable, OrdersAndFinders) {
    const HebankeTable t = Filled();
    // Two courses of one teacher and subject lie side by side, in ascending id order.
    EXPECT_EQ(GetHebankeAt(t, 0).id, S("003"));
    EXPECT_EQ(GetHebankeAt(t, 1).id, S("012"));
    // Teacher order runs 003, 012, 001, so teacher 0012 spans indexes 0 to 1.
    EXPECT_EQ(FindHebankeTeacherFirst(t, S("0012")), 0);
    EXPECT_EQ(FindHebankeTeacherLast(t, S("0012")), 1);
    EXPECT_EQ(FindHebankeByTeacherSubject(t, S("0012"), S("005"), S("012")), 1);
    EXPECT_EQ(FindHebankeByTeacherSubject(t, S("0012"), S("006"), S("012")), -1);
    // FindHebankeIndex counts in id order (001, 003, 012), so 012 is at 2 although it is at 1 in
    // teacher order.
    EXPECT_EQ(FindHebankeIndex(t, S("012")), 2);
    EXPECT_EQ(GetHebankeById(t, S("001")).teacher, S("0034"));

    // Pairs by class run 00101:001, 00101:012, 00102:012, 00103:001, 00103:003, 00104:003, so
    // within a class the ids ascend.
    EXPECT_EQ(FindHebankeClassFirst(t, S("00101")), 0);
    EXPECT_EQ(FindHebankeClassLast(t, S("00101")), 1);
    EXPECT_EQ(FindHebankeClassPair(t, S("012"), S("00101")), 1);
    EXPECT_EQ(FindHebankeClassPair(t, S("003"), S("00101")), -1);
    // Pairs by id run 001:00101, 001:00103, 003:00103, 003:00104, 012:00101, 012:00102, so course
    // 012 starts at 4; GetHebankeClassPairAt indexes this order.
    EXPECT_EQ(FindHebankeClassesFirst(t, S("012")), 4);
    EXPECT_EQ(GetHebankeClassPairAt(t, 5), (jgHebankeB{S("012"), S("00102")}));

    // Classes come back in class order whatever order the course listed them in.
    const jghebanke c = GetHebankeCourse(t, S("012"));
    EXPECT_EQ(c.course.num, 3);
    EXPECT_EQ(c.banji, (QList<jgHebankeB>{{S("012"), S("00101")}, {S("012"), S("00102")}}));

    // For class 00101 and subject 005 only course 012 counts (3), because course 001 is subject
    // 006; an unknown class sums to 0.
    EXPECT_EQ(SumHebankePeriods(t, S("00101"), S("005")), 3);
    EXPECT_EQ(SumHebankePeriods(t, S("00103"), S("005")), 2);
    EXPECT_EQ(SumHebankePeriods(t, S("00103"), S("006")), 4);
    EXPECT_EQ(SumHebankePeriods(t, S("00109"), S("005")), 0);
}

// Ids sort by character, not by number: 0012 before 0115 since the second characters are 0 and 1,
// 0115 before 012 since 1 sorts before 2, and 012 before its extension 0120.
TEST(HebankeTable, IdsCompareAsTexts) {
    HebankeTable t;
    for (const char* id : {"0120", "012", "0012", "0115"})
        AddHebankeCourse(t, Course(id, "0012", "005", 1, {}));
    QStringList ids;
    for (const jgHebankeT& c : t.CoursesById()) ids << c.id;
    EXPECT_EQ(ids, (QStringList{S("0012"), S("0115"), S("012"), S("0120")}));
}

TEST(HebankeTable, EmptyTableAndAbsentIds) {
    HebankeTable t;
    EXPECT_EQ(FindHebankeIndex(t, S("001")), -1);
    EXPECT_EQ(FindHebankeTeacherFirst(t, S("0012")), -1);
    EXPECT_EQ(FindHebankeClassLast(t, S("00101")), -1);
    EXPECT_EQ(FindHebankeClassPair(t, S("001"), S("00101")), -1);
    EXPECT_EQ(SumHebankePeriods(t, S("00101"), S("005")), 0);
    EXPECT_EQ(GetHebankeCourse(t, S("001")), jghebanke{});

    // From here each call names an absent id or index (999, index 3 of three courses, -1) and must
    // return an empty value and change no array.
    t = Filled();
    const HebankeTable before = t;
    EXPECT_FALSE(RemoveHebankeCourse(t, S("999")));
    EXPECT_EQ(ReduceHebankePeriods(t, 1, S("999")), 0);
    EXPECT_EQ(GetHebankeById(t, S("999")), jgHebankeT{});
    EXPECT_EQ(GetHebankeAt(t, 3), jgHebankeT{});
    EXPECT_EQ(GetHebankeClassPairAt(t, -1), jgHebankeB{});
    EXPECT_EQ(t.CoursesByTeacher(), before.CoursesByTeacher());
    EXPECT_EQ(t.PairsByClass(), before.PairsByClass());
}

TEST(HebankeTable, CoursesWithFewerThanTwoClasses) {
    HebankeTable t;
    AddHebankeCourse(t, Course("001", "0012", "005", 2, {"00101"}));
    AddHebankeCourse(t, Course("002", "0012", "005", 2, {}));
    // A course with a single class comes back from GetHebankeCourse as the empty record, while the
    // block below still carries that class.
    EXPECT_EQ(GetHebankeCourse(t, S("001")), jghebanke{});

    int count = 0;
    // A text costs 8 bytes plus 2 per unit, so 3 units take 14 and class 00101 takes 18; course
    // 002 adds no class text.
    const QByteArray bytes = Block(t, count);
    // Per course: five texts (3, 4, 3, 0, 0 units), three integers, and the class texts.
    EXPECT_EQ(bytes.size(), (14 + 16 + 14 + 8 + 8 + 12 + 18) + (14 + 16 + 14 + 8 + 8 + 12));
    BlockReader r(bytes);
    jghebanke one, none;
    ASSERT_TRUE(ReadHebankeRecord(r, one));
    ASSERT_TRUE(ReadHebankeRecord(r, none));
    EXPECT_EQ(one.banji.size(), 1);
    EXPECT_TRUE(none.banji.isEmpty());

    EXPECT_TRUE(RemoveHebankeCourse(t, S("001")));
    EXPECT_TRUE(RemoveHebankeCourse(t, S("002")));
    EXPECT_TRUE(t.CoursesByTeacher().isEmpty() && t.CoursesById().isEmpty());
    EXPECT_TRUE(t.PairsByClass().isEmpty() && t.PairsById().isEmpty());
}

TEST(HebankeTable, RemoveAndReduceKeepBothCourseArraysInStep) {
    HebankeTable t = Filled();
    // Reducing returns the periods left, 3 minus 2 giving 1, and both the id and teacher lookups
    // see it.
    EXPECT_EQ(ReduceHebankePeriods(t, 2, S("012")), 1);
    EXPECT_EQ(GetHebankeById(t, S("012")).num, 1);
    EXPECT_EQ(GetHebankeAt(t, FindHebankeByTeacherSubject(t, S("0012"), S("005"), S("012"))).num, 1);

    // Reaching 0 removes the course and both its pairs: three courses become two and six pairs
    // become four.
    EXPECT_EQ(ReduceHebankePeriods(t, 1, S("012")), 0);
    EXPECT_EQ(FindHebankeIndex(t, S("012")), -1);
    EXPECT_EQ(FindHebankeClassesFirst(t, S("012")), -1);
    EXPECT_EQ(t.CoursesByTeacher().size(), 2);
    for (const jgHebankeB& p : t.PairsByClass()) EXPECT_NE(p.id, S("012"));
    EXPECT_EQ(t.PairsById().size(), 4);
}

TEST(HebankeTable, EqualKeysGoBeforeThoseAlreadyPresent) {
    HebankeTable t;
    jghebanke first = Course("001", "0012", "005", 1, {});
    jghebanke second = first;
    second.course.num = 2;
    AddHebankeCourse(t, first);
    AddHebankeCourse(t, second);
    // The course added later comes first in both orders, as its num of 2 shows.
    EXPECT_EQ(GetHebankeAt(t, 0).num, 2);
    EXPECT_EQ(GetHebankeByIdAt(t, 0).num, 2);
}

TEST(HebankeBlock, RoundTripAndDamage) {
    HebankeTable t = Filled();
    // An empty teacher, both extra texts and a class count of 9 against two listed classes must
    // all survive the round trip.
    jghebanke withRoom = Course("020", "", "007", 1, {"00201", "00202"});
    withRoom.course.jiaoshi = S("003");
    withRoom.course.jintie = S("02");
    withRoom.course.banjishu = 9;
    AddHebankeCourse(t, withRoom);

    int count = 0;
    const QByteArray bytes = Block(t, count);
    EXPECT_EQ(count, 4);
    HebankeTable back;
    ASSERT_TRUE(ReadHebankeStream(BlockSource::Of(bytes, count), back));
    EXPECT_EQ(back.CoursesByTeacher(), t.CoursesByTeacher());
    EXPECT_EQ(back.CoursesById(), t.CoursesById());
    EXPECT_EQ(back.PairsByClass(), t.PairsByClass());
    EXPECT_EQ(back.PairsById(), t.PairsById());

    // The 1.2 files carry the same layout in their own text marks.
    HebankeTable old;
    ASSERT_TRUE(
        ReadHebankeStream(BlockSource::Of(testing::ToLegacyMarks(bytes), count, TextMarks::Legacy()), old));
    EXPECT_EQ(old.PairsById(), t.PairsById());

    // count starts at -1 so that the test shows the writer setting it to 0 for an empty table.
    int empty = -1;
    EXPECT_TRUE(Block(HebankeTable{}, empty).isEmpty());
    EXPECT_EQ(empty, 0);

    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count,
        [](HebankeTable& table, const BlockSource& s) { return ReadHebankeStream(s, table); },
        [](const HebankeTable& table, int& n) { return Block(table, n); });
}

}  // namespace
}  // namespace quorvan
