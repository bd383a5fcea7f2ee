// The ".ruz" readers of versions 1.2, 1.3 and 1.5: the frame's and the tables' failures, the entries
// passed over, the records the 1.3 and 1.5 readers drop, and files of the older versions made here.

#include <gtest/gtest.h>

#include <QtEndian>
#include <functional>

#include "storage/left_out_lessons.h"
#include "storage/ruz_file.h"
#include "storage/ruz_tables.h"
#include "tests/storage/ruz_test_util.h"

namespace quorvan {
namespace {

using ruztest::Q;
using Reader = QString (*)(CCourseDoc&, QByteArrayView);

// Pairs a version label, used only in SCOPED_TRACE, with that version's reader, so each case below
// can run once through every reader.
struct VersionReader {
    const char* name;
    Reader read;
};
const VersionReader kReaders[] = {
    {"1.2", &ReadRuzFileV12}, {"1.3", &ReadRuzFileV13}, {"1.5", &ReadRuzFileV15}};

// The rich school written in the current form by `FileOf`. The damage cases copy these bytes and
// edit them, so each case differs from a file that reads by exactly the one change it makes.
QByteArray RichFile() {
    CCourseDoc doc;
    ruztest::FillRichSchool(doc);
    return ruztest::FileOf(doc);
}

// Offset 48 is where these cases write the directory's entry count. The header is 128 bytes and
// each directory entry is 40 bytes. Within an entry, offset 8 holds the first byte of the block,
// 16 its last byte and 24 the record count. This matches the layout `Container` writes.
TEST(RuzReaderTest, DamagedFramesAndBlocksGiveTheirMessages) {
    const QByteArray good = RichFile();
    // Index of the directory entry whose code is 6, the teachers' table. Three cases damage this
    // entry.
    const int teachers = ruztest::EntryIndexOf(good, 6);
    struct Case {
        const char* name;
        std::function<QByteArray()> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty file", [] { return QByteArray(); }, "读取文件失败:1"},
        {"shorter than the header", [&] { return good.left(127); }, "读取文件失败:1"},
        {"no entries",
         [&] {
             // Keeps the header alone and zeroes its entry count, so the frame holds no directory
             // at all.
             QByteArray f = good.left(128);
             qToLittleEndian<qint32>(0, f.data() + 48);
             return f;
         },
         "文件格式不正确"},
        {"negative entry count",
         [&] {
             QByteArray f = good;
             qToLittleEndian<qint32>(-3, f.data() + 48);
             return f;
         },
         "文件格式不正确"},
        {"directory cut short", [&] { return good.left(128 + 40 * 55 + 39); }, "读取文件失败:2"},
        {"huge entry count",
         [&] {
             QByteArray f = good;
             // A count this large would need a directory far longer than the file. It gets the
             // same message as a directory that is really cut short.
             qToLittleEndian<qint32>(0x7FFFFFFF, f.data() + 48);
             return f;
         },
         "读取文件失败:2"},
        {"last block cut short", [&] { return good.left(good.size() - 1); }, "读取总课表错误"},
        {"huge record count",
         [&] {
             QByteArray f = good;
             // Record count of the teachers' entry set to 0x7FFFFFFF, more records than its block
             // can hold.
             ruztest::SetEntryField32(f, teachers, 24, 0x7FFFFFFF);
             return f;
         },
         "读取教师信息错误"},
        {"block beyond the file",
         [&] {
             QByteArray f = good;
             // Moves the last byte of the teachers' block 100 bytes past the end of the file.
             ruztest::SetEntryField64(f, teachers, 16, good.size() + 100);
             return f;
         },
         "读取教师信息错误"},
        {"block before the file",
         [&] {
             QByteArray f = good;
             // Sets the first byte of the teachers' block to -16, before the file begins.
             ruztest::SetEntryField64(f, teachers, 8, -16);
             return f;
         },
         "读取教师信息错误"},
    };
    // The damaged bytes are built once per case and fed unchanged to each reader.
    for (const Case& c : cases) {
        const QByteArray bytes = c.bytes();
        for (const VersionReader& r : kReaders) {
            SCOPED_TRACE(std::string(c.name) + " / " + r.name);
            CCourseDoc doc;
            // Version 1.2 reads the standard marks as no marks at all: only the frame's cases apply.
            const bool frameCase = QString::fromUtf8(c.message).startsWith(Q("读取文件失败")) ||
                                   QString::fromUtf8(c.message) == Q("文件格式不正确");
            // The 1.2 reader is skipped for block cases. It would stop at the school record before
            // it reached the damage under test.
            if (r.read == &ReadRuzFileV12 && !frameCase) continue;
            EXPECT_EQ(r.read(doc, bytes), Q(c.message));
            // Nothing reaches the saved side on any failure: neither the teachers nor the lessons
            // get a baseline.
            EXPECT_EQ(doc.saved.tables.TeacherInfo.Count(), 0);
            EXPECT_EQ(doc.saved.CourseAll.Count(), 0);
        }
    }
}

// Breaks the teachers' record count, so reading stops at that table.
TEST(RuzReaderTest, FailedTableKeepsWhatWasReadBeforeAndTakesNoBaseline) {
    QByteArray file = RichFile();
    ruztest::SetEntryField32(file, ruztest::EntryIndexOf(file, 6), 24, 0x7FFFFFFF);
    CCourseDoc doc;
    EXPECT_EQ(ReadRuzFileV15(doc, file), Q("读取教师信息错误"));
    // Tables read before the teachers stay in the current data: the school name and both classes.
    EXPECT_EQ(doc.current.SchoolInfo.SchoolName, Q("一中"));
    EXPECT_EQ(doc.current.tables.BanjiInfo.Count(), 2);
    // Assignments are absent from the current data after the failed read.
    EXPECT_EQ(doc.current.tables.TeacherXuanke.Count(), 0);
    // The saved side still holds what the fresh document held.
    EXPECT_EQ(doc.saved.SchoolInfo.SchoolName, Q("测试学校"));
    EXPECT_EQ(doc.saved.tables.BanjiInfo.Count(), 0);
}

// Code 5 carries the school record. Its block holds a single text, while the record needs three
// texts and 32 more bytes.
TEST(RuzReaderTest, SchoolRecordMessageDependsOnTheVersion) {
    // One text where the record has three and 32 bytes more.
    BlockWriter w;
    w.Text(Q("一中"));
    const QByteArray block = w.Take();
    const QByteArray v15 = ruztest::Container(RuzSignatureV15(), {{5, 1, block}});
    CCourseDoc doc;
    // Versions 1.3 and 1.5 report the same message for this. Version 1.2 reads the same block with
    // the old marks and gives a message of its own.
    EXPECT_EQ(ReadRuzFileV15(doc, v15), Q("读取学期基本信息错误"));
    EXPECT_EQ(ReadRuzFileV13(doc, v15), Q("读取学期基本信息错误"));
    const QByteArray v12 = ruztest::Container(RuzSignatureV12(), {{5, 1, ruztest::ToLegacyMarks(block)}});
    EXPECT_EQ(ReadRuzFileV12(doc, v12), Q("读取学校信息错误"));
}

// Codes 60, 56, 0 and -1 each replace the teachers' entry code in a fresh copy of the file. The
// read still succeeds and the classes are still read.
TEST(RuzReaderTest, UnknownAndUnusedCodesArePassedOver) {
    CCourseDoc source;
    ruztest::FillRichSchool(source);
    for (int32_t code : {60, 56, 0, -1}) {
        QByteArray file = ruztest::FileOf(source);
        // The teachers' entry now names a table no reader knows: the teachers stay empty.
        ruztest::SetEntryField32(file, ruztest::EntryIndexOf(file, 6), 0, code);
        CCourseDoc doc;
        ASSERT_EQ(ReadRuzFileV15(doc, file), QString()) << code;
        EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), 0);
        EXPECT_EQ(doc.current.tables.BanjiInfo.Count(), 2);
    }
}

