#include "export/html_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "export/class_sheets.h"
#include "export/output_places.h"
#include "export/timetable_files.h"
#include "print/layout/print_course_doc.h"
#include "print/layout/text_measurer.h"
#include "print_layout/print_fixture.h"
#include "storage/markup_writer.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using printing::Lesson;

QString TreeText(MarkupNode* root) {
    MarkupDocument tree(root);
    return tree.ToText();
}

bool Matches(const QString& text, const QString& pattern) {
    return QRegularExpression(pattern).match(text).hasMatch();
}

// The small printing school with its default printed rows, a separator between the two morning
// periods and a custom afternoon row with a text on day 1 only.
class HtmlPageTest : public ::testing::Test {
  protected:
    HtmlPageTest() {
        testutil::LoadShippedPinyin();
        printing::SmallPrintSchool(doc);
        doc.BuildDefaultPrintRows();
        jgprint_course_hang gap;
        gap.type = kHangPeriodGap;
        gap.wubie = 1;
        gap.hanggao_xishu = 0.5;
        gap.title = Q("课间操");
        gap.start_time = OleDate::FromDate(2008, 1, 1, 8, 45);
        gap.end_time = OleDate::FromDate(2008, 1, 1, 8, 55);
        doc.AddPrintCourseHang(2, gap);  // after the morning's first period
        jgprint_course_hang custom;
        custom.type = kHangCustom;
        custom.wubie = 2;
        custom.hanggao_xishu = 1.0;
        custom.title = Q("班会");
        STR_INT day1;
        day1.value = 1;
        day1.text = Q("班会课");
        custom.day_texts.append(day1);
        doc.AddPrintCourseHang(6, custom);  // after the afternoon's period
    }

    // The page of the timetable laid out as the workbench adds it, with the corner font at height 15 and
    // a mark font of height 12.
    QString Page(int kind, const char* id, const std::function<void(print_course_yuansu&)>& change = {}) {
        print_course_doc pages;
        pages.doc = &doc;
        pages.SetPageSetup(PageSetup());
        jgPrintCanshu canshu;
        pages.Relayout(canshu, measurer);
        if (kind == 1) pages.add_banji(Q(id), measurer);
        if (kind == 2) pages.add_teacher(Q(id), measurer);
        if (kind == 3) pages.add_jiaoshi(Q(id), measurer);
        print_course_yuansu e = pages.yuansu.first();
        e.head.font.height = 15;
        if (change) change(e);
        HtmlMark mark;
        mark.font.height = 12;
        mark.rct = {0, 0, 80, 20};
        return TreeText(BuildTimetablePage(e, HtmlPageNames(doc), colours, mark));
    }

    CCourseDoc doc;
    FakeTextMeasurer measurer;
    HtmlColours colours;
};

