// The school form's working copies: weekdays, cells and fixed lessons with their change lists, the
// day-number box, and the confirmation that applies them in one step.

#include "forms/basic/presenters/school_form.h"

#include <functional>

#include "tests/forms/basic/presenters/presenter_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Fixture whose presenter is built over the base fixture's document and scripted prompt; TwoDays
// gives the tests a stored state and then clears the hints, so each check sees only what the test
// itself causes.
class SchoolFormTest : public testutil::PresenterTest {
  protected:
    // Days 1 and 2 of a 7-day cycle, two morning and one afternoon period, every cell scheduled.
    void TwoDays() {
        doc.SetWeekDayNum(7);
        doc.SetMorNum(2);
        doc.SetAftNum(1);
        for (int tian : {1, 2}) {
            jgXingqiInfo day;
            day.tian = tian;
            day.xuhao = tian;
            day.quancheng = QStringLiteral("星期%1").arg(tian);
            doc.AddXingqiInfo(day, 0);
            for (const Timeslice& ts : {Timeslice(tian, 1, 1), Timeslice(tian, 2, 1), Timeslice(tian, 1, 2)})
                doc.AddTimeslice(ts);
        }
        // Copying the working tables to the reference makes the two days and six cells the stored
        // state, so a later deletion of them lands in the deleted lists instead of cancelling out,
        // which ChangeListsCancelOut relies on.
        doc.CopyWorkingToReference();
        // The form reads the document only here, so every document change above must come before
        // this call.
        form.InitialUpdate();
        hints.clear();
    }
    // Codes are taken in the set's own item order, so comparing against a literal list also checks
    // that order; Timeslice(1, 2, 1) gives the code 121.
    QStringList Cells(const TimesliceSet& set) const {
        QStringList codes;
        for (const Timeslice& ts : set.Items()) codes << QString::number(ts.Code());
        return codes;
    }
    SchoolFormPresenter form{doc, prompt};
};

// The zero day, the duplicate day and the success each produce exactly the prompts asserted, and
// the new day's cells are built from the morning and early-reading counts set just before
// InitialUpdate.
TEST_F(SchoolFormTest, TheFirstWeekdayTakesPositionOneAndSchedulesItsCells) {
    doc.SetMorNum(2);
    doc.SetZaoduNum(1);
    form.InitialUpdate();
    hints.clear();
    // Day 0 is refused before anything else happens, so no position or cells are taken and the
    // only prompt is the request to pick a day.
    EXPECT_FALSE(form.AddWeekday(0, S("星期一"), S("一")));
    EXPECT_EQ(prompt.Texts(), (std::vector<QString>{S("请选择某一天")}));
    ASSERT_TRUE(form.AddWeekday(3, S("星期一"), S("一")));
    EXPECT_EQ(form.WorkingSchool().xingqi_info.GetAtInFourthOrder(0).xuhao, 1);
    EXPECT_EQ(Cells(form.WorkingCells()), (QStringList{S("301"), S("311"), S("312")}));
    EXPECT_EQ(form.TextAt(Timeslice(3, 1, 0)), S("要排"));
    // The duplicate check is on the day number alone, so different names do not help.
    EXPECT_FALSE(form.AddWeekday(3, S("x"), S("x")));
    EXPECT_EQ(prompt.Texts().back(), S("选择的星期已经存在!"));
    EXPECT_TRUE(hints.empty());  // nothing reaches the document before the confirmation
}

