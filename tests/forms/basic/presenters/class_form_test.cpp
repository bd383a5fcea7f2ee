// The class form's commands: numbering within the grade, typed ids, the filter, the grade box by id
// and the questions of modify and delete.

#include "forms/basic/presenters/class_form.h"

#include <climits>

#include "tests/forms/basic/presenters/presenter_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

class ClassFormTest : public testutil::PresenterTest {
  protected:
    // The base fixture's doc and prompt are built before this member, so the presenter can be
    // given them here; the prompt answers Yes unless an answer is queued.
    ClassFormPresenter form{doc, prompt};
    // Reads the working tables, which the commands change, not the baseline that
    // CopyWorkingToReference copies.
    const BanjiInfoSet& Classes() const { return doc.current.tables.BanjiInfo; }
    // Builds a class record with only its id, full name and grade set; every other field keeps its
    // default.
    jgBanjiInfo Class(const char* id, const char* name, const char* grade) {
        jgBanjiInfo banji;
        banji.id = S(id);
        banji.quancheng = S(name);
        banji.grade = S(grade);
        return banji;
    }
};

// Ids 00201 to 00203 go into the baseline, then 00202 is deleted from the working table only, so
// it is still taken and the automatic add must skip to 00204.
TEST_F(ClassFormTest, AutomaticIdsSkipCurrentAndBaselineNumbers) {
    doc.AddGradeInfo(0, 0, {0, S("002"), S("高一"), S("")});
    doc.AddBanjiInfo(1, 0, Class("00201", "a", "002"));
    doc.AddBanjiInfo(1, 0, Class("00202", "b", "002"));
    doc.AddBanjiInfo(1, 0, Class("00203", "c", "002"));
    doc.CopyWorkingToReference();
    doc.DeleteBanjiInfo(0, Classes().GetById(S("00202")));
    // The typed name "高一 (4)" is stored with its blank removed as "高一(4)".
    ASSERT_TRUE(form.Add(S("002"), S("高一 (4)"), S(""), 50, true, S("")));
    EXPECT_EQ(Classes().GetById(S("00204")).quancheng, S("高一(4)"));
    EXPECT_EQ(Classes().GetById(S("00204")).num, 50);
    // The grade's count is 3, matching the classes now in the working table: 00201, 00203 and
    // 00204.
    EXPECT_EQ(doc.current.tables.GradeInfo.GetById(S("002")).banjinum, 3);
    // An empty name is accepted and takes 00205, so the loop that follows fills 00206 to 00210.
    ASSERT_TRUE(form.Add(S("002"), S(""), S(""), 0, true, S("")));
    for (int i = 6; i <= 10; ++i) ASSERT_TRUE(form.Add(S("002"), QString::number(i), S(""), 0, true, S("")));
    EXPECT_GE(Classes().FindById(S("00210")), 0);  // the tenth number has no leading zero
    EXPECT_TRUE(prompt.Calls().empty());           // an empty name asks nothing
}

// Each case is refused before anything is stored, with exactly one notice: no grade chosen, an
// empty typed id, or a typed id that 00101 already holds.
TEST_F(ClassFormTest, RefusalsOfAdd) {
    doc.AddGradeInfo(0, 0, {0, S("001"), S("初一"), S("")});
    doc.AddBanjiInfo(1, 0, Class("00101", "初一(1)班", "001"));
    struct Case {
        const char* grade;
        bool autoId;
        const char* typed;
        const char* message;
    } cases[] = {
        {"", true, "", "请设选择一个年级"},
        {"001", false, "", "ID不能为空,请重新设置ID."},
        {"001", false, "00101", "此ID已经存在,请重新设置ID."},
    };
    for (const Case& c : cases) {
        // Clearing first lets Texts hold only this case's notice.
        prompt.Clear();
        EXPECT_FALSE(form.Add(S(c.grade), S("x"), S(""), 0, c.autoId, S(c.typed)));
        EXPECT_EQ(prompt.Texts(), (std::vector<QString>{S(c.message)})) << c.message;
    }
    prompt.Clear();
    // The fixture answers Yes by default, so a No must be queued to have the duplicate-name
    // question stop the add.
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.Add(S("001"), S("初一(1)班"), S(""), 0, true, S("")));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{S("此班级名已存在是否继续修改?\n请尽量不要有重复的班级名.")}));
    // A typed id need not start with the grade's id.
    ASSERT_TRUE(form.Add(S("001"), S("实验班"), S(""), 0, false, S("X1")));
    EXPECT_EQ(Classes().GetById(S("X1")).grade, S("001"));
    // Only 00101 and X1 exist, so none of the refused adds stored a class.
    EXPECT_EQ(Classes().Count(), 2);
}

