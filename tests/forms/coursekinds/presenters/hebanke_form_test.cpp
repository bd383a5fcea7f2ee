// The merged-class course form without a window: the class list and period limit of a subject, the
// refusals of "增加" and their order, new ids beside the baseline, the lists, sorting and deleting.

#include "forms/coursekinds/presenters/hebanke_form.h"

#include "tests/forms/coursekinds/presenters/course_kind_school.h"

namespace quorvan {
namespace {

using testutil::S;

// Checks HebankeForm, the merged-class course presenter, with no widget. It covers which classes
// and how many periods a subject still offers, the order in which Add refuses, and how new ids
// avoid both the current and the saved tables. It also covers the teacher and school lists, their
// sorting, deleting by id, and which update hints refresh which parts. The fixture's doc, prompt
// and hints are shared by the form and the checks. ComputePeriods has to come before SetPeriods,
// because SetPeriods clamps to the limit that ComputePeriods found.
class HebankeFormTest : public testutil::CourseKindSchoolTest {
  protected:
    // Computes the limit for classes 00001 and 00002 first, so the requested count is clamped
    // against what the subject has left in both. Add then gets the same two classes and an empty
    // last argument.
    bool AddCourse(const QString& teacher, const QString& subject, int periods) {
        form.ComputePeriods(subject, {S("00001"), S("00002")});
        form.SetPeriods(periods);
        return form.Add(teacher, subject, {S("00001"), S("00002")}, QString());
    }
    QStringList SchoolKeys() const { return Keys(form.SchoolRows()); }

