// The room table: four orders, the rooms of a kind, the numbering rule and block 10.

#include "model/jiaoshi_banji_table.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// num is the kind's room count, which Sample uses as the highest room number.
jgJiaoshiInfo Kind(const char* id, const char* name, const char* shortName, int32_t rooms) {
    return {rooms, S(id), S(name), S(shortName)};
}

// The kind is the first three characters of the id and the short name is empty, so single rooms
// need no kind record.
jgJiaoshiBanjiInfo Room(const char* id, const char* name, int32_t capacity = 0) {
    return {capacity, S(id), S(name), QString(), S(id).left(3)};
}

// Joins id, full name, short name, kind and capacity with bars so that whole rooms compare as one
// text.
QString Dump(const jgJiaoshiBanjiInfo& r) {
    return QStringList{r.id, r.quancheng, r.Jiancheng, r.jiaoshi, QString::number(r.num)}.join(u'|');
}

// The kind, id, name and display orders, as dumps.
QList<QStringList> Orders(const JiaoshiBanjiTable& t) {
    // Every order holds the same Count() rooms, so one index walks all four.
    QList<QStringList> out(4);
    for (int i = 0; i < t.Count(); ++i) {
        out[0] << Dump(GetRoomAt(t, i));
        out[1] << Dump(GetRoomByIdAt(t, i));
        out[2] << Dump(t.GetByNameAt(i));
        out[3] << Dump(GetRoomDisplayAt(t, i));
    }
    return out;
}

QStringList KindOrderIds(const JiaoshiBanjiTable& t) {
    QStringList out;
    for (int i = 0; i < t.Count(); ++i) out << GetRoomAt(t, i).id;
    return out;
}

// Returns the number of bytes written.
int Write(const JiaoshiBanjiTable& t, QByteArray& bytes, int& count) {
    return WriteRoomStream(t, bytes, count);
}

class JiaoshiBanjiTableTest : public testing::Test {
  protected:
    // The display order and the pinyin finders depend on this data.
    void SetUp() override { testutil::LoadShippedPinyin(); }

    // Kind 001 with twelve rooms, inserted last to first, between one room of kind 000 and one of 002.
    static JiaoshiBanjiTable Sample() {
        JiaoshiBanjiTable t;
        InsertRoom(t, Room("00201", "机房(1)"));
        const jgJiaoshiInfo lab = Kind("001", "实验室", "实验", 12);
        // Counting down inserts the kind's rooms in reverse, so the test shows that the kind order
        // does not follow insertion.
        for (int i = lab.num; i >= 1; --i) InsertRoom(t, RoomOfKind(lab, i));
        InsertRoom(t, Room("00001", "操场", 500));
        return t;
    }
};

TEST_F(JiaoshiBanjiTableTest, RoomsOfAKindAreNumberedAndStandTogetherInIdOrder) {
    const JiaoshiBanjiTable t = Sample();
    // Expected kind order: 00001, 00101 to 00112, then 00201, fourteen rooms in all.
    QStringList expected{S("00001")};
    for (const char* n : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}) {
        expected << S("001") + S(n);
    }
    expected << S("00201");
    EXPECT_EQ(KindOrderIds(t), expected);
    EXPECT_EQ(FindRoomOfKindFirst(t, S("001")), 1);
    EXPECT_EQ(FindRoomOfKindLast(t, S("001")), 12);
    // FindRoomOfKind may return any room of the kind, so the test checks only its range.
    const int some = FindRoomOfKind(t, S("001"));
    EXPECT_TRUE(some >= 1 && some <= 12);
    EXPECT_EQ(FindRoomOfKindFirst(t, S("002")), 13);
    EXPECT_EQ(FindRoomOfKindLast(t, S("002")), 13);
    EXPECT_EQ(FindRoomOfKindFirst(t, S("003")), -1);
    EXPECT_EQ(FindRoomOfKindLast(t, S("003")), -1);

    // RoomOfKind adds the bracketed number to both names, sets the kind id and leaves the capacity
    // at 0.
    const jgJiaoshiBanjiInfo twelfth = GetRoomById(t, S("00112"));
    EXPECT_EQ(Dump(twelfth), S("00112|实验室(12)|实验(12)|001|0"));
    // The absent id 00113, index 14 of fourteen rooms and index -1 all give the empty room.
    EXPECT_EQ(Dump(GetRoomById(t, S("00113"))), Dump(jgJiaoshiBanjiInfo{}));
    EXPECT_EQ(Dump(GetRoomByIdAt(t, 14)), Dump(jgJiaoshiBanjiInfo{}));
    EXPECT_EQ(Dump(GetRoomAt(t, -1)), Dump(jgJiaoshiBanjiInfo{}));
}

