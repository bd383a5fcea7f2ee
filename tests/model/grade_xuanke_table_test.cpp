// The class teaching hours: the two orders, the pair lookups and block 18.

#include "model/grade_xuanke_table.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Builds a teaching-hours record for a class and subject; the room, hour count and coefficient are
// optional.
jgGradeXuanke Hours(const char* banji, const char* subject, int32_t num = 1, const char* room = "",
                    double xishu = 0.0) {
    jgGradeXuanke r;
    r.grade = S(banji);
    r.subject = S(subject);
    r.num = num;
    r.jiaoshi = S(room);
    r.rentoufei_xishu = xishu;
    return r;
}

// The coefficient goes through testutil::Bits rather than QString::number, so equal dumps need the
// stored double itself to match.
QString Dump(const jgGradeXuanke& r) {
    return QStringList{r.grade, r.subject, r.jiaoshi, QString::number(r.num),
                       testutil::Bits(r.rentoufei_xishu)}
        .join(u'|');
}

QStringList ByClass(const GradeXuankeTable& t) {
    QStringList out;
    for (int i = 0; i < t.Count(); ++i) out << Dump(GetGradeXuankeAt(t, i));
    return out;
}

QStringList BySubject(const GradeXuankeTable& t) {
    QStringList out;
    for (int i = 0; i < t.Count(); ++i) out << Dump(GetGradeXuankeBySubjectAt(t, i));
    return out;
}

// Three classes with several subjects each, inserted out of order.
GradeXuankeTable Sample() {
    GradeXuankeTable t;
    for (const char* banji : {"00102", "00201", "00101"}) {
        for (const char* subject : {"005", "001", "003", "002"}) {
            InsertGradeXuanke(t, Hours(banji, subject, subject[2] - '0', "001", 0.29));
        }
    }
    return t;
}

int Write(const GradeXuankeTable& t, QByteArray& bytes, int& count) {
    return WriteGradeXuankeStream(t, bytes, count);
}

TEST(GradeXuankeTable, OrdersAndPairLookups) {
    const GradeXuankeTable t = Sample();
    ASSERT_EQ(t.Count(), 12);
    // In class order 00101 with 001 comes first and 00201 with 005 last; in subject order 001 with
    // 00101 comes first.
    EXPECT_EQ(GetGradeXuankeAt(t, 0).grade + GetGradeXuankeAt(t, 0).subject, S("00101001"));
    EXPECT_EQ(GetGradeXuankeAt(t, 11).grade + GetGradeXuankeAt(t, 11).subject, S("00201005"));
    EXPECT_EQ(GetGradeXuankeBySubjectAt(t, 0).subject + GetGradeXuankeBySubjectAt(t, 0).grade, S("00100101"));

    struct Case {
        const char* banji;
        const char* subject;
        bool held;
    } cases[] = {
        {"00101", "001", true},  {"00101", "005", true},  {"00102", "003", true},
        {"00201", "002", true},  {"00101", "004", false}, {"00101", "000", false},
        {"00101", "006", false}, {"00103", "001", false}, {"", "", false},
    };
    for (const Case& c : cases) {
        const int atClass = FindGradeXuanke(t, S(c.banji), S(c.subject));
        const int atSubject = FindGradeXuankeBySubject(t, S(c.banji), S(c.subject));
        EXPECT_EQ(HasGradeXuanke(t, S(c.banji), S(c.subject)), c.held) << c.banji << c.subject;
        EXPECT_EQ(atClass >= 0, c.held) << c.banji << c.subject;
        EXPECT_EQ(atSubject >= 0, c.held) << c.banji << c.subject;
        if (c.held) {
            EXPECT_EQ(GetGradeXuankeAt(t, atClass).subject, S(c.subject));
            EXPECT_EQ(GetGradeXuankeBySubjectAt(t, atSubject).grade, S(c.banji));
            // For a held pair the hour count must be the subject's last digit, as Sample set it.
            EXPECT_EQ(GetGradeXuankeOrDefault(t, S(c.banji), S(c.subject)).num, c.subject[2] - '0');
        } else {
            EXPECT_EQ(Dump(GetGradeXuanke(t, S(c.banji), S(c.subject))), Dump(jgGradeXuanke{}));
        }
    }

    // Class 00101 fills indexes 0 to 3, so 00102 runs from 4 to 7. In subject order 001 and 002
    // take 0 to 5, so 003 runs from 6 to 8.
    EXPECT_EQ(FindGradeXuankeClassFirst(t, S("00102")), 4);
    EXPECT_EQ(FindGradeXuankeClassLast(t, S("00102")), 7);
    EXPECT_EQ(FindGradeXuankeSubjectFirst(t, S("003")), 6);
    EXPECT_EQ(FindGradeXuankeSubjectLast(t, S("003")), 8);
    EXPECT_EQ(FindGradeXuankeClassFirst(t, S("009")), -1);
    EXPECT_EQ(FindGradeXuankeSubjectLast(t, S("004")), -1);
    for (int bad : {-1, 12}) {
        EXPECT_EQ(Dump(GetGradeXuankeAt(t, bad)), Dump(jgGradeXuanke{}));
        EXPECT_EQ(Dump(GetGradeXuankeBySubjectAt(t, bad)), Dump(jgGradeXuanke{}));
    }

    // With one record, first and last of its class are both 0.
    GradeXuankeTable one;
    InsertGradeXuanke(one, Hours("00101", "001"));
    EXPECT_EQ(FindGradeXuankeClassFirst(one, S("00101")), 0);
    EXPECT_EQ(FindGradeXuankeClassLast(one, S("00101")), 0);
}

