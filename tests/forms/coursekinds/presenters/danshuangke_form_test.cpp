// The alternate-week course form without a window: pick lists, the buffer's refusals and their order,
// the period maximum, new ids beside the baseline, the course lists, sorting, deleting and editing.

#include "forms/coursekinds/presenters/danshuangke_form.h"

#include "document/course_doc.h"
#include "tests/forms/coursekinds/presenters/course_kind_school.h"

namespace quorvan {
namespace {

using testutil::S;

// Fixture with one form over the course-kind school. FillBuffer gives a buffer that Store accepts,
// and Course reads a stored course back from the current tables by id.
class DanshuangkeFormTest : public testutil::CourseKindSchoolTest {
  protected:
    // A buffer of class 00001 with 语文/张三 single and 数学/李四 double.
    void FillBuffer(DanshuangkeForm& form, const QStringList& classes = {S("00001")}) {
        ASSERT_TRUE(form.AddClasses(classes));
        // The last argument is the head count: it comes back as renshu 20 here and 25 on the
        // double-week entry. Room kind 000 on the double-week entry shows later as 实验室.
        ASSERT_TRUE(form.AddEntry(1, true, S("001"), S("001"), QString(), S("0"), S("20")));
        ASSERT_TRUE(form.AddEntry(2, true, S("002"), S("002"), S("000"), S("2"), S("25")));
    }
    jgdanshuangke Course(const QString& id) const {
        return GetDanshuangkeCourse(doc.current.tables.DanshuangKe, id);
    }

    DanshuangkeForm form{doc, prompt};
};

TEST_F(DanshuangkeFormTest, PickListsFollowTheirFiltersAndTheBufferedClasses) {
    EXPECT_EQ(PickKeys(form.Classes(QString())), (QStringList{S("00001"), S("00002")}));
    EXPECT_TRUE(form.Classes(S("001")).isEmpty());
    EXPECT_TRUE(form.Subjects(false, kAllKinds, QString()).isEmpty());  // no class listed yet
    EXPECT_EQ(form.Subjects(true, kAllKinds, QString()).size(), 4);
    // Kind 4 keeps only self-study. Its pick text is the name followed by the kind in brackets.
    EXPECT_EQ(PickKeys(form.Subjects(true, 4, QString())), QStringList{S("003")});
    EXPECT_EQ(PickKeys(form.Subjects(true, kAllKinds, S("yw"))), QStringList{S("001")});  // initials
    EXPECT_EQ(PickKeys(form.Subjects(true, kAllKinds, S("数"))), QStringList{S("002")});  // name
    EXPECT_EQ(form.Subjects(true, 4, QString()).first().text, S("自习(自习)"));
    ASSERT_TRUE(form.AddClasses({S("00001"), S("00002"), S("00001")}));
    EXPECT_EQ(form.Buffer().banji.size(), 2);
    // 数学 has no period left in 00002, 早读 none in either.
    EXPECT_EQ(PickKeys(form.Subjects(true, kAllKinds, QString())), (QStringList{S("001"), S("003")}));
    // The teacher filter matches initials separated by a space.
    EXPECT_EQ(PickKeys(form.Teachers(QString(), S("l s"))), QStringList{S("002")});
    // The grade list opens with an empty key labelled 全部. The kind list has five entries, the
    // second of which is 早读 with value 2.
    EXPECT_EQ(form.GradeChoices().first(), (PickItem{QString(), S("全部")}));
    EXPECT_EQ(form.KindChoices().size(), 5);
    EXPECT_EQ(form.KindChoices()[1], (std::pair<QString, int>{S("早读"), 2}));
}

TEST_F(DanshuangkeFormTest, BufferRefusalsComeInTheirOrderAndChangeNothing) {
    struct Case {
        const char* name;
        int week;
        bool classListed;
        const char* subject;
        const char* teacher;
        const char* text;
        const char* caption;
    } cases[] = {
        {"double week needs a class", 2, false, "001", "003", "请选择班级!", ""},
        {"subject", 1, true, "", "003", "请选择科目!", ""},
        {"teacher", 1, true, "002", "", "请选择教师!", ""},
        {"kinds differ", 1, true, "004", "003", "所有科目(自习课除外)类别必须一致!", ""},
        {"teacher twice in the single week", 1, true, "002", "001",
         "在单周课里面教师已经存在,在单周课里面同一个教师只能出现一次.", "提示"},
        {"teacher twice in the double week", 2, true, "001", "002", "在当前双周课里面教师已经存在.", "提示"},
    };
    // Every case runs against the same filled buffer and compares it with a copy afterwards, so a
    // refusal that wrote part of an entry would show.
    FillBuffer(form);
    const jgdanshuangke before = form.Buffer();
    for (const Case& c : cases) {
        prompt.Clear();
        EXPECT_FALSE(
            form.AddEntry(c.week, c.classListed, S(c.subject), S(c.teacher), QString(), S("1"), S("0")))
            << c.name;
        // Exactly one prompt per case: the checks stop at the first that fails. The cases follow
        // the order of the checks, each breaking only the rule it names.
        ASSERT_EQ(prompt.Calls().size(), 1u) << c.name;
        EXPECT_EQ(prompt.Calls()[0].text, S(c.text)) << c.name;
        EXPECT_EQ(prompt.Calls()[0].caption, S(c.caption)) << c.name;
        EXPECT_EQ(form.Buffer(), before) << c.name;
    }
    // Self-study takes no teacher and stands beside any kind; a second one in the same week meets the
    // empty teacher of the first.
    EXPECT_TRUE(form.AddEntry(1, true, S("003"), S("003"), QString(), S("1"), S("0")));
    EXPECT_TRUE(form.Buffer().kecheng.last().teacher.isEmpty());
    prompt.Clear();
    // A second self-study in week 1 meets the first one's empty teacher and is refused as a
    // repeated teacher.
    EXPECT_FALSE(form.AddEntry(1, true, S("003"), QString(), QString(), S("1"), S("0")));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{S("在单周课里面教师已经存在,在单周课里面同一个教师只能出现一次.")}));
    // A teacher may teach in both weeks.
    EXPECT_TRUE(form.AddEntry(2, true, S("001"), S("001"), QString(), S("1"), S("0")));
}

