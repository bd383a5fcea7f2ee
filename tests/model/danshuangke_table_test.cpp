/*
 * Tests the table of single- and double-week courses: course validity; adding, replacing and
 * removing courses; the sorted arrays and their lookups; and the three block layouts. A course is
 * stored as an id row, class rows and entry rows, each kind kept in its own sorted arrays, and
 * GetDanshuangkeCourse reassembles the course from them. Refused calls leave every array as it
 * was. Blocks are written with WriteDanshuangkeStream and read back either whole with
 * ReadDanshuangkeStream or one course at a time with ReadDanshuangkeRecord.
 */
#include "model/danshuangke_table.h"

#include <gtest/gtest.h>

#include <climits>

#include "model/block_io.h"
#include "stores_test_util.h"
#include "tests/model/course_kind_test_util.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

jgDanshuangKeT Entry(const char* teacher, const char* subject, int ds, int renshu = 0,
                     const char* jiaoshi = "") {
    // ds holds the week; in these tests 1 is the single week and 2 the double week.
    jgDanshuangKeT e = testutil::EntryOf<jgDanshuangKeT>(teacher, subject, renshu, jiaoshi);
    e.ds = ds;
    return e;
}

jgdanshuangke Course(const char* id, int num, std::initializer_list<const char*> classes,
                     std::initializer_list<jgDanshuangKeT> entries) {
    return testutil::CourseOf<jgdanshuangke>(id, num, classes, entries);
}

// Physics (005) in the single week against chemistry (006) in the double week, for two classes.
jgdanshuangke PhysicsChemistry(const char* id = "001", int num = 2) {
    return Course(id, num, {"00102", "00101"}, {Entry("0012", "005", 1, 30), Entry("0034", "006", 2, 25)});
}

// Returns the written block and passes back the number of courses written in count.
QByteArray Block(const DanshuangkeTable& t, int& count) {
    QByteArray out;
    WriteDanshuangkeStream(t, out, count);
    return out;
}

TEST(DanshuangkeCourse, ValidityRules) {
    struct Case {
        const char* name;
        jgdanshuangke course;
        bool valid;
    } cases[] = {
        {"two weeks, two teachers", PhysicsChemistry(), true},
        {"no class", Course("001", 1, {}, {Entry("0012", "005", 1), Entry("0034", "006", 2)}), true},
        {"one teacher in both weeks",
         Course("001", 1, {"00101"}, {Entry("0012", "005", 1), Entry("0012", "006", 2)}), true},
        {"no double-week entry",
         Course("001", 1, {"00101"}, {Entry("0012", "005", 1), Entry("0034", "006", 1)}), false},
        {"no period", Course("001", 0, {"00101"}, {Entry("0012", "005", 1), Entry("0034", "006", 2)}), false},
        {"a class twice",
         Course("001", 1, {"00101", "00101"}, {Entry("0012", "005", 1), Entry("0034", "006", 2)}), false},
        {"one teacher twice in one week",
         Course("001", 1, {"00101"},
                {Entry("0012", "005", 1), Entry("0012", "006", 1), Entry("0034", "007", 2)}),
         false},
        {"two self-study entries in one week",
         Course("001", 1, {"00101"}, {Entry("", "009", 1), Entry("", "010", 1), Entry("0034", "006", 2)}),
         false},
        {"a single entry", Course("001", 1, {"00101"}, {Entry("0012", "005", 1)}), false},
    };
    // From the cases: a course needs at least one period, distinct classes, an entry in each week,
    // and no teacher twice in one week. Two empty-teacher entries in one week fail too. A course
    // with no class passes, and one teacher may teach both weeks.
    for (const Case& c : cases) EXPECT_EQ(c.course.IsValid(), c.valid) << c.name;
}

