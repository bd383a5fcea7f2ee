// The element names, orders and value formats of every table of the XML timetable file, and the
// reading back of what was written.

#include <gtest/gtest.h>

#include "storage/xml_timetable_file.h"
#include "tests/storage/xml_test_util.h"

namespace quorvan {
namespace {

using xmltest::Q;

// Element names of the root's tables in the order the writer puts them out: SchoolInfo first, then
// fifty more. The names are matched exactly and case-sensitively, so a renamed or reordered entry
// breaks both tests below.
const char* const kWriterOrder[] = {
    "SchoolInfo",
    "XingqiInfo",
    "TimesliceInfo",
    "kejie_info",
    "SubjectInfo",
    "GradeInfo",
    "BanjiInfo",
    "JiaoyanInfo",
    "TeacherInfo",
    "JiaoshiInfo",
    "JiaoshiBanjiInfo",
    "jintie_info",
    "banzhuren_type",
    "zhicheng_info",
    "QingjiaXingzhi",
    "rentoufei_fanwei",
    "GradeXuanke",
    "TeacherXuanke",
    "zuheke",
    "Hebanke",
    "DanshuangKe",
    "Banzhuren",
    "SubjectResKepai",
    "subject_res_jiange_daynum",
    "SubjectResDayNum",
    "SubjectResWeekKejieNum",
    "SubjectResWeekWubieNum",
    "SubjectLiantang",
    "SubjectResDayHuchi",
    "ZhengkeZaodu",
    "SubjectResQuanxiao",
    "banji_res_kepai",
    "TeacherResKepai",
    "TeacherResDayNum",
    "TeacherResWeekKejieNum",
    "TeacherResWeekWubieNum",
    "teacher_res_liangpai",
    "TeacherResKejieHuchi",
    "Banzhuren_guding_timeslice",
    "CourseAll",
    "Daike",
    "ZuoxiShijian",
    "Fangjia",
    "ChangciInfo",
    "XiangmuInfo",
    "KaochangInfo",
    "Xiangmu_Kaochang",
    "Xiangmu_Teacher",
    "Kaochang_Banji",
    "TeacherJiankaoCishu",
    "Kaochang_Teacher",
};

// Even a new document writes the full school record, with zero counts and its own kaixueriqi
// value. Each of the other fifty tables follows as an empty open and close pair rather than a
// self-closing tag.
TEST(XmlElementsTest, EmptyDocumentGivesTheSchoolAndFiftyEmptyTables) {
    CCourseDoc doc;
    QString text;
    // BuildXmlText returns an empty string on success and a refusal text otherwise, so each call's
    // result is asserted empty before the text is used.
    ASSERT_EQ(BuildXmlText(doc, text), QString());
    // The writer puts out no declaration, spaces or line breaks, so the expected text is one
    // unbroken run of tags.
    QString expected = Q(
        "<qrvn_data visua=\"1.0.8\"><SchoolInfo><schoolname>测试学校</schoolname><schooljiancheng>"
        "</schooljiancheng><coursename></coursename><kaixueriqi>40265.561111111114</kaixueriqi><weekdaynum>0"
        "</weekdaynum><zaodunum>0</zaodunum><mornum>0</mornum><aftnum>0</aftnum><evenum>0</evenum></"
        "SchoolInfo>");
    // Starts at 1 because SchoolInfo is already in the expected text. QString::arg fills both %1
    // markers, so entry 1 gives "<XingqiInfo></XingqiInfo>".
    for (int i = 1; i < 51; ++i) expected += Q("<%1></%1>").arg(Q(kWriterOrder[i]));
    expected += Q("</qrvn_data>");
    // The whole text is compared, so any extra table, attribute or whitespace fails here.
    EXPECT_EQ(text, expected);
}

// One case per table: a fragment of the text the small school gives, naming the elements in order.
TEST(XmlElementsTest, EveryTableWritesItsElementNamesAndFormats) {
    CCourseDoc doc;
    // FillSmallSchool puts a few records into each table so that every element of every table is
    // written at least once.
    xmltest::FillSmallSchool(doc);
    QString text;
    ASSERT_EQ(BuildXmlText(doc, text), QString());
    // Real values are written with fixed decimals: two for factors and counts such as xishu or
    // jiben_num (1.25, 12.50), twelve for times and dates. Ids keep their leading zeros (01,
    // 00003), and empty strings still get an open and close pair. Some fragments stop inside a
    // table (SubjectInfo at its second record), and some begin without the table tag (the
    // GradeXuanke record), so they pin only the part shown. Nested lists such as the classes of a
    // Hebanke record reuse child as their wrapper.
    const char* const fragments[] = {
        "<qrvn_data "
        "visua=\"1.0.8\"><SchoolInfo><schoolname>一中</schoolname><schooljiancheng>一</schooljiancheng>"
        "<coursename>秋季</coursename><kaixueriqi>45537.000000000000</kaixueriqi><weekdaynum>5</weekdaynum>"
        "<zaodunum>1</zaodunum><mornum>4</mornum><aftnum>3</aftnum><evenum>0</evenum></SchoolInfo>",
        "<XingqiInfo><child><day>1</day><name>星期一</name><jiancheng>一</jiancheng><xuhao>1</xuhao></child>"
        "</XingqiInfo>",
        "<TimesliceInfo><child><ts>111</ts></child><child><ts>112</ts></child></TimesliceInfo>",
        "<kejie_info><child><wubie>1</wubie><kejie>2</kejie><title>第二节</title><fubiaoti>B</fubiaoti>"
        "<dt_start>0.500000000000</dt_start><dt_end>0.531250000000</dt_end></child></kejie_info>",
        "<SubjectInfo><child><id>01</id><name>语文</name><jiancheng>语</jiancheng><type>1</type>"
        "<rentoufei_xishu>1.50</rentoufei_xishu></child><child><id>02</id>",
        "<GradeInfo><child><id>101</id><name>高一</name><jiancheng>高一</jiancheng><banjinum>2</banjinum></"
        "child>"
        "</GradeInfo>",
        "<BanjiInfo><child><id>10101</id><name>高一(1)</name><grade>101</grade><jiancheng>1班</jiancheng>"
        "<banzhuren>张</banzhuren><num>45</num></child>",
        "<JiaoyanInfo><child><id>1</id><name>语文组</name><jiancheng>语</jiancheng><type>1</type></child>"
        "</JiaoyanInfo>",
        "<TeacherInfo><child><id>T01</id><name>张三</name><jiancheng>张</jiancheng><jiaoyanzu>1</jiaoyanzu>"
        "<grade>1</grade><zhicheng>Z1</zhicheng><phone>123</phone><zhiwu>主任</zhiwu><jiben_num>12.50</"
        "jiben_num>"
        "</child>",
        "<JiaoshiInfo><child><id>11</id><name>多媒体</name><jiancheng>多</jiancheng><num>1</num></child>"
        "</JiaoshiInfo>",
        "<JiaoshiBanjiInfo><child><id>1101</id><name>多媒体1</name><jiancheng>多1</jiancheng><jiaoshi>11</"
        "jiaoshi>"
        "<num>50</num></child></JiaoshiBanjiInfo>",
        "<jintie_info><child><id>J1</id><name>补贴</name><jiancheng>补</jiancheng><color>255</color><type>1</"
        "type>"
        "<xishu>1.25</xishu></child></jintie_info>",
        "<banzhuren_type><child><id>B1</id><quancheng>正</quancheng><jiancheng>正</jiancheng><xishu>3.00</"
        "xishu>"
        "</child></banzhuren_type>",
        "<zhicheng_info><child><id>Z1</id><quancheng>一级</quancheng><jiancheng>一</jiancheng><xishu>2.25</"
        "xishu>"
        "</child></zhicheng_info>",
        "<QingjiaXingzhi><child><id>01</id><name>病假</name><jiancheng>病</jiancheng><xishu>0.50</xishu></"
        "child>"
        "</QingjiaXingzhi>",
        "<rentoufei_fanwei><child><id>001</id><grade>101</grade><min_renshu>1</min_renshu><max_renshu>50"
        "</max_renshu><xishu>1.10</xishu></child></rentoufei_fanwei>",
        "<child><banji>10101</banji><subject>02</subject><jiaoshi>11</jiaoshi><num>4</"
        "num><rentoufei_xishu>0.50"
        "</rentoufei_xishu></child>",
        "<TeacherXuanke><child><teacher>T01</teacher><subject>01</subject><banji>10101</banji><num>3</num>"
        "<jintie>J1</jintie></child></TeacherXuanke>",
        "<zuheke><child><id>Z1</id><num>1</num><banji><child><banji>10101</banji></child></"
        "banji><kecheng><child>"
        "<teacher>T02</teacher><subject>01</subject><jiaoshi></jiaoshi><renshu>0</renshu><jintie></jintie>"
        "</child><child><teacher>T01</teacher><subject>02</subject><jiaoshi>11</jiaoshi><renshu>20</renshu>"
        "<jintie>J1</jintie></child></kecheng></child></zuheke>",
        "<Hebanke><child><id>H1</id><teacher>T02</teacher><subject>01</subject><jiaoshi></jiaoshi><num>2</"
        "num>"
        "<banjishu>2</banjishu><jintie></jintie><child><banji>10101</banji><banji>10102</banji></child></"
        "child>"
        "</Hebanke>",
        "<DanshuangKe><child><banji>10102</banji><id>D1</id><num>1</num><child><teacher>T01</"
        "teacher><subject>02"
        "</subject><jiaoshi></jiaoshi><jintie></jintie><ds>1</ds></child><child><teacher>T02</"
        "teacher><subject>"
        "02</subject><jiaoshi></jiaoshi><jintie></jintie><ds>2</ds></child></child></DanshuangKe>",
        "<Banzhuren><child><teacher>T01</teacher><banji>10101</banji><banzhuren_type>B1</"
        "banzhuren_type><jieshu>"
        "2.50</jieshu></child></Banzhuren>",
        "<SubjectResKepai><child><banji>10101</banji><subject>01</subject><ts>112</ts><tag>4</tag></child>",
        "<subject_res_jiange_daynum><child><banji>10101</banji><subject>02</subject><daynum>2</daynum></"
        "child>",
        "<SubjectResDayNum><child><banji>10101</banji><subject>01</subject><xingqi>1</xingqi><daynum>2</"
        "daynum>"
        "<mornum>1</mornum><aftnum>1</aftnum><evenum>0</evenum></child>",
        "<SubjectResWeekKejieNum><child><banji>10101</banji><subject>01</subject><ts>12</ts><num>3</num></"
        "child>",
        "<SubjectResWeekWubieNum><child><banji>10101</banji><subject>01</subject><wubie>1</wubie><num>4</num>"
        "</child>",
        "<SubjectLiantang><child><banji>10101</banji><subject>02</subject><cishu>1</cishu><num>2</num></"
        "child>",
        "<SubjectResDayHuchi><child><banji>10101</banji><subject1>01</subject1><subject2>02</subject2></"
        "child>",
        "<ZhengkeZaodu><child><zhengke>01</zhengke><zaodu>02</zaodu></child>",
        "<SubjectResQuanxiao><child><subject>01</subject><tongshinum>3</tongshinum></child>",
        "<banji_res_kepai><child><banji>10102</banji><ts>111</ts></child>",
        "<TeacherResKepai><child><teacher>T01</teacher><ts>111</ts><tag>0</tag></child>",
        "<TeacherResDayNum><child><teacher>T02</teacher><xingqi>1</xingqi><daynum>4</daynum><mornum>2</"
        "mornum>"
        "<aftnum>2</aftnum><evenum>0</evenum></child>",
        "<TeacherResWeekKejieNum><child><teacher>T01</teacher><ts>11</ts><num>2</num></child>",
        "<TeacherResWeekWubieNum><child><teacher>T01</teacher><wubie>2</wubie><num>5</num></child>",
        "<teacher_res_liangpai><child><teacher>T02</teacher><wubie>1</wubie><num>3</num></child>",
        "<TeacherResKejieHuchi><child><teacher1>T01</teacher1><teacher2>T02</teacher2></child>",
        "<Banzhuren_guding_timeslice><child><ts>111</ts></child></Banzhuren_guding_timeslice>",
        // Highest id first.
        "<CourseAll><child><id>00003</id><banji>10101</banji><subject>01</subject><teacher>T02</teacher>"
        "<danshuangid></danshuangid><ds>0</ds><hebanid>H1</hebanid><jiaoshibanji></jiaoshibanji><lock>0</"
        "lock>"
        "<ts>112</ts><type>2</type><other_id></other_id><jintie></jintie></child><child><id>00002</id>",
        "<child><id>00001</id><banji>10102</banji><subject>02</subject><teacher>T01</teacher><danshuangid>D1"
        "</danshuangid><ds>1</ds><hebanid></hebanid><jiaoshibanji>1101</jiaoshibanji><lock>0</lock><ts>112</"
        "ts>"
        "<type>3</type><other_id></other_id><jintie></jintie></child></CourseAll>",
        "<Daike><child><banji>10101</banji><subject>01</subject><qteacher>T01</qteacher><dteacher>T02</"
        "dteacher>"
        "<banjishu>1</banjishu><beizhu>x</beizhu><course_type>1</course_type><riqi>45540.000000000000</riqi>"
        "<ts>111</ts><xingzhi>01</xingzhi><yuanyin>病</yuanyin><zhouci>2</zhouci></child></Daike>",
        "<ZuoxiShijian><child><wubie>1</wubie><xiangmu>早操</xiangmu><xuhao>0</xuhao><dt_end>0.343750000000"
        "</dt_end><dt_strat>0.312500000000</dt_strat></child></ZuoxiShijian>",
        "<Fangjia><child><banji>10101</banji><beizhu></beizhu><yuanyin>国庆</yuanyin><ts>111</ts><riqi>"
        "45541.000000000000</riqi></child></Fangjia>",
        "<ChangciInfo><child><id>01</id><name>期中</name><beizhu>备注</beizhu><riqi>45600.000000000000</riqi>"
        "<sdt>45600.375000000000</sdt><edt>45600.500000000000</edt></child></ChangciInfo>",
        "<XiangmuInfo><child><id>0101</id><name>语文</name><changci>01</changci><subject>01</subject><sdt>"
        "45600.375000000000</sdt><edt>45600.437500000000</edt></child></XiangmuInfo>",
        "<KaochangInfo><child><id>001</id><name>一考场</name><renshu>30</renshu></child></KaochangInfo>",
        "<Xiangmu_Kaochang><child><changci>01</changci><xiangmu>0101</xiangmu><kaochang>001</kaochang>"
        "<teacher_num>2</teacher_num></child></Xiangmu_Kaochang>",
        "<Xiangmu_Teacher><child><xiangmu>0101</xiangmu><teacher>T01</teacher></child></Xiangmu_Teacher>",
        "<Kaochang_Banji><child><kaochang>001</kaochang><banji>10101</banji><renshu>30</renshu></child>"
        "</Kaochang_Banji>",
        "<TeacherJiankaoCishu><child><teacher>T02</teacher><zhishao_num>1</zhishao_num><zuiduo_num>3"
        "</zuiduo_num></child></TeacherJiankaoCishu>",
        "<Kaochang_Teacher><child><changci>01</changci><kaochang>001</kaochang><xiangmu>0101</"
        "xiangmu><teacher>"
        "T02</teacher></child></Kaochang_Teacher></qrvn_data>",
    };
    // Streaming the fragment into the failure message names the table whose text differs.
    for (const char* fragment : fragments) EXPECT_TRUE(text.contains(Q(fragment))) << fragment;
    // Starting at -1 lets the first name pass at any position. A name that is missing gives -1
    // from indexOf and fails the strict order check.
    qsizetype at = -1;
    for (const char* name : kWriterOrder) {
        // The closing '>' in the searched tag keeps "<Banzhuren" from matching
        // "<Banzhuren_guding_timeslice>" or any other name that begins with it.
        const qsizetype next = text.indexOf(Q("<%1>").arg(Q(name)));
        // Each table's opening tag must come strictly after the previous one. With the elements of
        // the SchoolInfo record in between, no two tags can share a position.
        EXPECT_GT(next, at) << name;
        at = next;
    }
}

// Reading the small school back and writing it again gives the same text: every field of every table
// is read into the field it came from, and every record passes the reader's tests.
TEST(XmlElementsTest, ReadingBackGivesTheSameTextAndBaseline) {
    CCourseDoc doc;
    xmltest::FillSmallSchool(doc);
    QString text;
    ASSERT_EQ(BuildXmlText(doc, text), QString());

    CCourseDoc back;
    // ParseXmlText fills a fresh document and, like the builder, returns an empty string on
    // success.
    ASSERT_EQ(ParseXmlText(back, text), QString());
    QString again;
    ASSERT_EQ(BuildXmlText(back, again), QString());
    // Equal text after a read and a second write shows that no field is lost, moved to another
    // field or reformatted on the way through.
    EXPECT_EQ(again, text);

    // The baseline is the current data, the school record's own tables included.
    EXPECT_TRUE(back.saved.SchoolInfo == back.current.SchoolInfo);
    // The read school record also equals the one that was written, not only the read document's
    // own baseline.
    EXPECT_TRUE(back.current.SchoolInfo == doc.current.SchoolInfo);
    EXPECT_EQ(back.saved.tables.TeacherXuanke.ByTeacher(), back.current.tables.TeacherXuanke.ByTeacher());
    // Three course records, matching the ids 00001 to 00003 in the CourseAll fragment, so the
    // reader dropped none of them.
    EXPECT_EQ(back.saved.CourseAll.Count(), 3);
    EXPECT_EQ(back.saved.tables.Teacher_JiankaoCishu.Count(), 1);
    // After a read the baseline equals the current data, so the document does not count as
    // modified.
    EXPECT_FALSE(back.IsModified());
    // A document whose current data is only a copy of the read baseline must write the same text.
    // This shows the baseline holds every table, not just the ones checked above.
    CCourseDoc savedOnly;
    savedOnly.MutableCurrent() = back.saved;
    QString fromBaseline;
    ASSERT_EQ(BuildXmlText(savedOnly, fromBaseline), QString());
    EXPECT_EQ(fromBaseline, text);
}

TEST(XmlElementsTest, MarkupCharactersAndLineBreaksReadBackUnchanged) {
    CCourseDoc doc;
    xmltest::FillSmallSchool(doc);
    // The ampersand and angle brackets must be escaped in element text, and the double quote is
    // written as it is, as the next check requires.
    doc.MutableCurrent().SchoolInfo.SchoolName = Q("A&B <一中> \"x\"");
    // Text of only spaces is kept, not trimmed to empty.
    doc.MutableCurrent().SchoolInfo.CourseName = Q("  ");
    // The name mixes a CR LF pair, the C1 control U+0085 and the unit 0 to show which characters
    // the round trip keeps.
    doc.MutableCurrent().SchoolInfo.SchoolJiancheng = Q("a\r\nb") + QChar(0x85) + u'c' + QChar(0) + u'd';
    QString text;
    ASSERT_EQ(BuildXmlText(doc, text), QString());
    EXPECT_TRUE(text.contains(Q("<schoolname>A&amp;B &lt;一中&gt; \"x\"</schoolname>")));

    CCourseDoc back;
    ASSERT_EQ(ParseXmlText(back, text), QString());
    EXPECT_EQ(back.current.SchoolInfo.SchoolName, Q("A&B <一中> \"x\""));
    // The spaces survive the read as well as the write.
    EXPECT_EQ(back.current.SchoolInfo.CourseName, Q("  "));
    // The C1 character is dropped on entry, the unit 0 cannot be carried.
    EXPECT_EQ(back.current.SchoolInfo.SchoolJiancheng, Q("a\r\nbcd"));
}

TEST(XmlElementsTest, RefusedCoursesStopTheBuild) {
    // Each case spoils a filled school in one way and gives the exact refusal text expected.
    // Captureless lambdas convert to the plain function pointer in spoil.
    struct Case {
        const char* name;
        void (*spoil)(DocTables&);
        QString refusal;
    };
    const Case cases[] = {
        {"merged-class course of one class",
         [](DocTables& t) {
             // A merged-class record H2 of one lesson, given only the single class on the next
             // line, which the builder refuses because it needs at least two classes.
             InsertHebankeCourseRecord(t.Hebanke, jgHebankeT{1, 1, Q("H2"), Q("T01"), Q("02"), Q(""), Q("")});
             InsertHebankeClass(t.Hebanke, Q("H2"), Q("10101"));
         },
         Q("合班课有错误:合班的班级数小于了2班\r\nH2")},
        {"alternate-week course of one lesson",
         [](DocTables& t) {
             // The id D0 gets a single entry on the next line, while an alternate-week course
             // needs exactly two lessons.
             InsertDanshuangkeId(t.DanshuangKe, jgDanshuangke_id{1, Q("D0")});
             InsertDanshuangkeEntry(t.DanshuangKe,
                                    jgDanshuangKeT{1, 0, 0, Q("D0"), Q("T01"), Q("01"), Q(""), Q("")});
         },
         Q("单双周课有错:同一门单双周课不为两门课 \r\nD0")},
    };
    for (const Case& c : cases) {
        CCourseDoc doc;
        xmltest::FillSmallSchool(doc);
        c.spoil(doc.MutableCurrent().tables);
        // Starting from non-empty text shows that a refused build clears its output instead of
        // leaving old or partial text.
        QString text = Q("old");
        // The refusal is compared exactly: a fixed message, then CR LF, then the id of the
        // offending record.
        EXPECT_EQ(BuildXmlText(doc, text), c.refusal) << c.name;
        EXPECT_TRUE(text.isEmpty()) << c.name;
    }
}

}  // namespace
}  // namespace quorvan
