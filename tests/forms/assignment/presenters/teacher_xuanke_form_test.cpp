// The teacher course assignment form and its list dialogs without a window: the hint routing, the
// subjects the selected classes still need and the periods spin, all-or-nothing adding, the hand-over
// from the unassigned list, deleting with its question and hints, the summary, the unassigned list with
// its filters, totals and export, the course totals grid and the workload list with its sorting.

#include "forms/assignment/presenters/teacher_xuanke_form.h"

#include "forms/assignment/presenters/assignment_lists.h"
#include "forms/assignment/presenters/grade_xuanke_form.h"
#include "tests/forms/coursekinds/presenters/course_kind_school.h"

namespace quorvan {
namespace {

using testutil::S;

// Fixture over the course-kind school; `doc`, `prompt` and `hints` come from the base class, and
// the refusal checks below expect the assignment table to start empty.
class TeacherXuankeFormTest : public testutil::CourseKindSchoolTest {
  protected:
    // Writes straight through the document rather than through the form, so a test can set up
    // assignments without the form's checks, prompts or remaining-period limits; the two trailing
    // empty braces leave the remaining fields default.
    void Assign(const char* teacher, const char* banji, const char* subject, int num) {
        doc.AddTeacherXuanke({num, S(teacher), S(banji), S(subject), {}, {}}, 0);
    }
    // Read from the document's current tables, so each check sees exactly what the form wrote.
    const TeacherXuankeTable& Assignments() const { return doc.current.tables.TeacherXuanke; }

