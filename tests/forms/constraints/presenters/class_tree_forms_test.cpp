// The class tree and the record-list forms: what an addition writes for the ticked classes, refusals,
// deleting with one hint, the shared sort direction, and the link form.

#include <gtest/gtest.h>

#include "document/view_hints.h"
#include "forms/constraints/presenters/subject_day_huchi_form.h"
#include "forms/constraints/presenters/subject_jiange_form.h"
#include "forms/constraints/presenters/subject_liantang_form.h"
#include "forms/constraints/presenters/subject_quanxiao_form.h"
#include "forms/constraints/presenters/zhengke_zaodu_form.h"
#include "model/hanzi_table.h"
#include "quorvan_test_paths.h"
#include "tests/forms/coursekinds/presenters/course_kind_school.h"

namespace quorvan::testutil {
namespace {

// Adds grade 001 with class 00101 (short name "甲") taking only 语文.
class ClassTreeTest : public CourseKindSchoolTest {
  protected:
    void SetUp() override {
        CourseKindSchoolTest::SetUp();
        doc.AddGradeInfo(1, 0, {1, S("001"), S("初二"), S("初二")});
        doc.AddBanjiInfo(1, 0, {S("00101"), S("初二(1)"), S("甲"), S(""), 40, S("001")});
        Hours(S("00101"), S("001"), 5);
        // Clearing drops the hints raised by the additions above, so each test compares only the
        // hints its own calls produce.
        hints.clear();
    }
    // Linear search for the subject row with the given key; returns −1 when the key is absent.
    static int RowOf(const SubjectTreeForm& form, const QString& key) {
        for (int i = 0; i < form.Subjects().size(); ++i) {
            if (form.Subjects()[i].key == key) return i;
        }
        return -1;
    }
    std::vector<QString> Texts() { return prompt.Texts(); }
};

TEST_F(ClassTreeTest, SelectingASubjectListsItsClassesAllTicked) {
    SubjectLiantangForm form(doc, prompt);
    form.FillSubjectList(kAllKinds);
    EXPECT_EQ(form.Subjects().first().text, S("全 部"));
    EXPECT_TRUE(form.Tree().Grades().isEmpty());
    // 00101 does not take subject 002, so grade 001 is listed with no classes, while the first
    // grade keeps both of its classes.
    form.SelectSubjectRow(RowOf(form, S("002")));
    ConstraintClassTree& tree = form.Tree();
    ASSERT_EQ(tree.Grades().size(), 2);
    // Siblings stand in the order of their short names.
    ASSERT_EQ(tree.Grades()[0].classes.size(), 2);
    EXPECT_LT(CompareOrdinal(tree.Grades()[0].classes[0].text, tree.Grades()[0].classes[1].text), 0);
    EXPECT_TRUE(tree.Grades()[1].classes.isEmpty());
    EXPECT_EQ(tree.CheckedClasses(doc), (QStringList{S("00001"), S("00002")}));
    EXPECT_EQ(tree.ToggleCaption(), S("取消所有班级"));
    // ToggleAll flips every box at once, and the caption switches to the opposite action.
    tree.ToggleAll();
    EXPECT_TRUE(tree.CheckedClasses(doc).isEmpty());
    EXPECT_EQ(tree.ToggleCaption(), S("选中所有班级"));
    // A grade's box gives its classes the opposite of its own state; a class toggles alone.
    tree.ClickGrade(0);
    EXPECT_EQ(tree.CheckedClasses(doc).size(), 2);
    tree.ClickGrade(0);
    // The two grade clicks tick and then untick both classes, so the class click leaves only the
    // second class ticked.
    tree.ClickClass(0, 1);
    EXPECT_EQ(tree.CheckedClasses(doc), QStringList{tree.Grades()[0].classes[1].id});
}

TEST_F(ClassTreeTest, BlocksAreAddedOrReplacedPerClassSubjectAndLength) {
    SubjectLiantangForm form(doc, prompt);
    form.FillSubjectList(kAllKinds);
    EXPECT_FALSE(form.Add(2, 1));  // no subject selected: nothing, no message
    form.SelectSubjectRow(RowOf(form, S("001")));
    struct Case {
        int periods, blocks;
        const char* message;
    };
    // A length below 2 and a count of 0 are refused with the same message.
    for (const Case& c :
         {Case{1, 1, "节数必须大于等于2,次数必须大于0"}, Case{2, 0, "节数必须大于等于2,次数必须大于0"}}) {
        prompt.Clear();
        EXPECT_FALSE(form.Add(c.periods, c.blocks));
        EXPECT_EQ(Texts(), std::vector<QString>{Q(c.message)});
    }
    EXPECT_TRUE(form.Add(2, 3));
    // A second Add for the same classes, subject and length replaces the count instead of adding
    // rows, as the cishu of 1 checked below shows; each successful Add raises one hint.
    EXPECT_TRUE(form.Add(2, 1));
    EXPECT_TRUE(form.Add(11, 1));
    EXPECT_EQ(hints, (std::vector<int>{kHintSubjectLiantangAdded, kHintSubjectLiantangAdded,
                                       kHintSubjectLiantangAdded}));
    const SubjectLiantangTable& table = doc.current.tables.SubjectLiantang;
    ASSERT_EQ(table.Count(), 6);  // three classes, lengths 2 and 11
    EXPECT_EQ(table.GetAt(table.Find(S("00001"), S("001"), 2)).cishu, 1);

    // "全 部" under the regular kind covers 语文 and 数学 for the classes taking each.
    form.FillSubjectList(1);
    // Row 0 is 全 部, and all three classes are ticked after the switch.
    form.SelectSubjectRow(0);
    EXPECT_EQ(form.Tree().CheckedClasses(doc).size(), 3);
    EXPECT_TRUE(form.Add(3, 2));
    // Length 3 adds 语文 for all three classes and 数学 for the two that take it, so 6 + 3 + 2 = 11;
    // subject 003 gets no rows.
    EXPECT_EQ(table.Count(), 6 + 3 + 2);
    EXPECT_LT(table.Find(S("00101"), S("002"), 3), 0);
    EXPECT_LT(table.Find(S("00001"), S("003"), 3), 0);
}

TEST_F(ClassTreeTest, DeletingRowsAnnouncesOnceAndStaleRowsTouchNothingElse) {
    SubjectLiantangForm form(doc, prompt);
    for (const char* banji : {"00001", "00002", "00101"})
        doc.AddSubjectLiantang({1, 2, Q(banji), S("001")}, 0);
    form.RefillRows();
    ASSERT_EQ(form.Rows().size(), 3);
    EXPECT_EQ(form.Rows()[2].cells, (QStringList{doc.current.tables.BanjiInfo.GetById(S("00101")).quancheng,
                                                 S("语文正课"), S("2"), S("1")}));
    // An empty selection is refused with a message and changes nothing.
    EXPECT_FALSE(form.DeleteSelected({}));
    EXPECT_EQ(Texts(), std::vector<QString>{S("请在列表中至少选中一条记录!")});
    const QString stale = form.Rows()[0].key;
    // The first row's record is removed directly in the document, so its key matches no record;
    // DeleteSelected still succeeds on the other key, raises one hint for both keys and leaves
    // only the 00101 record.
    doc.DeleteSubjectLiantang({1, 2, S("00001"), S("001")}, 0);
    hints.clear();
    EXPECT_TRUE(form.DeleteSelected({stale, form.Rows()[1].key}));
    EXPECT_EQ(hints, std::vector<int>{kHintSubjectLiantangDeleted});
    ASSERT_EQ(doc.current.tables.SubjectLiantang.Count(), 1);
    EXPECT_EQ(doc.current.tables.SubjectLiantang.GetAt(0).Grade, S("00101"));
}

TEST_F(ClassTreeTest, TheFirstClickSortsAscendingAndTiesKeepTheirOrder) {
    SubjectJiangeForm form(doc, prompt);
    doc.AddSubjectResJiangeDaynum({2, S("00101"), S("001")}, 0);
    doc.AddSubjectResJiangeDaynum({1, S("00002"), S("001")}, 0);
    doc.AddSubjectResJiangeDaynum({2, S("00001"), S("002")}, 0);
    doc.AddSubjectResJiangeDaynum({2, S("00001"), S("001")}, 0);
    form.RefillRows();
    auto keys = [&form] {
        QStringList ids;
        for (const FormRow& row : form.Rows()) ids << SplitRowKey(row.key).join(u'/');
        return ids;
    };
    // The first click sorts column 2 ascending: the record with value 1 comes first, and the three
    // tied at 2 keep the order RefillRows gave them.
    form.SortBy(2);
    EXPECT_EQ(keys(), (QStringList{S("00002/001"), S("00001/001"), S("00001/002"), S("00101/001")}));
    form.SortBy(0);  // descending now; classes compare as numbers (101 above 2)
    // The direction is shared between columns, so a click on another column flips it; the two
    // 00001 rows tie and keep their previous order.
    EXPECT_EQ(keys(), (QStringList{S("00101/001"), S("00002/001"), S("00001/001"), S("00001/002")}));
}

TEST_F(ClassTreeTest, SpacingIsSetThenReplacedAndTheTreeFollowsClassChanges) {
    SubjectJiangeForm form(doc, prompt);
    form.FillSubjectList(kAllKinds);
    form.SelectSubjectRow(RowOf(form, S("001")));
    // Set(0) for the same subject overwrites the 2 set first, so one row stays per class taking
    // 001, three in all, each with daynum 0, and each call raises one Added hint.
    EXPECT_TRUE(form.Set(2));
    EXPECT_TRUE(form.Set(0));
    const SubjectResJiangeDaynumTable& table = doc.current.tables.subject_res_jiange_daynum;
    ASSERT_EQ(table.Count(), 3);
    for (const jgsubject_res_jiange_daynum& r : table.Items()) EXPECT_EQ(r.daynum, 0);
    EXPECT_EQ(hints, (std::vector<int>{kHintSubjectResJiangeDaynumAdded, kHintSubjectResJiangeDaynumAdded}));
    // A new class refreshes both the tree and the record list of this form, but nothing of the
    // Liantang form.
    EXPECT_EQ(SubjectJiangeForm::RefreshOn(kHintClassAdded),
              SubjectJiangeForm::kClassTree | SubjectJiangeForm::kRecordList);
    EXPECT_EQ(SubjectLiantangForm::RefreshOn(kHintClassAdded), 0);
    form.FillClassTree();
    // Refilling the tree after those additions leaves no class ticked.
    EXPECT_TRUE(form.Tree().CheckedClasses(doc).isEmpty());
}

TEST_F(ClassTreeTest, SameDayPairsAreStoredOncePerClassInEitherOrder) {
    SubjectDayHuchiForm form(doc, prompt);
    form.FillClassTree();
    // This form's subject list follows the ticked classes: it is empty while none is ticked and
    // fills once every class is ticked.
    EXPECT_TRUE(form.Subjects().isEmpty());
    form.Tree().ToggleAll();
    EXPECT_EQ(form.Subjects().size(), 3);  // 早读 is taken by no class
    struct Refusal {
        const char* s1;
        const char* s2;
        const char* text;
    };
    for (const Refusal& r : {Refusal{"", "002", "请选择一门科目1."}, Refusal{"001", "", "请选择一门科目2."},
                             Refusal{"001", "001", "请选择两个不同的科目."}}) {
        prompt.Clear();
        EXPECT_FALSE(form.Add(Q(r.s1), Q(r.s2)));
        EXPECT_EQ(Texts(), std::vector<QString>{Q(r.text)});
    }
    // The pair is stored for each ticked class that takes both subjects, here 00001 and 00002.
    EXPECT_TRUE(form.Add(S("001"), S("002")));
    EXPECT_EQ(doc.current.tables.SubjectResDayHuchi.Count(), 2);  // 00101 lacks 数学
    // The same pair in reverse order counts as already stored, so it is refused and no second hint
    // is raised.
    EXPECT_FALSE(form.Add(S("002"), S("001")));
    EXPECT_EQ(hints, std::vector<int>{kHintSubjectResDayHuchiAdded});
    form.Tree().ToggleAll();
    prompt.Clear();
    // With every box unticked again, even a valid pair is refused for want of a class.
    EXPECT_FALSE(form.Add(S("001"), S("003")));
    EXPECT_EQ(Texts(), std::vector<QString>{S("请至少选择一个班级.")});
}

TEST_F(ClassTreeTest, SimultaneousClassesAreAddedModifiedAndListedFromTheHighestSubject) {
    SubjectQuanxiaoForm form(doc, prompt);
    // The filter S X matches the initials of 数学, whose entry shows its kind in brackets.
    EXPECT_EQ(form.Subjects(kAllKinds, S("S X")).first().text, S("数学 (正课)"));
    struct Case {
        bool modify;
        const char* key;
        int number;
        const char* message;
    };
    const Case cases[] = {
        {false, "", 5, "请选择一个科目.."},
        {false, "001", 0, "同时节数不能小于1节..."},
        {false, "001", 5, nullptr},
        {false, "001", 3, "你要添加的项目已经存在..."},
        {true, "", 3, "请在列表中选中一个行!"},
        {true, "001", 0, "同时节数不能小于1节..."},
        {true, "001", 3, nullptr},
        {false, "003", 2, nullptr},
    };
    // Each call must succeed exactly when no message is expected, and a successful call leaves the
    // prompt empty.
    for (const Case& c : cases) {
        prompt.Clear();
        const bool done = c.modify ? form.Modify(Q(c.key), c.number) : form.Add(Q(c.key), c.number);
        EXPECT_EQ(done, c.message == nullptr) << c.key << c.number;
        EXPECT_EQ(Texts(), c.message ? std::vector<QString>{Q(c.message)} : std::vector<QString>{});
    }
    // The modified 001 row now holds 3, and the 003 row is listed before it.
    form.RefillRows();
    ASSERT_EQ(form.Rows().size(), 2);
    EXPECT_EQ(form.Rows()[0].cells, (QStringList{S("自习[自习]"), S("2")}));
    EXPECT_EQ(form.Rows()[1].cells, (QStringList{S("语文[正课]"), S("3")}));
}

TEST_F(ClassTreeTest, LinksKeepEachCourseInOneLink) {
    doc.AddSubjectInfo({0.0, 2, S("005"), S("语文早读"), S("")}, 0);
    ZhengkeZaoduForm form(doc, prompt);
    // y w matches the initials of the 语文早读 record just added.
    EXPECT_EQ(PickKeys(form.MorningReadings(S("y w"))), QStringList{S("005")});
    EXPECT_TRUE(form.MainCourses(S("wen")).isEmpty());  // a contained piece of the name does not pass
    EXPECT_TRUE(form.Add(S("001"), S("005")));
    struct Case {
        const char* zhengke;
        const char* zaodu;
        const char* text;
    };
    for (const Case& c : {Case{"", "004", "请选择一门科目1."}, Case{"002", "", "请选择一门科目2."},
                          Case{"001", "004", "您要添加的正课已经存在!\r\n一门正课只能关联一门早读."},
                          Case{"002", "005", "您要添加的早读已经存在!\r\n一门早读只能关联一门正课."}}) {
        prompt.Clear();
        EXPECT_FALSE(form.Add(Q(c.zhengke), Q(c.zaodu)));
        EXPECT_EQ(Texts(), std::vector<QString>{Q(c.text)});
    }
    form.RefillRows();
    EXPECT_EQ(form.Rows().first().cells, (QStringList{S("语文[正课]"), S("语文早读[早读]")}));
    hints.clear();
    // Deleting the link frees 005, so it can then be linked with 002.
    EXPECT_TRUE(form.DeleteSelected({form.Rows().first().key}));
    EXPECT_EQ(hints, std::vector<int>{kHintZhengkeZaoduDeleted});
    EXPECT_TRUE(form.Add(S("002"), S("005")));
}

TEST_F(ClassTreeTest, WithoutAnyTeachingHoursEveryClassTakesEverySubject) {
    // Once the document holds teaching hours, only subjects with hours count, and 00101 has none
    // in 002.
    EXPECT_FALSE(ClassTakesSubject(doc, S("00101"), S("002")));
    CCourseDoc empty;
    // A document with no hours at all treats every class and subject pair as taken.
    EXPECT_TRUE(ClassTakesSubject(empty, S("00101"), S("002")));
}

// The tree places a class among its siblings as the tree sorts texts, which a Chinese system does by
// pinyin: 二班 (er) before 一班 (yi), though 一 comes first by code point.
TEST(ClassTreeOrderTest, SiblingsStandInThePinyinOrderOfTheirShortNames) {
    // The pinyin order depends on the character table being loaded first; without it the test
    // stops here.
    ASSERT_TRUE(LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")));
    CCourseDoc doc;
    doc.AddGradeInfo(0, 0, {0, S("000"), S("初一"), S("初一")});
    int id = 0;
    for (const char* name : {"一班", "三班", "二班", "四班"})
        doc.AddBanjiInfo(1, 0, {S("0000%1").arg(++id), S(name), S(name), S(""), 40, S("000")});
    ConstraintClassTree tree;
    // A predicate that passes every class puts all four classes in the tree.
    tree.Fill(doc, [](const QString&) { return true; });
    ASSERT_EQ(tree.Grades().size(), 1);
    QStringList texts;
    for (const ClassTreeClass& c : tree.Grades()[0].classes) texts << c.text;
    EXPECT_EQ(texts, (QStringList{S("二班"), S("三班"), S("四班"), S("一班")}));
}

}  // namespace
}  // namespace quorvan::testutil
