// The allowance-kind, period-time and activity-time forms: ids, hours kinds and text sorting; period
// lengths and moves; activity slots for several groups and their keyed boxes.

#include "forms/basic/presenters/jiaoyan_huodong_form.h"
#include "forms/basic/presenters/jintie_form.h"
#include "forms/basic/presenters/kejie_form.h"
#include "tests/forms/basic/presenters/presenter_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

class TimeFormsTest : public testutil::PresenterTest {};

TEST_F(TimeFormsTest, AllowanceKindsCheckTheirIdAndKind) {
    JintieFormPresenter form(doc, prompt);
    // The full name carries a blank that Add strips, as the stored name 超课时 checked below shows;
    // the hours kind starts at -1 and each case sets it.
    JintieEdits edits{S("超 课时"), S("超"), -1, 10.0, 0x112233};
    struct Case {
        int kind;
        bool autoId;
        const char* typed;
        const char* message;
    } refusals[] = {{-1, true, "", "请选择津贴类别!"}, {1, false, " ", "您没有设置津贴ID."}};
    for (const Case& c : refusals) {
        edits.hoursKind = c.kind;
        EXPECT_FALSE(form.Add(edits, c.autoId, S(c.typed)));
        EXPECT_EQ(prompt.Texts().back(), S(c.message));
    }
    edits.hoursKind = 1;
    ASSERT_TRUE(form.Add(edits, false, S("12 34")));  // blanks removed, the first three characters
    EXPECT_EQ(doc.current.tables.jintie_info.GetById(S("123")).name, S("超课时"));
    // The same id typed a second time collides with the record just stored.
    EXPECT_FALSE(form.Add(edits, false, S("123")));
    EXPECT_EQ(prompt.Texts().back(), S("您要添加的津贴ID已经存在了,请另外设置."));
    // 000 is copied into the reference tables and then deleted from the working table, so the
    // automatic id still treats 000 as taken and picks 001.
    doc.AddJintieInfo({1.0, 0, 0, S("000"), S("基本"), S("")}, 0);
    doc.CopyWorkingToReference();
    doc.DeleteJintieInfo(0, doc.current.tables.jintie_info.GetById(S("000")));
    edits.fullName = S("9");
    ASSERT_TRUE(form.Add(edits, true, S("")));
    EXPECT_GE(doc.current.tables.jintie_info.FindById(S("001")), 0);  // 000 is still the baseline's
    // EditsOf reads the record back, and the color given in the edits survives the add.
    EXPECT_EQ(form.EditsOf(S("001")).color, 0x112233);

    // Every column sorts as text: 10.00 before 9.00; the first click on a column sorts descending.
    doc.AddJintieInfo({9.0, 0, 2, S("002"), S("其它"), S("")}, 0);
    // Refill brings the new row 002 into Rows before sorting.
    form.Refill();
    // Column 4 holds amounts with two decimals. As text, "9.00" is greater than "10.00" because
    // '9' is greater than '1', so the first, descending sort puts 9.00 on top and the second click
    // reverses it.
    form.SortBy(4);
    EXPECT_EQ(form.Rows().first().cells[4], S("9.00"));
    form.SortBy(4);
    EXPECT_EQ(form.Rows().first().cells[4], S("10.00"));
}