    // Built from the fixture's own doc and prompt, so the form works on the same document the test
    // edits and tells its messages to the scripted prompt.
    TeacherXuankeForm form{doc, prompt};
};

// Each case pairs a document hint with the parts that RefreshOn ORs together for it; hint 20
// touches only the group box, while hint 122 maps to 0 and so refreshes nothing.
TEST_F(TeacherXuankeFormTest, HintsRefreshTheirParts) {
    using F = TeacherXuankeForm;
    const std::pair<int, int> cases[] = {
        {3, F::kAssignmentLists | F::kWorkloadDialog | F::kTotalsCells | F::kSubjectList | F::kTotalsGrid |
                F::kUnassignedRedisplay},
        {10, F::kClassList | F::kTotalsGrid | F::kUnassignedRedisplay},
        {16, F::kWorkloadDialog | F::kTotalsCells | F::kTeacherList},
        {20, F::kGroupBox},
        {256, F::kTotalsGrid},
        {82, F::kSummary | F::kSubjectList | F::kAssignmentLists | F::kWorkloadDialog |
                 F::kUnassignedRecompute | F::kTotalsCells},
        {46, F::kSubjectList | F::kWorkloadDialog | F::kUnassignedRecompute},
        {252, F::kSubjectList | F::kWorkloadDialog | F::kUnassignedRecompute},
        {122, 0},
    };
    // Streaming the hint names the failing case.
    for (const auto& [hint, parts] : cases) EXPECT_EQ(TeacherXuankeForm::RefreshOn(hint), parts) << hint;
}

TEST_F(TeacherXuankeFormTest, SubjectsAndPeriodsFollowEverySelectedClass) {
    // With no class selected the list is empty rather than every subject.
    EXPECT_TRUE(form.Subjects({}).isEmpty());
    // 数学 has no period in 00002; self-study is never offered; 早读 has no hours.
    EXPECT_EQ(form.Subjects({S("00001"), S("00002")}),
              QList<PickItem>{(PickItem{S("001"), S("语文[正课]")})});
    // One class lists its subjects by pinyin, so 数学 (002) comes before 语文 (001) even though its id
    // is larger.
    EXPECT_EQ(PickKeys(form.Subjects({S("00001")})), (QStringList{S("002"), S("001")}));
    // Over several classes the spin is bounded by the smallest remainder: 00001 has 4 periods left
    // and 00002 has 2, so value and maximum are both 2, a count that fits every selected class.
    const TeacherXuankeForm::Periods periods = form.PeriodsFor({S("00001"), S("00002")}, S("001"));
    EXPECT_EQ(periods.value, 2);
    EXPECT_EQ(periods.minimum, 1);
    EXPECT_EQ(periods.maximum, 2);
    // Without a subject there is nothing to give, so the maximum is 0.
    EXPECT_EQ(form.PeriodsFor({S("00001")}, QString()).maximum, 0);
    EXPECT_EQ(PickKeys(form.Teachers(QString(), S("L s"))), QStringList{S("002")});
    // The group filter leads with 全部 ahead of the real groups.
    EXPECT_EQ(form.GroupChoices().first().text, S("全部"));
}

// Every refusal is decided before anything is written: a missing teacher, subject or class, a
// count above any class's remainder, or zero.
TEST_F(TeacherXuankeFormTest, AddChecksEveryClassBeforeWriting) {
    const QStringList both = {S("00001"), S("00002")};
    struct Refusal {
        const char* teacher;
        const char* subject;
        QStringList classes;
        int periods;
        const char* text;
    } refusals[] = {{"", "001", both, 1, "要添加任课必须同时选中教师、班级、科目!"},
                    {"001", "", both, 1, "要添加任课必须同时选中教师、班级、科目!"},
                    {"001", "001", {}, 1, "要添加任课必须同时选中教师、班级、科目!"},
                    {"001", "001", both, 3, "节数大于了剩余节数"},  // 00001 has 4 left, 00002 only 2
                    {"001", "001", both, 0, "节数必须大于0"}};
    // The prompt is cleared on each pass so that exactly one message is compared per refusal.
    for (const Refusal& r : refusals) {
        prompt.Clear();
        EXPECT_FALSE(form.Add(S(r.teacher), S(r.subject), r.classes, r.periods)) << r.text;
        EXPECT_EQ(prompt.Texts(), std::vector<QString>{S(r.text)});
    }
    // After all five refusals nothing has been written and no hint has been sent.
    EXPECT_TRUE(Assignments().ByTeacher().isEmpty());
    EXPECT_TRUE(hints.empty());

    // Two classes get two assignment rows, hence hint 81 once for each class.
    ASSERT_TRUE(form.Add(S("001"), S("001"), both, 2));
    EXPECT_EQ(hints, (std::vector<int>{81, 81}));
    prompt.Clear();
    // The same teacher, class and subject again is refused as a duplicate.
    EXPECT_FALSE(form.Add(S("001"), S("001"), {S("00001")}, 1));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("您要添加的任课已经存在了..")});
    // A second teacher shares 00001 语文 within the 2 periods left.
    EXPECT_FALSE(form.Add(S("002"), S("001"), {S("00001")}, 3));
    // The first teacher already holds 2 of 00001's 4 periods, so 3 is refused and the remaining 2
    // are accepted.
    ASSERT_TRUE(form.Add(S("002"), S("001"), {S("00001")}, 2));
    // With 00001 语文 now fully given, only 数学 is still offered for that class.
    EXPECT_TRUE(form.Subjects({S("00001")}) == QList<PickItem>{(PickItem{S("002"), S("数学[正课]")})});
    // Periods given to a merged-class course count as given.
    doc.AddGradeXuanke({0.0, 2, S("00001"), S("004"), QString()}, 0);
    EXPECT_EQ(form.PeriodsFor({S("00001")}, S("004")).value, 2);
}