TEST_F(JiaoshiBanjiTableTest, EqualNamesAndRepeatedIdsKeepTheirPlaces) {
    JiaoshiBanjiTable t;
    InsertRoom(t, Room("00102", "同名", 1));
    InsertRoom(t, Room("00101", "同名", 2));
    InsertRoom(t, Room("00103", "章", 3));
    InsertRoom(t, Room("00104", "张", 4));
    // The two 同名 rooms share a key and keep insertion order, so 00102, inserted first, comes
    // first.
    EXPECT_EQ(FindRoomNameFirst(t, S("同名")), 0);
    EXPECT_EQ(FindRoomNameLast(t, S("同名")), 1);
    EXPECT_EQ(t.GetByNameAt(0).id, S("00102"));
    // Searching 张 or 章 finds the same range 2 to 3, so the key is the reading; 00103, inserted
    // before 00104, comes first.
    EXPECT_EQ(FindRoomPinyinFirst(t, S("张")), 2);
    EXPECT_EQ(FindRoomPinyinLast(t, S("章")), 3);
    EXPECT_EQ(GetRoomDisplayAt(t, 2).id, S("00103"));

    ASSERT_TRUE(RemoveRoom(t, S("00101")));
    ASSERT_TRUE(RemoveRoom(t, S("00104")));
    for (const QStringList& order : Orders(t)) {
        QStringList ids;
        for (const QString& d : order) ids << d.section(u'|', 0, 0);
        ids.sort();
        EXPECT_EQ(ids, (QStringList{S("00102"), S("00103")}));
    }

    // A repeated id goes after the held room in the id order and before it in the kind order.
    InsertRoom(t, Room("00102", "后来", 5));
    // Only 00102 and 00103 remain, so index 1 in id order lies between them and index 0 in kind
    // order is ahead of both.
    EXPECT_EQ(GetRoomByIdAt(t, 1).quancheng, S("后来"));
    EXPECT_EQ(GetRoomAt(t, 0).quancheng, S("后来"));
}

TEST_F(JiaoshiBanjiTableTest, AbsentIdsChangeNothingAndSelfCopyIsHarmless) {
    JiaoshiBanjiTable t = Sample();
    const auto before = Orders(t);
    EXPECT_FALSE(RemoveRoom(t, S("00113")));
    CopyJiaoshiBanjiTable(t, t);
    EXPECT_EQ(Orders(t), before);
    const JiaoshiBanjiTable clone = CloneJiaoshiBanjiTable(t);
    EXPECT_EQ(Orders(clone), before);
}

TEST_F(JiaoshiBanjiTableTest, BlockRoundTripRestoresEveryOrder) {
    const JiaoshiBanjiTable t = Sample();
    QByteArray bytes;
    int count = 0;
    const int written = Write(t, bytes, count);
    EXPECT_EQ(written, bytes.size());
    EXPECT_EQ(count, 14);
    JiaoshiBanjiTable back;
    // This room must be gone after the read, because reading replaces the table's contents.
    InsertRoom(back, Room("00901", "旧"));
    ASSERT_TRUE(ReadRoomStream(BlockSource::Of(bytes, count), back));
    EXPECT_EQ(Orders(back), Orders(t));
    EXPECT_TRUE(back == t);

    // One room: four marked texts and the capacity.
    JiaoshiBanjiTable one;
    InsertRoom(one, Room("00001", "操场", 500));
    Write(one, bytes, count);
    // Texts cost 8 bytes plus 2 per unit: 00001 has 5 units, 操场 2, the empty short name 0 and kind
    // 000 3; 4 bytes of capacity follow.
    EXPECT_EQ(bytes.size(), 8 * 4 + 2 * (5 + 2 + 0 + 3) + 4);
    // 500 is 0x1f4, stored little-endian.
    EXPECT_EQ(bytes.right(4).toHex(), QByteArray("f4010000"));

    JiaoshiBanjiTable empty;
    EXPECT_EQ(Write(empty, bytes, count), 0);
    EXPECT_EQ(count, 0);
    // Reading zero records succeeds and empties back, which held fourteen rooms.
    EXPECT_TRUE(ReadRoomStream(BlockSource::Of(bytes, 0), back));
    EXPECT_EQ(back.Count(), 0);
}

TEST_F(JiaoshiBanjiTableTest, DamagedBlocksKeepTheRoomsReadBefore) {
    const JiaoshiBanjiTable t = Sample();
    QByteArray bytes;
    int count = 0;
    Write(t, bytes, count);
    testutil::ExpectDamagedBlocksRefused(
        t, bytes, count, [](JiaoshiBanjiTable& x, const BlockSource& s) { return ReadRoomStream(s, x); },
        [](const JiaoshiBanjiTable& x, int& n) {
            QByteArray out;
            Write(x, out, n);
            return out;
        });

    // Five rooms of which the fifth lacks its fourth text: four rooms and a failure.
    BlockWriter w;
    // The fifth record writes its capacity where its kind text belongs, so reading fails after
    // four good rooms, which stay in every order.
    for (int i = 0; i < 4; ++i) JiaoshiBanjiTable::WriteRecord(w, GetRoomByIdAt(t, i));
    const jgJiaoshiBanjiInfo fifth = GetRoomByIdAt(t, 4);
    w.Text(fifth.id);
    w.Text(fifth.quancheng);
    w.Text(fifth.Jiancheng);
    w.Int32(fifth.num);
    const QByteArray damaged = w.Take();
    JiaoshiBanjiTable back;
    EXPECT_FALSE(ReadRoomStream(BlockSource::Of(damaged, 5), back));
    EXPECT_EQ(back.Count(), 4);
    EXPECT_EQ(KindOrderIds(back).size(), 4);
}

TEST(RoomOfKind, NumbersBelowTenTakeALeadingZero) {
    const jgJiaoshiInfo kind = Kind("003", "实验室", "", 0);
    // Numbers below ten get a leading zero so the id has five characters; 123 is simply appended,
    // giving six.
    EXPECT_EQ(RoomOfKind(kind, 1).id, S("00301"));
    EXPECT_EQ(RoomOfKind(kind, 9).id, S("00309"));
    EXPECT_EQ(RoomOfKind(kind, 10).id, S("00310"));
    EXPECT_EQ(RoomOfKind(kind, 123).id, S("003123"));
    // With an empty short name, the short name is only the bracketed number.
    EXPECT_EQ(RoomOfKind(kind, 2).Jiancheng, S("(2)"));
}

}  // namespace
}  // namespace quorvan
