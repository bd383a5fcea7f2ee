// Edits of grades, classes and teachers: the classes created with a grade, the class counts kept in
// the grades, and the deletion cascades with their exact hint sequences.

#include <gtest/gtest.h>

#include <vector>

#include "document/course_doc.h"
#include "test_text.h"
#include "tests/document/doc_fixture.h"
#include "tests/document/hint_recorder.h"

namespace quorvan {
namespace {

using fixture::Assignment;
using fixture::Banji;
using fixture::Hebanke;
using fixture::Lesson;

// Builds a grade record whose full and short names are both `name`; `banjinum` is the class count
// the grade claims, and AddGradeInfo reads it as the number of classes to create when its first
// argument asks for them.
jgGradeInfo Grade(const char* id, const char* name, int classes) {
    jgGradeInfo g;
    g.id = Q(id);
    g.quancheng = Q(name);
    g.Jiancheng = Q(name);
    g.banjinum = classes;
    return g;
}

// Only the id and full name are set, the full name being the id itself.
jgTeacherInfo Teacher(const char* id) {
    jgTeacherInfo t;
    t.id = Q(id);
    t.quancheng = Q(id);
    return t;
}

// Unlike fixture::Danshuangke, the two week entries teach different subjects, S4 in week 1 and S5
// in week 2. Both share the course id, so passing one teacher twice gives a course that names that
// teacher in both entries.
jgdanshuangke TwoTeacherDanshuangke(const char* id, std::vector<const char*> classes, const char* teacher1,
                                    const char* teacher2) {
    jgdanshuangke d;
    d.id = Q(id);
    d.num = 1;
    for (const char* c : classes) d.banji.append(jgDanshuangKeB{Q(id), Q(c)});
    jgDanshuangKeT single;
    single.ds = 1;
    single.id = d.id;
    single.teacher = Q(teacher1);
    single.subject = Q("S4");
    jgDanshuangKeT twin = single;
    twin.ds = 2;
    twin.teacher = Q(teacher2);
    twin.subject = Q("S5");
    d.kecheng = {single, twin};
    return d;
}

// Three distinct cells: kMon1 and kMon2 differ only in the second argument, and kTue1 differs from
// kMon1 only in the first.
const Timeslice kMon1(1, 1, 1);
const Timeslice kMon2(1, 2, 1);
const Timeslice kTue1(2, 1, 1);

// Grades 001 (classes 00101, 00102) and 002 (class 00201); teachers T01 to T03; and for class 00101
// and teacher T01 a record in every table their cascades reach, each beside a record of 00102 or T02
// that must stay.
void FillSmallSchool(CCourseDoc& doc) {
    // Writing through MutableCurrent sends no hints and leaves IsModified false, as the untouched
    // cases below assert, so a filled document starts clean.
    DocTables& t = doc.MutableCurrent().tables;
    // The counts 2 and 1 match the classes added below, so the deletion tests that decrement them
    // start from consistent numbers.
    InsertGradeInfo(t.GradeInfo, Grade("001", "初一", 2));
    InsertGradeInfo(t.GradeInfo, Grade("002", "初二", 1));
    // Banji takes the first three characters as the grade, so 00101 and 00102 fall in grade 001
    // and 00201 in grade 002.
    for (const char* c : {"00101", "00102", "00201"}) t.BanjiInfo.Add(Banji(c));
    for (const char* id : {"T01", "T02", "T03"}) t.TeacherInfo.Insert(Teacher(id));
}

// What names class 00101; its classes' neighbours keep their own records.
void FillClassRecords(CCourseDoc& doc) {
    DocTables& t = doc.MutableCurrent().tables;
    CourseAllSet& lessons = doc.MutableCurrent().CourseAll;
    // The `grade` field of teaching hours holds a class id here; the record is inserted once for
    // 00101 and again, with only the class changed, for 00102.
    jgGradeXuanke hours;
    hours.grade = Q("00101");
    hours.subject = Q("S1");
    hours.num = 2;
    t.GradeXuanke.Insert(hours);
    hours.grade = Q("00102");
    t.GradeXuanke.Insert(hours);

    // The S1 assignment has teaching hours behind it and the S2 one has none; deleting 00101 must
    // still remove both, leaving only the 00102 assignment.
    t.TeacherXuanke.Insert(Assignment("T01", "00101", "S1"));
    t.TeacherXuanke.Insert(Assignment("T01", "00101", "S2"));  // no teaching hours behind it
    t.TeacherXuanke.Insert(Assignment("T01", "00102", "S1"));
    // Both 00101 lessons are locked, and the second names subject S9 and teacher T03, which no
    // assignment covers. Only removal by class explains why the test expects just 00003 to
    // survive.
    jgCourseAll locked = Lesson("00001", "00101", "S1", "T01", LessonKind::kOrdinary, kMon1);
    locked.lock = 1;
    lessons.Insert(locked);
    jgCourseAll stray = Lesson("00002", "00101", "S9", "T03", LessonKind::kOrdinary, kMon2);
    stray.lock = 1;
    lessons.Insert(stray);
    // The unlocked 00102 lesson at the same cell as 00001 is the only lesson the class deletion
    // keeps.
    lessons.Insert(Lesson("00003", "00102", "S1", "T01", LessonKind::kOrdinary, kMon1));

    // H01 spans both classes, so deleting either class removes the whole course and the lesson of
    // the other class.
    AddHebankeCourse(t.Hebanke, Hebanke("H01", "T02", "S3", {"00101", "00102"}));
    // id[4] is the last character of the five-character id: "00004" gives class 00101 and "00005"
    // gives 00102, one merged lesson per class at the same cell.
    for (const char* id : {"00004", "00005"}) {
        jgCourseAll merged =
            Lesson(id, id[4] == '4' ? "00101" : "00102", "S3", "T02", LessonKind::kMerged, kTue1);
        // Lesson only fills hebanid from its `course` argument, which defaults to empty here, so
        // it is set explicitly.
        merged.hebanid = Q("H01");
        lessons.Insert(merged);
    }
    // D01 spans both classes, with T02 in the week-1 entry and T03 in the week-2 entry.
    AddDanshuangkeCourse(t.DanshuangKe, TwoTeacherDanshuangke("D01", {"00101", "00102"}, "T02", "T03"));
    // The same id trick applies here: "00006" gives 00101 and "00007" gives 00102, both week-1
    // lessons of D01.
    for (const char* id : {"00006", "00007"}) {
        jgCourseAll alternate =
            Lesson(id, id[4] == '6' ? "00101" : "00102", "S4", "T02", LessonKind::kAlternate, kMon2);
        alternate.ds = 1;
        alternate.DanshuangID = Q("D01");
        lessons.Insert(alternate);
    }

    // Two restrictions name 00101 and one names 00102, so after the class deletion exactly one row
    // remains and its owner is 00102.
    t.banji_res_kepai.Add(Q("00101"), kMon1);
    t.banji_res_kepai.Add(Q("00101"), kMon2);
    t.banji_res_kepai.Add(Q("00102"), kMon1);
    t.Banzhuren.Add(jgBanzhuren{1.0, Q("00101"), Q("T01"), Q("1")});
    t.Banzhuren.Add(jgBanzhuren{1.0, Q("00102"), Q("T02"), Q("1")});
    for (const char* c : {"00101", "00102"}) {
        jgFangjia holiday;
        holiday.banji = Q(c);
        holiday.ts = kMon1;
        AddFangjia(t.Fangjia, holiday);
        AddKaochangBanji(t.Kaochang_Banji, jgKaochang_Banji{30, Q("K1"), Q(c)});
    }
    // The first two pairs name 00101 on either side and the third does not. Deleting the class
    // leaves only (00102, 00201), while deleting grade 001 removes all three, because 00102 goes
    // too.
    t.banji_res_huchi.Add(jgbanji_res_huchi{kMon1, Q("00101"), Q("00102")});
    t.banji_res_huchi.Add(jgbanji_res_huchi{kMon1, Q("00102"), Q("00101")});
    t.banji_res_huchi.Add(jgbanji_res_huchi{kMon1, Q("00102"), Q("00201")});
}

// What names teacher T01, beside records of T02 that stay.
void FillTeacherRecords(CCourseDoc& doc) {
    DocTables& t = doc.MutableCurrent().tables;
    CourseAllSet& lessons = doc.MutableCurrent().CourseAll;
    // T01 has two assignments and T02 one; only T02's assignment is expected to remain.
    t.TeacherXuanke.Insert(Assignment("T01", "00101", "S1"));
    t.TeacherXuanke.Insert(Assignment("T01", "00102", "S2"));
    t.TeacherXuanke.Insert(Assignment("T02", "00101", "S3"));
    lessons.Insert(Lesson("00001", "00101", "S1", "T01", LessonKind::kOrdinary, kMon1));
    lessons.Insert(Lesson("00002", "00102", "S2", "T01", LessonKind::kOrdinary, kMon1));
    lessons.Insert(Lesson("00003", "00101", "S3", "T02", LessonKind::kOrdinary, kMon2));

    // H01 is T01's course and must go; H02 belongs to T02 in class 00201 and is the one course the
    // test expects to keep.
    AddHebankeCourse(t.Hebanke, Hebanke("H01", "T01", "S3", {"00101", "00102"}));
    AddHebankeCourse(t.Hebanke, Hebanke("H02", "T02", "S3", {"00201"}));
    jgCourseAll merged = Lesson("00004", "00101", "S3", "T01", LessonKind::kMerged, kTue1);
    merged.hebanid = Q("H01");
    lessons.Insert(merged);

    // T01 teaches both weeks of D01: the course goes once.
    AddDanshuangkeCourse(t.DanshuangKe, TwoTeacherDanshuangke("D01", {"00101"}, "T01", "T01"));
    // Like the merged lesson above, the lesson gets its course id explicitly because Lesson's
    // `course` argument is left empty.
    jgCourseAll alternate = Lesson("00005", "00101", "S4", "T01", LessonKind::kAlternate, kMon2);
    alternate.DanshuangID = Q("D01");
    lessons.Insert(alternate);

    // Z01 has one member per teacher, T01 with S6 and T02 with S7. Deleting T01 removes the whole
    // course, so T02's member and its lesson 00007 go as well.
    jgzuheke combined;
    combined.id = Q("Z01");
    combined.num = 1;
    combined.banji = {jgzuheke_banji{Q("00101"), Q("Z01")}};
    combined.kecheng = {jgzuheke_kecheng{10, Q("T01"), Q("S6"), Q("Z01"), {}, {}},
                        jgzuheke_kecheng{10, Q("T02"), Q("S7"), Q("Z01"), {}, {}}};
    AddZuhekeCourse(t.zuheke, combined);
    // "00006" becomes T01's S6 member lesson and "00007" T02's S7 member lesson, both at kTue1 in
    // class 00101.
    for (const char* id : {"00006", "00007"}) {
        jgCourseAll member = Lesson(id, "00101", id[4] == '6' ? "S6" : "S7", id[4] == '6' ? "T01" : "T02",
                                    LessonKind::kCombined, kTue1);
        member.other_id = Q("Z01");
        lessons.Insert(member);
    }

    // Each of the eight tables gets one row per teacher, so after T01's deletion each holds
    // exactly the T02 row.
    for (const char* teacher : {"T01", "T02"}) {
        const QString id = Q(teacher);
        t.TeacherResKepai.Insert(jgTeacherResKepai{kMon1, 4, id});
        t.TeacherResDayNum.Insert(jgTeacherResDayNum{1, 2, 2, 0, 4, id});
        t.TeacherResWeekKejieNum.Insert(jgTeacherResWeekKejieNum{Timeslice(0, 1, 1), 3, id});
        t.TeacherResWeekWubieNum.Insert(jgTeacherResWeekWubieNum{1, 10, id});
        t.teacher_res_liangpai.Insert(jgteacher_res_liangpai{1, 2, id});
        AddXiangmuTeacher(t.Xiangmu_Teacher, jgXiangmu_Teacher{Q("X1"), id});
        t.Teacher_JiankaoCishu.Insert(jgTeacherJiankaoCishu{3, 1, id});
        AddKaochangTeacher(t.Kaochang_Teacher, jgKaochang_Teacher{Q("C1"), Q("K1"), Q("X1"), id});
    }
    // A second T01 row in TeacherResKepai checks that the deletion removes every row of the
    // teacher, not just the first it finds.
    t.TeacherResKepai.Insert(jgTeacherResKepai{kMon2, 3, Q("T01")});
    // T01 appears as the first teacher in one pair and as the second in another; only the T02 and
    // T03 pair may survive.
    t.TeacherResKejieHuchi.Insert(jgTeacherResKejieHuchi{kMon1, Q("T01"), Q("T02")});
    t.TeacherResKejieHuchi.Insert(jgTeacherResKejieHuchi{kMon1, Q("T02"), Q("T01")});
    t.TeacherResKejieHuchi.Insert(jgTeacherResKejieHuchi{kMon1, Q("T02"), Q("T03")});
    t.Banzhuren.Add(jgBanzhuren{1.0, Q("00101"), Q("T01"), Q("1")});
    t.Banzhuren.Add(jgBanzhuren{1.0, Q("00102"), Q("T02"), Q("1")});
}

// Reads the stored class count of a grade from the current grade table.
int ClassCount(const CCourseDoc& doc, const char* grade) {
    return GetGradeById(doc.current.tables.GradeInfo, Q(grade)).banjinum;
}

// Walks from the last index down to 0, so the ids come out in the reverse of GetAtInIdOrder's
// order.
std::vector<QString> ClassLessonIds(const CCourseDoc& doc) {
    std::vector<QString> ids;
    for (int i = doc.current.CourseAll.Count() - 1; i >= 0; --i) {
        ids.push_back(doc.current.CourseAll.GetAtInIdOrder(i).id);
    }
    return ids;
}

// Grades --------------------------------------------------------------------------------------------

TEST(GradeEdits, CreatedClassesTakeNumberedIdsAndNamesAndSkipHeldIds) {
    struct Case {
        const char* name;
        int classes;
        std::vector<const char*> held;  // class ids present before the grade is added
        std::vector<const char*> created;
        std::vector<int> hints;
    };
    // Each created class adds one leading entry before the closing pair. Three created classes
    // give 7, 7, 7 and then 9, 5; a held 00102 leaves two; zero classes leave only 9, 5.
    const Case cases[] = {
        {"three", 3, {}, {"00101", "00102", "00103"}, {7, 7, 7, 9, 5}},
        {"second held", 3, {"00102"}, {"00101", "00103"}, {7, 7, 9, 5}},
        {"none", 0, {}, {}, {9, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        for (const char* id : c.held) doc.MutableCurrent().tables.BanjiInfo.Add(Banji(id));
        HintRecorder rec(doc);
        // The first argument asks for classes to be created; a held id is skipped rather than
        // overwritten, and the grade keeps its number, so "second held" makes 00101 and 00103.
        doc.AddGradeInfo(1, 1, Grade("001", "初一", c.classes));
        EXPECT_EQ(rec.Hints(), c.hints);
        // The stored count is the number of classes actually created, not the number requested: 2
        // for "second held" against 3 asked for.
        EXPECT_EQ(ClassCount(doc, "001"), static_cast<int>(c.created.size()));
        EXPECT_TRUE(doc.IsModified());
        for (const char* id : c.created) {
            const jgBanjiInfo banji = doc.current.tables.BanjiInfo.GetById(Q(id));
            EXPECT_EQ(banji.grade, Q("001"));
            EXPECT_EQ(banji.num, 0);
        }
    }

    // With ten classes the id is the grade id plus a two-digit number, so the tenth is 00110. The
    // full name takes the grade name, the number in parentheses and 班; the short name drops the 班.
    CCourseDoc doc;
    doc.AddGradeInfo(1, 0, Grade("001", "初一", 10));
    const BanjiInfoSet& classes = doc.current.tables.BanjiInfo;
    EXPECT_EQ(classes.GetById(Q("00101")).quancheng, Q("初一(1)班"));
    EXPECT_EQ(classes.GetById(Q("00101")).Jiancheng, Q("初一(1)"));
    EXPECT_EQ(classes.GetById(Q("00109")).quancheng, Q("初一(9)班"));
    EXPECT_EQ(classes.GetById(Q("00110")).quancheng, Q("初一(10)班"));
    EXPECT_EQ(classes.GetById(Q("00110")).Jiancheng, Q("初一(10)"));
    EXPECT_EQ(classes.Count(), 10);
    EXPECT_EQ(ClassCount(doc, "001"), 10);
}

TEST(GradeEdits, AddWithoutCreatingClassesStoresACountOfZero) {
    CCourseDoc doc;
    HintRecorder rec(doc);
    // Without the creation flag the requested 6 is not stored: the count becomes 0, no class is
    // made and no hint is recorded, though the document counts as modified.
    doc.AddGradeInfo(0, 0, Grade("001", "初一", 6));
    EXPECT_EQ(ClassCount(doc, "001"), 0);
    EXPECT_EQ(doc.current.tables.BanjiInfo.Count(), 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

TEST(GradeEdits, ModifyReplacesByIdAndRefusesAnAbsentId) {
    CCourseDoc doc;
    FillSmallSchool(doc);
    HintRecorder rec(doc);
    // Replacement is by id: the table still holds two grades and one hint is recorded.
    EXPECT_TRUE(doc.ModifyGradeInfo(1, Grade("001", "七年级", 2)));
    EXPECT_EQ(GetGradeById(doc.current.tables.GradeInfo, Q("001")).quancheng, Q("七年级"));
    EXPECT_EQ(doc.current.tables.GradeInfo.Count(), 2);
    EXPECT_EQ(rec.Hints(), std::vector<int>{7});

    CCourseDoc untouched;
    FillSmallSchool(untouched);
    HintRecorder none(untouched);
    // Grade 009 is absent, so the call fails without adding it, marking the document or sending
    // hints.
    EXPECT_FALSE(untouched.ModifyGradeInfo(1, Grade("009", "高三", 1)));
    EXPECT_EQ(untouched.current.tables.GradeInfo.Count(), 2);
    EXPECT_FALSE(untouched.IsModified());
    EXPECT_TRUE(none.Hints().empty());
}

TEST(GradeEdits, SavedGradesAreTheBaseline) {
    CCourseDoc doc;
    doc.AddGradeInfo(0, 0, Grade("001", "初一", 0));
    // The saved grades follow the reference copy, not the working tables: the new grade is missing
    // there until CopyWorkingToReference.
    EXPECT_EQ(FindGradeIndex(doc.GetSavedGradeInfo(), Q("001")), -1);
    doc.CopyWorkingToReference();
    doc.DeleteGradeInfo(0, Grade("001", "", 0));
    EXPECT_EQ(FindGradeIndex(doc.current.tables.GradeInfo, Q("001")), -1);
    EXPECT_GE(FindGradeIndex(doc.GetSavedGradeInfo(), Q("001")), 0);
}

TEST(GradeEdits, DeleteRemovesTheGradesClassesWithTheirCascadesThenTheGrade) {
    CCourseDoc doc;
    FillSmallSchool(doc);
    FillClassRecords(doc);
    // A lesson of class 00201 in grade 002 that deleting grade 001 must leave in place.
    doc.MutableCurrent().CourseAll.Insert(
        Lesson("00008", "00201", "S1", "T03", LessonKind::kOrdinary, kMon1));
    HintRecorder rec(doc);
    // The stored grade is found by id; the empty name and zero count of the argument do not
    // matter.
    EXPECT_TRUE(doc.DeleteGradeInfo(1, Grade("001", "", 0)));

    const DocTables& t = doc.current.tables;
    EXPECT_EQ(FindGradeIndex(t.GradeInfo, Q("001")), -1);
    EXPECT_EQ(ClassCount(doc, "002"), 1);
    ASSERT_EQ(t.BanjiInfo.Count(), 1);
    EXPECT_EQ(t.BanjiInfo.GetAt(0).id, Q("00201"));
    EXPECT_EQ(ClassLessonIds(doc), std::vector<QString>{Q("00008")});
    EXPECT_EQ(t.GradeXuanke.Count(), 0);
    EXPECT_EQ(t.TeacherXuanke.Count(), 0);
    EXPECT_EQ(t.Hebanke.CoursesById().size(), 0);
    EXPECT_EQ(t.DanshuangKe.Ids().size(), 0);
    EXPECT_EQ(t.banji_res_kepai.Count(), 0);
    EXPECT_EQ(t.Banzhuren.Count(), 0);
    EXPECT_EQ(t.Fangjia.Count(), 0);
    EXPECT_EQ(t.Kaochang_Banji.Count(), 0);
    EXPECT_EQ(t.banji_res_huchi.Count(), 0);  // (00102, 00201) named a deleted class too

    // The grade's own hints close the sequence; each class announced 10 on the way.
    const std::vector<int>& h = rec.Hints();
    // Guards the slice of the last three hints below against a shorter sequence.
    ASSERT_GE(h.size(), 3u);
    EXPECT_EQ(std::vector<int>(h.end() - 3, h.end()), (std::vector<int>{6, 46, 10}));
    // Grade 001 held two classes, and the hint 7 appears once for each.
    EXPECT_EQ(std::count(h.begin(), h.end(), 7), 2);
}

TEST(GradeEdits, DeleteOfBareClassesAnnouncesEachClassThenTheGrade) {
    CCourseDoc doc;
    FillSmallSchool(doc);
    HintRecorder rec(doc);
    // With a first argument of 0 the closing pair is 46, 10. With 1, as in the test above, a 6
    // precedes it.
    EXPECT_TRUE(doc.DeleteGradeInfo(0, Grade("001", "", 0)));
    // A class with no other records still produces this full per-class sequence; two classes give
    // it twice.
    const std::vector<int> perClass = {7, 10, 46, 138, 54, 82, 78, 50, 122, 266, 288, 216};
    std::vector<int> expected = perClass;
    expected.insert(expected.end(), perClass.begin(), perClass.end());
    expected.insert(expected.end(), {46, 10});
    EXPECT_EQ(rec.Hints(), expected);
}

TEST(GradeEdits, DeleteOfAnAbsentGradeDoesNothing) {
    CCourseDoc doc;
    FillSmallSchool(doc);
    // The class's grade is missing from the grade table, yet deleting that grade is refused and
    // the class stays.
    doc.MutableCurrent().tables.BanjiInfo.Add(Banji("00901"));  // names grade 009, which the table lacks
    HintRecorder rec(doc);
    EXPECT_FALSE(doc.DeleteGradeInfo(1, Grade("009", "", 0)));
    EXPECT_EQ(doc.current.tables.BanjiInfo.Count(), 4);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

// Classes -------------------------------------------------------------------------------------------

TEST(ClassEdits, AddCountsTheClassIntoItsGradeOnRequest) {
    struct Case {
        const char* name;
        const char* id;
        int updateGrade;
        int notify;
        bool added;
        int count001;  // class count of grade 001 afterwards (2 before)
        std::vector<int> hints;
    };
    // Counting into the grade adds the leading 7, and notify adds the trailing 9. A class whose
    // grade is absent is still added without a 7, and a held id is refused with no hints at all.
    const Case cases[] = {
        {"counted", "00103", 1, 1, true, 3, {7, 9}},  {"counted silently", "00103", 1, 0, true, 3, {7}},
        {"not counted", "00103", 0, 1, true, 2, {9}}, {"grade absent", "00901", 1, 1, true, 2, {9}},
        {"id held", "00101", 1, 1, false, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        FillSmallSchool(doc);
        HintRecorder rec(doc);
        // The arguments are (count into grade, notify, record); a refused add returns false and
        // leaves the document unmodified.
        EXPECT_EQ(doc.AddBanjiInfo(c.updateGrade, c.notify, Banji(c.id)), c.added);
        EXPECT_EQ(doc.current.tables.BanjiInfo.Count(), c.added ? 4 : 3);
        EXPECT_EQ(ClassCount(doc, "001"), c.count001);
        EXPECT_EQ(doc.IsModified(), c.added);
        EXPECT_EQ(rec.Hints(), c.hints);
    }
}

TEST(ClassEdits, ModifyMovesTheClassBetweenTheGradesCounts) {
    struct Case {
        const char* name;
        const char* grade;  // the modified class's grade
        int count001;
        int count002;
        std::vector<int> hints;
    };
    // Within one grade only 11 is recorded. A move records one 7 per grade whose count exists, so
    // moving to absent 009 lowers 001 without raising any count.
    const Case cases[] = {
        {"same grade", "001", 2, 1, {11}},
        {"to grade 002", "002", 1, 2, {7, 7, 11}},
        {"to an absent grade", "009", 1, 1, {7, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        FillSmallSchool(doc);
        HintRecorder rec(doc);
        jgBanjiInfo banji = Banji("00102");
        banji.quancheng = Q("初一(2)班");
        banji.grade = Q(c.grade);
        EXPECT_TRUE(doc.ModifyBanjiInfo(1, banji));
        EXPECT_EQ(doc.current.tables.BanjiInfo.GetById(Q("00102")).quancheng, Q("初一(2)班"));
        EXPECT_EQ(doc.current.tables.BanjiInfo.GetById(Q("00102")).grade, Q(c.grade));
        EXPECT_EQ(ClassCount(doc, "001"), c.count001);
        EXPECT_EQ(ClassCount(doc, "002"), c.count002);
        EXPECT_EQ(rec.Hints(), c.hints);
    }

    CCourseDoc doc;
    FillSmallSchool(doc);
    HintRecorder rec(doc);
    // 00199 is not in the table, so ModifyBanjiInfo refuses it rather than adding it.
    EXPECT_FALSE(doc.ModifyBanjiInfo(1, Banji("00199")));
    EXPECT_EQ(doc.current.tables.BanjiInfo.Count(), 3);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

TEST(ClassEdits, DeleteRemovesEverythingThatNamesTheClassWithTheExactHints) {
    CCourseDoc doc;
    FillSmallSchool(doc);
    FillClassRecords(doc);
    HintRecorder rec(doc);
    // The caller's record names the class by id only; the stored class's grade loses it.
    jgBanjiInfo stale = Banji("00101");
    // If the argument's grade were used, grade 002 would drop to 0; the asserts show that 001
    // drops to 1 and 002 keeps 1.
    stale.grade = Q("002");
    EXPECT_TRUE(doc.DeleteBanjiInfo(1, stale));

    const DocTables& t = doc.current.tables;
    EXPECT_EQ(t.BanjiInfo.FindById(Q("00101")), -1);
    // The class count of 001 drops from 2 to 1, while 002 is untouched despite the stale record.
    EXPECT_EQ(ClassCount(doc, "001"), 1);
    EXPECT_EQ(ClassCount(doc, "002"), 1);
    EXPECT_FALSE(t.GradeXuanke.Has(Q("00101"), Q("S1")));
    EXPECT_TRUE(t.GradeXuanke.Has(Q("00102"), Q("S1")));
    ASSERT_EQ(t.TeacherXuanke.Count(), 1);
    EXPECT_EQ(t.TeacherXuanke.GetAt(0), Assignment("T01", "00102", "S1"));
    // Locked lessons go too; the merged-class and alternate-week courses go whole, with the lessons
    // of their other class.
    EXPECT_EQ(ClassLessonIds(doc), std::vector<QString>{Q("00003")});
    EXPECT_EQ(t.Hebanke.CoursesById().size(), 0);
    EXPECT_EQ(t.Hebanke.PairsByClass().size(), 0);
    EXPECT_EQ(t.DanshuangKe.Ids().size(), 0);
    EXPECT_EQ(t.DanshuangKe.ClassesByClass().size(), 0);
    ASSERT_EQ(t.banji_res_kepai.Count(), 1);
    EXPECT_EQ(t.banji_res_kepai.GetAt(0).owner, Q("00102"));
    ASSERT_EQ(t.Banzhuren.Count(), 1);
    EXPECT_EQ(t.Banzhuren.GetAt(0).banji, Q("00102"));
    ASSERT_EQ(t.Fangjia.Count(), 1);
    EXPECT_EQ(GetFangjiaAt(t.Fangjia, 0).banji, Q("00102"));
    ASSERT_EQ(t.Kaochang_Banji.Count(), 1);
    EXPECT_EQ(GetKaochangBanjiClassAt(t.Kaochang_Banji, 0).banji, Q("00102"));
    ASSERT_EQ(t.banji_res_huchi.Count(), 1);  // both sides named the class in two of the three pairs
    EXPECT_EQ(t.banji_res_huchi.GetAt(0).banji2, Q("00201"));
    EXPECT_TRUE(doc.IsModified());

    // The sequence ends with the same per-class hints as a class with no records (see the grade
    // test above), and the grade update comes before any cascade.
    const std::vector<int> expected = {
        7,                                                      // grade 001 counts one class less
        82,  78, 50,  58, 62, 66, 70, 86,  90,  252, 122, 270,  // teaching hours (00101, S1)
        122,                                                    // merged-class course H01
        122,                                                    // alternate-week course D01
        10,  46, 138, 54, 82, 78, 50, 122, 266, 288, 216,       // the class
    };
    EXPECT_EQ(rec.Hints(), expected);
}

TEST(ClassEdits, DeleteOfAClassWithoutRecordsAnnouncesTheTablesAlways) {
    struct Case {
        const char* name;
        const char* id;
        int notify;
        int count001;
        std::vector<int> hints;
    };
    // With notify 0 the 10 after the grade's 7 is missing. A class of absent grade 009 gets no 7,
    // and the table hints come every time even with nothing to remove.
    const Case cases[] = {
        {"counted out, notify", "00102", 1, 1, {7, 10, 46, 138, 54, 82, 78, 50, 122, 266, 288, 216}},
        {"counted out, silent", "00102", 0, 1, {7, 46, 138, 54, 82, 78, 50, 122, 266, 288, 216}},
        {"grade absent", "00901", 0, 2, {46, 138, 54, 82, 78, 50, 122, 266, 288, 216}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        FillSmallSchool(doc);
        // 00901 names grade 009, which FillSmallSchool does not create, for the "grade absent"
        // case.
        doc.MutableCurrent().tables.BanjiInfo.Add(Banji("00901"));
        HintRecorder rec(doc);
        EXPECT_TRUE(doc.DeleteBanjiInfo(c.notify, Banji(c.id)));
        EXPECT_EQ(doc.current.tables.BanjiInfo.FindById(Q(c.id)), -1);
        EXPECT_EQ(ClassCount(doc, "001"), c.count001);
        EXPECT_EQ(ClassCount(doc, "002"), 1);
        EXPECT_EQ(rec.Hints(), c.hints);
    }
}

TEST(ClassEdits, DeleteOfAnAbsentClassDoesNothing) {
    CCourseDoc doc;
    FillSmallSchool(doc);
    FillClassRecords(doc);
    // Records naming a class the table does not hold stay where they are.
    doc.MutableCurrent().tables.banji_res_kepai.Add(Q("00199"), kMon1);
    doc.MutableCurrent().CourseAll.Insert(
        Lesson("00009", "00199", "S1", "T01", LessonKind::kOrdinary, kMon1));
    const int lessons = doc.current.CourseAll.Count();
    HintRecorder rec(doc);
    EXPECT_FALSE(doc.DeleteBanjiInfo(1, Banji("00199")));
    EXPECT_EQ(doc.current.CourseAll.Count(), lessons);
    EXPECT_EQ(doc.current.tables.banji_res_kepai.Count(), 4);
    EXPECT_EQ(ClassCount(doc, "001"), 2);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

TEST(ClassEdits, DeleteNeverTakesAClassCountBelowZero) {
    CCourseDoc doc;
    FillSmallSchool(doc);
    // Forces grade 002's count to 0 while class 00201 still exists, so the following delete would
    // otherwise take it to -1.
    doc.ModifyGradeInfo(0, Grade("002", "初二", 0));  // a count that lost track of its class
    doc.DeleteBanjiInfo(0, Banji("00201"));
    EXPECT_EQ(ClassCount(doc, "002"), 0);
}

// Teachers ------------------------------------------------------------------------------------------

TEST(TeacherEdits, AddAndModifyFollowThePattern) {
    CCourseDoc doc;
    HintRecorder rec(doc);
    // Here the record comes first and notify second, the reverse of the grade and class methods.
    // Only the first add and the modify record hints, giving 15 and 17.
    doc.AddTeacherInfo(Teacher("T01"), 1);
    doc.AddTeacherInfo(Teacher("T02"), 0);
    jgTeacherInfo renamed = Teacher("T01");
    renamed.quancheng = Q("李老师");
    EXPECT_TRUE(doc.ModifyTeacherInfo(renamed, 1));
    EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), 2);
    EXPECT_EQ(doc.current.tables.TeacherInfo.GetById(Q("T01")).quancheng, Q("李老师"));
    EXPECT_EQ(rec.Hints(), (std::vector<int>{15, 17}));

    CCourseDoc untouched;
    untouched.MutableCurrent().tables.TeacherInfo.Insert(Teacher("T01"));
    HintRecorder none(untouched);
    // T09 is absent, so the modify is refused without inserting, marking the document or sending
    // hints.
    EXPECT_FALSE(untouched.ModifyTeacherInfo(Teacher("T09"), 1));
    EXPECT_EQ(untouched.current.tables.TeacherInfo.Count(), 1);
    EXPECT_FALSE(untouched.IsModified());
    EXPECT_TRUE(none.Hints().empty());
}

TEST(TeacherEdits, DeleteRemovesEverythingThatNamesTheTeacherWithTheExactHints) {
    CCourseDoc doc;
    FillSmallSchool(doc);
    FillTeacherRecords(doc);
    HintRecorder rec(doc);
    // The head-teacher records go only after the hints of the other deletions.
    int headTeachersAt219 = -1;
    // The observer runs for each hint, so it sees the head-teacher table at the moment 219
    // arrives. It is removed before the asserts because it captures `doc` by reference.
    const int token = doc.AddObserver([&](int hint, const void*) {
        if (hint == 219) headTeachersAt219 = doc.current.tables.Banzhuren.Count();
    });
    EXPECT_TRUE(doc.DeleteTeacherInfo(1, Teacher("T01")));
    doc.RemoveObserver(token);

    const DocTables& t = doc.current.tables;
    EXPECT_EQ(t.TeacherInfo.FindById(Q("T01")), -1);
    EXPECT_EQ(t.TeacherInfo.Count(), 2);
    ASSERT_EQ(t.TeacherXuanke.Count(), 1);
    EXPECT_EQ(t.TeacherXuanke.GetAt(0).teacher, Q("T02"));
    // The lessons of T01's assignments and courses go, the combined course's member of T02 included.
    EXPECT_EQ(ClassLessonIds(doc), std::vector<QString>{Q("00003")});
    ASSERT_EQ(t.Hebanke.CoursesById().size(), 1);
    EXPECT_EQ(t.Hebanke.CoursesById()[0].id, Q("H02"));
    EXPECT_EQ(t.DanshuangKe.Ids().size(), 0);
    // The combined course went whole, so no member names T02 any more.
    EXPECT_EQ(FindZuhekeTeacherFirst(t.zuheke, Q("T02")), -1);
    // Each table held two or more rows before the delete, TeacherResKepai three with two of T01's,
    // so a count of 1 shows that every T01 row is gone.
    for (int count :
         {t.TeacherResKepai.Count(), t.TeacherResDayNum.Count(), t.TeacherResWeekKejieNum.Count(),
          t.TeacherResWeekWubieNum.Count(), t.teacher_res_liangpai.Count(), t.Xiangmu_Teacher.Count(),
          t.Teacher_JiankaoCishu.Count(), t.Kaochang_Teacher.Count(), t.Banzhuren.Count()}) {
        EXPECT_EQ(count, 1);
    }
    EXPECT_EQ(t.TeacherResKepai.GetAt(0).teacher, Q("T02"));
    ASSERT_EQ(t.TeacherResKejieHuchi.Count(), 1);  // as first and as second teacher
    EXPECT_EQ(t.TeacherResKejieHuchi.GetAt(0).Teacher2, Q("T03"));
    EXPECT_EQ(t.Banzhuren.GetAt(0).teacher, Q("T02"));
    EXPECT_EQ(headTeachersAt219, 2);

    // The three courses are announced before the teacher's own tables, and D01 only once although
    // T01 fills both of its week entries.
    const std::vector<int> expected = {
        122,                                                      // merged-class course H01
        122,                                                      // alternate-week course D01, once
        122,                                                      // combined course Z01
        16,  94,  98,  102, 110, 106, 50, 78, 82, 213, 222, 219,  // the teacher
        54,                                                       // head teachers
        274, 122, 252,                                            // tables the list above lacks
    };
    EXPECT_EQ(rec.Hints(), expected);
}

TEST(TeacherEdits, DeleteOfAnAbsentTeacherDoesNothing) {
    CCourseDoc doc;
    FillSmallSchool(doc);
    FillTeacherRecords(doc);
    // The teacher row is removed directly, so the delete finds no teacher and the records that
    // still name T01 stay untouched.
    doc.MutableCurrent().tables.TeacherInfo.RemoveById(Q("T01"));  // its records stay behind
    const int lessons = doc.current.CourseAll.Count();
    HintRecorder rec(doc);
    EXPECT_FALSE(doc.DeleteTeacherInfo(1, Teacher("T01")));
    EXPECT_EQ(doc.current.CourseAll.Count(), lessons);
    EXPECT_EQ(doc.current.tables.TeacherXuanke.Count(), 3);
    EXPECT_EQ(doc.current.tables.Banzhuren.Count(), 2);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

}  // namespace
}  // namespace quorvan