TEST_F(TimeFormsTest, PeriodLengthsAndMoves) {
    struct Case {
        int h1, m1, h2, m2, minutes;
    } lengths[] = {{8, 0, 8, 45, 45}, {23, 30, 0, 15, -1395}, {10, 0, 10, 0, 0}};
    for (const Case& c : lengths) {
        EXPECT_EQ(KejieFormPresenter::LengthMinutes(KejieFormPresenter::ClockTime(c.h1, c.m1),
                                                    KejieFormPresenter::ClockTime(c.h2, c.m2)),
                  c.minutes);
    }
    KejieFormPresenter form(doc, prompt);
    // SetPart has not been called yet, so the add fails before any period is checked.
    EXPECT_FALSE(form.Add(1, S("x"), {}, {}));  // no part of day: nothing
    form.SetPart(1);
    ASSERT_TRUE(
        form.Add(1, S("第一节"), KejieFormPresenter::ClockTime(0, 10), KejieFormPresenter::ClockTime(0, 55)));
    // Period number 1 already exists in part 1, so the add is refused whatever its name and times.
    EXPECT_FALSE(form.Add(1, S("again"), {}, {}));
    EXPECT_EQ(prompt.Texts().back(), S("您要添加的课节已经存在."));
    form.SetPart(2);
    // The same number 1 is accepted in part 2, so period numbers only clash within a part.
    ASSERT_TRUE(
        form.Add(1, S("下午"), KejieFormPresenter::ClockTime(14, 0), KejieFormPresenter::ClockTime(14, 45)));
    form.SetPart(1);
    // 361 minutes is refused. With 30, both times of part 1 move earlier and wrap past midnight:
    // 00:10 becomes 23:40 and 00:55 becomes 00:25, while the row still reads 45 minutes.
    EXPECT_FALSE(form.Shift(361, true));
    EXPECT_EQ(prompt.Texts().back(), S("您设置的提前量有误,数值太大了."));
    ASSERT_TRUE(form.Shift(30, true));
    form.Refill();
    // Rows shows only the selected part, so the afternoon period is absent.
    ASSERT_EQ(form.Rows().size(), 1);
    EXPECT_EQ(form.Rows()[0].cells, (QStringList{S("1"), S("第一节"), S("23:40"), S("00:25"), S("45 分钟")}));
    // Hints are cleared so that only the delete's hint is seen; the empty selection is refused and
    // still sends one hint.
    hints.clear();
    form.Delete({});
    EXPECT_EQ(prompt.Texts().back(), S("请再列表中选中一个项目."));
    EXPECT_EQ(hints, std::vector<int>{241});
    form.Delete({S("1")});
    EXPECT_EQ(doc.current.tables.kejie_info.Count(), 1);  // the afternoon's stays
}

TEST_F(TimeFormsTest, ActivitySlotsForSeveralGroups) {
    // Four morning and three afternoon periods; PeriodBox(2) lists the three afternoon ones.
    doc.SetMorNum(4);
    doc.SetAftNum(3);
    jgXingqiInfo monday;
    // tian 2 is the id the weekday box shows, and the day every case below uses.
    monday.tian = 2;
    monday.xuhao = 1;
    monday.quancheng = S("星期一");
    doc.AddXingqiInfo(monday, 0);
    // Each group is inserted at position 0, so the last one, 002, heads GroupList.
    for (const char* id : {"000", "001", "002"}) doc.AddJiaoyanInfo({1, S(id), S(id), S("")}, 0);
    JiaoyanHuodongFormPresenter form(doc, prompt);
    EXPECT_EQ(form.PartBox().size(), 2);
    EXPECT_EQ(form.PartBox()[0].text, S("上午"));
    EXPECT_EQ(form.PeriodBox(2).size(), 3);
    EXPECT_EQ(form.GroupList().first().id, S("002"));
    EXPECT_EQ(form.WeekdayBox().first().id, S("2"));
    struct Case {
        QStringList groups;
        int day, part, period;
        const char* message;
    } refusals[] = {{{}, 2, 1, 1, "请至少选择一个教研组."},
                    {{S("000")}, -1, 1, 1, "请选择星期."},
                    {{S("000")}, 5, 1, 1, "获取星期失败"},
                    {{S("000")}, 2, -1, 1, "请选择午别."},
                    {{S("000")}, 2, 1, -1, "请选择课节."}};
    for (const Case& c : refusals) {
        EXPECT_FALSE(form.Add(c.groups, c.day, c.part, c.period, S("教研")));
        EXPECT_EQ(prompt.Texts().back(), S(c.message));
    }
    hints.clear();
    // The groups are given out of order. The add stores one record per group and sends a single
    // hint for the whole batch.
    ASSERT_TRUE(form.Add({S("002"), S("000"), S("001")}, 2, 2, 1, S("教研活动")));
    EXPECT_EQ(doc.current.tables.jiaoyan_huodong_ts.Count(), 3);
    EXPECT_EQ(hints, std::vector<int>{281});
    // 000 already holds that slot, so its record keeps the first title, yet Add still reports
    // success.
    ASSERT_TRUE(form.Add({S("000")}, 2, 2, 1, S("另一个")));  // held already: unchanged
    EXPECT_EQ(doc.current.tables.jiaoyan_huodong_ts.Items().first().title, S("教研活动"));
    form.Refill();
    // Rows are deleted by their keys; deleting two of the three leaves one.
    form.Delete({form.Rows()[0].key, form.Rows()[2].key});
    EXPECT_EQ(doc.current.tables.jiaoyan_huodong_ts.Count(), 1);
    EXPECT_TRUE(form.RefillsBoxesOn(20));
    EXPECT_TRUE(form.RefillsBoxesOn(35));
}

}  // namespace
}  // namespace quorvan
