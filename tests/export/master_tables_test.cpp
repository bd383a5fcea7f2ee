/*
 * Checks the master-table exporters against one small document built by the fixture.
 * ClassCellTexts and TeacherCellTexts give the two text lines of one class's or one teacher's
 * slot. ClassMasterAcross, ClassMasterDown, SchoolAffairsLog and TeacherMaster lay such texts into
 * a SheetModel with headings, merges, widths, frozen cells and borders. Each test first adds its
 * lessons through the fixture's Lesson helper, then calls an exporter and reads cells back as text
 * through Cell.
 */
#include "export/master_tables.h"

#include <gtest/gtest.h>

#include "document/course_doc.h"
#include "model/value_conversions.h"
#include "test_text.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

// Two days ("周一", "周二"), one morning-reading period and two morning periods; classes 一1 and 一2
// (the second without short name); 语文 (short 语) and 数学; two teachers; a room with a full name only.
class MasterTablesTest : public ::testing::Test {
  protected:
    // Pinyin data is loaded first, because TeacherCellsAndOrder expects the teachers in pinyin
    // order.
    void SetUp() override {
        testutil::LoadShippedPinyin();
        // One morning-reading period and two morning periods make three periods a day. In the
        // across table each period takes two rows, so 周一 spans rows 2 to 7 and 周二 starts after the
        // separating row 8.
        doc_.MutableCurrent().SchoolInfo.zaodunum = 1;
        doc_.MutableCurrent().SchoolInfo.Mornum = 2;
        doc_.AddXingqiInfo(jgXingqiInfo{1, 1, Q("周一"), Q("一")}, 0);
        doc_.AddXingqiInfo(jgXingqiInfo{2, 2, Q("周二"), Q("二")}, 0);
        doc_.AddGradeInfo(0, 0, jgGradeInfo{0, Q("001"), Q("初一"), Q("初一")});
        doc_.AddBanjiInfo(1, 0, jgBanjiInfo{Q("00101"), Q("初一(1)班"), Q("一1"), QString(), 40, Q("001")});
        // This class has no short name. The across heading above its column stays empty, and a
        // teacher's cell names it by its full name 初一(2)班.
        doc_.AddBanjiInfo(1, 0, jgBanjiInfo{Q("00102"), Q("初一(2)班"), QString(), QString(), 40, Q("001")});
        doc_.AddSubjectInfo(jgSubjectInfo{0, 1, Q("01"), Q("语文"), Q("语")}, 0);
        // 数学 has no short name, so it is printed in full even when short names are asked for.
        doc_.AddSubjectInfo(jgSubjectInfo{0, 1, Q("02"), Q("数学"), QString()}, 0);
        for (const auto& [id, name] : {std::pair{"001", "张三"}, std::pair{"002", "李四"}}) {
            jgTeacherInfo t;
            t.id = Q(id);
            t.quancheng = Q(name);
            doc_.AddTeacherInfo(t, 0);
        }
        // The room has only a full name, and the expected cells show that name in brackets.
        doc_.AddJiaoshiBanjiInfo(jgJiaoshiBanjiInfo{30, Q("01001"), Q("实验楼101"), QString(), Q("01")}, 0);
    }
    // Fills one course and adds it to the document. type selects the lesson kind, and ds the week
    // side the cases check: 1 shows as (单) and 2 as (双). If AddCourse refuses, ASSERT_TRUE records
    // a fatal failure and returns from this helper.
    void Lesson(const char* banji, const char* subject, const char* teacher, const char* room, int type,
                int ds, Timeslice ts) {
        jgCourseAll c;
        c.banji = Q(banji);
        c.subject = Q(subject);
        c.teacher = Q(teacher);
        c.JiaoshiBanji = Q(room);
        c.type = type;
        c.ds = ds;
        c.ts = ts;
        ASSERT_TRUE(doc_.AddCourse(0, 1, c));
    }
    // Reads a cell through VariantToText, so an untouched cell compares equal to an empty QString.
    static QString Cell(const SheetModel& sheet, int row, int column) {
        return VariantToText(sheet.Value(row, column));
    }
    CCourseDoc doc_;
};

