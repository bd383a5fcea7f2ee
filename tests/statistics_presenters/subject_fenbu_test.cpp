/*
 * Tests the subject-distribution presenter. CountSubjectFenbu gathers, for each registered
 * timeslice, the classes of the chosen grades that have a lesson of one subject. SubjectFenbuPicks
 * filters the subject list by typed text. SubjectFenbuCell and SubjectFenbuTip turn records into
 * cell lines and a tooltip, and FillSubjectFenbuSheet lays records into a sheet that follows the
 * school's period plan.
 */
#include "statistics/presenters/subject_fenbu.h"

#include <gtest/gtest.h>

#include "model/hanzi_table.h"
#include "quorvan_test_paths.h"
#include "sheet/sheet_model.h"
#include "stats_fixture.h"

namespace quorvan {
namespace {

using namespace statsfixture;

// Makes a record at ts holding n classes with ids 10100, 10101 and so on, and short names A, B, C
// and onward. The tests use at most 25 classes, so the last name is Y.
jgSubjectFenbu Letters(int n, Timeslice ts) {
    jgSubjectFenbu r;
    r.ts = ts;
    for (int i = 0; i < n; ++i) {
        jgBanjiInfo b;
        b.id = QString::asprintf("101%02d", i);
        b.Jiancheng = QString(QChar(u'A' + i));
        r.banji.Add(b);
    }
    return r;
}

TEST(SubjectFenbu, ClassesOfTheChosenGradesOncePerTimeslice) {
    CCourseDoc doc;
    MakeSchool(doc);
    jgBanjiInfo other;
    // The comma operator sets all three fields; grade 202 lies outside the first query's grade
    // list.
    other.id = Q("20201"), other.Jiancheng = Q("二1"), other.grade = Q("202");
    doc.MutableCurrent().tables.BanjiInfo.Add(other);
    // Two timeslices are registered, and the result holds one record per registered slice, so it
    // has two records even though the second slice has no lesson.
    doc.MutableCurrent().SchoolInfo.timeslice_info.Insert({1, 1, 1});
    doc.MutableCurrent().SchoolInfo.timeslice_info.Insert({1, 2, 1});
    CourseAllSet& c = doc.MutableCurrent().CourseAll;
    // Two alternate lessons of class 10101, linked by D1 with ds 1 and 2, sit in the same slice;
    // the class counts once in r[0].
    c.Insert(Lesson("00001", "10101", "T01", LessonKind::kAlternate, {1, 1, 1}, "D1", 1));
    c.Insert(Lesson("00002", "10101", "T02", LessonKind::kAlternate, {1, 1, 1}, "D1", 2));
    c.Insert(Lesson("00003", "20201", "T03", LessonKind::kOrdinary, {1, 1, 1}));
    const QList<jgSubjectFenbu> r = CountSubjectFenbu(doc, Q("S1"), {Q("101")});
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].banji.Count(), 1);  // both week sides, one class; the other grade left out
    EXPECT_EQ(r[1].banji.Count(), 0);
    // With grade 202 added, the ordinary lesson of 20201 joins, giving two classes in the first
    // slice.
    EXPECT_EQ(CountSubjectFenbu(doc, Q("S1"), {Q("101"), Q("202")})[0].banji.Count(), 2);
}