TEST_F(DanshuangkeFormTest, StoringRefusesAnIncompleteBufferAndKeepsIt) {
    struct Case {
        const char* name;
        QStringList classes;
        QList<int> weeks;
        const char* periods;
        const char* text;
    } cases[] = {
        {"no class", {}, {}, "1", "请在上方缓冲区中至少增加1个班级.."},
        {"no single week", {S("00001")}, {2}, "1", "请在上方缓冲区中至少设置1门单周课程.."},
        {"no double week", {S("00001")}, {1}, "1", "请在上方缓冲区中至少设置1门双周课程.."},
        {"no period", {S("00001")}, {1, 2}, "0", "节数不能小于1"},
        {"more than remain", {S("00001")}, {1, 2}, "4", "节数有变动,请重新设置节数"},
        {"not an integer", {S("00001")}, {1, 2}, "x", "请输入一个整数。"},
    };
    // A fresh form per case, so buffers from earlier cases do not carry over.
    for (const Case& c : cases) {
        DanshuangkeForm fresh(doc, prompt);
        if (!c.classes.isEmpty()) {
            ASSERT_TRUE(fresh.AddClasses(c.classes));
        }
        for (int week : c.weeks) {
            // Week 1 gets 语文/张三 and week 2 gets 数学/李四. In class 00001 these two leave a maximum of
            // 3 periods, so the case asking for 4 exceeds what remains.
            ASSERT_TRUE(fresh.AddEntry(week, true, S(week == 1 ? "001" : "002"), S(week == 1 ? "001" : "002"),
                                       QString(), S("0"), S("0")));
        }
        const jgdanshuangke before = fresh.Buffer();
        prompt.Clear();
        EXPECT_FALSE(fresh.Store(S(c.periods), S("0"))) << c.name;
        ASSERT_FALSE(prompt.Calls().empty()) << c.name;
        EXPECT_EQ(prompt.Calls()[0].text, S(c.text)) << c.name;
        EXPECT_EQ(fresh.Buffer(), before) << c.name;
        // A refused Store adds no course to the current tables.
        EXPECT_EQ(doc.current.tables.DanshuangKe.Ids().size(), 0) << c.name;
    }
}