// The texts of a cell by lesson kind, with and without short names, and a fixed lesson over them.
TEST_F(MasterTablesTest, CellTextsByLessonKind) {
    Lesson("00101", "01", "001", "01001", 1, 0, {1, 1, 1});
    // Three kind-3 lessons share slot {1, 2, 1}: two with ds 1 and one with ds 2. The expected
    // teacher line renders them as 张三-李四(单) followed by 李四(双).
    Lesson("00101", "01", "001", "01001", 3, 1, {1, 2, 1});
    Lesson("00101", "02", "002", "", 3, 1, {1, 2, 1});
    Lesson("00101", "02", "002", "01001", 3, 2, {1, 2, 1});
    // Two kind-5 lessons in class 00102. The field this lesson lacks becomes three blanks, as in
    // the expected 语-数学   -实验楼101 and    -李四.
    Lesson("00102", "01", "", "", 5, 0, {1, 1, 1});
    Lesson("00102", "02", "002", "01001", 5, 0, {1, 1, 1});
    // A kind-2 lesson marks its teacher with (合班).
    Lesson("00102", "02", "001", "", 2, 0, {2, 1, 1});
    struct Case {
        const char* banji;
        Timeslice ts;
        bool shortNames;
        const char* first;
        const char* second;
    } cases[] = {
        {"00101", {1, 1, 1}, true, "语[实验楼101] ", "张三 "},
        {"00101", {1, 1, 1}, false, "语文[实验楼101] ", "张三 "},
        {"00101", {1, 2, 1}, false, "语-数学实验楼101- 数学[实验楼101]", "张三-李四(单) 李四(双)"},
        {"00102", {1, 1, 1}, false, "语-数学   -实验楼101 ", "   -李四 "},
        {"00102", {2, 1, 1}, false, "数学 ", "张三(合班) "},
        {"00101", {2, 2, 1}, false, " ", " "},
    };
    for (const Case& c : cases) {
        const MasterCellTexts texts = ClassCellTexts(doc_, Q(c.banji), c.ts, c.shortNames);
        EXPECT_EQ(texts.first, Q(c.first)) << c.banji << " " << c.ts.day << c.ts.period;
        EXPECT_EQ(texts.second, Q(c.second)) << c.banji << " " << c.ts.day << c.ts.period;
    }
    // A school-wide fixed lesson in the same slot replaces only the first line with its title. The
    // teacher line stays 张三.
    jgquanxiao_gudingke fixed;
    fixed.ts = {1, 1, 1};
    fixed.biaoti = Q("升旗");
    doc_.AddQuanxiaoGudingke(fixed, 0);
    EXPECT_EQ(ClassCellTexts(doc_, Q("00101"), {1, 1, 1}, false).first, Q("升旗"));
    EXPECT_EQ(ClassCellTexts(doc_, Q("00101"), {1, 1, 1}, false).second, Q("张三 "));
}

