// The combined course form without a window: the buffer's refusals and their order, the period maximum,
// four-digit ids beside the baseline, the course list, sorting, deleting and editing.

#include "forms/coursekinds/presenters/zuheke_form.h"

#include "tests/forms/coursekinds/presenters/course_kind_school.h"

namespace quorvan {
namespace {

using testutil::S;

// Checks ZuhekeForm, the combined-course presenter, without windows. Classes and member courses
// are gathered in a buffer through AddClasses and AddMember, then Store checks them and moves them
// into the zuheke table. Stored courses are listed and sorted, edited through ZuhekeEditor and
// ApplyEdit, and deleted. Every refusal prompts one text and leaves the buffer as it was, while a
// successful Store empties the buffer. New ids have four digits and skip those taken in the saved
// copy. A store sends hint 251 and a batch delete sends 252.
class ZuhekeFormTest : public testutil::CourseKindSchoolTest {
  protected:
    // Class 00001 with 语文/张三 (20) and 数学/李四 (25) at the lab.
    void FillBuffer(ZuhekeForm& target) {
        ASSERT_TRUE(target.AddClasses({S("00001")}));
        // AddMember takes subject, teacher and room ids, then the periods and head-count boxes as
        // text.
        ASSERT_TRUE(target.AddMember(S("001"), S("001"), QString(), S("0"), S("20")));
        ASSERT_TRUE(target.AddMember(S("002"), S("002"), S("000"), S("0"), S("25")));
    }
    QStringList RowKeys() const { return Keys(form.SchoolRows()); }

    // Shares the fixture's doc and prompt, so refusal texts are read back from prompt.
    ZuhekeForm form{doc, prompt};
};

TEST_F(ZuhekeFormTest, MemberRefusalsComeInTheirOrderAndChangeNothing) {
    struct Case {
        const char* name;
        const char* subject;
        const char* teacher;
        const char* text;
    } cases[] = {
        {"subject", "", "003", "请选择科目.."},
        {"teacher", "002", "", "请选择教师.."},
        {"teacher twice", "002", "001",
         "您要增加的课程的教师在缓冲区中已经存在.\r\n\r\n同一组合课内,教师不能重复!"},
        {"kinds differ", "004", "003", "您要增加的科目,与缓冲区中的科目的类型不一致."},
    };
    ASSERT_TRUE(form.AddClasses({S("00001")}));
    ASSERT_TRUE(form.AddMember(S("001"), S("001"), QString(), S("0"), S("20")));
    // A snapshot of the buffer proves that each refusal leaves it untouched.
    const jgzuheke before = form.Buffer();
    for (const Case& c : cases) {
        prompt.Clear();
        EXPECT_FALSE(form.AddMember(S(c.subject), S(c.teacher), QString(), S("0"), S("0"))) << c.name;
        EXPECT_EQ(prompt.Texts(), std::vector<QString>{S(c.text)}) << c.name;
        EXPECT_EQ(form.Buffer(), before) << c.name;
    }
    // Self-study takes no teacher, stands beside any kind, and only once.
    EXPECT_TRUE(form.AddMember(S("003"), S("002"), QString(), S("0"), S("0")));
    EXPECT_TRUE(form.Buffer().kecheng.last().teacher.isEmpty());
    prompt.Clear();
    // A second self-study is refused even with no teacher, as a duplicate course.
    EXPECT_FALSE(form.AddMember(S("003"), QString(), QString(), S("0"), S("0")));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("您要添加的课程已经存在!")});
    EXPECT_EQ(form.PeriodLimit(), 2);  // 自习 has 2 left in 00001
}

// A member whose periods or head-count box holds no integer is told once ("请输入一个整数。", the first
// such box stopping the exchange) and adds nothing, though the member could be added.
TEST_F(ZuhekeFormTest, AMemberWithABoxWithoutAnIntegerIsToldOnceAndAddsNothing) {
    ASSERT_TRUE(form.AddClasses({S("00001")}));
    ASSERT_TRUE(form.AddMember(S("001"), S("001"), QString(), S("0"), S("20")));
    const jgzuheke before = form.Buffer();
    const struct {
        const char* periods;
        const char* head;
    } cases[] = {{"abc", "25"}, {"0", "abc"}, {"abc", "x"},          {"", "25"},          {"0", ""},
                 {"2.5", "25"}, {"0", "2.5"}, {"99999999999", "25"}, {"0", "99999999999"}};
    for (const auto& c : cases) {
        prompt.Clear();
        EXPECT_FALSE(form.AddMember(S("002"), S("002"), S("000"), S(c.periods), S(c.head)))
            << c.periods << " " << c.head;
        EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("请输入一个整数。")}) << c.periods << " " << c.head;
        EXPECT_EQ(form.Buffer(), before) << c.periods << " " << c.head;
    }
    // The same member with integer boxes is accepted, so the refusals came only from the boxes.
    EXPECT_TRUE(form.AddMember(S("002"), S("002"), S("000"), S("0"), S("25")));
}

