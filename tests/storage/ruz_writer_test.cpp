// The ".ruz" container as the writer lays it out: header, directory, the lessons' block, the refusal of
// a text holding the end mark, and write-read-write round trips of rich documents.

#include <gtest/gtest.h>

#include <QtEndian>
#include <algorithm>
#include <tuple>

#include "storage/ruz_file.h"
#include "storage/ruz_tables.h"
#include "tests/storage/ruz_test_util.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

using ruztest::Q;

// Four bytes of `v`, least significant first: the form the header and the directory entries use
// for their 32-bit fields.
QByteArray I32(qint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}

// Eight bytes of `v`, least significant first, as the header and the directory lay out their
// 64-bit offsets and lengths.
QByteArray I64(qint64 v) {
    QByteArray b(8, '\0');
    qToLittleEndian<qint64>(v, b.data());
    return b;
}

// A text between the standard marks, as UTF-16LE.
QByteArray Marked(const QString& text) {
    // Each text sits between a four-byte start mark and a four-byte end mark, so a text of n
    // UTF-16 units takes 8 + 2n bytes: "测试学校" takes 16 and an empty text 8.
    QByteArray b("\xF6\x00\x9E\x00", 4);
    // Each UTF-16 unit is written low byte first, then high byte; iterating a QString gives code
    // units, so a character outside the basic plane goes out as its two surrogate units.
    for (QChar c : text) b += QByteArray(1, char(c.unicode() & 0xFF)) + QByteArray(1, char(c.unicode() >> 8));
    return b + QByteArray("\x9C\x00\xE4\x00", 4);
}

TEST(RuzWriterTest, ClearedDocumentGivesHeaderDirectoryAndSchoolBlockOnly) {
    CCourseDoc doc;
    const QByteArray file = ruztest::FileOf(doc);

    // The header is 16 + 4 + 20 + 8 + 4 + 4 + 8 + 64 = 128 bytes. It holds the 11-character
    // signature padded to 16, the value 12, 20 zero bytes, the directory's offset 128, its 56
    // entries, 4 zero bytes, 2368 where the blocks begin, and 64 zero bytes. 2368 is 128 + 56 ×
    // 40, the end of a directory of 40-byte entries.
    QByteArray header = QByteArray("qrvn1.5-ruz") + QByteArray(5, '\0') + I32(12) + QByteArray(20, '\0') +
                        I64(128) + I32(56) + QByteArray(4, '\0') + I64(2368) + QByteArray(64, '\0');
    ASSERT_EQ(header.size(), 128);
    EXPECT_EQ(file.left(128), header);

    const auto& order = RuzWriterOrder();
    for (int i = 0; i < 56; ++i) {
        const RuzEntry entry = RuzEntryAt(file, i);
        // The directory lists the tables in the writer's fixed order, and each entry carries the
        // constant that its table's description holds.
        EXPECT_EQ(entry.code, order[i]);
        EXPECT_EQ(entry.constant, FindRuzTable(entry.code)->constant);
        // Bytes 4 to 7 of every 40-byte entry stay zero.
        EXPECT_EQ(QByteArray(file.constData() + 128 + 40 * i + 4, 4), QByteArray(4, '\0'));
        // A cleared document writes only the school record, so every other entry has zero count,
        // length, first and last offsets.
        if (entry.code == 5) continue;
        EXPECT_EQ(entry.count, 0) << entry.code;
        EXPECT_EQ(entry.length, 0) << entry.code;
        EXPECT_EQ(entry.first, 0) << entry.code;
        EXPECT_EQ(entry.last, 0) << entry.code;
    }
    // Codes 20, 29 and 56 never get an entry in the writer's order, and the lessons' code 39
    // closes the directory.
    for (int32_t absent : {20, 29, 56}) EXPECT_EQ(std::count(order.begin(), order.end(), absent), 0);
    EXPECT_EQ(order.back(), 39);

    // The school record with its defaults: "测试学校", two empty texts and 32 bytes.
    const RuzEntry school = RuzEntryAt(file, 0);
    // The school block opens the data right where the directory ends.
    EXPECT_EQ(school.code, 5);
    EXPECT_EQ(school.count, 1);
    EXPECT_EQ(school.first, 2368);
    // Three marked texts (16 + 8 + 8 bytes) and 32 further bytes make 64. `last` is inclusive:
    // 2368 + 64 − 1 = 2431.
    EXPECT_EQ(school.length, 16 + 8 + 8 + 32);
    EXPECT_EQ(school.last, 2368 + school.length - 1);
    EXPECT_EQ(file.mid(2368, 32), Marked(Q("测试学校")) + Marked(QString()) + Marked(QString()));
    // Nothing follows the school block, so the file is 2432 bytes long.
    EXPECT_EQ(file.size(), 2368 + school.length);
}