// The frame of both tables: headings, merges, widths, the frozen cell and the bordered block.
TEST_F(MasterTablesTest, AcrossAndDownLayouts) {
    // The only lesson is on 周二, morning period 2. Rows 9 and 10 hold 周二's morning reading and rows
    // 11 and 12 its first period, so the lesson's two lines land in rows 13 and 14 of the first
    // class column, column 4.
    Lesson("00101", "01", "001", "01001", 1, 0, {2, 2, 1});
    const SheetModel across = ClassMasterAcross(doc_, {});
    EXPECT_EQ(Cell(across, 1, 4), Q("一1"));
    EXPECT_EQ(Cell(across, 1, 5), QString());
    EXPECT_EQ(across.ColumnWidth(4), 12.0);
    EXPECT_TRUE(across.MergeArea(3, 1) == (SheetRange{2, 1, 7, 1}));  // 周一: 3 periods of 2 rows
    EXPECT_EQ(Cell(across, 2, 1), Q("周一"));
    EXPECT_TRUE(across.MergeArea(8, 3) == (SheetRange{8, 1, 8, 5}));  // the separating row
    EXPECT_TRUE(across.MergeArea(2, 2) == (SheetRange{2, 2, 3, 3}));  // one morning-reading period
    EXPECT_EQ(Cell(across, 2, 2), Q("早 读"));
    EXPECT_EQ(Cell(across, 4, 2), Q("上\n\n午"));
    EXPECT_EQ(Cell(across, 4, 3), Q("第1节"));
    EXPECT_EQ(Cell(across, 13, 4), Q("语文[实验楼101] "));  // 周二, morning period 2
    EXPECT_EQ(Cell(across, 14, 4), Q("张三 "));
    EXPECT_EQ(across.ColumnWidth(3), 10.0);
    EXPECT_EQ(across.FrozenRow(), 2);
    EXPECT_EQ(across.FrozenColumn(), 4);
    // The thin border reaches the last row of 周二 (row 14) and the last class column (column 5).
    EXPECT_EQ(across.CellFormat(14, 5).border, SheetBorderWeight::kThin);
    EXPECT_EQ(across.CellFormat(15, 5).border, std::nullopt);  // below the last day

    // In the down layout the classes run down from row 4, and each day takes one column per
    // period. So 周一 covers columns 2 to 4, column 5 separates the days, and 周二's second morning
    // period is column 8. With these options that cell shows the short name 语.
    const SheetModel down = ClassMasterDown(doc_, {true, false});
    EXPECT_EQ(Cell(down, 4, 1), Q("一1"));
    EXPECT_EQ(Cell(down, 1, 2), Q("周一"));
    EXPECT_TRUE(down.MergeArea(1, 3) == (SheetRange{1, 2, 1, 4}));
    EXPECT_TRUE(down.MergeArea(3, 2) == (SheetRange{2, 2, 3, 2}));
    EXPECT_EQ(Cell(down, 2, 3), Q("上 午"));
    EXPECT_EQ(Cell(down, 3, 4), Q("第2节"));
    EXPECT_TRUE(down.MergeArea(5, 5) == (SheetRange{1, 5, 6, 5}));  // the separating column, rows 1 to 4 + N
    EXPECT_EQ(down.ColumnWidth(5), 2.0);
    EXPECT_EQ(Cell(down, 4, 8), Q("语[实验楼101] "));
    EXPECT_EQ(down.CellFormat(6, 8).border, SheetBorderWeight::kThin);  // one empty row below the classes
    EXPECT_EQ(down.CellFormat(6, 9).border, std::nullopt);
    EXPECT_EQ(down.FrozenRow(), 4);
}

// The school affairs log: narrower class columns and one empty row more under every period.
TEST_F(MasterTablesTest, TheAffairsLogLeavesARowUnderEveryPeriod) {
    Lesson("00101", "01", "001", "01001", 1, 0, {1, 1, 1});
    for (bool teacherRows : {true, false}) {
        SCOPED_TRACE(teacherRows);
        const SheetModel log = SchoolAffairsLog(doc_, {false, teacherRows});
        // k is the number of rows per period: the lesson lines plus one empty row. That is three
        // rows with teacher rows and two without.
        const int k = teacherRows ? 3 : 2;
        EXPECT_EQ(log.ColumnWidth(4), 8.0);
        EXPECT_TRUE(log.MergeArea(2, 2) == (SheetRange{2, 2, 1 + k, 3}));  // one morning-reading period
        EXPECT_TRUE(log.MergeArea(2 + k, 3) == (SheetRange{2 + k, 3, 1 + 2 * k, 3}));  // 第1节
        EXPECT_EQ(Cell(log, 2 + k, 4), Q("语文[实验楼101] "));
        EXPECT_EQ(Cell(log, 3 + k, 4), teacherRows ? Q("张三 ") : QString());
        EXPECT_EQ(Cell(log, 1 + 2 * k, 4), QString());
        // With three periods a day, day 1 takes rows 2 to 1 + 3k, the separator sits at 2 + 3k,
        // and day 2 ends at 2 + 6k. For k = 3 that puts the separator at row 11 and the end of day
        // 2 at row 20.
        EXPECT_TRUE(log.MergeArea(2 + 3 * k, 1) ==
                    (SheetRange{2 + 3 * k, 1, 2 + 3 * k, 5}));                         // separating row
        EXPECT_EQ(log.CellFormat(1 + 6 * k + 1, 5).border, SheetBorderWeight::kThin);  // last row of day 2
    }
}