TEST_F(ZuhekeFormTest, StoringRefusesInItsOrderAndKeepsTheBuffer) {
    struct Case {
        const char* name;
        bool classes;
        int members;
        const char* periods;
        const char* text;
    } cases[] = {
        {"no period", true, 2, "0", "节数必须大于等于1!"},
        {"no class", false, 2, "1", "您在缓冲区设置设置的班级数小于1,\r\n\r\n 班级数必须大于等于1."},
        {"one member", true, 1, "1", "您在缓冲区设置课程小于2,\r\n\r\n 课程门数必须大于等于2."},
        {"more than remain", true, 2, "4", "节数大于了剩余节数"},
    };
    for (const Case& c : cases) {
        // A fresh form per case keeps one case's buffer from leaking into the next.
        ZuhekeForm fresh(doc, prompt);
        if (c.classes) {
            ASSERT_TRUE(fresh.AddClasses({S("00001")}));
        }
        for (int i = 0; i < c.members; ++i) {
            // The first member uses id 001 as both subject and teacher, and the second uses 002.
            const QString id = S(i == 0 ? "001" : "002");
            ASSERT_TRUE(fresh.AddMember(id, id, QString(), S("0"), S("0")));
        }
        const jgzuheke before = fresh.Buffer();
        prompt.Clear();
        EXPECT_FALSE(fresh.Store(S(c.periods), S("0"))) << c.name;
        EXPECT_EQ(prompt.Texts(), std::vector<QString>{S(c.text)}) << c.name;
        EXPECT_EQ(fresh.Buffer(), before) << c.name;
    }
    // Refused stores leave the table empty and send no hint.
    EXPECT_TRUE(doc.current.tables.zuheke.Ids().isEmpty());
    EXPECT_TRUE(hints.empty());
}

TEST_F(ZuhekeFormTest, StoredCoursesTakeFourDigitIdsFreeInBothCopies) {
    FillBuffer(form);
    // Success sends hint 251 and clears the buffer, so FillBuffer can run again.
    ASSERT_TRUE(form.Store(S("1"), S("0")));
    EXPECT_EQ(hints, std::vector<int>{251});
    EXPECT_TRUE(form.Buffer().banji.isEmpty());
    jgzuheke held = GetCombinedCourse(doc.current.tables.zuheke, S("0000"));
    ASSERT_EQ(held.num, 1);
    held.id = S("0001");
    // A copy of 0000 is saved as 0001 only in the saved copy. With 0000 taken in the current
    // table, the next store gets 0002.
    AddZuhekeCourse(doc.MutableSaved().tables.zuheke, held);
    FillBuffer(form);
    ASSERT_TRUE(form.Store(S("1"), S("0")));
    EXPECT_EQ(GetCombinedCourse(doc.current.tables.zuheke, S("0002")).kecheng.size(), 2);
    form.RefillSchool();
    ASSERT_EQ(form.SchoolRows().size(), 2);
    EXPECT_EQ(form.SchoolRows()[0].cells,
              (QStringList{S("0000"), S("初一(1)"), S("张三-语[正课](20), 李四-数[正课]-实(25)"), S("1")}));
}

TEST_F(ZuhekeFormTest, ListSortsDeletesAndEditsById) {
    FillBuffer(form);
    // Course 0000 is stored with 2 periods. The next buffer spans two classes and includes
    // self-study, and it is stored as 0001 with 1 period.
    ASSERT_TRUE(form.Store(S("2"), S("0")));
    ASSERT_TRUE(form.AddClasses({S("00002"), S("00001")}));
    ASSERT_TRUE(form.AddMember(S("001"), S("003"), QString(), S("0"), S("30")));
    ASSERT_TRUE(form.AddMember(S("003"), QString(), QString(), S("0"), S("30")));
    ASSERT_TRUE(form.Store(S("1"), S("0")));
    form.RefillSchool();
    // Column 3 is the periods, so the first sort (ascending) puts 0001 (1) before 0000 (2) and the
    // second sort reverses it.
    form.SortSchool(3);
    EXPECT_EQ(RowKeys(), (QStringList{S("0001"), S("0000")}));
    form.SortSchool(3);
    EXPECT_EQ(RowKeys(), (QStringList{S("0000"), S("0001")}));
    jgzuheke course;
    prompt.Clear();
    // Editing more than one selected id is refused.
    EXPECT_FALSE(form.CourseToEdit({S("0000"), S("0001")}, course));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("一次只能修改一条记录!")});
    ASSERT_TRUE(form.CourseToEdit({S("0000")}, course));
    // The editor works on its own copy of the course, so the refusals below can be checked against
    // the unchanged copy.
    ZuhekeEditor editor(doc, prompt, course);
    prompt.Clear();
    // Refusals in order: nothing selected, two rows selected, a head count that is not an integer.
    // Each prompts its own text.
    EXPECT_FALSE(editor.SetHeadCount({}, S("44")));
    EXPECT_FALSE(editor.SetHeadCount({0, 1}, S("44")));
    EXPECT_FALSE(editor.SetHeadCount({0}, S("x")));
    EXPECT_EQ(prompt.Texts(), (std::vector<QString>{S("请在缓冲区的课程列表里,至少选中一条记录(课程).."),
                                                    S("只能选中一条记录进行修改."), S("请输入一个整数。")}));
    EXPECT_EQ(editor.Course(), course);
    EXPECT_TRUE(editor.SetHeadCount({0}, S("44")));
    EXPECT_EQ(editor.HeadCountAt(0), 44);
    // The expected course is brought in line with the single accepted change.
    course.kecheng[0].renshu = 44;
    EXPECT_EQ(editor.Course(), course);
    hints.clear();
    // ApplyEdit writes the edited course back to the current table under its id.
    ASSERT_TRUE(form.ApplyEdit(course));
    EXPECT_EQ(GetCombinedCourse(doc.current.tables.zuheke, S("0000")), course);
    hints.clear();
    // The unknown 9999 is passed over. Both stored courses go, and hint 252 is sent once, last.
    ASSERT_TRUE(form.DeleteCourses({S("0001"), S("0000"), S("9999")}));
    EXPECT_TRUE(doc.current.tables.zuheke.Ids().isEmpty());
    EXPECT_EQ(hints.back(), 252);
    EXPECT_EQ(std::count(hints.begin(), hints.end(), 252), 1);
}

}  // namespace
}  // namespace quorvan