TEST_F(SchoolFormTest, LoweringAPeriodCountDropsItsCellsAndFixedLessonsForGood) {
    TwoDays();
    jgquanxiao_gudingke lesson;
    lesson.biaoti = S("升旗");
    form.SetFixedLesson(Timeslice(1, 2, 1), lesson);
    EXPECT_EQ(form.StateAt(Timeslice(1, 2, 1)), SchoolCellState::kFixedLesson);  // a fixed lesson unschedules
    const int lower[4] = {0, 1, 1, 0};
    // Index 1 of the counts goes from 2 to 1, which drops the 112 and 212 cells on both days.
    form.ApplyPeriodCounts(lower);
    EXPECT_EQ(Cells(form.WorkingCells()), (QStringList{S("111"), S("121"), S("211"), S("221")}));
    EXPECT_EQ(form.WorkingFixedLessons().Count(), 0);
    // The dropped cells were stored, so they are recorded for deletion rather than simply
    // forgotten.
    EXPECT_EQ(Cells(form.DeletedCells()), (QStringList{S("112"), S("212")}));
    const int back[4] = {0, 2, 1, 0};
    // Raising the count again brings the six cells back and empties the deleted list, but the
    // fixed lesson does not return: the cell comes back scheduled.
    form.ApplyPeriodCounts(back);
    EXPECT_EQ(form.WorkingCells().Count(), 6);
    EXPECT_TRUE(form.DeletedCells().IsEmpty());
    EXPECT_EQ(form.StateAt(Timeslice(1, 2, 1)), SchoolCellState::kScheduled);
}

TEST_F(SchoolFormTest, ChangeListsCancelOut) {
    TwoDays();
    // A new day added and deleted leaves no trace.
    prompt.SetDefaultAnswer(PromptAnswer::kYes);
    // The default Yes answers any question that the delete on the next line asks; the new day's
    // three cells go to the added list only.
    ASSERT_TRUE(form.AddWeekday(5, S("星期五"), S("五")));
    EXPECT_EQ(form.AddedCells().Count(), 3);
    // A day that was never stored leaves no entry in either day list once it is deleted.
    ASSERT_TRUE(form.DeleteWeekdays({5}));
    EXPECT_EQ(form.AddedDays().Count(), 0);
    EXPECT_EQ(form.DeletedDays().Count(), 0);
    EXPECT_TRUE(form.AddedCells().IsEmpty());
    // A stored day deleted and added again ends as modified, its cells back from the deleted list.
    ASSERT_TRUE(form.DeleteWeekdays({2}));
    EXPECT_EQ(form.DeletedDays().Count(), 1);
    EXPECT_EQ(form.DeletedCells().Count(), 3);
    ASSERT_TRUE(form.AddWeekday(2, S("周二"), S("二")));
    EXPECT_EQ(form.DeletedDays().Count(), 0);
    EXPECT_EQ(form.AddedDays().Count(), 0);
    EXPECT_EQ(form.ModifiedDays().Count(), 1);
    EXPECT_TRUE(form.DeletedCells().IsEmpty());
}

TEST_F(SchoolFormTest, CellsToggleAndThePopupCommandsRemoveFixedLessons) {
    TwoDays();
    const Timeslice cell(1, 1, 1);
    // A click on a plain cell flips it between scheduled and not scheduled.
    form.ClickCell(cell);
    EXPECT_EQ(form.TextAt(cell), S("不排"));
    form.ClickCell(cell);
    EXPECT_EQ(form.TextAt(cell), S("要排"));
    // FixedLessonFor supplies the lesson to edit, which the test then renames before storing it on
    // the cell.
    jgquanxiao_gudingke lesson = form.FixedLessonFor(cell);
    lesson.biaoti = S("班会");
    form.SetFixedLesson(cell, lesson);
    EXPECT_EQ(form.TextAt(cell), S("班会"));
    form.ClickCell(cell);  // a fixed lesson ignores clicks
    EXPECT_EQ(form.StateAt(cell), SchoolCellState::kFixedLesson);
    // The popup commands work on a fixed-lesson cell even though clicks do not, and they remove
    // its lesson from the working copies.
    form.SetCellScheduled(cell);
    EXPECT_EQ(form.StateAt(cell), SchoolCellState::kScheduled);
    EXPECT_EQ(form.WorkingFixedLessons().Count(), 0);
    form.SetFixedLesson(cell, lesson);
    form.SetCellNotScheduled(cell);
    EXPECT_EQ(form.StateAt(cell), SchoolCellState::kNotScheduled);
}

