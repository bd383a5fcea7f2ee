/*
 * Tests the binary block format: BlockWriter appends texts framed by a two-unit start mark and a
 * two-unit end mark, and numbers, timeslices and dates as little-endian bytes, which BlockReader
 * reads back in the same order. The reader fails on a wrong or cut mark or too few bytes for a
 * number, and takes other marks when given TextMarks::Legacy(). EndMarkWatch catches the first
 * text holding the end mark, and WriteBlock and ReadBlock frame a record list checked against the
 * file.
 */
#include "model/block_io.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "test_text.h"

namespace quorvan {
namespace {

TEST(BlockText, EmptyTextIsTheTwoMarksAlone) {
    BlockWriter w;
    w.Text(QString());
    QByteArray bytes = w.Take();
    // Four UTF-16 units, two bytes each, low byte first: the start-mark pair, then the end-mark
    // pair, as the record test below spells out.
    EXPECT_EQ(bytes, Hex("f6009e009c00e400"));
    BlockReader r(bytes);
    QString out = QStringLiteral("x");
    ASSERT_TRUE(r.Text(out));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(r.AtEnd());
}

TEST(BlockText, RoundTripOfChineseAndNumbers) {
    BlockWriter w;
    w.Text(QStringLiteral("初一(1)班"));
    w.Int32(-2);
    w.Double(0.25);
    w.Ts(Timeslice(2, 3, 1));
    w.Date(OleDate{40265.5, OleDate::kNull});
    QByteArray bytes = w.Take();
    // Eight mark bytes plus two per unit of the six-unit text, four for the integer, eight for the
    // double, twelve for the timeslice and twelve for the date.
    EXPECT_EQ(bytes.size(), 8 + 12 + 4 + 8 + 12 + 12);

    BlockReader r(bytes);
    QString s;
    int32_t i;
    double d;
    Timeslice ts;
    OleDate date;
    ASSERT_TRUE(r.Text(s) && r.Int32(i) && r.Double(d) && r.Ts(ts) && r.Date(date));
    EXPECT_EQ(s, QStringLiteral("初一(1)班"));
    EXPECT_EQ(i, -2);
    EXPECT_EQ(d, 0.25);
    // Timeslice(2, 3, 1) gives code 213: the first part is the hundreds digit, the third the tens
    // and the second the units, as 221 and 301 in the KepaiList test also show.
    EXPECT_EQ(ts.Code(), 213);
    EXPECT_EQ(date.value, 40265.5);
    EXPECT_EQ(date.status, OleDate::kNull);
}

// A text ending in the end mark's first unit alone must not stop there; the reader needs both
// units, so it reads on to the real mark and keeps the lone unit in the text.
TEST(BlockText, LoneFirstEndUnitBelongsToTheText) {
    QString text = QStringLiteral("ab") + QChar(0x009C);
    BlockWriter w;
    w.Text(text);
    QByteArray bytes = w.Take();
    BlockReader r(bytes);
    QString out;
    ASSERT_TRUE(r.Text(out));
    EXPECT_EQ(out, text);
}

// A long block of records, with texts holding lone end units, grows the writer's buffer many times: its
// bytes are the marks, the units and the numbers one after another, and it reads back record by record.
TEST(BlockText, ManyRecordsWriteByteForByteAndReadBackInOrder) {
    auto little = [](QByteArray& bytes, quint64 v, int n) {
        for (int k = 0; k < n; ++k) bytes.append(char((v >> (8 * k)) & 0xFF));
    };
    BlockWriter w;
    QByteArray expected;
    QList<QString> texts;
    for (int i = 0; i < 1500; ++i) {
        QString text;
        // Text lengths run 0 to 22 and each unit with k % 7 == 3 is the lone first end unit, so
        // texts of four or more units hold it.
        for (int k = 0; k < i % 23; ++k) text.append(QChar(k % 7 == 3 ? 0x009C : 0x4E00 + i + k));
        texts.append(text);
        w.Text(text);
        w.Int32(-i);
        w.Double(i / 4.0);
        for (char16_t u : {char16_t(0x00F6), char16_t(0x009E)}) little(expected, u, 2);
        for (QChar c : text) little(expected, c.unicode(), 2);
        for (char16_t u : {char16_t(0x009C), char16_t(0x00E4)}) little(expected, u, 2);
        // quint32(-i) gives the integer's two's-complement bits, and the double's bits are copied
        // out, so both are laid down low byte first like the writer's.
        little(expected, quint32(-i), 4);
        const double d = i / 4.0;
        quint64 bits;
        std::memcpy(&bits, &d, 8);
        little(expected, bits, 8);
    }
    EXPECT_EQ(w.Size(), expected.size());
    const QByteArray bytes = w.Take();
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(w.Size(), 0);

    BlockReader r(bytes);
    for (int i = 0; i < 1500; ++i) {
        QString text;
        int32_t n = 0;
        double d = 0;
        ASSERT_TRUE(r.Text(text) && r.Int32(n) && r.Double(d)) << i;
        EXPECT_EQ(text, texts[i]);
        EXPECT_EQ(n, -i);
        EXPECT_EQ(d, i / 4.0);
    }
    EXPECT_TRUE(r.AtEnd());
}

TEST(BlockText, Failures) {
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"wrong start mark", Hex("3c002a00610000009c00e400")},
        {"cut inside the start mark", Hex("f6009e")},
        {"no end mark", Hex("f6009e006100")},
        {"cut inside the end mark", Hex("f6009e0061009c00")},
    };
    for (const Case& c : cases) {
        BlockReader r(c.bytes);
        QString out;
        EXPECT_FALSE(r.Text(out)) << c.name;
        // After each failure the reader stands at the block's end; for the wrong start mark its
        // position is not checked.
        EXPECT_TRUE(r.AtEnd() || c.name == std::string("wrong start mark")) << c.name;
    }
    // Without its end mark the text holds the whole units up to the block's end.
    const QByteArray cutBytes = Hex("f6009e006100620063");
    BlockReader cut(cutBytes);
    QString out;
    EXPECT_FALSE(cut.Text(out));
    EXPECT_EQ(out, QStringLiteral("ab"));
}

