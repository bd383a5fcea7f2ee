// The teacher form's commands: ids (automatic with the baseline, typed and cut), the boxes by id, the
// questions of add, modify and delete in their order, the filter, the shared column sort and its sheets.

#include "forms/basic/presenters/teacher_form.h"

#include <QTemporaryDir>

#include "model/value_conversions.h"
#include "tests/forms/basic/presenters/presenter_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

const char kSameName[] = "此教师名称已存!!!\n教师名称最好不要重名,否则无法识别.\r\n\r\n是否继续?";

class TeacherFormTest : public testutil::PresenterTest {
  protected:
    // Groups 000 语文组 and 001 数学组, titles 000 高级 and 001 一级; teachers 0000 张三 (语文组,
    // 高级, post 主任) and 0001 李四 (数学组), 0002 held by the baseline only.
    void Teachers() {
        doc.AddJiaoyanInfo({1, S("000"), S("语文组"), S("")}, 0);
        doc.AddJiaoyanInfo({1, S("001"), S("数学组"), S("")}, 0);
        doc.AddZhichengInfo({30, S("000"), S("高级"), S("")}, 0);
        doc.AddZhichengInfo({20, S("001"), S("一级"), S("")}, 0);
        doc.AddTeacherInfo(Teacher("0000", "张三", "000", "000", 12), 0);
        doc.AddTeacherInfo(Teacher("0001", "李四", "001", "", 12.5), 0);
        doc.AddTeacherInfo(Teacher("0002", "王五", "001", "", 0), 0);
        doc.CopyWorkingToReference();
        doc.DeleteTeacherInfo(0, Table().GetById(S("0002")));
        hints.clear();
    }
    static jgTeacherInfo Teacher(const char* id, const char* name, const char* group, const char* title,
                                 double base) {
        jgTeacherInfo t;
        t.id = S(id);
        t.quancheng = S(name);
        t.jiaoyanzu = S(group);
        t.zhicheng = S(title);
        t.jiben_num = base;
        t.zhiwu = S("主任");
        return t;
    }
    static TeacherEdits Edits(const char* name, const char* group = "000") {
        TeacherEdits e;
        e.fullName = S(name);
        e.groupId = S(group);
        return e;
    }
    const TeacherInfoTable& Table() const { return doc.current.tables.TeacherInfo; }

    TeacherFormPresenter form{doc, prompt};
};

TEST_F(TeacherFormTest, IdsAutomaticWithTheBaselineOrTypedAndCut) {
    Teachers();
    TeacherEdits e = Edits("赵 六", "001");
    e.secondGroupId = S("000");
    e.titleId = S("001");
    e.phone = S("139 0");
    e.basePeriods = 8;
    ASSERT_TRUE(form.Add(e, true, S("")));
    const jgTeacherInfo zhao = Table().GetById(S("0003"));  // 0002 stays taken by the baseline
    EXPECT_EQ(zhao.quancheng, S("赵六"));
    EXPECT_EQ(zhao.grade, S("000"));
    EXPECT_EQ(zhao.zhicheng, S("001"));
    EXPECT_EQ(zhao.phone, S("139 0"));
    EXPECT_EQ(hints, std::vector<int>({15}));
    struct Case {
        const char* typed;
        const char* message;  // empty: added under `id`
        const char* id;
    } cases[] = {
        {"0 1 2 3 4 5", "", "0123"},
        {"ab", "", "ab"},
        {"0002", "", "0002"},  // typed ids are checked against the current teachers only
        {"\u3000 ", "您没有设置教师ID.", ""},
        {"00001", "您要添加的教师ID已经存在了,请另外设置.", ""},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        EXPECT_EQ(form.Add(Edits(c.typed), false, S(c.typed)), *c.message == 0) << c.typed;
        if (*c.message) {
            EXPECT_EQ(prompt.Texts(), std::vector<QString>({S(c.message)}));
        } else {
            EXPECT_GE(Table().FindById(S(c.id)), 0) << c.typed;
        }
    }

    CCourseDoc full;
    for (int n = 0; n < 1000; ++n)
        full.AddTeacherInfo(Teacher(qPrintable(QStringLiteral("0") + ThreeDigitId(n)), "x", "000", "", 0), 0);
    TeacherFormPresenter fullForm(full, prompt);
    prompt.Clear();
    EXPECT_FALSE(fullForm.Add(Edits("y"), true, S("")));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>({S("教师ID不够用了,请删除多余的教师.")}));
}