TEST_F(SchoolFormTest, TheDayNumberBoxFollowsEveryTypedCount) {
    TwoDays();
    EXPECT_EQ(form.DayBoxRange(), 7);
    struct Step {
        const char* typed;
        int range;
        int working;
    } steps[] = {{"8", 8, 8}, {"7", 7, 8}, {"8", 8, 8}, {"-3", 3, 8}, {"x", 0, 8}, {"12ab", 12, 12}};
    for (const Step& s : steps) {
        form.DayCountTyped(S(s.typed));
        EXPECT_EQ(form.DayBoxRange(), s.range) << s.typed;
        EXPECT_EQ(form.WorkingSchool().WeekDayNum, s.working) << s.typed;
    }
}

TEST_F(SchoolFormTest, MovingSwapsDisplayPositions) {
    TwoDays();
    // The four refusals come in this order, each with one prompt: top day up, bottom day down,
    // nothing selected, two selected.
    EXPECT_FALSE(form.MoveWeekday({1}, true));
    EXPECT_FALSE(form.MoveWeekday({2}, false));
    EXPECT_FALSE(form.MoveWeekday({}, true));
    EXPECT_FALSE(form.MoveWeekday({1, 2}, true));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{S("已经到顶了..."), S("已经到底了..."), S("请在列表中至少选中一个星期!"),
                                    S("因为不能同时更改两个以上的星期信息,所以修改信息只能选中一个星期!")}));
    // A successful move returns 2 here, and both swapped days then count as modified.
    EXPECT_EQ(form.MoveWeekday({2}, true), 2);
    EXPECT_EQ(Keys(form.WeekdayRows()), (QStringList{S("2"), S("1")}));
    // The first row's display text follows the day number, so after the swap it reads day 2.
    EXPECT_EQ(form.WeekdayRows()[0].cells[0], S("第2天"));
    EXPECT_EQ(form.ModifiedDays().Count(), 2);
}