TEST_F(HtmlPageTest, RowsFollowThePrintedRowsWithLabelsAndSpans) {
    CourseAllSet& all = doc.MutableCurrent().CourseAll;
    all.Insert(Lesson("1", "00101", "001", "T01", 1, Timeslice(1, 1, 1), "R0101"));
    const QString page = Page(1, "00101");

    EXPECT_TRUE(page.startsWith(Q(
        "<html><title style=\"height:0px;border-style:none;border-width:0px\">  班级： 初一(1)班</title>")));
    EXPECT_TRUE(page.contains(Q("<a href=\"../contents.html\">总目录</a>")));
    EXPECT_TRUE(
        page.contains(Q("<table style=\"border-width:0px;width:100%;text-align:center;\" cellpadding=\"0\" "
                        "cellspacing=\"0\" frame=\"void\">")));
    EXPECT_TRUE(
        page.contains(Q("<table style=\"border-width:4px;width:100%;text-align:center;\" cellpadding=\"0\" "
                        "cellspacing=\"0\"><tr")));
    // The corner: its font height 15 written as 22, the two blanks without semicolons.
    EXPECT_TRUE(
        Matches(page, Q("COLSPAN=\"2\"><font style=\"font-size:22px;font-family:'[^']*';text-align:center\">"
                        "课节&nbsp&nbsp星期</font></th>")));
    // Half-day labels span the rows of their half-day that are not intervals.
    EXPECT_TRUE(Matches(page, Q("rowspan=\"1\"><font [^>]*>早<br>晨</font>")));
    EXPECT_TRUE(Matches(page, Q("rowspan=\"3\"><font [^>]*>上<br>午</font>")));
    EXPECT_TRUE(Matches(page, Q("rowspan=\"2\"><font [^>]*>下<br>午</font>")));
    EXPECT_TRUE(Matches(page, Q("rowspan=\"1\"><font [^>]*>晚<br>上</font>")));
    EXPECT_EQ(page.count(Q("rowspan=")), 4);
    // A separator spans the weekdays and the title column, an interval the label column as well; the
    // row's times follow its title, and a row without times shows none.
    EXPECT_TRUE(Matches(page, Q("COLSPAN=\"3\"><font [^>]*>课间操</font><font [^>]*><br>08:45-08:55</font>"
                                "</td></tr>")));
    EXPECT_TRUE(Matches(page, Q("<tr [^>]*><td [^>]*COLSPAN=\"4\"><font [^>]*>午  间  休  息</font>"
                                "</td></tr>")));
    // A custom row: the day's text, an empty cell with the border width alone for the day without one.
    EXPECT_TRUE(Matches(page, Q(">班会</font></td><td "
                                "style=\"width:\\d+px;border-width:1px;\"><font [^>]*>班会课</font>"
                                "</td><td style=\"border-width:1px;\"></td></tr>")));
    // The lesson: the subject, the teacher and the room linked to their pages; empty slots hold "&nbsp".
    EXPECT_TRUE(
        Matches(page, Q(">语文</font><font [^>]*;\"><a href=\"../teacher/张三\\(T01\\).html\"><br>张三</a>"
                        "</font><font [^>]*;\"><a "
                        "href=\"../jiaoshi/实验室\\(R0101\\).html\"><br>\\[实\\]</a></font></td>")));
    EXPECT_TRUE(page.contains(Q("border-width:1px;\">&nbsp</td>")));
    // The header lines: the second and the total lines are switched on by default.
    EXPECT_TRUE(Matches(
        page, Q(">&nbsp;&nbsp;  班级： 初一\\(1\\)班</font><font [^>]*>&nbsp;&nbsp;[^<]*</font>"
                "<font [^>]*>&nbsp;&nbsp;总节数:1节</font><font [^>]*>&nbsp;&nbsp;[^<]*</font><table")));
    // The company mark at twice its font height, empty.
    EXPECT_TRUE(
        page.endsWith(Q("<p style=\"width:80px;border-style:none;text-align:right;border-width:0px;"
                        "font-size:24px\">&nbsp;&nbsp;&nbsp;</p></center></body></html>")));
}

