// The daily schedule form without a window: durations, inserting before and after the selected item,
// modifying, deleting with renumbering, and shifting a part of the day.

#include "forms/basic/presenters/zuoxi_form.h"

#include "tests/forms/basic/presenters/presenter_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Times fall on one fixed day unless day is given, so a duration can reach into the next day.
OleDate At(int hour, int minute, int day = 16) { return OleDate::FromDate(2026, 12, day, hour, minute); }

class ZuoxiFormTest : public testutil::PresenterTest {
  protected:
    // Morning items 0 早读, 1 第一节, 2 第二节.
    void SetUp() override {
        PresenterTest::SetUp();
        const char* names[] = {"早读", "第一节", "第二节"};
        // The items start at 7:00, 8:00 and 9:00 and each runs 45 minutes. All are in part 1 and
        // are numbered 0 to 2 by i.
        for (int i = 0; i < 3; ++i) doc.AddZuoxiShijian({At(7 + i, 0), At(7 + i, 45), 1, i, S(names[i])}, 0);
        // Hints from the setup adds are cleared, so each test sees only its own.
        hints.clear();
    }
    QStringList Names(int half) const {
        QStringList names;
        for (const FormRow& row : form.Rows(half)) names << row.cells[0];
        return names;
    }
    ZuoxiForm form{doc, prompt};
};

TEST_F(ZuoxiFormTest, DurationsDropWholeDays) {
    EXPECT_EQ(ZuoxiMinutes(At(8, 0), At(8, 45)), 45);
    // An end before the start gives -1. An end on the next day at 8:05 gives 5, because the whole
    // day is dropped.
    EXPECT_EQ(ZuoxiMinutes(At(8, 1), At(8, 0)), -1);
    EXPECT_EQ(ZuoxiMinutes(At(8, 0), At(8, 5, 17)), 5);
    // The month and the day are zero-padded to two digits.
    EXPECT_EQ(ZuoxiEffectiveText(QDate(2026, 3, 1)), S("2026年03月01日 起执行"));
    EXPECT_EQ(form.Rows(1)[1].cells, (QStringList{S("第一节"), S("08:00"), S("08:45"), S("45 分钟")}));
    EXPECT_TRUE(form.Rows(0).isEmpty());
    EXPECT_TRUE(form.Rows(2).isEmpty());
}

TEST_F(ZuoxiFormTest, InsertBeforeOrAfterTheSelectedItem) {
    // Part 0 is refused, and so is an empty item name.
    EXPECT_FALSE(form.Insert(0, S("课间"), At(9, 0), At(9, 10), QString(), true));
    EXPECT_FALSE(form.Insert(1, QString(), At(9, 0), At(9, 10), QString(), true));
    ASSERT_TRUE(form.Insert(1, S("前"), At(9, 0), At(9, 10), S("1"), true));
    EXPECT_EQ(Names(1), (QStringList{S("早读"), S("前"), S("第一节"), S("第二节")}));
    // After the first insert the items are renumbered, so key "2" is now 第一节, and "后" lands right
    // after it.
    ASSERT_TRUE(form.Insert(1, S("后"), At(9, 0), At(9, 10), S("2"), false));
    EXPECT_EQ(Names(1), (QStringList{S("早读"), S("前"), S("第一节"), S("后"), S("第二节")}));
    // The afternoon part is empty and nothing is selected, so each item is appended; the second
    // one takes key "1".
    ASSERT_TRUE(form.Insert(2, S("午一"), At(14, 0), At(14, 45), QString(), false));
    ASSERT_TRUE(form.Insert(2, S("午二"), At(15, 0), At(15, 45), QString(), false));
    EXPECT_EQ(form.ItemOf(2, S("1")).xiangmu, S("午二"));
    EXPECT_EQ(hints.back(), 149);
}

TEST_F(ZuoxiFormTest, ModifyDeleteAndShift) {
    // Both commands are refused without a selection, and their two prompts differ in wording.
    EXPECT_FALSE(form.Modify(1, S("新"), At(8, 0), At(8, 40), QString()));
    EXPECT_FALSE(form.Delete(1, QString()));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{S("请在列表中选中一个项目."), S("请再列表中选中一个项目.")}));
    EXPECT_EQ(hints, std::vector<int>{149});  // the refusal of delete still refreshes

    ASSERT_TRUE(form.Modify(1, S("第1节"), At(8, 0), At(8, 40), S("1")));
    EXPECT_EQ(form.ItemOf(1, S("1")).xiangmu, S("第1节"));
    EXPECT_EQ(form.Rows(1)[1].cells[3], S("40 分钟"));

    // Deleting key "0" renumbers the rest, so 第二节 moves from key "2" to key "1".
    ASSERT_TRUE(form.Delete(1, S("0")));
    EXPECT_EQ(Names(1), (QStringList{S("第1节"), S("第二节")}));
    EXPECT_EQ(form.ItemOf(1, S("1")).xiangmu, S("第二节"));

    prompt.Clear();
    // Both -361 and 361 are refused, each with its own prompt.
    EXPECT_FALSE(form.Shift(1, -361));
    EXPECT_FALSE(form.Shift(1, 361));
    EXPECT_EQ(prompt.Texts().size(), 2u);
    hints.clear();
    // Minus 10 moves every part-1 item: 第1节 starts at 07:50 instead of 08:00, and 第二节 ends at
    // 09:35 instead of 09:45.
    ASSERT_TRUE(form.Shift(1, -10));
    EXPECT_EQ(form.Rows(1)[0].cells[1], S("07:50"));
    EXPECT_EQ(form.Rows(1)[1].cells[2], S("09:35"));
    EXPECT_EQ(hints, std::vector<int>{151});
    // 360 is accepted, so the limit is inclusive: 07:50 plus six hours gives 13:50.
    ASSERT_TRUE(form.Shift(1, 360));
    EXPECT_EQ(form.Rows(1)[0].cells[1], S("13:50"));
}

}  // namespace
}  // namespace quorvan