TEST_F(SchoolFormTest, ConfirmAsksBeforeDeletingAndAppliesEverythingAtOnce) {
    TwoDays();
    jgquanxiao_gudingke lesson;
    lesson.biaoti = S("升旗");
    form.SetFixedLesson(Timeslice(2, 2, 1), lesson);
    // The single Yes answers the deletion question; the change stays in the working copies until a
    // confirmation.
    prompt.Queue(PromptAnswer::kYes);
    ASSERT_TRUE(form.DeleteWeekdays({1}));
    // StoredEdits gives the boxes as stored, so only the fields changed below differ from the
    // document.
    SchoolEdits edits = form.StoredEdits();
    edits.courseName = S("2026秋");
    edits.dayCount = S("5");
    edits.periods[1] = 2;
    int closed = 0;
    // The first confirmation asks twice; Yes then No makes the second answer stop it, and nothing
    // reaches the document, the change lists or the hints.
    prompt.Queue(PromptAnswer::kYes);
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.Confirm(edits, [&] { ++closed; }));
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(doc.current.SchoolInfo.xingqi_info.Count(), 2);
    EXPECT_EQ(form.DeletedDays().Count(), 1);
    EXPECT_TRUE(hints.empty());

    prompt.Queue(PromptAnswer::kYes);
    prompt.Queue(PromptAnswer::kYes);
    // With both answers Yes, the day deletion, its cells, the fixed lesson, the course name and
    // the day count are all applied in one call, and the close callback runs once.
    ASSERT_TRUE(form.Confirm(edits, [&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    const jgSchoolInfo& school = doc.current.SchoolInfo;
    EXPECT_EQ(school.xingqi_info.Count(), 1);
    EXPECT_EQ(Cells(school.timeslice_info), (QStringList{S("211"), S("221")}));
    EXPECT_EQ(doc.current.tables.quanxiao_gudingke.Count(), 1);
    EXPECT_EQ(school.CourseName, S("2026秋"));
    EXPECT_EQ(school.WeekDayNum, 5);
    EXPECT_TRUE(form.DeletedDays().Count() == 0 && form.DeletedCells().IsEmpty());
    // Confirming again without change asks nothing and changes nothing.
    prompt.Clear();
    hints.clear();
    ASSERT_TRUE(form.Confirm(edits, nullptr));
    EXPECT_TRUE(prompt.Calls().empty());
}

TEST_F(SchoolFormTest, ADeletedWeekdayTakesItsFixedLessonsWithIt) {
    TwoDays();
    jgquanxiao_gudingke lesson;
    lesson.biaoti = S("升旗");
    form.SetFixedLesson(Timeslice(1, 2, 1), lesson);
    prompt.SetDefaultAnswer(PromptAnswer::kYes);
    ASSERT_TRUE(form.DeleteWeekdays({1}));
    // Deleting day 1 takes the fixed lesson on its cell out of the working copies at once, so the
    // confirmation stores none.
    EXPECT_EQ(form.WorkingFixedLessons().Count(), 0);
    ASSERT_TRUE(form.Confirm(form.StoredEdits(), nullptr));
    EXPECT_EQ(doc.current.tables.quanxiao_gudingke.Count(), 0);
}

// The school names itself: the full and the short name are applied by the confirmation, cleaned as
// every typed name; emptying the full name is asked first, and No applies nothing at all.
TEST_F(SchoolFormTest, ConfirmAppliesTheSchoolsNamesCleaned) {
    struct Case {
        const char* fullName;
        const char* shortName;
        std::vector<PromptAnswer> answers;
        bool applied;
        const char* storedFull;
        const char* storedShort;
        std::vector<QString> asked;
    } cases[] = {
        {" 北京市　第一中学 ", "一中 ", {}, true, "北京市第一中学", "一中", {}},
        {"测试学校", "", {}, true, "测试学校", "", {}},
        {"  ", "一中", {PromptAnswer::kNo}, false, "测试学校", "", {S("学校全称为空是否继续?")}},
        {"", "一中", {PromptAnswer::kYes}, true, "", "一中", {S("学校全称为空是否继续?")}},
    };
    // Each case builds its own document, prompt and presenter, so queued answers and stored names
    // cannot leak from one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullName);
        CCourseDoc fresh;
        ScriptedPrompt asked;
        SchoolFormPresenter school(fresh, asked);
        school.InitialUpdate();
        for (PromptAnswer answer : c.answers) asked.Queue(answer);
        SchoolEdits edits = school.StoredEdits();
        // A fresh document starts with this full name, which is why the refused case expects it to
        // stay.
        EXPECT_EQ(edits.schoolName, S("测试学校"));
        edits.schoolName = S(c.fullName);
        edits.schoolJiancheng = S(c.shortName);
        edits.courseName = S("2026秋");
        EXPECT_EQ(school.Confirm(edits, nullptr), c.applied);
        EXPECT_EQ(asked.Texts(), c.asked);
        EXPECT_EQ(fresh.current.SchoolInfo.SchoolName, S(c.storedFull));
        EXPECT_EQ(fresh.current.SchoolInfo.SchoolJiancheng, S(c.storedShort));
        // The course name is applied only together with the names, so an empty stored course name
        // shows that No applied nothing.
        EXPECT_EQ(fresh.current.SchoolInfo.CourseName, c.applied ? S("2026秋") : QString());
        EXPECT_EQ(fresh.IsModified(), c.applied);
    }
}

// Every change the confirmation would apply counts as unconfirmed, in the boxes or in the working copies;
// after the confirmation nothing does.
TEST_F(SchoolFormTest, EveryChangeNotYetConfirmedIsSeen) {
    const struct {
        const char* name;
        std::function<void(SchoolFormPresenter&, SchoolEdits&)> change;
    } cases[] = {
        {"nothing", [](SchoolFormPresenter&, SchoolEdits&) {}},
        {"a day added", [](SchoolFormPresenter& f, SchoolEdits&) { f.AddWeekday(5, S("星期五"), S("五")); }},
        {"a day renamed",
         [](SchoolFormPresenter& f, SchoolEdits&) { f.ModifyWeekday({1}, S("周一"), S("一")); }},
        {"a cell unscheduled", [](SchoolFormPresenter& f, SchoolEdits&) { f.ClickCell(Timeslice(1, 1, 1)); }},
        {"a fixed lesson",
         [](SchoolFormPresenter& f, SchoolEdits&) {
             jgquanxiao_gudingke lesson;
             lesson.biaoti = S("升旗");
             f.SetFixedLesson(Timeslice(1, 2, 1), lesson);
         }},
        {"a period count", [](SchoolFormPresenter&, SchoolEdits& e) { e.periods[3] = 1; }},
        {"the days per cycle", [](SchoolFormPresenter&, SchoolEdits& e) { e.dayCount = S("6"); }},
        {"the course name", [](SchoolFormPresenter&, SchoolEdits& e) { e.courseName = S("2026秋"); }},
        {"the school's name", [](SchoolFormPresenter&, SchoolEdits& e) { e.schoolName = S("第一中学"); }},
        {"the short name", [](SchoolFormPresenter&, SchoolEdits& e) { e.schoolJiancheng = S("一中"); }},
        {"the term start",
         [](SchoolFormPresenter&, SchoolEdits& e) { e.termStart = OleDate::FromDate(2026, 9, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc fresh;
        // The prompt answers Yes by default, so any question the confirmation asks lets it go
        // through.
        ScriptedPrompt yes(PromptAnswer::kYes);
        SchoolFormPresenter school(fresh, yes);
        fresh.SetWeekDayNum(7);
        fresh.SetMorNum(2);
        jgXingqiInfo monday;
        monday.tian = monday.xuhao = 1;
        monday.quancheng = S("星期一");
        fresh.AddXingqiInfo(monday, 0);
        fresh.AddTimeslice(Timeslice(1, 1, 1));
        fresh.AddTimeslice(Timeslice(1, 2, 1));
        school.InitialUpdate();
        SchoolEdits edits = school.StoredEdits();
        c.change(school, edits);
        // Only the empty change counts as unconfirmed-free; every other case changes one box or
        // working copy.
        const bool changed = QString::fromUtf8(c.name) != S("nothing");
        EXPECT_EQ(school.HasUnconfirmedChanges(edits), changed);
        ASSERT_TRUE(school.Confirm(edits, nullptr));
        // The same edits are compared against the newly stored state, so after a successful
        // confirmation nothing is left unconfirmed.
        EXPECT_FALSE(school.HasUnconfirmedChanges(edits));
    }
}

// Before a save: the question only when something is unconfirmed; Yes confirms, No leaves the changes
// unapplied and lets the save go on, Cancel stops it.
TEST_F(SchoolFormTest, BeforeASaveTheUnconfirmedChangesAreOfferedForConfirmation) {
    const QString question = S("学期/星期/课节中的更改还没有确认,是否先确认更改?");
    const struct {
        PromptAnswer answer;
        bool goesOn;
        bool applied;
    } cases[] = {{PromptAnswer::kYes, true, true},
                 {PromptAnswer::kNo, true, false},
                 {PromptAnswer::kCancel, false, false}};
    for (const auto& c : cases) {
        CCourseDoc fresh;
        ScriptedPrompt asked;
        SchoolFormPresenter school(fresh, asked);
        school.InitialUpdate();
        SchoolEdits edits = school.StoredEdits();
        // With no change, BeforeSave lets the save go on without asking anything.
        EXPECT_TRUE(school.BeforeSave(edits, nullptr));
        EXPECT_TRUE(asked.Calls().empty());
        edits.courseName = S("2026秋");
        asked.Queue(c.answer);
        int closed = 0;
        // The answer decides both the return value and whether the confirmation runs; only Yes
        // applies the course name and calls the close callback.
        EXPECT_EQ(school.BeforeSave(edits, [&] { ++closed; }), c.goesOn);
        ASSERT_EQ(asked.Calls().size(), 1u);
        EXPECT_EQ(asked.Calls()[0].text, question);
        EXPECT_EQ(asked.Calls()[0].caption, S("提示"));
        EXPECT_EQ(asked.Calls()[0].buttons, PromptButtons::kYesNoCancel);
        EXPECT_EQ(fresh.current.SchoolInfo.CourseName, c.applied ? S("2026秋") : QString());
        EXPECT_EQ(closed, c.applied ? 1 : 0);
    }
}

}  // namespace
}  // namespace quorvan