TEST_F(HtmlPageTest, AlternateWeekAndCombinedCellsLinkEveryLesson) {
    CourseAllSet& all = doc.MutableCurrent().CourseAll;
    // Two single-week lessons, no double-week one.
    jgCourseAll a = Lesson("1", "00101", "001", "T01", 3, Timeslice(2, 1, 1), "R0101");
    a.ds = 1;
    jgCourseAll b = Lesson("2", "00101", "002", "T02", 3, Timeslice(2, 1, 1));
    b.ds = 1;
    all.Insert(a);
    all.Insert(b);
    // A combined lesson of two classes taught by one teacher.
    all.Insert(Lesson("3", "00101", "001", "T01", 5, Timeslice(1, 2, 1), "R0101"));
    all.Insert(Lesson("4", "00102", "002", "T01", 5, Timeslice(1, 2, 1)));
    const QString classPage = Page(1, "00101");
    EXPECT_TRUE(
        Matches(classPage, Q("<a href=\"../teacher/张三\\(T01\\).html\"><br>张三－</a></font><font [^>]*>"
                             "<a href=\"../teacher/李四\\(T02\\).html\">李四\\(单\\)</a></font>")));
    // The single-week rooms: the second lesson has none, so its link is a blank.
    EXPECT_TRUE(
        Matches(classPage, Q("<a href=\"../jiaoshi/实验室\\(R0101\\).html\"><br>实－</a></font><font [^>]*>"
                             "<a href=\" \"></a></font>")));
    const QString teacherPage = Page(2, "T01");
    EXPECT_TRUE(Matches(teacherPage,
                        Q("<a href=\"../banji/初一\\(1\\)班\\(00101\\).html\"><br>一1</a></font><font [^>]*>"
                          "<a href=\"../banji/初一\\(2\\)班\\(00102\\).html\">&nbsp;一2</a></font>")));
    // The teacher's combined slot names the room of the last lesson read, marked "[组]".
    EXPECT_TRUE(Matches(teacherPage, Q("<a href=\" \"><br>\\[组\\]</a>")));

    // Both weeks: the double-week line follows the single-week one, opened with a blank after a subject.
    jgCourseAll single = Lesson("5", "00102", "001", "T01", 3, Timeslice(2, 2, 1));
    single.ds = 1;
    jgCourseAll twin = Lesson("6", "00102", "002", "T02", 3, Timeslice(2, 2, 1));
    twin.ds = 2;
    all.Insert(single);
    all.Insert(twin);
    EXPECT_TRUE(Matches(Page(1, "00102"),
                        Q("<a href=\"../teacher/张三\\(T01\\).html\"><br>张三\\(单\\)</a></font>"
                          "<font [^>]*><a href=\"../teacher/李四\\(T02\\).html\">&nbsp;李四\\(双\\)</a>")));
}

TEST_F(HtmlPageTest, FooterParagraphsAndAllowanceNotes) {
    doc.MutableCurrent().CourseAll.Insert(Lesson("1", "00101", "001", "T01", 1, Timeslice(1, 1, 1)));
    const QString page = Page(1, "00101", [](print_course_yuansu& e) {
        e.canshu.jintie = 1;
        e.canshu.display_jintie = 1;
        e.beizhu.text = Q("课时<统计>");
        e.beizhu.font.height = 14;
        e.beizhu.rct_alt = {0, 0, 300, 20};
        e.beizhu.text2 = Q("备注<1>\r\n第二行");
        e.beizhu.font2.height = 12;
        e.beizhu.rct2 = {0, 20, 200, 40};
        const int at = e.FindKejie(1, 1, 1);
        e.kejie[at].label.text = Q("早");
        e.kejie[at].label.tag = 0x0000FF;
        e.kejie[at].label.font.height = 9;
    });
    // Each paragraph takes the smaller of the two heights; every line of the remark shows.
    EXPECT_TRUE(
        page.contains(Q("<p style=\"width:300px;border-style:none;text-align:left;border-width:0px;"
                        "font-size:12px\">课时&lt;统计&gt;</p><p style=\"width:200px;border-style:none;"
                        "text-align:left;border-width:0px;font-size:12px\">备注&lt;1&gt;<br>第二行</p>")));
    EXPECT_TRUE(Matches(page, Q("</a><font style=\"font-size:9px;color:RGB\\(255,0,0\\);font-family:'[^']*';"
                                "text-align:center\">\\(早\\)</font></font>")));
}

// The names in the cells and the link to the contents are links in the theme's text colour, visited or
// not, whatever the browser's own link colours.
TEST_F(HtmlPageTest, LinksAndTextTakeTheThemeTextColour) {
    doc.MutableCurrent().CourseAll.Insert(Lesson("1", "00101", "001", "T01", 1, Timeslice(1, 1, 1), "R0101"));
    colours.text_color = 0xD0E0F0;
    colours.form_bk_color1 = 0x400000;  // navy
    const QString page = Page(1, "00101");
    const qsizetype head = page.indexOf(Q("</style></head>"));
    ASSERT_GT(head, 0);
    EXPECT_TRUE(page.left(head).contains(Q("\r\na:link, a:visited\r\n{color:RGB(240,224,208);}\r\n")));
    EXPECT_TRUE(page.indexOf(Q("<a href=\"../teacher/"), head) > head);
    EXPECT_TRUE(page.contains(Q("<body style=\";background-color:RGB(0,0,64);color:RGB(240,224,208)\"")));
}

