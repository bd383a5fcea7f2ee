// The room-kind, room, head-teacher kind and research-group forms: their question orders, the rules of
// their numbers and what their deletions take along.

#include "forms/basic/presenters/coefficient_kind_form.h"
#include "forms/basic/presenters/jiaoyan_form.h"
#include "forms/basic/presenters/room_form.h"
#include "forms/basic/presenters/room_kind_form.h"
#include "tests/forms/basic/presenters/presenter_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Shared fixture for the four forms; each test builds its own presenter over doc and prompt.
class KindFormsTest : public testutil::PresenterTest {
  protected:
    const JiaoshiInfoTable& Kinds() const { return doc.current.tables.JiaoshiInfo; }
    const JiaoshiBanjiTable& Rooms() const { return doc.current.tables.JiaoshiBanjiInfo; }
};

// Kinds 000 and 001 each hold one room, so a new kind takes 002.
TEST_F(KindFormsTest, RoomKindsCreateAndTrimTheirRooms) {
    RoomKindFormPresenter form(doc, prompt);
    doc.AddJiaoshiInfo({1, S("000"), S("普通教室"), S("")}, 0);
    doc.AddJiaoshiInfo({1, S("001"), S("实验室"), S("")}, 0);
    // A room count of 0 is refused with a notice and stores nothing.
    EXPECT_FALSE(form.Add(S("微机室"), S("微机"), 0));
    EXPECT_EQ(prompt.Texts(), (std::vector<QString>{S("班级数必须大于0")}));
    // Three rooms 00201 to 00203 are created, named from the kind's full name and their number.
    ASSERT_TRUE(form.Add(S("微机室"), S("微机"), 3));
    EXPECT_EQ(Rooms().GetById(S("00203")).quancheng, S("微机室(3)"));
    form.Refill();
    EXPECT_EQ(form.Rows()[0].key, S("002"));
    form.SortBy(1);  // no column sorting
    EXPECT_EQ(form.Rows()[0].key, S("002"));

    prompt.Clear();
    // Raising the count from 3 to 12 asks nothing and adds rooms up to 00212 under the new name,
    // while rooms that already exist keep their old names.
    ASSERT_TRUE(form.Modify({S("002")}, S("机房"), S("机"), 12));
    EXPECT_TRUE(prompt.Calls().empty());
    EXPECT_GE(Rooms().FindById(S("00212")), 0);
    EXPECT_EQ(Rooms().GetById(S("00201")).quancheng, S("微机室(1)"));  // old rooms keep their names
    EXPECT_EQ(Rooms().GetById(S("00212")).quancheng, S("机房(12)"));
    prompt.Queue(PromptAnswer::kNo);
    // Lowering the count asks first; after No the kind still holds 12.
    EXPECT_FALSE(form.Modify({S("002")}, S("机房"), S("机"), 2));
    EXPECT_EQ(prompt.Texts().back().left(9), S("发现班级数小于之前"));
    EXPECT_EQ(Kinds().GetById(S("002")).num, 12);
    // The default Yes lets the count drop to 2, and rooms above it, such as 00203, are removed.
    ASSERT_TRUE(form.Modify({S("002")}, S("机房"), S("机"), 2));
    EXPECT_LT(Rooms().FindById(S("00203")), 0);

    hints.clear();
    // Deleting kinds 002 and 001 also removes their rooms; only 000 remains.
    ASSERT_TRUE(form.Delete({S("002"), S("001")}));
    EXPECT_EQ(Kinds().Count(), 1);
    EXPECT_LT(Rooms().FindById(S("00201")), 0);
    EXPECT_EQ(hints.back(), 126);
}

// Kind 000 with 2 rooms creates 00001 and 00002, shown with the kind's full and short names plus
// their number.
TEST_F(KindFormsTest, RoomsChangeNamesAndCapacityOnly) {
    RoomFormPresenter form(doc, prompt);
    doc.AddJiaoshiInfo({2, S("000"), S("教室"), S("教")}, 0);
    form.Refill();
    EXPECT_EQ(form.Rows()[0].cells, (QStringList{S("00001"), S("教室(1)"), S("教(1)"), S("")}));
    EXPECT_FALSE(form.Modify({}, S("x"), S(""), 0));
    EXPECT_EQ(prompt.Texts().back(), S("请在列表中选中一个教师班级!"));
    prompt.Queue(PromptAnswer::kNo);
    // "教室(2)" is the name of room 00002, so the duplicate question is asked and No refuses the
    // change.
    EXPECT_FALSE(form.Modify({S("00001")}, S("教室(2)"), S(""), 0));
    EXPECT_EQ(prompt.Texts().back(), S("此教师班级名已存在是否继续修改?\n请尽量不要有重复的教师班级名."));
    ASSERT_TRUE(form.Modify({S("00001")}, S("一 号 楼"), S("一"), 45));
    const jgJiaoshiBanjiInfo room = Rooms().GetById(S("00001"));
    EXPECT_EQ(room.quancheng, S("一号楼"));
    EXPECT_EQ(room.num, 45);
    // The room stays in kind 000; only its names and capacity change.
    EXPECT_EQ(room.jiaoshi, S("000"));
    EXPECT_EQ(form.CapacityOf(S("00001")), 45);
}