TEST_F(DanshuangkeFormTest, StoredCoursesTakeTheLowestIdFreeInBothCopies) {
    FillBuffer(form);
    // A successful Store announces exactly one hint, empties the buffer and gives the first course
    // id 000.
    ASSERT_TRUE(form.Store(S("1"), S("0")));
    EXPECT_EQ(hints, std::vector<int>{49});
    EXPECT_TRUE(form.Buffer().banji.isEmpty());
    EXPECT_TRUE(form.Buffer().kecheng.isEmpty());
    const jgdanshuangke stored = Course(S("000"));
    EXPECT_EQ(stored.num, 1);
    ASSERT_EQ(stored.kecheng.size(), 2);
    EXPECT_EQ(stored.kecheng[0].renshu, 20);
    EXPECT_EQ(stored.kecheng[1].jiaoshi, S("000"));
    // "001" is held by the baseline only: the next course skips it.
    jgdanshuangke held = stored;
    held.id = S("001");
    // Class and entry rows carry the course id too, so all of them are rewritten before the copy
    // goes into the saved tables.
    for (auto& b : held.banji) b.id = held.id;
    for (auto& e : held.kecheng) e.id = held.id;
    AddDanshuangkeCourse(doc.MutableSaved().tables.DanshuangKe, held);
    FillBuffer(form);
    ASSERT_TRUE(form.Store(S("1"), S("0")));
    // 000 is taken in the current tables and 001 in the saved ones, so the second course must land
    // on 002.
    EXPECT_FALSE(Course(S("002")).id.isEmpty());
}

TEST_F(DanshuangkeFormTest, NoFreeIdIsToldAndKeepsTheBuffer) {
    jgdanshuangke filler;
    filler.num = 1;
    // Odd n goes into the saved tables and even n into the current ones. Every id from 000 to 999
    // is therefore held in exactly one copy, and since an id must be free in both, none is left.
    for (int n = 0; n <= 999; ++n) {
        filler.id = ThreeDigitId(n);
        AddDanshuangkeCourse(
            n % 2 ? doc.MutableSaved().tables.DanshuangKe : doc.MutableCurrent().tables.DanshuangKe, filler);
    }
    FillBuffer(form);
    const jgdanshuangke before = form.Buffer();
    prompt.Clear();
    EXPECT_FALSE(form.Store(S("1"), S("0")));
    EXPECT_EQ(prompt.Texts(), (std::vector<QString>{S("支持的单双周课已经到达上限,请保存后再试试..")}));
    EXPECT_EQ(form.Buffer(), before);
}

// Two stored courses: "000" for 00001 (语文/张三 single, 数学/李四 at the lab double, 2 periods) and
// "001" for both classes (自习 single twice is impossible, so 自习 single and 语文/王五 double, 1 period).
class DanshuangkeListsTest : public DanshuangkeFormTest {
  protected:
    // Stores the two courses described above: the first with 2 periods, the second with 1. Hints
    // and prompts are then cleared so each test sees only its own.
    void SetUp() override {
        DanshuangkeFormTest::SetUp();
        FillBuffer(form);
        ASSERT_TRUE(form.Store(S("2"), S("0")));
        ASSERT_TRUE(form.AddClasses({S("00002"), S("00001")}));
        // Self-study is added with no teacher, into a buffer whose classes were listed as 00002
        // and then 00001.
        ASSERT_TRUE(form.AddEntry(1, true, S("003"), QString(), QString(), S("0"), S("30")));
        ASSERT_TRUE(form.AddEntry(2, true, S("001"), S("003"), QString(), S("1"), S("30")));
        ASSERT_TRUE(form.Store(S("1"), S("0")));
        hints.clear();
        prompt.Clear();
    }
    QStringList SchoolKeys() const { return Keys(form.SchoolRows()); }
};