TEST(HtmlTextTest, EscapingLinksAndPageNames) {
    EXPECT_EQ(HtmlEscape(Q("a<b>&\"c\"'")), Q("a&lt;b&gt;&amp;&quot;c&quot;'"));
    struct Case {
        const char* path;
        const char* link;
    } cases[] = {
        {"teacher/张三(T01).html", "teacher/张三(T01).html"},
        {"banji/a b#c%d?.html", "banji/a%20b%23c%25d%3F.html"},
        {"../jiaoshi/\u3000室·1.html", "../jiaoshi/%E3%80%80室%C2%B71.html"},
        {"banji/A&B.html", "banji/A&B.html"},
    };
    for (const Case& c : cases) EXPECT_EQ(HtmlLink(Q(c.path)), Q(c.link)) << c.path;

    CCourseDoc doc;
    printing::AddClass(doc, "X/1", "A", "");
    printing::AddClass(doc, "X_1", "A", "");
    printing::AddTeacher(doc, "T9", "..王/五?");
    const HtmlPageNames names(doc);
    EXPECT_EQ(names.Banji(Q("X/1")), Q("banji/A(X_1).html"));
    EXPECT_EQ(names.Banji(Q("X_1")), Q("banji/A(X_1)(X_1).html"));  // taken first by X/1
    EXPECT_EQ(names.Teacher(Q("T9"), true), Q("../teacher/王_五_(T9).html"));
    EXPECT_EQ(names.Teacher(Q("none")), Q("teacher/().html"));
    EXPECT_EQ(names.Of(4, Q("T9")), QString());
    EXPECT_EQ(HtmlContentsLink(3), Q("../contents.html"));
    EXPECT_EQ(HtmlContentsLink(0), QString());
}

TEST_F(HtmlPageTest, DataTextsAreEscapedOnPagesAndInLinks) {
    jgTeacherInfo t = doc.current.tables.TeacherInfo.GetById(Q("T01"));
    t.quancheng = Q("<张>&\"三\"#");
    doc.MutableCurrent().tables.TeacherInfo.RemoveById(Q("T01"));
    doc.MutableCurrent().tables.TeacherInfo.Insert(t);
    doc.MutableCurrent().CourseAll.Insert(Lesson("1", "00101", "001", "T01", 1, Timeslice(1, 1, 1)));
    const QString page = Page(2, "T01");
    EXPECT_TRUE(
        page.contains(Q("<title style=\"height:0px;border-style:none;border-width:0px\">  教师： "
                        "&lt;张&gt;&amp;&quot;三&quot;#</title>")))
        << page.left(300).toStdString();
    EXPECT_FALSE(page.contains(Q("<张>")));
    const QString classPage = Page(1, "00101");
    EXPECT_TRUE(classPage.contains(
        Q("<a href=\"../teacher/_张_&amp;_三_%23(T01).html\"><br>&lt;张&gt;&amp;&quot;三&quot;#</a>")));
}

