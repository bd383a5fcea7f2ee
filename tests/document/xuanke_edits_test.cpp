// Class teaching hours: the add that refuses a held pair, the delete that takes everything standing on
// the pair along, and the modify whose lowered periods or changed room kind take courses or lessons
// along, each with its exact hint sequence.

#include <gtest/gtest.h>

#include <vector>

#include "document/course_doc.h"
#include "tests/document/doc_fixture.h"
#include "tests/document/hint_recorder.h"

namespace quorvan {
namespace {

using namespace fixture;

// These two timeslices each hold one lesson of the pair (00101, 001), and both also appear in the
// SubjectResKepai rows below. kXuankeTue1 is shared by lessons 00003 and 00004 of merged course
// H1.
const Timeslice kXuankeMon1(1, 1, 1);
const Timeslice kXuankeMon2(1, 2, 1);
const Timeslice kXuankeTue1(2, 1, 1);
const Timeslice kTue2(2, 2, 1);

// FindById returns a negative index when no lesson carries the id. A lesson counts as present only
// at index 0 or above.
bool HasLesson(const CCourseDoc& doc, const char* id) { return doc.current.CourseAll.FindById(Q(id)) >= 0; }

// Class 00101 takes subject 001 (4 periods) and 002; many records stand on (00101, 001), a few that
// look alike stand on other pairs.
class XuankeEdits : public ::testing::Test {
  protected:
    // SmallSchool fills the base school first. Everything below goes straight into the mutable
    // tables, so no hint is sent and the recorder in each test starts from silence.
    void SetUp() override {
        SmallSchool(doc);
        DocTables& t = doc.MutableCurrent().tables;
        t.GradeXuanke.Insert(Hours("00101", "001", 4, "01"));
        t.GradeXuanke.Insert(Hours("00101", "002", 3, "01"));
        t.GradeXuanke.Insert(Hours("00102", "001", 4, "01"));

        // Only T1's assignment sits on the pair. Deleting the pair drops TeacherXuanke from 3 rows
        // to 2.
        t.TeacherXuanke.Insert(Assignment("T1", "00101", "001"));
        t.TeacherXuanke.Insert(Assignment("T1", "00101", "002"));
        t.TeacherXuanke.Insert(Assignment("T2", "00102", "001"));

        // Merged course H1 names 00101 twice; H2 is of another subject.
        AddHebankeCourse(t.Hebanke, Hebanke("H1", "T2", "001", {"00101", "00102", "00101"}));
        // H2 has subject 002, so it is never touched. H1 lists 00101 twice, which checks that it
        // is deleted only once and that the 122, 78 pair appears only once in the hints.
        AddHebankeCourse(t.Hebanke, Hebanke("H2", "T2", "002", {"00101", "00102"}));
        // Z1 reaches the pair through its (T4, 001) member, and 00101 is among its classes. Z2
        // only teaches 002.
        AddZuhekeCourse(t.zuheke, Zuheke("Z1", {"00101", "00201"}, {{"T3", "003"}, {"T4", "001"}}));
        AddZuhekeCourse(t.zuheke, Zuheke("Z2", {"00101"}, {{"T3", "002"}}));
        // D1 is subject 001 in both classes and goes whole. D2 is subject 002 and stays.
        AddDanshuangkeCourse(t.DanshuangKe, Danshuangke("D1", {"00101", "00102"}, "001", "T5", "T6"));
        AddDanshuangkeCourse(t.DanshuangKe, Danshuangke("D2", {"00101"}, "002", "T5", "T6"));

        // There are eleven lessons, and the trailing 1 marks 00001 and 00010 as locked. 00010 is
        // taught by T7, who holds no TeacherXuanke row, yet a delete still removes it while a
        // room-kind change keeps it.
        for (const jgCourseAll& lesson : {
                 Lesson("00001", "00101", "001", "T1", LessonKind::kOrdinary, kXuankeMon1, "",
                        1),  // assigned, locked
                 Lesson("00002", "00101", "002", "T1", LessonKind::kOrdinary, kXuankeMon2),
                 Lesson("00003", "00101", "001", "T2", LessonKind::kMerged, kXuankeTue1, "H1"),
                 Lesson("00004", "00102", "001", "T2", LessonKind::kMerged, kXuankeTue1, "H1"),
                 Lesson("00005", "00101", "002", "T2", LessonKind::kMerged, kTue2, "H2"),
                 Lesson("00006", "00201", "001", "T4", LessonKind::kCombined, kXuankeMon2, "Z1"),
                 Lesson("00007", "00101", "002", "T3", LessonKind::kCombined, Timeslice(3, 1, 1), "Z2"),
                 Lesson("00008", "00101", "001", "T5", LessonKind::kAlternate, Timeslice(3, 2, 1), "D1"),
                 Lesson("00009", "00102", "001", "T5", LessonKind::kAlternate, Timeslice(3, 2, 1), "D1"),
                 Lesson("00010", "00101", "001", "T7", LessonKind::kOrdinary, Timeslice(4, 1, 1), "", 1),
                 Lesson("00011", "00102", "001", "T2", LessonKind::kOrdinary, Timeslice(4, 2, 1)),
             })
            doc.MutableCurrent().CourseAll.Insert(lesson);

        // Two of the three SubjectResKepai rows are on the pair. After the delete exactly one row
        // is left, the one for subject 002.
        t.SubjectResKepai.Insert(jgSubjectResKepai{kXuankeMon1, 4, Q("00101"), Q("001")});
        t.SubjectResKepai.Insert(jgSubjectResKepai{kXuankeMon2, 4, Q("00101"), Q("001")});
        t.SubjectResKepai.Insert(jgSubjectResKepai{kXuankeMon1, 4, Q("00101"), Q("002")});
        // The DayNum, WeekKejieNum, WeekWubieNum and jiange rows are the only ones of their
        // tables. Each is on the pair, so each table ends empty after the delete.
        t.SubjectResDayNum.Insert(jgSubjectResDayNum{1, 0, 0, 0, 2, Q("00101"), Q("001")});
        // In this initializer Q("001") comes before Q("00101"), the reverse of its neighbours. The
        // delete still clears the row.
        t.SubjectResWeekKejieNum.Insert(
            jgSubjectResWeekKejieNum{Timeslice(0, 1, 1), 2, Q("001"), Q("00101")});
        t.SubjectResWeekWubieNum.Insert(jgSubjectResWeekWubieNum{1, 3, Q("00101"), Q("001")});
        t.subject_res_jiange_daynum.Insert(jgsubject_res_jiange_daynum{1, Q("00101"), Q("001")});
        // Two SubjectLiantang rows are on the pair and one is on (00102, 001). Only the 00102 row
        // is left at index 0 after the delete.
        t.SubjectLiantang.Insert(jgSubjectLiantang{1, 2, Q("00101"), Q("001")});
        t.SubjectLiantang.Insert(jgSubjectLiantang{1, 3, Q("00101"), Q("001")});
        t.SubjectLiantang.Insert(jgSubjectLiantang{1, 2, Q("00102"), Q("001")});
        t.SubjectResDayHuchi.Insert(jgSubjectResDayHuchi{Q("00101"), Q("001"), Q("002")});
        t.SubjectResDayHuchi.Insert(jgSubjectResDayHuchi{Q("00101"), Q("003"), Q("001")});
        t.SubjectResDayHuchi.Insert(jgSubjectResDayHuchi{Q("00101"), Q("002"), Q("003")});
        t.SubjectResDayHuchi.Insert(jgSubjectResDayHuchi{Q("00102"), Q("001"), Q("002")});
    }