// Ids 000 and 001 are taken in the order of adding; a negative amount is accepted.
TEST_F(KindFormsTest, HeadTeacherKindsKeepTheirStoredAmount) {
    BanzhurenTypeFormPresenter form(doc, prompt);
    ASSERT_TRUE(form.Add(S("普通班主任"), S(""), 12.346));
    ASSERT_TRUE(form.Add(S("实验班"), S(""), -1));
    form.Refill();
    EXPECT_EQ(form.Rows()[0].key, S("001"));
    // The list shows the amount rounded to two decimals, 12.346 as 12.35, while AmountOf returns
    // the stored 12.346.
    EXPECT_EQ(form.Rows()[1].cells[3], S("12.35"));
    EXPECT_DOUBLE_EQ(form.AmountOf(S("000")), 12.346);
    // A single-selection list: several keys count as the first.
    ASSERT_TRUE(form.Modify({S("000"), S("001")}, S("班主任"), S(""), 12.346));
    EXPECT_EQ(doc.current.tables.banzhuren_type.GetById(S("000")).quancheng, S("班主任"));
    prompt.Clear();
    // The default Yes answers the confirmation, whose text is checked next.
    ASSERT_TRUE(form.Delete({S("001")}));
    EXPECT_EQ(prompt.Calls()[0].text, S("您真的要删除选中的数据吗?"));
    EXPECT_EQ(doc.current.tables.banzhuren_type.Count(), 1);
}

// Title 000 has an empty name, which matters for the empty-name questions below.
TEST_F(KindFormsTest, ProfessionalTitlesAskInTheirOrder) {
    ZhichengFormPresenter form(doc, prompt);
    const ZhichengTable& titles = doc.current.tables.zhicheng_info;
    doc.AddZhichengInfo({0, S("000"), S(""), S("")}, 0);
    doc.AddZhichengInfo({0, S("001"), S("一级"), S("")}, 0);
    doc.AddZhichengInfo({0, S("002"), S("二级"), S("")}, 0);
    doc.CopyWorkingToReference();
    // 001 is deleted from the working table but stays in the baseline, so with 000 and 002 taken
    // the next add gets 003.
    doc.DeleteZhichengInfo(0, titles.GetById(S("001")));
    hints.clear();
    // 001 stays taken by the baseline; blanks go from the names.
    ASSERT_TRUE(form.Add(S("高级 教师"), S("高\u3000级"), 12.5));
    EXPECT_EQ(titles.GetById(S("003")).quancheng, S("高级教师"));
    EXPECT_EQ(titles.GetById(S("003")).Jiancheng, S("高级"));
    form.Refill();
    // The amount 12.5 is shown with two decimals as 12.50.
    EXPECT_EQ(form.Rows()[0].cells, (QStringList{S("003"), S("高级教师"), S("高级"), S("12.50")}));
    // An empty name: the duplicate question (a title without a name exists) comes first.
    prompt.Queue(PromptAnswer::kYes);
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.Add(S(""), S(""), 0));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{S("此职称信息名已存在是否继续添加?\n请尽量不要有重复的职称信息名."),
                                    S("职称信息名称为空是否继续添加?")}));
    // A box of blanks is not empty: no empty-name question, but the duplicate one.
    prompt.Clear();
    ASSERT_TRUE(form.Modify({S("002")}, S(" \u3000"), S(""), 1));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{S("此职称信息名已存在是否继续修改?\n请尽量不要有重复的职称信息名.")}));
    EXPECT_EQ(titles.GetById(S("002")).quancheng, S(""));
    prompt.Clear();
    // Unlike the head-teacher kinds, this form refuses two selected keys.
    EXPECT_FALSE(form.Modify({S("002"), S("003")}, S("x"), S(""), 1));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{
                  S("因为不能同时更改两个以上的职称信息信息,所以修改信息只能选中一个职称信息!")}));
    ASSERT_TRUE(form.Delete({S("003")}));
    EXPECT_EQ(titles.Count(), 2);
    EXPECT_EQ(hints, (std::vector<int>{261, 263, 262, 262}));
    EXPECT_TRUE(form.RefillsListOn(261) && form.RefillsListOn(263) && !form.RefillsListOn(260));
}

// Groups 000, 001 and 003 leave 002 as the first free id.
TEST_F(KindFormsTest, ResearchGroupsAskInTheirOrder) {
    JiaoyanFormPresenter form(doc, prompt);
    doc.AddJiaoyanInfo({1, S("000"), S("语文组"), S("")}, 0);
    doc.AddJiaoyanInfo({1, S("001"), S("数学组"), S("")}, 0);
    doc.AddJiaoyanInfo({1, S("003"), S("英语组"), S("")}, 0);
    // Queued No: the duplicate name "语文组" is refused after the question.
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.Add(S("语文组"), S("")));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{S("此教研组名已存在是否继续添加?\n请尽量不要有重复的教研组名.")}));
    // The blank in "物 理组" is removed; the group takes 002 and is stored with type 1.
    ASSERT_TRUE(form.Add(S("物 理组"), S("")));
    EXPECT_EQ(doc.current.tables.JiaoyanzuInfo.GetById(S("002")).quancheng, S("物理组"));
    EXPECT_EQ(doc.current.tables.JiaoyanzuInfo.GetById(S("002")).type, 1);
    form.Refill();
    // Rows are in descending id order, with two cells each: id and full name.
    EXPECT_EQ(Keys(form.Rows()), (QStringList{S("003"), S("002"), S("001"), S("000")}));
    EXPECT_EQ(form.Rows()[0].cells, (QStringList{S("003"), S("英语组")}));
    hints.clear();
    // Deleting 003 and 002 leaves 000 and 001.
    ASSERT_TRUE(form.Delete({S("003"), S("002")}));
    EXPECT_EQ(doc.current.tables.JiaoyanzuInfo.Count(), 2);
    EXPECT_EQ(hints.back(), 20);
}

}  // namespace
}  // namespace quorvan