// The contents page of a timetable without rooms: a class outside every grade, a teacher in two groups.
TEST(HtmlContentsTest, ListsEveryRecordByGroup) {
    testutil::LoadShippedPinyin();
    CCourseDoc doc;
    doc.MutableCurrent().SchoolInfo.CourseName = Q("秋季<课表>");
    DocTables& t = doc.MutableCurrent().tables;
    t.GradeInfo.Add(jgGradeInfo{1, Q("001"), Q("初一"), Q("初一")});
    printing::AddClass(doc, "00101", "初一(1)班", "");
    printing::AddClass(doc, "00901", "九(1)班", "");
    t.JiaoyanzuInfo.Add(jgJiaoyanInfo{1, Q("G1"), Q("语文组"), QString()});
    t.JiaoyanzuInfo.Add(jgJiaoyanInfo{1, Q("G2"), Q("班主任组"), QString()});
    jgTeacherInfo teacher;
    teacher.id = Q("T01");
    teacher.quancheng = Q("张三");
    teacher.jiaoyanzu = Q("G1");
    teacher.grade = Q("G2");
    t.TeacherInfo.Insert(teacher);
    HtmlColours c;
    c.btn_bk_color1 = 230 | (240 << 8) | (250 << 16);
    c.text_color = 0x0000FF;
    c.group_line_color = 0x010203;
    c.dlg_bk_color1 = 0x00FF00;
    c.form_bk_color2 = 0x0A0000;
    const QString page = TreeText(BuildContentsPage(doc, HtmlPageNames(doc), c));
    const QString select =
        Q(" onChange=\"if(this.value!='')window.open(this.value);this.options[0].selected=true\" "
          "name=\"%1\" style=\"width: 150px; height:30px;font-size:20px;\"");
    const QString th =
        Q("<th style=\"width:350px;border-style:solid;border-width:1px;vertical-align:center;\">");
    const QString expected =
        Q("<html><head><style type=\"text/css\">"
          "\r\ntable\r\n{border-width:0px;border-collapse:collapse;border-style:solid;word-break:break-all;"
          "empty-cells:show;border-color:RGB(3,2,1);color:RGB(255,0,0);}\r\n"
          "\r\na:link, a:visited\r\n{color:RGB(255,0,0);}\r\n"
          "\r\n th "
          "\r\n{border-width:0px;border-style:solid;border-color:RGB(3,2,1);background-color:RGB(230,240,250)"
          ";}"
          "\r\n"
          "\r\n td "
          "\r\n{border-width:0px;border-style:solid;border-color:RGB(3,2,1);background-color:RGB(0,255,0);}"
          "\r\n"
          "\r\n  select\r\n{background-color:RGB(0,255,0);color:RGB(255,0,0);}\r\n"
          "\r\n  option\r\n{background-color:RGB(0,255,0);color:RGB(255,0,0);}\r\n"
          "</style></head><body style=\";background-color:RGB(0,0,10)\" background=\"\"><center>"
          "<title style=\"border-style:none;border-width:1px;\">秋季&lt;课表&gt;课程表查询总目录</title>"
          "<h3 style=\"height:50px;border-style:none;text-align:center;border-width:0px;font-size:30px;"
          "color:RGB(280,290,300);\"><br>秋季&lt;课表&gt;课程表查询总目录</h3>"
          "<center><table style=\"border-width:1px;width:100%;text-align:center;\" cellpadding=\"0\" "
          "cellspacing=\"0\" frame=\"void\">"
          "<tr style=\"height:50px;border-style:solid;border-width:1px;\">") +
        th + Q("班级名单<br><select") + select.arg(Q("banji")) +
        Q("><option>请选择班级</option><option value=\"banji/初一(1)班(00101).html\">初一(1)班</option>"
          "<option value=\"banji/九(1)班(00901).html\">九(1)班</option></select></th>") +
        th + Q("教师名单<br><select") + select.arg(Q("teacher")) +
        Q("><option>请选择教师</option><option "
          "value=\"teacher/张三(T01).html\">张三</option></select></th>") +
        th + Q("教室/场地名单<br><select") + select.arg(Q("jiaoshi")) +
        Q("><option>请选择教室</option></select></th></tr>"
          "<tr "
          "style=\"height:500px;border-style:solid;border-width:1px;text-align:left;vertical-align:top;\">"
          "<td style=\"width:350px;border-style:solid;border-width:1px;\"><ul><li>初一<ul>"
          "<li><a href=\"banji/初一(1)班(00101).html\">初一(1)班</a></li></ul></li></ul></td>"
          "<td style=\"width:0px;border-style:solid;border-width:1px;\"><ul>"
          "<li>语文组<ul><li><a href=\"teacher/张三(T01).html\">张三</a></li></ul></li>"
          "<li>班主任组<ul><li><a href=\"teacher/张三(T01).html\">张三</a></li></ul></li></ul></td>"
          "<td style=\"width:0px;border-style:solid;border-width:1px;\"><ul></ul></td>"
          "</tr></table></center></center></body></html>");
    EXPECT_EQ(page, expected);
}