TEST(BlockText, LegacyMarksReadTheOldestFiles) {
    QByteArray bytes = Hex("3c002a00ed73a77e2a003e00");  // "<*" 班级 "*>"
    // The first failure case starts with the same four bytes and fails under the default marks;
    // with the legacy pair they frame a text.
    BlockReader r(bytes, TextMarks::Legacy());
    QString out;
    ASSERT_TRUE(r.Text(out));
    EXPECT_EQ(out, QStringLiteral("班级"));
}

// Texts written inside the inner watch never reach the outer one, which meets the mark only with
// the later text; a later matching text does not replace the first.
TEST(BlockText, EndMarkWatchKeepsTheFirstTextHoldingTheEndMark) {
    const QString mark = QString(QChar(0x9C)) + QChar(0xE4);
    BlockWriter w;
    w.Text(QStringLiteral("a") + mark);  // no watch: written as it is
    EndMarkWatch outer;
    w.Text(QStringLiteral("b") + QChar(0x9C));  // the first unit alone is no mark
    EXPECT_FALSE(outer.Met());
    {
        EndMarkWatch inner;
        w.Text(mark + QStringLiteral("c"));
        w.Text(QStringLiteral("d") + mark);
        EXPECT_TRUE(inner.Met());
        EXPECT_EQ(inner.FirstText(), mark + QStringLiteral("c"));
    }
    EXPECT_FALSE(outer.Met());
    w.Text(QStringLiteral("e") + mark + QStringLiteral("f"));
    EXPECT_TRUE(outer.Met());
    EXPECT_EQ(outer.FirstText(), QStringLiteral("e") + mark + QStringLiteral("f"));
}

TEST(BlockNumbers, ShortReadsFail) {
    QByteArray three = Hex("010203");
    BlockReader r(three);
    int32_t v;
    EXPECT_FALSE(r.Int32(v));
    QByteArray eleven = Hex("0102030405060708090a0b");
    BlockReader r2(eleven);
    Timeslice ts;
    EXPECT_FALSE(r2.Ts(ts));
}

struct Rec {
    // An empty name takes the eight mark bytes, plus four for n, giving 12; a one-unit name such
    // as 甲 makes fourteen, hence the 2 * 14 below.
    static constexpr int kMinBlockBytes = 12;
    QString name;
    int32_t n = 0;
    static bool Read(BlockReader& r, Rec& out) { return r.Text(out.name) && r.Int32(out.n); }
    void Write(BlockWriter& w) const {
        w.Text(name);
        w.Int32(n);
    }
};

TEST(BlockFrame, CountsAndRangesAreCheckedAgainstTheFile) {
    QList<Rec> recs{{QStringLiteral("甲"), 1}, {QStringLiteral("乙"), 2}};
    QByteArray block;
    int count = 0;
    const int bytes = WriteBlock(recs, block, count);
    ASSERT_EQ(count, 2);
    ASSERT_EQ(bytes, 2 * 14);

    // Ten filler bytes put the block at offset 10; start and last are inclusive, so 10 to 37
    // covers its 28 bytes and 38 lies past the file's end. At least 12 bytes a record, three need
    // 36, more than 28; a cut at 35 lets the first record through before the second fails.
    QByteArray file = QByteArray(10, 'x') + block;
    struct Case {
        const char* name;
        int64_t start, last;
        int32_t count;
        bool ok;
        int records;  // records stored, -1 when the table is left alone
    } cases[] = {
        {"whole block", 10, 10 + 27, 2, true, 2},
        {"inverted range is skipped", 20, 10, 2, true, -1},
        {"negative count is skipped", 10, 37, -1, true, -1},
        {"block beyond the file", 10, 38, 2, false, -1},
        {"count cannot fit", 10, 37, 3, false, -1},
        {"huge count", 10, 37, 0x7fffffff, false, -1},
        {"cut inside the second record", 10, 35, 2, false, 1},
    };
    for (const Case& c : cases) {
        QList<Rec> got;
        bool cleared = false;
        BlockSource src{file, c.start, c.last, c.count};
        bool ok = ReadBlock<Rec>(
            src, [&](int) { cleared = true; }, [&](Rec r) { got.append(r); });
        EXPECT_EQ(ok, c.ok) << c.name;
        if (c.records < 0) {
            // In each case marked -1 the clear callback is not called, whether the block was
            // skipped with success or refused.
            EXPECT_FALSE(cleared) << c.name;
        } else {
            EXPECT_EQ(got.size(), c.records) << c.name;
        }
    }
}

}  // namespace
}  // namespace quorvan
