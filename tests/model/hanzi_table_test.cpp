/*
 * Tests loading the HanziKu character table and turning text into pinyin and initials. Each
 * fixture test builds a file byte by byte in a temporary folder and loads it with LoadHanziKu. It
 * then checks the conversions and the row lookups, the result of each kind of damaged file and how
 * syllables are cleaned. The load fills one shared table, so each test loads before it converts.
 * The last test loads the shipped file and checks common school terms against it.
 */
#include "model/hanzi_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include "quorvan_test_paths.h"

namespace quorvan {
namespace {

// Bytes of a HanziKu file: the 11 free bytes, the count, then the rows' UTF-16LE units as given.
QByteArray HanziKuBytes(qint32 count, const QString& rows) {
    // The size of 11 keeps the string's terminating zero, filling the free bytes ahead of the
    // 32-bit little-endian count.
    QByteArray out("HanziKu1.0", 11);
    char n[4];
    qToLittleEndian(count, n);
    out.append(n, 4);
    for (const QChar ch : rows) {
        char u[2];
        qToLittleEndian<quint16>(ch.unicode(), u);
        out.append(u, 2);
    }
    return out;
}

class HanziTableTest : public ::testing::Test {
  protected:
    // Truncates on open so every call replaces the file. The QFile closes when it leaves scope, so
    // the bytes are on disk before LoadHanziKu reads the path.
    QString Write(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("HanziKu.dat"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    // Three rows in ascending order; 班 has an empty syllable.
    bool LoadSmall() { return LoadHanziKu(Write(HanziKuBytes(3, QStringLiteral("一yi;三san;班;")))); }

    // Removed with the fixture, so each test gets its own empty folder.
    QTemporaryDir dir_;
};

TEST_F(HanziTableTest, ConversionsPassUnitsWithoutRowUnchanged) {
    ASSERT_TRUE(LoadSmall());
    struct Case {
        QString text, pinyin, initials;
    } cases[] = {
        {QString(), QString(), QString()},
        {QStringLiteral("Ab3 z9"), QStringLiteral("Ab3 z9"), QStringLiteral("Ab3 z9")},
        {QStringLiteral("一三"), QStringLiteral("yisan"), QStringLiteral("ys")},
        // the empty syllable: an empty piece of pinyin, the character itself as initial
        {QStringLiteral("三3班"), QStringLiteral("san3"), QStringLiteral("s3班")},
        // 二 has no row
        {QStringLiteral("一二"), QStringLiteral("yi二"), QStringLiteral("y二")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringToPinyin(c.text), c.pinyin) << c.text.toStdString();
        EXPECT_EQ(StringToInitials(c.text), c.initials) << c.text.toStdString();
    }
    EXPECT_EQ(HanziToPinyin(u'二'), QStringLiteral("二"));
    // Rows stay in ascending code order (一, 三, 班), so 班 is row 2 and a letter has no row. Index 3
    // or -1 gives an empty row with a zero character.
    EXPECT_EQ(FindHanziRow(u'班'), 2);
    EXPECT_EQ(FindHanziRow(u'A'), -1);
    EXPECT_EQ(HanziRowAt(3).hanzi, 0);
    EXPECT_TRUE(HanziRowAt(-1).syllable.isEmpty());
}

TEST_F(HanziTableTest, LoadOutcomes) {
    // The error text is preset to "stale" in each case, so a case expecting an empty error proves
    // the load cleared it. Only syntax faults fill it with kHanziKuSyntaxError.
    const QString syntax = QString::fromUtf16(kHanziKuSyntaxError);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool ok;
        QString error;
        // Rows parsed before a fault stay loaded, so a bad second row still leaves one row.
        int rows;  // rows held afterwards
    } cases[] = {
        {"ends right after ';'", HanziKuBytes(2, QStringLiteral("一yi;三san;")), true, {}, 2},
        {"no rows", HanziKuBytes(0, {}), true, {}, 0},
        {"last row lacks ';'", HanziKuBytes(2, QStringLiteral("一yi;三san")), false, syntax, 1},
        {"half a unit after the last row", HanziKuBytes(2, QStringLiteral("一yi;")) + 'x', false, syntax, 1},
        {"zero character",
         HanziKuBytes(3, QStringLiteral("一yi;") + QChar(0) + QStringLiteral("a;")),
         false,
         {},
         1},
        {"more rows than the count", HanziKuBytes(1, QStringLiteral("一yi;三san;")), false, {}, 1},
        {"negative count", HanziKuBytes(-1, QStringLiteral("一yi;")), false, {}, 0},
        {"count cut off", QByteArray("HanziKu1.0\0\1\0", 13), false, {}, 0},
        // a count far beyond what the file holds sizes nothing by itself
        {"fewer rows than the count", HanziKuBytes(0x7FFFFFFF, QStringLiteral("一yi;三san;")), true, {}, 2},
    };
    for (const Case& c : cases) {
        // Preset so every outcome must overwrite the error text, either with the syntax message or
        // with an empty string.
        QString error = QStringLiteral("stale");
        EXPECT_EQ(LoadHanziKu(Write(c.bytes), &error), c.ok) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(HanziRowCount(), c.rows) << c.name;
    }
}

// A count of 9 with only 4 rows must leave 4 rows. 下, the last of them, must still convert.
TEST_F(HanziTableTest, FewerRowsThanCountLeaveNoEmptyRowsBehind) {
    // With empty rows kept at the end the binary search would miss the last characters.
    ASSERT_TRUE(LoadHanziKu(Write(HanziKuBytes(9, QStringLiteral("一yi;三san;上shang;下xia;")))));
    EXPECT_EQ(HanziRowCount(), 4);
    EXPECT_EQ(StringToPinyin(QStringLiteral("下上三一")), QStringLiteral("xiashangsanyi"));
}

TEST_F(HanziTableTest, SyllableKeepsOnlyAsciiLettersInOrderAndCase) {
    // Spaces, the hyphen, the digit, CR/LF, ü and the ideographic space are all dropped. The
    // letters keep their order and case, so the row gives Yi and the other gives zhoNG.
    ASSERT_TRUE(LoadHanziKu(Write(HanziKuBytes(2, QStringLiteral("一 Y-i1\r\n;中zh\u00FCo\u3000NG;")))));
    EXPECT_EQ(HanziToPinyin(u'一'), QStringLiteral("Yi"));
    EXPECT_EQ(HanziToPinyin(u'中'), QStringLiteral("zhoNG"));
    EXPECT_EQ(HanziRowAt(1).hanzi, u'中');
}

// After a good load, a missing file returns false without an error text and empties the table. 一
// then passes through unchanged.
TEST_F(HanziTableTest, MissingFileFailsSilentlyAndEmptiesTheTable) {
    ASSERT_TRUE(LoadSmall());
    QString error;
    EXPECT_FALSE(LoadHanziKu(dir_.filePath(QStringLiteral("none.dat")), &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(HanziRowCount(), 0);
    EXPECT_EQ(StringToPinyin(QStringLiteral("一")), QStringLiteral("一"));
    EXPECT_FALSE(LoadHanziKu(dir_.path()));  // a folder is no file
}

TEST(HanziKuFile, ShippedTableGivesSchoolReadings) {
    // Loads the shipped file from the source tree; QUORVAN_SOURCE_DIR comes from the test paths
    // header.
    ASSERT_TRUE(LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")));
    ASSERT_GT(HanziRowCount(), 20000);
    // The rows must be strictly ascending, because lookups search them by halves.
    for (int i = 1; i < HanziRowCount(); ++i) {
        ASSERT_LT(HanziRowAt(i - 1).hanzi, HanziRowAt(i).hanzi) << "row " << i;
    }
    struct Case {
        QString text, pinyin, initials;
    } cases[] = {
        {QStringLiteral("初一3班"), QStringLiteral("chuyi3ban"), QStringLiteral("cy3b")},
        {QStringLiteral("音乐"), QStringLiteral("yinyue"), QStringLiteral("yy")},
        {QStringLiteral("数学"), QStringLiteral("shuxue"), QStringLiteral("sx")},
        {QStringLiteral("单双周"), QStringLiteral("danshuangzhou"), QStringLiteral("dsz")},
        {QStringLiteral("地理"), QStringLiteral("dili"), QStringLiteral("dl")},
        {QStringLiteral("绿"), QStringLiteral("lv"), QStringLiteral("l")},
        {QStringLiteral("晚自习"), QStringLiteral("wanzixi"), QStringLiteral("wzx")},
        {QStringLiteral("曾"), QStringLiteral("zeng"), QStringLiteral("z")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringToPinyin(c.text), c.pinyin) << c.text.toStdString();
        EXPECT_EQ(StringToInitials(c.text), c.initials) << c.text.toStdString();
    }
}

}  // namespace
}  // namespace quorvan