// The hand-over checks its inputs in its own way: an empty class is caught first, self-study is
// refused, and a duplicate gets a longer text than Add gives.
TEST_F(TeacherXuankeFormTest, TheUnassignedHandOverHasItsOwnRefusals) {
    // This existing row makes the last case a duplicate.
    Assign("001", "00002", "001", 1);
    struct Case {
        const char* teacher;
        jgGradeXuanke open;
        const char* text;
    } cases[] = {
        {"001", {0.0, 1, S(""), S("001"), {}}, "班级或科目不能为空!"},
        {"", {0.0, 1, S("00001"), S("001"), {}}, "请先选中一位教师!"},
        {"001", {0.0, 1, S("00001"), S("003"), {}}, "一般选课不能添加自习课."},
        {"001", {0.0, 5, S("00001"), S("001"), {}}, "节数大于了剩余节数"},
        {"001", {0.0, 0, S("00001"), S("001"), {}}, "节数必须大于0"},
        {"001",
         {0.0, 1, S("00002"), S("001"), {}},
         "您要添加的任课(教师 班级 科目)已经存在了..,可以换一位教师试试."},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        EXPECT_FALSE(form.AddUnassigned(S(c.teacher), c.open)) << c.text;
        EXPECT_EQ(prompt.Texts(), std::vector<QString>{S(c.text)});
    }
    // A different teacher may take the same open class subject, adding a second row and a single
    // hint 81.
    ASSERT_TRUE(form.AddUnassigned(S("002"), {0.0, 1, S("00002"), S("001"), {}}));
    EXPECT_EQ(Assignments().ByTeacher().size(), 2);
    EXPECT_EQ(hints, std::vector<int>{81});
}

TEST_F(TeacherXuankeFormTest, ListsCaptionsAndSummary) {
    // These rows give the numbers the summary below reports: 张三 has 4+2=6 periods, 00001 has
    // 4+3+2=9 including 2 of self-study, and the school has 11 in all.
    Assign("001", "00001", "001", 4);
    Assign("001", "00002", "001", 2);
    Assign("002", "00001", "002", 3);
    Assign("003", "00001", "003", 2);  // self-study: never listed
    EXPECT_EQ(form.TeacherCaption(S("001")), S("教师:张三  001"));
    EXPECT_EQ(form.ClassCaption(S("00001")), S("班级:初一(1)班  00001"));
    const QList<FormRow> teacher = form.TeacherRows(S("001"));
    // The self-study row is left out, so only the two regular rows remain.
    ASSERT_EQ(teacher.size(), 2);
    EXPECT_EQ(teacher[1].cells, (QStringList{S("语文"), S("初一(2)班"), S("2"), S("正课")}));
    // The class's assignments by the pinyin of the subjects: 数学 before 语文.
    EXPECT_EQ(Keys(form.ClassRows(S("00001"))),
              (QStringList{AssignmentRowKey(S("002"), S("00001"), S("002")),
                           AssignmentRowKey(S("001"), S("00001"), S("001"))}));
    EXPECT_EQ(form.Summary(S("001"), S("00001")),
              S("张三 老师已选课:6 节.    初一(1)班 已选课 9.0 节  包括自习课:2.0 节\r\n"
                "全校已选课总计:11.0 节.其中自习课 2.0 节."));
    // With no teacher and no class selected, the first line is empty but the line break and the
    // school-wide total stay.
    EXPECT_EQ(form.Summary(QString(), QString()), S("\r\n全校已选课总计:11.0 节.其中自习课 2.0 节."));
    // A whole workload drops its fraction, while 0.5 keeps it.
    EXPECT_EQ(WorkloadText(3.0), S("3"));
    EXPECT_EQ(WorkloadText(0.5), S("0.5"));

    // The direction is shared by both lists: a click on one, then a click on the other sorts descending.
    QList<FormRow> rows = form.TeacherRows(S("001"));
    // The first sort is ascending: of 4 and 2, the 2 comes first.
    form.SortRows(rows, 2);
    EXPECT_EQ(rows.first().cells[2], S("2"));
    rows = form.ClassRows(S("00001"));
    // This second click, on the class list, carries on the shared direction and sorts descending,
    // so 4 comes before 3 and 2.
    form.SortRows(rows, 2);
    EXPECT_EQ(rows.first().cells[2], S("4"));
}

