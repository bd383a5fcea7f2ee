// Teacher assignments, special courses and head teachers: which lessons each deletion takes along,
// which checks refuse a change, and which hints are sent always or on notify.

#include <gtest/gtest.h>

#include <vector>

#include "document/course_doc.h"
#include "tests/document/doc_fixture.h"
#include "tests/document/hint_recorder.h"

namespace quorvan {
namespace {

using namespace fixture;

// Teacher T1 teaches 001 in 00101 in every lesson kind, and 001 in 00102.
class CourseKindEdits : public ::testing::Test {
  protected:
    // Ten lessons, 00001 to 00010. There are three ordinary ones (00001 and 00002 in 00101, 00003
    // in 00102), a pair each under merged H1, alternate D1 and combined Z1 across 00101 and 00102,
    // and one self-study lesson. All are T1 with 001 except 00009, which is T2 with 002.
    void SetUp() override {
        SmallSchool(doc);
        DocTables& t = doc.MutableCurrent().tables;
        t.TeacherXuanke.Insert(Assignment("T1", "00101", "001"));
        t.TeacherXuanke.Insert(Assignment("T1", "00102", "001"));
        AddHebankeCourse(t.Hebanke, Hebanke("H1", "T1", "001", {"00101", "00102"}));
        AddZuhekeCourse(t.zuheke, Zuheke("Z1", {"00101", "00102"}, {{"T1", "001"}, {"T2", "002"}}));
        AddDanshuangkeCourse(t.DanshuangKe, Danshuangke("D1", {"00101", "00102"}, "001", "T1", "T2"));
        for (const jgCourseAll& lesson : {
                 Lesson("00001", "00101", "001", "T1", LessonKind::kOrdinary, Timeslice(1, 1, 1)),
                 Lesson("00002", "00101", "001", "T1", LessonKind::kOrdinary, Timeslice(1, 2, 1), "", 1),
                 Lesson("00003", "00102", "001", "T1", LessonKind::kOrdinary, Timeslice(1, 3, 1)),
                 Lesson("00004", "00101", "001", "T1", LessonKind::kMerged, Timeslice(2, 1, 1), "H1", 1),
                 Lesson("00005", "00102", "001", "T1", LessonKind::kMerged, Timeslice(2, 1, 1), "H1"),
                 Lesson("00006", "00101", "001", "T1", LessonKind::kAlternate, Timeslice(2, 2, 1), "D1", 1),
                 Lesson("00007", "00102", "001", "T1", LessonKind::kAlternate, Timeslice(2, 2, 1), "D1"),
                 Lesson("00008", "00101", "001", "T1", LessonKind::kCombined, Timeslice(3, 1, 1), "Z1", 1),
                 Lesson("00009", "00102", "002", "T2", LessonKind::kCombined, Timeslice(3, 1, 1), "Z1"),
                 Lesson("00010", "00101", "001", "T1", LessonKind::kSelfStudy, Timeslice(3, 2, 1)),
             })
            doc.MutableCurrent().CourseAll.Insert(lesson);
    }

