// The three tables of the grade shape (grades, room kinds, research groups): their orders, lookups and
// the one block layout they share.

#include "model/grade_info_table.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Sets the number through the member pointer GradeShape<R>::kNumber, so one helper fills whichever
// field each record type uses for its number.
template <class R>
R Make(const char* id, const char* name, const char* shortName = "", int32_t number = 0) {
    R r;
    r.id = S(id);
    r.quancheng = S(name);
    r.Jiancheng = S(shortName);
    r.*GradeShape<R>::kNumber = number;
    return r;
}

template <class R>
QString Dump(const R& r) {
    // Joins id, full name, short name and number with '|', so whole records compare as strings and
    // a default record gives a fixed dump.
    return QStringList{r.id, r.quancheng, r.Jiancheng, QString::number(r.*GradeShape<R>::kNumber)}.join(u'|');
}

// The id, name and pinyin orders, each as the records' dumps.
template <class R>
QList<QStringList> Orders(const GradeShapeTable<R>& t) {
    // Index 0 collects the id order, 1 the name order and 2 the pinyin order, each read position
    // by position up to Count().
    QList<QStringList> out(3);
    for (int i = 0; i < t.Count(); ++i) {
        out[0] << Dump(GetGradeAt(t, i));
        out[1] << Dump(GetJiaoshiByNameAt(t, i));
        out[2] << Dump(GetGradeDisplayAt(t, i));
    }
    return out;
}

template <class R>
QStringList Ids(const GradeShapeTable<R>& t, R (*get)(const GradeShapeTable<R>&, int)) {
    QStringList out;
    for (int i = 0; i < t.Count(); ++i) out << get(t, i).id;
    return out;
}

template <class R>
class GradeShapeTest : public testing::Test {
  protected:
    // The pinyin order depends on the loaded character table, so it is loaded before each test.
    void SetUp() override { testutil::LoadShippedPinyin(); }

    // Two equal full names and two homophones (张, 章), the ties inserted in id order, the rest not.
    static GradeShapeTable<R> Sample() {
        GradeShapeTable<R> t;
        // Id 003 is inserted first; 001 and 002 share the full name 初一; 004 and 005 are
        // homophones. The numbers include 0 and -1.
        InsertGradeInfo(t, Make<R>("003", "初二", "", 2));
        InsertGradeInfo(t, Make<R>("001", "初一", "一", 3));
        InsertGradeInfo(t, Make<R>("002", "初一", "", 0));
        InsertGradeInfo(t, Make<R>("004", "张", "", 7));
        InsertGradeInfo(t, Make<R>("005", "章", "", -1));
        return t;
    }
    static int Write(const GradeShapeTable<R>& t, QByteArray& bytes, int& count) {
        return WriteGradeInfoStream(t, bytes, count);
    }
};

using Shapes = testing::Types<jgGradeInfo, jgJiaoshiInfo, jgJiaoyanInfo>;
// Each typed test below runs once for each of the three record types in Shapes.
TYPED_TEST_SUITE(GradeShapeTest, Shapes);

TYPED_TEST(GradeShapeTest, BlockRoundTripRestoresEveryOrder) {
    using R = TypeParam;
    const GradeShapeTable<R> table = TestFixture::Sample();
    QByteArray bytes;
    int count = -1;
    const int written = TestFixture::Write(table, bytes, count);
    EXPECT_EQ(written, bytes.size());
    EXPECT_EQ(count, 5);

    GradeShapeTable<R> back;
    // A record that will not survive, so the check proves the read clears the table before filling
    // it.
    InsertGradeInfo(back, Make<R>("999", "旧"));  // emptied by the read
    ASSERT_TRUE(ReadGradeInfoStream(BlockSource::Of(bytes, count), back));
    EXPECT_EQ(Orders(back), Orders(table));

    // The block is in id order whatever the order of insertion.
    GradeShapeTable<R> reversed;
    // Reinserts the records walking the pinyin order backwards. The written block must still be
    // byte for byte the same, because the writer emits records in id order.
    for (int i = table.Count() - 1; i >= 0; --i) InsertGradeInfo(reversed, GetGradeDisplayAt(table, i));
    QByteArray again;
    int countAgain = 0;
    TestFixture::Write(reversed, again, countAgain);
    EXPECT_EQ(again, bytes);
}

