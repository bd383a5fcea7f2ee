// The subject form's commands: ids (automatic with the baseline, typed and cut), the questions of add,
// modify and delete in their order, the filter and counts, the shared column sort, and its sheets.

#include "forms/basic/presenters/subject_form.h"

#include <QTemporaryDir>

#include "exchange/imports/sheet_exchange.h"
#include "model/value_conversions.h"
#include "tests/forms/basic/presenters/presenter_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

const char kDuplicateOnAdd[] = "此科目名已存在是否继续添加?\n请尽量不要有重复的科目名.";
const char kKindChange[] = "发现您要更改科目类别,如果更改科目类别会删除与之相关的课程设置。\r\n是否继续?";

class SubjectFormTest : public testutil::PresenterTest {
  protected:
    // 000 语文 (regular), 001 数学 (regular), 003 早读 (morning reading); the baseline taken.
    void Subjects() {
        doc.AddSubjectInfo({0.5, 1, S("000"), S("语文"), S("语")}, 0);
        doc.AddSubjectInfo({0.0, 1, S("001"), S("数学"), S("数")}, 0);
        doc.AddSubjectInfo({0.0, 2, S("003"), S("英语早读"), S("")}, 0);
        doc.CopyWorkingToReference();
        hints.clear();
    }
    const SubjectInfoTable& Table() const { return doc.current.tables.SubjectInfo; }

    SubjectFormPresenter form{doc, prompt};
};

TEST_F(SubjectFormTest, AutomaticIdsSkipCurrentAndBaselineIds) {
    Subjects();
    ASSERT_TRUE(form.Add(1, S("物 理"), S("物\u3000"), 1.25, true, S("")));
    EXPECT_EQ(Table().GetById(S("002")).quancheng, S("物理"));
    EXPECT_EQ(Table().GetById(S("002")).Jiancheng, S("物"));
    EXPECT_DOUBLE_EQ(Table().GetById(S("002")).rentoufei_xishu, 1.25);
    EXPECT_EQ(hints, std::vector<int>({1}));
    // 003 deleted since the last save stays taken by the baseline.
    doc.DeleteSubjectInfo(0, Table().GetById(S("003")));
    ASSERT_TRUE(form.Add(4, S(""), S(""), 0, true, S("")));  // an empty name asks nothing
    EXPECT_EQ(Table().GetById(S("004")).type, 4);
    EXPECT_TRUE(prompt.Calls().empty());

    CCourseDoc full;
    for (int n = 0; n < 1000; ++n) full.AddSubjectInfo({0, 1, ThreeDigitId(n), QString::number(n), S("")}, 0);
    SubjectFormPresenter fullForm(full, prompt);
    EXPECT_FALSE(fullForm.Add(1, S("x"), S(""), 0, true, S("")));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>({S("科目ID不够用了,请删除一些不用的科目.")}));
    EXPECT_EQ(full.current.tables.SubjectInfo.Count(), 1000);
}

TEST_F(SubjectFormTest, TypedIdsAndRefusalsOfAdd) {
    Subjects();
    struct Case {
        int kind;
        const char* typed;
        const char* message;  // empty: added under `id`
        const char* id;
    } cases[] = {
        {0, "9", "请选择科目类型!", ""},
        {1, " \u3000 ", "您没有设置科目ID.", ""},
        {1, "0001", "您要添加的科目ID已经存在了,请另外设置.", ""},
        {1, " 12\u300034", "", "123"},
        {1, "x", "", "x"},
        {1, "003", "您要添加的科目ID已经存在了,请另外设置.", ""},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        const bool added = form.Add(c.kind, S("新课") + S(c.typed), S(""), 0, false, S(c.typed));
        EXPECT_EQ(added, *c.message == 0) << c.typed;
        if (*c.message) {
            EXPECT_EQ(prompt.Texts(), std::vector<QString>({S(c.message)})) << c.typed;
        } else {
            EXPECT_GE(Table().FindById(S(c.id)), 0) << c.typed;
        }
    }
    // A typed id is checked against the current table only: 003 is free once deleted.
    doc.DeleteSubjectInfo(0, Table().GetById(S("003")));
    EXPECT_TRUE(form.Add(2, S("早读"), S(""), 0, false, S("003")));

    prompt.Clear();
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.Add(1, S("语 文"), S(""), 0, true, S("")));
    prompt.Queue(PromptAnswer::kYes);
    EXPECT_TRUE(form.Add(1, S("语文"), S(""), 0, true, S("")));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>({S(kDuplicateOnAdd), S(kDuplicateOnAdd)}));
}