    // The form is built on the fixture's doc and prompt, so its refusal texts land in prompt and
    // its changes land in doc.current.
    HebankeForm form{doc, prompt};
};

TEST_F(HebankeFormTest, ClassesAndPeriodsFollowTheRemainingCounts) {
    // An empty subject id gives no classes at all, not every class.
    EXPECT_TRUE(form.Classes(QString()).isEmpty());
    EXPECT_EQ(PickKeys(form.Classes(S("001"))), (QStringList{S("00001"), S("00002")}));
    EXPECT_EQ(PickKeys(form.Classes(S("002"))), QStringList{S("00001")});  // 00002 has 0 hours
    EXPECT_TRUE(form.Classes(S("004")).isEmpty());                         // no hours record
    form.ComputePeriods(S("001"), {S("00001"), S("00002")});
    EXPECT_EQ(form.PeriodLimit(), 2);
    // SetPeriods clamps into 0..limit: 5 becomes the limit 2, and -1 becomes 0.
    form.SetPeriods(5);  // the arrows stop at the limit
    EXPECT_EQ(form.Periods(), 2);
    form.SetPeriods(-1);
    EXPECT_EQ(form.Periods(), 0);
    // With no classes chosen the limit drops to 0, so any add would fail the period check.
    form.ComputePeriods(S("001"), {});
    EXPECT_EQ(form.PeriodLimit(), 0);
    // Typed filters: capitals and blanks as the user types them.
    EXPECT_EQ(PickKeys(form.Teachers(QString(), S("Z S"))), QStringList{S("001")});
    // Subject texts carry the kind in parentheses after the name.
    EXPECT_EQ(form.Subjects(1, QString()).first().text, S("数学 (正课)"));
    EXPECT_EQ(PickKeys(form.Subjects(kAllKinds, S("YW"))), QStringList{S("001")});
}

TEST_F(HebankeFormTest, AddRefusesInItsOrderAndChangesNothing) {
    // Each case supplies only what the checks before it need, so the one text expected shows which
    // check runs first. For example, "no subject" also lacks a teacher and classes, yet only the
    // subject is named.
    struct Case {
        const char* name;
        const char* teacher;
        const char* subject;
        QStringList classes;
        int periods;
        const char* text;
    } cases[] = {
        {"no subject", "", "", {}, 1, "请选择科目.."},
        {"self-study", "001", "003", {S("00001"), S("00002")}, 1, "合班课不能添加自习课."},
        {"no teacher", "", "001", {}, 1, "请选择教师.."},
        {"one class", "001", "001", {S("00001")}, 1, "请同时选择至少2个班级.."},
        {"no period", "001", "001", {S("00001"), S("00002")}, 0, "节数不能小于1"},
    };
    for (const Case& c : cases) {
        // Cleared each round so that exactly one text per refusal is compared.
        prompt.Clear();
        // The limit is recomputed per case, so the "no period" case asks for 0 within a limit of
        // 2.
        form.ComputePeriods(S(c.subject), c.classes);
        form.SetPeriods(c.periods);
        EXPECT_FALSE(form.Add(S(c.teacher), S(c.subject), c.classes, QString())) << c.name;
        EXPECT_EQ(prompt.Texts(), std::vector<QString>{S(c.text)}) << c.name;
    }
    // A refused Add stores nothing and sends no update hint.
    EXPECT_TRUE(doc.current.tables.Hebanke.CoursesById().isEmpty());
    EXPECT_TRUE(hints.empty());
}

TEST_F(HebankeFormTest, NewCoursesTakeTheLowestIdFreeInBothCopiesAndUseThePeriods) {
    ASSERT_TRUE(AddCourse(S("001"), S("001"), 1));
    // One successful add sends exactly one hint, 77.
    EXPECT_EQ(hints, std::vector<int>{77});
    jghebanke held;
    held.course = {1, 2, S("001"), S("002"), S("002"), QString(), QString()};
    // This course goes only into the saved copy. The next add has to find an id free in both
    // copies, and it gets 002.
    AddHebankeCourse(doc.MutableSaved().tables.Hebanke, held);
    ASSERT_TRUE(AddCourse(S("002"), S("001"), 1));
    const jghebanke added = GetHebankeCourse(doc.current.tables.Hebanke, S("002"));
    // banjishu records the number of classes the course spans, here 2.
    EXPECT_EQ(added.course.banjishu, 2);
    EXPECT_EQ(added.banji.size(), 2);
    // 语文 is used up in 00002: it leaves the class list.
    EXPECT_EQ(PickKeys(form.Classes(S("001"))), QStringList{S("00001")});
}

TEST_F(HebankeFormTest, ListsSortAndDeleteByCourseId) {
    ASSERT_TRUE(AddCourse(S("002"), S("001"), 1));  // 000 李四 语文 1
    ASSERT_TRUE(AddCourse(S("001"), S("001"), 1));  // 001 张三 语文 1
    // TeacherCourseRows lists only the given teacher's courses.
    EXPECT_EQ(form.TeacherCourseRows(S("001")).size(), 1);
    // Cells: course id, subject with kind, each class name followed by a blank, an empty column,
    // and the periods.
    EXPECT_EQ(form.TeacherCourseRows(S("002"))[0].cells,
              (QStringList{S("000"), S("语文(正课)"), S("初一(1) 初一(2) "), QString(), S("1")}));
    EXPECT_EQ(form.TeacherCaption(S("001")), S("教师: 张三"));
    // SchoolRows reflects the table only after RefillSchool. The default order is by teacher, so
    // teacher 001's course 001 precedes 000.
    form.RefillSchool();
    EXPECT_EQ(SchoolKeys(), (QStringList{S("001"), S("000")}));  // by teacher id
    struct Case {
        int column;
        QStringList first;
    } cases[] = {
        {0, {S("000"), S("001")}},
        {1, {S("000"), S("001")}},  // li si before zhang san
        {5, {S("001"), S("000")}},  // equal counts keep their order
    };
    for (const Case& c : cases) {
        // A fresh form per column, so each first SortSchool starts from the same unsorted fill.
        HebankeForm fresh(doc, prompt);
        fresh.RefillSchool();
        fresh.SortSchool(c.column);
        EXPECT_EQ(Keys(fresh.SchoolRows()), c.first) << c.column;
        fresh.SortSchool(c.column);
        const QStringList keys = Keys(fresh.SchoolRows());
        QStringList second = c.first;
        // The first sort on a column is ascending and the second reverses it. Column 5 holds equal
        // counts, so both sorts leave the fill order.
        if (c.column != 5) std::reverse(second.begin(), second.end());
        EXPECT_EQ(keys, second) << c.column;
    }
    hints.clear();
    prompt.Clear();
    // An empty selection is refused with a prompt and changes nothing.
    EXPECT_FALSE(form.DeleteCourses({}));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("请在总表中(右边的那个列表)选中至少一门合班课..")});
    // The unknown id 555 is passed over and the delete still succeeds.
    ASSERT_TRUE(form.DeleteCourses({S("001"), S("000"), S("555")}));
    EXPECT_TRUE(doc.current.tables.Hebanke.CoursesById().isEmpty());
    // Hint 78 is sent once for the whole batch, and it is the last hint.
    EXPECT_EQ(std::count(hints.begin(), hints.end(), 78), 1);
    EXPECT_EQ(hints.back(), 78);
}

TEST(HebankeRefresh, OnlyTheListedHintsRefresh) {
    using F = HebankeForm;
    // RefreshOn maps a hint to a bitmask of the parts to refill: 11 and 77 refresh all four, 49
    // only the class list and periods, 126 the room-kind list, and 51 none.
    EXPECT_EQ(F::RefreshOn(11), F::kTeacherCourses | F::kSchoolCourses | F::kClassList | F::kPeriods);
    EXPECT_EQ(F::RefreshOn(77), F::kTeacherCourses | F::kSchoolCourses | F::kClassList | F::kPeriods);
    EXPECT_EQ(F::RefreshOn(49), F::kClassList | F::kPeriods);
    EXPECT_EQ(F::RefreshOn(126), F::kRoomKindList);
    EXPECT_EQ(F::RefreshOn(51), 0);
}

}  // namespace
}  // namespace quorvan
