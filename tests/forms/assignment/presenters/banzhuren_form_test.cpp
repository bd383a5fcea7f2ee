// The head-teacher form without a window: the hint routing, the filters, the list order, add, modify
// and delete with their refusals, and the sheet read back by both imports.

#include "forms/assignment/presenters/banzhuren_form.h"

#include <QTemporaryDir>

#include "tests/forms/coursekinds/presenters/course_kind_school.h"

namespace quorvan {
namespace {

using testutil::S;

// Row keys are the class id, a tab and the teacher id. This is the same form that Rows returns and
// that Modify and Delete take.
QString HeadKey(const char* banji, const char* teacher) { return S(banji) + u'\t' + S(teacher); }

// Adds two head-teacher types, 01 and 02, to the course-kind school. The hints raised by those
// adds are then cleared, so each test counts only its own hints.
class BanzhurenFormTest : public testutil::CourseKindSchoolTest {
  protected:
    void SetUp() override {
        CourseKindSchoolTest::SetUp();
        doc.AddBanzhurenType({30.0, S("01"), S("正班主任"), S("正")}, 0);
        doc.AddBanzhurenType({15.0, S("02"), S("副班主任"), S("副")}, 0);
        hints.clear();
    }
    const BanzhurenSet& Table() const { return doc.current.tables.Banzhuren; }
    // This member initializer runs when the fixture is constructed, before SetUp, so the form is
    // built on the document before the types are added.
    BanzhurenForm form{doc, prompt};
};

// RefreshOn turns a hint number into a mask of the form's parts to redraw. Hint 45 redraws
// nothing.
TEST_F(BanzhurenFormTest, HintsAndPicks) {
    using F = BanzhurenForm;
    const std::pair<int, int> cases[] = {{11, F::kList | F::kClassList},
                                         {17, F::kList | F::kTeacherList},
                                         {54, F::kList},
                                         {9, F::kClassList},
                                         {259, F::kTypeBox},
                                         {15, F::kTeacherList},
                                         {6, F::kFilters},
                                         {20, F::kFilters},
                                         {45, 0}};
    // Streaming the hint number names the case that failed.
    for (const auto& [hint, parts] : cases) EXPECT_EQ(BanzhurenForm::RefreshOn(hint), parts) << hint;
    // Initials only: "Z S" finds 张三; a Chinese text finds nobody by initials.
    EXPECT_EQ(PickKeys(form.Teachers(QString(), S("Z S"))), QStringList{S("001")});
    EXPECT_TRUE(form.Teachers(QString(), S("张")).isEmpty());
    EXPECT_EQ(PickKeys(form.Types()), (QStringList{S("01"), S("02")}));
    EXPECT_EQ(form.Classes(QString()).size(), 2);
}

// Each successful add raises hint 53 once. The fourth add is refused because the class and teacher
// pair 00001/002 already exists, even though it names a type.
TEST_F(BanzhurenFormTest, AddModifyDelete) {
    EXPECT_FALSE(form.Add(QString(), S("001"), 0, QString()));
    EXPECT_FALSE(form.Add(S("00001"), QString(), 0, QString()));
    ASSERT_TRUE(form.Add(S("00001"), S("002"), 2.5, QString()));
    ASSERT_TRUE(form.Add(S("00001"), S("003"), 1, S("01")));
    ASSERT_TRUE(form.Add(S("00002"), S("001"), 0, S("02")));
    EXPECT_FALSE(form.Add(S("00001"), S("002"), 1, S("01")));  // the pair is held, whatever the type
    EXPECT_EQ(prompt.Texts(), (std::vector<QString>{S("请选择班级..."), S("请选择教师..."),
                                                    S("您要添加的班主任记录已经存在!")}));
    EXPECT_EQ(hints, (std::vector<int>{53, 53, 53}));
    // Newest class first, and within a class the higher teacher id first.
    const QList<FormRow> rows = form.Rows();
    // The list shows class ids in descending order and, within a class, teacher ids in descending
    // order.
    EXPECT_EQ(Keys(rows),
              (QStringList{HeadKey("00002", "001"), HeadKey("00001", "003"), HeadKey("00001", "002")}));
    // A record without a type shows an empty type cell. Its periods are printed with two decimals,
    // so 2.5 becomes "2.50", while EditsOf gives back the stored 2.5.
    EXPECT_EQ(rows[2].cells, (QStringList{S("初一(1)班"), S("李四"), QString(), S("2.50")}));
    EXPECT_EQ(rows[0].cells[2], S("副班主任"));
    EXPECT_EQ(form.EditsOf(HeadKey("00001", "002")).periods, 2.5);

    prompt.Clear();
    // Modify takes exactly one key. An empty selection or two keys each give their own refusal.
    EXPECT_FALSE(form.Modify({}, 1, QString()));
    EXPECT_FALSE(form.Modify({HeadKey("00001", "002"), HeadKey("00001", "003")}, 1, QString()));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{S("请在列表中选中一条记录!"), S("一次只能修改一条记录!")}));
    ASSERT_TRUE(form.Modify({HeadKey("00001", "002")}, 4, S("01")));
    const jgBanzhuren changed = Table().GetAt(Table().FindByBanji(S("00001"), S("002")));
    EXPECT_EQ(changed.jieshu, 4);
    EXPECT_EQ(changed.banzhuren_type, S("01"));

