/*
 * Checks the table of head-count ranges with coefficients: a head count takes the coefficient of
 * the first range in id order whose inclusive min and max hold it, and 0.0 when none does. Ranges
 * stay sorted by id, with an equal id placed after those already held, and replacing or removing
 * an absent id returns false and leaves the table equal to before. Blocks are checked for their
 * byte layout, for reading with current and legacy marks, for sorting by id on reading, and for
 * how damaged or odd blocks change a table that already holds range 777. Each test builds its own
 * tables and shares no state.
 */
#include "model/rentoufei_fanwei_table.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "model/block_io.h"
#include "stores_test_util.h"

namespace quorvan {
namespace {

jgrentoufei_fanwei Range(const char* id, int32_t min, int32_t max, double xishu, const char* grade = "") {
    jgrentoufei_fanwei r;
    r.id = QString::fromLatin1(id);
    r.min_renshu = min;
    r.max_renshu = max;
    r.xishu = xishu;
    r.grade = QString::fromUtf8(grade);
    return r;
}

RentoufeiFanweiTable TableOf(std::initializer_list<jgrentoufei_fanwei> ranges) {
    RentoufeiFanweiTable t;
    for (const auto& r : ranges) AddRentoufeiFanwei(t, r);
    return t;
}

// Prints each range as its id followed by its coefficient, so id 001 with coefficient 1 reads
// "0011" and id 000 with 2 reads "0002".
QString Ids(const RentoufeiFanweiTable& t) {
    QStringList out;
    for (const auto& r : t.Items()) out << r.id + QString::number(r.xishu);
    return out.join(u' ');
}

TEST(RentoufeiFanwei, CoefficientOfTheFirstMatchingRangeInIdOrder) {
    struct Case {
        const char* name;
        RentoufeiFanweiTable table;
        int32_t renshu;
        double xishu;
    } cases[] = {
        {"upper end of the first range", TableOf({Range("000", 1, 30, 1.0), Range("001", 31, 45, 1.2)}), 30,
         1.0},
        {"lower end of the second", TableOf({Range("000", 1, 30, 1.0), Range("001", 31, 45, 1.2)}), 31, 1.2},
        {"above every range", TableOf({Range("000", 1, 30, 1.0), Range("001", 31, 45, 1.2)}), 46, 0.0},
        {"below every range", TableOf({Range("000", 1, 30, 1.0), Range("001", 31, 45, 1.2)}), 0, 0.0},
        {"overlap: the smaller id wins", TableOf({Range("005", 1, 50, 2.0), Range("002", 20, 40, 3.0)}), 30,
         3.0},
        {"min above max matches nothing", TableOf({Range("000", 40, 10, 1.0)}), 20, 0.0},
        {"empty table", TableOf({}), 20, 0.0},
    };
    // Ends are inclusive, so 30 and 31 fall in different ranges; in the overlap case 005 is added
    // first, but 002 comes first in id order, so 30 takes 3.0.
    for (const Case& c : cases) EXPECT_EQ(GetRentoufeiXishu(c.table, c.renshu), c.xishu) << c.name;
}

TEST(RentoufeiFanwei, EqualIdsGoAfterAndAbsentIdsChangeNothing) {
    RentoufeiFanweiTable t = TableOf({Range("001", 1, 2, 1), Range("000", 1, 2, 2), Range("001", 1, 2, 3)});
    // The second 001 is added after the first and keeps that place, giving 0011 and then 0013.
    EXPECT_EQ(Ids(t), QStringLiteral("0002 0011 0013"));
    EXPECT_EQ(FindRentoufeiFanweiById(t, QStringLiteral("000")), 0);
    EXPECT_EQ(FindRentoufeiFanweiById(t, QStringLiteral("002")), -1);
    // GetRentoufeiFanweiById and ReplaceRentoufeiFanwei take the id or record first and the table
    // second, unlike the other functions.
    EXPECT_EQ(GetRentoufeiFanweiById(QStringLiteral("002"), t), jgrentoufei_fanwei{});
    EXPECT_EQ(GetRentoufeiFanweiAt(t, 3), jgrentoufei_fanwei{});

    const RentoufeiFanweiTable before = t;
    EXPECT_FALSE(ReplaceRentoufeiFanwei(Range("009", 1, 1, 9), t));
    EXPECT_FALSE(RemoveRentoufeiFanweiById(t, QStringLiteral("009")));
    EXPECT_EQ(t, before);

    EXPECT_TRUE(ReplaceRentoufeiFanwei(Range("000", 5, 6, 7), t));
    EXPECT_EQ(Ids(t), QStringLiteral("0007 0011 0013"));
    EXPECT_EQ(GetRentoufeiFanweiById(QStringLiteral("000"), t).min_renshu, 5);
}

TEST(RentoufeiFanweiBlock, LayoutRoundTripAndOldestMarks) {
    const RentoufeiFanweiTable t = TableOf({Range("001", 31, 45, 1.2, "初一"), Range("000", 1, 30, 1.0)});
    QByteArray bytes;
    int count = 0;
    // Two texts of 8 bytes of marks and 16 bytes per range; ids of 3 units, one grade of 2.
    EXPECT_EQ(WriteRentoufeiFanweiStream(t, bytes, count), 2 * (16 + 6 + 16) + 4);
    EXPECT_EQ(count, 2);
    // Range 000 is written first; its numbers start after a 4-byte mark, 6 bytes of id, another
    // 4-byte mark and the 8 bytes of marks of the empty grade, and hold the double 1.0, then min 1
    // and max 30.
    const char* numbers = bytes.constData() + 4 + 6 + 4 + 8;
    EXPECT_EQ(qFromLittleEndian<double>(numbers), 1.0);
    EXPECT_EQ(qFromLittleEndian<qint32>(numbers + 8), 1);
    EXPECT_EQ(qFromLittleEndian<qint32>(numbers + 12), 30);
    const QByteArray legacy = testing::ToLegacyMarks(bytes);
    for (const BlockSource& source :
         {BlockSource::Of(bytes, count), BlockSource::Of(legacy, count, TextMarks::Legacy())}) {
        // The table starts with range 777, so equality shows that the read replaced it.
        RentoufeiFanweiTable back = TableOf({Range("777", 0, 0, 0)});
        ASSERT_TRUE(ReadRentoufeiFanweiStream(source, back));
        EXPECT_EQ(back, t);
    }
}

TEST(RentoufeiFanweiBlock, ReadingSortsByIdAndSurvivesDamage) {
    BlockWriter w;
    // Writes the ranges out of id order as a raw block.
    Range("002", 1, 1, 1).Write(w);
    Range("000", 1, 1, 2).Write(w);
    Range("001", 1, 1, 3).Write(w);
    const QByteArray bytes = w.Take();
    // Cutting two bytes lands inside the max of the last range written, 001.
    const QByteArray cut = bytes.left(bytes.size() - 2);
    struct Case {
        const char* name;
        BlockSource source;
        bool ok;
        const char* ids;
    } cases[] = {
        {"sorted on reading", BlockSource::Of(bytes, 3), true, "0002 0013 0021"},
        {"cut inside the last range", BlockSource::Of(cut, 3), false, "0002 0021"},
        {"count beyond the block", BlockSource::Of(bytes, 4), false, "7770"},
        {"block outside the file", {bytes, 1, bytes.size(), 3}, false, "7770"},
        {"inverted range", {bytes, 5, 4, 3}, true, "7770"},
        {"negative count", BlockSource::Of(bytes, -3), true, "7770"},
        {"zero ranges", BlockSource::Of(bytes, 0), true, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from range 777: a cut read keeps the whole ranges before the cut,
        // sorted; a count beyond the block or a block outside the file fails and keeps 777; an
        // inverted range or a negative count succeeds and keeps it; only a count of zero empties
        // the table.
        RentoufeiFanweiTable t = TableOf({Range("777", 0, 0, 0)});
        EXPECT_EQ(ReadRentoufeiFanweiStream(c.source, t), c.ok) << c.name;
        EXPECT_EQ(Ids(t), QString::fromLatin1(c.ids)) << c.name;
    }
}

}  // namespace
}  // namespace quorvan
