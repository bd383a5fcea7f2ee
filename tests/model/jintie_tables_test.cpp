// The allowance kinds (orders, block 13) and the allowance period counts of one teacher.

#include <gtest/gtest.h>

#include <QStringList>

#include "model/jintie_info_table.h"
#include "model/jintie_tongji_table.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Sets only id, name, coefficient and type; Jiancheng and color keep the values of a
// default-constructed record, which is what the round-trip and absent-key checks compare against.
jgjintie_info Kind(const char* id, const char* name, double xishu = 1.0, int32_t type = 0) {
    jgjintie_info k;
    k.id = S(id);
    k.name = S(name);
    k.xishu = xishu;
    k.type = type;
    return k;
}

// Flattens a kind into one '|'-joined text, so whole records, not just ids, are compared and shown
// on failure; color is written in base 16 and the coefficient goes through testutil::Bits.
QString Dump(const jgjintie_info& k) {
    return QStringList{k.id,
                       k.name,
                       k.Jiancheng,
                       testutil::Bits(k.xishu),
                       QString::number(k.color, 16),
                       QString::number(k.type)}
        .join(u'|');
}

// Collects the three orders the table keeps: by position (id order), by name through GetByNameAt,
// and by display position through GetJintieDisplayAt; comparing all three catches a change to any
// one of them.
QList<QStringList> Orders(const JintieInfoTable& t) {
    QList<QStringList> out(3);
    for (int i = 0; i < t.Count(); ++i) {
        out[0] << Dump(GetJintieAt(t, i));
        out[1] << Dump(t.GetByNameAt(i));
        out[2] << Dump(GetJintieDisplayAt(t, i));
    }
    return out;
}

// Returns the number of bytes written and sets count to the number of records, the two values
// BlockSource::Of later needs to read the block back.
int Write(const JintieInfoTable& t, QByteArray& bytes, int& count) {
    return WriteJintieInfoStream(t, bytes, count);
}

class JintieInfoTableTest : public testing::Test {
  protected:
    // Loads the shipped pinyin data before each test, so the display order used by
    // GetJintieDisplayAt and FindJintiePinyinPos rests on the same data in every test.
    void SetUp() override { testutil::LoadShippedPinyin(); }

    // The two kinds named 早读 go in as 002 then 001: by name 002 stays first because equal names
    // keep insertion order, while by id 001 comes first, so the orders disagree.
    static JintieInfoTable Sample() {
        JintieInfoTable t;
        InsertJintieInfo(t, Kind("002", "早读", 8.5, 1));
        InsertJintieInfo(t, Kind("000", "课时", 12.5, 0));
        InsertJintieInfo(t, Kind("001", "早读", 0.29, 2));
        InsertJintieInfo(t, Kind("003", "晚自习", 20, 1));
        return t;
    }
};