// An empty id sorts below "00002", so in descending order the full lesson is written first and the
// empty one last.
TEST(RuzWriterTest, LessonsAreWrittenLastInDescendingIdOrder) {
    CCourseDoc doc;
    jgCourseAll full;
    full.id = Q("00002");
    full.banji = Q("10101");
    full.subject = Q("01");
    full.teacher = Q("T01");
    full.JiaoshiBanji = Q("1101");
    full.hebanid = Q("H");
    full.DanshuangID = Q("D");
    full.other_id = Q("Z");
    full.jintie = Q("J1");
    full.ts = Timeslice(2, 3, 1);
    full.ds = 2;
    full.type = 3;
    full.lock = 1;
    full.copy_flag = 1;
    doc.MutableCurrent().CourseAll.Insert(jgCourseAll{});  // nine empty texts
    doc.MutableCurrent().CourseAll.Insert(full);
    const QByteArray file = ruztest::FileOf(doc);

    // Entry 55 is the last of the 56, where the lessons must stand.
    const RuzEntry lessons = RuzEntryAt(file, 55);
    ASSERT_EQ(lessons.code, 39);
    EXPECT_EQ(lessons.count, 2);
    EXPECT_EQ(lessons.constant, 24);
    QByteArray expected;
    for (const char* text : {"00002", "10101", "01", "T01", "1101", "H", "D", "Z", "J1"})
        expected += Marked(Q(text));
    // After the nine texts come seven 32-bit integers: the timeslice's 2, 3 and 1, then ds 2, type
    // 3, lock 1 and copy_flag 1.
    expected += I32(2) + I32(3) + I32(1) + I32(2) + I32(3) + I32(1) + I32(1);
    // The empty lesson is nine 8-byte empty texts (72 bytes) and the same seven integers, all zero
    // (28 bytes): 100 bytes in all.
    const QByteArray empty = Marked(QString()).repeated(9) + QByteArray(12, '\0') + QByteArray(16, '\0');
    EXPECT_EQ(empty.size(), 100);
    expected += empty;
    EXPECT_EQ(lessons.length, expected.size());
    // The lessons' block makes up the file's final bytes.
    EXPECT_EQ(file.right(expected.size()), expected);
    EXPECT_EQ(lessons.last, file.size() - 1);
}

TEST(RuzWriterTest, BlocksFollowOneAnotherAsTheDirectorySays) {
    CCourseDoc doc;
    ruztest::FillRichSchool(doc);
    const QByteArray file = ruztest::FileOf(doc);
    // Blocks begin where the directory ends, and each non-empty block must start exactly where the
    // one before it ended, leaving no gap.
    int64_t running = 2368;
    int nonEmpty = 0;
    for (int i = 0; i < 56; ++i) {
        const RuzEntry entry = RuzEntryAt(file, i);
        // An empty table takes no bytes and points nowhere: its first and last offsets are both 0.
        if (entry.length == 0) {
            EXPECT_EQ(entry.first, 0);
            EXPECT_EQ(entry.last, 0);
            continue;
        }
        ++nonEmpty;
        EXPECT_EQ(entry.first, running) << entry.code;
        EXPECT_EQ(entry.last, running + entry.length - 1) << entry.code;
        running += entry.length;
    }
    // The last block must end at the end of the file, with no bytes trailing.
    EXPECT_EQ(running, file.size());
    // Every table of the rich school has records.
    EXPECT_EQ(nonEmpty, 56);
    EXPECT_EQ(RuzEntryAt(file, 55).count, doc.current.CourseAll.Count());
    // The entry is found by its code rather than its position, and its count must match the
    // teacher table.
    EXPECT_EQ(RuzEntryAt(file, ruztest::EntryIndexOf(file, 6)).count, doc.current.tables.TeacherInfo.Count());
}

TEST(RuzWriterTest, TextHoldingTheEndMarkRefusesTheFileAndNamesIt) {
    CCourseDoc doc;
    ruztest::FillRichSchool(doc);
    jgTeacherInfo teacher = doc.current.tables.TeacherInfo.GetById(Q("T02"));
    teacher.id = Q("T03");
    // The units 0x9C and 0xE4 in a row are written as the bytes 9C 00 E4 00, the same four bytes
    // that Marked puts after a text, so in the file they would read as the text's end.
    teacher.quancheng = Q("王") + QChar(0x9C) + QChar(0xE4) + Q("五");
    doc.MutableCurrent().tables.TeacherInfo.Insert(teacher);

    QString error;
    // The writer gives no bytes at all, and its error names both the table and the offending text.
    EXPECT_TRUE(BuildRuzFile(doc, &error).isEmpty());
    EXPECT_TRUE(error.contains(Q("教师信息"))) << error.toStdString();
    EXPECT_TRUE(error.contains(Q("王ä五"))) << error.toStdString();

    // The first unit alone is an ordinary character of a text.
    doc.MutableCurrent().tables.TeacherInfo.RemoveById(Q("T03"));
    // 0x9C without 0xE4 after it does not form the end mark, whether in the middle or at the end.
    // The file is written and the text comes back unchanged.
    teacher.quancheng = Q("王") + QChar(0x9C) + Q("五") + QChar(0x9C);
    doc.MutableCurrent().tables.TeacherInfo.Insert(teacher);
    const QByteArray file = ruztest::FileOf(doc);
    CCourseDoc back;
    ASSERT_EQ(ReadRuzFileV15(back, file), QString());
    EXPECT_EQ(back.current.tables.TeacherInfo.GetById(Q("T03")).quancheng, teacher.quancheng);
}