// A negative head count is refused by both commands before anything else, and nothing is stored; 0 is
// a head count.
TEST_F(ClassFormTest, ANegativeHeadCountIsRefused) {
    doc.AddGradeInfo(0, 0, {0, S("001"), S("初一"), S("")});
    doc.AddBanjiInfo(1, 0, Class("00101", "初一(1)班", "001"));
    // Cleared so that the check at the end proves no refused command announced a change.
    hints.clear();
    // INT_MIN checks the most negative count; each pass expects one notice from Add and one from
    // Modify.
    for (int count : {-1, -3, INT_MIN}) {
        prompt.Clear();
        EXPECT_FALSE(form.Add(S("001"), S("新班"), S(""), count, true, S(""))) << count;
        EXPECT_FALSE(form.Modify({S("00101")}, S("改名"), S(""), count)) << count;
        EXPECT_EQ(prompt.Texts(),
                  (std::vector<QString>{S("学生人数必须大于等于0!"), S("学生人数必须大于等于0!")}))
            << count;
    }
    EXPECT_EQ(Classes().Count(), 1);
    EXPECT_EQ(Classes().GetById(S("00101")).quancheng, S("初一(1)班"));
    EXPECT_EQ(Classes().GetById(S("00101")).num, 0);
    EXPECT_TRUE(hints.empty());
    // Zero passes both commands once it is no longer negative.
    EXPECT_TRUE(form.Add(S("001"), S("新班"), S(""), 0, true, S("")));
    EXPECT_TRUE(form.Modify({S("00101")}, S("改名"), S(""), 0));
}

// The grades are added with their classes, so 00101, 00102 and 00201 appear beside 00301, whose
// grade 003 does not exist.
TEST_F(ClassFormTest, RowsFilterAndGradeBox) {
    doc.AddGradeInfo(1, 0, {2, S("001"), S("初一"), S("初一")});
    doc.AddGradeInfo(1, 0, {1, S("002"), S("高一"), S("高一")});
    doc.AddBanjiInfo(1, 0, Class("00301", "旧班", "003"));  // its grade is gone
    form.Refill();
    EXPECT_EQ(Keys(form.Rows()), (QStringList{S("00101"), S("00102"), S("00201"), S("00301")}));
    EXPECT_EQ(form.Rows()[0].cells,
              (QStringList{S("00101"), S("初一(1)班"), S("初一(1)"), S(""), S("初一")}));
    // The grade column of the class whose grade is missing shows an empty text.
    EXPECT_EQ(form.Rows()[3].cells[4], S(""));
    struct Case {
        const char* filter;
        QStringList keys;
    } cases[] = {
        {"cy", {S("00101"), S("00102")}},   // initials
        {"CY", {}},                         // upper case matches by containment only
        {"(1)", {S("00101"), S("00201")}},  // containment
        {"", {S("00101"), S("00102"), S("00201"), S("00301")}},
    };
    for (const Case& c : cases) {
        form.Query(S(c.filter));
        EXPECT_EQ(Keys(form.Rows()), c.keys) << c.filter;
    }
    EXPECT_EQ(form.StatusText(), S("当前共有 4 个班级"));
    // Descending pinyin: gao before chu.
    const QList<BoxEntry> box = form.GradeBox();
    ASSERT_EQ(box.size(), 2);
    EXPECT_EQ(box[0].id, S("002"));
    // EditsOf fills the edit boxes from a row; for 00201 the grade box points to 002.
    EXPECT_EQ(form.EditsOf(S("00201")).gradeId, S("002"));
    // The grade column sorts by grade id, the head count column by the stored number.
    form.Refill();
    form.SortBy(4);
    form.SortBy(4);
    EXPECT_EQ(form.Rows()[0].key, S("00301"));
}

// Grade 001 comes with its two classes, 00101 and 00102.
TEST_F(ClassFormTest, ModifyKeepsTheGradeAndDeleteConfirms) {
    doc.AddGradeInfo(1, 0, {2, S("001"), S("初一"), S("")});
    // An id not in the table is refused, and the notice names it.
    EXPECT_FALSE(form.Modify({S("99999")}, S("x"), S(""), 0));
    EXPECT_EQ(prompt.Texts().back(), S("无效的ID:99999"));
    ASSERT_TRUE(form.Modify({S("00101")}, S("一班"), S("一"), 45));
    // Modify changes the name, short name and head count but leaves the grade as 001.
    EXPECT_EQ(Classes().GetById(S("00101")).grade, S("001"));
    EXPECT_EQ(Classes().GetById(S("00101")).num, 45);
    prompt.Queue(PromptAnswer::kNo);
    // Renaming 00102 to 00101's new name "一班" raises the duplicate question, and No refuses the
    // change.
    EXPECT_FALSE(form.Modify({S("00102")}, S("一班"), S(""), 0));
    EXPECT_EQ(prompt.Texts().back(), S("此班级名已存在是否继续修改?\n请尽量不要有重复的班级名."));

    hints.clear();
    prompt.Clear();
    EXPECT_FALSE(form.Delete({}));
    EXPECT_EQ(prompt.Texts().back(), S("请在列表中至少选中一条记录!"));
    // The default Yes answers the delete confirmation; both classes go and the grade's count falls
    // to 0.
    ASSERT_TRUE(form.Delete({S("00101"), S("00102")}));
    EXPECT_EQ(Classes().Count(), 0);
    EXPECT_EQ(doc.current.tables.GradeInfo.GetById(S("001")).banjinum, 0);
    EXPECT_EQ(hints.back(), 10);
}

}  // namespace
}  // namespace quorvan