// Every class, teacher and room the contents page lists gets its page, laid out as the sheets lay it out,
// whatever the sheets hold; the contents page always follows; what cannot be written is listed.
TEST_F(HtmlPageTest, ExportWritesEveryListedTimetableAndListsFailures) {
    CourseAllSet& all = doc.MutableCurrent().CourseAll;
    all.Insert(Lesson("1", "00101", "001", "T01", 1, Timeslice(1, 1, 1), "R0101"));
    print_course_doc pages;
    jgPrintCanshu canshu;
    canshu.page_size = 2;
    LayOutClassSheets(pages, doc, measurer, "00101", canshu);  // the sheets hold one timetable

    QTemporaryDir dir;
    const QString folder = dir.filePath(Q("web"));
    HtmlExportResult result = ExportHtml(pages, folder, colours, measurer);
    EXPECT_EQ(result.pages, 5);
    EXPECT_TRUE(result.failures.isEmpty());
    EXPECT_EQ(QDir(folder + Q("/banji")).entryList(QDir::Files),
              (QStringList{Q("初一(1)班(00101).html"), Q("初一(2)班(00102).html")}));
    EXPECT_EQ(QDir(folder + Q("/teacher")).entryList(QDir::Files),
              (QStringList{Q("张三(T01).html"), Q("李四(T02).html")}));
    EXPECT_EQ(QDir(folder + Q("/jiaoshi")).entryList(QDir::Files), QStringList{Q("实验室(R0101).html")});
    EXPECT_EQ(result.contents, folder + Q("/contents.html"));
    QFile contents(result.contents);
    ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
    const QByteArray bytes = contents.readAll();
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE<\0h\0t\0m\0l\0"));
    // Each page is the page of its element as the sheets lay it out.
    QFile written(folder + Q("/teacher/张三(T01).html"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray page = written.readAll().mid(2);
    const QString expected = [&] {
        const print_course_yuansu e = pages.LaidOutElement(TimetableOwner::kTeacher, Q("T01"), measurer);
        return TreeText(BuildTimetablePage(e, HtmlPageNames(doc), colours, HtmlMark()));
    }();
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(page.constData()), page.size() / 2),
              expected);

    // A folder below a file: every folder and the contents page fail, and are listed.
    QFile blocker(dir.filePath(Q("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString bad = dir.filePath(Q("file/web"));
    result = ExportHtml(pages, bad, colours, measurer);
    EXPECT_EQ(result.pages, 0);
    EXPECT_TRUE(result.contents.isEmpty());
    EXPECT_EQ(result.failures, QStringList{FolderFailureLine(bad)});
}

// The pages of the fixture school with its one lesson, laid out as the workbench lays them out.
print_course_doc HtmlExportPages(CCourseDoc& doc, const TextMeasurer& measurer) {
    doc.MutableCurrent().CourseAll.Insert(Lesson("1", "00101", "001", "T01", 1, Timeslice(1, 1, 1), "R0101"));
    print_course_doc pages;
    pages.doc = &doc;
    pages.SetPageSetup(PageSetup());
    jgPrintCanshu canshu;
    pages.Relayout(canshu, measurer);
    return pages;
}

// Whatever stands where a page belongs, the page goes through the checked output road: a link to the
// opened timetable, a FIFO, a folder, a read-only page and a link to another timetable are refused
// (each named, with the reason) and left as they were; a link that leads nowhere yet makes its file.
TEST_F(HtmlPageTest, NoPageIsWrittenThroughWhatStandsInItsPlace) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(Q("web"));
    const QString timetable = dir.filePath(Q("S.ruz"));
    const QString other = dir.filePath(Q("other.ruz"));
    PutPlaceFile(timetable, "timetable");
    PutPlaceFile(other, "timetable");
    doc.SetPath(timetable);
    for (const char* sub : {"banji", "teacher", "jiaoshi"})
        ASSERT_TRUE(QDir().mkpath(folder + u'/' + Q(sub)));
    const auto at = [&](const char* page) { return folder + u'/' + Q(page); };
    PutPlaceLink("../S.ruz", at("contents.html"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("teacher/张三(T01).html")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(at("jiaoshi/实验室(R0101).html")));
    PutPlaceFile(at("banji/初一(1)班(00101).html"), "kept");
    ASSERT_TRUE(QFile::setPermissions(at("banji/初一(1)班(00101).html"), QFileDevice::ReadOwner));
    PutPlaceLink("made.html", at("banji/初一(2)班(00102).html"));
    PutPlaceLink("../../other.ruz", at("teacher/李四(T02).html"));

    const print_course_doc pages = HtmlExportPages(doc, measurer);
    const HtmlExportResult result = ExportHtml(pages, folder, colours, measurer);
    ExpectPlaceRefusals(result.failures, folder,
                        {{"banji/初一(1)班(00101).html", "文件是只读的"},
                         {"teacher/张三(T01).html", "这不是一个普通文件"},
                         {"teacher/李四(T02).html", "网页文件的扩展名只能是.html(链接到"},
                         {"jiaoshi/实验室(R0101).html", "这是一个文件夹"},
                         {"contents.html", "这是打开的课程表文件"}});
    EXPECT_EQ(result.pages, 1);
    EXPECT_TRUE(result.contents.isEmpty());
    EXPECT_TRUE(PlaceBytes(at("banji/made.html")).startsWith("\xFF\xFE<\0h\0t\0m\0l\0"));
    EXPECT_TRUE(QFileInfo(at("banji/初一(2)班(00102).html")).isSymLink());
    EXPECT_EQ(PlaceBytes(timetable), QByteArray("timetable"));
    EXPECT_EQ(PlaceBytes(other), QByteArray("timetable"));
    EXPECT_EQ(PlaceBytes(at("banji/初一(1)班(00101).html")), QByteArray("kept"));
    EXPECT_EQ(QFileInfo(at("contents.html")).symLinkTarget(), timetable);
    EXPECT_TRUE(QFileInfo(at("jiaoshi/实验室(R0101).html")).isDir());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(at("teacher/张三(T01).html")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Measures as the fake measurer does, and removes the export folder once its first page is on disk.
class FolderRemovingMeasurer final : public TextMeasurer {
  public:
    explicit FolderRemovingMeasurer(const QString& folder) : folder_(folder) {}
    QSize Extent(const LogFont& font, const QString& text) const override {
        if (QFileInfo::exists(folder_ + Q("/banji/初一(1)班(00101).html"))) QDir(folder_).removeRecursively();
        return fake_.Extent(font, text);
    }

  private:
    QString folder_;
    FakeTextMeasurer fake_;
};

// The export folder going away during the run stops it with the reason: it is not made again, and no
// contents page lists pages that are not there.
TEST_F(HtmlPageTest, AFolderGoneDuringTheRunStopsItWithoutAContentsPage) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(Q("web"));
    const print_course_doc pages = HtmlExportPages(doc, measurer);
    const FolderRemovingMeasurer removing(folder);
    const HtmlExportResult result = ExportHtml(pages, folder, colours, removing);
    EXPECT_EQ(result.pages, 1);
    EXPECT_TRUE(result.contents.isEmpty());
    ASSERT_EQ(result.failures.size(), 1) << result.failures.join(u'\n').toStdString();
    EXPECT_TRUE(result.failures[0].startsWith(Q("不能写入") + folder + Q("/banji/初一(2)班(00102).html:")))
        << result.failures[0].toStdString();
    EXPECT_TRUE(result.failures[0].endsWith(Q("文件夹不存在"))) << result.failures[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// Measures as the fake measurer does, and moves the class pages' folder away once its first page is on
// disk: the seam between two pages of a run.
class FolderMovingMeasurer final : public TextMeasurer {
  public:
    explicit FolderMovingMeasurer(const QString& folder) : folder_(folder) {}
    QSize Extent(const LogFont& font, const QString& text) const override {
        if (QFileInfo::exists(folder_ + Q("/banji/初一(1)班(00101).html")))
            QDir().rename(folder_ + Q("/banji"), folder_ + Q("-moved"));
        return fake_.Extent(font, text);
    }

  private:
    QString folder_;
    FakeTextMeasurer fake_;
};

QString HtmlContentsText(const QString& path) {
    const QByteArray bytes = PlaceBytes(path);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                              (bytes.size() - 2) / 2);
}

// A sub-folder moved away during the run is made again for the pages after it, and the contents page
// lists only the pages on disk: not the one that went with the folder. No temporary file stays behind.
TEST_F(HtmlPageTest, TheContentsPageListsOnlyPagesOnDiskWhenASubFolderMoves) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(Q("web"));
    const print_course_doc pages = HtmlExportPages(doc, measurer);
    const FolderMovingMeasurer moving(folder);
    const HtmlExportResult result = ExportHtml(pages, folder, colours, moving);
    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join(u'\n').toStdString();
    EXPECT_EQ(result.pages, 5);
    EXPECT_EQ(QDir(folder + Q("/banji")).entryList(QDir::Files | QDir::Hidden),
              QStringList{Q("初一(2)班(00102).html")});
    EXPECT_EQ(QDir(folder + Q("-moved")).entryList(QDir::Files | QDir::Hidden),
              QStringList{Q("初一(1)班(00101).html")});
    ASSERT_EQ(result.contents, folder + Q("/contents.html"));
    const QString contents = HtmlContentsText(result.contents);
    EXPECT_FALSE(contents.contains(Q("banji/初一(1)班(00101).html")));
    EXPECT_TRUE(contents.contains(Q("<option value=\"banji/初一(2)班(00102).html\">")));
    EXPECT_TRUE(contents.contains(Q("<option value=\"teacher/张三(T01).html\">")));
}

// A link that leads nowhere given as the export folder makes the folder it leads to, as a link that
// leads nowhere given as a file makes that file.
TEST_F(HtmlPageTest, ADanglingLinkAsTheFolderMakesItsTarget) {
    QTemporaryDir dir;
    const QString link = dir.filePath(Q("web"));
    PutPlaceLink("made/web", link);
    const print_course_doc pages = HtmlExportPages(doc, measurer);
    const HtmlExportResult result = ExportHtml(pages, link, colours, measurer);
    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join(u'\n').toStdString();
    EXPECT_EQ(result.pages, 5);
    EXPECT_EQ(result.contents, link + Q("/contents.html"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath(Q("made/web/contents.html"))).isFile());
    EXPECT_TRUE(QFileInfo(dir.filePath(Q("made/web/banji/初一(1)班(00101).html"))).isFile());
}

// A school-wide fixed lesson is on the page as on the printed sheet: its title and subtitle, no links.
TEST_F(HtmlPageTest, FixedLessonsShowAsPrinted) {
    jgquanxiao_gudingke fixed;
    fixed.ts = Timeslice(2, 1, 2);
    fixed.biaoti = Q("周会");
    fixed.fubiaoti = Q("班主任&学生");
    fixed.banji_xianshi = 1;
    fixed.teacher_xianshi = 0;
    doc.MutableCurrent().tables.quanxiao_gudingke.Insert(fixed);
    const QString classPage = Page(1, "00101");
    EXPECT_TRUE(classPage.contains(Q(">周会</font>"))) << classPage.toStdString();
    EXPECT_TRUE(classPage.contains(Q("><br>班主任&amp;学生</font>"))) << classPage.toStdString();
    EXPECT_FALSE(Page(2, "T01").contains(Q("周会")));  // not shown on teacher timetables
}

}  // namespace
}  // namespace quorvan
