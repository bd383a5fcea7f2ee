// Class-pair exclusions, class and venue period lists, examination sessions and invigilation limits.

#include <gtest/gtest.h>

#include <QStringList>

#include "model/banji_huchi_set.h"
#include "model/block_io.h"
#include "model/changci_info_set.h"
#include "model/kepai_list.h"
#include "model/teacher_jiankao_cishu_table.h"
#include "test_text.h"

namespace quorvan {
namespace {

// Builds an exclusion triple from a timeslice code and the two classes, in that field order.
jgbanji_res_huchi Pair(const char* a, const char* b, int code) {
    return {Timeslice::FromCode(code), S(a), S(b)};
}

QStringList Ids(const QList<jgChangciInfo>& list) {
    QStringList out;
    for (const auto& s : list) out << s.id;
    return out;
}

// The end time is set to the start; riqi is the date and sdt the start, the two values the date
// order uses.
jgChangciInfo Session(const char* id, const char* name, OleDate riqi, OleDate sdt) {
    jgChangciInfo s;
    s.id = S(id);
    s.name = S(name);
    s.riqi = riqi;
    s.sdt = sdt;
    s.edt = sdt;
    return s;
}

// Add refuses an exact duplicate triple but takes the same two classes reversed as a new entry. An
// index past the second order's end gives a default entry, and Contains needs the timeslice to
// match exactly.
TEST(BanjiHuchiSet, ATripleIsHeldOnceAndTheReversedPairIsAnotherEntry) {
    BanjiHuchiSet t;
    EXPECT_TRUE(t.Add(Pair("001", "002", 111)));
    EXPECT_FALSE(t.Add(Pair("001", "002", 111)));
    EXPECT_EQ(t.Count(), 1);
    EXPECT_EQ(t.GetAtInSecondOrder(1).banji1, QString());
    EXPECT_TRUE(t.Add(Pair("002", "001", 111)));
    EXPECT_EQ(t.Count(), 2);
    EXPECT_TRUE(t.Contains(S("002"), S("001"), Timeslice(1, 1, 1)));
    EXPECT_FALSE(t.Contains(S("002"), S("001"), Timeslice(1, 2, 1)));
    EXPECT_EQ(t.FindInSecondOrder(S("002"), S("001"), Timeslice(1, 1, 1)), 1);

    EXPECT_FALSE(t.Remove(Pair("001", "002", 112)));
    EXPECT_EQ(t.Count(), 2);
    // The second order sorts by banji2, so the entry with 001 as second class stands first.
    EXPECT_EQ(t.GetAtInSecondOrder(0).banji2, S("001"));
    EXPECT_EQ(t.GetAtInSecondOrder(1).banji2, S("002"));
}

TEST(BanjiHuchiSet, PartnersOfAClassComeFromBothOrders) {
    BanjiHuchiSet t;
    t.Add(Pair("002", "001", 111));
    t.Add(Pair("001", "003", 111));
    t.Add(Pair("004", "001", 215));
    t.Add(Pair("003", "002", 111));

    QStringList partners;
    // First and last bound a run inclusively, and an absent class gives -1, which the i >= 0 test
    // uses to skip the loop.
    for (int i = t.FindFirstByBanji1(S("001")); i >= 0 && i <= t.FindLastByBanji1(S("001")); ++i) {
        partners << t.GetAt(i).banji2;
    }
    for (int i = t.FindFirstByBanji2(S("001")); i >= 0 && i <= t.FindLastByBanji2(S("001")); ++i) {
        partners << t.GetAtInSecondOrder(i).banji1;
    }
    // 003 comes from the main order; 002 and 004 come from the second order, where 001 is the
    // second class.
    EXPECT_EQ(partners, (QStringList{S("003"), S("002"), S("004")}));
    EXPECT_EQ(t.FindFirstByBanji1(S("005")), -1);

    EXPECT_TRUE(t.Remove(Pair("004", "001", 215)));
    EXPECT_EQ(t.FindLastByBanji2(S("001")) - t.FindFirstByBanji2(S("001")), 0);
}

TEST(BanjiHuchiSet, ABlockHoldingATripleTwiceStoresItOnce) {
    BlockWriter w;
    for (int i = 0; i < 2; ++i) {
        w.Text(S("001"));
        w.Text(S("002"));
        w.Ts(Timeslice(1, 1, 1));
    }
    const QByteArray bytes = w.Take();
    BanjiHuchiSet t;
    // BlockSource::Of is given the bytes and a count of two; the read succeeds and the repeated
    // triple is stored once.
    ASSERT_TRUE(t.ReadStream(BlockSource::Of(bytes, 2)));
    EXPECT_EQ(t.Count(), 1);
}

TEST(KepaiList, EqualPairsAreKeptAndRemovedOneAtATime) {
    KepaiList t;
    // Add returns the index where the pair lands; pairs order by owner and then by timeslice code,
    // so 221 goes before 301.
    EXPECT_EQ(t.Add(S("001"), Timeslice(3, 1, 0)), 0);
    EXPECT_EQ(t.Add(S("001"), Timeslice(2, 1, 2)), 0);  // code 221 before 301
    EXPECT_EQ(t.Add(S("001"), Timeslice(2, 1, 2)), 0);  // before the equal one
    EXPECT_EQ(t.Count(), 3);
    EXPECT_EQ(t.GetAt(2).ts.Code(), 301);

    EXPECT_TRUE(t.Remove(S("001"), Timeslice(2, 1, 2)));
    EXPECT_TRUE(t.Contains(S("001"), 2, 1, 2));
    EXPECT_TRUE(t.Remove(S("001"), Timeslice(2, 1, 2)));
    EXPECT_FALSE(t.Contains(S("001"), 2, 1, 2));
    EXPECT_FALSE(t.Remove(S("001"), Timeslice(2, 1, 2)));
    EXPECT_EQ(t.Count(), 1);
}

TEST(KepaiList, BoundsOfAnOwnerAndDefaultPairOutside) {
    KepaiList t;
    t.Add(S("002"), Timeslice(1, 1, 1));
    t.Add(S("001"), Timeslice(1, 2, 1));
    t.Add(S("002"), Timeslice(1, 3, 1));
    // Owner 001 sorts first, so 002's pairs hold indices 1 and 2; the upper bound is the run's
    // last index, not one past it.
    EXPECT_EQ(t.LowerBoundByName(S("002")), 1);
    EXPECT_EQ(t.UpperBoundByName(S("002")), 2);
    EXPECT_EQ(t.LowerBoundByName(S("003")), -1);
    EXPECT_EQ(t.Find(S("002"), 1, 3, 1), 2);
    EXPECT_EQ(t.Find(S("002"), 1, 2, 1), -1);
    // An index past the end gives an empty owner and timeslice code 0 rather than failing.
    const jgbanji_res_kepai outside = t.GetAt(3);
    EXPECT_TRUE(outside.owner.isEmpty());
    EXPECT_EQ(outside.ts.Code(), 0);
}

TEST(KepaiList, FailedBlockLeavesEmptyPairsInThePlacesNotRead) {
    BlockWriter w;
    w.Text(S("002"));
    w.Ts(Timeslice(1, 1, 1));
    w.Text(S("001"));
    w.Ts(Timeslice(1, 1, 1));
    QByteArray bytes = w.Take();
    bytes.append(QByteArray(20, '\0'));  // room for a third pair, but no text mark

    KepaiList t;
    // Twenty bytes equal eight mark bytes plus a twelve-byte timeslice, the smallest pair, so the
    // count of three is accepted and the read fails only on the third pair's text.
    EXPECT_FALSE(t.ReadStream(BlockSource::Of(bytes, 3)));
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(t.GetAt(0).owner, S("002"));  // the block's order, unsorted
    EXPECT_EQ(t.GetAt(1).owner, S("001"));
    EXPECT_TRUE(t.GetAt(2).owner.isEmpty());
    EXPECT_EQ(t.GetAt(2).ts.Code(), 0);
}

TEST(ChangciInfoSet, SessionsOfOneDayStandInStartOrder) {
    const OleDate day = OleDate::FromDate(2024, 6, 3);
    ChangciInfoSet t;
    t.Add(Session("002", "下午", day, OleDate::FromDate(2024, 6, 3, 14)));
    t.Add(Session("003", "次日", OleDate::FromDate(2024, 6, 4), OleDate::FromDate(2024, 6, 4, 8)));
    t.Add(Session("001", "上午", day, OleDate::FromDate(2024, 6, 3, 8)));
    t.Add(Session("000", "前日", OleDate::FromDate(2024, 6, 2), OleDate::FromDate(2024, 6, 2, 8)));
    // Sessions order by date first; on one date the earlier start comes first, so 001 at 8 stands
    // before 002 at 14.
    EXPECT_EQ(Ids(t.ByDate()), (QStringList{S("000"), S("001"), S("002"), S("003")}));
    // The bounds compare the date alone, ignoring the key's midnight start, and give the run's
    // first and last index: 1 and 2 here, -1 for a date no session has.
    EXPECT_EQ(t.LowerBoundByDate(Session("x", "", day, day)), 1);
    EXPECT_EQ(t.UpperBoundByDate(Session("x", "", day, day)), 2);
    EXPECT_EQ(t.GetByDateAt(2).id, S("002"));
    EXPECT_EQ(t.LowerBoundByDate(Session("x", "", OleDate::FromDate(2024, 6, 5), day)), -1);
}

TEST(ChangciInfoSet, DatesWithinHalfASecondAreOneDate) {
    struct Case {
        double apartSeconds;
        bool sameDate;
    };
    const double day = OleDate::FromDate(2024, 6, 3).value;
    for (const Case c : {Case{0.4, true}, Case{0.6, false}}) {
        ChangciInfoSet t;
        t.Add(Session("001", "a", OleDate{day, OleDate::kValid}, OleDate{day, OleDate::kValid}));
        // Dividing by 86400 turns seconds into the fraction of a day the date value counts in.
        const OleDate other{day + c.apartSeconds / 86400.0, OleDate::kValid};
        t.Add(Session("002", "b", other, other));
        const jgChangciInfo key =
            Session("k", "", OleDate{day, OleDate::kValid}, OleDate{day, OleDate::kValid});
        EXPECT_EQ(t.LowerBoundByDate(key), 0) << c.apartSeconds;
        EXPECT_EQ(t.UpperBoundByDate(key), c.sameDate ? 1 : 0) << c.apartSeconds;
    }
}

// Dates stand by their whole second: 0.4 s after a whole second stands with it, 0.6 s with the next
// one; dates that are not valid stand after all others in the order they came, whatever their value.
TEST(ChangciInfoSet, DatesStandByTheirWholeSecondAndDatesNotValidLast) {
    const double day = OleDate::FromDate(2024, 6, 3).value;
    const auto at = [day](double seconds) { return OleDate{day + seconds / 86400.0, OleDate::kValid}; };
    ChangciInfoSet t;
    t.Add(Session("1", "", OleDate::Null(), at(0)));
    t.Add(Session("2", "", at(1.4), at(0)));
    t.Add(Session("3", "", OleDate{-5.0, OleDate::kInvalid}, at(0)));
    t.Add(Session("4", "", at(0.6), at(1)));
    t.Add(Session("5", "", at(0.4), at(0)));
    t.Add(Session("6", "", at(0), at(0)));
    // Session 2 at 1.4 s and session 4 at 0.6 s both stand with second 1; 2 comes first because
    // its start at(0) is earlier than 4's at(1), though its date value is larger.
    EXPECT_EQ(Ids(t.ByDate()), (QStringList{S("6"), S("5"), S("2"), S("4"), S("1"), S("3")}));
    EXPECT_EQ(t.LowerBoundByDate(Session("k", "", at(0.3), at(0))), 0);
    EXPECT_EQ(t.UpperBoundByDate(Session("k", "", at(0.3), at(0))), 1);
    EXPECT_EQ(t.LowerBoundByDate(Session("k", "", at(1), at(0))), 2);
    EXPECT_EQ(t.UpperBoundByDate(Session("k", "", at(1), at(0))), 3);
    EXPECT_EQ(t.LowerBoundByDate(Session("k", "", OleDate::Null(), at(0))), -1);
}

TEST(ChangciInfoSet, SessionsWithoutAValidDateAreFoundByIdAndNameAndRemovedFromEveryOrder) {
    ChangciInfoSet t;
    t.Add(Session("001", "正常", OleDate::FromDate(2024, 6, 3), OleDate::FromDate(2024, 6, 3, 8)));
    t.Add(Session("002", "无效", OleDate::Invalid(), OleDate::Invalid()));
    t.Add(Session("003", "空", OleDate::Null(), OleDate::Null()));
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(t.GetById(S("002")).name, S("无效"));
    EXPECT_EQ(t.ByName()[t.LowerBoundByName(S("空"))].id, S("003"));
    EXPECT_EQ(t.LowerBoundByDate(t.GetById(S("002"))), -1);  // an invalid date equals nothing

    // The invalid date stands in no run of its date, yet removing the session takes it from every order.
    EXPECT_TRUE(t.Remove(S("002")));
    EXPECT_TRUE(t.Remove(S("003")));
    EXPECT_EQ(Ids(t.ById()), QStringList{S("001")});
    EXPECT_EQ(Ids(t.ByName()), QStringList{S("001")});
    EXPECT_EQ(Ids(t.ByDate()), QStringList{S("001")});
    EXPECT_FALSE(t.Remove(S("002")));
    EXPECT_EQ(t.Count(), 1);
}

// Both records with id 001 are kept; Remove takes out only one, from each order. An absent id
// gives a default record whose date status is kValid, and GetByDateAt past the end gives an empty
// id.
TEST(ChangciInfoSet, DuplicateIdsAreKeptAndAbsentGettersGiveDefaults) {
    ChangciInfoSet t;
    const OleDate day = OleDate::FromDate(2024, 6, 3);
    t.Add(Session("001", "甲", day, day));
    t.Add(Session("001", "乙", day, day));
    EXPECT_EQ(t.Count(), 2);
    EXPECT_TRUE(t.Remove(S("001")));
    EXPECT_EQ(t.ByName().size(), 1);
    EXPECT_EQ(t.ByDate().size(), 1);
    EXPECT_EQ(t.ByName()[0].id, S("001"));

    const jgChangciInfo none = t.GetById(S("009"));
    EXPECT_TRUE(none.id.isEmpty());
    EXPECT_EQ(none.riqi.status, OleDate::kValid);
    EXPECT_TRUE(t.GetByDateAt(5).id.isEmpty());
    EXPECT_TRUE(t.Clear());
    EXPECT_EQ(t.Count(), 0);
}

// Limits order by teacher, so t0 comes first and the second record of t1 goes after the first;
// Find returns an index of a t1 record.
TEST(TeacherJiankaoCishuTable, TwoLimitsOfOneTeacherAreKept) {
    TeacherJiankaoCishuTable t;
    t.Insert({4, 1, S("t1")});
    t.Insert({6, 2, S("t1")});
    t.Insert({3, 0, S("t0")});
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(t.GetAt(1).zuiduo_num, 4);  // after the record of the same teacher
    EXPECT_EQ(t.GetAt(2).zuiduo_num, 6);
    EXPECT_EQ(t.GetAt(t.Find(S("t1"))).teacher, S("t1"));
    EXPECT_TRUE(t.Contains(S("t0")));
    EXPECT_FALSE(t.Contains(S("t2")));
    EXPECT_FALSE(t.Remove(S("t2")));
    EXPECT_EQ(t.Count(), 3);
}

}  // namespace
}  // namespace quorvan
