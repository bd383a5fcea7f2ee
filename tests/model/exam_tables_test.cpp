/*
 * Tests XiangmuInfoTable, KaochangInfoTable and KaochangBanjiTable, each of which keeps its
 * records in several sorted orders at once, together with their block streams. The helpers build
 * records from plain text and print an order as one string, so a single compare checks both the
 * sort and the tie order. Texts compare by UTF-16 code unit. Finders return an index into one
 * named order or -1, and getters return a default record for a missing key or an out-of-range
 * index. Block tests check byte counts and offsets with worked sums, round trips in both mark
 * forms, and what a table holds after a damaged read.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "model/block_io.h"
#include "model/kaochang_banji_table.h"
#include "model/kaochang_info_table.h"
#include "model/xiangmu_info_table.h"
#include "stores_test_util.h"
#include "test_text.h"

namespace quorvan {
namespace {

using testing::SameDate;
using testing::ToLegacyMarks;

// Sets fields one by one, so sdt and edt keep their default values.
jgXiangmuInfo Item(const char* id, const char* name, const char* changci, const char* subject = "") {
    jgXiangmuInfo r;
    r.id = S(id);
    r.name = S(name);
    r.changci = S(changci);
    r.subject = S(subject);
    return r;
}

jgKaochangInfo Room(const char* id, const char* name, int32_t renshu = 0) { return {renshu, S(id), S(name)}; }

// The room given here lands in kaochang, which Seats prints first.
jgKaochang_Banji Seat(const char* room, const char* banji, int32_t renshu = 0) {
    return {renshu, S(room), S(banji)};
}

// "id/name" of each item of an order.
QString Items(const QList<jgXiangmuInfo>& list) {
    QStringList out;
    for (const auto& r : list) out << r.id + u'/' + r.name;
    return out.join(u' ');
}

QString Rooms(const QList<jgKaochangInfo>& list) {
    QStringList out;
    for (const auto& r : list) out << r.id + u'/' + r.name;
    return out.join(u' ');
}

QString Seats(const QList<jgKaochang_Banji>& list) {
    QStringList out;
    for (const auto& r : list) out << r.kaochang + u'/' + r.banji + u'/' + QString::number(r.renshu);
    return out.join(u' ');
}

TEST(XiangmuInfoTable, ByIdAndNameAfterEqualsBySessionBefore) {
    XiangmuInfoTable t;
    AddXiangmuInfo(t, Item("001", "语文", "01"));
    AddXiangmuInfo(t, Item("000", "数学", "01"));
    AddXiangmuInfo(t, Item("002", "语文", "00"));
    AddXiangmuInfo(t, Item("001", "英语", "01"));
    // Equal keys keep the order they were added in ItemsById and ItemsByName, but stand newest
    // first in ItemsBySession. For example, id 001 lists 语文 (added first) before 英语, while session
    // 01 lists 英语, 数学, 语文, the last added first.
    EXPECT_EQ(Items(t.ItemsById()), S("000/数学 001/语文 001/英语 002/语文"));
    // Names sort by code unit: 数 < 英 < 语.
    EXPECT_EQ(Items(t.ItemsByName()), S("000/数学 001/英语 001/语文 002/语文"));
    EXPECT_EQ(Items(t.ItemsBySession()), S("002/语文 001/英语 000/数学 001/语文"));
    // 语文 spans indexes 2 and 3 of ItemsByName, and session 01 spans indexes 1 to 3 of
    // ItemsBySession.
    EXPECT_EQ(FindXiangmuInfoNameFirst(t, S("语文")), 2);
    EXPECT_EQ(FindXiangmuInfoNameLast(t, S("语文")), 3);
    EXPECT_EQ(FindXiangmuInfoSessionFirst(t, S("01")), 1);
    EXPECT_EQ(FindXiangmuInfoSessionLast(t, S("01")), 3);
    EXPECT_EQ(GetXiangmuInfoSessionAt(t, 0).id, S("002"));
    EXPECT_EQ(FindXiangmuInfoSessionFirst(t, S("02")), -1);
}

TEST(XiangmuInfoTable, RemoveTakesTheItemOutOfEveryOrderAndAbsentIdsChangeNothing) {
    XiangmuInfoTable t;
    AddXiangmuInfo(t, Item("000", "语文", "01"));
    AddXiangmuInfo(t, Item("001", "语文", "01"));
    AddXiangmuInfo(t, Item("002", "数学", "01"));
    // An absent id changes nothing and leaves all three records.
    EXPECT_FALSE(RemoveXiangmuInfo(t, S("009")));
    EXPECT_EQ(t.Count(), 3);
    EXPECT_TRUE(RemoveXiangmuInfo(t, S("001")));
    EXPECT_EQ(Items(t.ItemsById()), S("000/语文 002/数学"));
    EXPECT_EQ(Items(t.ItemsByName()), S("002/数学 000/语文"));
    EXPECT_EQ(Items(t.ItemsBySession()), S("002/数学 000/语文"));
    EXPECT_EQ(FindXiangmuInfoById(t, S("001")), -1);
    // A missing id yields an empty record whose sdt status is kInvalid.
    const jgXiangmuInfo none = GetXiangmuInfoById(t, S("001"));
    EXPECT_TRUE(none.id.isEmpty());
    EXPECT_EQ(none.sdt.status, OleDate::kInvalid);
    EXPECT_TRUE(GetXiangmuInfoAt(t, 2).id.isEmpty());
    // Emptying clears every order along with the count.
    EXPECT_TRUE(EmptyXiangmuInfoTable(t, 0));
    EXPECT_EQ(t.Count(), 0);
    EXPECT_TRUE(t.ItemsBySession().isEmpty());
}

TEST(XiangmuInfoTable, TextsCompareByCodeUnits) {
    XiangmuInfoTable t;
    for (const char* id : {"9", "a", "10", "B"}) AddXiangmuInfo(t, Item(id, "", ""));
    // '1' < '9' < 'B' < 'a' as UTF-16 units, so "10" sorts before "9" and upper case before lower
    // case.
    EXPECT_EQ(Items(t.ItemsById()), S("10/ 9/ B/ a/"));
}

TEST(XiangmuInfoBlock, EmptyTextsAreMarksAloneAndDatesRoundTrip) {
    XiangmuInfoTable t;
    AddXiangmuInfo(t, jgXiangmuInfo{});
    jgXiangmuInfo timed = Item("001", "期中语文", "00", "003");
    timed.sdt = OleDate::FromDate(2010, 1, 1, 8, 30);
    timed.edt = OleDate::Null();
    AddXiangmuInfo(t, timed);
    QByteArray bytes;
    int count = 0;
    // 136 bytes. The default record has four empty texts (32 mark bytes) plus 24 more bytes, 56 in
    // all. The timed record has the same 32 + 24 plus twelve code units at 2 bytes each ("001" 3,
    // 期中语文 4, "00" 2, "003" 3).
    EXPECT_EQ(WriteXiangmuInfoStream(t, bytes, count), 56 + 4 * 8 + 2 * (3 + 4 + 2 + 3) + 24);
    EXPECT_EQ(count, 2);
    // Each empty text of the default record is a start mark followed directly by an end mark.
    EXPECT_EQ(bytes.left(32), QByteArray::fromHex("f6009e009c00e400").repeated(4));
    // The default record's first date stores kInvalid as a little-endian 32-bit number 8 bytes
    // after its texts.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 32 + 8), OleDate::kInvalid);

    const QByteArray legacy = ToLegacyMarks(bytes);
    for (const BlockSource& source :
         {BlockSource::Of(bytes, count), BlockSource::Of(legacy, count, TextMarks::Legacy())}) {
        XiangmuInfoTable back;
        // The 777 record must be replaced, so the count is exactly 2 after reading.
        AddXiangmuInfo(back, Item("777", "", ""));
        ASSERT_TRUE(ReadXiangmuInfoStream(source, back));
        ASSERT_EQ(back.Count(), 2);
        for (int i = 0; i < 2; ++i) {
            const jgXiangmuInfo a = GetXiangmuInfoAt(t, i);
            const jgXiangmuInfo b = GetXiangmuInfoAt(back, i);
            // Dates compare through SameDate; the invalid default, the set date and the null edt
            // must each survive.
            EXPECT_TRUE(SameDate(a.sdt, b.sdt) && SameDate(a.edt, b.edt)) << i;
            EXPECT_EQ(Items({a}), Items({b}));
            EXPECT_EQ(a.changci, b.changci);
            EXPECT_EQ(a.subject, b.subject);
        }
        // Reading must rebuild the session order, newest first, just as it was written.
        EXPECT_EQ(Items(back.ItemsBySession()), Items(t.ItemsBySession()));
    }
}

TEST(KaochangInfoTable, DuplicateIdsReplaceAndNames) {
    KaochangInfoTable t;
    AddKaochangInfo(t, Room("001", "一号"));
    AddKaochangInfo(t, Room("000", "二号"));
    AddKaochangInfo(t, Room("001", "三号"));
    // Duplicate ids are kept side by side, the older one first.
    EXPECT_EQ(Rooms(t.ItemsById()), S("000/二号 001/一号 001/三号"));
    // The id finder may land anywhere in the run of 001, so only a lower bound is checked.
    EXPECT_GE(FindKaochangInfoById(t, S("001")), 1);
    // Each remove takes out one duplicate and keeps ItemsByName in step; the third remove finds
    // nothing.
    EXPECT_TRUE(RemoveKaochangInfo(t, S("001")));
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.ItemsByName().size(), 2);
    EXPECT_TRUE(RemoveKaochangInfo(t, S("001")));
    EXPECT_FALSE(RemoveKaochangInfo(t, S("001")));
    EXPECT_EQ(Rooms(t.ItemsById()), S("000/二号"));

    AddKaochangInfo(t, Room("005", "A楼"));
    // The record is found by id and the name order is sorted again, so A楼 now comes before Z楼.
    EXPECT_TRUE(ReplaceKaochangInfo(t, Room("000", "Z楼", 40)));
    EXPECT_EQ(Rooms(t.ItemsById()), S("000/Z楼 005/A楼"));
    EXPECT_EQ(Rooms(t.ItemsByName()), S("005/A楼 000/Z楼"));
    EXPECT_EQ(GetKaochangInfoById(t, S("000")).renshu, 40);
    // An unknown id is not added by a replace.
    EXPECT_FALSE(ReplaceKaochangInfo(t, Room("009", "新")));
    // For a name no record has, both finders return 2 rather than -1; here that is both the count
    // and the place where 新 would sort, after A楼 and Z楼.
    EXPECT_EQ(FindKaochangInfoByName(t, S("新")), 2);
    EXPECT_EQ(FindKaochangInfoByNameLast(t, S("新")), 2);
    // A missing id and a negative index both give the default record.
    EXPECT_EQ(GetKaochangInfoById(t, S("404")), jgKaochangInfo{});
    EXPECT_EQ(GetKaochangInfoAt(t, -1), jgKaochangInfo{});
}

TEST(KaochangBanjiTable, EqualPairsStandNewestFirstInBothOrders) {
    KaochangBanjiTable t;
    AddKaochangBanji(t, Seat("001", "初一2", 1));
    AddKaochangBanji(t, Seat("002", "初一1", 2));
    AddKaochangBanji(t, Seat("001", "初一1", 3));
    AddKaochangBanji(t, Seat("001", "初一1", 4));
    // Within a room, classes sort by code unit (初一1 before 初一2), and the two 001/初一1 pairs stand
    // newest first, 4 before 3.
    EXPECT_EQ(Seats(t.ItemsByRoom()), S("001/初一1/4 001/初一1/3 001/初一2/1 002/初一1/2"));
    // Within a class, rooms sort 001 before 002.
    EXPECT_EQ(Seats(t.ItemsByClass()), S("001/初一1/4 001/初一1/3 002/初一1/2 001/初一2/1"));
    EXPECT_EQ(FindKaochangBanjiRoomFirst(t, S("001")), 0);
    EXPECT_EQ(FindKaochangBanjiRoomLast(t, S("001")), 2);
    EXPECT_EQ(FindKaochangBanjiClassFirst(t, S("初一1")), 0);
    EXPECT_EQ(FindKaochangBanjiClassLast(t, S("初一1")), 2);
    EXPECT_EQ(GetKaochangBanjiClassAt(t, 3).renshu, 1);
}

TEST(KaochangBanjiTable, PairFindersWalkTheRunOfTheSearchedKey) {
    KaochangBanjiTable t;
    // ItemsByRoom becomes 000/z, 001/a to 001/e, 002/a; ItemsByClass becomes 001/a, 002/a, then b
    // to e, then z.
    for (const char* banji : {"a", "b", "c", "d", "e"}) AddKaochangBanji(t, Seat("001", banji));
    AddKaochangBanji(t, Seat("000", "z"));
    AddKaochangBanji(t, Seat("002", "a"));
    struct Case {
        const char* room;
        const char* banji;
        int inRoom;   // position in the by-room order
        int inClass;  // position in the by-class order
    } cases[] = {
        {"001", "a", 1, 0}, {"001", "e", 5, 5},   {"001", "c", 3, 3},   {"000", "z", 0, 6},
        {"002", "a", 6, 1}, {"001", "z", -1, -1}, {"003", "a", -1, -1},
    };
    // FindKaochangBanji answers with a by-room index and FindKaochangBanjiByClass with a by-class
    // index. A room or class that appears only with other partners gives -1.
    for (const Case& c : cases) {
        EXPECT_EQ(FindKaochangBanji(t, S(c.room), S(c.banji)), c.inRoom) << c.room << c.banji;
        EXPECT_EQ(FindKaochangBanjiByClass(t, S(c.room), S(c.banji)), c.inClass) << c.room << c.banji;
    }
    // The room finder of the room table answers where the binary search meets the room.
    const int some = FindKaochangInfoById(t, S("001"));
    // Any index in the run from 1 to 5 is acceptable, so the result is bounded by the run's first
    // and last index.
    EXPECT_GE(some, FindKaochangBanjiRoomFirst(t, S("001")));
    EXPECT_LE(some, FindKaochangBanjiRoomLast(t, S("001")));
    EXPECT_EQ(GetKaochangInfoAt(t, some).kaochang, S("001"));
}

TEST(KaochangBanjiTable, RemovalTakesOneRecordFromBothOrders) {
    KaochangBanjiTable t;
    AddKaochangBanji(t, Seat("001", "a", 1));
    AddKaochangBanji(t, Seat("001", "a", 2));
    AddKaochangBanji(t, Seat("002", "a", 3));
    EXPECT_FALSE(RemoveKaochangBanji(t, Seat("003", "a")));
    EXPECT_EQ(t.Count(), 3);
    // renshu plays no part in the match, and each call removes one of the two 001/a records.
    EXPECT_TRUE(RemoveKaochangBanji(t, Seat("001", "a")));
    EXPECT_EQ(t.ItemsByRoom().size(), 2);
    EXPECT_EQ(t.ItemsByClass().size(), 2);
    EXPECT_TRUE(RemoveKaochangBanji(t, Seat("001", "a")));
    EXPECT_EQ(Seats(t.ItemsByRoom()), S("002/a/3"));
    EXPECT_EQ(Seats(t.ItemsByClass()), S("002/a/3"));
}

TEST(ExamRoomBlocks, RoundTripInTheOrderEachBlockIsWritten) {
    KaochangInfoTable rooms;
    AddKaochangInfo(rooms, Room("002", "二", 30));
    AddKaochangInfo(rooms, Room("001", "一", -1));
    QByteArray bytes;
    int count = 0;
    // 56 bytes: each record is two marked texts (16 mark bytes), four code units (8 bytes) and a
    // 4-byte renshu.
    EXPECT_EQ(WriteKaochangInfoStream(rooms, bytes, count), 2 * (16 + 8 + 4));
    // Bytes 4 to 9 hold "001", so the records are written in id order with the id first; the -1
    // renshu must also survive the legacy read.
    EXPECT_EQ(bytes.mid(4, 6), QByteArray("0\0000\0001\0", 6));
    KaochangInfoTable roomsBack;
    ASSERT_TRUE(
        ReadKaochangInfoStream(BlockSource::Of(ToLegacyMarks(bytes), count, TextMarks::Legacy()), roomsBack));
    EXPECT_EQ(roomsBack.ItemsById(), rooms.ItemsById());
    EXPECT_EQ(roomsBack.ItemsByName(), rooms.ItemsByName());

    KaochangBanjiTable seats;
    AddKaochangBanji(seats, Seat("002", "a", 5));
    AddKaochangBanji(seats, Seat("001", "b", 6));
    WriteKaochangBanjiStream(seats, bytes, count);
    EXPECT_EQ(bytes.mid(4, 2), QByteArray("a\0", 2));  // by class: the class first
    // Offset 14 is the 4-byte start mark, 2 bytes of "a", a 4-byte end mark and the next 4-byte
    // start mark, so in each record the room follows the class.
    EXPECT_EQ(bytes.mid(10 + 4, 6), QByteArray("0\0000\0002\0", 6));
    KaochangBanjiTable seatsBack;
    ASSERT_TRUE(ReadKaochangBanjiStream(BlockSource::Of(bytes, count), seatsBack));
    EXPECT_EQ(seatsBack.ItemsByRoom(), seats.ItemsByRoom());
    EXPECT_EQ(seatsBack.ItemsByClass(), seats.ItemsByClass());
}

TEST(ExamRoomBlocks, DamagedBlocksFailWithoutCrashing) {
    KaochangInfoTable rooms;
    AddKaochangInfo(rooms, Room("001", "一"));
    AddKaochangInfo(rooms, Room("002", "二"));
    QByteArray bytes;
    int count = 0;
    WriteKaochangInfoStream(rooms, bytes, count);
    // One byte short leaves the last renshu incomplete. left(22) stops two bytes into the end mark
    // of the first record's name, after 4 + 6 + 4 + 4 + 2 = 20 bytes.
    const QByteArray cutNumber = bytes.left(bytes.size() - 1);
    const QByteArray cutMark = bytes.left(22);
    struct Case {
        const char* name;
        BlockSource source;
        bool ok;
        const char* ids;
    } cases[] = {
        {"cut inside the last number", BlockSource::Of(cutNumber, 2), false, "001/一"},
        {"cut inside an end mark", BlockSource::Of(cutMark, 1), false, ""},
        {"count beyond the block", BlockSource::Of(bytes, 3), false, "777/x"},
        {"huge count", BlockSource::Of(bytes, 0x7fffffff), false, "777/x"},
        {"block outside the file", {bytes, 2, bytes.size() + 7, 2}, false, "777/x"},
        {"inverted range", {bytes, 9, 8, 2}, true, "777/x"},
        {"negative count", BlockSource::Of(bytes, -1), true, "777/x"},
        {"count 0 empties", BlockSource::Of(bytes, 0), true, ""},
    };
    // A read that starts clears the 777 record: the cut number keeps the first record it read, and
    // the cut mark leaves the table empty. Refused reads leave 777/x in place.
    for (const Case& c : cases) {
        KaochangInfoTable t;
        AddKaochangInfo(t, Room("777", "x"));
        EXPECT_EQ(ReadKaochangInfoStream(c.source, t), c.ok) << c.name;
        EXPECT_EQ(Rooms(t.ItemsById()), S(c.ids)) << c.name;
        // ItemsByName must hold as many records as Count after every outcome.
        EXPECT_EQ(t.ItemsByName().size(), t.Count()) << c.name;
    }
    XiangmuInfoTable items;
    // Reading a block with the wrong reader, or with legacy marks on standard bytes, must fail.
    EXPECT_FALSE(ReadXiangmuInfoStream(BlockSource::Of(bytes, 1), items));  // a room block read as items
    KaochangBanjiTable seats;
    EXPECT_FALSE(ReadKaochangBanjiStream(BlockSource::Of(bytes, 2, TextMarks::Legacy()), seats));
}

}  // namespace
}  // namespace quorvan
