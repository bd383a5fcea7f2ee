/*
 * Tests the holiday table: records are kept sorted by class, then date, then timeslice code, and
 * are found again by class, date and timeslice. Records are added through AddFangjia and looked up
 * with FindFangjia, FindFangjiaClassFirst and FindFangjiaClassLast. They are read back with
 * GetFangjiaAt and dropped with RemoveFangjiaAt. WriteFangjiaStream and ReadFangjiaStream turn the
 * table into a block and back. The block tests check its byte layout, a round trip in both mark
 * forms, that reading keeps the file's order unsorted, and how damaged blocks leave the table.
 */
#include "model/fangjia_table.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "model/block_io.h"
#include "stores_test_util.h"

namespace quorvan {
namespace {

using testing::SameDate;
using testing::ToLegacyMarks;

// One second as a fraction of a day, since an OleDate value counts days; Plus adds fractions of a
// day to move a date by seconds.
constexpr double kSecond = 1.0 / 86400.0;

// Hour is optional, so May(3, 8) is 08:00 on 3 May, and it sorts after May(3) in the same class.
OleDate May(int day, int hour = 0) { return OleDate::FromDate(2024, 5, day, hour); }

// Builds a record from its class, date, timeslice and reason; every other field keeps its default,
// so the remark stays empty unless set later.
jgFangjia Holiday(const char* banji, OleDate riqi, Timeslice ts, const char* yuanyin = "") {
    jgFangjia r;
    r.banji = QString::fromUtf8(banji);
    r.riqi = riqi;
    r.ts = ts;
    r.yuanyin = QString::fromUtf8(yuanyin);
    return r;
}

// Works on a copy and moves only the raw day count, so the date's validity flag is carried over
// unchanged.
OleDate Plus(OleDate d, double days) {
    d.value += days;
    return d;
}

// Lists the reasons in table order; the tests use the reason as a label to check where each record
// ended up.
QStringList Reasons(const FangjiaTable& t) {
    QStringList out;
    for (const jgFangjia& r : t.Items()) out << r.yuanyin;
    return out;
}

// Splits a space-separated list into a QStringList, dropping empty pieces, so L("d c e") equals
// {"d", "c", "e"}.
QStringList L(const char* spaced) { return QString::fromLatin1(spaced).split(u' ', Qt::SkipEmptyParts); }

// Restates the expected sort key for the randomized test: class, then raw date value, then
// timeslice code. The <= lets equal keys sit side by side. It is only used on valid May dates,
// where raw value and calendar order agree.
bool InOrder(const jgFangjia& a, const jgFangjia& b) {
    if (a.banji != b.banji) return a.banji < b.banji;
    if (!(a.riqi == b.riqi)) return a.riqi.value < b.riqi.value;
    return a.ts.Code() <= b.ts.Code();
}

// Every lookup on an empty table answers -1 and removal at index 0 fails; after one add, the same
// key is found at 0.
TEST(FangjiaTable, EmptyTable) {
    FangjiaTable t;
    const jgFangjia h = Holiday("001", May(2), {1, 1, 1});
    EXPECT_EQ(FindFangjia(t, h), -1);
    EXPECT_EQ(FindFangjiaClassFirst(t, QStringLiteral("001")), -1);
    EXPECT_EQ(FindFangjiaClassLast(t, QStringLiteral("001")), -1);
    EXPECT_FALSE(RemoveFangjiaAt(t, 0));
    AddFangjia(t, h);
    EXPECT_EQ(FindFangjia(t, h), 0);
}

// The timeslice codes in the comments read as the three fields' digits, so {2,5,2} is 225 and
// comes before {3,1,1} at 311 on the same day. 3 May 08:00 follows both because the date outranks
// the timeslice. Class 001 then fills indexes 0 to 3, ahead of 002 and 003.
TEST(FangjiaTable, SortsByClassThenDateThenTimesliceCode) {
    FangjiaTable t;
    AddFangjia(t, Holiday("002", May(2), {1, 1, 1}, "a"));
    AddFangjia(t, Holiday("001", May(5), {1, 1, 1}, "b"));
    AddFangjia(t, Holiday("001", May(3), {3, 1, 1}, "c"));  // code 311
    AddFangjia(t, Holiday("001", May(3), {2, 5, 2}, "d"));  // code 225
    AddFangjia(t, Holiday("001", May(3, 8), {1, 1, 1}, "e"));
    AddFangjia(t, Holiday("003", May(1), {1, 1, 1}, "f"));
    EXPECT_EQ(Reasons(t), L("d c e b a f"));
    EXPECT_EQ(FindFangjiaClassFirst(t, QStringLiteral("001")), 0);
    EXPECT_EQ(FindFangjiaClassLast(t, QStringLiteral("001")), 3);
    EXPECT_EQ(FindFangjiaClassFirst(t, QStringLiteral("000")), -1);
}

TEST(FangjiaTable, ManyInsertionsStaySortedAndFindable) {
    FangjiaTable t;
    // A fixed-seed linear congruential generator, so every run inserts the same 300 records and a
    // failure can be replayed.
    uint32_t s = 12345;
    const auto next = [&s](int n) {
        s = s * 214013 + 2531011;
        // Takes bits 16 to 30 of the state and reduces them modulo n, giving 0 to n-1.
        return static_cast<int>((s >> 16) & 0x7FFF) % n;
    };
    QList<jgFangjia> added;
    for (int i = 0; i < 300; ++i) {
        const QByteArray banji = QByteArray::number(100 + next(6));
        const jgFangjia h =
            Holiday(banji.constData(), May(1 + next(5)), Timeslice(1 + next(3), 1 + next(4), 1 + next(2)));
        // Keys already held are skipped, so each entry in added has exactly one matching record to
        // find.
        if (FindFangjia(t, h) >= 0) continue;
        AddFangjia(t, h);
        added << h;
    }
    // Checks every neighbouring pair against InOrder; streaming i names the first pair out of
    // order.
    for (int i = 1; i < t.Count(); ++i) ASSERT_TRUE(InOrder(t.Items()[i - 1], t.Items()[i])) << i;
    for (const jgFangjia& h : added) {
        const int at = FindFangjia(t, h);
        ASSERT_GE(at, 0);
        EXPECT_EQ(GetFangjiaAt(t, at).ts, h.ts);
    }
}

// Four records share class 001, including a null date. The cases show that a date matches only
// within half a second (0.4 s yes, 0.6 s no) and that a later hour is a different date. A null
// date matches a null date, while an invalid date matches nothing.
TEST(FangjiaTable, LookupMatchesDatesWithinHalfASecondOnly) {
    FangjiaTable t;
    AddFangjia(t, Holiday("001", May(2), {1, 1, 1}));
    AddFangjia(t, Holiday("001", May(2), {1, 2, 1}));
    AddFangjia(t, Holiday("001", OleDate::Null(), {1, 3, 1}));
    AddFangjia(t, Holiday("001", May(4), {1, 3, 1}));
    struct Case {
        const char* name;
        OleDate riqi;
        Timeslice ts;
        bool found;
    } cases[] = {
        {"exact", May(2), {1, 2, 1}, true},
        {"0.4 s later", Plus(May(2), 0.4 * kSecond), {1, 2, 1}, true},
        {"0.6 s later", Plus(May(2), 0.6 * kSecond), {1, 2, 1}, false},
        {"08:00 of the day", May(2, 8), {1, 1, 1}, false},
        {"other timeslice", May(2), {1, 3, 1}, false},
        {"null finds null", OleDate::Null(), {1, 3, 1}, true},
        {"invalid finds nothing", OleDate::Invalid(), {1, 3, 1}, false},
        {"later date", May(4), {1, 3, 1}, true},
    };
    for (const Case& c : cases) {
        const int at = FindFangjia(t, Holiday("001", c.riqi, c.ts));
        EXPECT_EQ(at >= 0, c.found) << c.name;
        if (at >= 0) {
            EXPECT_EQ(GetFangjiaAt(t, at).ts, c.ts) << c.name;
        }
        // The same date and timeslice under class 002 are never found, so the class is part of
        // every match.
        EXPECT_EQ(FindFangjia(t, Holiday("002", c.riqi, c.ts)), -1) << c.name;
    }
}

// Raw values would put -1.5 before -1.25, but the table puts six before noon, so it compares
// positions on the calendar, not raw numbers.
TEST(FangjiaTable, DatesBeforeTheEpochCompareAsCalendarPositions) {
    // -1.25 is 1899-12-29 06:00 and -1.5 the same day at 12:00.
    FangjiaTable t;
    AddFangjia(t, Holiday("001", OleDate{-1.5, OleDate::kValid}, {1, 1, 1}, "noon"));
    AddFangjia(t, Holiday("001", OleDate{-1.25, OleDate::kValid}, {1, 1, 1}, "six"));
    EXPECT_EQ(Reasons(t), L("six noon"));
}

// Duplicates are allowed: the second "001, 2 May" lands right after the first, before 3 May.
// FindFangjia answers with the first of them. After removing that one, the other is still found.
TEST(FangjiaTable, EqualKeysStayBesideEachOtherInTheOrderTheyCame) {
    FangjiaTable t;
    AddFangjia(t, Holiday("001", May(2), {1, 1, 1}, "a"));
    AddFangjia(t, Holiday("001", May(3), {1, 1, 1}, "z"));
    AddFangjia(t, Holiday("001", May(2), {1, 1, 1}, "b"));
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(Reasons(t), L("a b z"));
    const int at = FindFangjia(t, Holiday("001", May(2), {1, 1, 1}));
    EXPECT_EQ(at, 0);
    EXPECT_TRUE(RemoveFangjiaAt(t, at));
    EXPECT_EQ(t.Count(), 2);
    EXPECT_GE(FindFangjia(t, Holiday("001", May(2), {1, 1, 1})), 0);
}

// Within class 001 the valid dates come first. The invalid and null records follow in the order
// they were added, even though the null one carries the smaller timeslice. Class 002 still comes
// after all of class 001.
TEST(FangjiaTable, DatesNotValidStandLastInTheirClassInTheOrderTheyCame) {
    FangjiaTable t;
    AddFangjia(t, Holiday("001", OleDate::Invalid(), {1, 3, 1}, "invalid"));
    AddFangjia(t, Holiday("001", May(4), {1, 3, 1}, "may4"));
    AddFangjia(t, Holiday("002", OleDate::Null(), {1, 1, 1}, "other"));
    AddFangjia(t, Holiday("001", OleDate::Null(), {1, 1, 1}, "null"));
    AddFangjia(t, Holiday("001", May(2), {1, 3, 1}, "may2"));
    EXPECT_EQ(Reasons(t), L("may2 may4 invalid null other"));
    EXPECT_EQ(GetFangjiaAt(t, FindFangjia(t, Holiday("001", OleDate::Null(), {1, 1, 1}))).yuanyin,
              QStringLiteral("null"));
    // The null-date record holds {1,1,1}, and the {1,3,1} record has an invalid date, which never
    // matches, so this lookup finds nothing.
    EXPECT_EQ(FindFangjia(t, Holiday("001", OleDate::Null(), {1, 3, 1})), -1);
}

// Uses non-ASCII class and reason text, one remark, a timeslice with a zero field and a null date,
// so the round trip covers multi-unit text and a date that is not valid.
FangjiaTable SampleTable() {
    FangjiaTable t;
    jgFangjia a = Holiday("初一1", May(1), {3, 2, 1}, "劳动节");
    a.beizhu = QStringLiteral("全校");
    AddFangjia(t, a);
    AddFangjia(t, Holiday("初一1", May(2), {3, 1, 2}));
    AddFangjia(t, Holiday("001", OleDate::Null(), {1, 1, 0}, "r"));
    return t;
}

// Dates are compared with SameDate, not ==, so a null date read back still counts as equal.
void ExpectSameRecords(const FangjiaTable& a, const FangjiaTable& b) {
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 0; i < a.Count(); ++i) {
        const jgFangjia& x = a.Items()[i];
        const jgFangjia& y = b.Items()[i];
        EXPECT_TRUE(SameDate(x.riqi, y.riqi)) << i;
        EXPECT_EQ(x.ts, y.ts) << i;
        EXPECT_EQ(x.banji, y.banji) << i;
        EXPECT_EQ(x.yuanyin, y.yuanyin) << i;
        EXPECT_EQ(x.beizhu, y.beizhu) << i;
    }
}

// With texts "1", "ab" and an empty remark, the size is 24 bytes of marks (8 around each of the
// three texts), plus 6 bytes for 3 UTF-16 units, plus 24 fixed bytes. The class text starts at
// offset 4, and the reason text at 14 (4 + 2 + 4 + 4).
TEST(FangjiaTableBlock, LayoutIsClassReasonRemarkThenDateAndTimeslice) {
    FangjiaTable t;
    AddFangjia(t, Holiday("1", May(2), {4, 5, 3}, "ab"));
    QByteArray bytes;
    int count = 0;
    EXPECT_EQ(WriteFangjiaStream(t, bytes, count), 3 * 8 + 2 * 3 + 24);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(bytes.mid(4, 2), QByteArray("1\0", 2));
    EXPECT_EQ(bytes.mid(14, 4), QByteArray("a\0b\0", 4));
    // The last 24 bytes are the fixed part: the date's double, a zero 32-bit field, then the
    // timeslice's three fields as little-endian 32-bit integers.
    const char* fixed = bytes.constData() + bytes.size() - 24;
    EXPECT_EQ(qFromLittleEndian<double>(fixed), May(2).value);
    EXPECT_EQ(qFromLittleEndian<qint32>(fixed + 8), 0);
    EXPECT_EQ(qFromLittleEndian<qint32>(fixed + 12), 4);
    EXPECT_EQ(qFromLittleEndian<qint32>(fixed + 16), 5);
    EXPECT_EQ(qFromLittleEndian<qint32>(fixed + 20), 3);
}

// The same records are read from both mark forms. The target starts with an unrelated record, so
// the read must replace the table, not append to it.
TEST(FangjiaTableBlock, RoundTripKeepsTheOrderInEveryMarkForm) {
    const FangjiaTable t = SampleTable();
    QByteArray bytes;
    int count = 0;
    const int size = WriteFangjiaStream(t, bytes, count);
    EXPECT_EQ(size, bytes.size());
    const QByteArray legacy = ToLegacyMarks(bytes);
    for (const BlockSource& source :
         {BlockSource::Of(bytes, count), BlockSource::Of(legacy, count, TextMarks::Legacy())}) {
        FangjiaTable back;
        AddFangjia(back, Holiday("x", May(9), {1, 1, 1}));
        ASSERT_TRUE(ReadFangjiaStream(source, back));
        ExpectSameRecords(back, t);
    }
}

// Records are written one by one out of sort order, and the reader keeps them as they come, b
// before a, without sorting.
TEST(FangjiaTableBlock, ReadingTakesTheFileOrderAsItIs) {
    FangjiaTable unsorted;
    QByteArray bytes;
    BlockWriter w;
    Holiday("b", May(1), {1, 1, 1}, "first").Write(w);
    Holiday("a", May(1), {1, 1, 1}, "second").Write(w);
    bytes = w.Take();
    ASSERT_TRUE(ReadFangjiaStream(BlockSource::Of(bytes, 2), unsorted));
    EXPECT_EQ(Reasons(unsorted), L("first second"));
}

// Each case starts from a table holding one "old" record. A count below 0 in a case means the
// table must still hold just that record.
TEST(FangjiaTableBlock, DamagedBlocksFailWithoutCrashing) {
    const FangjiaTable t = SampleTable();
    QByteArray bytes;
    int count = 0;
    WriteFangjiaStream(t, bytes, count);
    // Dropping 6 bytes cuts into the last record's 24-byte fixed part. Two records are read whole,
    // the table ends with three slots, and the third keeps an empty class.
    const QByteArray cut = bytes.left(bytes.size() - 6);
    struct Case {
        const char* name;
        BlockSource source;
        bool ok;
        // -1 stands for no change, checked by the "old" reason surviving.
        int count;  // records afterwards; -1: the table as it was
        int read;   // records read before the failure
    } cases[] = {
        {"cut inside the last record's numbers", BlockSource::Of(cut, 3), false, 3, 2},
        {"count beyond the block", BlockSource::Of(bytes, 9), false, -1, 0},
        {"huge count", BlockSource::Of(bytes, 0x40000000), false, -1, 0},
        {"block outside the file", {bytes, 0, bytes.size() + 1, 3}, false, -1, 0},
        {"inverted range", {bytes, 30, 2, 3}, true, -1, 0},
        {"negative count", BlockSource::Of(bytes, -1), true, -1, 0},
        {"count 0 empties the table", BlockSource::Of(bytes, 0), true, 0, 0},
    };
    for (const Case& c : cases) {
        FangjiaTable back;
        AddFangjia(back, Holiday("x", May(9), {1, 1, 1}, "old"));
        EXPECT_EQ(ReadFangjiaStream(c.source, back), c.ok) << c.name;
        if (c.count < 0) {
            EXPECT_EQ(Reasons(back), L("old")) << c.name;
            continue;
        }
        ASSERT_EQ(back.Count(), c.count) << c.name;
        // The records read before the failure must match the source, and the slots after them stay
        // default, with an empty class.
        for (int i = 0; i < c.read; ++i) EXPECT_EQ(back.Items()[i].banji, t.Items()[i].banji) << c.name;
        for (int i = c.read; i < c.count; ++i) EXPECT_TRUE(back.Items()[i].banji.isEmpty()) << c.name;
    }
}

}  // namespace
}  // namespace quorvan