TEST_F(JintieInfoTableTest, EqualNamesStayInInsertionOrderAndAbsentKeysGiveDefaults) {
    JintieInfoTable t = Sample();
    EXPECT_TRUE(JintieNameExists(t, S("早读")));
    // The name test is exact: a prefix of a held name is not found.
    EXPECT_FALSE(JintieNameExists(t, S("早")));
    // With two equal names the first and last name positions are 0 and 1, and position 0 holds
    // 002, the earlier insertion.
    EXPECT_EQ(FindJintieNameFirst(t, S("早读")), 0);
    EXPECT_EQ(FindJintieNameLast(t, S("早读")), 1);
    EXPECT_EQ(t.GetByNameAt(0).id, S("002"));
    // The display order also keeps 002 ahead of 001 among equal names.
    EXPECT_EQ(GetJintieDisplayAt(t, FindJintiePinyinPos(t, S("早读"))).id, S("002"));
    EXPECT_EQ(GetJintieDisplayAt(t, FindJintiePinyinLast(t, S("早读"))).id, S("001"));
    // Ids 000 to 003 sort to positions 0 to 3, so 003 sits at 3.
    EXPECT_EQ(FindJintieIndex(t, S("003")), 3);

    // An absent id yields the default record: empty texts, coefficient 1.0, type 0 and the default
    // color.
    EXPECT_EQ(Dump(GetJintieById(t, S("009"))), S("|||") + testutil::Bits(1.0) + S("|6464ff|0"));
    // Position 4 is one past the end of four records and gives the same default.
    EXPECT_EQ(Dump(GetJintieAt(t, 4)), Dump(jgjintie_info{}));
    // A failed removal must leave all three orders untouched, not just the count.
    const auto before = Orders(t);
    EXPECT_FALSE(RemoveJintieInfo(t, S("009")));
    EXPECT_EQ(Orders(t), before);
    ASSERT_TRUE(RemoveJintieInfo(t, S("002")));
    // After 002 goes, one 早读 is left, so its first and last name positions coincide.
    EXPECT_EQ(FindJintieNameFirst(t, S("早读")), FindJintieNameLast(t, S("早读")));
}

TEST_F(JintieInfoTableTest, BlockRoundTripAndLayout) {
    const JintieInfoTable t = Sample();
    QByteArray bytes;
    int count = 0;
    const int written = Write(t, bytes, count);
    EXPECT_EQ(written, bytes.size());
    EXPECT_EQ(count, 4);
    JintieInfoTable back;
    // The target already holds 009; since the result equals a table without it, reading replaces
    // the contents instead of adding to them.
    InsertJintieInfo(back, Kind("009", "旧"));
    ASSERT_TRUE(ReadJintieInfoStream(BlockSource::Of(bytes, count), back));
    // The block is in id order, so equal names come back in id order.
    JintieInfoTable idOrdered;
    // Reinserting in position order rebuilds what reading the id-ordered block gives: 001 now
    // enters before 002.
    for (int i = 0; i < t.Count(); ++i) InsertJintieInfo(idOrdered, GetJintieAt(t, i));
    EXPECT_EQ(Orders(back), Orders(idOrdered));
    // The sample's own orders differ from that, so the equality above shows a real reordering of
    // equal names.
    EXPECT_NE(Orders(back), Orders(t));

    JintieInfoTable one;
    jgjintie_info k = Kind("001", "课时", 12.5, 1);
    k.color = 0x0000FF;
    InsertJintieInfo(one, k);
    // bytes and count are reused; the expected hex holds this one record only, so writing replaces
    // what the buffer held.
    Write(one, bytes, count);
    EXPECT_EQ(bytes.toHex(), QByteArray("f6009e00300030003100"
                                        "9c00e400"
                                        "f6009e00fe8bf665"
                                        "9c00e400"
                                        "f6009e009c00e400"
                                        "0000000000002940"
                                        "ff000000"
                                        "01000000"));

    JintieInfoTable empty;
    // An empty table writes zero bytes; reading with count 0 then succeeds and empties a target
    // that held four records.
    EXPECT_EQ(Write(empty, bytes, count), 0);
    EXPECT_TRUE(ReadJintieInfoStream(BlockSource::Of(bytes, 0), back));
    EXPECT_EQ(back.Count(), 0);
}

TEST_F(JintieInfoTableTest, DamagedBlocksAreRefused) {
    const JintieInfoTable t = Sample();
    QByteArray bytes;
    int count = 0;
    Write(t, bytes, count);
    // Passes the reader and writer as lambdas; ReadJintieInfoStream takes the source first and the
    // table second, so the lambda swaps them.
    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count, [](JintieInfoTable& x, const BlockSource& s) { return ReadJintieInfoStream(s, x); },
        [](const JintieInfoTable& x, int& n) {
            QByteArray out;
            Write(x, out, n);
            return out;
        });
}