TEST_F(TeacherFormTest, QuestionsOfAddAndModifyInTheirOrder) {
    Teachers();
    EXPECT_FALSE(form.Add(Edits("张三", ""), true, S("")));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>({S("请选择教研组!")}));
    prompt.Clear();
    prompt.Queue(PromptAnswer::kYes);
    prompt.Queue(PromptAnswer::kNo);
    doc.AddTeacherInfo(Teacher("0009", "", "000", "", 0), 0);
    EXPECT_FALSE(form.Add(Edits(""), true, S("")));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>({S(kSameName), S("教师名称为空是否继续添加?")}));
    EXPECT_EQ(prompt.Calls()[0].icon, PromptIcon::kWarning);

    struct Case {
        QStringList selected;
        const char* name;
        const char* group;
        std::vector<QString> texts;
    } refusals[] = {
        {{}, "x", "000", {S("请在列表中选中一个教师!")}},
        {{S("0000"), S("0001")},
         "x",
         "000",
         {S("因为不能同时更改两个以上的教师信息,所以修改信息只能选中一个教师!")}},
        {{S("0000")}, "", "000", {S("教师名称为空是否继续添加?")}},
        {{S("0000")}, "x", "", {S("请选择教研组!")}},
        {{S("0000")}, "李 四", "000", {S(kSameName)}},
    };
    for (const Case& c : refusals) {
        prompt.Clear();
        prompt.SetDefaultAnswer(PromptAnswer::kNo);
        EXPECT_FALSE(form.Modify(c.selected, Edits(c.name, c.group)));
        EXPECT_EQ(prompt.Texts(), c.texts);
    }
    // Keeping the own name asks nothing; the post stays; empty boxes empty the fields.
    prompt.Clear();
    hints.clear();
    TeacherEdits e = Edits("张三", "001");
    e.basePeriods = 4;
    ASSERT_TRUE(form.Modify({S("0000")}, e));
    EXPECT_TRUE(prompt.Calls().empty());
    const jgTeacherInfo zhang = Table().GetById(S("0000"));
    EXPECT_EQ(zhang.jiaoyanzu, S("001"));
    EXPECT_EQ(zhang.zhicheng, S(""));
    EXPECT_EQ(zhang.zhiwu, S("主任"));
    EXPECT_EQ(hints, std::vector<int>({17}));
}

TEST_F(TeacherFormTest, DeleteAsksOnceAndAnnouncesAtTheEnd) {
    Teachers();
    EXPECT_FALSE(form.Delete({}));
    EXPECT_EQ(prompt.Texts().back(), S("请在列表中至少选中一个教师!"));
    prompt.Clear();
    ASSERT_TRUE(form.Delete({S("0001"), S("0000")}));
    EXPECT_EQ(prompt.Calls().size(), 1u);
    EXPECT_EQ(prompt.Calls()[0].caption, S("警告"));
    EXPECT_EQ(Table().Count(), 0);
    EXPECT_EQ(hints.back(), 16);
}