TEST_F(TeacherXuankeFormTest, DeletingAsksThenAnnouncesOnce) {
    // An empty selection is refused with a text that depends on the list: true for the teacher
    // list, false for the class list.
    EXPECT_FALSE(form.DeleteRows({}, true));
    EXPECT_FALSE(form.DeleteRows({}, false));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{S("请在教师任课列表中选中至少一门选课.."),
                                    S("请在班级任课列表中选中至少一门选课...\r\n\r\n注:请不要选择自习课，"
                                      "删除自习课只能在年级选课里面删除。")}));
    // Deleting everything from an empty table still asks and announces nothing.
    prompt.Clear();
    // DeleteAll returns true after asking its one question, and sends no hint because nothing was
    // removed.
    EXPECT_TRUE(form.DeleteAll());
    EXPECT_EQ(prompt.Calls().size(), 1u);
    EXPECT_TRUE(hints.empty());

    Assign("001", "00001", "001", 4);
    Assign("002", "00001", "002", 3);
    const QString key = AssignmentRowKey(S("001"), S("00001"), S("001"));
    prompt.Clear();
    // A queued No makes the delete return false, after the 警告 question, with the table unchanged;
    // the next call has no queued answer and goes through.
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.DeleteRows({key}, true));
    EXPECT_EQ(prompt.Calls()[0].caption, S("警告"));
    EXPECT_EQ(Assignments().ByTeacher().size(), 2);
    ASSERT_TRUE(form.DeleteRows({key}, true));
    EXPECT_EQ(Assignments().ByTeacher().size(), 1);
    // A successful delete sends the pair 82 then 122, and DeleteAll below sends the same pair.
    EXPECT_EQ(hints, (std::vector<int>{82, 122}));
    hints.clear();
    ASSERT_TRUE(form.DeleteAll());
    EXPECT_TRUE(Assignments().ByTeacher().isEmpty());
    EXPECT_EQ(hints, (std::vector<int>{82, 122}));
}

TEST_F(TeacherXuankeFormTest, TheUnassignedListFiltersTotalsAndHandsOver) {
    // This leaves 1 of 00001 语文's periods open, the remainder shown in the first row.
    Assign("001", "00001", "001", 3);
    UnassignedList list(doc, prompt);
    list.Fill(true);
    // 00002 数学 has 0 hours: nothing open.
    EXPECT_EQ(Keys(list.Rows()),
              (QStringList{XuankeRowKey(S("00001"), S("001")), XuankeRowKey(S("00001"), S("002")),
                           XuankeRowKey(S("00001"), S("003")), XuankeRowKey(S("00002"), S("001")),
                           XuankeRowKey(S("00002"), S("003"))}));
    // The cells are class, subject, kind, remaining periods, an empty room kind and the
    // coefficient to two places.
    EXPECT_EQ(list.Rows()[0].cells,
              (QStringList{S("初一(1)班"), S("语文"), S("正课"), S("1"), QString(), S("0.00")}));
    // The open rows sum to 10: 语文 1 + 数学 3 + 语文 2 in 00002 give the 6 regular periods, and the
    // self-study rows give the other 4.
    EXPECT_EQ(list.TotalsLine(), S("总节数:10  其中,正课:6   早读:0  晚自习:0  自习:4 "));
    // With kinds 1 to 4 all hidden, the filtered list and its totals drop to zero.
    for (int kind = 1; kind <= 4; ++kind) list.ShowKind(kind, false);
    list.Fill(false);
    EXPECT_TRUE(list.Rows().isEmpty());
    EXPECT_EQ(list.TotalsLine(), S("总节数:0  其中,正课:0   早读:0  晚自习:0  自习:0 "));
    // The export lists every open class subject, whatever is shown.
    const SheetModel sheet = list.ExportSheet();
    EXPECT_EQ(sheet.Value(1, 5).Text(), S("场地类别"));
    EXPECT_EQ(sheet.Value(2, 1).Text(), S("初一(1)班\n00001"));
    EXPECT_EQ(sheet.Value(2, 4).Number(), 1);  // 剩余节数, a number
    // A heading row plus the five open class subjects makes six rows, even though none of them are
    // shown.
    EXPECT_EQ(sheet.LastRow(), 6);
    EXPECT_EQ(sheet.CellFormat(6, 5).border, SheetBorderWeight::kThin);
    EXPECT_EQ(sheet.RowHeight(1), 30);
    EXPECT_EQ(sheet.ColumnWidth(1), 12);

    list.ShowKind(1, true);
    list.Fill(false);
    // The first sort ascends, so remainder 1 comes first.
    list.SortBy(3);  // ascending first
    EXPECT_EQ(list.Rows().first().cells[3], S("1"));
    list.SortBy(0);  // then descending, whichever column
    // The next click descends whatever the column, so 初一(2)班 sorts above 初一(1)班.
    EXPECT_EQ(list.Rows().first().cells[0], S("初一(2)班"));

    // A hand-over needs exactly one picked row; none and two are each refused with their own text.
    EXPECT_FALSE(list.Pick({}).has_value());
    EXPECT_FALSE(list.Pick({list.Rows()[0].key, list.Rows()[1].key}).has_value());
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{S("请在列表中选中一门选课!"), S("一次只能增加一条记录!")}));
    const auto picked = list.Pick({XuankeRowKey(S("00001"), S("001"))});
    ASSERT_TRUE(picked.has_value());
    // The picked entry carries the open remainder as its period count.
    EXPECT_EQ(picked->num, 1);
    ASSERT_TRUE(form.AddUnassigned(S("002"), *picked));
    list.Fill(true);
    // After the hand-over and a recompute, the class subject is no longer open.
    EXPECT_EQ(list.Open().Find(S("00001"), S("001")), -1);
}