TEST(DanshuangkeTable, AddKeepsEveryArraySortedAndAssemblesTheCourse) {
    DanshuangkeTable t;
    EXPECT_EQ(AddDanshuangkeCourse(t, PhysicsChemistry("002")), 0);
    // Both adds return 0. Ids are kept sorted, so 001 comes first although it was added second.
    EXPECT_EQ(AddDanshuangkeCourse(t, PhysicsChemistry("001")), 0);

    ASSERT_EQ(t.Ids().size(), 2);
    EXPECT_EQ(t.Ids()[0].id, S("001"));
    // In the class-by-id array, 001's two classes take indexes 0 and 1, so 002's first class is at
    // 2.
    EXPECT_EQ(FindDanshuangkeClassByIdFirst(t, S("002")), 2);
    EXPECT_EQ(FindDanshuangkeClassFirst(t, S("00101")), 0);
    // In class order, both courses' 00101 rows sit next to each other: the first at 0, the last at
    // 1.
    EXPECT_EQ(FindDanshuangkeClassLast(t, S("00101")), 1);
    // A row whose key equals a stored one goes before it. So 001's 00101 row, added later, sits at
    // 0 and 002's at 1.
    EXPECT_EQ(GetDanshuangkeClassAt(t, 1).id, S("002"));
    EXPECT_EQ(FindDanshuangkeClassPair(t, S("002"), S("00102")), 3);
    EXPECT_EQ(FindDanshuangkeClassPair(t, S("002"), S("00103")), -1);
    // In teacher order, 0012's two entries take 0 and 1. 002's 0034 row was added first, so 001's
    // equal-keyed row went ahead of it, leaving 002's at 3.
    EXPECT_EQ(FindDanshuangkeTeacherEntry(t, S("002"), S("0034"), S("006")), 3);
    // Course and teacher match but the subject does not, so the result is -1.
    EXPECT_EQ(FindDanshuangkeTeacherEntry(t, S("002"), S("0034"), S("005")), -1);

    // Classes come back in class order, entries carry the course id.
    const jgdanshuangke back = GetDanshuangkeCourse(t, S("002"));
    ASSERT_EQ(back.banji.size(), 2);
    EXPECT_EQ(back.banji[0].banji, S("00101"));
    EXPECT_EQ(back.num, 2);
    ASSERT_EQ(back.kecheng.size(), 2);
    EXPECT_EQ(back.kecheng[1].id, S("002"));
    EXPECT_EQ(back.kecheng[1].renshu, 25);
}

TEST(DanshuangkeTable, AddRefusesAPresentOrEmptyIdAndReplaceNeedsAPresentId) {
    DanshuangkeTable t;
    AddDanshuangkeCourse(t, PhysicsChemistry("001", 2));
    // A copy taken before the refused calls, used below to show they changed no array.
    const DanshuangkeTable before = t;

    jgdanshuangke other = Course("001", 5, {"00301"}, {Entry("0056", "007", 1), Entry("0078", "008", 2)});
    // An id already present is refused yet still returns 0. Only the empty id returns -1.
    EXPECT_EQ(AddDanshuangkeCourse(t, other), 0);
    EXPECT_EQ(AddDanshuangkeCourse(t, Course("", 1, {"00301"}, {Entry("0056", "007", 1)})), -1);
    other.id = S("009");
    // Replace needs an id that is present, and Remove of an absent id reports false.
    EXPECT_FALSE(ReplaceDanshuangkeCourse(t, other));
    EXPECT_FALSE(RemoveDanshuangkeCourse(t, S("009")));
    EXPECT_EQ(GetDanshuangkeCourse(t, S("001")), GetDanshuangkeCourse(before, S("001")));
    EXPECT_EQ(t.EntriesByTeacher(), before.EntriesByTeacher());
    EXPECT_EQ(t.ClassesByClass(), before.ClassesByClass());

    other.id = S("001");
    // Replace swaps in the whole course: num, classes and entries. The old class 00101 and teacher
    // 0012 disappear from the arrays.
    EXPECT_TRUE(ReplaceDanshuangkeCourse(t, other));
    EXPECT_EQ(GetDanshuangkeCourse(t, S("001")).num, 5);
    EXPECT_EQ(FindDanshuangkeClassFirst(t, S("00101")), -1);
    EXPECT_EQ(FindDanshuangkeTeacherFirst(t, S("0012")), -1);
}

TEST(DanshuangkeTable, RemoveTakesBothWeeksOfOneTeacherAndSubjectFromBothEntryArrays) {
    DanshuangkeTable t;
    AddDanshuangkeCourse(t, PhysicsChemistry("001"));
    AddDanshuangkeCourse(
        t, Course("002", 1, {"00101"}, {Entry("0012", "005", 1, 10), Entry("0012", "005", 2, 20)}));
    ASSERT_EQ(t.EntriesByTeacher().size(), 4);

    EXPECT_TRUE(RemoveDanshuangkeCourse(t, S("002")));
    ASSERT_EQ(t.EntriesByTeacher().size(), 2);
    ASSERT_EQ(t.EntriesById().size(), 2);
    // Only course 001's rows remain in the entry and class arrays.
    for (const jgDanshuangKeT& e : t.EntriesByTeacher()) EXPECT_EQ(e.id, S("001"));
    ASSERT_EQ(t.ClassesByClass().size(), 2);
    for (const jgDanshuangKeB& b : t.ClassesByClass()) EXPECT_EQ(b.id, S("001"));
}

