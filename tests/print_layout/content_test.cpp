/*
 * Tests ComposeTimetable, which turns the lessons of a class, teacher or room into per-timeslice
 * cell texts and kind codes, handed to a callback, and fills a TimetableContent with the header
 * lines and counts. The element flag switches between the single-timetable texts (false) and the
 * sheet-element texts (true); several tests compose both and compare them. The fixture builds the
 * small school, five extra classes and an alternate-week course, and each test then adds its own
 * lessons. The last test goes one level up, to print_course_doc::add_teacher, which builds sheet
 * elements with allowance labels and an hours summary.
 */
#include <gtest/gtest.h>

#include "print/layout/laid_out_timetable.h"
#include "print/layout/print_course_doc.h"
#include "print/layout/timetable_content.h"
#include "print/layout/text_measurer.h"
#include "print_layout/print_fixture.h"

namespace quorvan {
namespace {

using printing::Lesson;

// One callback result per timeslice: the composed texts, the kind code the callback reported (-1
// only if never written) and the lesson it came with.
struct Cell {
    CourseCellContent content;
    int kind = -1;
    jgCourseAll lesson;
};

// Every composed cell of an owner's timetable by timeslice code; the last write wins.
std::map<int, Cell> Compose(const CCourseDoc& doc, TimetableOwner owner, const char* id, bool element,
                            TimetableContent* out = nullptr) {
    std::map<int, Cell> cells;
    const TimetableContent c = ComposeTimetable(
        doc, owner, Q(id), element,
        [&cells](const Timeslice& ts, const CourseCellContent& content, int kind, const jgCourseAll& lesson) {
            // Timeslice codes read as three digits in the cases below: Timeslice(1, 2, 1) is keyed
            // 112, Timeslice(1, 1, 3) is 131 and Timeslice(2, 1, 2) is 221.
            cells[ts.Code()] = Cell{content, kind, lesson};
        });
    // The header texts and counts come back only when the caller asks for them.
    if (out != nullptr) *out = c;
    return cells;
}

class TimetableContentTest : public ::testing::Test {
  protected:
    TimetableContentTest() {
        printing::SmallPrintSchool(doc);
        // Adds classes 00103 to 00107, passing "一" and the number as the third argument, so the
        // merged-lesson test can put seven classes in one cell.
        for (int i = 3; i <= 7; ++i) {
            const QByteArray id = QByteArray("0010") + QByteArray::number(i);
            printing::AddClass(doc, id.constData(), id.constData(),
                               (QByteArray("一") + QByteArray::number(i)).constData());
        }
        jgdanshuangke course;
        course.id = Q("D1");
        // The second class row is built with 00102 in both fields; the next line sets its id to
        // D1, so both rows carry the course id.
        course.banji = {jgDanshuangKeB{Q("D1"), Q("00101")}, jgDanshuangKeB{Q("00102"), Q("00102")}};
        course.banji[1].id = Q("D1");
        // Two lesson rows of course D1 with the same subject: ds 1 is the single-week side taught
        // by T01, ds 2 the double-week side taught by T02.
        jgDanshuangKeT single{}, twin{};
        single.id = twin.id = Q("D1");
        single.ds = 1;
        twin.ds = 2;
        single.subject = twin.subject = Q("002");
        single.teacher = Q("T01");
        twin.teacher = Q("T02");
        course.kecheng = {single, twin};
        course.num = 1;
        AddDanshuangkeCourse(doc.MutableCurrent().tables.DanshuangKe, course);
    }
    // Every lesson goes into the current term's CourseAll, which the composition reads.
    void Add(const jgCourseAll& lesson) { doc.MutableCurrent().CourseAll.Insert(lesson); }
    CCourseDoc doc;
};

TEST_F(TimetableContentTest, ClassCellsByLessonKind) {
    Add(Lesson("00001", "00101", "001", "T01", LessonKind::kOrdinary, Timeslice(1, 1, 1), "R0101"));
    jgCourseAll merged = Lesson("00002", "00101", "002", "T02", LessonKind::kMerged, Timeslice(1, 2, 1));
    Add(merged);
    // Alternate week: a double-week lesson only.
    jgCourseAll twin =
        Lesson("00003", "00101", "002", "T02", LessonKind::kAlternate, Timeslice(2, 1, 1), "R0101");
    twin.ds = 2;
    twin.DanshuangID = Q("D1");
    Add(twin);
    // Combined: one lesson without teacher and room, one with both.
    Add(Lesson("00004", "00101", "001", "", LessonKind::kCombined, Timeslice(2, 2, 1)));
    Add(Lesson("00005", "00101", "002", "T01", LessonKind::kCombined, Timeslice(2, 2, 1), "R0101"));
    Add(Lesson("00006", "00101", "003", "", LessonKind::kSelfStudy, Timeslice(1, 1, 3)));

    TimetableContent c;
    const auto cells = Compose(doc, TimetableOwner::kClass, "00101", false, &c);
    struct Case {
        int code;
        int kind;
        const char *t0, *t1, *t2, *d0, *d1, *d2;
    };
    const Case cases[] = {
        {111, 1, "语文", "张三", "[实]", "", "", ""},
        {112, 2, "数学", "李四(合班)", "", "", "", ""},
        {211, 3, "", "(单)", "", "数学", "李四(双)", "[实]"},
        {212, 5, "语-数学", "   -张三", "   -实", "", "", ""},
        {131, 4, "自习", "", "", "", "", ""},
        {101, 0, "", "", "", "", "", ""},
    };
    for (const Case& k : cases) {
        const Cell& cell = cells.at(k.code);
        EXPECT_EQ(cell.kind, k.kind) << k.code;
        EXPECT_EQ(cell.content.block1.text0, Q(k.t0)) << k.code;
        EXPECT_EQ(cell.content.block1.text1, Q(k.t1)) << k.code;
        EXPECT_EQ(cell.content.block1.text2, Q(k.t2)) << k.code;
        EXPECT_EQ(cell.content.block2.text0, Q(k.d0)) << k.code;
        EXPECT_EQ(cell.content.block2.text1, Q(k.d1)) << k.code;
        EXPECT_EQ(cell.content.block2.text2, Q(k.d2)) << k.code;
    }
    EXPECT_EQ(c.text1, Q("  班级: 初一(1)班"));
    EXPECT_EQ(c.text2, Q("  班主任: "));
}

TEST_F(TimetableContentTest, TeacherCellsDifferBetweenTheFamilies) {
    // Seven classes in one merged lesson.
    const char* classes[] = {"00101", "00102", "00103", "00104", "00105", "00106", "00107"};
    int n = 10;
    for (const char* banji : classes) {
        Add(Lesson(QByteArray::number(n++).constData(), banji, "001", "T01", LessonKind::kMerged,
                   Timeslice(1, 1, 1), "R0101"));
    }
    // A combined cell: the first lesson without a room.
    Add(Lesson("00030", "00101", "001", "T01", LessonKind::kCombined, Timeslice(1, 2, 1)));
    Add(Lesson("00031", "00102", "002", "T01", LessonKind::kCombined, Timeslice(1, 2, 1), "R0101"));
    jgCourseAll self = Lesson("00040", "00101", "003", "T01", LessonKind::kSelfStudy, Timeslice(2, 1, 1));
    Add(self);
    Add(Lesson("00041", "00101", "002", "T01", LessonKind::kOrdinary, Timeslice(1, 1, 0)));
    jgjiaoyan_huodong_ts activity;
    activity.ts = Timeslice(2, 1, 2);
    activity.jiaoyanzu = Q("G1");
    activity.title = Q("教研");
    InsertJiaoyanHuodong(activity, doc.MutableCurrent().tables.jiaoyan_huodong_ts);

    TimetableContent plain, wide;
    const auto single = Compose(doc, TimetableOwner::kTeacher, "T01", false, &plain);
    const auto element = Compose(doc, TimetableOwner::kTeacher, "T01", true, &wide);
    // Seven merged classes do not all fit: the single timetable lists five names and then " ...",
    // while the element lists five and joins "..." without the space.
    EXPECT_EQ(single.at(111).content.block1.text1, Q("一1 一2 一3 一4 一5 ..."));
    EXPECT_EQ(element.at(111).content.block1.text1, Q("一1 一2 一3 一4 一5..."));
    EXPECT_EQ(single.at(111).content.block1.text2, Q("[实]"));
    EXPECT_EQ(single.at(112).content.block1.text0, Q("数学"));
    EXPECT_EQ(single.at(112).content.block1.text1, Q("一1 一2"));
    // In the combined cell the first lesson has no room, and the second lesson's room is followed
    // by the group tag.
    EXPECT_EQ(single.at(112).content.block1.text2, Q("实[组]"));
    EXPECT_EQ(element.at(112).content.block1.text2, Q("实[组]"));
    EXPECT_EQ(single.at(211).kind, 0);  // self-study is not shown to the teacher
    EXPECT_TRUE(single.at(211).content.block1.text0.isEmpty());
    // The teaching-group activity at 221 appears only in the sheet element's timetable.
    EXPECT_TRUE(single.at(221).content.block1.text0.isEmpty());
    EXPECT_EQ(element.at(221).content.block1.text0, Q("教研"));
    // The element's header lines use the full-width colon; the single timetable uses the ASCII
    // one.
    EXPECT_EQ(plain.text1, Q("  教师: 张三"));
    EXPECT_EQ(wide.text1, Q("  教师： 张三"));
    EXPECT_EQ(plain.text2, Q(" 任教科目:数学 语文 "));
    EXPECT_EQ(wide.text2, Q(" 任教科目：数学 语文 "));
    // 3.0 matches one count per shown cell (111, 112 and 101) rather than one per lesson, with the
    // hidden self-study left out.
    EXPECT_EQ(plain.lessonCount, 3.0);
}

TEST_F(TimetableContentTest, RoomCombinedCellsAndFixedLessons) {
    Add(Lesson("00001", "00101", "001", "T01", LessonKind::kCombined, Timeslice(1, 1, 1), "R0101"));
    Add(Lesson("00002", "00102", "001", "", LessonKind::kCombined, Timeslice(1, 1, 1), "R0101"));
    jgquanxiao_gudingke fixed;
    fixed.ts = Timeslice(1, 2, 1);
    fixed.biaoti = Q("升旗");
    fixed.fubiaoti = Q("操场");
    fixed.teacher_keshi = 0;
    doc.MutableCurrent().tables.quanxiao_gudingke.Insert(fixed);
    Add(Lesson("00003", "00101", "002", "T01", LessonKind::kOrdinary, Timeslice(1, 2, 1)));

    TimetableContent plainRoom, wideRoom, teacher;
    const auto single = Compose(doc, TimetableOwner::kRoom, "R0101", false, &plainRoom);
    const auto element = Compose(doc, TimetableOwner::kRoom, "R0101", true, &wideRoom);
    // Lessons of one room and cell in the room order of the course set.
    EXPECT_EQ(single.at(111).content.block1.text1, Q("一2一1"));
    // The single timetable runs the class names together, while the element separates them with a
    // space.
    EXPECT_EQ(element.at(111).content.block1.text1, Q("一2 一1"));
    // Only the first combined lesson has a teacher, so the teacher line starts with blank padding
    // for the second.
    EXPECT_EQ(single.at(111).content.block1.text2, Q("   张三[组]"));
    EXPECT_TRUE(plainRoom.text2.isEmpty());
    EXPECT_EQ(plainRoom.fixedCount, 0.0);

    const auto forTeacher = Compose(doc, TimetableOwner::kTeacher, "T01", false, &teacher);
    // The teacher's ordinary lesson 00003 sits at the same timeslice, yet the cell shows the fixed
    // lesson's title and subtitle, with kind 0.
    EXPECT_EQ(forTeacher.at(112).content.block1.text0, Q("升旗"));
    EXPECT_EQ(forTeacher.at(112).content.block1.text2, Q("操场"));
    EXPECT_EQ(forTeacher.at(112).kind, 0);
    EXPECT_EQ(teacher.fixedCount, 0.0);  // shown, but not counted for teachers
}

TEST_F(TimetableContentTest, SheetElementsCarryLabelsSummaryAndTotal) {
    jgjintie_info kind;
    kind.id = Q("J1");
    kind.name = Q("班会");
    kind.color = 0x0000FF;
    doc.MutableCurrent().tables.jintie_info.Add(kind);
    jgCourseAll lesson = Lesson("00001", "00101", "001", "T01", LessonKind::kOrdinary, Timeslice(1, 1, 1));
    lesson.jintie = Q("J1");
    Add(lesson);
    Add(Lesson("00002", "00101", "001", "T01", LessonKind::kOrdinary, Timeslice(1, 2, 1)));
    // The sheet elements lay out over the document's print rows, which are built here from their
    // defaults.
    doc.BuildDefaultPrintRows();

    print_course_doc pages;
    pages.doc = &doc;
    // With the switch on, the first element gets the hours summary in its remark. With it off, the
    // second element's remark stays empty, but both still total two lessons.
    pages.canshu.jintie = 1;
    const FakeTextMeasurer measurer;
    pages.add_teacher(Q("T01"), measurer);
    pages.canshu.jintie = 0;
    pages.add_teacher(Q("T01"), measurer);
    ASSERT_EQ(pages.yuansu.size(), 2);
    const print_course_yuansu& e = pages.yuansu[0];
    EXPECT_EQ(e.owner_kind, 2);
    EXPECT_EQ(e.GetKejie(1, 1, 1).label.text, Q("班会"));
    EXPECT_EQ(e.GetKejie(1, 1, 1).label.tag, 0x0000FF);
    EXPECT_EQ(e.GetKejie(1, 1, 1).course.id, Q("00001"));
    // Two lessons count as base hours; the one labelled with the allowance kind is listed in
    // brackets, and the total is 2.
    EXPECT_EQ(e.beizhu.text, Q("　课时统计　　基本：2（ 班会：1 ）　合计：2"));
    EXPECT_EQ(e.futitle.zongjieshu, 2.0);
    EXPECT_TRUE(pages.yuansu[1].beizhu.text.isEmpty());
    EXPECT_EQ(pages.yuansu[1].futitle.zongjieshu, 2.0);
    // add_teacher gives elements owner kind 2, so looking T01 up as kind 1 finds nothing. Kind 2
    // returns index 1, the later of the two matching elements.
    EXPECT_EQ(pages.FindIndex(Q("T01"), 2), 1);
    EXPECT_EQ(pages.FindIndex(Q("T01"), 1), -1);
}

}  // namespace
}  // namespace quorvan