TEST_F(SubjectFormTest, ModifyAsksAboutNamesAndKindsInOrder) {
    Subjects();
    struct Case {
        QStringList selected;
        int kind;
        const char* text;
    } refusals[] = {
        {{}, 1, "请在列表中选中一个科目!"},
        {{S("000"), S("001")}, 1, "因为不能同时更改两个以上的科目信息,所以修改信息只能选中一个科目!"},
        {{S("000")}, 0, "请选择科目类型!"},
    };
    for (const Case& c : refusals) {
        prompt.Clear();
        EXPECT_FALSE(form.Modify(c.selected, c.kind, S("x"), S(""), 0));
        EXPECT_EQ(prompt.Texts(), std::vector<QString>({S(c.text)}));
    }
    // A name taken by another subject asks first, then the kind; No to the kind changes nothing.
    prompt.Clear();
    prompt.Queue(PromptAnswer::kYes);
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.Modify({S("000")}, 2, S("数学"), S(""), 0));
    EXPECT_EQ(
        prompt.Texts(),
        std::vector<QString>({S("此科目名已存在是否继续修改?\n请尽量不要有重复的科目名."), S(kKindChange)}));
    EXPECT_EQ(Table().GetById(S("000")).quancheng, S("语文"));

    // The same name asks nothing; the coefficient and short name change, the kind stays.
    prompt.Clear();
    hints.clear();
    ASSERT_TRUE(form.Modify({S("000")}, 1, S("语文"), S("语 文"), 2.5));
    EXPECT_TRUE(prompt.Calls().empty());
    EXPECT_EQ(Table().GetById(S("000")).Jiancheng, S("语文"));
    EXPECT_DOUBLE_EQ(Table().GetById(S("000")).rentoufei_xishu, 2.5);
    EXPECT_EQ(hints.back(), 3);
    // A new kind asks, and Yes stores it.
    ASSERT_TRUE(form.Modify({S("000")}, 3, S("语文"), S(""), 0));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>({S(kKindChange)}));
    EXPECT_EQ(Table().GetById(S("000")).type, 3);
}

TEST_F(SubjectFormTest, DeleteAsksOnceForAllSelectedSubjects) {
    Subjects();
    EXPECT_FALSE(form.Delete({}));
    EXPECT_EQ(prompt.Texts().back(), S("请在列表中至少选中一个科目!"));
    prompt.Clear();
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.Delete({S("000")}));
    EXPECT_EQ(Table().Count(), 3);
    prompt.Clear();
    hints.clear();
    ASSERT_TRUE(form.Delete({S("003"), S("001"), S("000")}));
    EXPECT_EQ(prompt.Calls().size(), 1u);
    EXPECT_EQ(prompt.Calls()[0].caption, S("警告"));
    EXPECT_EQ(prompt.Texts()[0], S("删除科目会删除与之相关的选课 约束限制 已经排好的课程等!\n是否继续?"));
    EXPECT_EQ(Table().Count(), 0);
    EXPECT_EQ(hints.back(), 2);
}

TEST_F(SubjectFormTest, RowsFilterCountsAndEdits) {
    Subjects();
    doc.AddSubjectInfo({0.0, 3, S("010"), S("晚自习"), S("")}, 0);
    form.Refill();
    EXPECT_EQ(Keys(form.Rows()), (QStringList{S("010"), S("003"), S("001"), S("000")}));
    EXPECT_EQ(form.Rows()[3].cells, (QStringList{S("000"), S("语文"), S("语"), S("正课"), S("0.50")}));
    struct Case {
        const char* filter;
        QStringList keys;
    } cases[] = {
        {"yw", {S("000")}},            // initials
        {"YW", {}},                    // the initials are compared in lower case
        {"语", {S("003"), S("000")}},  // containment
        {"", {S("010"), S("003"), S("001"), S("000")}},
    };
    for (const Case& c : cases) {
        form.Query(S(c.filter));
        EXPECT_EQ(Keys(form.Rows()), c.keys) << c.filter;
        EXPECT_EQ(form.StatusText(), S("当前共有 4 个科目,其中正课 2 个,早读 1 个,晚自习 1 个,自习 0 个。"));
    }
    const SubjectEdits edits = form.EditsOf(S("000"));
    EXPECT_EQ(edits.fullName, S("语文"));
    EXPECT_EQ(edits.kind, 1);
    EXPECT_DOUBLE_EQ(edits.coefficient, 0.5);
    EXPECT_TRUE(form.RefillsListOn(1) && form.RefillsListOn(3) && !form.RefillsListOn(4));
}