TEST(DanshuangkeTable, EqualKeysGoBeforeThoseAlreadyPresent) {
    DanshuangkeTable t;
    // Both entries share id, teacher and subject and differ only in week. The one inserted second
    // (ds 2) ends at index 0 of both entry arrays.
    InsertDanshuangkeEntry(t, [] {
        jgDanshuangKeT e = Entry("0012", "005", 1, 10);
        e.id = S("001");
        return e;
    }());
    InsertDanshuangkeEntry(t, [] {
        jgDanshuangKeT e = Entry("0012", "005", 2, 20);
        e.id = S("001");
        return e;
    }());
    EXPECT_EQ(GetDanshuangkeEntryAt(t, 0).ds, 2);
    EXPECT_EQ(GetDanshuangkeTeacherEntryAt(t, 0).ds, 2);
}

TEST(DanshuangkeTable, PeriodSumsAndHeadCounts) {
    DanshuangkeTable t;
    AddDanshuangkeCourse(t, PhysicsChemistry("001", 2));
    AddDanshuangkeCourse(t, Course("002", 3, {"00101"}, {Entry("0012", "005", 1), Entry("", "005", 2, 40)}));
    AddDanshuangkeCourse(t, Course("003", 4, {"00101"}, {Entry("0056", "007", 1), Entry("0078", "008", 2)}));

    // Sums num over the class's courses that hold the subject: 001 gives 2 and 002 gives 3, while
    // 003 has no 005.
    EXPECT_EQ(CollectDanshuangkeOfClass(t, S("00101"), S("005")), 2 + 3);  // 002 has 005 twice: once
    // Only course 001 holds class 00102.
    EXPECT_EQ(CollectDanshuangkeOfClass(t, S("00102"), S("005")), 2);
    EXPECT_EQ(CollectDanshuangkeOfClass(t, S("00101"), S("009")), 0);
    EXPECT_EQ(CollectDanshuangkeOfClass(t, S("00999"), S("005")), 0);

    // Returns the head count of the entry with that id, teacher, subject and week. The empty
    // teacher matches 002's double-week entry, which has 40.
    EXPECT_EQ(GetDanshuangkeEntryNum(t, S("002"), S(""), S("005"), 2), 40);
    // 002's single-week 005 entry belongs to teacher 0012, not the empty teacher, so the result is
    // 0.
    EXPECT_EQ(GetDanshuangkeEntryNum(t, S("002"), S(""), S("005"), 1), 0);
    EXPECT_EQ(GetDanshuangkeEntryNum(t, S("001"), S("0034"), S("006"), 2), 25);
    EXPECT_EQ(GetDanshuangkeEntryNum(t, S("001"), S("0099"), S("006"), 2), 0);
}

TEST(DanshuangkeTable, AbsentKeysAndBadIndexesGiveDefaults) {
    DanshuangkeTable t;
    EXPECT_EQ(GetDanshuangkeCourse(t, S("001")), jgdanshuangke{});
    EXPECT_EQ(FindDanshuangkeEntryFirst(t, S("001")), -1);
    EXPECT_EQ(FindDanshuangkeTeacherLast(t, S("0012")), -1);
    AddDanshuangkeCourse(t, PhysicsChemistry());
    // The table holds one course with two classes and two entries, so index 2 lies past every
    // array, as do -1 and 100.
    for (int index : {-1, 2, 100}) {
        EXPECT_EQ(GetDanshuangkeIdAt(t, index), jgDanshuangke_id{});
        EXPECT_EQ(GetDanshuangkeClassByIdAt(t, index), jgDanshuangKeB{});
        EXPECT_EQ(GetDanshuangkeEntryAt(t, index), jgDanshuangKeT{});
    }
    // A course whose classes are gone is no longer handed out whole.
    DanshuangkeTable noClass;
    AddDanshuangkeCourse(noClass, Course("001", 1, {}, {Entry("0012", "005", 1), Entry("0034", "006", 2)}));
    // This holds even though the course's id row and entries are stored.
    EXPECT_EQ(GetDanshuangkeCourse(noClass, S("001")), jgdanshuangke{});
}

