/*
 * Tests DaikeSet, which keeps every substitution record in two orders: by absent teacher
 * (ByQingjia) and by substitute (ByDaike), each sorted by name, then date, then timeslice code.
 * The tests check that lookups, bounds, removals and period counts agree with those orders, and
 * that dates match within half a second. They also check that WriteStream and ReadStream
 * round-trip the records in both text-mark forms and refuse damaged blocks. Records are built with
 * Daike and compared through Keys, which prints the key fields, or SameRecords, which compares
 * every field.
 */
#include "model/daike_set.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <algorithm>

#include "model/block_io.h"
#include "stores_test_util.h"
#include "test_text.h"

namespace quorvan {
namespace {

using testing::SameDate;
using testing::ToLegacyMarks;

// One second as a fraction of a day, because an OleDate value counts days. For example, 0.4 *
// kSecond shifts a date by 0.4 s.
constexpr double kSecond = 1.0 / 86400.0;
// Dates are made when a test runs: the date conversions must not run during static initialisation.
OleDate May2() { return OleDate::FromDate(2024, 5, 2); }
OleDate May3() { return OleDate::FromDate(2024, 5, 3); }

jgDaike Daike(const char* q, const char* d, OleDate riqi, Timeslice ts, const char* banji = "b") {
    jgDaike r;
    r.qteacher = S(q);
    r.dteacher = S(d);
    r.riqi = riqi;
    r.ts = ts;
    r.banji = S(banji);
    return r;
}

// Moves a date by a number of days, fractions included, by adding directly to its day count.
OleDate Plus(OleDate d, double days) {
    d.value += days;
    return d;
}

// "qteacher/dteacher/day-code/banji" per record of an order.
QStringList Keys(const QList<jgDaike>& list) {
    // A date that is not valid prints its negated status instead of a day. The tests below expect
    // -1 for an invalid date and -2 for a null one. Fields are joined by '/' with banji last.
    QStringList out;
    for (const jgDaike& r : list) {
        out << QStringLiteral("%1/%2/%3/%4/%5")
                   .arg(r.qteacher, r.dteacher)
                   .arg(r.riqi.status == OleDate::kValid ? r.riqi.ToDate().day() : -r.riqi.status)
                   .arg(r.ts.Code())
                   .arg(r.banji);
    }
    return out;
}

// Compares every stored field pairwise in order. The date goes through SameDate rather than a
// comparison of raw values.
bool SameRecords(const QList<jgDaike>& a, const QList<jgDaike>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const jgDaike& x = a[i];
        const jgDaike& y = b[i];
        if (!SameDate(x.riqi, y.riqi) || x.ts != y.ts || x.banjiNum != y.banjiNum || x.zhouci != y.zhouci ||
            x.course_type != y.course_type || x.qteacher != y.qteacher || x.dteacher != y.dteacher ||
            x.banji != y.banji || x.subject != y.subject || x.yuanyin != y.yuanyin || x.beizhu != y.beizhu ||
            x.xingzhi != y.xingzhi) {
            return false;
        }
    }
    return true;
}

// Both orders hold the same records (as multisets of keys).
void ExpectOrdersAgree(const DaikeSet& set) {
    // Sorting both key lists makes the check independent of each order's own sorting, so it proves
    // only that both orders hold the same records.
    QStringList a = Keys(set.ByQingjia());
    QStringList b = Keys(set.ByDaike());
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

// On an empty set, every search and bound gives -1 and every count gives 0. GetAtByDaike out of
// range gives a default record. WriteStream clears the buffer, sets the count to 0 and returns 0.
TEST(DaikeSet, EmptySetFindsNothingAndWritesNothing) {
    const DaikeSet set;
    const jgDaike r = Daike("张", "李", May2(), {1, 1, 1});
    EXPECT_EQ(set.FindQingjia(r), -1);
    EXPECT_EQ(set.FindDaike(r), -1);
    EXPECT_FALSE(set.Contains(r));
    EXPECT_FALSE(set.DaikeTeacherIsBusy(S("李"), May2(), {1, 1, 1}));
    EXPECT_EQ(set.LowerBoundByQingjia(S("张")), -1);
    EXPECT_EQ(set.UpperBoundByDaike(S("李")), -1);
    EXPECT_EQ(set.LowerBoundByDaikeDate(S("李"), May2()), -1);
    EXPECT_EQ(set.CountQingjiaPeriods(S("张"), QString(), 0.5, 1), 0.0);
    EXPECT_EQ(set.CountDaikePeriods(S("李"), QString(), 0.5, 1), 0.0);
    EXPECT_EQ(set.GetAtByDaike(0).qteacher, QString());
    QByteArray bytes = "x";
    int count = -1;
    EXPECT_EQ(set.WriteStream(bytes, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(DaikeSet, OrdersByNameThenDateThenTimesliceCode) {
    DaikeSet set;
    set.Add(Daike("b", "x", May3(), {1, 1, 1}));
    // Timeslice {1,1,2} gives code 121 and {1,4,1} gives 114. So on the same date the 114 record
    // sorts first, even though its second value is larger.
    set.Add(Daike("a", "y", May2(), {1, 1, 2}));  // code 121
    set.Add(Daike("a", "x", May2(), {1, 4, 1}));  // code 114
    set.Add(Daike("a", "x", May3(), {1, 1, 1}));
    // In the absent-teacher order, a's three records come first, by date and then by code,
    // followed by b's record.
    EXPECT_EQ(Keys(set.ByQingjia()),
              (QStringList{S("a/x/2/114/b"), S("a/y/2/121/b"), S("a/x/3/111/b"), S("b/x/3/111/b")}));
    // The substitute order groups by dteacher, x before y, with the same date-then-code order
    // inside each group.
    EXPECT_EQ(Keys(set.ByDaike()),
              (QStringList{S("a/x/2/114/b"), S("a/x/3/111/b"), S("b/x/3/111/b"), S("a/y/2/121/b")}));
    EXPECT_EQ(set.LowerBoundByQingjia(S("a")), 0);
    // Upper bounds give the last index of the name, not one past it: a's records hold indexes 0 to
    // 2.
    EXPECT_EQ(set.UpperBoundByQingjia(S("a")), 2);
    EXPECT_EQ(set.LowerBoundByDaike(S("x")), 0);
    EXPECT_EQ(set.UpperBoundByDaike(S("x")), 2);
    // The first x record on or after May 3 is at index 1 of the substitute order. No x record
    // falls on or after May 9, so that bound is -1.
    EXPECT_EQ(set.LowerBoundByDaikeDate(S("x"), May3()), 1);
    EXPECT_EQ(set.LowerBoundByDaikeDate(S("x"), OleDate::FromDate(2024, 5, 9)), -1);
}

TEST(DaikeSet, EqualKeysGoBeforeStoredOnesAndDatesNotValidAfterTheirName) {
    DaikeSet set;
    set.Add(Daike("a", "x", May2(), {1, 1, 1}, "old"));
    set.Add(Daike("a", "x", OleDate::Invalid(), {1, 1, 1}, "invalid"));
    set.Add(Daike("a", "x", May3(), {1, 1, 1}, "later"));
    // This record has the same key as "old" but arrives later, and it is placed before "old".
    set.Add(Daike("a", "x", May2(), {1, 1, 1}, "new"));
    // Timeslice {1,1,0} gives code 101.
    set.Add(Daike("a", "x", OleDate::Null(), {1, 1, 0}, "null"));
    // Dates that are not valid stay after every valid date of their name, in the order they came.
    EXPECT_EQ(Keys(set.ByQingjia()),
              (QStringList{S("a/x/2/111/new"), S("a/x/2/111/old"), S("a/x/3/111/later"),
                           S("a/x/-1/111/invalid"), S("a/x/-2/101/null")}));
    EXPECT_EQ(Keys(set.ByDaike()), Keys(set.ByQingjia()));
    // An invalid date equals nothing: that record can be neither found nor removed.
    EXPECT_FALSE(set.Contains(Daike("a", "x", OleDate::Invalid(), {1, 1, 1})));
    EXPECT_FALSE(set.Remove(Daike("a", "x", OleDate::Invalid(), {1, 1, 1})));
    EXPECT_EQ(set.Count(), 5);
    // A null date finds a null date.
    EXPECT_TRUE(set.Contains(Daike("a", "?", OleDate::Null(), {1, 1, 0})));
    // The null-date lower bound for x lands on the null record itself.
    EXPECT_EQ(set.GetAtByDaike(set.LowerBoundByDaikeDate(S("x"), OleDate::Null())).banji, S("null"));
    EXPECT_TRUE(set.Remove(Daike("a", "x", OleDate::Null(), {1, 1, 0})));
    ExpectOrdersAgree(set);
}

TEST(DaikeSet, DatesWithinHalfASecondAreTheSameDate) {
    DaikeSet set;
    // Contains matches on absent teacher, date and timeslice, so the "?" substitute in the probes
    // does not matter. DaikeTeacherIsBusy matches on substitute, date and timeslice instead.
    set.Add(Daike("a", "x", May2(), {1, 2, 1}));
    struct Case {
        const char* name;
        OleDate riqi;
        bool found;
    } cases[] = {
        {"same", May2(), true},
        {"0.4 s later", Plus(May2(), 0.4 * kSecond), true},
        {"0.4 s earlier", Plus(May2(), -0.4 * kSecond), true},
        {"0.6 s later", Plus(May2(), 0.6 * kSecond), false},
        {"null", OleDate::Null(), false},
    };
    // 0.4 s either way is inside the half-second tolerance. 0.6 s is outside it, and a null date
    // never equals a valid one.
    for (const Case& c : cases) {
        EXPECT_EQ(set.Contains(Daike("a", "?", c.riqi, {1, 2, 1})), c.found) << c.name;
        EXPECT_EQ(set.DaikeTeacherIsBusy(S("x"), c.riqi, {1, 2, 1}), c.found) << c.name;
    }
    // Same substitute and date but a different timeslice, so the teacher is free.
    EXPECT_FALSE(set.DaikeTeacherIsBusy(S("x"), May2(), {1, 2, 2}));
    // a is only the absent teacher here, never a substitute, so a is not busy.
    EXPECT_FALSE(set.DaikeTeacherIsBusy(S("a"), May2(), {1, 2, 1}));
}

TEST(DaikeSet, DuplicatesAreKeptAndRemovedOneAtATime) {
    DaikeSet set;
    set.Add(Daike("a", "x", May2(), {1, 1, 1}, "first"));
    set.Add(Daike("a", "x", May2(), {1, 1, 1}, "second"));
    EXPECT_EQ(set.Count(), 2);
    // Both stored records share the key. The probe's different substitute is not part of the
    // match.
    EXPECT_TRUE(set.Contains(Daike("a", "other", May2(), {1, 1, 1})));
    // The probe's substitute and banji differ from both duplicates, yet one of them is still
    // removed.
    EXPECT_TRUE(set.Remove(Daike("a", "ignored", May2(), {1, 1, 1}, "ignored")));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_TRUE(set.Remove(Daike("a", "x", May2(), {1, 1, 1})));
    EXPECT_EQ(set.Count(), 0);
    // Nothing is left, so Remove reports false.
    EXPECT_FALSE(set.Remove(Daike("a", "x", May2(), {1, 1, 1})));
}

TEST(DaikeSet, RemovingOneOfLookalikeRecordsKeepsBothOrdersInStep) {
    // Same absent teacher, substitute, date and timeslice, different classes: the removal must take
    // the same record out of both orders.
    DaikeSet set;
    set.Add(Daike("a", "x", May2(), {1, 1, 1}, "one"));
    set.Add(Daike("b", "x", May2(), {1, 1, 1}, "other teacher"));
    set.Add(Daike("a", "x", May2(), {1, 1, 1}, "two"));
    // If this removed "one" from one order and "two" from the other, the sorted key lists compared
    // below would differ by banji.
    ASSERT_TRUE(set.Remove(Daike("a", "x", May2(), {1, 1, 1})));
    ExpectOrdersAgree(set);
    EXPECT_EQ(set.Count(), 2);
    ASSERT_TRUE(set.Remove(Daike("a", "x", May2(), {1, 1, 1})));
    ExpectOrdersAgree(set);
    EXPECT_EQ(Keys(set.ByQingjia()), QStringList{S("b/x/2/111/other teacher")});
}

TEST(DaikeSet, FindDaikeLocatesTheStoredRecordInTheSubstituteOrder) {
    DaikeSet set;
    set.Add(Daike("q1", "d", May2(), {1, 1, 1}));
    set.Add(Daike("q2", "d", May2(), {1, 2, 1}));
    set.Add(Daike("q3", "d", May3(), {1, 1, 1}));
    set.Add(Daike("q4", "e", May2(), {1, 1, 1}));
    // The probe's substitute is empty, yet the stored q2 record is still found. The index refers
    // to the substitute order.
    const int j = set.FindDaike(Daike("q2", "", May2(), {1, 2, 1}));
    ASSERT_GE(j, 0);
    EXPECT_EQ(set.GetAtByDaike(j).qteacher, S("q2"));
    // Same absent teacher and timeslice but a different date, so nothing is found.
    EXPECT_EQ(set.FindDaike(Daike("q2", "", May3(), {1, 2, 1})), -1);
    // FindQingjia's index refers to the absent-teacher order, so it is read back with
    // GetAtByQingjia.
    EXPECT_EQ(set.GetAtByQingjia(set.FindQingjia(Daike("q3", "", May3(), {1, 1, 1}))).dteacher, S("d"));
}

TEST(DaikeSet, CountsWeighMergedLessonsByMethod) {
    struct Case {
        int banjiNum;
        int method;
        double expected;
    } cases[] = {
        {3, 1, 2.0}, {3, 2, 2.5}, {3, 3, 1.5}, {0, 1, 1.0},
        {1, 2, 1.0}, {1, 3, 1.0}, {3, 0, 0.0}, {3, 4, 0.0},
    };
    // Expected counts with weight 0.5: three classes give 2.0, 2.5 and 1.5 under methods 1, 2 and
    // 3. One class gives 1.0 under methods 2 and 3, and zero classes give 1.0 under method 1.
    // Methods 0 and 4 count nothing.
    for (const Case& c : cases) {
        DaikeSet set;
        jgDaike r = Daike("a", "x", May2(), {1, 1, 1});
        r.banjiNum = c.banjiNum;
        r.xingzhi = S("001");
        set.Add(r);
        EXPECT_DOUBLE_EQ(set.CountQingjiaPeriods(S("a"), QString(), 0.5, c.method), c.expected)
            << c.banjiNum << " " << c.method;
        // A non-empty xingzhi filter counts only records with that xingzhi. The empty filter above
        // counts every record of the teacher.
        EXPECT_DOUBLE_EQ(set.CountDaikePeriods(S("x"), S("001"), 0.5, c.method), c.expected);
        EXPECT_EQ(set.CountDaikePeriods(S("x"), S("002"), 0.5, c.method), 0.0);
    }
}

TEST(DaikeSet, CountsOnlyTheTeachersOwnRecords) {
    DaikeSet set;
    // "ab" is a separate name because counts need an exact match. So a has 2 records, and x, the
    // substitute in all four, has 4.
    for (const char* q : {"a", "ab", "a", "b"}) set.Add(Daike(q, "x", May2(), {1, 1, 1}));
    EXPECT_EQ(set.CountQingjiaPeriods(S("a"), QString(), 0.5, 1), 2.0);
    EXPECT_EQ(set.CountDaikePeriods(S("x"), QString(), 0.5, 1), 4.0);
    // a never appears as a substitute, so its substitute count is 0.
    EXPECT_EQ(set.CountDaikePeriods(S("a"), QString(), 0.5, 1), 0.0);
}

// Three records: one with every field set, one with a null date and code 101, and a second record
// for the first record's absent teacher.
DaikeSet SampleSet() {
    DaikeSet set;
    jgDaike r = Daike("张老师", "李老师", May3(), {2, 3, 1}, "初一(1)班");
    r.subject = S("语文");
    r.yuanyin = S("病假");
    r.beizhu = S("备注");
    r.xingzhi = S("002");
    r.banjiNum = 2;
    r.zhouci = 11;
    r.course_type = 2;
    set.Add(r);
    set.Add(Daike("王", "钱", OleDate::Null(), {1, 1, 0}));
    set.Add(Daike("张老师", "赵", May2(), {5, 1, 3}));
    return set;
}

TEST(DaikeSetBlock, RecordLayoutAndSize) {
    DaikeSet set;
    jgDaike r = Daike("qq", "d", May2(), {2, 3, 1}, "b");
    r.banjiNum = 4;
    r.zhouci = 9;
    r.course_type = 5;
    set.Add(r);
    QByteArray bytes;
    int count = 0;
    // 7 texts of 8 bytes of marks, "b", "qq", "d" = 4 units, and 36.
    EXPECT_EQ(set.WriteStream(bytes, count), 7 * 8 + 8 + 36);
    ASSERT_EQ(bytes.size(), 100);
    // banji is the first text, so its one character follows the 4-byte start mark.
    EXPECT_EQ(bytes.mid(4, 2), QByteArray("b\0", 2));
    // banji's text takes 10 bytes and the empty subject takes 8. qteacher's characters therefore
    // start after its own 4-byte mark, at offset 22.
    EXPECT_EQ(bytes.mid(10 + 8 + 4, 4), QByteArray("q\0q\0", 4));  // after banji and the empty subject
    // The fixed part begins after all the texts: 56 + 8 = 64.
    const char* fixed = bytes.constData() + 64;
    EXPECT_EQ(qFromLittleEndian<double>(fixed), May2().value);
    // After the date come a first integer, 0 here, then the timeslice's three values, banjiNum,
    // zhouci and course_type.
    const int32_t expected[] = {0, 2, 3, 1, 4, 9, 5};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(qFromLittleEndian<qint32>(fixed + 8 + 4 * i), expected[i]) << i;
}

TEST(DaikeSetBlock, RoundTripRebuildsBothOrdersInEveryMarkForm) {
    const DaikeSet set = SampleSet();
    QByteArray bytes;
    int count = 0;
    const int size = set.WriteStream(bytes, count);
    EXPECT_EQ(size, bytes.size());
    ASSERT_EQ(count, 3);
    // The same block rewritten with the oldest files' marks. ReadStream must be told which form it
    // is reading.
    const QByteArray legacy = ToLegacyMarks(bytes);
    struct Case {
        const char* name;
        BlockSource source;
    } cases[] = {
        {"standard marks", BlockSource::Of(bytes, count)},
        {"marks of the oldest files", BlockSource::Of(legacy, count, TextMarks::Legacy())},
    };
    for (const Case& c : cases) {
        DaikeSet back;
        // This record must disappear. Reading replaces the set's contents rather than merging into
        // them, so SameRecords would fail if it survived.
        back.Add(Daike("old", "old", May2(), {1, 1, 1}));
        ASSERT_TRUE(back.ReadStream(c.source)) << c.name;
        EXPECT_TRUE(SameRecords(back.ByQingjia(), set.ByQingjia())) << c.name;
        EXPECT_TRUE(SameRecords(back.ByDaike(), set.ByDaike())) << c.name;
    }
}

TEST(DaikeSetBlock, DamagedBlocksFailWithoutCrashing) {
    const DaikeSet set = SampleSet();
    QByteArray bytes;
    int count = 0;
    set.WriteStream(bytes, count);
    // Five bytes off the end cuts into the third record's fixed part, so two whole records come
    // before the damage.
    const QByteArray cut = bytes.left(bytes.size() - 5);
    struct Case {
        const char* name;
        BlockSource source;
        bool ok;
        int count;  // records afterwards; -1: the set as it was
    } cases[] = {
        {"cut inside the last record's fixed part", BlockSource::Of(cut, 3), false, 2},
        {"count beyond the block", BlockSource::Of(bytes, 50), false, -1},
        {"huge count", BlockSource::Of(bytes, 0x7fffffff), false, -1},
        {"block outside the file", {bytes, 10, bytes.size(), 3}, false, -1},
        {"oldest marks expected", BlockSource::Of(bytes, 3, TextMarks::Legacy()), false, 0},
        {"inverted range", {bytes, 40, 20, 3}, true, -1},
        {"negative count", BlockSource::Of(bytes, -2), true, -1},
        {"count 0 empties the set", BlockSource::Of(bytes, 0), true, 0},
    };
    // A count the block cannot hold, or a block outside the file, is refused with the set
    // untouched. A cut record keeps the records read before it, the wrong mark form empties the
    // set, and an inverted range or negative count reads nothing and succeeds.
    for (const Case& c : cases) {
        DaikeSet back;
        back.Add(Daike("old", "old", May2(), {1, 1, 1}));
        EXPECT_EQ(back.ReadStream(c.source), c.ok) << c.name;
        if (c.count < 0) {
            EXPECT_EQ(Keys(back.ByQingjia()), QStringList{S("old/old/2/111/b")}) << c.name;
        } else {
            EXPECT_EQ(back.Count(), c.count) << c.name;
            EXPECT_EQ(back.ByDaike().size(), c.count) << c.name;
        }
    }
}

}  // namespace
}  // namespace quorvan