// A directory that names no table of the version with a record reads no timetable, in every version:
// the document stays as it was. A new timetable's file holds the school record and reads.
TEST(RuzReaderTest, DirectoriesNamingNoTableWithARecordAreNoTimetable) {
    // The first directory names only codes that no reader knows. The second names the school,
    // teacher and lesson tables, but with zero records each.
    const QByteArray unknown =
        ruztest::Container(RuzSignatureV15(), {{60, 1, "abcd"}, {0, 0, {}}, {-7, 2, "x"}});
    const QByteArray empty = ruztest::Container(RuzSignatureV15(), {{5, 0, {}}, {6, 0, {}}, {39, 0, {}}});
    for (const VersionReader& r : kReaders) {
        SCOPED_TRACE(r.name);
        for (const QByteArray& bytes : {unknown, empty}) {
            CCourseDoc doc;
            // Both directories get the not-a-timetable message from all three versions. No saved
            // timeslices appear.
            EXPECT_EQ(r.read(doc, bytes), Q("这个文件不是课程表文件,或者已经损坏!"));
            EXPECT_EQ(doc.saved.tables.TimesliceInfo.Count(), 0);
        }
    }
    // A default document still writes its school record. So its file reads in the current form, in
    // the 1.3 form and in the 1.2 form with the old marks.
    const CCourseDoc fresh;
    CCourseDoc doc;
    EXPECT_EQ(ReadRuzFileV15(doc, ruztest::FileOf(fresh)), QString());
    EXPECT_EQ(ReadRuzFileV13(doc, ruztest::OlderRuzFile(fresh, RuzSignatureV13(), false)), QString());
    EXPECT_EQ(ReadRuzFileV12(doc, ruztest::OlderRuzFile(fresh, RuzSignatureV12(), true)), QString());
}