// The sample schools put a grade's name in each teacher's secondary group, which is to hold a
// research group: the readers empty it. Here it is emptied beforehand.
void ClearSecondaryGroupsThatAreNoGroups(CCourseDoc& doc) {
    DocTables& t = doc.MutableCurrent().tables;
    // The teachers are copied out before Reset empties the table, then inserted again one by one.
    const QList<jgTeacherInfo> teachers = t.TeacherInfo.ById();
    t.TeacherInfo.Reset();
    for (jgTeacherInfo teacher : teachers) {
        // A grade that FindGradeIndex does not find among the research groups is cleared; one it
        // does find is kept as it is.
        if (FindGradeIndex(t.JiaoyanzuInfo, teacher.grade) < 0) teacher.grade.clear();
        t.TeacherInfo.Insert(teacher);
    }
}

// The combined courses hold the same records: members of one course and subject go before their
// equals when added, so a file read back lists such members in the other order.
::testing::AssertionResult SameCombinedCourses(const ZuhekeTable& a, const ZuhekeTable& b) {
    // Members are sorted by these six fields, so two tables holding the same members in different
    // orders compare equal.
    auto key = [](const jgzuheke_kecheng& m) {
        return std::make_tuple(m.id, m.subject, m.teacher, m.jiaoshi, m.jintie, m.renshu);
    };
    auto sorted = [&](QList<jgzuheke_kecheng> members) {
        std::sort(members.begin(), members.end(),
                  [&](const auto& x, const auto& y) { return key(x) < key(y); });
        return members;
    };
    // Ids and classes must match in their order; only the members are compared after sorting.
    if (a.Ids() != b.Ids() || a.ClassesById() != b.ClassesById() ||
        sorted(a.MembersById()) != sorted(b.MembersById())) {
        return ::testing::AssertionFailure() << "combined courses differ";
    }
    return ::testing::AssertionSuccess();
}

struct RoundTripCase {
    const char* name;
    void (*fill)(CCourseDoc&);
    bool sameSubjectMembers;  // has combined courses with two members of one subject
};

const RoundTripCase kRoundTrips[] = {
    {"rich small school", [](CCourseDoc& doc) { ruztest::FillRichSchool(doc); }, false},
    {"medium sample with lessons",
     [](CCourseDoc& doc) {
         FillSampleSchool(doc, SampleSize::kMedium, 7);
         ClearSecondaryGroupsThatAreNoGroups(doc);
         ruztest::AddAssignmentLessons(doc);
     },
     true},
    {"large sample with lessons",
     [](CCourseDoc& doc) {
         FillSampleSchool(doc, SampleSize::kLarge, 11);
         ClearSecondaryGroupsThatAreNoGroups(doc);
         ruztest::AddAssignmentLessons(doc);
     },
     true},
};

TEST(RuzRoundTripTest, WriteReadWriteGivesTheSameBytesAndTheBaseline) {
    for (const RoundTripCase& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        c.fill(doc);
        const QByteArray file = ruztest::FileOf(doc);
        ASSERT_FALSE(file.isEmpty());

        CCourseDoc back;
        // ReadRuzFileV15 reports success with an empty string.
        ASSERT_EQ(ReadRuzFileV15(back, file), QString());
        EXPECT_EQ(back.current.CourseAll.Count(), doc.current.CourseAll.Count());
        // Where combined courses hold two members of one subject, block 22 is left out of the byte
        // comparison, because those members come back in the other order. SameCombinedCourses
        // checks their contents instead.
        if (c.sameSubjectMembers) {
            EXPECT_TRUE(ruztest::SameFile(ruztest::FileOf(back), file, {22}));
        } else {
            EXPECT_TRUE(ruztest::SameFile(ruztest::FileOf(back), file));
        }
        // The document read back has its baseline equal to its current data, so writing either one
        // gives the same bytes and it reads as unmodified.
        EXPECT_TRUE(ruztest::SameFile(ruztest::BaselineFileOf(back), ruztest::FileOf(back)));
        EXPECT_TRUE(SameCombinedCourses(back.current.tables.zuheke, doc.current.tables.zuheke));
        EXPECT_FALSE(back.IsModified());
        // The school record's own copies follow the tables.
        const jgSchoolInfo& school = back.current.SchoolInfo;
        EXPECT_EQ(school.xingqi_info, back.current.tables.XingqiInfo);
        EXPECT_EQ(school.timeslice_info, back.current.tables.TimesliceInfo);
        EXPECT_EQ(school.kejie_info, back.current.tables.kejie_info);
    }
}

}  // namespace
}  // namespace quorvan