TEST_F(DanshuangkeListsTest, ListsShowTheEntriesOfEachWeek) {
    // A class row holds the id, the single-week entries, the double-week entries and the period
    // count.
    const QList<FormRow> mine = form.ClassCourseRows(S("00001"));
    ASSERT_EQ(mine.size(), 2);
    EXPECT_EQ(mine[0].cells,
              (QStringList{S("000"), S("张三 语文(正课)"), S("李四 数学(正课)实验室"), S("2")}));
    EXPECT_EQ(mine[1].cells, (QStringList{S("001"), S("自习(自习)"), S("王五 语文(正课)"), S("1")}));
    EXPECT_EQ(form.ClassCourseRows(S("00002")).size(), 1);
    EXPECT_EQ(form.ClassCaption(S("00002")), S("班级：初一(2)班"));
    // SchoolRows is filled only by RefillSchool.
    form.RefillSchool();
    ASSERT_EQ(form.SchoolRows().size(), 2);
    EXPECT_EQ(form.SchoolRows()[0].cells,
              (QStringList{S("000"), S("初一(1) "), S("张三 语(正课)"), S("李四 数(正课)[实]"), S("2")}));
    EXPECT_EQ(form.SchoolRows()[1].cells[1],
              S("初一(1) 初一(2) "));  // short names in class id order
}

TEST_F(DanshuangkeListsTest, TheFirstClickSortsAscendingAndTiesKeepTheirOrder) {
    form.RefillSchool();
    struct Case {
        int column;
        QStringList first;   // after the first click
        QStringList second;  // after the second
    } cases[] = {
        {0, {S("000"), S("001")}, {S("001"), S("000")}},
        {4, {S("001"), S("000")}, {S("000"), S("001")}},
        {1, {S("000"), S("001")}, {S("001"), S("000")}},  // "00001" before "0000100002"
        {2, {S("000"), S("001")}, {S("001"), S("000")}},  // "张三语文(正课)" before "自习(自习)"
    };
    // A fresh form per case, so each column's first click starts from the ascending direction.
    for (const Case& c : cases) {
        DanshuangkeForm fresh(doc, prompt);
        fresh.RefillSchool();
        // For column 4, the periods: 001 has 1 and 000 has 2, so ascending puts 001 first and the
        // second click reverses it.
        fresh.SortSchool(c.column);
        EXPECT_EQ(Keys(fresh.SchoolRows()), c.first) << c.column;
        fresh.SortSchool(c.column);
        EXPECT_EQ(Keys(fresh.SchoolRows()), c.second) << c.column;
    }
    // Equal keys (no head count differs) keep the current order in both directions.
    jgdanshuangke same = Course(S("001"));
    // Both courses now have 2 periods. Column 4 then has equal keys, and 000, 001 stays the order
    // after both clicks.
    same.num = 2;
    ASSERT_TRUE(doc.ModifyDanshuangke(0, same));
    form.RefillSchool();
    form.SortSchool(4);
    EXPECT_EQ(SchoolKeys(), (QStringList{S("000"), S("001")}));
    form.SortSchool(4);
    EXPECT_EQ(SchoolKeys(), (QStringList{S("000"), S("001")}));
}