// A record count of 0 is not damage. The teachers' table simply reads empty.
TEST(RuzReaderTest, EntriesWithoutRecordsReadNothing) {
    QByteArray file = RichFile();
    const int teachers = ruztest::EntryIndexOf(file, 6);
    ruztest::SetEntryField32(file, teachers, 24, 0);
    CCourseDoc doc;
    ASSERT_EQ(ReadRuzFileV15(doc, file), QString());
    EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), 0);
    // The assignments name the missing teachers and are dropped with them.
    EXPECT_EQ(doc.current.tables.TeacherXuanke.Count(), 0);
}

// A negative count or a block ending before its start is damage, in every version: the table's read
// error, never a table silently left out (which emptied classes, assignments and lessons).
TEST(RuzReaderTest, DamagedDirectoryEntriesAreReadErrorsOfTheirTable) {
    // Codes 1 and 6 are each damaged in two ways. First, a record count of -1. Second, the block's
    // last byte set to `entry.first - 1`, so the block ends before it starts.
    const QByteArray file = RichFile();
    for (const int32_t code : {1, 6}) {
        const int index = ruztest::EntryIndexOf(file, code);
        const RuzEntry entry = RuzEntryAt(file, index);
        QByteArray negative = file;
        ruztest::SetEntryField32(negative, index, 24, -1);
        QByteArray inverted = file;
        ruztest::SetEntryField64(inverted, index, 16, entry.first - 1);
        for (const QByteArray& bytes : {negative, inverted}) {
            // Both the 1.5 and the 1.3 reader must give the table's own message as the 1.5 version
            // words it. The read must not continue without that table.
            for (auto read : {&ReadRuzFileV15, &ReadRuzFileV13}) {
                CCourseDoc doc;
                EXPECT_EQ(read(doc, bytes), RuzReadMessage(code, RuzVersion::k15)) << code;
            }
        }
    }
}

