// What the reader of the XML timetable file keeps, clamps, empties and drops, on hand-written texts.

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <utility>

#include "storage/left_out_lessons.h"
#include "storage/xml_timetable_file.h"
#include "tests/storage/xml_test_util.h"

namespace quorvan {
namespace {

using xmltest::Q;

// Wraps each test body in the same root element and version attribute, parses it into a new
// document, and returns the document. Lessons the reader leaves out go to leftOut when it is
// given.
std::unique_ptr<CCourseDoc> Read(const char* body, QList<LeftOutLesson>* leftOut = nullptr) {
    auto doc = std::make_unique<CCourseDoc>();
    const QString text = Q("<qrvn_data visua=\"1.0.8\">") + Q(body) + Q("</qrvn_data>");
    // An empty error text means the parse succeeded. EXPECT rather than ASSERT lets a failed parse
    // still return the document, so the later checks still report what was read.
    EXPECT_EQ(ParseXmlText(*doc, text, leftOut), QString());
    return doc;
}

// Lists the code of each timeslice in set order, so a whole set can be compared with a plain list
// of integers.
QList<int> Codes(const TimesliceSet& set) {
    QList<int> codes;
    for (const Timeslice& ts : set.Items()) codes << ts.Code();
    return codes;
}

// A school of two days, three cells, two subjects, two classes and two teachers.
#define BASE_SCHOOL                                                                                       \
    "<SchoolInfo><weekdaynum>5</weekdaynum><mornum>4</mornum><aftnum>3</aftnum></SchoolInfo>"             \
    "<XingqiInfo><child><day>1</day></child><child><day>2</day></child></XingqiInfo>"                     \
    "<TimesliceInfo><child><ts>111</ts></child><child><ts>112</ts></child><child><ts>213</ts></child>"    \
    "</TimesliceInfo>"                                                                                    \
    "<SubjectInfo><child><id>01</id><type>1</type></child><child><id>02</id><type>1</type></child>"       \
    "</SubjectInfo>"                                                                                      \
    "<GradeInfo><child><id>101</id></child></GradeInfo>"                                                  \
    "<BanjiInfo><child><id>10101</id><grade>101</grade></child><child><id>10102</id><grade>101</grade></" \
    "child>"                                                                                              \
    "</BanjiInfo>"                                                                                        \
    "<JiaoyanInfo><child><id>1</id></child></JiaoyanInfo>"                                                \
    "<TeacherInfo><child><id>T1</id><jiaoyanzu>1</jiaoyanzu></child><child><id>T2</id><jiaoyanzu>1</"     \
    "jiaoyanzu>"                                                                                          \
    "</child></TeacherInfo>"

// Negative counts become zero, and a negative weekday count becomes 1. Repeated, misplaced and
// out-of-range entries in the weekday, cell and period-time tables are dropped.
TEST(XmlReaderRulesTest, SchoolWeekdaysCellsAndPeriodTimes) {
    const auto doc = Read(
        "<SchoolInfo><zaodunum>-1</zaodunum><weekdaynum>-3</weekdaynum><mornum>4</mornum><aftnum>2</aftnum>"
        "</SchoolInfo>"
        "<XingqiInfo><child><day>0</day><name>一</name></child><child><day>1</day><name>重复</name></child>"
        "<child><day>2</day></child><empty/></XingqiInfo>"
        "<TimesliceInfo><child><ts>114</ts></child><child><ts>115</ts></child><child><ts>321</ts></child>"
        "<child><ts>121</ts></child><child><other>1</other></child><child><ts>101</ts></child>"
        "<child><ts>141</ts></child><child><ts>114</ts></child></TimesliceInfo>"
        "<kejie_info><child><wubie>1</wubie><kejie>0</kejie></child><child><wubie>4</wubie><kejie>1</kejie>"
        "</child><child><wubie>1</wubie><kejie>1</kejie><title>重复</title></child></kejie_info>");
    // No name element is given, so the school name checked below is what the reader fills in by
    // itself.
    const jgSchoolInfo& school = doc->current.SchoolInfo;
    EXPECT_EQ(school.SchoolName, Q("测试学校"));
    // The file gives -3 weekdays, yet the count reads back as 1 and not 0. A missing evening count
    // reads as 0, like the clamped early count.
    EXPECT_EQ(school.WeekDayNum, 1);
    EXPECT_EQ(school.zaodunum, 0);
    EXPECT_EQ(school.Mornum, 4);
    EXPECT_EQ(school.Aftnum, 2);
    EXPECT_EQ(school.Evenum, 0);
    // Four weekday entries, one of them an empty element, leave two weekdays. The first of them
    // keeps its name.
    ASSERT_EQ(school.xingqi_info.Count(), 2);
    EXPECT_EQ(school.xingqi_info.GetAtOrDefault(0).quancheng, Q("一"));
    // Codes read as day, part and period digits, as with 213 below. Of the eight cell entries only
    // 114 (day 1, part 1, period 4) and 121 are kept. The others are 115, past the four morning
    // periods; 321, on day 3; one with no code; 101 and 141, with parts 0 and 4; and a second 114.
    EXPECT_EQ(Codes(school.timeslice_info), (QList<int>{114, 121}));
    // Of three period-time entries one remains. It has period number 1 and an empty title,
    // although the entry it matches carried a title.
    ASSERT_EQ(school.kejie_info.Count(), 1);
    EXPECT_EQ(GetKejieInfoAt(0, school.kejie_info).kejie, 1);
    EXPECT_EQ(GetKejieInfoAt(0, school.kejie_info).title, QString());
    // The three tables stand in both school records and in both copies of the tables.
    EXPECT_TRUE(doc->saved.SchoolInfo == school);
    // The cell table in the current data and in the saved baseline must hold the same codes in the
    // same order.
    EXPECT_EQ(Codes(doc->current.tables.TimesliceInfo), Codes(doc->saved.tables.TimesliceInfo));
    EXPECT_EQ(doc->saved.tables.XingqiInfo.Count(), 2);
    EXPECT_EQ(doc->saved.tables.kejie_info.Count(), 1);

    // Without a school element the record keeps its cleared defaults.
    const auto none = Read("<XingqiInfo/>");
    // Compares the head of the school record with a default-constructed head, field by field
    // through ==.
    EXPECT_TRUE(none->current.SchoolInfo.Head() == jgSchoolInfoHead{});
}

// An entry whose key repeats gives way to the first one. Negative counts become 0. A teacher is
// dropped when its research group is unknown, but an unknown title or secondary group is only
// emptied. New allowances take default colour and factor.
TEST(XmlReaderRulesTest, BaseDataTestsAndDefaults) {
    const auto doc = Read(
        "<SubjectInfo><child><id>01</id><type>1</type></child><child><id>05</id><type>5</type></child>"
        "<child><id>01</id><type>2</type><name>重复</name></child></SubjectInfo>"
        "<GradeInfo><child><id>101</id><banjinum>-2</banjinum></child></GradeInfo>"
        "<BanjiInfo><child><id>10101</id><grade>101</grade><num>-5</num></child>"
        "<child><id>20101</id><grade>201</grade></child></BanjiInfo>"
        "<JiaoyanInfo><child><id>1</id></child></JiaoyanInfo>"
        "<zhicheng_info><child><id>Z1</id></child></zhicheng_info>"
        "<TeacherInfo><child><id>T1</id><jiaoyanzu>1</jiaoyanzu><zhicheng>Z9</zhicheng><grade>9</grade>"
        "<jiben_num>12.50</jiben_num></child><child><id>T2</id><jiaoyanzu>9</jiaoyanzu></child>"
        "<child><id>T3</id><jiaoyanzu>1</jiaoyanzu><zhicheng>Z1</zhicheng><grade>1</grade></child></"
        "TeacherInfo>"
        "<JiaoshiInfo><child><id>11</id></child></JiaoshiInfo>"
        "<JiaoshiBanjiInfo><child><id>1101</id><jiaoshi>11</jiaoshi></child><child><id>1201</id>"
        "<jiaoshi>12</jiaoshi></child></JiaoshiBanjiInfo>"
        "<jintie_info><child><id>J1</id></child></jintie_info>"
        "<rentoufei_fanwei><child><id>001</id><grade>999</grade></child><child><id>001</id></child>"
        "</rentoufei_fanwei>");
    const DocTables& t = doc->current.tables;
    // Subjects 01 (type 1), 05 (type 5) and 01 again (type 2) leave one subject, 01 with type 1.
    // The first of a repeated id stays, and type 5 is not kept.
    ASSERT_EQ(t.SubjectInfo.Count(), 1);
    EXPECT_EQ(t.SubjectInfo.GetById(Q("01")).type, 1);
    EXPECT_EQ(t.GradeInfo.GetById(Q("101")).banjinum, 0);
    ASSERT_EQ(t.BanjiInfo.Count(), 1);
    // Class 20101 names grade 201, which is not in the grade table, so it is dropped. The kept
    // class's -5 students become 0.
    EXPECT_EQ(t.BanjiInfo.GetById(Q("10101")).num, 0);
    // The research group gives no type, so its type reads back as 1.
    EXPECT_EQ(t.JiaoyanzuInfo.GetById(Q("1")).type, 1);
    ASSERT_EQ(t.TeacherInfo.Count(), 2);
    // T1's title Z9 and secondary group 9 match no entry, so both are emptied while T1 stays. T2's
    // research group 9 is unknown, so T2 is dropped.
    const jgTeacherInfo t1 = t.TeacherInfo.GetById(Q("T1"));
    EXPECT_EQ(t1.zhicheng, QString());
    EXPECT_EQ(t1.grade, QString());
    // The text "12.50" reads as the number 12.5.
    EXPECT_EQ(t1.jiben_num, 12.5);
    EXPECT_EQ(t.TeacherInfo.GetById(Q("T3")).zhicheng, Q("Z1"));
    EXPECT_EQ(t.TeacherInfo.GetById(Q("T3")).grade, Q("1"));
    // Room class 1201 names room 12, which does not exist, so only 1101 remains.
    EXPECT_EQ(t.JiaoshiBanjiInfo.Count(), 1);
    const jgjintie_info j1 = t.jintie_info.GetById(Q("J1"));
    EXPECT_EQ(j1.color, 0x6464FF);
    EXPECT_EQ(j1.xishu, 1.0);
    // Two entries share id 001; the first stays. Its grade 999 is kept unchanged even though no
    // such grade exists.
    ASSERT_EQ(t.rentoufei_fanwei.Count(), 1);
    EXPECT_EQ(t.rentoufei_fanwei.Items()[0].grade, Q("999"));
    EXPECT_EQ(doc->saved.tables.TeacherInfo.Count(), 2);
    EXPECT_EQ(doc->saved.tables.jintie_info.Count(), 1);
}

// Class assignments, teacher assignments, combined, merged-class and alternate-week courses, and
// class heads. Each entry is checked against the base tables and against the periods the class has
// left.
TEST(XmlReaderRulesTest, AssignmentsAndSpecialCourses) {
    const auto doc = Read(
        "<SubjectInfo><child><id>01</id><type>1</type></child><child><id>02</id><type>1</type></child>"
        "</SubjectInfo><GradeInfo><child><id>101</id></child></GradeInfo>"
        "<BanjiInfo><child><id>10101</id><grade>101</grade></child><child><id>10102</id><grade>101</grade>"
        "</child><child><id>10103</id><grade>101</grade></child></BanjiInfo>"
        "<JiaoyanInfo><child><id>1</id></child></JiaoyanInfo>"
        "<TeacherInfo><child><id>T1</id><jiaoyanzu>1</jiaoyanzu></child><child><id>T2</id><jiaoyanzu>1</"
        "jiaoyanzu>"
        "</child></TeacherInfo><JiaoshiInfo><child><id>11</id></child></JiaoshiInfo>"
        "<banzhuren_type><child><id>B1</id></child></banzhuren_type>"
        "<GradeXuanke><child><banji>10101</banji><subject>01</subject><num>4</num></child>"
        "<child><banji>10102</banji><subject>01</subject><num>4</num></child>"
        "<child><banji>10103</banji><subject>01</subject><num>4</num><jiaoshi>11</jiaoshi></child>"
        "<child><banji>10101</banji><subject>02</subject><num>0</num></child>"
        "<child><banji>10102</banji><subject>02</subject><num>2</num><jiaoshi>19</jiaoshi></child>"
        "<child><banji>10101</banji><subject>01</subject><num>9</num></child></GradeXuanke>"
        "<TeacherXuanke><child><teacher>T1</teacher><banji>10101</banji><subject>01</subject><num>5</num></"
        "child>"
        "<child><teacher>T1</teacher><banji>10101</banji><subject>01</subject><num>0</num></child>"
        "<child><teacher>T1</teacher><banji>10101</banji><subject>01</subject><num>3</num><jintie>X</jintie>"
        "</child><child><teacher>T1</teacher><banji>10101</banji><subject>01</subject><num>1</num></child>"
        "</TeacherXuanke>"
        "<zuheke><child><id>Z1</id><num>1</num><banji><child><banji>10101</banji></child><child><banji>10109"
        "</banji></child><other><banji>10102</banji></other></banji><kecheng><child><teacher>T1</teacher>"
        "<subject>01</subject></child><child><teacher>T2</teacher><subject>02</subject><jintie>X</jintie></"
        "child>"
        "<child><teacher>T2</teacher><subject>02</subject></child><child><teacher>T9</teacher><subject>01"
        "</subject></child></kecheng></child>"
        "<child><id>Z2</id><num>1</num><banji><child><banji>10101</banji></child></banji><kecheng><child>"
        "<subject>01</subject></child></kecheng></child>"
        "<child><id>Z3</id><num>1</num><kecheng><child><subject>01</subject></child><child><subject>02</"
        "subject>"
        "</child></kecheng></child></zuheke>"
        "<Hebanke><child><id>H1</id><teacher>T2</teacher><subject>01</subject><num>1</num><child><banji>10101"
        "</banji><banji>10102</banji></child></child>"
        "<child><id>H2</id><teacher>T2</teacher><subject>01</subject><num>1</num><jintie>X</jintie><child>"
        "<banji>10102</banji><banji>10102</banji><banji>10103</banji></child></child></Hebanke>"
        "<DanshuangKe><child><banji>10101</banji><id>D1</id><num>1</num><child><teacher>T1</teacher>"
        "<subject>01</subject><ds>1</ds></child><child><teacher>T2</teacher><subject>01</subject><ds>1</ds>"
        "</child><child><teacher>T2</teacher><subject>01</subject><ds>3</ds></child></child></DanshuangKe>"
        "<Banzhuren><child><teacher>T1</teacher><banji>10101</banji><banzhuren_type>BX</banzhuren_type></"
        "child>"
        "<child><teacher>T1</teacher><banji>10101</banji><banzhuren_type>B1</banzhuren_type></child>"
        "<child><teacher>T1</teacher><banji>10109</banji></child></Banzhuren>");
    const DocTables& t = doc->current.tables;
    // Six class entries leave three. Dropped are the one with 0 periods, the one naming unknown
    // room 19, and the second 10101/01 with 9 periods.
    EXPECT_EQ(t.GradeXuanke.Count(), 3);
    ASSERT_EQ(t.TeacherXuanke.Count(), 1);
    // T1 in 10101/01 asks in turn for 5, 0, 3 and 1 periods. The 5 is more than the class's 4 and
    // the 0 is empty, so the 3 is kept, with its unknown allowance X emptied. The later 1 repeats
    // the same teacher, class and subject.
    EXPECT_EQ(t.TeacherXuanke.GetAt(0).num, 3);
    EXPECT_EQ(t.TeacherXuanke.GetAt(0).jintie, QString());

    // Z1 keeps one class and two members; Z2 has one member, Z3 no class.
    ASSERT_EQ(t.zuheke.Ids().size(), 1);
    // Z1 drops class 10109 and the class under a non-child element. It also drops member X's
    // allowance, the repeated T2/02 member and unknown teacher T9.
    const jgzuheke z1 = GetCombinedCourse(t.zuheke, Q("Z1"));
    EXPECT_EQ(z1.banji.size(), 1);
    ASSERT_EQ(z1.kecheng.size(), 2);
    for (const jgzuheke_kecheng& m : z1.kecheng) EXPECT_EQ(m.jintie, QString());

    // H1: 10101 has 4 - 3 - 1 = 0 periods left, so one class only; H2 takes 10102 once and 10103.
    ASSERT_EQ(t.Hebanke.CoursesById().size(), 1);
    // H2 names 10102 twice and 10103 once. The repeat gives no second pair, so H2 keeps two pairs.
    EXPECT_EQ(t.Hebanke.CoursesById()[0].id, Q("H2"));
    EXPECT_EQ(t.Hebanke.PairsById().size(), 2);

    // The second lesson has the side of the first, the third no valid side.
    const jgdanshuangke d1 = GetDanshuangkeCourse(t.DanshuangKe, Q("D1"));
    ASSERT_EQ(d1.kecheng.size(), 1);
    EXPECT_EQ(d1.kecheng[0].teacher, Q("T1"));
    // The kept lesson takes the course id D1 as its own id.
    EXPECT_EQ(d1.kecheng[0].id, Q("D1"));

    // Three class-head entries leave one. The first, with its unknown type BX emptied, stays. The
    // second repeats teacher and class, and the third names unknown class 10109.
    ASSERT_EQ(t.Banzhuren.Count(), 1);
    EXPECT_EQ(t.Banzhuren.GetAt(0).banzhuren_type, QString());
    EXPECT_EQ(doc->saved.tables.Hebanke.PairsById().size(), 2);
    EXPECT_EQ(doc->saved.tables.Banzhuren.Count(), 1);
}

// Each class of a merged-class course is tested against the periods the combined courses and the
// merged-class courses before it in the file have taken; of a repeated id the first course stays.
TEST(XmlReaderRulesTest, MergedClassCoursesTakeTheirPeriodsInTurn) {
    const auto doc = Read(
        BASE_SCHOOL
        "<GradeXuanke><child><banji>10101</banji><subject>01</subject><num>4</num></child>"
        "<child><banji>10102</banji><subject>01</subject><num>4</num></child></GradeXuanke>"
        "<zuheke><child><id>Z1</id><num>1</num><banji><child><banji>10101</banji></child></banji><kecheng>"
        "<child><teacher>T1</teacher><subject>01</subject></child><child><teacher>T2</teacher>"
        "<subject>02</subject></child></kecheng></child></zuheke>"
        "<Hebanke><child><id>H1</id><teacher>T2</teacher><subject>01</subject><num>2</num><child>"
        "<banji>10101</banji><banji>10102</banji></child></child>"
        "<child><id>H1</id><teacher>T1</teacher><subject>01</subject><num>1</num><child>"
        "<banji>10101</banji><banji>10102</banji></child></child>"
        "<child><id>H2</id><teacher>T1</teacher><subject>01</subject><num>1</num><child>"
        "<banji>10102</banji><banji>10101</banji><banji>10102</banji></child></child>"
        "<child><id>H3</id><teacher>T1</teacher><subject>01</subject><num>1</num><child>"
        "<banji>10101</banji><banji>10102</banji></child></child></Hebanke>");
    // 10101: 4 - 1 (Z1) - 2 (H1) - 1 (H2) leaves nothing for H3, which keeps one class only.
    const HebankeTable& merged = doc->current.tables.Hebanke;
    // The repeated H1 gives way to the first H1, the T2 course with 2 periods. H2 and H3 follow in
    // file order.
    ASSERT_EQ(merged.CoursesById().size(), 2);
    EXPECT_EQ(merged.CoursesById()[0].teacher, Q("T2"));
    EXPECT_EQ(merged.CoursesById()[1].id, Q("H2"));
    // H1 gives 2 pairs. H2 gives 2, because its repeated 10102 counts once. H3 gives none, so
    // there are 4 pairs.
    EXPECT_EQ(merged.PairsById().size(), 4);
}

// Constraint tables keep only entries whose class, subject, teacher and cell are known. A repeated
// key gives way to the first valid entry, and out-of-range tags, counts and days are dropped.
TEST(XmlReaderRulesTest, Constraints) {
    const auto doc = Read(
        BASE_SCHOOL
        "<SubjectResKepai><child><banji>10101</banji><subject>01</subject><ts>112</ts><tag>0</tag></child>"
        "<child><banji>101</banji><subject>01</subject><ts>112</ts><tag>4</tag></child>"
        "<child><banji>10101</banji><subject>01</subject><ts>112</ts><tag>4</tag></child>"
        "<child><banji>10101</banji><subject>01</subject><ts>112</ts><tag>1</tag></child>"
        "<child><tag>2</tag><ts>213</ts><subject>02</subject><banji>10102</banji></child></SubjectResKepai>"
        "<TeacherResKepai><child><teacher>T1</teacher><ts>111</ts><tag>0</tag></child></TeacherResKepai>"
        "<subject_res_jiange_daynum><child><banji>10101</banji><subject>01</subject><daynum>0</daynum></"
        "child>"
        "<child><banji>10101</banji><subject>02</subject><daynum>1</daynum></child></"
        "subject_res_jiange_daynum>"
        "<SubjectResDayNum><child><banji>10101</banji><subject>01</subject><xingqi>3</xingqi></child>"
        "<child><banji>10101</banji><subject>01</subject><xingqi>2</xingqi><daynum>2</daynum></child>"
        "</SubjectResDayNum>"
        "<TeacherResDayNum><child><teacher>T1</teacher><xingqi>5</xingqi></child></TeacherResDayNum>"
        "<SubjectLiantang><child><banji>10101</banji><subject>01</subject><num>2</num></child>"
        "<child><banji>10101</banji><subject>01</subject><num>3</num></child>"
        "<child><banji>10101</banji><subject>01</subject><num>2</num><cishu>9</cishu></child></"
        "SubjectLiantang>"
        "<ZhengkeZaodu><child><zhengke>01</zhengke><zaodu>02</zaodu></child><child><zhengke>01</zhengke>"
        "<zaodu>01</zaodu></child></ZhengkeZaodu>"
        "<SubjectResQuanxiao><row><junk>1</junk><tongshinum>2</tongshinum><subject>01</subject></row>"
        "</SubjectResQuanxiao>"
        "<TeacherResKejieHuchi><child><teacher1>T1</teacher1><teacher2>T2</teacher2></"
        "child><child><teacher1>T2"
        "</teacher1><teacher2>T1</teacher2></child><child><teacher1>T1</teacher1><teacher2>T2</teacher2>"
        "</child><child><teacher1>T1</teacher1><teacher2>T9</teacher2></child></TeacherResKejieHuchi>"
        "<Banzhuren_guding_timeslice><child><ts>111</ts></child><child><ts>111</ts></child><child><ts>abc</"
        "ts>"
        "</child></Banzhuren_guding_timeslice>");
    const DocTables& t = doc->current.tables;
    // Three entries share 10101/01/112. Tag 0 is dropped, tag 4 stays and the later tag 1 repeats
    // its key. Class 101 is a grade, not a class. The 10102 entry is kept although its children
    // are in reverse order.
    ASSERT_EQ(t.SubjectResKepai.Count(), 2);
    // The cell 112 is looked up as day 1, period 2, part 1, and returns the tag 4 kept above.
    EXPECT_EQ(t.SubjectResKepai.GetTag(Q("10101"), Q("01"), 1, 2, 1), 4);
    EXPECT_EQ(t.SubjectResKepai.GetTag(Q("10102"), Q("02"), 2, 3, 1), 2);  // 213: day 2, morning, period 3
    ASSERT_EQ(t.TeacherResKepai.Count(), 1);
    // A teacher constraint keeps tag 0, which the subject constraint table drops.
    EXPECT_EQ(t.TeacherResKepai.GetAt(0).tag, 0);
    // The spacing entry with 0 days is dropped, and the one with 1 day stays.
    EXPECT_EQ(t.subject_res_jiange_daynum.Count(), 1);
    ASSERT_EQ(t.SubjectResDayNum.Count(), 1);
    // The day-count entry for day 3, which gives no count, is dropped; the one for day 2 stays.
    // The teacher's entry for day 5 is dropped too.
    EXPECT_EQ(t.SubjectResDayNum.GetAt(0).Xingqi, 2);
    EXPECT_EQ(t.TeacherResDayNum.Count(), 0);
    ASSERT_EQ(t.SubjectLiantang.Count(), 2);
    // Three consecutive-lesson entries for one class and subject leave two. Neither keeps a count
    // other than 0, so the 9 is not read.
    for (const jgSubjectLiantang& r : t.SubjectLiantang.Items()) EXPECT_EQ(r.cishu, 0);
    ASSERT_EQ(t.ZhengkeZaodu.Count(), 1);
    // Subject 01 first maps to 02 and then to itself. Only the first mapping stays.
    EXPECT_EQ(t.ZhengkeZaodu.ByZhengke()[0].zaodu, Q("02"));
    ASSERT_EQ(t.SubjectResQuanxiao.Count(), 1);
    // The entry is under a row element with an unknown child and is still read, so its tongshinum
    // is 2.
    EXPECT_EQ(t.SubjectResQuanxiao.GetAt(0).tongshinum, 2);
    // T1-T2 and T2-T1 are both kept, so the pair's order counts. The second T1-T2 is a repeat, and
    // T9 is unknown.
    ASSERT_EQ(t.TeacherResKejieHuchi.Count(), 2);
    for (const jgTeacherResKejieHuchi& r : t.TeacherResKejieHuchi.Items()) {
        // Every kept pair reads back with day 0, period 0 and part -1 for its cell.
        EXPECT_EQ(r.Timeslice.day, 0);
        EXPECT_EQ(r.Timeslice.period, 0);
        EXPECT_EQ(r.Timeslice.part, -1);
    }
    // A repeated 111 and the non-numeric code abc leave the single cell 111.
    EXPECT_EQ(Codes(t.Banzhuren_guding_timeslice), QList<int>{111});
    EXPECT_EQ(doc->saved.tables.SubjectResKepai.Count(), 2);
    EXPECT_EQ(doc->saved.tables.TeacherResKejieHuchi.Count(), 2);
    EXPECT_EQ(doc->saved.tables.ZhengkeZaodu.Count(), 1);
}

// Lessons are checked against classes, teachers, rooms, courses, cells and ids. Each one left out
// goes to leftOut with its reason. Term and examination records drop entries that refer to unknown
// records or repeat a key.
TEST(XmlReaderRulesTest, LessonsTermRecordsAndExaminations) {
    QList<LeftOutLesson> leftOut;
    const auto doc = Read(
        BASE_SCHOOL
        "<GradeXuanke><child><banji>10101</banji><subject>01</subject><num>4</num></child>"
        "<child><banji>10101</banji><subject>02</subject><num>4</num></child></GradeXuanke>"
        "<TeacherXuanke><child><teacher>T1</teacher><banji>10101</banji><subject>01</subject><num>4</num>"
        "</child></TeacherXuanke>"
        "<QingjiaXingzhi><child><id>01</id></child></QingjiaXingzhi>"
        "<CourseAll><child><id>00001</id><banji>10109</banji><subject>01</subject><ts>111</ts></child>"
        "<child><id>00002</id><banji>10101</banji><subject>01</subject><teacher>T9</teacher><ts>111</ts></"
        "child>"
        "<child><id>00003</id><banji>10101</banji><subject>01</subject><teacher>T1</teacher><type>1</type>"
        "<ts>111</ts></child>"
        "<child><id>00004</id><banji>10101</banji><subject>01</subject><type>3</type><ds>0</ds><ts>112</ts>"
        "</child>"
        "<child><id>00005</id><banji>10101</banji><subject>02</subject><type>4</type><ts>112</ts></child>"
        "<child><id>00006</id><banji>10101</banji><subject>02</subject><jiaoshibanji>9</jiaoshibanji><ts>111"
        "</ts></child>"
        "<child><id>00007</id><banji>10101</banji><subject>02</subject><type>2</type><hebanid>H9</hebanid>"
        "<ts>111</ts></child>"
        "<child><id>00008</id><banji>10101</banji><subject>02</subject><type>3</type><ds>1</ds>"
        "<danshuangid>D9</danshuangid><ts>111</ts></child>"
        "<child><id>00003</id><banji>10101</banji><subject>02</subject><ts>111</ts></child>"
        "<child><id>00010</id><banji>10101</banji><subject>02</subject><ts>121</ts></child></CourseAll>"
        "<Daike><child><qteacher>T9</qteacher><xingzhi>09</xingzhi><riqi>45000</riqi></child>"
        "<child><qteacher>T1</qteacher><xingzhi>01</xingzhi><banjishu>3</banjishu><riqi>45000.5000001</riqi>"
        "<ts>111</ts></child><child><qteacher>T1</qteacher><xingzhi>01</xingzhi><riqi>abc</riqi></child>"
        "</Daike>"
        "<ZuoxiShijian><child><wubie>1</wubie><xuhao>1</xuhao><xiangmu>甲</xiangmu></child><child><wubie>1"
        "</wubie><xuhao>1</xuhao><xiangmu>乙</xiangmu></child></ZuoxiShijian>"
        "<Fangjia><child><banji>10101</banji><ts>111</ts><riqi>45001</riqi></child><child><banji>10101</"
        "banji>"
        "<ts>114</ts><riqi>45001</riqi></child></Fangjia>"
        "<ChangciInfo><child><id>01</id><beizhu>说明</beizhu></child></ChangciInfo>"
        "<XiangmuInfo><child><id>0101</id><changci>01</changci></child><child><id>0102</id><changci>01</"
        "changci>"
        "<subject>01</subject></child><child><id>0109</id><changci>09</changci></child><child><id>0101</id>"
        "<changci>09</changci></child><child><id>0103</id><changci>01</changci><subject>09</subject></child>"
        "</XiangmuInfo>"
        "<KaochangInfo><child><id>001</id></child></KaochangInfo>"
        "<Xiangmu_Kaochang><child><changci>01</changci><xiangmu>0101</xiangmu><kaochang>001</kaochang>"
        "<teacher_num>1</teacher_num></child><child><changci>01</changci><xiangmu>0102</xiangmu><kaochang>001"
        "</kaochang><teacher_num>1</teacher_num></child><child><changci>01</changci><xiangmu>0109</xiangmu>"
        "<kaochang>001</kaochang><teacher_num>1</teacher_num></child></Xiangmu_Kaochang>"
        "<Xiangmu_Teacher><child><xiangmu>0109</xiangmu><teacher>T1</teacher></child><child><xiangmu>0101"
        "</xiangmu><teacher>T1</teacher></child></Xiangmu_Teacher>"
        "<Kaochang_Banji><child><kaochang>001</kaochang><banji>10101</banji></child><child><kaochang>002"
        "</kaochang><banji>10101</banji></child></Kaochang_Banji>"
        "<Kaochang_Teacher><child><changci>01</changci><kaochang>001</kaochang><xiangmu>0101</"
        "xiangmu><teacher>"
        "T1</teacher></child><child><changci>01</changci><kaochang>001</kaochang><xiangmu>0109</xiangmu>"
        "<teacher>T1</teacher></child></Kaochang_Teacher>",
        &leftOut);
    const DocData& d = doc->current;
    // Every lesson is read; those the timetable cannot hold are left out with their reasons, in the
    // writer's order.
    ASSERT_EQ(d.CourseAll.Count(), 2);
    // Only 00003 and 00005 fit the timetable. By index in id order, index 0 gives 00005 and index
    // 1 gives 00003.
    EXPECT_EQ(d.CourseAll.GetAtInIdOrder(0).id, Q("00005"));
    EXPECT_EQ(d.CourseAll.GetAtInIdOrder(1).id, Q("00003"));
    EXPECT_EQ(d.CourseAll.GetAtInIdOrder(1).subject, Q("01"));  // the first of the id is kept
    EXPECT_EQ(doc->saved.CourseAll.Count(), 2);
    using M = LessonMisfit;
    // Each left-out id is paired with its reason. 00010's cell 121 is not among the three school
    // cells. 00004 is alternate-week with no course, and 00008 names D9. 00007 names H9, 00006
    // names room 9, 00002 names T9 and 00001 names class 10109. The second 00003 repeats an id.
    const std::pair<const char*, LessonMisfit> misfits[] = {
        {"00010", M::kNotSchoolTimeslice}, {"00008", M::kNoAlternateCourse},
        {"00007", M::kNoMergedCourse},     {"00006", M::kNoRoom},
        {"00004", M::kNoAlternateCourse},  {"00003", M::kRepeatedId},
        {"00002", M::kNoTeacher},          {"00001", M::kNoClass}};
    // Count, ids, reasons and order must all match, and "<< i" names the position that fails.
    ASSERT_EQ(leftOut.size(), std::size(misfits));
    for (qsizetype i = 0; i < leftOut.size(); ++i) {
        EXPECT_EQ(leftOut[i].lesson.id, Q(misfits[i].first)) << i;
        EXPECT_EQ(leftOut[i].why, misfits[i].second) << i;
    }

    const DocTables& t = d.tables;
    // Of three leave records, the one for unknown teacher T9 is dropped. The one whose date abc
    // cannot be read is kept; the check below finds it with day 0 and an empty cell.
    ASSERT_EQ(t.Daike.Count(), 2);
    const jgDaike first =
        t.Daike.GetAtByQingjia(t.Daike.FindQingjiaIndex(Q("T1"), xmltest::Day(45000.5), Timeslice(1, 1, 1)));
    EXPECT_EQ(first.banjiNum, 3);
    // The fraction .5 of a day reads back as noon.
    EXPECT_EQ(first.riqi.ToDateTime(), QDateTime(QDate(2023, 3, 15), QTime(12, 0, 0)));
    // The date is rounded to whole seconds, so the extra 0.0000001 of a day is lost.
    EXPECT_EQ(first.riqi.value, 45000.5);  // whole seconds
    EXPECT_GE(t.Daike.FindQingjiaIndex(Q("T1"), xmltest::Day(0.0), Timeslice(0, 0, 0)), 0);

    // Both desk-time entries have period-time 1 and number 1. The first, with item 甲, stays.
    ASSERT_EQ(t.ZuoxiShijian.Count(), 1);
    EXPECT_EQ(t.ZuoxiShijian.GetAt(0).xiangmu, Q("甲"));
    // Cell 114 is not a school cell, so only the 111 holiday stays.
    EXPECT_EQ(t.Fangjia.Count(), 1);
    EXPECT_EQ(t.ChangciInfo.GetById(Q("01")).beizhu, Q("说明"));
    // Five item entries leave two. Dropped are 0109, in unknown session 09; the second 0101; and
    // 0103, with unknown subject 09.
    EXPECT_EQ(t.XiangmuInfo.Count(), 2);
    ASSERT_EQ(t.Xiangmu_Kaochang.Count(), 1);
    // Of the three item-room entries only 0101 remains. 0109 refers to an item already dropped.
    EXPECT_EQ(t.Xiangmu_Kaochang.ItemsByItem()[0].xiangmu, Q("0101"));
    EXPECT_EQ(t.Xiangmu_Teacher.Count(), 1);
    // Room 002 is not in the room table, so only the 001 entry stays.
    EXPECT_EQ(t.Kaochang_Banji.Count(), 1);
    EXPECT_EQ(t.Kaochang_Teacher.Count(), 1);
    // The file has no invigilation-count table, so that table stays empty.
    EXPECT_EQ(t.Teacher_JiankaoCishu.Count(), 0);
    EXPECT_EQ(doc->saved.tables.Daike.Count(), 2);
    EXPECT_EQ(doc->saved.tables.Kaochang_Teacher.Count(), 1);
}

}  // namespace
}  // namespace quorvan