    // Which of the ten lessons are still present, as a text of '1' and '0' from 00001 to 00010.
    QString Present() const {
        // Each id is padded to five digits with '0', so 7 becomes 00007. FindById gives a negative
        // index for a missing lesson, which is written as '0'.
        QString s;
        for (int i = 1; i <= 10; ++i) {
            const bool held =
                doc.current.CourseAll.FindById(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'))) >= 0;
            s += QLatin1Char(held ? '1' : '0');
        }
        return s;
    }

    CCourseDoc doc;
};

// Each row states which lessons its deletion must take and which hints it must send in each pass.
// quiet and loud differ where a hint is sent even with notify 0.
TEST_F(CourseKindEdits, EachDeletionTakesItsOwnLessonsWithTheirHints) {
    struct Case {
        const char* name;
        std::function<bool(CCourseDoc&, int)> erase;
        QString present;         // lessons 00001..00010 left
        std::vector<int> quiet;  // hints with notify 0
        std::vector<int> loud;   // hints with notify 1
    };
    const std::vector<Case> cases = {
        {"assignment",
         [](CCourseDoc& d, int n) { return d.DeleteTeacherXuanke(n, Assignment("T1", "00101", "001")); },
         Q("0011111111"),
         {},
         {82, 122}},
        {"merged",
         [](CCourseDoc& d, int n) { return d.DeleteHebanke(Q("H1"), n); },
         Q("1110011111"),
         {122},
         {122, 78}},
        {"combined",
         [](CCourseDoc& d, int n) {
             // The expected text for this row drops 00008 and 00009, the two lessons under Z1,
             // although only the id of this default record is filled in.
             jgzuheke z;
             z.id = Q("Z1");  // only the id counts
             return d.DeleteZuheke(n, z);
         },
         Q("1111111001"),
         {122},
         {122, 252}},
        {"alternate",
         [](CCourseDoc& d, int) { return d.DeleteDanshuangke(Q("D1")); },
         Q("1111100111"),
         {122},
         {122}},
    };
    for (const Case& c : cases) {
        for (int notify : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (notify ? " notify" : " quiet"));
            // The fixture's SetUp already ran once, and each row deletes lessons, so every pass
            // clears and rebuilds. The recorder is made after the rebuild, so nothing from it is
            // recorded.
            doc.ClearAllData();
            SetUp();
            HintRecorder rec(doc);
            ASSERT_TRUE(c.erase(doc, notify));
            // Worked through: the assignment (T1, 00101, 001) removes only 00001 and 00002, giving
            // 0011111111. 00010 has the same teacher, banji and subject but is self-study, and it
            // stays, as do the merged, alternate and combined lessons.
            EXPECT_EQ(Present(), c.present);
            EXPECT_TRUE(doc.IsModified());
            // 122 comes from the merged, combined and alternate deletions even with notify 0,
            // while the assignment sends nothing quietly. DeleteDanshuangke takes no notify, so
            // both of its passes expect {122}.
            EXPECT_EQ(rec.Hints(), notify ? c.loud : c.quiet);

            // Once gone, the same deletion finds nothing: no change, no flag, no hint.
            doc.SetModifiedFlag(false);
            rec.Reset();
            EXPECT_FALSE(c.erase(doc, notify));
            EXPECT_FALSE(doc.IsModified());
            EXPECT_TRUE(rec.Hints().empty());
        }
    }
    // All four together leave nothing of any course behind.
    doc.ClearAllData();
    // Running all four on one rebuilt fixture leaves 00003 and the self-study lesson 00010.
    // 00003's assignment (T1, 00102, 001) was never deleted and is still the one TeacherXuanke
    // row.
    SetUp();
    for (const Case& c : cases) c.erase(doc, 0);
    EXPECT_EQ(Present(), Q("0010000001"));
    const DocTables& t = doc.current.tables;
    EXPECT_EQ(t.TeacherXuanke.Count(), 1);
    // Each course table keeps extra lookups beside its records, and every one of them must be
    // emptied along with the courses.
    EXPECT_TRUE(t.Hebanke.CoursesById().isEmpty());
    EXPECT_TRUE(t.Hebanke.PairsByClass().isEmpty());
    EXPECT_TRUE(t.zuheke.ClassesByClass().isEmpty());
    EXPECT_TRUE(t.zuheke.MembersById().isEmpty());
    EXPECT_TRUE(t.DanshuangKe.EntriesByTeacher().isEmpty());
}

TEST_F(CourseKindEdits, DeletingAnAbsentAssignmentKeepsItsLessons) {
    EXPECT_FALSE(doc.DeleteTeacherXuanke(1, Assignment("T1", "00101", "002")));
    // This removes the row straight from the table, bypassing the document. The document's delete
    // then finds no assignment and must leave 00001 and 00002 in place.
    doc.MutableCurrent().tables.TeacherXuanke.RemoveRecord(Assignment("T1", "00101", "001"));
    EXPECT_FALSE(doc.DeleteTeacherXuanke(1, Assignment("T1", "00101", "001")));
    EXPECT_EQ(Present(), Q("1111111111"));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CourseKindEdits, AlternateWeekCoursesAreCheckedBeforeAnyChange) {
    HintRecorder rec(doc);
    // Three edits are refused: the add with ds 1 on the second kecheng, a modify naming 00101
    // twice, and a modify of D9, which was never stored. None of them sets the flag, sends a hint
    // or changes the single stored course.
    jgdanshuangke sameWeek = Danshuangke("D2", {"00201"}, "003", "T3", "T4");
    sameWeek.kecheng[1].ds = 1;
    EXPECT_FALSE(doc.AddDanshuangke(sameWeek, 1));
    jgdanshuangke twice = Danshuangke("D1", {"00101", "00101"}, "001", "T1", "T2");
    EXPECT_FALSE(doc.ModifyDanshuangke(1, twice));
    EXPECT_FALSE(doc.ModifyDanshuangke(1, Danshuangke("D9", {"00201"}, "003", "T3", "T4")));  // not stored
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
    EXPECT_EQ(doc.current.tables.DanshuangKe.Ids().size(), 1);

    // The accepted add and modify with notify 1 send 49 and then 51. After the modify D1 lists one
    // banji, yet 00006 and 00007 stay.
    EXPECT_TRUE(doc.AddDanshuangke(Danshuangke("D2", {"00201"}, "003", "T3", "T4"), 1));
    EXPECT_TRUE(doc.ModifyDanshuangke(1, Danshuangke("D1", {"00201"}, "003", "T3", "T4")));
    EXPECT_EQ(rec.Hints(), (std::vector<int>{49, 51}));
    EXPECT_EQ(GetDanshuangkeCourse(doc.current.tables.DanshuangKe, Q("D1")).banji.size(), 1);
    EXPECT_EQ(Present(), Q("1111111111"));  // editing a course moves no lesson
}

TEST_F(CourseKindEdits, MergedAndCombinedAddsAndModifies) {
    HintRecorder rec(doc);
    // The merged add always announces 77, its import variant nothing; the pairs take the course's id.
    jghebanke h2 = Hebanke("H2", "T3", "003", {"00201"});
    doc.AddHebanke(h2.course, {jgHebankeB{QString(), Q("00201")}});
    EXPECT_GE(FindHebankeClassPair(doc.current.tables.Hebanke, Q("H2"), Q("00201")), 0);
    doc.ImportHebanke(Hebanke("H3", "T3", "003", {"00101", "00102"}));
    EXPECT_EQ(GetHebankeCourse(doc.current.tables.Hebanke, Q("H3")).banji.size(), 2);
    EXPECT_EQ(rec.Hints(), std::vector<int>{77});

    // A combined add of a stored id keeps the stored course, yet is announced; a modify of an absent
    // id or without periods is refused.
    rec.Reset();
    doc.SetModifiedFlag(false);
    // Z1 is already stored with 00101. This add's course, with 00201 only, is not what ends up
    // stored, as the check below shows, but the flag is still set.
    doc.AddZuheke(1, Zuheke("Z1", {"00201"}, {{"T3", "003"}}));
    EXPECT_TRUE(GetCombinedCourse(doc.current.tables.zuheke, Q("Z1")).HasBanji(Q("00101")));
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(false);
    jgzuheke none = Zuheke("Z1", {"00201"}, {{"T3", "003"}});
    // num 0 and the absent Z9 are both refused and leave the flag clear. Only then does a valid
    // modify of Z1 replace its banji, so 00101 is gone afterwards.
    none.num = 0;
    EXPECT_FALSE(doc.ModifyZuheke(1, none));
    EXPECT_FALSE(doc.ModifyZuheke(1, Zuheke("Z9", {"00201"}, {{"T3", "003"}})));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.ModifyZuheke(1, Zuheke("Z1", {"00201"}, {{"T3", "003"}})));
    EXPECT_FALSE(GetCombinedCourse(doc.current.tables.zuheke, Q("Z1")).HasBanji(Q("00101")));
    EXPECT_EQ(rec.Hints(), (std::vector<int>{251, 253}));
}

TEST(HeadTeacherEdits, ModifyKeepsOneRecordPerPair) {
    CCourseDoc doc;
    HintRecorder rec(doc);
    const jgBanzhuren first{2.0, Q("00101"), Q("T1"), Q("01")};
    doc.AddBanzhuren(first, 1);
    doc.AddBanzhuren(jgBanzhuren{1.0, Q("00102"), Q("T2"), Q("01")}, 0);
    EXPECT_EQ(doc.GetBanzhuren().Count(), 2);  // the copy holds what was just added

    // The modify names the same banji and teacher with jieshu 3.5 and type 02. The count staying
    // at 2 shows it replaced that pair's record instead of adding one.
    doc.ModifyBanzhuren(jgBanzhuren{3.5, Q("00101"), Q("T1"), Q("02")}, 1);
    const BanzhurenSet& set = doc.current.tables.Banzhuren;
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set.GetAt(set.FindByBanji(Q("00101"), Q("T1"))).jieshu, 3.5);
    // The set can also look records up by teacher. Reading through that lookup shows the modify
    // reached it too, with jieshu and banzhuren_type both updated.
    EXPECT_EQ(set.GetByTeacherAt(set.FindByTeacher(Q("T1"), Q("00101"))).jieshu, 3.5);
    EXPECT_EQ(set.GetByTeacherAt(set.FindByTeacher(Q("T1"), Q("00101"))).banzhuren_type, Q("02"));

    // Delete matches on banji and teacher and ignores jieshu and type. There is no T2 record under
    // 00101, so this call fails, while the T1 pair with zeroed values succeeds.
    EXPECT_FALSE(doc.DeleteBanzhuren(jgBanzhuren{0, Q("00101"), Q("T2"), QString()}, 1));
    EXPECT_TRUE(doc.DeleteBanzhuren(jgBanzhuren{0, Q("00101"), Q("T1"), QString()}, 1));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(rec.Hints(), (std::vector<int>{53, 55, 54}));
}

}  // namespace
}  // namespace quorvan