// Each case adds a record the 1.5 reader must drop (with what depends on it) to the rich school: the
// file read back then writes the rich school's own bytes.
TEST(RuzReaderTest, RecordsFailingTheirTestsAreDropped) {
    // Each case spoils a fresh rich school, and the spoiled school is written with `FileOf`.
    struct Case {
        const char* name;
        std::function<void(CCourseDoc&)> spoil;
    };
    // Builds a lesson from the given id, class, subject, teacher, kind and timeslice. All other
    // fields keep their defaults.
    auto lesson = [](const char* id, const char* banji, const char* subject, const char* teacher, int type,
                     Timeslice ts) {
        jgCourseAll l;
        l.id = Q(id);
        l.banji = Q(banji);
        l.subject = Q(subject);
        l.teacher = Q(teacher);
        l.type = type;
        l.ts = ts;
        return l;
    };
    const Case cases[] = {
        {"lesson at a timeslice the school does not have",
         [&](CCourseDoc& d) {
             // Timeslice (1, 4, 1) is not one of the rich school's timeslices.
             d.MutableCurrent().CourseAll.Insert(lesson("00009", "10101", "01", "", 0, Timeslice(1, 4, 1)));
         }},
        {"ordinary lesson without its assignment",
         [&](CCourseDoc& d) {
             // Kind 1 for class 10102, subject 02 and teacher T02, a combination with no teacher
             // assignment behind it.
             d.MutableCurrent().CourseAll.Insert(
                 lesson("00009", "10102", "02", "T02", 1, Timeslice(1, 1, 1)));
         }},
        {"lesson of a missing room",
         [&](CCourseDoc& d) {
             // A kind 4 lesson whose room field names 9999, a room that does not exist.
             jgCourseAll l = lesson("00009", "10101", "01", "", 4, Timeslice(1, 1, 1));
             l.JiaoshiBanji = Q("9999");
             d.MutableCurrent().CourseAll.Insert(l);
         }},
        {"assignment above the periods left",
         [](CCourseDoc& d) {
             // An assignment of 10 periods, more than the class has left.
             d.MutableCurrent().tables.TeacherXuanke.Insert(
                 jgTeacherXuanke{10, Q("T02"), Q("10101"), Q("01"), Q(""), Q("")});
         }},
        {"second teacher with a held id",
         [](CCourseDoc& d) {
             // A second teacher reusing the id T01.
             d.MutableCurrent().tables.TeacherInfo.Insert(
                 jgTeacherInfo{0.0, Q("T01"), Q("重复"), Q(""), Q("1"), Q(""), Q(""), Q(""), Q("")});
         }},
        {"subject of kind 5",
         [](CCourseDoc& d) {
             d.MutableCurrent().tables.SubjectInfo.Insert(jgSubjectInfo{0.0, 5, Q("08"), Q("坏"), Q("")});
         }},
        {"class of a missing grade",
         [](CCourseDoc& d) {
             d.MutableCurrent().tables.BanjiInfo.Add(
                 jgBanjiInfo{Q("20101"), Q("x"), Q("x"), Q(""), 1, Q("201")});
         }},
        {"merged-class course above the periods left, with its lesson",
         [&](CCourseDoc& d) {
             // Merged-class course H2 covers classes 10101 and 10102. Its lesson is meant to be
             // dropped together with the course.
             InsertHebankeCourseRecord(d.MutableCurrent().tables.Hebanke,
                                       jgHebankeT{9, 2, Q("H2"), Q("T02"), Q("02"), Q(""), Q("")});
             InsertHebankeClass(d.MutableCurrent().tables.Hebanke, Q("H2"), Q("10101"));
             InsertHebankeClass(d.MutableCurrent().tables.Hebanke, Q("H2"), Q("10102"));
             jgCourseAll l = lesson("00009", "10101", "02", "T02", 2, Timeslice(1, 1, 1));
             l.hebanid = Q("H2");
             d.MutableCurrent().CourseAll.Insert(l);
         }},
        {"alternate-week course with one entry",
         [](CCourseDoc& d) {
             // Alternate-week course D9 with only a single entry in `kecheng`.
             jgdanshuangke c;
             c.id = Q("D9");
             c.num = 1;
             c.banji << jgDanshuangKeB{Q("D9"), Q("10101")};
             c.kecheng << jgDanshuangKeT{1, 0, 0, Q("D9"), Q("T01"), Q("02"), Q(""), Q("")};
             AddDanshuangkeCourse(d.MutableCurrent().tables.DanshuangKe, c);
         }},
        {"combined course with a member of a missing subject",
         [](CCourseDoc& d) {
             // Combined course Z9. Its second member names subject 77, which does not exist.
             jgzuheke c;
             c.id = Q("Z9");
             c.num = 1;
             c.banji << jgzuheke_banji{Q("10102"), Q("Z9")};
             c.kecheng << jgzuheke_kecheng{0, Q("T01"), Q("02"), Q("Z9"), Q(""), Q("")};
             c.kecheng << jgzuheke_kecheng{0, Q("T02"), Q("77"), Q("Z9"), Q(""), Q("")};
             AddZuhekeCourse(d.MutableCurrent().tables.zuheke, c);
         }},
        {"head teacher who is no teacher",
         [](CCourseDoc& d) {
             // Head teacher T77 is not among the teachers.
             d.MutableCurrent().tables.Banzhuren.Add(jgBanzhuren{1.0, Q("10102"), Q("T77"), Q("B1")});
         }},
        {"timeslice on a day that is no weekday",
         [](CCourseDoc& d) { d.MutableCurrent().tables.TimesliceInfo.Insert(Timeslice(3, 1, 1)); }},
        {"timeslice beyond the periods of its part of day",
         [](CCourseDoc& d) { d.MutableCurrent().tables.TimesliceInfo.Insert(Timeslice(1, 5, 1)); }},
        {"weekday 0",
         [](CCourseDoc& d) {
             d.MutableCurrent().tables.XingqiInfo.Insert(jgXingqiInfo{0, 0, Q("零"), Q("")});
         }},
        {"teacher availability at a timeslice the school does not have",
         [](CCourseDoc& d) {
             d.MutableCurrent().tables.TeacherResKepai.Insert(
                 jgTeacherResKepai{Timeslice(1, 3, 1), 4, Q("T02")});
         }},
        {"school-wide fixed lesson at a school timeslice",
         [](CCourseDoc& d) {
             jgquanxiao_gudingke f;
             f.ts = Timeslice(1, 1, 1);
             d.MutableCurrent().tables.quanxiao_gudingke.Insert(f);
         }},
    };
    // The clean rich school's bytes, which every spoiled file must reproduce once read.
    CCourseDoc rich;
    ruztest::FillRichSchool(rich);
    const QByteArray expected = ruztest::FileOf(rich);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        ruztest::FillRichSchool(doc);
        c.spoil(doc);
        const QByteArray spoiled = ruztest::FileOf(doc);
        // Makes sure the spoil changed the written file, so that a reader ignoring the record
        // would not pass by accident.
        ASSERT_NE(spoiled, expected);
        CCourseDoc back;
        ASSERT_EQ(ReadRuzFileV15(back, spoiled), QString());
        // `SameFile` is used for the comparison, so that a mismatch names the tables that differ.
        EXPECT_TRUE(ruztest::SameFile(ruztest::FileOf(back), expected));
    }
}

