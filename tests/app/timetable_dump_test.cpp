/*
 * Checks the timetable JSON dump and the file-kind detection. FillTiny puts one record in each of
 * the school head, day, time slice, subject and lesson tables. DumpTimetableJson must render
 * exactly that text, with every other table of DumpTableCodes written as an empty array.
 * TableRecordCount must count only the tables the dump writes, and TimetableFileKind must name a
 * file by its first bytes. The tests share no state: each one builds its own document.
 */
#include "storage/timetable_dump.h"

#include <gtest/gtest.h>

#include <QSet>

#include "document/course_doc.h"
#include "model/data_file_marker.h"
#include "storage/ruz_file.h"
#include "storage/ruz_tables.h"

namespace quorvan {
namespace {

// A document of a school record, one day, one open cell, one subject and one lesson; the texts carry
// the characters JSON must escape.
void FillTiny(CCourseDoc& doc) {
    jgSchoolInfoHead& head = doc.MutableCurrent().SchoolInfo.Head();
    // Resetting the head first means every field not set below holds its default value.
    head = jgSchoolInfoHead();
    // The quote and backslash here, and the newline and tab on the next line, must come out
    // escaped in backslash form in the dump.
    head.SchoolName = QStringLiteral("一中\"\\");
    head.SchoolJiancheng = QStringLiteral("a\nb\tc");
    head.CourseName = QStringLiteral("课表");
    // The expected JSON writes this date as [45537.5, 0], so kValid appears as status 0.
    head.Kaixueriqi = OleDate{45537.5, OleDate::kValid};
    head.WeekDayNum = 5;
    head.zaodunum = 0;
    head.Mornum = 4;
    head.Aftnum = 3;
    head.Evenum = 0;
    jgXingqiInfo day;
    day.tian = 1;
    day.xuhao = 1;
    day.quancheng = QStringLiteral("星期一");
    day.Jiancheng = QStringLiteral("一");
    doc.MutableCurrent().tables.XingqiInfo.Insert(day);
    // The lesson gets the same slice, and both are dumped as the array [1, 2, 1].
    doc.MutableCurrent().tables.TimesliceInfo.Insert(Timeslice(1, 2, 1));
    jgSubjectInfo subject;
    subject.id = QStringLiteral("001");
    subject.quancheng = QStringLiteral("语文");
    subject.Jiancheng = QStringLiteral("语");
    subject.type = 0;
    subject.rentoufei_xishu = 1.25;
    doc.MutableCurrent().tables.SubjectInfo.Insert(subject);
    jgCourseAll lesson;
    lesson.ts = Timeslice(1, 2, 1);
    lesson.id = QStringLiteral("00001");
    lesson.banji = QStringLiteral("00101");
    lesson.subject = QStringLiteral("001");
    lesson.teacher = QStringLiteral("0001");
    // Lesson fields not set here, such as ds, type and hebanid, are dumped as 0 or as an empty
    // string.
    lesson.lock = 1;
    doc.MutableCurrent().CourseAll.Insert(lesson);
}

TEST(TimetableDumpTest, TinyDocumentGivesExactJson) {
    CCourseDoc doc;
    FillTiny(doc);
    // Every other table is written empty, in the writer's order.
    QString expected = QStringLiteral("{\n");
    // Maps a table code to the one record FillTiny put in that table; an empty result marks a
    // table that the dump writes as []. Fields appear in the writer's order, and the exact
    // comparison checks that order too.
    const auto record = [](int32_t code) -> QString {
        switch (code) {
            case 5:
                return QStringLiteral(
                    "{\"Kaixueriqi\": [45537.5, 0], \"WeekDayNum\": 5, \"zaodunum\": 0, \"Mornum\": 4, "
                    "\"Aftnum\": 3, \"Evenum\": 0, \"SchoolName\": \"一中\\\"\\\\\", \"SchoolJiancheng\": "
                    "\"a\\nb\\tc\", \"CourseName\": \"课表\"}");
            case 7:
                return QStringLiteral(
                    "{\"xuhao\": 1, \"tian\": 1, \"quancheng\": \"星期一\", \"Jiancheng\": \"一\"}");
            case 8:
                return QStringLiteral("{\"ts\": [1, 2, 1]}");
            case 2:
                return QStringLiteral(
                    "{\"rentoufei_xishu\": 1.25, \"type\": 0, \"id\": \"001\", \"quancheng\": \"语文\", "
                    "\"Jiancheng\": \"语\"}");
            case 39:
                return QStringLiteral(
                    "{\"ts\": [1, 2, 1], \"ds\": 0, \"type\": 0, \"lock\": 1, \"id\": \"00001\", \"banji\": "
                    "\"00101\", \"subject\": \"001\", \"teacher\": \"0001\", \"hebanid\": \"\", "
                    "\"DanshuangID\": \"\", \"JiaoshiBanji\": \"\", \"other_id\": \"\", \"jintie\": \"\", "
                    "\"copy_flag\": 0}");
            default:
                return QString();
        }
    };
    // Each table becomes one line keyed by RuzTableKey. A filled table opens a bracket, puts its
    // record on a line indented four spaces, and closes the bracket on its own line. Every table
    // line except the last ends with a comma.
    const QList<int32_t>& codes = DumpTableCodes();
    for (int i = 0; i < codes.size(); ++i) {
        const QString r = record(codes[i]);
        expected += QStringLiteral("  \"%1\": %2%3\n")
                        .arg(RuzTableKey(codes[i]),
                             r.isEmpty() ? QStringLiteral("[]")
                                         : QStringLiteral("[\n    ") + r + QStringLiteral("\n  ]"),
                             i + 1 < codes.size() ? QStringLiteral(",") : QString());
    }
    expected += QStringLiteral("}\n");
    // The dump is compared as UTF-8 text, so the Chinese characters must pass through unescaped.
    EXPECT_EQ(QString::fromUtf8(DumpTimetableJson(doc.current)), expected);
}

TEST(TimetableDumpTest, TablesFollowTheWriterOrderWithDistinctNames) {
    const QList<int32_t>& codes = DumpTableCodes();
    // The dump covers exactly kRuzWrittenTables tables. It starts with the school head and day
    // tables and ends with the lessons.
    ASSERT_EQ(codes.size(), kRuzWrittenTables);
    EXPECT_EQ(RuzTableKey(codes.front()), QStringLiteral("SchoolInfo"));
    EXPECT_EQ(RuzTableKey(codes[1]), QStringLiteral("XingqiInfo"));
    EXPECT_EQ(RuzTableKey(codes.back()), QStringLiteral("CourseAll"));
    QSet<QString> names;
    for (int32_t code : codes) {
        EXPECT_FALSE(RuzTableKey(code).isEmpty()) << code;
        names.insert(RuzTableKey(code));
    }
    // Equal sizes prove that no two codes share a key, so no JSON key is repeated.
    EXPECT_EQ(names.size(), codes.size());
    // Codes outside the written set, such as 20 and 56, have no key.
    EXPECT_EQ(RuzTableKey(20), QString());
    EXPECT_EQ(RuzTableKey(56), QString());
}

TEST(TimetableDumpTest, RecordCountsAreTheWrittenOnes) {
    CCourseDoc doc;
    FillTiny(doc);
    // Each filled table that the dump writes counts 1. An empty written table counts 0, and so
    // does code 20.
    EXPECT_EQ(TableRecordCount(doc.current, 5), 1);
    EXPECT_EQ(TableRecordCount(doc.current, 8), 1);
    EXPECT_EQ(TableRecordCount(doc.current, 39), 1);
    EXPECT_EQ(TableRecordCount(doc.current, 1), 0);
    EXPECT_EQ(TableRecordCount(doc.current, 20), 0);  // never written
}

TEST(TimetableDumpTest, FileKindByTheFirstBytes) {
    struct Case {
        QByteArray head;
        QString kind;
    };
    // Each known signature gives its kind even when more bytes follow it. An unknown head, or no
    // bytes at all, falls back to the unrecognised .ruz kind.
    const Case cases[] = {
        {QByteArrayLiteral("QRVN1.1.2_DATA0"), QStringLiteral("XML")},
        {RuzSignatureV12(), QStringLiteral(".ruz 1.2")},
        {RuzSignatureV13(), QStringLiteral(".ruz 1.3")},
        {RuzSignatureV15() + QByteArrayLiteral("more"), QStringLiteral(".ruz 1.5")},
        {JetSignaturePrefix() + QByteArrayLiteral("t DB"), QStringLiteral("Jet database")},
        {DataFileMarker(), QStringLiteral("Jet database")},
        // Any other file opens only through the container readers: no database is claimed.
        {QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"),
         QStringLiteral(".ruz (signature not recognised)")},
        {QByteArrayLiteral("qrvn1.4-ruz"), QStringLiteral(".ruz (signature not recognised)")},
        {QByteArray(), QStringLiteral(".ruz (signature not recognised)")},
    };
    // The head bytes go into the failure message, so a failing case can be told apart from the
    // others.
    for (const Case& c : cases) EXPECT_EQ(TimetableFileKind(c.head), c.kind) << c.head.toStdString();
}

}  // namespace
}  // namespace quorvan
