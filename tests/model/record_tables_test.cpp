// The record tables of classes, subjects, teachers, head teachers and the name-keyed kinds: their
// blocks and the orders they keep.

#include <gtest/gtest.h>

#include <QStringList>
#include <climits>
#include <cstring>
#include <ostream>
#include <utility>

#include "model/banji_info_set.h"
#include "model/banzhuren_set.h"
#include "model/banzhuren_type_set.h"
#include "model/block_io.h"
#include "model/hanzi_table.h"
#include "model/subject_info_table.h"
#include "model/teacher_info_table.h"
#include "quorvan_test_paths.h"
#include "test_text.h"

namespace quorvan {
namespace {

// Every table keeps its pinyin orders by the shipped table; other suites of this program load their own.
void LoadShippedPinyin() {
    // QUORVAN_SOURCE_DIR must expand to a string literal, since it is joined to the path by
    // literal concatenation inside QStringLiteral.
    ASSERT_TRUE(LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")));
}

// Each Dump joins a record's fields with '|' so whole orders compare as string lists; for a class,
// the head-teacher text is left out because the block does not store it.
QString Dump(const jgBanjiInfo& r) {
    return QStringList{r.id, r.quancheng, r.Jiancheng, r.grade, QString::number(r.num)}.join(u'|');
}
QString Dump(const jgSubjectInfo& r) {
    return QStringList{r.id, r.quancheng, r.Jiancheng, Bits(r.rentoufei_xishu), QString::number(r.type)}.join(
        u'|');
}
QString Dump(const jgTeacherInfo& r) {
    return QStringList{r.id,    r.quancheng, r.Jiancheng, r.jiaoyanzu,      r.phone,
                       r.grade, r.zhicheng,  r.zhiwu,     Bits(r.jiben_num)}
        .join(u'|');
}
QString Dump(const jgBanzhuren& r) {
    return QStringList{r.banji, r.teacher, r.banzhuren_type, Bits(r.jieshu)}.join(u'|');
}
QString Dump(const jgbanzhuren_type& r) {
    return QStringList{r.id, r.quancheng, r.Jiancheng, Bits(r.xishu)}.join(u'|');
}

// Every order of a table, record by record.
template <class Table, class Get>
QStringList Order(const Table& t, Get get) {
    QStringList out;
    for (int i = 0; i < t.Count(); ++i) out << Dump((t.*get)(i));
    return out;
}

// Per table: records added out of id order, with equal names, homophones (张/章) and repeated ids,
// every order it keeps, and one record's block as the layout lays it out. Records of one equal key are
// added in id order, the order in which a read of the block adds them again.
struct BanjiTraits {
    using Table = BanjiInfoSet;
    // The short name is 简 plus the id and the grade is the first three characters of the id, so
    // "0019" gets grade "001"; the head-teacher text stays empty.
    static jgBanjiInfo R(const char* id, const char* name, int num) {
        return {S(id), S(name), S("简") + S(id), QString(), num, S(id).left(3)};
    }
    static void Fill(Table& t) {
        // Ids 00101 and 00201 share the name 张班, 00110 carries its homophone 章班, and "0019" sorts
        // after "00110" by code unit.
        for (const auto& r :
             {R("00203", "初二(3)班", 40), R("00101", "张班", 45), R("00110", "章班", 41),
              R("0019", "初一(9)班", 39), R("00201", "张班", 50), R("00102", "初一(2)班", 0)}) {
            t.Add(r);
        }
    }
    static QList<QStringList> Orders(const Table& t) {
        return {Order(t, &Table::GetAt), Order(t, &Table::GetByNameAt), Order(t, &Table::GetByPinyinAt),
                Order(t, &Table::GetByGradeAt)};
    }
    // The expected block holds the four stored texts (id, full name, short name, grade) and then
    // the pupil count as a 32-bit integer; the head-teacher text is not among them.
    static void One(Table& t, BlockWriter& expected) {
        t.Add(R("00101", "初一(1)班", 45));
        for (const char* text : {"00101", "初一(1)班", "简00101", "001"}) expected.Text(S(text));
        expected.Int32(45);
    }
};

struct SubjectTraits {
    using Table = SubjectInfoTable;
    // The short name is the first character of the name; the struct starts with the coefficient
    // and the type, but the block puts the texts first.
    static jgSubjectInfo R(const char* id, const char* name, double xishu, int type) {
        return {xishu, type, S(id), S(name), S(name).left(1)};
    }
    static void Fill(Table& t) {
        for (const auto& r :
             {R("002", "章课", 1e-300, 3), R("001", "数学", -0.0, 2), R("003", "张课", 0.1 + 0.2, 1),
              R("002", "语文", 2.5, 4), R("010", "数学", 0.0, 1)}) {
            t.Insert(r);
        }
    }
    static QList<QStringList> Orders(const Table& t) {
        return {Order(t, &Table::GetAt), Order(t, &Table::GetAtInNameOrder),
                Order(t, &Table::GetAtInPinyinOrder)};
    }
    static void One(Table& t, BlockWriter& expected) {
        t.Insert(R("001", "数学", 0.5, 1));
        // Three texts, then the coefficient as a double and the type as a 32-bit integer.
        for (const char* text : {"001", "数学", "数"}) expected.Text(S(text));
        expected.Double(0.5);
        expected.Int32(1);
    }
};

struct TeacherTraits {
    using Table = TeacherInfoTable;
    static jgTeacherInfo R(const char* id, const char* name, double base) {
        // Apart from id, name and base amount, every teacher gets the same texts, with an empty
        // phone.
        return {base, S(id), S(name), S("简"), S("001"), QString(), S("2"), S("003"), S("教务")};
    }
    static void Fill(Table& t) {
        // 张伟 appears under 0001 and 0004, 章伟 is its homophone, 8 and 14 convert to doubles, and
        // 1.0 / 3 has no exact double.
        for (const auto& r : {R("0003", "王芳", 12.5), R("0001", "张伟", 0.0), R("0004", "张伟", 8),
                              R("0010", "章伟", 14), R("0002", "李娜", 1.0 / 3)}) {
            t.Insert(r);
        }
    }
    static QList<QStringList> Orders(const Table& t) {
        return {Order(t, &Table::GetAt), Order(t, &Table::GetAtInNameOrder),
                Order(t, &Table::GetAtInPinyinOrder)};
    }
    static void One(Table& t, BlockWriter& expected) {
        t.Insert(R("0001", "张伟", 16.5));
        // All eight texts go into the block in Dump's order, the empty phone as its two marks
        // alone, and then the base amount as a double.
        for (const char* text : {"0001", "张伟", "简", "001", "", "2", "003", "教务"}) expected.Text(S(text));
        expected.Double(16.5);
    }
};

struct BanzhurenTypeTraits {
    using Table = BanzhurenTypeSet;
    static jgbanzhuren_type R(const char* id, const char* name, double xishu) {
        // The short name is the first two characters, so 正班主任 gets 正班.
        return {xishu, S(id), S(name), S(name).left(2)};
    }
    static void Fill(Table& t) {
        // Id 001 appears twice with different names, and 正班主任 appears under ids 001 and 004.
        for (const auto& r : {R("002", "张类", 1.5), R("001", "正班主任", 2), R("003", "章类", 0.25),
                              R("001", "副班主任", 1), R("004", "正班主任", 3)}) {
            t.Add(r);
        }
    }
    static QList<QStringList> Orders(const Table& t) {
        return {Order(t, &Table::GetAt), Order(t, &Table::GetByNameAt), Order(t, &Table::GetByPinyinAt)};
    }
    static void One(Table& t, BlockWriter& expected) {
        t.Add(R("001", "正班主任", 2.75));
        for (const char* text : {"001", "正班主任", "正班"}) expected.Text(S(text));
        expected.Double(2.75);
    }
};

struct BanzhurenTraits {
    using Table = BanzhurenSet;
    static jgBanzhuren R(const char* banji, const char* teacher, const char* type, double jieshu) {
        // A record has no id of its own: it is a class, a teacher and a head-teacher type, with
        // the lesson count first in the struct but last in the block.
        return {jieshu, S(banji), S(teacher), S(type)};
    }
    static void Fill(Table& t) {
        for (const auto& r :
             {R("00102", "0003", "001", 4), R("00101", "0003", "002", 2), R("00101", "0001", "001", 6),
              R("00102", "0002", "001", 1.5), R("00103", "0003", "003", 8)}) {
            t.Add(r);
        }
    }
    static QList<QStringList> Orders(const Table& t) {
        return {Order(t, &Table::GetAt), Order(t, &Table::GetByTeacherAt)};
    }
    static void One(Table& t, BlockWriter& expected) {
        t.Add(R("00101", "0003", "002", 4.5));
        for (const char* text : {"00101", "0003", "002"}) expected.Text(S(text));
        expected.Double(4.5);
    }
};

template <class Traits>
class RecordTableBlock : public ::testing::Test {
  protected:
    // Loads the pinyin table before every test, since each table's pinyin order depends on it.
    void SetUp() override { LoadShippedPinyin(); }
};

using AllTables =
    ::testing::Types<BanjiTraits, SubjectTraits, TeacherTraits, BanzhurenTypeTraits, BanzhurenTraits>;
// Each TYPED_TEST below runs once for each of the five traits.
TYPED_TEST_SUITE(RecordTableBlock, AllTables);

TYPED_TEST(RecordTableBlock, RoundTripKeepsEveryOrderAndTheBytes) {
    typename TypeParam::Table table;
    TypeParam::Fill(table);
    QByteArray bytes;
    // Starts at -1 so the check below proves that WriteStream set the count.
    int count = -1;
    const int written = table.WriteStream(bytes, count);
    // The returned size equals the whole array, since the array started empty.
    EXPECT_EQ(written, bytes.size());
    EXPECT_EQ(count, table.Count());

    typename TypeParam::Table back;
    BlockWriter unused;
    TypeParam::One(back, unused);  // a record the read must drop
    ASSERT_TRUE(back.ReadStream(BlockSource::Of(bytes, count)));
    // Every order matches, so the read rebuilds all of them, and the preloaded record is gone.
    EXPECT_EQ(TypeParam::Orders(back), TypeParam::Orders(table));

    QByteArray again;
    int countAgain = 0;
    back.WriteStream(again, countAgain);
    // Writing what was read reproduces the block byte for byte.
    EXPECT_EQ(again, bytes);
}

TYPED_TEST(RecordTableBlock, OneRecordIsLaidOutFieldByField) {
    typename TypeParam::Table table;
    BlockWriter expected;
    TypeParam::One(table, expected);
    QByteArray bytes;
    int count = 0;
    table.WriteStream(bytes, count);
    EXPECT_EQ(count, 1);
    // Comparing hex strings shows the differing bytes readably when the layout differs.
    EXPECT_EQ(bytes.toHex(), expected.Take().toHex());
}

TYPED_TEST(RecordTableBlock, DamagedBlockFailsWithoutCrashing) {
    typename TypeParam::Table table;
    TypeParam::Fill(table);
    QByteArray bytes;
    int count = 0;
    table.WriteStream(bytes, count);
    const QList<QStringList> orders = TypeParam::Orders(table);

    struct Case {
        const char* name;
        qsizetype length;
        int32_t count;
        int keptAtMost;  // records the failed read may leave
    } cases[] = {
        {"cut inside the last record's number", bytes.size() - 1, count, count - 1},
        {"cut inside the first text", 6, count, 0},
        {"count one too large", bytes.size(), count + 1, count},
        {"count far too large", bytes.size(), INT_MAX, 0},
    };
    // Each case must fail and keep at most keptAtMost records; 6 bytes are a 4-byte opening mark
    // and one id unit, so no record can finish, and a count of INT_MAX must fail without keeping
    // anything.
    for (const Case& c : cases) {
        typename TypeParam::Table back;
        const QByteArray cut = bytes.left(c.length);
        EXPECT_FALSE(back.ReadStream(BlockSource::Of(cut, c.count))) << c.name;
        EXPECT_LE(back.Count(), c.keptAtMost) << c.name;
    }

    // The records before the cut stay.
    typename TypeParam::Table cutShort;
    // Only the last byte is missing, so exactly count - 1 whole records lie before the cut, and
    // the read keeps them all.
    EXPECT_FALSE(cutShort.ReadStream(BlockSource::Of(bytes.left(bytes.size() - 1), count)));
    EXPECT_EQ(cutShort.Count(), count - 1);

    // A block lying outside the file fails too; an inverted range reads nothing and leaves the table.
    typename TypeParam::Table back;
    // A range ending at bytes.size() is refused as lying outside the file, and the read fails.
    EXPECT_FALSE(back.ReadStream(BlockSource{bytes, 0, bytes.size(), count}));
    // An inverted range, 10 then 9, reads nothing and returns true, and the table's orders stay as
    // they were.
    EXPECT_TRUE(table.ReadStream(BlockSource{bytes, 10, 9, count}));
    EXPECT_EQ(TypeParam::Orders(table), orders);
}

class BanjiInfoSetTest : public ::testing::Test {
  protected:
    void SetUp() override { LoadShippedPinyin(); }

    // Sets only id, name and grade; the grade is the first three characters of the id.
    static jgBanjiInfo Banji(const char* id, const char* name) {
        return {S(id), S(name), QString(), QString(), 0, S(id).left(3)};
    }
    // Reads one order's ids through a pointer to one of the index getters.
    static QStringList Ids(const BanjiInfoSet& t, jgBanjiInfo (BanjiInfoSet::*get)(int) const) {
        QStringList out;
        for (int i = 0; i < t.Count(); ++i) out << (t.*get)(i).id;
        return out;
    }
    // Holds all four orders (id, name, pinyin, grade), each joined with commas, so one comparison
    // covers them all.
    QStringList AllOrders(const BanjiInfoSet& t) {
        return {Ids(t, &BanjiInfoSet::GetAt).join(u','), Ids(t, &BanjiInfoSet::GetByNameAt).join(u','),
                Ids(t, &BanjiInfoSet::GetByPinyinAt).join(u','),
                Ids(t, &BanjiInfoSet::GetByGradeAt).join(u',')};
    }
};

TEST_F(BanjiInfoSetTest, TheSpecimenClassIsSixtyFourBytes) {
    BanjiInfoSet t;
    // The head-teacher text 张老师 is given here but never reaches the block.
    ASSERT_TRUE(t.Add({S("00101"), S("初一(1)班"), QString(), S("张老师"), 45, S("001")}));
    QByteArray bytes;
    int count = 0;
    // Worked: the id takes 8 bytes of marks plus 5 units (18), the full name 8 plus 6 units (20),
    // the empty short name 8, the grade 8 plus 3 units (14) and the pupil count 4, for 64 in all.
    EXPECT_EQ(t.WriteStream(bytes, count), 64);
    EXPECT_EQ(bytes.toHex(),
              QByteArray("f6009e00"
                         "30003000310030003100"
                         "9c00e400"  // id
                         "f6009e00"
                         "1d52004e280031002900ed73"
                         "9c00e400"          // full name
                         "f6009e009c00e400"  // short name
                         "f6009e00"
                         "300030003100"
                         "9c00e400"     // grade
                         "2d000000"));  // pupils

    BanjiInfoSet back;
    ASSERT_TRUE(back.ReadStream(BlockSource::Of(bytes, count)));
    EXPECT_TRUE(back.GetAt(0).banzhuren.isEmpty());  // the head teacher text is not stored
    EXPECT_EQ(back.GetAt(0).num, 45);
}

TEST_F(BanjiInfoSetTest, GradeOrderIsGradeThenIdByCodeUnits) {
    // The grade is whatever the record says, not always its id's first three characters.
    BanjiInfoSet t;
    for (const auto& [id, grade] :
         {std::pair{"00105", "001"}, {"00101", "002"}, {"0019", "001"}, {"00103", "001"}, {"00110", "001"}}) {
        jgBanjiInfo r = Banji(id, "班");
        r.grade = S(grade);
        t.Add(r);
    }
    // Within grade 001 the ids sort by code unit, "00103" < "00105" < "00110" < "0019", because
    // '1' sorts before '9' in the fourth place; the single grade-002 record follows at index 4.
    EXPECT_EQ(Ids(t, &BanjiInfoSet::GetByGradeAt),
              (QStringList{S("00103"), S("00105"), S("00110"), S("0019"), S("00101")}));
    EXPECT_EQ(t.LowerBoundByGrade(S("001")), 0);
    // The bounds are inclusive: grade 001 runs from 0 to 3, the single 002 record has both bounds
    // at 4, and an absent grade gives -1.
    EXPECT_EQ(t.UpperBoundByGrade(S("001")), 3);
    EXPECT_EQ(t.LowerBoundByGrade(S("002")), 4);
    EXPECT_EQ(t.UpperBoundByGrade(S("002")), 4);
    EXPECT_EQ(t.LowerBoundByGrade(S("003")), -1);
    EXPECT_EQ(Ids(t, &BanjiInfoSet::GetAt),
              (QStringList{S("00101"), S("00103"), S("00105"), S("00110"), S("0019")}));

    ASSERT_TRUE(t.Remove(S("00105")));
    // Removing 00105 also takes it out of the grade order.
    EXPECT_EQ(Ids(t, &BanjiInfoSet::GetByGradeAt),
              (QStringList{S("00103"), S("00110"), S("0019"), S("00101")}));
}

TEST_F(BanjiInfoSetTest, PinyinOrderAndHomophoneRuns) {
    BanjiInfoSet t;
    t.Add(Banji("00103", "章班"));
    t.Add(Banji("00101", "王班"));
    t.Add(Banji("00102", "张班"));
    t.Add(Banji("00104", "李班"));
    // li, wang, then zhangban twice in the order they were added.
    EXPECT_EQ(Ids(t, &BanjiInfoSet::GetByPinyinAt),
              (QStringList{S("00104"), S("00101"), S("00103"), S("00102")}));
    // 张班 and 章班 share one pinyin, so a bound for either name covers the run of both, indices 2 to
    // 3.
    EXPECT_EQ(t.LowerBoundByPinyin(S("张班")), 2);
    EXPECT_EQ(t.UpperBoundByPinyin(S("章班")), 3);
    EXPECT_EQ(t.LowerBoundByPinyin(S("zhangban")), 2);  // a text without hanzi is its own pinyin
    // By code unit 张 and 章 differ, so 张班 alone forms a run of one name.
    EXPECT_EQ(t.LowerBoundByName(S("张班")), t.UpperBoundByName(S("张班")));
}

TEST_F(BanjiInfoSetTest, RefusalsAndRemovalsTouchEveryOrderOrNone) {
    BanjiInfoSet t;
    t.Add(Banji("00102", "同名班"));
    t.Add(Banji("00101", "同名班"));
    t.Add(Banji("00201", "另一班"));
    const QStringList before = AllOrders(t);

    // Add refuses an id already held even under a new name, and neither the refused add nor the
    // failed removal changes any order.
    EXPECT_FALSE(t.Add(Banji("00101", "别的名字")));
    EXPECT_FALSE(t.Remove(S("00999")));
    EXPECT_EQ(AllOrders(t), before);

    // 另一班 sorts before 同名班 by code unit, so the run of the two equal names spans 1 to 2.
    EXPECT_EQ(t.LowerBoundByName(S("同名班")), 1);
    EXPECT_EQ(t.UpperBoundByName(S("同名班")), 2);
    EXPECT_EQ(t.GetByNameAt(1).id, S("00102"));  // equal names keep the order of adding

    EXPECT_TRUE(t.Remove(S("00102")));
    // After 00102 is removed, each order holds the two records left; in pinyin 另一班 (ling) leads
    // 同名班 (tong), and grade 001 leads 002.
    EXPECT_EQ(AllOrders(t),
              (QStringList{S("00101,00201"), S("00201,00101"), S("00201,00101"), S("00101,00201")}));

    // Both -1 and Count() lie outside the table and yield an empty record.
    for (int index : {-1, t.Count()}) {
        EXPECT_TRUE(t.GetAt(index).id.isEmpty());
        EXPECT_TRUE(t.GetByGradeAt(index).id.isEmpty());
    }
    EXPECT_TRUE(t.GetById(S("00102")).id.isEmpty());
}

TEST_F(BanjiInfoSetTest, BlockWithARepeatedIdKeepsTheFirstAndReadsOn) {
    // Builds by hand a block that a write would not produce: two records with id 00101 and then
    // 00102, each as four texts and a 32-bit number.
    BlockWriter w;
    for (const char* name : {"第一", "第二"}) {
        for (const QString& text : {S("00101"), S(name), QString(), S("001")}) w.Text(text);
        w.Int32(1);
    }
    for (const QString& text : {S("00102"), S("第三"), QString(), S("001")}) w.Text(text);
    w.Int32(2);
    const QByteArray bytes = w.Take();

    BanjiInfoSet t;
    // The read succeeds with a count of 3 yet keeps two records, because the second 00101 is
    // dropped and reading goes on to 00102.
    ASSERT_TRUE(t.ReadStream(BlockSource::Of(bytes, 3)));
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.GetById(S("00101")).quancheng, S("第一"));
    EXPECT_EQ(t.GetById(S("00102")).quancheng, S("第三"));
    // Both records have grade 001, so the grade order falls back to id order: 00101, 00102.
    EXPECT_EQ(AllOrders(t)[3], S("00101,00102"));
}

TEST(SubjectInfoTableTest, NamesCompareExactly) {
    SubjectInfoTable t;
    t.Insert({0.0, 1, S("001"), S("数学"), QString()});
    EXPECT_TRUE(t.ContainsName(S("数学")));
    // The trailing space makes a different name, since names are compared without trimming.
    EXPECT_FALSE(t.ContainsName(S("数学 ")));
    // Removing an absent id fails and keeps the one record.
    EXPECT_FALSE(t.RemoveById(S("002")));
    EXPECT_EQ(t.Count(), 1);
}

// Builds a head-teacher record for one class and teacher; the type and lesson count default to
// "001" and 0.
jgBanzhuren Head(const char* banji, const char* teacher, const char* type = "001", double jieshu = 0) {
    return {jieshu, S(banji), S(teacher), S(type)};
}

// Writes each record as class/teacher/type, enough to tell the records of the orders below apart.
QStringList Pairs(const QList<jgBanzhuren>& list) {
    QStringList out;
    for (const jgBanzhuren& r : list) out << r.banji + u'/' + r.teacher + u'/' + r.banzhuren_type;
    return out;
}

TEST(BanzhurenSetTest, OrdersAndFinders) {
    BanzhurenSet t;
    t.Add(Head("00101", "0003"));
    t.Add(Head("00102", "0001"));
    t.Add(Head("00101", "0001"));
    t.Add(Head("00101", "0002"));
    // ByBanji sorts by class and then by teacher, so 0003, added first, ends the 00101 run;
    // ByTeacher sorts by teacher and then by class.
    EXPECT_EQ(Pairs(t.ByBanji()), (QStringList{S("00101/0001/001"), S("00101/0002/001"), S("00101/0003/001"),
                                               S("00102/0001/001")}));
    EXPECT_EQ(Pairs(t.ByTeacher()), (QStringList{S("00101/0001/001"), S("00102/0001/001"),
                                                 S("00101/0002/001"), S("00101/0003/001")}));
    // The bounds are inclusive: class 00101 covers 0 to 2, teacher 0001 covers 0 to 1 in teacher
    // order, and an absent teacher gives -1.
    EXPECT_EQ(t.LowerBoundByBanji(S("00101")), 0);
    EXPECT_EQ(t.UpperBoundByBanji(S("00101")), 2);
    EXPECT_EQ(t.LowerBoundByTeacher(S("0001")), 0);
    EXPECT_EQ(t.UpperBoundByTeacher(S("0001")), 1);
    EXPECT_EQ(t.UpperBoundByTeacher(S("0009")), -1);
    // The search lands on one record of the class, then walks both ways to the teacher.
    for (int i = 0; i < t.Count(); ++i) {
        const jgBanzhuren r = t.GetAt(i);
        EXPECT_EQ(t.FindByBanji(r.banji, r.teacher), i);
        EXPECT_EQ(Pairs({t.GetByTeacherAt(t.FindByTeacher(r.teacher, r.banji))}), Pairs({r}));
    }
    // Teachers 0004 and 0000 lie just above and just below the 00101 run, so the walk ends without
    // a match in either direction.
    EXPECT_EQ(t.FindByBanji(S("00101"), S("0004")), -1);
    EXPECT_EQ(t.FindByBanji(S("00101"), S("0000")), -1);
    // Class 00102 and teacher 0002 are each held, but never together in one record.
    EXPECT_FALSE(t.Contains(Head("00102", "0002")));
    // Index Count() is past the end and yields an empty record.
    EXPECT_TRUE(t.GetAt(t.Count()).banji.isEmpty());
}

TEST(BanzhurenSetTest, ReplaceRemoveAndRepeatedPairs) {
    BanzhurenSet t;
    t.Add(Head("00101", "0001", "001", 2));
    // Replace finds the class/teacher pair and overwrites its type and lesson count, and the
    // teacher order shows the change too.
    EXPECT_TRUE(t.Replace(Head("00101", "0001", "002", 5)));
    ASSERT_EQ(t.Count(), 1);
    EXPECT_EQ(t.GetAt(0).banzhuren_type, S("002"));
    EXPECT_EQ(t.GetByTeacherAt(0).jieshu, 5);

    EXPECT_FALSE(t.Replace(Head("00102", "0001")));  // a pair without a record is added
    EXPECT_EQ(t.Count(), 2);

    // Removing an absent pair fails and leaves both records.
    EXPECT_FALSE(t.Remove(Head("00103", "0001")));
    EXPECT_EQ(t.Count(), 2);

    // Two records of one pair: removing one takes the same record out of both orders, even where the
    // searches of the two orders land on different records of the pair.
    BanzhurenSet pair;
    pair.Add(Head("00101", "0001", "001"));
    pair.Add(Head("00101", "0001", "002"));
    pair.Add(Head("00109", "0000"));
    ASSERT_TRUE(pair.Remove(Head("00101", "0001")));
    QStringList byBanji = Pairs(pair.ByBanji());
    QStringList byTeacher = Pairs(pair.ByTeacher());
    // The two orders differ, so sorting both lists compares them as collections: the same record
    // must have left both.
    byBanji.sort();
    byTeacher.sort();
    EXPECT_EQ(byBanji, byTeacher);
    EXPECT_EQ(pair.Count(), 2);
}

TEST(BanzhurenTypeSetTest, KeepsRepeatsAndReplacesById) {
    LoadShippedPinyin();
    BanzhurenTypeSet t;
    // Two ids share one name, so the name run spans 0 to 1, and the pinyin run ends at 1 as well.
    t.Add({1.0, S("001"), S("班主任"), QString()});
    t.Add({2.0, S("002"), S("班主任"), QString()});
    EXPECT_EQ(t.LowerBoundByName(S("班主任")), 0);
    EXPECT_EQ(t.UpperBoundByName(S("班主任")), 1);
    EXPECT_EQ(t.UpperBoundByPinyin(S("班主任")), 1);

    // Replacing by id changes the name and coefficient and moves the record in the name order.
    EXPECT_TRUE(t.Replace({3.0, S("001"), S("副班主任"), QString()}));
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.GetById(S("001")).xishu, 3.0);
    EXPECT_EQ(t.GetByNameAt(0).id, S("001"));  // 副 sorts before 班 by code unit (U+526F, U+73ED)

    EXPECT_FALSE(t.Replace({4.0, S("003"), S("临时"), QString()}));  // an absent id is added
    EXPECT_EQ(t.Count(), 3);
    EXPECT_FALSE(t.Remove(S("009")));

    // An absent id gives a default record with a zero coefficient and empty texts.
    const jgbanzhuren_type none = t.GetById(S("009"));
    EXPECT_EQ(none.xishu, 0.0);
    EXPECT_TRUE(none.id.isEmpty() && none.quancheng.isEmpty() && none.Jiancheng.isEmpty());
}

}  // namespace
}  // namespace quorvan
