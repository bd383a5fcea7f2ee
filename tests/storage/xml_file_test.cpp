// The container of the XML timetable file on disk: what a write leaves in the file, and every way a
// read can fail.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "storage/file_error_text.h"
#include "storage/xml_timetable_file.h"
#include "tests/storage/xml_test_util.h"

namespace quorvan {
namespace {

using xmltest::Q;

// The exact text that a read of a damaged container or unparsable XML returns, in place of any
// library message.
const QString kBadFormat = Q("文件格式不正确,解析文件出错!");

class XmlFileTest : public ::testing::Test {
  protected:
    // Without a usable temporary folder no path below would work, so the test stops here.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Paths sit in the fixture's temporary folder, which QTemporaryDir removes at the end of each
    // test.
    QString Path(const char* name) const { return dir_.filePath(Q(name)); }

    QTemporaryDir dir_;
};

TEST_F(XmlFileTest, WrittenFileIsTheMarkerAndTheScrambledText) {
    CCourseDoc doc;
    xmltest::FillSmallSchool(doc);
    const QString path = Path("a.qv");
    ASSERT_EQ(WriteXmlFile(doc, path), QString());

    QString text;
    ASSERT_EQ(BuildXmlText(doc, text), QString());
    EXPECT_EQ(xmltest::ReadBytes(path), xmltest::ContainerBytes(text));
    // The 15 bytes are the marker "QRVN1.1.2_DATA0", followed by two bytes for each UTF-16 unit of
    // the text.
    EXPECT_EQ(xmltest::ReadBytes(path).size(), 15 + 2 * text.size());

    CCourseDoc back;
    // A record already in the document, with an id that the small school does not use, is gone
    // after the read.
    back.MutableCurrent().tables.SubjectInfo.Insert(jgSubjectInfo{0.0, 1, Q("99"), Q("旧"), Q("")});
    ASSERT_EQ(ReadXmlFile(back, path), QString());
    QString again;
    ASSERT_EQ(BuildXmlText(back, again), QString());
    EXPECT_EQ(again, text);  // what the document held before is gone
}

TEST_F(XmlFileTest, RefusedBuildLeavesAnExistingFileAsItWas) {
    const QString path = Path("a.qv");
    // Written before the build so the check below can show that a refused build never opens the
    // file.
    ASSERT_TRUE(xmltest::WriteBytes(path, "old content"));
    CCourseDoc doc;
    xmltest::FillSmallSchool(doc);
    InsertHebankeCourseRecord(doc.MutableCurrent().tables.Hebanke,
                              jgHebankeT{1, 1, Q("H0"), Q("T01"), Q("02"), Q(""), Q("")});
    EXPECT_EQ(WriteXmlFile(doc, path), Q("合班课有错误:合班的班级数小于了2班\r\nH0"));
    EXPECT_EQ(xmltest::ReadBytes(path), QByteArray("old content"));
    // With this spoiled document the result is non-empty whichever check fails first, the refusal
    // or the missing folder.
    EXPECT_NE(WriteXmlFile(doc, Path("missing/a.qv")), QString());
}

// The same words as a failed ".ruz" write, with the file's name: never the library's English text.
TEST_F(XmlFileTest, WriteFailureGivesTheWriteFailureText) {
    CCourseDoc doc;
    const QString path = Path("no/such/folder/a.qv");
    // The message holds the path exactly as it was passed in.
    EXPECT_EQ(WriteXmlFile(doc, path), Q("写入文件:") + path + Q("失败,\r\n错误代码：2,2,2"));
}

TEST_F(XmlFileTest, ReadFailures) {
    CCourseDoc small;
    xmltest::FillSmallSchool(small);
    QString good;
    ASSERT_EQ(BuildXmlText(small, good), QString());
    const QByteArray goodBytes = xmltest::ContainerBytes(good);
    QByteArray wrongLength = goodBytes;
    // Two extra bytes change only the file length, yet the read must refuse the file.
    wrongLength.append("\0\0", 2);  // unscrambled with the offsets of a longer file
    QByteArray badMarker = goodBytes;
    // Changing the fifth byte, the first digit of the marker, is enough to reject the file.
    badMarker[4] = '2';

    const QString kSchoolAlone = Q("<qrvn_data><SchoolInfo/></qrvn_data>");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString result;
    };
    // A container holding no table gives the not-a-timetable text with the path. A damaged
    // container gives kBadFormat. The last two cases show that a trailing odd byte, and any text
    // after a unit 0, are dropped before parsing.
    const Case cases[] = {
        {"marker alone: no table", QByteArray("QRVN1.1.2_DATA0"), NotTimetableText(Path("in.qv"))},
        {"root alone: no table", xmltest::ContainerBytes(Q("<qrvn_data/>")), NotTimetableText(Path("in.qv"))},
        {"marker and one byte", QByteArray("QRVN1.1.2_DATA0") + 'x', kBadFormat},
        {"no marker", QByteArray("qrvn1.5-ruz") + QByteArray(40, '\0'), kBadFormat},
        {"damaged marker", badMarker, kBadFormat},
        {"short file", QByteArray("QRVN1.1"), kBadFormat},
        {"empty file", QByteArray(), kBadFormat},
        {"cut short", goodBytes.left(goodBytes.size() - 10), kBadFormat},
        {"extended", wrongLength, kBadFormat},
        {"not well-formed", xmltest::ContainerBytes(Q("<qrvn_data><SubjectInfo></qrvn_data>")), kBadFormat},
        {"no element", xmltest::ContainerBytes(Q("just text")), kBadFormat},
        {"wrong root",
         xmltest::ContainerBytes(Q("<data><SchoolInfo><schoolname>x</schoolname></SchoolInfo></data>")),
         kBadFormat},
        {"odd last byte ignored", xmltest::ContainerBytes(kSchoolAlone, QByteArray("x")), QString()},
        {"text ends at unit 0", xmltest::ContainerBytes(kSchoolAlone + QChar(0) + Q("<<<")), QString()},
    };
    for (const Case& c : cases) {
        const QString path = Path("in.qv");
        ASSERT_TRUE(xmltest::WriteBytes(path, c.bytes));
        CCourseDoc doc;
        doc.MutableCurrent().SchoolInfo.SchoolName = Q("不变");
        EXPECT_EQ(ReadXmlFile(doc, path), c.result) << c.name;
        // A failed read must leave the document as it was. A successful read replaces it, so its
        // name is not checked then.
        if (!c.result.isEmpty()) {
            EXPECT_EQ(doc.current.SchoolInfo.SchoolName, Q("不变")) << c.name;
        }
    }
    CCourseDoc doc;
    // A file that does not exist gives a non-empty message, distinct from the format error.
    EXPECT_NE(ReadXmlFile(doc, Path("absent.qv")), QString());
    EXPECT_NE(ReadXmlFile(doc, Path("absent.qv")), kBadFormat);
}

TEST_F(XmlFileTest, HostileTextsNeverCrash) {
    // 200000 nested elements, to check that deep nesting neither overflows the stack nor is
    // accepted as a table value.
    const QString deep = Q("<a>").repeated(200000) + Q("</a>").repeated(200000);
    // An entity expansion, deep nesting in the school record and in a field, and numbers outside
    // their ranges.
    const QString cases[] = {
        Q("<!DOCTYPE qrvn_data [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
          "<qrvn_data><SchoolInfo><schoolname>&b;</schoolname></SchoolInfo></qrvn_data>"),
        Q("<qrvn_data><SchoolInfo>") + deep + Q("</SchoolInfo></qrvn_data>"),
        Q("<qrvn_data><SubjectInfo><child><id>") + deep +
            Q("</id><type>1</type></child></SubjectInfo></qrvn_data>"),
        Q("<qrvn_data><SchoolInfo><weekdaynum>99999999999999999999</weekdaynum><kaixueriqi>1e308</kaixueriqi>"
          "</SchoolInfo><TimesliceInfo><child><ts>-2147483648</ts></child></TimesliceInfo></qrvn_data>"),
    };
    for (const QString& text : cases) {
        CCourseDoc doc;
        const QString result = ParseXmlText(doc, text);
        // Each text must either parse or give the format error; no crash and no other message.
        EXPECT_TRUE(result.isEmpty() || result == kBadFormat);
    }
    CCourseDoc doc;
    ASSERT_EQ(ParseXmlText(doc, cases[3]), QString());
    // A count too large for int is clamped to 2147483647 rather than wrapped or refused.
    EXPECT_EQ(doc.current.SchoolInfo.WeekDayNum, 2147483647);
    // A date of 1e308 is read as an invalid date.
    EXPECT_FALSE(doc.current.SchoolInfo.Kaixueriqi.IsValid());
    // The record with ts -2147483648 is dropped on reading, so the table stays empty.
    EXPECT_EQ(doc.current.tables.TimesliceInfo.Count(), 0);
}

}  // namespace
}  // namespace quorvan