    // SetUp rebuilds doc before each test. ModifyOfTheCountOrTheFeeOnly rebuilds it by hand for
    // every case.
    CCourseDoc doc;
};

// These are the twelve hint codes a successful delete sends after all of its cascade. The
// lone-record test shows them arriving with nothing before them.
const std::vector<int> kDeleteAlways = {82, 78, 50, 58, 62, 66, 70, 86, 90, 252, 122, 270};

// Adding a pair that is already held returns false before anything changes. The stored num stays 4
// although the new record asks for 2. A new pair is inserted with the single hint 45 and the count
// goes from 3 to 4.
TEST_F(XuankeEdits, AddRefusesAHeldPairSilently) {
    HintRecorder rec(doc);
    EXPECT_FALSE(doc.AddGradeXuanke(Hours("00101", "001", 2), 1));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
    EXPECT_EQ(doc.current.tables.GradeXuanke.Get(Q("00101"), Q("001")).num, 4);

    EXPECT_TRUE(doc.AddGradeXuanke(Hours("00201", "001", 2), 1));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(rec.Hints(), std::vector<int>{45});
    EXPECT_EQ(doc.current.tables.GradeXuanke.Count(), 4);
}

// Only the pair key of the passed record matters here; its num of 0 is ignored.
TEST_F(XuankeEdits, DeleteTakesEverythingOfThePairAlong) {
    HintRecorder rec(doc);
    ASSERT_TRUE(doc.DeleteGradeXuanke(1, Hours("00101", "001", 0)));
    const DocTables& t = doc.current.tables;

    EXPECT_FALSE(t.GradeXuanke.Has(Q("00101"), Q("001")));
    EXPECT_EQ(t.GradeXuanke.Count(), 2);
    EXPECT_FALSE(t.TeacherXuanke.Contains(Assignment("T1", "00101", "001")));
    EXPECT_EQ(t.TeacherXuanke.Count(), 2);
    // H1 went whole (once), Z1 and D1 went; H2, Z2 and D2 are of other subjects.
    EXPECT_LT(FindHebankeIndex(t.Hebanke, Q("H1")), 0);
    EXPECT_GE(FindHebankeIndex(t.Hebanke, Q("H2")), 0);
    EXPECT_LT(FindCombinedCourse(t.zuheke, Q("Z1")), 0);
    EXPECT_GE(FindCombinedCourse(t.zuheke, Q("Z2")), 0);
    EXPECT_LT(FindCombinedCourse(t.DanshuangKe, Q("D1")), 0);
    EXPECT_GE(FindCombinedCourse(t.DanshuangKe, Q("D2")), 0);

    struct Expect {
        const char* id;
        bool kept;
    };
    // Lessons go when they are on the pair itself or belong to a deleted H1, Z1 or D1, even in
    // class 00102 or 00201. Lessons 00002, 00005, 00007 and 00011 are on other pairs and stay.
    for (const Expect& e : std::vector<Expect>{{"00001", false},  // the assignment's lesson, locked
                                               {"00002", true},
                                               {"00003", false},  // H1 in both classes
                                               {"00004", false},
                                               {"00005", true},
                                               {"00006", false},  // Z1 in another class
                                               {"00007", true},
                                               {"00008", false},  // D1 in both classes
                                               {"00009", false},
                                               {"00010", false},  // unassigned teacher, locked
                                               {"00011", true}})
        EXPECT_EQ(HasLesson(doc, e.id), e.kept) << e.id;

    EXPECT_EQ(t.SubjectResKepai.Count(), 1);
    EXPECT_EQ(t.SubjectResDayNum.Count(), 0);
    EXPECT_EQ(t.SubjectResWeekKejieNum.Count(), 0);
    EXPECT_EQ(t.SubjectResWeekWubieNum.Count(), 0);
    EXPECT_EQ(t.subject_res_jiange_daynum.Count(), 0);
    ASSERT_EQ(t.SubjectLiantang.Count(), 1);
    EXPECT_EQ(t.SubjectLiantang.GetAt(0).Grade, Q("00102"));
    EXPECT_EQ(t.SubjectResDayHuchi.Count(), 2);
    EXPECT_TRUE(t.SubjectResDayHuchi.Contains(jgSubjectResDayHuchi{Q("00101"), Q("002"), Q("003")}));
    EXPECT_TRUE(t.SubjectResDayHuchi.Contains(jgSubjectResDayHuchi{Q("00102"), Q("001"), Q("002")}));
    EXPECT_TRUE(doc.IsModified());

    // H1 is deleted announcing (122, 78); Z1 and D1 each announce 122; then the record's own.
    std::vector<int> expected = {122, 78, 122, 122, 46};
    expected.insert(expected.end(), kDeleteAlways.begin(), kDeleteAlways.end());
    EXPECT_EQ(rec.Hints(), expected);
}

// The record is inserted without hints and nothing stands on (00201, 009). Even with a first
// argument of 0 the twelve codes still arrive, and all 11 lessons remain.
TEST_F(XuankeEdits, DeleteOfALoneRecordStillSendsTheTwelveHints) {
    doc.MutableCurrent().tables.GradeXuanke.Insert(Hours("00201", "009", 2));
    HintRecorder rec(doc);
    ASSERT_TRUE(doc.DeleteGradeXuanke(0, Hours("00201", "009", 0)));
    EXPECT_EQ(rec.Hints(), kDeleteAlways);
    EXPECT_EQ(doc.current.CourseAll.Count(), 11);
}

// With the GradeXuanke row gone, the delete returns false and does not cascade. The T1 assignment
// and all 11 lessons stay although they are still on the pair.
TEST_F(XuankeEdits, DeleteOfAnAbsentPairChangesNothing) {
    doc.MutableCurrent().tables.GradeXuanke.Remove(Q("00101"), Q("001"));
    HintRecorder rec(doc);
    EXPECT_FALSE(doc.DeleteGradeXuanke(1, Hours("00101", "001", 0)));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
    EXPECT_EQ(doc.current.CourseAll.Count(), 11);
    EXPECT_EQ(doc.current.tables.TeacherXuanke.Count(), 3);
}

// Only lowering num (4 to 3) takes the assignment, H1, Z1, D1 and lesson 00010 along. Raising num
// or changing only rentoufei_xishu does not. A notify value of 1 adds a leading 47, while a value
// of 0 drops only that 47. With a fee-only change and notify 0 no hint is sent, yet the doc still
// counts as modified.
TEST_F(XuankeEdits, ModifyOfTheCountOrTheFeeOnly) {
    struct Case {
        const char* name;
        int num;
        double xishu;
        int notify;
        bool coursesGo;
        std::vector<int> hints;
    };
    const std::vector<Case> cases = {
        {"lowered", 3, 0.0, 1, true, {47, 122, 78, 122, 122, 82, 78, 50, 252, 122}},
        {"lowered, no notify", 3, 0.0, 0, true, {122, 78, 122, 122, 82, 78, 50, 252, 122}},
        {"raised", 5, 0.0, 1, false, {47}},
        {"fee only", 4, 1.5, 1, false, {47}},
        {"fee only, no notify", 4, 1.5, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp already ran once for the fixture. ClearAllData empties the doc so that running
        // SetUp again does not insert every row a second time and each case starts fresh.
        TearDown();
        doc.ClearAllData();
        SetUp();
        HintRecorder rec(doc);
        // Keeping room kind "01" isolates the count and fee path from the room-kind path tested
        // below.
        jgGradeXuanke record = Hours("00101", "001", c.num, "01");
        record.rentoufei_xishu = c.xishu;
        ASSERT_TRUE(doc.ModifyGradeXuanke(c.notify, record));
        const DocTables& t = doc.current.tables;
        const jgGradeXuanke stored = t.GradeXuanke.Get(Q("00101"), Q("001"));
        EXPECT_EQ(stored.num, c.num);
        EXPECT_EQ(stored.rentoufei_xishu, c.xishu);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(rec.Hints(), c.hints);
        EXPECT_EQ(t.TeacherXuanke.Contains(Assignment("T1", "00101", "001")), !c.coursesGo);
        EXPECT_EQ(FindHebankeIndex(t.Hebanke, Q("H1")) >= 0, !c.coursesGo);
        EXPECT_EQ(FindCombinedCourse(t.zuheke, Q("Z1")) >= 0, !c.coursesGo);
        EXPECT_EQ(FindCombinedCourse(t.DanshuangKe, Q("D1")) >= 0, !c.coursesGo);
        EXPECT_EQ(HasLesson(doc, "00010"), !c.coursesGo);
        // The pair's constraints stay either way.
        EXPECT_EQ(t.SubjectResKepai.Count(), 3);
        EXPECT_EQ(t.SubjectLiantang.Count(), 3);
        EXPECT_EQ(t.SubjectResDayHuchi.Count(), 4);
    }
}

// Changing the room kind from 01 to 02 with num unchanged keeps every course and assignment. It
// removes only the pair's ordinary lesson by the assigned teacher (00001) and D1's lesson in 00101
// (00008), and it sends the single hint 122 because notify is 0.
TEST_F(XuankeEdits, ModifyOfTheRoomKindTakesTheAssignedAndAlternateLessons) {
    HintRecorder rec(doc);
    ASSERT_TRUE(doc.ModifyGradeXuanke(0, Hours("00101", "001", 4, "02")));
    const DocTables& t = doc.current.tables;
    EXPECT_EQ(t.GradeXuanke.Get(Q("00101"), Q("001")).jiaoshi, Q("02"));
    EXPECT_EQ(t.TeacherXuanke.Count(), 3);
    EXPECT_GE(FindCombinedCourse(t.DanshuangKe, Q("D1")), 0);
    EXPECT_GE(FindHebankeIndex(t.Hebanke, Q("H1")), 0);
    EXPECT_FALSE(HasLesson(doc, "00001"));  // ordinary, by the assigned teacher, locked
    EXPECT_FALSE(HasLesson(doc, "00008"));  // D1 in the class
    EXPECT_TRUE(HasLesson(doc, "00009"));   // D1 in another class
    EXPECT_TRUE(HasLesson(doc, "00010"));   // a teacher without an assignment of the pair
    EXPECT_TRUE(HasLesson(doc, "00003"));   // merged
    EXPECT_TRUE(HasLesson(doc, "00006"));   // combined
    EXPECT_EQ(rec.Hints(), std::vector<int>{122});
}

// Lowering num to 1 and changing the room kind together yield the full lowering sequence first,
// with the room-kind 122 appended last.
TEST_F(XuankeEdits, ModifyLoweringAndChangingRunsBothInOrder) {
    HintRecorder rec(doc);
    ASSERT_TRUE(doc.ModifyGradeXuanke(1, Hours("00101", "001", 1, "02")));
    EXPECT_EQ(rec.Hints(), (std::vector<int>{47, 122, 78, 122, 122, 82, 78, 50, 252, 122, 122}));
}

// Pair (00201, 001) is not held, so the modify returns false with no hint and the table keeps its
// 3 rows.
TEST_F(XuankeEdits, ModifyOfAnAbsentPairChangesNothing) {
    HintRecorder rec(doc);
    EXPECT_FALSE(doc.ModifyGradeXuanke(1, Hours("00201", "001", 1, "02")));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
    EXPECT_EQ(doc.current.tables.GradeXuanke.Count(), 3);
}

}  // namespace
}  // namespace quorvan
