// The leave types are the name-keyed table of the model; these cases hold what substitute teaching
// relies on: the three orders, replacing, and the block of the timetable file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>

#include "model/banzhuren_type_set.h"
#include "model/block_io.h"
#include "model/hanzi_table.h"
#include "stores_test_util.h"

namespace quorvan {
namespace {

// Builds one leave type whose short name is the first character of the full name, so "事假" gets
// "事"; ids of 3 units, full names of 2 and short names of 1 then give the unit counts the block
// test relies on.
jgQingjiaXingzhi Kind(const char* id, const QString& name, double xishu = 0.0) {
    jgQingjiaXingzhi k;
    k.id = QString::fromLatin1(id);
    k.quancheng = name;
    k.Jiancheng = name.left(1);
    k.xishu = xishu;
    return k;
}

// Splits a space-separated list of Latin-1 ids, skipping empty parts, so repeated spaces add no
// empty ids.
QStringList L(const char* spaced) { return QString::fromLatin1(spaced).split(u' ', Qt::SkipEmptyParts); }

QStringList Ids(const QList<jgQingjiaXingzhi>& list) {
    QStringList out;
    for (const auto& k : list) out << k.id;
    return out;
}

// Reads the name order through GetByNameAt one index at a time below Count(); PinyinIds does the
// same for the pinyin order.
QStringList NameIds(const QingjiaXingzhiSet& set) {
    QStringList out;
    for (int i = 0; i < set.Count(); ++i) out << set.GetByNameAt(i).id;
    return out;
}

QStringList PinyinIds(const QingjiaXingzhiSet& set) {
    QStringList out;
    for (int i = 0; i < set.Count(); ++i) out << set.GetByPinyinAt(i).id;
    return out;
}

class QingjiaXingzhiSetTest : public ::testing::Test {
  protected:
    // Writes a two-row pinyin table into the temporary directory and loads it, so the pinyin
    // orders below come from these rows: the 11-byte header takes the literal's trailing NUL, then
    // comes the row count as a little-endian 32-bit integer and the rows as little-endian UTF-16
    // units.
    void SetUp() override {
        // 事 (U+4E8B) sorts before 病 (U+75C5) by code unit, after it by pinyin (shi, bing).
        QByteArray bytes("HanziKu1.0", 11);
        char n[4];
        qToLittleEndian<qint32>(2, n);
        bytes.append(n, 4);
        const QString rows = QStringLiteral("事shi;病bing;");
        for (const QChar c : rows) {
            char u[2];
            qToLittleEndian<quint16>(c.unicode(), u);
            bytes.append(u, 2);
        }
        const QString path = dir_.filePath(QStringLiteral("HanziKu.dat"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // A fatal failure in SetUp skips the test body, so no case runs against a table that
        // failed to write or load.
        ASSERT_TRUE(LoadHanziKu(path));
    }

    // The directory lives as long as the fixture, so the table file exists for the whole test;
    // QTemporaryDir removes it afterwards.
    QTemporaryDir dir_;
};

TEST_F(QingjiaXingzhiSetTest, ThreeOrdersByIdByCodeUnitsAndByPinyin) {
    QingjiaXingzhiSet set;
    set.Add(Kind("001", QStringLiteral("事假")));
    set.Add(Kind("000", QStringLiteral("病假")));
    set.Add(Kind("002", QStringLiteral("事假")));
    EXPECT_EQ(Ids(set.ById()), L("000 001 002"));
    // By code unit the two 事假 records, 001 and 002, come before 病假; by pinyin, bing sorts before
    // shi, so 000 leads there.
    EXPECT_EQ(NameIds(set), L("001 002 000"));
    EXPECT_EQ(PinyinIds(set), L("000 001 002"));
    // Both bounds are inclusive indexes of the run of equal names: the 事假 run spans 0 to 1 in name
    // order and 1 to 2 in pinyin order.
    EXPECT_EQ(set.LowerBoundByName(QStringLiteral("事假")), 0);
    EXPECT_EQ(set.UpperBoundByName(QStringLiteral("事假")), 1);
    EXPECT_EQ(set.LowerBoundByPinyin(QStringLiteral("事假")), 1);
    EXPECT_EQ(set.UpperBoundByPinyin(QStringLiteral("事假")), 2);
}

TEST_F(QingjiaXingzhiSetTest, ReplaceMovesTheRecordInTheNameOrdersOnly) {
    QingjiaXingzhiSet set;
    set.Add(Kind("000", QStringLiteral("病假")));
    set.Add(Kind("001", QStringLiteral("事假")));
    // The new name 事假2 has 事假 as a prefix, so it sorts just after 001 in both name orders; id
    // order stays 000, 001 because the id is unchanged.
    set.Replace(Kind("000", QStringLiteral("事假2"), 30.0));
    EXPECT_EQ(Ids(set.ById()), L("000 001"));
    EXPECT_EQ(NameIds(set), L("001 000"));
    EXPECT_EQ(PinyinIds(set), L("001 000"));
    EXPECT_EQ(set.GetById(QStringLiteral("000")).xishu, 30.0);
}

TEST_F(QingjiaXingzhiSetTest, AbsentIdsChangeNothing) {
    QingjiaXingzhiSet set;
    set.Add(Kind("000", QStringLiteral("病假"), 5.0));
    EXPECT_FALSE(set.Remove(QStringLiteral("009")));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(set.FindById(QStringLiteral("009")), -1);
    // An absent id yields a default record with empty texts and a zero coefficient.
    const jgQingjiaXingzhi none = set.GetById(QStringLiteral("009"));
    EXPECT_TRUE(none.id.isEmpty());
    EXPECT_EQ(none.xishu, 0.0);
    // Index 1 is one past the only record, so it also yields an empty record.
    EXPECT_TRUE(set.GetAt(1).id.isEmpty());
}

TEST_F(QingjiaXingzhiSetTest, BlockKeepsAmountsBitForBitAndReadsTheOldestMarks) {
    QingjiaXingzhiSet set;
    // 0.1 has no exact double, so the memcmp below checks that the block keeps its exact bits.
    set.Add(Kind("001", QStringLiteral("事假"), 0.1));
    set.Add(Kind("000", QStringLiteral("病假"), 12.5));
    QByteArray bytes;
    int count = 0;
    // Per record three marked texts and 8 bytes: 3 + 2 + 1 units here.
    EXPECT_EQ(set.WriteStream(bytes, count), 2 * (24 + 2 * 6 + 8));
    EXPECT_EQ(count, 2);
    // Both the written bytes and their legacy-marked copy must read back to the same records.
    const QByteArray legacy = testing::ToLegacyMarks(bytes);
    for (const BlockSource& source :
         {BlockSource::Of(bytes, count), BlockSource::Of(legacy, count, TextMarks::Legacy())}) {
        QingjiaXingzhiSet back;
        ASSERT_TRUE(back.ReadStream(source));
        ASSERT_EQ(back.Count(), 2);
        for (int i = 0; i < 2; ++i) {
            // GetAt walks id order in both sets, so index i pairs 000 with 000 and 001 with 001.
            const jgQingjiaXingzhi a = set.GetAt(i);
            const jgQingjiaXingzhi b = back.GetAt(i);
            EXPECT_EQ(std::memcmp(&a.xishu, &b.xishu, sizeof(double)), 0);
            EXPECT_EQ(a.quancheng, b.quancheng);
            EXPECT_EQ(a.Jiancheng, b.Jiancheng);
        }
    }
}

TEST_F(QingjiaXingzhiSetTest, EmptyInvertedAndDamagedBlocks) {
    QingjiaXingzhiSet one;
    one.Add(Kind("000", QStringLiteral("病假"), 1.0));
    QByteArray bytes;
    int count = 0;
    one.WriteStream(bytes, count);
    // Dropping the last three bytes cuts into the 8-byte amount that ends the only record.
    const QByteArray cut = bytes.left(bytes.size() - 3);
    struct Case {
        const char* name;
        BlockSource source;
        bool ok;
        QStringList ids;
    } cases[] = {
        {"count 0 empties", BlockSource::Of(bytes, 0), true, {}},
        {"inverted range leaves it", {bytes, 20, 10, 1}, true, L("777")},
        {"cut inside the amount", BlockSource::Of(cut, 1), false, {}},
        {"count beyond the block", BlockSource::Of(bytes, 3), false, L("777")},
        {"marks of another version", BlockSource::Of(bytes, 1, TextMarks::Legacy()), false, {}},
    };
    for (const Case& c : cases) {
        QingjiaXingzhiSet set;
        // Each case starts with record 777, so the expected ids show whether the read emptied the
        // table: count 0, a cut amount and foreign marks leave it empty, while the other two keep
        // 777.
        set.Add(Kind("777", QStringLiteral("x")));
        EXPECT_EQ(set.ReadStream(c.source), c.ok) << c.name;
        EXPECT_EQ(Ids(set.ById()), c.ids) << c.name;
    }
}

}  // namespace
}  // namespace quorvan