TEST_F(DanshuangkeListsTest, DeletingTakesTheLessonsAndAnnouncesOnce) {
    jgCourseAll lesson;
    lesson.ts = Timeslice(1, 1, 1);
    lesson.type = 3;
    lesson.ds = 1;
    lesson.lock = 1;
    lesson.banji = S("00001");
    lesson.subject = S("001");
    lesson.teacher = S("001");
    // The lesson is tied to course 000 through DanshuangID, so deleting that course must remove
    // it.
    lesson.DanshuangID = S("000");
    ASSERT_TRUE(doc.AddCourse(0, 1, lesson));
    const int lessons = doc.current.CourseAll.Count();
    hints.clear();
    EXPECT_FALSE(form.DeleteCourses({}));
    EXPECT_EQ(prompt.Texts(), (std::vector<QString>{S("请在课程列表里,至少选中一条记录(课程)..")}));
    ASSERT_TRUE(form.DeleteCourses({S("000"), S("001"), S("777")}));  // a stale id touches nothing
    EXPECT_TRUE(doc.current.tables.DanshuangKe.Ids().isEmpty());
    // Only the linked lesson goes. The two course deletions announce their hint once, and last.
    EXPECT_EQ(doc.current.CourseAll.Count(), lessons - 1);
    EXPECT_EQ(std::count(hints.begin(), hints.end(), 50), 1);
    EXPECT_EQ(hints.back(), 50);
}

TEST_F(DanshuangkeListsTest, EditingChangesHeadCountsOnly) {
    jgdanshuangke course;
    // An empty selection and a double selection are both refused, each with its own prompt.
    EXPECT_FALSE(form.CourseToEdit({}, course));
    EXPECT_FALSE(form.CourseToEdit({S("000"), S("001")}, course));
    EXPECT_EQ(prompt.Texts(), (std::vector<QString>{S("请在课程列表里,至少选中一条记录(课程).."),
                                                    S("一次只能修改一条记录!")}));
    ASSERT_TRUE(form.CourseToEdit({S("000")}, course));
    // The editor works on its own copy. Nothing reaches the tables until ApplyEdit.
    DanshuangkeEditor editor(doc, prompt, course);
    EXPECT_EQ(editor.Rows()[1].cells,
              (QStringList{S("双"), S("数学(正课)"), S("李四"), S("实验室"), S("25")}));
    prompt.Clear();
    EXPECT_FALSE(editor.SetHeadCount({}, S("9")));
    EXPECT_FALSE(editor.SetHeadCount({0, 1}, S("9")));
    // Row 1 is the double-week 数学 entry: its head count goes from 25 to 33.
    EXPECT_TRUE(editor.SetHeadCount({1}, S("33")));
    EXPECT_FALSE(editor.SetHeadCount({0}, S("abc")));  // the box keeps 33, the entry its count
    EXPECT_EQ(prompt.Texts(), (std::vector<QString>{S("请在缓冲区的课程列表里,至少选中一条记录(课程).."),
                                                    S("只能选中一条记录进行修改."), S("请输入一个整数。")}));
    EXPECT_EQ(Course(S("000")).kecheng[1].renshu, 25);  // nothing stored before OK
    ASSERT_TRUE(form.ApplyEdit(editor.Course()));
    EXPECT_EQ(hints, std::vector<int>{51});
    jgdanshuangke expected = course;
    expected.kecheng[1].renshu = 33;
    // The stored course differs from the one read for editing only in that head count.
    EXPECT_EQ(Course(S("000")), expected);
}

// RefreshOn maps a document hint to a bitmask of the form parts to refill. Hints 51 and 122
// refresh nothing.
TEST(DanshuangkeRefresh, OnlyTheListedHintsRefresh) {
    using F = DanshuangkeForm;
    struct Case {
        int hint;
        int refresh;
    } cases[] = {
        {77, F::kSubjectList | F::kPeriodMaximum},
        {50, F::kClassCourses | F::kSchoolCourses | F::kSubjectList | F::kPeriodMaximum},
        {11, F::kClassCourses | F::kSchoolCourses | F::kBufferedEntries | F::kClassList},
        {17, F::kClassCourses | F::kSchoolCourses | F::kBufferedEntries | F::kTeacherList},
        {3, F::kClassCourses | F::kSchoolCourses | F::kBufferedEntries | F::kSubjectList},
        {20, F::kGroupBox},
        {126, F::kRoomKindList},
        {51, 0},
        {122, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(F::RefreshOn(c.hint), c.refresh) << c.hint;
}

}  // namespace
}  // namespace quorvan
