// The forms whose grid is a template: what one click stores for every selected owner, the hints it
// announces, and what the grid shows.

#include <gtest/gtest.h>

#include "document/view_hints.h"
#include "forms/constraints/presenters/availability_form.h"
#include "forms/constraints/presenters/banzhuren_guding_form.h"
#include "forms/constraints/presenters/subject_res_form.h"
#include "forms/constraints/presenters/teacher_res_form.h"
#include "tests/forms/coursekinds/presenters/course_kind_school.h"

namespace quorvan::testutil {
namespace {

// Three of the four timeslices SetUp adds; the tests read them back as (1, 1, 1), (1, 2, 1) and
// (2, 1, 1) through Contains and GetTag, so the grid has a fourth slice, (2, 2, 1), that no test
// clicks.
const Timeslice kX(1, 1, 1);
const Timeslice kY(1, 2, 1);
const Timeslice kZ(2, 1, 1);

// Adds two rooms whose keys, 00001 and 00002, match the school's two class keys, so the
// availability cases select the same keys whether they work on classes or venues.
class GridTemplateTest : public CourseKindSchoolTest {
  protected:
    void SetUp() override {
        CourseKindSchoolTest::SetUp();
        for (Timeslice ts : {kX, kY, kZ, Timeslice(2, 2, 1)}) doc.AddTimeslice(ts);
        doc.AddJiaoshiBanjiInfo({50, S("00001"), S("实验室1"), S(""), S("000")}, 0);
        doc.AddJiaoshiBanjiInfo({50, S("00002"), S("实验室2"), S(""), S("000")}, 0);
        // The setup itself announces hints; clearing them here lets each test compare only what
        // its own calls announce.
        hints.clear();
    }
    // Converts the QList a store returns into a std::vector, so it compares directly with the
    // expected vectors and gtest can print both.
    std::vector<int> Hints(const QList<int>& announced) { return {announced.begin(), announced.end()}; }
};

// The click stores the whole shown grid for every selected owner, not just the clicked cell. So
// B's mark at X, which the grid copied from A does not show, is removed, and Y is marked for both.
// The class kind announces two different hints, while the venue kind announces one hint number
// twice.
TEST_F(GridTemplateTest, AvailabilityClickWritesTheShownClassToEverySelectedOne) {
    struct Case {
        AvailabilityForm::Kind kind;
        std::vector<int> hints;
    };
    for (const Case& c :
         {Case{AvailabilityForm::Kind::kClass, {kHintBanjiResKepaiAdded, kHintBanjiKepaiDeleted}},
          Case{AvailabilityForm::Kind::kVenue, {289, 289}}}) {
        const bool classes = c.kind == AvailabilityForm::Kind::kClass;
        // Bound by reference, so the later counts see what the form writes into the document.
        const KepaiList& table =
            classes ? doc.current.tables.banji_res_kepai : doc.current.tables.changdi_res_kepai;
        // B alone is closed at X; A (the lower id) is shown.
        if (classes) {
            doc.AddBanjiResKepai({kX, S("00002")}, 0);
        } else {
            doc.AddChangdiResKepai({kX, S("00002")}, 0);
        }
        // Drops the hint the setup record announced, leaving only the click's hints to compare.
        hints.clear();
        AvailabilityForm form(doc, c.kind);
        form.RebuildCells();
        form.Select({S("00002"), S("00001")});
        form.ShowStoredStates();
        EXPECT_EQ(form.Cells().State(kX), 1);
        // Click returns the hints it announced, the same list the observer collects in hints on
        // the next line.
        EXPECT_EQ(form.Click(kY, 1, &form), QList<int>(c.hints.begin(), c.hints.end()));
        EXPECT_EQ(hints, c.hints);
        // Two records, one per owner at Y; nothing remains at X.
        ASSERT_EQ(table.Count(), 2);
        for (const QString& owner : {S("00001"), S("00002")}) {
            EXPECT_TRUE(table.Contains(owner, 1, 2, 1)) << owner.toStdString();
            EXPECT_FALSE(table.Contains(owner, 1, 1, 1)) << owner.toStdString();
        }
        // Clicking again opens Y for both; with nothing selected the click stores nothing.
        EXPECT_EQ(form.Click(kY, 0, &form).size(), 1);
        EXPECT_EQ(table.Count(), 0);
        form.Select({});
        // With nothing selected, the click returns no hints, the table stays empty and even the
        // cell keeps its state 0.
        EXPECT_TRUE(form.Click(kZ, 1, &form).isEmpty());
        EXPECT_EQ(table.Count(), 0);
        EXPECT_EQ(form.Cells().State(kZ), 0);
    }
}

// One pair and one cell walked through nothing to 4, then 4 to 2, then 2 to 0. Each step is a
// single add, modify or delete, and each announces exactly that kind.
TEST_F(GridTemplateTest, SubjectClickAnnouncesEachKindOfChangeOnce) {
    SubjectResForm form(doc);
    form.RebuildCells();
    form.Select({S("001")}, {S("00001")});
    ASSERT_TRUE(form.ShowStoredStates());
    struct Step {
        Timeslice ts;
        int state;
        std::vector<int> hints;
    };
    const Step steps[] = {
        {kX, 4, {kHintSubjectResKepaiAdded}},
        {kX, 2, {kHintSubjectResKepaiModified}},
        {kX, 0, {kHintSubjectResKepaiDeleted}},
    };
    for (const Step& step : steps) {
        hints.clear();
        // SetState changes only the grid; StoreGridStates writes the grid into the document and
        // returns the hints.
        form.Cells().SetState(step.ts, step.state);
        EXPECT_EQ(Hints(form.StoreGridStates(&form)), step.hints);
        EXPECT_EQ(hints, step.hints);
        // GetTag reads class 00001, subject 001 at X. On the last step it gives 0 although no
        // record remains, as the count below confirms.
        EXPECT_EQ(doc.current.tables.SubjectResKepai.GetTag(S("00001"), S("001"), 1, 1, 1), step.state);
    }
    EXPECT_EQ(doc.current.tables.SubjectResKepai.Count(), 0);
}

TEST_F(GridTemplateTest, SubjectClickCopiesTheFirstClassToEveryPairThatTakesTheSubject) {
    // A third class without 数学 among its hours keeps its marks.
    doc.AddBanjiInfo(1, 0, {S("00003"), S("初一(3)"), S("一3"), S(""), 40, S("000")});
    // 00003 gets hours of subject 001 only. It does not take 002, so Classes({002}) leaves it out,
    // yet it can still be selected.
    Hours(S("00003"), S("001"), 2);
    doc.AddSubjectResKepai({kX, 3, S("00001"), S("002")}, 0);
    doc.AddSubjectResKepai({kZ, 1, S("00002"), S("002")}, 0);
    doc.AddSubjectResKepai({kZ, 4, S("00003"), S("002")}, 0);
    hints.clear();
    SubjectResForm form(doc);
    form.RebuildCells();
    EXPECT_EQ(PickKeys(form.Classes({S("002")}, QString())), (QStringList{S("00001"), S("00002")}));
    // The selection lists 00003 first and in descending order; the grid still comes from 00001,
    // the first class that takes the subject.
    form.Select({S("002")}, {S("00003"), S("00002"), S("00001")});
    ASSERT_TRUE(form.ShowStoredStates());
    // X shows 00001's 3, and Z shows 0 even though 00002 holds a 1 there.
    EXPECT_EQ(form.Cells().State(kX), 3);
    EXPECT_EQ(form.Cells().State(kZ), 0);
    form.Cells().SetState(kY, 4);
    EXPECT_EQ(Hints(form.StoreGridStates(&form)),
              (std::vector<int>{kHintSubjectResKepaiAdded, kHintSubjectResKepaiDeleted,
                                kHintSubjectResKepaiModified}));
    const SubjectResKepaiTable& marks = doc.current.tables.SubjectResKepai;
    for (const QString& banji : {S("00001"), S("00002")}) {
        EXPECT_EQ(marks.GetTag(banji, S("002"), 1, 1, 1), 3);
        EXPECT_EQ(marks.GetTag(banji, S("002"), 1, 2, 1), 4);
        EXPECT_EQ(marks.GetTag(banji, S("002"), 2, 1, 1), 0);
    }
    EXPECT_EQ(marks.GetTag(S("00003"), S("002"), 2, 1, 1), 4);
    // Five records: X and Y for 00001 and for 00002, plus 00003's Z record, which the store never
    // touched.
    EXPECT_EQ(marks.Count(), 5);

    // A selected class deleted meanwhile is passed over, never another in its place.
    doc.DeleteBanjiInfo(0, doc.current.tables.BanjiInfo.GetById(S("00001")));
    form.Cells().SetState(kZ, 1);
    form.StoreGridStates(&form);
    EXPECT_EQ(marks.GetTag(S("00002"), S("002"), 2, 1, 1), 1);
    EXPECT_EQ(marks.GetTag(S("00003"), S("002"), 2, 1, 1), 4);
}

TEST_F(GridTemplateTest, TeacherClickWritesEveryTeacherAndShowsTheFirstInPinyinOrder) {
    // The teacher list puts 001 last, so its X mark is not the one the grid shows.
    doc.AddTeacherResKepai({kX, 2, S("001")}, 0);  // 张三, last in pinyin order
    doc.AddTeacherResKepai({kZ, 4, S("002")}, 0);  // 李四, first
    TeacherResForm form(doc);
    form.RebuildCells();
    QStringList all;
    for (const PickItem& item : form.Teachers(QString(), QString())) all << item.key;
    // With both filters empty, every teacher is listed in pinyin order, not key order.
    EXPECT_EQ(all, (QStringList{S("002"), S("003"), S("001")}));
    form.Select(all);
    ASSERT_TRUE(form.ShowStoredStates());
    // The grid shows 002's states, the first teacher listed.
    EXPECT_EQ(form.Cells().State(kZ), 4);
    EXPECT_EQ(form.Cells().State(kX), 0);
    hints.clear();
    form.Cells().SetState(kY, 3);
    EXPECT_EQ(Hints(form.StoreGridStates(&form)),
              (std::vector<int>{kHintTeacherResKepaiAdded, kHintTeacherKepaiDeleted,
                                kHintTeacherResKepaiModified}));
    const TeacherResKepaiTable& marks = doc.current.tables.TeacherResKepai;
    // Six records, which is three teachers times Z and Y; 001's X record is deleted because the
    // copied grid is empty at X.
    EXPECT_EQ(marks.Count(), 6);
    for (const QString& teacher : all) {
        EXPECT_EQ(marks.GetByKey(teacher, 2, 1, 1).tag, 4);
        EXPECT_EQ(marks.GetByKey(teacher, 1, 2, 1).tag, 3);
        // Find returns a negative index when no record matches.
        EXPECT_LT(marks.Find(teacher, 1, 1, 1), 0);
    }
}

// A single list with no owner: a stored slice shows as 2.
TEST_F(GridTemplateTest, HeadTeacherPeriodsAnnounce231OnceForAddAndRemove) {
    doc.AddBanzhurenGudingTimeslice(kX);
    BanzhurenGudingForm form(doc);
    form.RebuildCells();
    form.ShowStoredStates();
    EXPECT_EQ(form.Cells().State(kX), 2);
    form.Cells().SetState(kX, 0);
    form.Cells().SetState(kY, 2);
    // This store removes X and adds Y, yet announces a single hint.
    EXPECT_EQ(Hints(form.StoreGridStates(&form)), std::vector<int>{kHintBanzhurenGudingDeleted});
    EXPECT_EQ(hints, std::vector<int>{kHintBanzhurenGudingDeleted});
    EXPECT_EQ(doc.current.tables.Banzhuren_guding_timeslice.Items(), QList<Timeslice>{kY});
    // Nothing differs from the stored list, so a second store announces nothing.
    EXPECT_TRUE(form.StoreGridStates(&form).isEmpty());
}

TEST_F(GridTemplateTest, OwnHintsAreSkippedAndSchoolChangesRebuildTheGrid) {
    // With the second argument true, the form's own hint asks for no refresh; the same hint from
    // elsewhere only reshows the states.
    EXPECT_EQ(SubjectResForm::RefreshOn(kHintSubjectResKepaiAdded, true), 0);
    EXPECT_EQ(SubjectResForm::RefreshOn(kHintSubjectResKepaiAdded, false), SubjectResForm::kShowStates);
    EXPECT_EQ(SubjectResForm::RefreshOn(41, false), SubjectResForm::kGrid | SubjectResForm::kShowStates);
    EXPECT_EQ(SubjectResForm::RefreshOn(kHintClassAdded, false), 0);
    EXPECT_EQ(TeacherResForm::RefreshOn(kHintTeacherAdded, false), 0);
    // RefreshOn depends on the kind here, so it is called on a form rather than statically; a
    // grade change reloads only the filter box.
    EXPECT_EQ(AvailabilityForm(doc, AvailabilityForm::Kind::kClass).RefreshOn(kHintGradeAdded),
              AvailabilityForm::kFilterBox);
    EXPECT_EQ(AvailabilityForm(doc, AvailabilityForm::Kind::kVenue).RefreshOn(kHintBanjiResKepaiAdded), 0);
}

}  // namespace
}  // namespace quorvan::testutil