TEST_F(TeacherFormTest, RowsBoxesFilterAndSort) {
    Teachers();
    doc.DeleteZhichengInfo(0, doc.current.tables.zhicheng_info.GetById(S("000")));  // 张三's title is gone
    form.Refill();
    EXPECT_EQ(Keys(form.Rows()), (QStringList{S("0001"), S("0000")}));
    EXPECT_EQ(form.Rows()[1].cells,
              (QStringList{S("0000"), S("张三"), S(""), S(""), S("语文组"), S(""), S(""), S("12")}));
    EXPECT_EQ(form.Rows()[0].cells[7], S("12.50"));
    EXPECT_EQ(form.EditsOf(S("0000")).titleId, S("000"));  // the box finds no entry for it
    EXPECT_EQ(form.GroupBox()[0].id, S("001"));
    EXPECT_EQ(form.TitleBox().size(), 1);
    struct Case {
        const char* filter;
        QStringList keys;
    } cases[] = {{"Z S", {S("0000")}}, {"张", {S("0000")}}, {"zz", {}}, {"", {S("0001"), S("0000")}}};
    for (const Case& c : cases) {
        form.Query(S(c.filter));
        EXPECT_EQ(Keys(form.Rows()), c.keys) << c.filter;
        EXPECT_EQ(form.StatusText(), S("当前共有 2 位教师"));
    }
    form.SortBy(1);  // the run starts on the name column descending: ascending now (li, zhang)
    EXPECT_EQ(Keys(form.Rows()), (QStringList{S("0001"), S("0000")}));
    form.SortBy(7);  // base periods by number, descending
    EXPECT_EQ(Keys(form.Rows()), (QStringList{S("0001"), S("0000")}));
    form.SortBy(7);
    EXPECT_EQ(Keys(form.Rows()), (QStringList{S("0000"), S("0001")}));
    EXPECT_TRUE(form.RefillsListOn(21) && !form.RefillsListOn(20) && form.RefillsBoxesOn(20));
}

TEST_F(TeacherFormTest, ExportThenModifyingImport) {
    Teachers();
    const SheetModel sheet = form.ExportSheet();
    EXPECT_EQ(VariantToText(sheet.Value(1, 8)), S("基本节数"));
    EXPECT_EQ(sheet.CellFormat(3, 7).textFormat.value_or(false), true);
    EXPECT_EQ(sheet.CellFormat(3, 2).textFormat.value_or(false), false);
    EXPECT_EQ(VariantToText(sheet.Value(2, 1)), S("0001"));  // li before zhang
    EXPECT_EQ(VariantToText(sheet.Value(3, 6)), S("高级"));
    EXPECT_EQ(sheet.Value(2, 8).Number(), 12.5);
    EXPECT_EQ(sheet.CellFormat(3, 8).border, SheetBorderWeight::kThin);

    SheetModel edited = sheet;
    edited.SetText(2, 7, S("138"));   // 李四 keeps the name, takes the phone
    edited.SetText(3, 2, S("李四"));  // 张三 renamed to another's name: already present
    edited.SetText(4, 1, S("0001"));
    edited.SetText(4, 2, S("新李四"));  // a later row of the same id wins
    edited.SetText(4, 4, S("数学组"));
    edited.SetText(4, 5, S("无组"));  // unknown secondary group: skipped
    QTemporaryDir dir;
    const QString path = dir.filePath(S("教师.xlsx"));
    ASSERT_EQ(edited.SaveXlsx(path, QString()), QString());
    hints.clear();
    EXPECT_EQ(form.ImportModify(path), 1);
    EXPECT_EQ(Table().GetById(S("0001")).phone, S("138"));
    EXPECT_EQ(Table().GetById(S("0000")).quancheng, S("张三"));
    EXPECT_EQ(hints, std::vector<int>({15}));
    EXPECT_EQ(prompt.Texts().back(), S("共导入成功1位教师\r\n有1位教师已有"));

    // Base periods that are no number: the row is skipped, the teacher keeps his figure.
    SheetModel notFinite = sheet;
    notFinite.SetText(2, 8, S("inf"));
    ASSERT_EQ(notFinite.SaveXlsx(path, QString()), QString());
    const double before = Table().GetById(S("0001")).jiben_num;
    EXPECT_EQ(form.ImportModify(path), 1);  // 张三 alone
    EXPECT_EQ(Table().GetById(S("0001")).jiben_num, before);
}

}  // namespace
}  // namespace quorvan
