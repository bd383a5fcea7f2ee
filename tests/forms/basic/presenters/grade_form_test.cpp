// The grade form's commands: rows, ids, questions in their order, the created classes and deletion.

#include "forms/basic/presenters/grade_form.h"

#include "tests/forms/basic/presenters/presenter_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Fixture over the grade form; Grades reads the working grade table.
class GradeFormTest : public testutil::PresenterTest {
  protected:
    GradeFormPresenter form{doc, prompt};
    const GradeInfoTable& Grades() const { return doc.current.tables.GradeInfo; }
};

// SmallSchool holds grades 000 and 001; 001 is listed first, and its last cell shows its class
// count of 2.
TEST_F(GradeFormTest, RowsStandInDescendingIdOrder) {
    SmallSchool();
    form.Refill();
    ASSERT_EQ(form.Rows().size(), 2);
    EXPECT_EQ(form.Rows()[0].cells, (QStringList{S("001"), S("初二"), S("初二"), S("2")}));
    EXPECT_EQ(Keys(form.Rows()), (QStringList{S("001"), S("000")}));
    EXPECT_TRUE(form.RefillsListOn(7));
    EXPECT_FALSE(form.RefillsListOn(9));
}

// 002 is still in the baseline after its working deletion, and 000 and 001 are taken, so the
// automatic id is 003.
TEST_F(GradeFormTest, AddTakesAnIdFreeInTheBaselineTooAndCreatesTheClasses) {
    SmallSchool();
    doc.AddGradeInfo(0, 0, {0, S("002"), S("x"), S("x")});
    doc.CopyWorkingToReference();
    doc.DeleteGradeInfo(0, Grades().GetById(S("002")));  // deleted since the save: not free yet
    ASSERT_TRUE(form.Add(S(" 高 一\u3000"), S("高一"), 12, true));
    const jgGradeInfo grade = Grades().GetById(S("003"));
    EXPECT_EQ(grade.quancheng, S("高一"));
    EXPECT_EQ(grade.banjinum, 12);
    // Twelve classes 00301 to 00312 are created; below ten the member number gets a leading zero
    // (00309), from ten on it does not (00312).
    EXPECT_EQ(doc.current.tables.BanjiInfo.GetById(S("00309")).quancheng, S("高一(9)班"));
    EXPECT_EQ(doc.current.tables.BanjiInfo.GetById(S("00312")).Jiancheng, S("高一(12)"));
    EXPECT_TRUE(prompt.Calls().empty());

    // With class creation off, the count of 3 is not kept: the grade is stored with 0.
    ASSERT_TRUE(form.Add(S("高二"), S(""), 3, false));
    EXPECT_EQ(Grades().GetById(S("004")).banjinum, 0);
    doc.CopyWorkingToReference();
    // After the second save 002 is in neither table, so it is the first free id, ahead of the
    // later 004.
    ASSERT_TRUE(form.Add(S("高三"), S(""), 0, true));
    EXPECT_EQ(Grades().GetById(S("002")).quancheng, S("高三"));  // free again after the save
}

// Each case uses a new document and prompt, so queued answers and stored grades do not carry over
// between cases; the typed name "  " is cleaned to empty.
TEST_F(GradeFormTest, QuestionsComeInOrderAndNoStopsTheAdd) {
    const QString duplicate = S("此年级名已存在是否继续添加?\n请尽量不要有重复的年级名.");
    const QString empty = S("年级名称为空是否继续添加?");
    struct Case {
        const char* name;
        bool emptyNameHeld;
        std::vector<PromptAnswer> answers;
        std::vector<QString> asked;
        bool added;
    } cases[] = {
        {"empty name, none held", false, {PromptAnswer::kYes}, {empty}, true},
        {"empty name, one held, yes yes",
         true,
         {PromptAnswer::kYes, PromptAnswer::kYes},
         {duplicate, empty},
         true},
        {"empty name, one held, no", true, {PromptAnswer::kNo}, {duplicate}, false},
        {"empty name, one held, yes no",
         true,
         {PromptAnswer::kYes, PromptAnswer::kNo},
         {duplicate, empty},
         false},
    };
    for (const Case& c : cases) {
        CCourseDoc fresh;
        ScriptedPrompt answers;
        for (PromptAnswer a : c.answers) answers.Queue(a);
        if (c.emptyNameHeld) fresh.AddGradeInfo(0, 0, {0, S("000"), S(""), S("")});
        GradeFormPresenter grades(fresh, answers);
        const int before = fresh.current.tables.GradeInfo.Count();
        // With an empty-named grade held, the duplicate question comes before the empty-name one,
        // and a No to either one ends the add without asking the other.
        EXPECT_EQ(grades.Add(S("  "), S(""), 0, false), c.added) << c.name;
        EXPECT_EQ(answers.Texts(), c.asked) << c.name;
        EXPECT_EQ(fresh.current.tables.GradeInfo.Count(), before + (c.added ? 1 : 0)) << c.name;
        for (const auto& call : answers.Calls()) EXPECT_EQ(call.caption, S("提示"));
    }
}