    prompt.Clear();
    hints.clear();
    EXPECT_FALSE(form.Delete({}));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("请在列表中至少选中一条记录!")});
    // Deleting three records raises four 54 hints, not three.
    ASSERT_TRUE(form.Delete({HeadKey("00001", "002"), HeadKey("00001", "003"), HeadKey("00002", "001")}));
    EXPECT_EQ(Table().Count(), 0);
    EXPECT_EQ(hints, (std::vector<int>{54, 54, 54, 54}));
}

// In the sheet each class is written as its name, a line break and its id. Within 00001 the rows
// follow ascending teacher id, the reverse of the list's order.
TEST_F(BanzhurenFormTest, TheSheetReadsBack) {
    doc.AddBanzhuren({2.5, S("00001"), S("002"), S("01")}, 0);
    doc.AddBanzhuren({1.0, S("00001"), S("001"), S("")}, 0);
    const SheetModel sheet = form.ExportSheet();
    EXPECT_EQ(sheet.Value(1, 4).Text(), S("一周补贴节数"));
    EXPECT_EQ(sheet.Value(2, 1).Text(), S("初一(1)班\n00001"));
    EXPECT_EQ(sheet.Value(2, 2).Text(), S("张三"));
    EXPECT_TRUE(sheet.Value(2, 3).IsEmpty());
    EXPECT_EQ(sheet.Value(3, 3).Text(), S("正班主任"));
    EXPECT_EQ(sheet.Value(3, 4).Number(), 2.5);
    EXPECT_EQ(sheet.Value(4, 1).Text(), S("初一(2)班\n00002"));  // no head teacher: the class alone
    EXPECT_TRUE(sheet.Value(4, 2).IsEmpty());
    EXPECT_EQ(sheet.RowHeight(3), 15);
    EXPECT_EQ(sheet.ColumnWidth(4), 12);
    EXPECT_EQ(sheet.CellFormat(4, 4).border, SheetBorderWeight::kThin);

    QTemporaryDir dir;
    const QString path = dir.filePath(S("班主任设置.xlsx"));
    ASSERT_EQ(sheet.SaveXlsx(path, QString()), QString());
    hints.clear();
    // Importing as additions finds both pairs held and raises no hint. Importing as changes then
    // overwrites the modified record, restoring 2.5 periods and type 01, and raises hint 53 once.
    EXPECT_EQ(form.Import(path, false), 0);
    EXPECT_EQ(prompt.Texts().back(), S("共导入成功0位教师\r\n有2位教师已有"));
    EXPECT_TRUE(hints.empty());
    doc.ModifyBanzhuren({9.0, S("00001"), S("002"), S("02")}, 0);
    EXPECT_EQ(form.Import(path, true), 2);
    EXPECT_EQ(prompt.Texts().back(), S("共导入成功2条\r\n有0条不存在!"));
    EXPECT_EQ(hints, std::vector<int>{53});
    const jgBanzhuren back = Table().GetAt(Table().FindByBanji(S("00001"), S("002")));
    EXPECT_EQ(back.jieshu, 2.5);
    EXPECT_EQ(back.banzhuren_type, S("01"));
    // Into an empty table: both are added; a row naming an unknown type would be skipped.
    doc.DeleteBanzhuren(back, 0);
    EXPECT_EQ(form.Import(path, false), 1);
    EXPECT_EQ(form.Import(path, true), 2);
}

}  // namespace
}  // namespace quorvan