// The 1.3 form made here leaves each lesson's last integer out.
TEST(RuzReaderTest, Version13ReadsLessonsWithoutTheirLastInteger) {
    CCourseDoc rich;
    ruztest::FillRichSchool(rich);
    CCourseDoc doc;
    ASSERT_EQ(ReadRuzFileV13(doc, ruztest::OlderRuzFile(rich, RuzSignatureV13(), false)), QString());
    // The lesson made by the timetable copy comes back as an ordinary one.
    jgCourseAll copied = rich.current.CourseAll.GetAtInIdOrder(0);
    // The first lesson in id order carries copy flag 1. The 1.3 form cannot hold that flag, so the
    // lesson comes back with 0.
    ASSERT_EQ(copied.copy_flag, 1);
    // The expected school is adjusted to match: the lesson is replaced, through `RemoveById` and
    // `Insert`, by a copy with flag 0.
    rich.MutableCurrent().CourseAll.RemoveById(copied);
    copied.copy_flag = 0;
    rich.MutableCurrent().CourseAll.Insert(copied);
    EXPECT_TRUE(ruztest::SameFile(ruztest::FileOf(doc), ruztest::FileOf(rich)));

    // A version 1.5 file read as 1.3 misreads its lessons after the first.
    CCourseDoc misread;
    // Every lesson of the current form is one integer longer than the 1.3 reader expects. The
    // lessons' table therefore fails.
    EXPECT_EQ(ReadRuzFileV13(misread, RichFile()), Q("读取总课表错误"));
}

