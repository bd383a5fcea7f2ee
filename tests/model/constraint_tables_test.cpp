// What every constraint and examination table shares: its block round trip, the bytes of one record,
// where a record with an equal key goes, and a damaged block.

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cstring>

#include "model/banji_huchi_set.h"
#include "model/block_io.h"
#include "model/changci_info_set.h"
#include "model/kepai_list.h"
#include "model/subject_constraint_tables.h"
#include "model/subject_res_day_huchi_table.h"
#include "model/teacher_jiankao_cishu_table.h"
#include "test_text.h"

namespace quorvan {
namespace {

// Shorthand so the Dump overloads below can put numeric fields into their joined texts.
QString N(int v) { return QString::number(v); }

// Shows the date's value through Bits, then its status after a slash. Two dates that differ only
// in status therefore still dump differently.
QString Dump(const OleDate& d) { return Bits(d.value) + u'/' + N(d.status); }

// Each Dump joins a record's fields with '|' into one line. Every order and placement check
// compares these dumps, so a field left out of a Dump is never checked by those tests.
QString Dump(const jgSubjectLiantang& r) {
    return QStringList{r.Grade, r.Subject, N(r.cishu), N(r.num)}.join(u'|');
}
QString Dump(const jgSubjectResDayHuchi& r) {
    return QStringList{r.Grade, r.Subject1, r.Subject2}.join(u'|');
}
QString Dump(const jgSubjectResDayNum& r) {
    return QStringList{r.grade, r.subject, N(r.Xingqi), N(r.morNum), N(r.aftNum), N(r.eveNum), N(r.DayNum)}
        .join(u'|');
}
QString Dump(const jgSubjectResKepai& r) {
    // A Timeslice is shown only by its Code(), the single integer that stands for day, part and
    // period.
    return QStringList{r.grade, r.subject, N(r.Timeslice.Code()), N(r.tag)}.join(u'|');
}
QString Dump(const jgSubjectResQuanxiao& r) { return QStringList{r.Subject, N(r.tongshinum)}.join(u'|'); }
QString Dump(const jgSubjectResWeekKejieNum& r) {
    return QStringList{r.grade, r.subject, N(r.Timeslice.Code()), N(r.num)}.join(u'|');
}
QString Dump(const jgSubjectResWeekWubieNum& r) {
    return QStringList{r.grade, r.subject, N(r.Wubie), N(r.num)}.join(u'|');
}
QString Dump(const jgsubject_res_jiange_daynum& r) {
    return QStringList{r.banji, r.subject, N(r.daynum)}.join(u'|');
}
QString Dump(const jgTeacherJiankaoCishu& r) {
    return QStringList{r.teacher, N(r.zuiduo_num), N(r.zhishao_num)}.join(u'|');
}
QString Dump(const jgbanji_res_huchi& r) {
    return QStringList{r.banji1, r.banji2, N(r.ts.Code())}.join(u'|');
}
QString Dump(const jgbanji_res_kepai& r) { return QStringList{r.owner, N(r.ts.Code())}.join(u'|'); }
// A session's three dates go through the OleDate overload, so both the value and the status of
// each date are compared.
QString Dump(const jgChangciInfo& r) {
    return QStringList{r.id, r.name, r.beizhu, Dump(r.riqi), Dump(r.sdt), Dump(r.edt)}.join(u'|');
}

// Orders as one printable text, so that a failure shows the records.
std::string Text(const QList<QStringList>& orders) {
    QStringList lines;
    for (const QStringList& order : orders) lines << order.join(QStringLiteral(" ; "));
    // Records of one order join with " ; ", and separate orders go on separate lines. A failing
    // EXPECT_EQ then prints each order readably.
    return lines.join(u'\n').toStdString();
}
// Wraps one order as a list, so a single order prints the same way as a table's full set of
// orders.
std::string Text(const QStringList& order) { return Text(QList<QStringList>{order}); }

// Dumps a list in its own order. It is used both for a table's Items() and for the sample lists
// built in the traits.
template <class R>
QStringList Dumps(const QList<R>& list) {
    QStringList out;
    for (const R& r : list) out << Dump(r);
    return out;
}

// One traits struct per table: sample records (added in no particular order), how a record enters the
// table, every order the table keeps, one record's block encoding, its expected size, and a pair of
// records with one key told apart by another field.
struct Liantang {
    using Table = SubjectLiantangTable;
    using R = jgSubjectLiantang;
    // kPlaced true means reading a block keeps the block's record order as it stands, as
    // UnsortedBlockIsPlacedOrSorted checks. False means the table rebuilds its sorted orders from
    // the records it reads.
    static constexpr bool kPlaced = true;
    static QList<R> Samples() {
        return {{1, 3, S("00102"), S("003")},
                {2, 2, S("00101"), S("003")},
                {1, 2, S("00102"), S("003")},
                {1, 2, S("00101"), S("001")}};
    }
    // Put, Remove, Orders and Encode give every table the same shape, so the typed tests below can
    // run on all of them unchanged.
    static void Put(Table& t, const R& r) { t.Insert(r); }
    static bool Remove(Table& t, const R& r) { return t.Remove(r); }
    // This table keeps a single order, so Orders returns one list.
    static QList<QStringList> Orders(const Table& t) { return {Dumps(t.Items())}; }
    static void Encode(BlockWriter& w, const R& r) { r.Write(w); }
    static R One() { return {2, 3, S("00101"), S("003")}; }
    // OneBytes is the exact block size expected for One() alone; the terms here add up to 40.
    static int OneBytes() { return 8 + 10 + 8 + 6 + 8; }
    // The two records agree on the key fields and differ only in the first number. Their dumps
    // therefore show which of them went first.
    static std::pair<R, R> EqualKeys() { return {{1, 2, S("001"), S("003")}, {5, 2, S("001"), S("003")}}; }
    // Where the second of two records with one key goes: 0 before the first, 1 after it, 2 refused.
    enum { kEqual = 0 };
};

struct DayHuchi {
    using Table = SubjectResDayHuchiTable;
    using R = jgSubjectResDayHuchi;
    // Reading rebuilds all three orders of this table instead of taking the block's order.
    static constexpr bool kPlaced = false;
    static QList<R> Samples() {
        return {{S("001"), S("005"), S("002")},
                {S("001"), S("002"), S("007")},
                {S("002"), S("002"), S("001")},
                {S("001"), S("002"), S("005")}};
    }
    static void Put(Table& t, const R& r) { t.Insert(r); }
    static bool Remove(Table& t, const R& r) { return t.Remove(r); }
    // Walks the second and third orders by index and returns them after Items(). The round-trip,
    // placement and removal tests then compare all three orders.
    static QList<QStringList> Orders(const Table& t) {
        QStringList second, third;
        for (int i = 0; i < t.Count(); ++i) {
            second << Dump(t.GetAtInSecondOrder(i));
            third << Dump(t.GetAtInThirdOrder(i));
        }
        return {Dumps(t.Items()), second, third};
    }
    static void Encode(BlockWriter& w, const R& r) { r.Write(w); }
    static R One() { return {S("00101"), S("003"), S("语文")}; }
    // 44 bytes in all.
    static int OneBytes() { return 8 + 10 + 8 + 6 + 8 + 4; }
    // Equal records are indistinguishable: the equal-key case is checked on counts alone.
    static std::pair<R, R> EqualKeys() { return {One(), One()}; }
    enum { kEqual = 0 };
};

struct DayNum {
    using Table = SubjectResDayNumTable;
    using R = jgSubjectResDayNum;
    // kEqual 1 below: a second record with an equal key is kept and goes after the first.
    static constexpr bool kPlaced = true;
    static QList<R> Samples() {
        return {{3, 1, 1, 0, 2, S("001"), S("002")},
                {1, 0, 2, 0, 2, S("001"), S("002")},
                {2, 1, 0, 1, 3, S("001"), S("002")},
                {1, 0, 0, 0, 1, S("000"), S("009")}};
    }
    static void Put(Table& t, const R& r) { t.Insert(r); }
    static bool Remove(Table& t, const R& r) { return t.Remove(r); }
    static QList<QStringList> Orders(const Table& t) { return {Dumps(t.Items())}; }
    static void Encode(BlockWriter& w, const R& r) { r.Write(w); }
    static R One() { return {1, 2, 3, 4, 5, S("00101"), S("003")}; }
    static int OneBytes() { return 8 + 10 + 8 + 6 + 20; }
    // Both records share every text and differ only in the second number, which is not part of the
    // key.
    static std::pair<R, R> EqualKeys() {
        return {{1, 1, 0, 0, 0, S("a"), S("b")}, {1, 2, 0, 0, 0, S("a"), S("b")}};
    }
    enum { kEqual = 1 };
};

struct SubjectKepai {
    using Table = SubjectResKepaiTable;
    using R = jgSubjectResKepai;
    static constexpr bool kPlaced = true;
    static QList<R> Samples() {
        return {{{3, 1, 2}, 4, S("001"), S("003")},
                {{1, 5, 0}, 2, S("001"), S("003")},
                {{2, 3, 1}, 1, S("001"), S("003")},
                {{1, 1, 1}, 3, S("002"), S("001")}};
    }
    static void Put(Table& t, const R& r) { t.Insert(r); }
    static bool Remove(Table& t, const R& r) { return t.Remove(r); }
    static QList<QStringList> Orders(const Table& t) { return {Dumps(t.Items())}; }
    static void Encode(BlockWriter& w, const R& r) { r.Write(w); }
    static R One() { return {{2, 1, 3}, 4, S("00101"), S("003")}; }
    static int OneBytes() { return 8 + 10 + 8 + 6 + 16; }
    static std::pair<R, R> EqualKeys() {
        return {{{1, 1, 1}, 1, S("a"), S("b")}, {{1, 1, 1}, 4, S("a"), S("b")}};
    }
    enum { kEqual = 1 };
};

struct Quanxiao {
    using Table = SubjectResQuanxiaoTable;
    using R = jgSubjectResQuanxiao;
    static constexpr bool kPlaced = true;
    // One of the three samples has a Chinese subject text, so non-ASCII text goes through the
    // block too.
    static QList<R> Samples() { return {{5, S("004")}, {2, S("001")}, {3, S("体育")}}; }
    static void Put(Table& t, const R& r) { t.Insert(r); }
    static bool Remove(Table& t, const R& r) { return t.Remove(r); }
    static QList<QStringList> Orders(const Table& t) { return {Dumps(t.Items())}; }
    // This record has no Write method of its own, so encoding goes through its codec.
    static void Encode(BlockWriter& w, const R& r) { SubjectResQuanxiaoCodec::Write(w, r); }
    static R One() { return {5, S("音乐")}; }
    // 16 bytes.
    static int OneBytes() { return 8 + 4 + 4; }
    static std::pair<R, R> EqualKeys() { return {{1, S("004")}, {2, S("004")}}; }
    enum { kEqual = 1 };
};

struct WeekKejie {
    using Table = SubjectResWeekKejieNumTable;
    using R = jgSubjectResWeekKejieNum;
    static constexpr bool kPlaced = true;
    static QList<R> Samples() {
        return {{{0, 2, 1}, 3, S("003"), S("001")},
                {{0, 1, 1}, 2, S("003"), S("001")},
                {{0, 1, 2}, 1, S("001"), S("001")},
                {{0, 4, 3}, 2, S("002"), S("000")}};
    }
    static void Put(Table& t, const R& r) { t.Insert(r); }
    static bool Remove(Table& t, const R& r) { return t.Remove(r); }
    static QList<QStringList> Orders(const Table& t) { return {Dumps(t.Items())}; }
    static void Encode(BlockWriter& w, const R& r) { r.Write(w); }
    static R One() { return {{0, 3, 1}, 4, S("003"), S("00101")}; }
    static int OneBytes() { return 8 + 10 + 8 + 6 + 16; }
    static std::pair<R, R> EqualKeys() {
        return {{{0, 1, 1}, 1, S("b"), S("a")}, {{0, 1, 1}, 2, S("b"), S("a")}};
    }
    // kEqual 2: a second record with an equal key is refused, and the table keeps only the first.
    enum { kEqual = 2 };
};

struct WeekWubie {
    using Table = SubjectResWeekWubieNumTable;
    using R = jgSubjectResWeekWubieNum;
    static constexpr bool kPlaced = true;
    static QList<R> Samples() {
        return {{3, 1, S("001"), S("003")}, {1, 4, S("001"), S("003")}, {0, 1, S("000"), S("003")}};
    }
    static void Put(Table& t, const R& r) { t.Insert(r); }
    static bool Remove(Table& t, const R& r) { return t.Remove(r); }
    static QList<QStringList> Orders(const Table& t) { return {Dumps(t.Items())}; }
    static void Encode(BlockWriter& w, const R& r) { r.Write(w); }
    static R One() { return {2, 6, S("00101"), S("003")}; }
    static int OneBytes() { return 8 + 10 + 8 + 6 + 8; }
    static std::pair<R, R> EqualKeys() { return {{1, 1, S("a"), S("b")}, {1, 2, S("a"), S("b")}}; }
    enum { kEqual = 2 };
};

struct Jiange {
    using Table = SubjectResJiangeDaynumTable;
    using R = jgsubject_res_jiange_daynum;
    static constexpr bool kPlaced = true;
    static QList<R> Samples() {
        return {{2, S("001"), S("005")},
                {2, S("001"), S("003")},
                {1, S("001"), S("003")},
                {1, S("000"), S("004")}};
    }
    static void Put(Table& t, const R& r) { t.Insert(r); }
    static bool Remove(Table& t, const R& r) { return t.Remove(r); }
    static QList<QStringList> Orders(const Table& t) { return {Dumps(t.Items())}; }
    static void Encode(BlockWriter& w, const R& r) { r.Write(w); }
    static R One() { return {2, S("00101"), S("003")}; }
    static int OneBytes() { return 8 + 10 + 8 + 6 + 4; }
    // The key holds the day count too: an equal key is an equal record.
    static std::pair<R, R> EqualKeys() { return {One(), One()}; }
    enum { kEqual = 0 };
};

struct JiankaoCishu {
    using Table = TeacherJiankaoCishuTable;
    using R = jgTeacherJiankaoCishu;
    static constexpr bool kPlaced = true;
    static QList<R> Samples() { return {{3, 1, S("t2")}, {4, 0, S("t1")}, {2, 2, S("t3")}}; }
    static void Put(Table& t, const R& r) { t.Insert(r); }
    // This table removes by teacher alone. One()'s teacher "00101" is not among the samples, so
    // removing it finds nothing.
    static bool Remove(Table& t, const R& r) { return t.Remove(r.teacher); }
    static QList<QStringList> Orders(const Table& t) { return {Dumps(t.Items())}; }
    static void Encode(BlockWriter& w, const R& r) { r.Write(w); }
    static R One() { return {5, 1, S("00101")}; }
    // 26 bytes.
    static int OneBytes() { return 8 + 10 + 8; }
    static std::pair<R, R> EqualKeys() { return {{1, 0, S("t")}, {2, 0, S("t")}}; }
    enum { kEqual = 1 };
};

struct BanjiHuchi {
    using Table = BanjiHuchiSet;
    using R = jgbanji_res_huchi;
    // Not placed: reading rebuilds both the main order and the second order.
    static constexpr bool kPlaced = false;
    static QList<R> Samples() {
        return {{{1, 2, 1}, S("002"), S("001")},
                {{1, 1, 1}, S("001"), S("002")},
                {{1, 1, 1}, S("002"), S("001")},
                {{3, 1, 2}, S("001"), S("003")}};
    }
    static void Put(Table& t, const R& r) { t.Add(r); }
    static bool Remove(Table& t, const R& r) { return t.Remove(r); }
    static QList<QStringList> Orders(const Table& t) {
        QStringList second;
        for (int i = 0; i < t.Count(); ++i) second << Dump(t.GetAtInSecondOrder(i));
        return {Dumps(t.Items()), second};
    }
    // Written field by field with the writer's Text and Ts calls. This is the layout the set must
    // read back in the unsorted-block test.
    static void Encode(BlockWriter& w, const R& r) {
        w.Text(r.banji1);
        w.Text(r.banji2);
        w.Ts(r.ts);
    }
    static R One() { return {{2, 1, 2}, S("00101"), S("00102")}; }
    static int OneBytes() { return 8 + 10 + 8 + 10 + 12; }
    // A record equal to one already held is refused (kEqual 2), so the count stays at 1.
    static std::pair<R, R> EqualKeys() { return {One(), One()}; }
    enum { kEqual = 2 };
};

struct Kepai {
    using Table = KepaiList;
    using R = jgbanji_res_kepai;
    static constexpr bool kPlaced = true;
    static QList<R> Samples() {
        // The fourth sample repeats the second. KepaiList keeps equal records (kEqual 0), so both
        // copies must survive the round trip and the reversed read.
        return {{{3, 1, 0}, S("001")}, {{2, 1, 2}, S("001")}, {{1, 1, 1}, S("002")}, {{2, 1, 2}, S("001")}};
    }
    // The list takes and removes entries by owner and cell rather than by whole record.
    static void Put(Table& t, const R& r) { t.Add(r.owner, r.ts); }
    static bool Remove(Table& t, const R& r) { return t.Remove(r.owner, r.ts); }
    static QList<QStringList> Orders(const Table& t) { return {Dumps(t.Items())}; }
    static void Encode(BlockWriter& w, const R& r) { KepaiCodec::Write(w, r); }
    static R One() { return {{2, 1, 2}, S("00101")}; }
    static int OneBytes() { return 8 + 10 + 12; }
    static std::pair<R, R> EqualKeys() { return {One(), One()}; }
    enum { kEqual = 0 };
};

struct Changci {
    using Table = ChangciInfoSet;
    using R = jgChangciInfo;
    static constexpr bool kPlaced = false;
    // The end time is the start's value plus 0.05 with the start's status, and every session gets
    // the same remark. Sessions therefore differ only in id, name, date and start.
    static R Session(const char* id, const char* name, OleDate riqi, OleDate sdt) {
        R r;
        r.id = S(id);
        r.name = S(name);
        r.beizhu = S("备注");
        r.riqi = riqi;
        r.sdt = sdt;
        r.edt = OleDate{sdt.value + 0.05, sdt.status};
        return r;
    }
    static QList<R> Samples() {
        // The fourth session carries a null date and an invalid start. The status part of each
        // date must therefore come through the block and keep its place in the date order.
        return {Session("003", "期末", OleDate::FromDate(2024, 5, 6), OleDate::FromDate(2024, 5, 6, 14)),
                Session("001", "期中", OleDate::FromDate(2024, 5, 6), OleDate::FromDate(2024, 5, 6, 8)),
                Session("002", "月考", OleDate::FromDate(2024, 4, 1), OleDate::FromDate(2024, 4, 1, 9)),
                Session("004", "补考", OleDate::Null(), OleDate::Invalid())};
    }
    static void Put(Table& t, const R& r) { t.Add(r); }
    static bool Remove(Table& t, const R& r) { return t.Remove(r.id); }
    static QList<QStringList> Orders(const Table& t) {
        // The three orders are by id, by name and by date; all three are compared after a round
        // trip or a removal.
        return {Dumps(t.ById()), Dumps(t.ByName()), Dumps(t.ByDate())};
    }
    static void Encode(BlockWriter& w, const R& r) { ChangciCodec::Write(w, r); }
    static R One() {
        return Session("00101", "期末", OleDate::FromDate(2024, 7, 1), OleDate::FromDate(2024, 7, 1));
    }
    // 78 bytes.
    static int OneBytes() { return 8 + 10 + 8 + 4 + 8 + 4 + 36; }
    // The pair share id, name and dates and differ only in the remark. Per kEqual 3, the newer
    // goes after in the id and name orders and before in the date order.
    static std::pair<R, R> EqualKeys() {
        const OleDate day = OleDate::FromDate(2024, 7, 1);
        R fresh = Session("1", "x", day, day);
        fresh.beizhu = S("后加");
        return {Session("1", "x", day, day), fresh};
    }
    enum { kEqual = 3 };  // after equal ids and names, before an equal date and start
};

// Writes the table and checks that the returned size equals the bytes produced. The record count
// comes back through `count`.
template <class T>
QByteArray Block(const typename T::Table& t, int& count) {
    QByteArray bytes;
    const int written = t.WriteStream(bytes, count);
    EXPECT_EQ(written, bytes.size());
    return bytes;
}

// Inserts the samples through Put in the order they are listed, so sorted tables must sort them
// themselves.
template <class T>
typename T::Table Filled() {
    typename T::Table t;
    for (const auto& r : T::Samples()) T::Put(t, r);
    return t;
}

template <class T>
class ConstraintTable : public ::testing::Test {};

using Tables = ::testing::Types<Liantang, DayHuchi, DayNum, SubjectKepai, Quanxiao, WeekKejie, WeekWubie,
                                Jiange, JiankaoCishu, BanjiHuchi, Kepai, Changci>;
// Every typed test below runs once for each traits struct in Tables.
TYPED_TEST_SUITE(ConstraintTable, Tables);

TYPED_TEST(ConstraintTable, BlockRoundTripKeepsEveryOrder) {
    using T = TypeParam;
    const auto source = Filled<T>();
    int count = -1;
    const QByteArray bytes = Block<T>(source, count);
    // The count written to the block must equal the number of records the table holds.
    EXPECT_EQ(count, source.Count());

    typename T::Table read;
    T::Put(read, T::One());  // reading replaces what the table held
    ASSERT_TRUE(read.ReadStream(BlockSource::Of(bytes, count)));
    // All orders are compared, not only Items(), so a read that failed to rebuild a secondary
    // order would show here.
    EXPECT_EQ(Text(T::Orders(read)), Text(T::Orders(source)));
}

// Records are encoded straight into a block in reverse sample order, without going through a
// table. The block is therefore not in the table's sorted order.
TYPED_TEST(ConstraintTable, UnsortedBlockIsPlacedOrSorted) {
    using T = TypeParam;
    const auto sorted = Filled<T>();
    QList<typename T::R> reversed = T::Samples();
    std::reverse(reversed.begin(), reversed.end());
    BlockWriter w;
    for (const auto& r : reversed) T::Encode(w, r);
    const QByteArray bytes = w.Take();

    typename T::Table read;
    // The count passed is the number of records encoded, 3 or 4 depending on the table.
    ASSERT_TRUE(read.ReadStream(BlockSource::Of(bytes, static_cast<int32_t>(reversed.size()))));
    if (T::kPlaced) {
        EXPECT_EQ(Text(T::Orders(read)), Text(Dumps(reversed)));  // the block's order, kept
    } else {
        EXPECT_EQ(Text(T::Orders(read)), Text(T::Orders(sorted)));  // every order rebuilt
    }
}

TYPED_TEST(ConstraintTable, OneRecordBytes) {
    using T = TypeParam;
    typename T::Table t;
    T::Put(t, T::One());
    int count = 0;
    // The size must match OneBytes exactly, so any change to a field's encoding shows up here.
    EXPECT_EQ(Block<T>(t, count).size(), T::OneBytes());
    EXPECT_EQ(count, 1);
}

TYPED_TEST(ConstraintTable, EqualKeyPlacement) {
    using T = TypeParam;
    // Structured binding of the pair: `old` is put first and `fresh` second.
    const auto [old, fresh] = T::EqualKeys();
    typename T::Table t;
    T::Put(t, old);
    T::Put(t, fresh);
    // A refused second record must leave only the old one in the main order.
    if (T::kEqual == 2) {
        ASSERT_EQ(t.Count(), 1);
        EXPECT_EQ(Text(T::Orders(t).front()), Text(QStringList{Dump(old)}));
        return;
    }
    ASSERT_EQ(t.Count(), 2);
    const QStringList before{Dump(fresh), Dump(old)};
    const QStringList after{Dump(old), Dump(fresh)};
    const QList<QStringList> orders = T::Orders(t);
    for (qsizetype i = 0; i < orders.size(); ++i) {
        // kEqual 0 puts the new record first in every order, and kEqual 1 puts it after in every
        // order. kEqual 3 puts it first only in the last order; for Changci that is the third
        // order, index 2.
        const bool newFirst = T::kEqual == 0 || (T::kEqual == 3 && i == orders.size() - 1);
        EXPECT_EQ(Text(orders[i]), Text(newFirst ? before : after)) << "order " << i;
    }
}

TYPED_TEST(ConstraintTable, DamagedBlockFailsWithoutCrash) {
    using T = TypeParam;
    const auto source = Filled<T>();
    int count = 0;
    const QByteArray bytes = Block<T>(source, count);

    // Cut anywhere: the last record cannot be read whole.
    for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
        const QByteArray shortBlock = bytes.left(cut);
        typename T::Table t;
        EXPECT_FALSE(t.ReadStream(BlockSource::Of(shortBlock, count))) << "cut at " << cut;
        EXPECT_LE(t.Count(), count);
    }
    // A count the block cannot hold is refused before anything is read.
    typename T::Table t;
    T::Put(t, T::One());
    const auto before = T::Orders(t);
    // 0x7FFFFFFF records cannot fit in the block, so the read must fail with the One() record
    // still in place.
    EXPECT_FALSE(t.ReadStream(BlockSource::Of(bytes, 0x7FFFFFFF)));
    EXPECT_EQ(Text(T::Orders(t)), Text(before));
    // An inverted range or a negative count reads nothing and succeeds.
    EXPECT_TRUE(t.ReadStream(BlockSource{bytes, 10, 5, count}));
    EXPECT_TRUE(t.ReadStream(BlockSource::Of(bytes, -1)));
    // Neither no-op read may disturb the One() record.
    EXPECT_EQ(Text(T::Orders(t)), Text(before));
    // A block lying past the end of the file.
    EXPECT_FALSE(t.ReadStream(BlockSource{bytes, 0, bytes.size(), count}));
    // Count 0 reads nothing and empties the table.
    EXPECT_TRUE(t.ReadStream(BlockSource::Of(bytes, 0)));
    EXPECT_EQ(t.Count(), 0);
}

// One() is not among the samples, so removing it must fail and change no order. Then the first
// sample is removed and must vanish from every order.
TYPED_TEST(ConstraintTable, RemoveTakesOneRecordFromEveryOrderAndAnAbsentKeyNothing) {
    using T = TypeParam;
    auto t = Filled<T>();
    const auto before = T::Orders(t);
    EXPECT_FALSE(T::Remove(t, T::One()));
    EXPECT_EQ(Text(T::Orders(t)), Text(before));

    const auto gone = T::Samples().front();
    ASSERT_TRUE(T::Remove(t, gone));
    for (const QStringList& order : T::Orders(t)) {
        // Every order is measured against the size of the first order before removal, so all
        // orders must shrink by exactly one.
        EXPECT_EQ(order.size(), before.front().size() - 1);
        EXPECT_FALSE(order.contains(Dump(gone))) << Text(order);
    }
}

// On an empty table, GetAt at -1 and at 0 must give a default-constructed record. The block
// written must be empty with a count of 0.
TYPED_TEST(ConstraintTable, EmptyTableFindsNothingAndGettersGiveDefaults) {
    using T = TypeParam;
    typename T::Table t;
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(Dump(t.GetAt(-1)), Dump(typename T::R{}));
    EXPECT_EQ(Dump(t.GetAt(0)), Dump(typename T::R{}));
    int count = -1;
    EXPECT_TRUE(Block<T>(t, count).isEmpty());
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace quorvan