TEST_F(TeacherXuankeFormTest, CourseTotalsAndWorkloads) {
    Assign("002", "00001", "001", 2);
    Assign("001", "00001", "001", 2);
    Assign("003", "00002", "002", 1);
    const CourseTotalsGrid grid = BuildCourseTotals(doc);
    // Subjects by pinyin: 数学, 语文, 早读, 自习.
    EXPECT_EQ(grid.headings, (QStringList{S("  "), S("数学\r\n(正课)"), S("语文\r\n(正课)"),
                                          S("早读\r\n(早读)"), S("自习\r\n(自习)")}));
    ASSERT_EQ(grid.rows.size(), 2);
    // Teacher 002 was assigned first, yet the cell shows 张三, who is 001.
    EXPECT_EQ(grid.rows[0].cells[2], S("张三"));  // the first of the class subject in class order
    EXPECT_EQ(grid.rows[1].cells[1], S("王五"));
    // An empty document gives no headings at all, not even the corner cell.
    EXPECT_TRUE(BuildCourseTotals(CCourseDoc()).headings.isEmpty());

    WorkloadList loads(doc);
    loads.Fill();
    ASSERT_EQ(loads.Rows().size(), 4);
    // The school total row leads the list, with 2+2+1 = 5 periods.
    EXPECT_EQ(loads.Rows().first().cells, (QStringList{S("全校总计"), S("5"), S("0"), S("0"), S("5")}));
    // The first click on names sorts descending, and the second sorts ascending.
    loads.SortBy(0);  // names, greatest pinyin first
    EXPECT_EQ(loads.Rows().first().cells[0], S("张三"));
    loads.SortBy(0);
    EXPECT_EQ(loads.Rows().first().cells[0], S("李四"));
    // On column 4 the total row's 5 outranks every teacher's 2 or 1, so it comes first.
    loads.SortBy(4);
    EXPECT_EQ(loads.Rows().first().cells[0], S("全校总计"));
}

}  // namespace
}  // namespace quorvan