// Modify needs exactly one selected key; none and two give different notices and change nothing.
TEST_F(GradeFormTest, ModifyChecksTheSelectionAndKeepsTheClassCount) {
    SmallSchool();
    EXPECT_FALSE(form.Modify({}, S("a"), S("")));
    EXPECT_FALSE(form.Modify({S("000"), S("001")}, S("a"), S("")));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{S("请在列表中选中一个年级!"),
                                    S("因为不能同时更改两个以上的年级信息,所以修改信息只能选中一个年级!")}));
    prompt.Clear();
    // Keeping its own name asks nothing; the class count and the names of its classes stay as they
    // were.
    ASSERT_TRUE(form.Modify({S("000")}, S("初一"), S("一")));  // its own name: no question
    EXPECT_TRUE(prompt.Calls().empty());
    EXPECT_EQ(Grades().GetById(S("000")).banjinum, 2);
    EXPECT_EQ(doc.current.tables.BanjiInfo.GetById(S("00001")).quancheng, S("初一(1)班"));

    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.Modify({S("000")}, S("初二"), S("")));  // another grade's name
    EXPECT_EQ(prompt.Texts().back(), S("此年级名已存在是否继续修改?\n请尽量不要有重复的年级名."));
    prompt.Queue(PromptAnswer::kNo);
    // The empty-name question in Modify uses the same text as in Add.
    EXPECT_FALSE(form.Modify({S("000")}, S(""), S("")));
    EXPECT_EQ(prompt.Texts().back(), S("年级名称为空是否继续添加?"));
    prompt.Clear();
    // The empty-name check looks at the typed text, while the stored name is cleaned to empty; no
    // other grade has an empty name, so no duplicate question is asked either.
    ASSERT_TRUE(form.Modify({S("000")}, S(" "), S("")));  // blanks only: no empty-name question
    EXPECT_TRUE(prompt.Calls().empty());
    EXPECT_EQ(Grades().GetById(S("000")).quancheng, S(""));
}

// An empty selection is refused with a notice, and a No to the warning keeps both grades.
TEST_F(GradeFormTest, DeleteConfirmsThenRemovesEveryGradeWithItsClasses) {
    SmallSchool();
    EXPECT_FALSE(form.Delete({}));
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.Delete({S("000")}));
    EXPECT_EQ(Grades().Count(), 2);
    ASSERT_EQ(prompt.Calls().size(), 2u);
    EXPECT_EQ(prompt.Calls()[0].text, S("请在列表中至少选中一个年级!"));
    EXPECT_EQ(prompt.Calls()[1].caption, S("警告"));
    EXPECT_EQ(prompt.Calls()[1].icon, PromptIcon::kWarning);

    // The default Yes confirms; both grades go, and so do all four of their classes.
    ASSERT_TRUE(form.Delete({S("001"), S("000")}));
    EXPECT_EQ(Grades().Count(), 0);
    EXPECT_EQ(doc.current.tables.BanjiInfo.Count(), 0);
    EXPECT_EQ(hints.back(), 6);
}

}  // namespace
}  // namespace quorvan