// Builds a count row holding only its allowance key, type and coefficient; its period counts keep
// their defaults.
jgjintie_tongji_jieshu Row(const char* key, int32_t type, double xishu) {
    jgjintie_tongji_jieshu r;
    r.jintie = S(key);
    r.type = type;
    r.xishu = xishu;
    return r;
}

TEST(JintieTongjiTable, RowsByKeyWithTheEmptyKeyFirst) {
    JintieTongjiTable t;
    EXPECT_TRUE(t.name.isEmpty());
    // Each of these three keys sorts before every key already held ("" < "001" < "002"), so each
    // new row lands at index 0, which is what Add returns here.
    EXPECT_EQ(AddJintieTongji(t, Row("002", 1, 20)), 0);
    EXPECT_EQ(AddJintieTongji(t, Row("001", 0, 12.5)), 0);
    EXPECT_EQ(AddJintieTongji(t, Row("", 0, 0)), 0);
    // With "", "001" and "002" held, 002 sits at 2; an absent key gives -1 here and a null pointer
    // from GetJintieTongji.
    EXPECT_EQ(FindJintieTongji(t, S("002")), 2);
    EXPECT_EQ(FindJintieTongji(t, S("003")), -1);
    EXPECT_EQ(GetJintieTongji(S("003"), t), nullptr);

    // A present key keeps its row and answers its index.
    GetJintieTongji(S("001"), t)->zhengke_jieshu += 3;
    // Adding a held key answers its index and keeps the old row: coefficient 12.5 and the 3 added
    // periods stay, the new type and coefficient are ignored, and the count stays 3.
    EXPECT_EQ(AddJintieTongji(t, Row("001", 2, 99)), 1);
    EXPECT_EQ(t.Rows()[1].xishu, 12.5);
    EXPECT_EQ(t.Rows()[1].zhengke_jieshu, 3);
    EXPECT_EQ(t.Count(), 3);
}

TEST(JintieTongjiTable, SumsOverAllRowsAndPerHoursKind) {
    JintieTongjiTable empty;
    // With no rows every sum is 0.
    EXPECT_EQ(SumJintieTongjiPeriods(empty), 0);
    EXPECT_EQ(SumJintieTongjiAmount(empty), 0);
    EXPECT_EQ(SumJintieTongjiAmountOf(0, empty), 0);

    JintieTongjiTable t;
    AddJintieTongji(t, Row("", 0, 0));
    AddJintieTongji(t, Row("001", 0, 12.5));
    AddJintieTongji(t, Row("002", 1, 20));
    GetJintieTongji(S(""), t)->zhengke_jieshu = 2;
    auto* basic = GetJintieTongji(S("001"), t);
    basic->zhengke_jieshu = 4;
    basic->zaodu_jieshu = 1;
    auto* over = GetJintieTongji(S("002"), t);
    over->wanshang_jieshu = 0.5;
    // Periods add over all rows, the empty key's included: 2 + 4 + 1 + 0.5 = 7.5.
    EXPECT_DOUBLE_EQ(SumJintieTongjiPeriods(t), 7.5);
    // The amount weights each row's periods by its coefficient: (4 + 1) × 12.5 + 0.5 × 20 = 72.5;
    // the empty key's 2 periods have coefficient 0 and add nothing.
    EXPECT_DOUBLE_EQ(SumJintieTongjiAmount(t), 5 * 12.5 + 0.5 * 20);
    // Type 0 takes the empty key and 001: 2 × 0 + 5 × 12.5 = 62.5; type 1 only 002: 0.5 × 20 = 10;
    // type 2 has no rows, so 0.
    EXPECT_DOUBLE_EQ(SumJintieTongjiAmountOf(0, t), 62.5);
    EXPECT_DOUBLE_EQ(SumJintieTongjiAmountOf(1, t), 10);
    EXPECT_EQ(SumJintieTongjiAmountOf(2, t), 0);
}

}  // namespace
}  // namespace quorvan
