/*
 * Tests three link tables and their block streams. Each table keeps its records in several sorted
 * lists at once, read through the ItemsBy accessors, and Add and Remove must keep every list in
 * step. The Find helpers return an index into one of those lists, or -1, and the Get helpers
 * return the record at an index, or a default record when the index is out of range. The block
 * tests write a table with a Write...Stream call, which returns the byte count and sets the record
 * count. They then read it back through BlockSource into a fresh table in standard and legacy
 * marks, and feed in damaged sources to check what the table holds afterwards.
 */
#include <gtest/gtest.h>

#include "model/block_io.h"
#include "model/kaochang_teacher_table.h"
#include "model/xiangmu_kaochang_table.h"
#include "model/xiangmu_teacher_table.h"
#include "stores_test_util.h"
#include "test_text.h"

namespace quorvan {
namespace {

using testing::ToLegacyMarks;

// n defaults to 1 and is the number ItemRooms prints as the fourth part.
jgXiangmu_Kaochang ItemRoom(const char* changci, const char* xiangmu, const char* kaochang, int32_t n = 1) {
    return {n, S(changci), S(xiangmu), S(kaochang)};
}

jgXiangmu_Teacher ItemTeacher(const char* xiangmu, const char* teacher) { return {S(xiangmu), S(teacher)}; }

jgKaochang_Teacher Duty(const char* changci, const char* kaochang, const char* xiangmu, const char* teacher) {
    return {S(changci), S(kaochang), S(xiangmu), S(teacher)};
}

// Joins each record's text with spaces, so a whole order is checked with one string compare.
template <class R, class F>
QString Join(const QList<R>& list, F text) {
    QStringList out;
    for (const R& r : list) out << text(r);
    return out.join(u' ');
}

QString ItemRooms(const QList<jgXiangmu_Kaochang>& list) {
    return Join(list, [](const jgXiangmu_Kaochang& r) {
        return r.changci + u'/' + r.xiangmu + u'/' + r.kaochang + u'/' + QString::number(r.teacher_num);
    });
}

QString ItemTeachers(const QList<jgXiangmu_Teacher>& list) {
    return Join(list, [](const jgXiangmu_Teacher& r) { return r.xiangmu + u'/' + r.teacher; });
}

QString Duties(const QList<jgKaochang_Teacher>& list) {
    return Join(list, [](const jgKaochang_Teacher& r) {
        return r.changci + u'/' + r.kaochang + u'/' + r.xiangmu + u'/' + r.teacher;
    });
}

TEST(XiangmuKaochangTable, ThreeOrdersAndRemovalBySessionAndRoom) {
    XiangmuKaochangTable t;
    AddXiangmuKaochang(t, ItemRoom("s1", "i2", "r1", 2));
    AddXiangmuKaochang(t, ItemRoom("s1", "i1", "r2", 3));
    AddXiangmuKaochang(t, ItemRoom("s2", "i3", "r1", 4));
    EXPECT_EQ(ItemRooms(t.ItemsByItem()), S("s1/i1/r2/3 s1/i2/r1/2 s2/i3/r1/4"));
    EXPECT_EQ(ItemRooms(t.ItemsByRoom()), S("s1/i2/r1/2 s2/i3/r1/4 s1/i1/r2/3"));
    EXPECT_EQ(ItemRooms(t.ItemsBySession()), S("s1/i2/r1/2 s1/i1/r2/3 s2/i3/r1/4"));
    // Matching uses session and room only: "any" as the item still finds s1/r2, while s2/r2 has no
    // record.
    EXPECT_TRUE(FindXiangmuKaochang(ItemRoom("s1", "any", "r2"), t));
    EXPECT_FALSE(FindXiangmuKaochang(ItemRoom("s2", "i1", "r2"), t));
    EXPECT_EQ(FindXiangmuKaochangSessionRoom(t, S("s2"), S("r1")), 2);
    // These give the first and last index of the r1 run in ItemsByRoom: s1/i2 at 0 and s2/i3 at 1.
    EXPECT_EQ(FindXiangmuKaochangRoomFirst(t, S("r1")), 0);
    EXPECT_EQ(FindXiangmuKaochangRoomLast(t, S("r1")), 1);
    EXPECT_EQ(FindXiangmuKaochangItemFirst(t, S("i9")), -1);
    // Index 2 of ItemsByRoom is s1/i1/r2; index 3 is past the three records, so a default record
    // comes back.
    EXPECT_EQ(GetXiangmuKaochangRoomAt(t, 2).xiangmu, S("i1"));
    EXPECT_EQ(GetXiangmuKaochangSessionAt(t, 3), jgXiangmu_Kaochang{});

    // Another item in the right session and room: the stored record goes, and comes back in the argument.
    jgXiangmu_Kaochang asked = ItemRoom("s1", "other", "r1", 0);
    EXPECT_TRUE(RemoveXiangmuKaochang(t, asked));
    EXPECT_EQ(asked, ItemRoom("s1", "i2", "r1", 2));
    // The removed record leaves all three orders, not only the one searched.
    EXPECT_EQ(ItemRooms(t.ItemsByItem()), S("s1/i1/r2/3 s2/i3/r1/4"));
    EXPECT_EQ(ItemRooms(t.ItemsByRoom()), S("s2/i3/r1/4 s1/i1/r2/3"));
    EXPECT_EQ(ItemRooms(t.ItemsBySession()), S("s1/i1/r2/3 s2/i3/r1/4"));

    jgXiangmu_Kaochang absent = ItemRoom("s3", "i1", "r2", 7);
    // With no match, the argument keeps its own values and the count stays at 2.
    EXPECT_FALSE(RemoveXiangmuKaochang(t, absent));
    EXPECT_EQ(absent, ItemRoom("s3", "i1", "r2", 7));
    EXPECT_EQ(t.Count(), 2);
}

TEST(XiangmuTeacherTable, SamePairTwiceKeepsBothNewestFirst) {
    XiangmuTeacherTable t;
    AddXiangmuTeacher(t, ItemTeacher("i1", "t2"));
    AddXiangmuTeacher(t, ItemTeacher("i2", "t1"));
    AddXiangmuTeacher(t, ItemTeacher("i1", "t1"));
    jgXiangmu_Teacher older = ItemTeacher("i1", "t1");
    AddXiangmuTeacher(t, older);
    EXPECT_EQ(t.Count(), 4);
    // Both equal pairs are kept, and within i1 the pairs sort t1 before t2.
    EXPECT_EQ(ItemTeachers(t.ItemsByItem()), S("i1/t1 i1/t1 i1/t2 i2/t1"));
    EXPECT_EQ(ItemTeachers(t.ItemsByTeacher()), S("i1/t1 i1/t1 i2/t1 i1/t2"));
    // FindXiangmuTeacher answers with an index into ItemsByItem (i1/t2 is third there) and
    // FindXiangmuTeacherByTeacher with one into ItemsByTeacher (i2/t1 is third there).
    EXPECT_EQ(FindXiangmuTeacher(t, S("i1"), S("t2")), 2);
    EXPECT_EQ(FindXiangmuTeacherByTeacher(t, S("i2"), S("t1")), 2);
    EXPECT_EQ(FindXiangmuTeacher(t, S("i2"), S("t2")), -1);
    // i1 ends at index 2 by item; t2 starts at 3 and t1 ends at 2 by teacher.
    EXPECT_EQ(FindXiangmuTeacherItemLast(t, S("i1")), 2);
    EXPECT_EQ(FindXiangmuTeacherTeacherFirst(t, S("t2")), 3);
    EXPECT_EQ(FindXiangmuTeacherTeacherLast(t, S("t1")), 2);
    EXPECT_EQ(GetXiangmuTeacherByTeacherAt(t, 3), ItemTeacher("i1", "t2"));

    EXPECT_FALSE(RemoveXiangmuTeacher(t, ItemTeacher("i3", "t1")));
    // Only one of the two equal pairs goes, so each order still shows i1/t1 once.
    EXPECT_TRUE(RemoveXiangmuTeacher(t, ItemTeacher("i1", "t1")));
    EXPECT_EQ(ItemTeachers(t.ItemsByItem()), S("i1/t1 i1/t2 i2/t1"));
    EXPECT_EQ(ItemTeachers(t.ItemsByTeacher()), S("i1/t1 i2/t1 i1/t2"));
}

TEST(KaochangTeacherTable, LookupsBySessionAndTeacher) {
    KaochangTeacherTable t;
    AddKaochangTeacher(t, Duty("s1", "r1", "i1", "t1"));
    AddKaochangTeacher(t, Duty("s2", "r2", "i2", "t1"));
    AddKaochangTeacher(t, Duty("s3", "r1", "i3", "t1"));
    AddKaochangTeacher(t, Duty("s1", "r2", "i1", "t2"));
    // Counting on an empty table gives 0.
    EXPECT_EQ(CountKaochangTeacherOfTeacher(t, S("t1")), 3);
    EXPECT_EQ(CountKaochangTeacherOfTeacher(t, S("t2")), 1);
    EXPECT_EQ(CountKaochangTeacherOfTeacher(t, S("t3")), 0);
    EXPECT_EQ(CountKaochangTeacherOfTeacher(KaochangTeacherTable{}, S("t1")), 0);

    // The search matches session and teacher only, and the stored s2/r2/i2/t1 comes back from the
    // index it returns.
    const int at = FindKaochangTeacher(t, Duty("s2", "elsewhere", "other", "t1"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(GetKaochangTeacherAt(t, at), Duty("s2", "r2", "i2", "t1"));
    EXPECT_TRUE(ContainsKaochangTeacher(Duty("s3", "", "", "t1"), t));
    // t2 has a record only in s1, so it is busy there and free in s2.
    EXPECT_TRUE(IsTeacherBusyInSession(t, S("s1"), S("t2")));
    EXPECT_FALSE(IsTeacherBusyInSession(t, S("s2"), S("t2")));

    EXPECT_EQ(Duties(t.ItemsByRoom()), S("s3/r1/i3/t1 s1/r1/i1/t1 s2/r2/i2/t1 s1/r2/i1/t2"));  // newest first
    EXPECT_EQ(Duties(t.ItemsByTeacher()), S("s1/r1/i1/t1 s2/r2/i2/t1 s3/r1/i3/t1 s1/r2/i1/t2"));
    EXPECT_EQ(Duties(t.ItemsByItem()), S("s1/r1/i1/t1 s1/r2/i1/t2 s2/r2/i2/t1 s3/r1/i3/t1"));
    // r1's last index in ItemsByRoom is 1. i2 first appears at 2 in ItemsByItem, and that record's
    // teacher is t1.
    EXPECT_EQ(FindKaochangTeacherRoomLast(t, S("r1")), 1);
    EXPECT_EQ(FindKaochangTeacherItemFirst(t, S("i2")), 2);
    EXPECT_EQ(GetKaochangTeacherItemAt(t, 2).teacher, S("t1"));
    EXPECT_EQ(FindKaochangTeacherTeacherFirst(t, S("t2")), 3);
    // Index 4 is past the four records, so the default record is returned.
    EXPECT_EQ(GetKaochangTeacherTeacherAt(t, 4), jgKaochang_Teacher{});
    EXPECT_EQ(GetKaochangTeacherRoomAt(t, 0).changci, S("s3"));
}

TEST(KaochangTeacherTable, RemovalTakesTheStoredRecordOutOfAllFourOrders) {
    KaochangTeacherTable t;
    AddKaochangTeacher(t, Duty("s1", "r1", "i1", "t1"));
    AddKaochangTeacher(t, Duty("s2", "r1", "i2", "t1"));
    AddKaochangTeacher(t, Duty("s1", "r1", "i1", "t2"));
    // s3/t1 has no record, so nothing is removed and the count stays at 3.
    EXPECT_FALSE(RemoveKaochangTeacher(t, Duty("s3", "r1", "i1", "t1")));
    EXPECT_EQ(t.Count(), 3);
    // The room and item of the given record do not matter.
    EXPECT_TRUE(RemoveKaochangTeacher(t, Duty("s2", "", "", "t1")));
    // The two records left sort the same way in every order, so one string checks all four.
    const QString left = S("s1/r1/i1/t1 s1/r1/i1/t2");
    EXPECT_EQ(Duties(t.ItemsBySession()), left);
    EXPECT_EQ(Duties(t.ItemsByRoom()), left);
    EXPECT_EQ(Duties(t.ItemsByTeacher()), left);
    EXPECT_EQ(Duties(t.ItemsByItem()), left);
}

TEST(ExamLinkBlocks, RoundTripsInEveryMarkForm) {
    XiangmuKaochangTable rooms;
    AddXiangmuKaochang(rooms, ItemRoom("s1", "i2", "r1", 2));
    AddXiangmuKaochang(rooms, ItemRoom("s1", "i1", "r2", 3));
    XiangmuTeacherTable teachers;
    AddXiangmuTeacher(teachers, ItemTeacher("i2", "t1"));
    AddXiangmuTeacher(teachers, ItemTeacher("i1", "t1"));
    KaochangTeacherTable duties;
    AddKaochangTeacher(duties, Duty("s2", "r1", "i1", "t1"));
    AddKaochangTeacher(duties, Duty("s1", "", "", "t2"));

    QByteArray bytes;
    int count = 0;
    // 80 bytes: each of the two records has three marked texts at 8 mark bytes each, six UTF-16
    // code units at 2 bytes each, and a 4-byte number.
    EXPECT_EQ(WriteXiangmuKaochangStream(rooms, bytes, count), 2 * (3 * 8 + 2 * 6 + 4));
    // The start mark takes bytes 0 to 3, so bytes 4 to 7 are the UTF-16 text that the first record
    // begins with.
    EXPECT_EQ(bytes.mid(4, 4), QByteArray("i\0001\0", 4));  // by item: the first item first
    for (const TextMarks marks : {TextMarks::Standard(), TextMarks::Legacy()}) {
        // The first character of the start mark tells the two passes apart; the legacy pass reads
        // a copy converted by ToLegacyMarks.
        const bool legacy = marks.start[0] == u'<';
        XiangmuKaochangTable back;
        ASSERT_TRUE(ReadXiangmuKaochangStream(
            BlockSource::Of(legacy ? ToLegacyMarks(bytes) : bytes, count, marks), back));
        // All three orders must come back equal, not just the same set of records.
        EXPECT_EQ(back.ItemsByItem(), rooms.ItemsByItem());
        EXPECT_EQ(back.ItemsByRoom(), rooms.ItemsByRoom());
        EXPECT_EQ(back.ItemsBySession(), rooms.ItemsBySession());
    }

    // 48 bytes: two records, each with two marked texts (16 mark bytes) and four code units (8
    // bytes), and no number.
    EXPECT_EQ(WriteXiangmuTeacherStream(teachers, bytes, count), 2 * (2 * 8 + 2 * 4));
    XiangmuTeacherTable teachersBack;
    ASSERT_TRUE(ReadXiangmuTeacherStream(BlockSource::Of(ToLegacyMarks(bytes), count, TextMarks::Legacy()),
                                         teachersBack));
    EXPECT_EQ(teachersBack.ItemsByItem(), teachers.ItemsByItem());
    EXPECT_EQ(teachersBack.ItemsByTeacher(), teachers.ItemsByTeacher());

    // A record with empty room and item: four marked texts, the middle two marks alone.
    EXPECT_EQ(WriteKaochangTeacherStream(duties, bytes, count), 4 * 8 + 2 * 4 + 4 * 8 + 8 * 2);
    // Offset 12 lies past the s1 record's start mark, its two-unit session text and its end mark
    // (4 + 4 + 4), so the 16 bytes there are the empty room and item. The total is 32 + 16 for the
    // s2 record plus 32 + 8 for the s1 record, 88 bytes.
    EXPECT_EQ(bytes.mid(12, 16), QByteArray::fromHex("f6009e009c00e400").repeated(2));
    KaochangTeacherTable dutiesBack;
    // With only bytes and a count, Of reads back the marks that WriteKaochangTeacherStream wrote.
    ASSERT_TRUE(ReadKaochangTeacherStream(BlockSource::Of(bytes, count), dutiesBack));
    EXPECT_EQ(dutiesBack.ItemsBySession(), duties.ItemsBySession());
    EXPECT_EQ(dutiesBack.ItemsByItem(), duties.ItemsByItem());
}

TEST(ExamLinkBlocks, DamagedBlocksFailWithoutCrashing) {
    KaochangTeacherTable duties;
    AddKaochangTeacher(duties, Duty("s1", "r1", "i1", "t1"));
    AddKaochangTeacher(duties, Duty("s2", "r1", "i1", "t1"));
    QByteArray bytes;
    int count = 0;
    WriteKaochangTeacherStream(duties, bytes, count);
    // Dropping 3 bytes leaves the last end mark incomplete.
    const QByteArray cut = bytes.left(bytes.size() - 3);
    struct Case {
        const char* name;
        BlockSource source;
        bool ok;
        int count;  // records afterwards; -1: the table as it was
    } cases[] = {
        {"cut inside the last text", BlockSource::Of(cut, 2), false, 1},
        {"count beyond what the block can hold", BlockSource::Of(bytes, 4), false, -1},
        {"huge count", BlockSource::Of(bytes, 0x7fffffff), false, -1},
        {"block outside the file", {bytes, 0, bytes.size(), 2}, false, -1},
        {"wrong marks", BlockSource::Of(bytes, 2, TextMarks::Legacy()), false, 0},
        {"inverted range", {bytes, 3, 2, 2}, true, -1},
        {"negative count", BlockSource::Of(bytes, -5), true, -1},
        {"count 0 empties", BlockSource::Of(bytes, 0), true, 0},
    };
    // Each case starts from one "old" record. A read refused before it starts leaves that record;
    // a read that starts clears it first. So the cut block keeps the one whole record it got, and
    // wrong marks leave nothing. An inverted range and a negative count return true without
    // touching the table, while count 0 returns true and empties it.
    for (const Case& c : cases) {
        KaochangTeacherTable t;
        AddKaochangTeacher(t, Duty("old", "old", "old", "old"));
        EXPECT_EQ(ReadKaochangTeacherStream(c.source, t), c.ok) << c.name;
        if (c.count < 0) {
            EXPECT_EQ(Duties(t.ItemsBySession()), S("old/old/old/old")) << c.name;
        } else {
            EXPECT_EQ(t.Count(), c.count) << c.name;
            // ItemsByTeacher must hold as many records as Count, even after a partial read.
            EXPECT_EQ(t.ItemsByTeacher().size(), c.count) << c.name;
        }
    }
    XiangmuKaochangTable rooms;
    // The other two readers also fail when the block is too short for the count asked.
    EXPECT_FALSE(ReadXiangmuKaochangStream(BlockSource::Of(bytes.left(30), 1), rooms));
    XiangmuTeacherTable teachers;
    EXPECT_FALSE(ReadXiangmuTeacherStream(BlockSource::Of(bytes.left(20), 2), teachers));
}

}  // namespace
}  // namespace quorvan