TYPED_TEST(GradeShapeTest, OneRecordTakesSixMarksItsTextsAndFourBytes) {
    using R = TypeParam;
    GradeShapeTable<R> t;
    InsertGradeInfo(t, Make<R>("001", "初一", "", 45));
    QByteArray bytes;
    int count = 0;
    // 38 bytes: six 4-byte marks, 10 bytes for the UTF-16 units of "001" and 初一, and the 32-bit
    // number. The empty short name adds marks but no units.
    EXPECT_EQ(TestFixture::Write(t, bytes, count), 6 * 4 + 2 * (3 + 2) + 4);
    EXPECT_EQ(bytes.toHex(), QByteArray("f6009e00"
                                        "300030003100"
                                        "9c00e400"
                                        "f6009e00"
                                        "1d52004e"
                                        "9c00e400"
                                        "f6009e009c00e400"
                                        "2d000000"));
}

TYPED_TEST(GradeShapeTest, DamagedBlocksAreRefused) {
    using R = TypeParam;
    const GradeShapeTable<R> table = TestFixture::Sample();
    QByteArray bytes;
    int count = 0;
    TestFixture::Write(table, bytes, count);
    // The shared helper gets the sample table, its block and count, plus one lambda to read a
    // block into a table and one to write a table out.
    testutil::ExpectDamagedBlocksRefused(
        table, bytes, count,
        [](GradeShapeTable<R>& t, const BlockSource& s) { return ReadGradeInfoStream(s, t); },
        [](const GradeShapeTable<R>& t, int& n) {
            QByteArray out;
            TestFixture::Write(t, out, n);
            return out;
        });
}

TYPED_TEST(GradeShapeTest, AbsentKeysAndBadIndexesChangeNothing) {
    using R = TypeParam;
    GradeShapeTable<R> t = TestFixture::Sample();
    const auto before = Orders(t);
    // Id 006 is absent, so removing or modifying it returns false and leaves all three orders
    // untouched.
    EXPECT_FALSE(RemoveGradeInfo(t, S("006")));
    EXPECT_FALSE(ModifyGradeInfo(t, Make<R>("006", "初三")));
    EXPECT_EQ(Orders(t), before);

    const QString none = Dump(R{});
    EXPECT_EQ(Dump(GetGradeById(t, S("999"))), none);
    EXPECT_EQ(Dump(GetJiaoyanById(t, S("999"))), none);
    // 5 equals Count(), so both -1 and 5 fall outside and every positional getter returns a
    // default record.
    for (int bad : {-1, 5}) {
        EXPECT_EQ(Dump(GetGradeAt(t, bad)), none);
        EXPECT_EQ(Dump(GetJiaoshiByNameAt(t, bad)), none);
        EXPECT_EQ(Dump(GetGradeDisplayAt(t, bad)), none);
    }

    const GradeShapeTable<R> empty;
    EXPECT_EQ(FindGradeIndex(empty, S("001")), -1);
    EXPECT_EQ(FindJiaoshiNameFirst(empty, S("初一")), -1);
    EXPECT_EQ(FindGradePinyinPos(empty, S("初一")), -1);
}

TYPED_TEST(GradeShapeTest, ModifyMovesTheRecordInEveryOrder) {
    using R = TypeParam;
    GradeShapeTable<R> t = TestFixture::Sample();
    // Renaming 001 to 高一 keeps the count at 5 but moves the record in the name and pinyin orders.
    // 初一 then holds only 002, so its first and last positions are the same.
    ASSERT_TRUE(ModifyGradeInfo(t, Make<R>("001", "高一", "", 9)));
    EXPECT_EQ(t.Count(), 5);
    EXPECT_EQ(GetGradeById(t, S("001")).*GradeShape<R>::kNumber, 9);
    EXPECT_EQ(FindJiaoshiNameFirst(t, S("初一")), FindJiaoshiNameLast(t, S("初一")));
    EXPECT_EQ(GetJiaoshiByNameAt(t, FindJiaoshiNameFirst(t, S("高一"))).id, S("001"));
    EXPECT_EQ(GetGradeDisplayAt(t, FindJiaoyanPinyinPos(t, S("高一"))).id, S("001"));
}