// Builds the rich school in the 1.2 form with old marks. It also builds a separate file holding
// only code 20, an alternate-week course in the oldest record layout.
TEST(RuzReaderTest, Version12ReadsEveryTableThroughItsBlockReaderWithTheOldMarks) {
    CCourseDoc rich;
    ruztest::FillRichSchool(rich);
    const QByteArray file = ruztest::OlderRuzFile(rich, RuzSignatureV12(), true);
    // An alternate-week course of the oldest form: id, one class, periods, entries of teacher, subject,
    // allowance and week side.
    BlockWriter w;
    w.Text(Q("D7"));
    w.Text(Q("10101"));
    w.Int32(2);
    w.Int32(2);
    for (int ds : {1, 2}) {
        w.Text(Q("T01"));
        w.Text(Q("02"));
        w.Text(QString());
        w.Int32(ds);
    }
    const QByteArray withOldest =
        ruztest::Container(RuzSignatureV12(), {{20, 1, ruztest::ToLegacyMarks(w.Take())}});

    CCourseDoc doc;
    QList<LeftOutLesson> leftOut;
    // Uses the general reader so that the lessons it leaves out can be collected.
    ASSERT_EQ(ReadRuzFile(doc, file, RuzVersion::k12, &leftOut), QString());
    // No record is tested while it is read. Version 1.2 passes the courses of code 57 over, as it passes
    // 58 and 59: the lessons of the alternate-week course are left out, and only they.
    ASSERT_FALSE(leftOut.isEmpty());
    for (const LeftOutLesson& l : leftOut) {
        EXPECT_EQ(l.lesson.type, LessonKind::kAlternate);
        EXPECT_EQ(l.why, LessonMisfit::kNoAlternateCourse);
    }
    // Lessons kept plus lessons left out add up to the rich school's lesson count. So every lesson
    // is accounted for, and only alternate-week lessons were left out.
    EXPECT_EQ(doc.current.CourseAll.Count() + leftOut.size(), rich.current.CourseAll.Count());
    EXPECT_EQ(doc.current.tables.DanshuangKe.Ids().size(), 0);
    EXPECT_EQ(doc.current.tables.banji_res_huchi.Count(), 0);
    EXPECT_EQ(doc.current.tables.changdi_res_kepai.Count(), 0);
    EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), rich.current.tables.TeacherInfo.Count());
    EXPECT_EQ(doc.current.tables.TeacherResKejieHuchi.Count(),
              rich.current.tables.TeacherResKejieHuchi.Count());
    EXPECT_EQ(doc.current.SchoolInfo.SchoolName, Q("一中"));
    EXPECT_EQ(doc.current.SchoolInfo.timeslice_info, rich.current.tables.TimesliceInfo);
    EXPECT_EQ(doc.current.CourseAll.GetAtInIdOrder(0).copy_flag, 0);
    // A successful read takes the data read as its baseline. The saved and current sides write the
    // same bytes.
    EXPECT_TRUE(ruztest::SameFile(ruztest::BaselineFileOf(doc), ruztest::FileOf(doc)));

    CCourseDoc oldest;
    ASSERT_EQ(ReadRuzFileV12(oldest, withOldest), QString());
    // The oldest layout yields course D7 with 2 periods, its single class 10101 and two entries,
    // one for each entry written above.
    const jgdanshuangke course = GetDanshuangkeCourse(oldest.current.tables.DanshuangKe, Q("D7"));
    EXPECT_EQ(course.num, 2);
    ASSERT_EQ(course.banji.size(), 1);
    EXPECT_EQ(course.banji[0].banji, Q("10101"));
    EXPECT_EQ(course.kecheng.size(), 2);

    // The standard marks mean nothing to version 1.2.
    CCourseDoc standard;
    // Without the old marks, the 1.2 reader fails at the first text, in the school record.
    EXPECT_EQ(ReadRuzFileV12(standard, RichFile()), Q("读取学校信息错误"));
}