TEST(DanshuangkeBlock, CurrentLayoutRoundTripAndSize) {
    DanshuangkeTable t;
    int count = -1;
    // An empty table writes no bytes and sets count to 0.
    EXPECT_TRUE(Block(t, count).isEmpty());
    EXPECT_EQ(count, 0);

    jgdanshuangke c = PhysicsChemistry("001");
    // jintie "01" adds two units to the first entry in the size worked out below.
    c.kecheng[0].jintie = S("01");
    c.kecheng[1].reserved = 7;
    AddDanshuangkeCourse(t, c);
    AddDanshuangkeCourse(t, Course("002", 1, {}, {}));  // kept in pieces: written with no class, no entry
    const QByteArray bytes = Block(t, count);
    EXPECT_EQ(count, 2);
    // Course 001: id (3 units), num, class count, two classes of 5 units, entry count, then the
    // entries' teacher, subject, jintie and jiaoshi (4, 3, 2, 0 units; 4, 3, 0, 0 units) with three
    // integers each. Course 002: its id and three integers.
    const int course1 = 14 + 4 + 4 + 2 * 18 + 4 + (16 + 14 + 12 + 8 + 12) + (16 + 14 + 8 + 8 + 12);
    EXPECT_EQ(course1, 182);
    EXPECT_EQ(bytes.size(), course1 + 14 + 12);

    DanshuangkeTable back;
    ASSERT_TRUE(ReadDanshuangkeStream(BlockSource::Of(bytes, 0), back));  // count 0 reads nothing
    EXPECT_TRUE(back.Ids().isEmpty());

    // Block 57 is read course by course by the file readers.
    BlockReader r(bytes);
    jgdanshuangke first, second;
    ASSERT_TRUE(ReadDanshuangkeRecord(r, DanshuangkeBlockForm::kCurrent, first));
    // No count is given here. Each call reads exactly one course, and two calls end at the block's
    // end.
    ASSERT_TRUE(ReadDanshuangkeRecord(r, DanshuangkeBlockForm::kCurrent, second));
    EXPECT_TRUE(r.AtEnd());
    // The first record read back equals the course the table reassembles.
    EXPECT_EQ(first, GetDanshuangkeCourse(t, S("001")));
    EXPECT_EQ(second.id, S("002"));
    EXPECT_TRUE(second.banji.isEmpty() && second.kecheng.isEmpty());
}

// A 1.2 file's block 20: one course with one class per record, entries of three texts and the week.
QByteArray OldestBlock() {
    BlockWriter w;
    // Each record is: id, its one class, num, entry count, then per entry teacher 0012, the
    // subject, an empty third text and the week. The whole block is converted to the oldest marks
    // before it is returned.
    auto course = [&w](const char* id, const char* banji, int num,
                       std::initializer_list<std::pair<const char*, int>> entries) {
        w.Text(S(id));
        w.Text(S(banji));
        w.Int32(num);
        w.Int32(static_cast<int32_t>(entries.size()));
        for (const auto& [subject, ds] : entries) {
            w.Text(S("0012"));
            w.Text(S(subject));
            w.Text(S(""));
            w.Int32(ds);
        }
    };
    course("002", "00102", 2, {{"005", 1}, {"005", 1}});  // two entries of one week: taken unchanged
    course("001", "00101", 3, {{"006", 2}, {"007", 1}});
    return testing::ToLegacyMarks(w.Take());
}