// Inserting 00101/001 a second time puts the new record, with 5 hours, before the one already
// held, with 4, in both orders.
TEST(GradeXuankeTable, RepeatedPairGoesFirstAndRemovalKeepsBothOrdersAlike) {
    GradeXuankeTable t;
    InsertGradeXuanke(t, Hours("00101", "001", 4));
    InsertGradeXuanke(t, Hours("00101", "002", 2));
    InsertGradeXuanke(t, Hours("00102", "001", 6));
    InsertGradeXuanke(t, Hours("00101", "001", 5));
    EXPECT_EQ(GetGradeXuankeAt(t, 0).num, 5);
    EXPECT_EQ(GetGradeXuankeAt(t, 1).num, 4);
    EXPECT_EQ(GetGradeXuankeBySubjectAt(t, 0).num, 5);
    EXPECT_EQ(GetGradeXuankeBySubjectAt(t, 1).num, 4);
    EXPECT_TRUE(HasGradeXuanke(t, S("00101"), S("001")));

    // Whichever of the two the removal takes, both orders then hold the same records.
    ASSERT_TRUE(t.Remove(S("00101"), S("001")));
    QStringList a = ByClass(t);
    QStringList b = BySubject(t);
    a.sort();
    b.sort();
    EXPECT_EQ(a, b);
    EXPECT_EQ(t.Count(), 3);
}

TEST(GradeXuankeTable, ReplaceKeepsTheKeyAndAbsentPairsChangeNothing) {
    GradeXuankeTable t = Sample();
    const QStringList before = ByClass(t);
    // Replacing a pair that is not held returns false, as does removing one, and the class order
    // stays as it was.
    EXPECT_FALSE(ReplaceGradeXuanke(t, Hours("00103", "001", 9)));
    EXPECT_FALSE(t.Remove(S("00101"), S("004")));
    EXPECT_EQ(ByClass(t), before);

    // Replacing keeps the pair's key, so the count stays 12 and the record stays at index 6: class
    // 00102 starts at 4, and 003 is its third subject.
    ASSERT_TRUE(ReplaceGradeXuanke(t, Hours("00102", "003", 9, "", 1.5)));
    EXPECT_EQ(t.Count(), 12);
    EXPECT_EQ(GetGradeXuanke(t, S("00102"), S("003")).num, 9);
    EXPECT_EQ(FindGradeXuanke(t, S("00102"), S("003")), 6);
}

TEST(GradeXuankeTable, BlockRoundTripAndLayout) {
    const GradeXuankeTable t = Sample();
    QByteArray bytes;
    int count = 0;
    const int written = Write(t, bytes, count);
    EXPECT_EQ(written, bytes.size());
    EXPECT_EQ(count, 12);
    GradeXuankeTable back;
    InsertGradeXuanke(back, Hours("00999", "009"));
    // The reader takes the table first and the block second. The pre-filled record must be gone
    // afterwards, since both orders match the source.
    ASSERT_TRUE(ReadGradeXuankeStream(back, BlockSource::Of(bytes, count)));
    EXPECT_EQ(ByClass(back), ByClass(t));
    EXPECT_EQ(BySubject(back), BySubject(t));

    GradeXuankeTable one;
    InsertGradeXuanke(one, Hours("00101", "001", 5, "", 0.25));
    Write(one, bytes, count);
    // 52 bytes: 8 bytes of marks around each of three texts, 10 for "00101", 6 for "001", none for
    // the empty room, then 12 fixed bytes for the hour count and the coefficient.
    EXPECT_EQ(bytes.size(), 8 + 10 + 8 + 6 + 8 + 12);
    EXPECT_EQ(bytes.right(20).toHex(), QByteArray("f6009e009c00e400"
                                                  "05000000"
                                                  "000000000000d03f"));

    GradeXuankeTable empty;
    // Writing the empty table returns 0 and sets the count to 0; reading a 0-count block then
    // empties back.
    EXPECT_EQ(Write(empty, bytes, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(ReadGradeXuankeStream(back, BlockSource::Of(bytes, 0)));
    EXPECT_EQ(back.Count(), 0);
}

TEST(GradeXuankeTable, DamagedBlocksAreRefused) {
    const GradeXuankeTable t = Sample();
    QByteArray bytes;
    int count = 0;
    Write(t, bytes, count);
    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count,
        [](GradeXuankeTable& x, const BlockSource& s) { return ReadGradeXuankeStream(x, s); },
        [](const GradeXuankeTable& x, int& n) {
            QByteArray out;
            Write(x, out, n);
            return out;
        });
}

}  // namespace
}  // namespace quorvan