// 002 and 003 share 初一, and 003 was inserted first, so by name and by pinyin 003 comes before 002
// though its id is larger. Likewise 张 (001) comes before its homophone 章 (004).
TEST(GradeInfoTable, EqualKeysGoAfterTheHeldOnesAndRemovalTakesTheRecordOfTheId) {
    testutil::LoadShippedPinyin();
    GradeInfoTable t;
    InsertGradeInfo(t, Make<jgGradeInfo>("001", "张"));
    InsertGradeInfo(t, Make<jgGradeInfo>("003", "初一"));
    InsertGradeInfo(t, Make<jgGradeInfo>("002", "初一"));
    InsertGradeInfo(t, Make<jgGradeInfo>("004", "章"));
    EXPECT_EQ(Ids(t, &GetGradeAt<jgGradeInfo>), (QStringList{S("001"), S("002"), S("003"), S("004")}));
    // The later of two equal names and of two homophones follows the earlier.
    EXPECT_EQ(Ids(t, &GetJiaoshiByNameAt<jgGradeInfo>),
              (QStringList{S("003"), S("002"), S("001"), S("004")}));
    EXPECT_EQ(Ids(t, &GetGradeDisplayAt<jgGradeInfo>), (QStringList{S("003"), S("002"), S("001"), S("004")}));
    EXPECT_EQ(FindJiaoshiNameFirst(t, S("初一")), 0);
    EXPECT_EQ(FindJiaoshiNameLast(t, S("初一")), 1);
    // The homophones fill pinyin positions 2 and 3, and these two pinyin lookups answer 2 for 章
    // and 3 for 张.
    EXPECT_EQ(FindJiaoyanPinyinPos(t, S("章")), 2);
    EXPECT_EQ(FindGradePinyinPos(t, S("张")), 3);

    // Removing 004 takes out 章 and not its homophone 张. Removing 003 leaves 002 as the only 初一. So
    // removal follows the id, not the first tied key.
    ASSERT_TRUE(RemoveGradeInfo(t, S("004")));
    EXPECT_EQ(Ids(t, &GetGradeDisplayAt<jgGradeInfo>), (QStringList{S("003"), S("002"), S("001")}));
    ASSERT_TRUE(RemoveGradeInfo(t, S("003")));
    EXPECT_EQ(Ids(t, &GetJiaoshiByNameAt<jgGradeInfo>), (QStringList{S("002"), S("001")}));
}

TEST(GradeInfoTable, EmptyBlocksAndRepeatedIds) {
    GradeInfoTable t;
    QByteArray bytes("x");
    int count = -1;
    // Writing an empty table returns 0, clears the existing "x" from the output and sets the count
    // to 0.
    EXPECT_EQ(WriteGradeInfoStream(t, bytes, count), 0);
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(count, 0);

    // A count of 0 empties the table.
    InsertGradeInfo(t, Make<jgGradeInfo>("001", "初一"));
    EXPECT_TRUE(ReadGradeInfoStream(BlockSource::Of(bytes, 0), t));
    EXPECT_EQ(t.Count(), 0);

    // The reader of the oldest files keeps a repeated id.
    BlockWriter w;
    // Two records with the same id 001 go straight into a block, skipping the table's insert.
    // Reading it keeps both, so the count is 2.
    WriteGradeShapeRecord(w, Make<jgGradeInfo>("001", "初一"));
    WriteGradeShapeRecord(w, Make<jgGradeInfo>("001", "初二"));
    const QByteArray twice = w.Take();
    ASSERT_TRUE(ReadGradeInfoStream(BlockSource::Of(twice, 2), t));
    EXPECT_EQ(t.Count(), 2);
}

// Round-trips a research group's type of 3. Looking up the absent id 001 gives the default type 1.
// Removal succeeds once and then fails.
TEST(JiaoyanInfoTable, GroupsKeepTheirTypeAndDefaultToOne) {
    JiaoyanInfoTable t;
    InsertJiaoyan(t, Make<jgJiaoyanInfo>("000", "语文组", "", 3));
    QByteArray bytes;
    int count = 0;
    WriteGradeInfoStream(t, bytes, count);
    JiaoyanInfoTable back;
    ASSERT_TRUE(ReadJiaoyanStream(BlockSource::Of(bytes, count), back));
    EXPECT_EQ(GetJiaoyanById(back, S("000")).type, 3);
    EXPECT_EQ(GetJiaoyanById(back, S("001")).type, 1);
    EXPECT_TRUE(ModifyJiaoyan(back, Make<jgJiaoyanInfo>("000", "数学组", "", 1)));
    EXPECT_TRUE(RemoveJiaoyan(back, S("000")));
    EXPECT_FALSE(RemoveJiaoyan(back, S("000")));
}

}  // namespace
}  // namespace quorvan