// A teacher's cells by lesson kind, the classes of an alternate-week course from its definition, the
// fixed lesson's switch, and the teachers in pinyin order.
TEST_F(MasterTablesTest, TeacherCellsAndOrder) {
    // Teacher 002 teaches 数学 as a kind-2 lesson to both classes in one slot. The expected cell
    // shows 实验楼101, the only room given among the two lessons.
    Lesson("00101", "02", "002", "", 2, 0, {1, 2, 1});
    Lesson("00102", "02", "002", "01001", 2, 0, {1, 2, 1});
    // An alternate-week course over both classes: its ds 1 side is 语文 by 001 and its ds 2 side is
    // 数学 by 002. Only 00101 gets a lesson for it, yet 001's cell is expected to list both classes,
    // 00102 by its full name with (单).
    jgdanshuangke course;
    course.id = Q("0001");
    course.num = 1;
    course.banji = {{QString(), Q("00101")}, {QString(), Q("00102")}};
    jgDanshuangKeT single, twin;
    single.ds = 1;
    single.subject = Q("01");
    single.teacher = Q("001");
    twin.ds = 2;
    twin.subject = Q("02");
    twin.teacher = Q("002");
    course.kecheng = {single, twin};
    ASSERT_TRUE(doc_.AddDanshuangke(course, 0));
    jgCourseAll lesson;
    lesson.banji = Q("00101");
    lesson.subject = Q("01");
    lesson.teacher = Q("001");
    lesson.JiaoshiBanji = Q("01001");
    lesson.type = 3;
    lesson.ds = 1;
    lesson.DanshuangID = Q("0001");
    lesson.ts = {2, 1, 1};
    ASSERT_TRUE(doc_.AddCourse(0, 1, lesson));
    // Kind-5 lessons of 002 in both classes, only one with a room. The expected first line is
    // 语语实验楼101.
    Lesson("00101", "01", "002", "", 5, 0, {2, 2, 1});
    Lesson("00102", "01", "002", "01001", 5, 0, {2, 2, 1});
    struct Case {
        const char* teacher;
        Timeslice ts;
        const char* first;
        const char* second;
    } cases[] = {
        {"002", {1, 2, 1}, "数学[实验楼101] ", "一1   "},  // 数学 has no short name
        {"001", {2, 1, 1}, "语[实验楼101] ", "一1 初一(2)班(单) "},
        {"002", {2, 2, 1}, "语语实验楼101 ", "一1    "},
        {"001", {1, 1, 1}, " ", " "},
    };
    for (const Case& c : cases) {
        const MasterCellTexts texts = TeacherCellTexts(doc_, Q(c.teacher), c.ts, true);
        EXPECT_EQ(texts.first, Q(c.first)) << c.teacher << " " << c.ts.day << c.ts.period;
        EXPECT_EQ(texts.second, Q(c.second)) << c.teacher << " " << c.ts.day << c.ts.period;
    }
    // With teacher_xianshi at 0, the fixed lesson in 001's slot leaves that teacher's cell as it
    // was.
    jgquanxiao_gudingke fixed;
    fixed.ts = {2, 1, 1};
    fixed.biaoti = Q("升旗");
    fixed.teacher_xianshi = 0;
    doc_.AddQuanxiaoGudingke(fixed, 0);
    EXPECT_EQ(TeacherCellTexts(doc_, Q("001"), {2, 1, 1}, true).first, Q("语[实验楼101] "));

    // 999 names no teacher and adds no rows. The two known teachers take two rows each from row 4,
    // 李四 before 张三, so the table ends at row 7.
    const SheetModel table = TeacherMaster(doc_, {}, {Q("001"), Q("002"), Q("999")});
    EXPECT_EQ(Cell(table, 4, 1), Q("李四"));
    EXPECT_EQ(Cell(table, 6, 1), Q("张三"));
    EXPECT_EQ(table.LastRow(), 7);
    EXPECT_EQ(table.CellFormat(7, 8).border, SheetBorderWeight::kThin);
}

}  // namespace
}  // namespace quorvan