TEST(DanshuangkeBlock, OldestLayoutIsReadUncheckedInTheOldMarks) {
    const QByteArray bytes = OldestBlock();
    DanshuangkeTable t;
    AddDanshuangkeCourse(t, PhysicsChemistry("009"));  // emptied by the read
    ASSERT_TRUE(ReadDanshuangkeStream(BlockSource::Of(bytes, 2, TextMarks::Legacy()), t));

    ASSERT_EQ(t.Ids().size(), 2);
    // Ids are sorted, so 001, written second, is at index 0 with its num of 3.
    EXPECT_EQ(GetDanshuangkeIdAt(t, 0), (jgDanshuangke_id{3, S("001")}));
    const jgdanshuangke c = GetDanshuangkeCourse(t, S("002"));
    ASSERT_EQ(c.kecheng.size(), 2);
    EXPECT_EQ(c.kecheng[0].ds, 1);
    EXPECT_EQ(c.kecheng[1].ds, 1);
    // The third text of each entry becomes jiaoshi, and it is empty here.
    EXPECT_TRUE(c.kecheng[0].jiaoshi.isEmpty());
    EXPECT_EQ(c.banji, (QList<jgDanshuangKeB>{{S("002"), S("00102")}}));
    // All four entries belong to teacher 0012, so they span indexes 0 to 3.
    EXPECT_EQ(FindDanshuangkeTeacherFirst(t, S("0012")), 0);
    EXPECT_EQ(FindDanshuangkeTeacherLast(t, S("0012")), 3);

    // Damage: cut inside the last record, a count the block cannot hold, the standard marks.
    struct Case {
        const char* name;
        qsizetype length;
        int32_t count;
        TextMarks marks;
        qsizetype keptAtMost;
    } cases[] = {
        {"cut inside the last record", bytes.size() - 2, 2, TextMarks::Legacy(), 1},
        {"count too large", bytes.size(), 3, TextMarks::Legacy(), 2},
        {"count far too large", bytes.size(), INT_MAX, TextMarks::Legacy(), 0},
        {"standard marks", bytes.size(), 2, TextMarks::Standard(), 0},
    };
    // A failed read keeps at most the courses read before the damage. That is one when the second
    // course is cut and two when a third is missing. It is none when the count is far beyond the
    // block or the marks are of the wrong form.
    for (const Case& c : cases) {
        DanshuangkeTable damaged;
        const QByteArray cut = bytes.left(c.length);
        EXPECT_FALSE(ReadDanshuangkeStream(BlockSource::Of(cut, c.count, c.marks), damaged)) << c.name;
        EXPECT_LE(damaged.Ids().size(), c.keptAtMost) << c.name;
    }
    // Nothing to read: the table stays as it was.
    DanshuangkeTable same = t;
    // This range holds nothing to read, and the one below has a negative count. Both reads succeed
    // and change nothing.
    EXPECT_TRUE(ReadDanshuangkeStream(BlockSource{bytes, 10, 9, 2, TextMarks::Legacy()}, same));
    EXPECT_TRUE(
        ReadDanshuangkeStream(BlockSource{bytes, 0, bytes.size() - 1, -1, TextMarks::Legacy()}, same));
    EXPECT_EQ(same.Ids(), t.Ids());
    EXPECT_EQ(same.EntriesByTeacher(), t.EntriesByTeacher());
}

TEST(DanshuangkeBlock, OlderLayoutEntriesEndWithTheWeekAlone) {
    // In the older layout a record is: id, num, class count, the class, entry count. Each entry is
    // then teacher, subject, jintie, jiaoshi and the week, with no further integers.
    BlockWriter w;
    w.Text(S("003"));
    w.Int32(2);
    w.Int32(1);
    w.Text(S("00201"));
    w.Int32(2);
    for (int ds : {1, 2}) {
        w.Text(S("0012"));
        w.Text(S("005"));
        w.Text(S("01"));
        w.Text(S("001"));
        w.Int32(ds);
    }
    const QByteArray bytes = w.Take();
    BlockReader r(bytes);
    jgdanshuangke c;
    ASSERT_TRUE(ReadDanshuangkeRecord(r, DanshuangkeBlockForm::kOlder, c));
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(c.kecheng.size(), 2);
    EXPECT_EQ(c.kecheng[1].ds, 2);
    EXPECT_EQ(c.kecheng[1].jintie, S("01"));
    EXPECT_EQ(c.kecheng[1].jiaoshi, S("001"));
    // Each entry row and class row read back carries the record's id.
    EXPECT_EQ(c.kecheng[1].id, S("003"));
    EXPECT_EQ(c.banji, (QList<jgDanshuangKeB>{{S("003"), S("00201")}}));

    // The same bytes misread as the current layout run out of block.
    BlockReader wrong(bytes);
    // The current layout expects more integers per entry, so reading these bytes runs past the end
    // and fails.
    EXPECT_FALSE(ReadDanshuangkeRecord(wrong, DanshuangkeBlockForm::kCurrent, c));
}

TEST(DanshuangkeBlock, NegativeCountsAreDamage) {
    // After num, case 0 writes -1 as the class count and case 1 writes -5 as the entry count.
    // Either one makes the record fail.
    for (int field : {0, 1}) {
        BlockWriter w;
        w.Text(S("001"));
        w.Int32(1);
        w.Int32(field == 0 ? -1 : 0);
        w.Int32(field == 1 ? -5 : 0);
        const QByteArray bytes = w.Take();
        BlockReader r(bytes);
        jgdanshuangke c;
        EXPECT_FALSE(ReadDanshuangkeRecord(r, DanshuangkeBlockForm::kCurrent, c)) << field;
    }
}

}  // namespace
}  // namespace quorvan