// The typed filter of the subject list takes pinyin initials only, blanks left out and in either case;
// initials shorter than the filter never match.
TEST(SubjectFenbu, TypedFilterMatchesInitialsOnly) {
    // The pinyin initials come from the hanzi table, so it has to load before filtering; the test
    // stops if the file cannot be read.
    ASSERT_TRUE(LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")));
    CCourseDoc doc;
    MakeSchool(doc);
    const struct {
        const char* typed;
        bool listed;
    } cases[] = {{"", true},    {"yw", true},  {"Y w", true},  {"y", true},
                 {"语", false}, {"文", false}, {"ywx", false}, {"w", false}};
    for (const auto& c : cases) {
        // The school has one subject, 语文 (initials yw), so a match lists one pick. "Y w" matches
        // because blanks are dropped and case is ignored, and "y" matches as a leading part. "w"
        // is not at the start, "ywx" is longer than the initials, and the characters themselves
        // never match.
        EXPECT_EQ(SubjectFenbuPicks(doc, kAllKinds, Q(c.typed)).size(), c.listed ? 1 : 0) << c.typed;
    }
}

TEST(SubjectFenbu, CellTextsAndTip) {
    // With twelve classes the first line holds five names, each followed by a space, and the
    // second holds the next five plus ".." because two more remain. The third line gives the
    // total. With exactly ten the second line has no "..", and with none the total line is empty.
    const CourseCellContent twelve = SubjectFenbuCell(Letters(12, {1, 1, 1}));
    EXPECT_EQ(twelve.block1.text0, Q("A B C D E "));
    EXPECT_EQ(twelve.block1.text1, Q("F G H I J .."));
    EXPECT_EQ(twelve.block1.text2, Q("共12班"));
    EXPECT_EQ(SubjectFenbuCell(Letters(10, {1, 1, 1})).block1.text1, Q("F G H I J "));
    EXPECT_EQ(SubjectFenbuCell(Letters(0, {1, 1, 1})).block1.text2, QString());
    // For 25 classes the tip has three lines joined by two CRLF pairs and ends with the 25th name,
    // "Y ". A timeslice that differs from the record's gives an empty tip.
    const QString tip = SubjectFenbuTip({Letters(25, {1, 1, 1})}, {1, 1, 1});
    EXPECT_EQ(tip.count(QStringLiteral("\r\n")), 2);
    EXPECT_TRUE(tip.endsWith(Q("Y ")));
    EXPECT_EQ(SubjectFenbuTip({Letters(25, {1, 1, 1})}, {2, 1, 1}), QString());
}

TEST(SubjectFenbu, SheetFollowsTheRowPlan) {
    jgSchoolInfo school;
    // The plan traced below: header at row 3, reading at row 4, morning rows 5–8, midday rest at
    // row 9, afternoon rows 10–12, activity at row 13, evening rows 14–15, and height 0 at row 16.
    // Column 1 holds part labels, column 2 period labels, and days start at column 3, so day 5 is
    // column 7.
    school.zaodunum = 1, school.Mornum = 4, school.Aftnum = 3, school.Evenum = 2;
    for (int d = 1; d <= 5; ++d)
        school.xingqi_info.Insert(jgXingqiInfo{d, d, QString::asprintf("星期%d", d), {}});
    SheetModel sheet;
    // The record's timeslice {2, 3, 1} lands at row 7, column 4, and the neighbouring cells get no
    // text or format.
    FillSubjectFenbuSheet(sheet, school, {Letters(12, {2, 3, 1})});
    EXPECT_EQ(sheet.Value(3, 1).Text(), Q("           星期\n课节"));
    EXPECT_EQ(sheet.Value(3, 7).Text(), Q("星期5"));
    EXPECT_EQ(sheet.Value(4, 1).Text(), Q("早读"));
    EXPECT_EQ(sheet.Value(5, 1).Text(), Q("上\n\n午"));
    EXPECT_EQ(sheet.Value(8, 2).Text(), Q("第4节"));
    EXPECT_EQ(sheet.Value(9, 1).Text(), Q("午 间 休 息"));
    EXPECT_EQ(sheet.Value(10, 1).Text(), Q("下\n\n午"));
    EXPECT_EQ(sheet.Value(13, 1).Text(), Q("课 外 活 动"));
    EXPECT_EQ(sheet.Value(15, 2).Text(), Q("第2节"));
    EXPECT_EQ(sheet.RowHeight(5), 50);
    EXPECT_EQ(sheet.RowHeight(16), 0);
    // In the sheet all twelve names are written, five to a line, unlike the two-line cell text.
    EXPECT_EQ(sheet.Value(7, 4).Text(), Q("A B C D E \nF G H I J \nK L "));  // day 2, morning period 3
    EXPECT_TRUE(sheet.Value(7, 3).IsEmpty());
    EXPECT_EQ(sheet.CellFormat(7, 4).font.name, Q("仿宋"));
    EXPECT_EQ(sheet.CellFormat(7, 4).font.size, 8);
    EXPECT_FALSE(sheet.CellFormat(7, 3).font.name.has_value());  // no record: the cell stays untouched
    EXPECT_EQ(sheet.CellFormat(3, 1).diagonalDown, SheetBorderWeight::kThin);
    EXPECT_EQ(sheet.CellFormat(1, 1).font.name, Q("黑体"));
    const std::vector<SheetTextRun> runs = sheet.TextRuns(9, 1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].font.name, Q("仿宋"));
    EXPECT_EQ(runs[0].font.size, 12);
    EXPECT_EQ(sheet.CellFormat(15, 7).border, SheetBorderWeight::kThin);
    const std::vector<SheetRange>& merges = sheet.Merges();
    EXPECT_NE(std::find(merges.begin(), merges.end(), SheetRange{4, 1, 4, 2}), merges.end());
    EXPECT_NE(std::find(merges.begin(), merges.end(), SheetRange{5, 1, 8, 1}), merges.end());
    EXPECT_NE(std::find(merges.begin(), merges.end(), SheetRange{9, 1, 9, 7}), merges.end());

    // With only afternoon and evening counts set, the header at row 3 is followed by afternoon
    // rows 4–5 and the evening at row 6. Nothing comes after it, so row 7 has height 0.
    jgSchoolInfo afternoonOnly;
    afternoonOnly.Aftnum = 2, afternoonOnly.Evenum = 1;
    SheetModel plain;
    FillSubjectFenbuSheet(plain, afternoonOnly, {});
    EXPECT_EQ(plain.Value(6, 1).Text(), Q("晚\n\n上"));  // no midday or activity row
    EXPECT_EQ(plain.RowHeight(7), 0);
}

}  // namespace
}  // namespace quorvan