// Weekly periods no week can hold (or below zero) only come from a damaged table: the table's read
// fails instead of sums that overflow later.
TEST(RuzReaderTest, ImplausibleWeeklyPeriodsAreReadErrorsOfTheirTable) {
    // Sets the first class-period record's count to -1, 1001 and INT32_MAX in turn. Each value
    // makes reading that table fail with its message.
    for (const int32_t num : {-1, 1001, INT32_MAX}) {
        CCourseDoc rich;
        ruztest::FillRichSchool(rich);
        jgGradeXuanke hours = rich.current.tables.GradeXuanke.GetAt(0);
        hours.num = num;
        // `Replace` must succeed. Otherwise the file would hold the old count and the case would
        // prove nothing.
        ASSERT_TRUE(rich.MutableCurrent().tables.GradeXuanke.Replace(hours));
        CCourseDoc doc;
        EXPECT_EQ(ReadRuzFileV15(doc, ruztest::FileOf(rich)), Q("读取班级课时设置错误")) << num;
    }
}

// Version 1.2 writers put the teacher period exclusions at code 29 or 55 in either record form (two
// texts, or two texts and a timeslice): each block is read in the form that consumes it exactly.
TEST(RuzReaderTest, Version12TeacherExclusionsOpenInEitherFormAtEitherCode) {
    // Writes two records. `left(3)` and `mid(3)` split "T01T02" into T01 and T02, and "T03T04"
    // into T03 and T04. With `withTimeslice`, each record also gets Timeslice(2, 1, 3). Old marks
    // are applied to the whole block.
    const auto block = [](bool withTimeslice) {
        BlockWriter w;
        for (const char* pair : {"T01T02", "T03T04"}) {
            w.Text(Q(pair).left(3));
            w.Text(Q(pair).mid(3));
            if (withTimeslice) w.Ts(Timeslice(2, 1, 3));
        }
        return ruztest::ToLegacyMarks(w.Take());
    };
    struct Case {
        int32_t code;
        bool withTimeslice;
        // The record count written to the directory entry. It can differ from the two records
        // actually in the block.
        int32_t count;
        bool reads;
    } cases[] = {
        {29, false, 2, true},  {29, true, 2, true},  {55, false, 2, true},
        {55, true, 2, true},   {29, true, 3, false},  // a count the block cannot hold in either form
        {55, false, 1, false},                        // one record leaves bytes over in both forms
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.code << (c.withTimeslice ? " with" : " without") << " timeslice");
        CCourseDoc doc;
        const QByteArray file =
            ruztest::Container(RuzSignatureV12(), {{c.code, c.count, block(c.withTimeslice)}});
        // In the cases that read, the block's form is not given to the reader; the reader has to
        // find it.
        const QString result = ReadRuzFileV12(doc, file);
        if (!c.reads) {
            // Both failing cases give the teacher exclusion table's message.
            EXPECT_EQ(result, Q("读取教师课节互斥错误"));
            continue;
        }
        ASSERT_EQ(result, QString());
        const TeacherResKejieHuchiTable& table = doc.current.tables.TeacherResKejieHuchi;
        ASSERT_EQ(table.Count(), 2);
        jgTeacherResKejieHuchi expected;
        expected.Teacher1 = Q("T01");
        expected.Teacher2 = Q("T02");
        // Expects the timeslice only when the block was written with one, so the test also checks
        // that the reader chose the form that matches the block.
        if (c.withTimeslice) expected.Timeslice = Timeslice(2, 1, 3);
        EXPECT_TRUE(table.Contains(expected));
    }
}

}  // namespace
}  // namespace quorvan