TEST_F(SubjectFormTest, TheColumnSortIsSharedByEveryForm) {
    Subjects();
    form.Refill();
    form.SortBy(1);                                                             // first click: descending
    EXPECT_EQ(Keys(form.Rows()), (QStringList{S("000"), S("003"), S("001")}));  // yu, ying, shu
    SubjectFormPresenter other(doc, prompt);
    other.Refill();
    other.SortBy(1);  // the same column again, in another form: reversed
    EXPECT_EQ(Keys(other.Rows()), (QStringList{S("001"), S("003"), S("000")}));
    other.SortBy(0);  // another column: descending
    EXPECT_EQ(Keys(other.Rows()), (QStringList{S("003"), S("001"), S("000")}));
    other.Refill();  // a refill restores the id order
    EXPECT_EQ(Keys(other.Rows()), (QStringList{S("003"), S("001"), S("000")}));
}

TEST_F(SubjectFormTest, ExportThenModifyingImport) {
    Subjects();
    doc.AddSubjectInfo({1.5, 4, S("004"), S("阿拉伯语"), S("阿")}, 0);
    const SheetModel sheet = form.ExportSheet();
    EXPECT_EQ(sheet.FrozenRow(), 2);
    EXPECT_EQ(sheet.FrozenColumn(), 2);
    const char* headers[] = {"ID", "全称", "简称", "科目类型", "系数"};
    const double widths[] = {12, 12, 6, 15, 15};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(VariantToText(sheet.Value(1, c)), S(headers[c - 1]));
        EXPECT_EQ(sheet.ColumnWidth(c), widths[c - 1]);
        EXPECT_EQ(sheet.CellFormat(3, c).textFormat.value_or(false), c <= 3) << c;
        EXPECT_EQ(sheet.CellFormat(5, c).border, SheetBorderWeight::kThin);
    }
    // Pinyin order: a la bo, shu xue, ying yu, yu wen.
    QStringList ids;
    for (int r = 2; r <= 5; ++r) ids << VariantToText(sheet.Value(r, 1));
    EXPECT_EQ(ids, (QStringList{S("004"), S("001"), S("003"), S("000")}));
    EXPECT_EQ(sheet.Value(2, 5).GetType(), CellValue::Type::kNumber);
    EXPECT_EQ(sheet.Value(2, 5).Number(), 1.5);
    EXPECT_EQ(VariantToText(sheet.Value(2, 4)), S("自习"));
    EXPECT_EQ(sheet.LastRow(), 5);

    // Read back with edits: a new name kept with the stored kind, bad rows skipped silently.
    QTemporaryDir dir;
    SheetModel edited = sheet;
    edited.SetText(5, 2, S("语 文课"));
    edited.SetText(5, 4, S("早读"));   // validated only
    edited.SetText(4, 4, S(" 早读"));  // a blank before the kind: skipped
    edited.SetText(3, 2, S(""));       // an empty name: skipped
    edited.SetText(6, 1, S("0090"));   // 009 is not held: skipped
    edited.SetText(6, 2, S("无"));
    edited.SetText(6, 4, S("正课"));
    const QString path = dir.filePath(S("科目.xlsx"));
    ASSERT_EQ(edited.SaveXlsx(path, QString()), QString());
    hints.clear();
    EXPECT_EQ(form.ImportModify(path), 2);
    EXPECT_EQ(Table().GetById(S("000")).quancheng, S("语文课"));
    EXPECT_EQ(Table().GetById(S("000")).type, 1);
    EXPECT_EQ(Table().GetById(S("003")).quancheng, S("英语早读"));
    EXPECT_EQ(Table().GetById(S("001")).quancheng, S("数学"));
    EXPECT_EQ(Table().Count(), 4);
    EXPECT_EQ(hints, std::vector<int>({1}));
    EXPECT_EQ(prompt.Texts().back(), S("共导入修改成功2个科目"));
}

}  // namespace
}  // namespace quorvan
