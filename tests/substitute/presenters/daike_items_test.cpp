/*
 * Tests for collecting and adding substitution items. Each test works on the fixture school, where
 * 张三 ("001") is absent, with 李四 ("002") and 王五 ("003") as candidates. Choices builds the dialog
 * state from timeslices marked in the absent teacher's grid. CollectDaikeItems turns that state
 * into dated records. AddDaikeCommand runs its checks in a fixed order and stops at the first
 * failure, which it reports through the fixture's prompt; on success it stores the records and
 * announces hint 133. The remaining tests cover the candidate filter, the grid cells and the
 * dialog's box entries.
 */
#include "substitute/presenters/daike_items.h"

#include <gtest/gtest.h>

#include "grids/presenters/cell_texts.h"
#include "test_text.h"
#include "tests/substitute/presenters/daike_school.h"

namespace quorvan {
namespace {

class DaikeItemsTest : public testutil::DaikeSchoolTest {
  protected:
    // 张三 absent on Wednesday of the third week, the cells marked as the grid holds them.
    AddDaikeChoices Choices(QList<Timeslice> marked, QDate date = QDate(2026, 3, 18)) {
        // Each marked cell is taken as DaikeCellLesson reports it for 张三, so a free cell gives a
        // lesson with no id.
        AddDaikeChoices c;
        c.absentTeacher = S("001");
        c.date = date;
        for (const Timeslice& ts : marked) c.markedLessons << DaikeCellLesson(doc, S("001"), ts);
        c.substitute = S("003");
        c.xingzhi = S("000");
        c.yuanyin = S("开会");
        return c;
    }
    // This is the cell text used in the prompt messages that the tests compare against.
    QString Cell(Timeslice ts) const { return doc.current.SchoolInfo.TimesliceText(ts); }
};

TEST_F(DaikeItemsTest, ItemsTakeTheirDatesFromTheChosenWeekAndTheirClassesFromTheLessonKind) {
    // The cells are marked with (1,2,1) first, yet item 0 is (1,1,1). The date comes from the
    // timeslice's weekday within the chosen week, so weekday 1 gives the Monday of week 3.
    const DaikeSet items = CollectDaikeItems(doc, Choices({Timeslice(1, 2, 1), Timeslice(1, 1, 1)}));
    ASSERT_EQ(items.Count(), 2);
    const jgDaike first = items.GetAtByQingjia(0);
    EXPECT_EQ(first.riqi.ToDate(), QDate(2026, 3, 16));
    EXPECT_EQ(first.zhouci, 3);
    EXPECT_EQ(first.ts.Code(), 111);
    EXPECT_EQ(first.banji, S("初一(1)"));
    EXPECT_EQ(first.banjiNum, 1);
    EXPECT_EQ(first.course_type, 1);
    const jgDaike merged = items.GetAtByQingjia(1);
    EXPECT_EQ(merged.banji, S("初一(1),初一(2),初一(3)"));
    EXPECT_EQ(merged.banjiNum, 3);
    EXPECT_EQ(merged.subject, S("数学"));
    EXPECT_EQ(merged.qteacher, S("张三"));

    // The single-week lesson yields an item in an odd week only; a free cell never does.
    EXPECT_EQ(CollectDaikeItems(doc, Choices({Timeslice(2, 1, 1)})).GetAtByQingjia(0).banji,
              S("初一(1),初一(2)"));
    EXPECT_EQ(
        CollectDaikeItems(doc, Choices({Timeslice(2, 1, 1), Timeslice(3, 1, 1)}, QDate(2026, 3, 11))).Count(),
        0);

    // A custom item uses the typed class and subject texts instead of a marked cell. Its timeslice
    // is built from the date's weekday plus part and period, so Wednesday, part 2, period 3 gives
    // code 323.
    AddDaikeChoices custom = Choices({});
    custom.custom = true;
    custom.banjiText = S("初一(1),初一(2)");
    custom.subjectText = S("语文[正课]");
    custom.part = 2;
    custom.period = 3;
    const jgDaike one = CollectDaikeItems(doc, custom).GetAtByQingjia(0);
    EXPECT_EQ(one.ts.Code(), 323);
    // banjiNum counts the comma-separated classes in the text: two here, and 0 once the text is
    // cleared.
    EXPECT_EQ(one.banjiNum, 2);
    EXPECT_EQ(one.course_type, 0);
    EXPECT_EQ(one.riqi.ToDate(), QDate(2026, 3, 18));
    custom.banjiText.clear();
    EXPECT_EQ(CollectDaikeItems(doc, custom).GetAtByQingjia(0).banjiNum, 0);
}

TEST_F(DaikeItemsTest, TheAddCommandRefusesInItsOrderAndAddsOnceAllChecksPass) {
    // This restricts 王五 at (1,1,1) so that the "restricted" case fails. The successful add below
    // gets past it only by turning off kepai.
    doc.AddTeacherResKepai({Timeslice(1, 1, 1), 4, S("003")}, 0);
    // Each case changes one thing in otherwise valid choices. The expected text shows which check
    // refuses first, and every refusal gives exactly one prompt.
    struct Case {
        const char* name;
        std::function<void(AddDaikeChoices&)> change;
        QString text;
    } cases[] = {
        {"no absent teacher", [](AddDaikeChoices& c) { c.absentTeacher.clear(); },
         S("请选择请假(被代课)教师!")},
        {"only a free cell", [this](AddDaikeChoices& c) { c = Choices({Timeslice(3, 1, 1)}); },
         S("当前没有设置代课内容.")},
        {"no substitute", [](AddDaikeChoices& c) { c.substitute.clear(); }, S("请选择代课教师!")},
        {"himself",
         [](AddDaikeChoices& c) {
             c.substitute = S("001");
             c.ignoreLessons = true;
         },
         S("代课教师不能是请假教师本人!")},
        {"no leave type", [](AddDaikeChoices& c) { c.xingzhi.clear(); }, S("请设置请假性质.")},
        {"restricted", [](AddDaikeChoices&) {}, S("您选择的代课教师不可排\r\n") + Cell(Timeslice(1, 1, 1))},
        {"teaching then", [](AddDaikeChoices& c) { c.substitute = S("002"); },
         S("您选择的代课教师已经有代课\r\n2026-03-16 ") + Cell(Timeslice(1, 1, 1))},
    };
    for (const Case& c : cases) {
        AddDaikeChoices choices = Choices({Timeslice(1, 1, 1), Timeslice(1, 2, 1)});
        c.change(choices);
        prompt.Clear();
        EXPECT_FALSE(AddDaikeCommand(doc, prompt, choices)) << c.name;
        ASSERT_EQ(prompt.Texts().size(), 1u) << c.name;
        EXPECT_EQ(prompt.Texts()[0], c.text) << c.name;
    }
    // None of the refusals stored a record or announced a hint.
    EXPECT_EQ(doc.current.tables.Daike.Count(), 0);
    EXPECT_TRUE(hints.empty());

    AddDaikeChoices choices = Choices({Timeslice(1, 1, 1), Timeslice(1, 2, 1)});
    // With kepai off, 王五's restriction is not checked, so all checks pass.
    choices.kepai = false;
    prompt.Clear();
    ASSERT_TRUE(AddDaikeCommand(doc, prompt, choices));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("增加成功!")});
    // Both items are added under a single hint.
    EXPECT_EQ(hints, std::vector<int>{133});
    ASSERT_EQ(doc.current.tables.Daike.Count(), 2);
    const jgDaike added = doc.current.tables.Daike.GetAtByQingjia(1);
    EXPECT_EQ(added.dteacher, S("王五"));
    EXPECT_EQ(added.xingzhi, S("000"));
    EXPECT_EQ(added.yuanyin, S("开会"));

    // The same choices again: the earliest item is already recorded.
    prompt.Clear();
    // Repeating the same choices is refused. The message names the earliest item already stored:
    // 张三, Monday, (1,1,1).
    EXPECT_FALSE(AddDaikeCommand(doc, prompt, choices));
    EXPECT_EQ(prompt.Texts()[0],
              S("您选择的代课项目已经存在\r\n张三 2026-03-16 ") + Cell(Timeslice(1, 1, 1)));

    // Another absent teacher's lesson at that time, covered by 王五 already: refused unless merging.
    AddDaikeChoices other;
    other.absentTeacher = S("002");
    other.date = QDate(2026, 3, 16);
    other.markedLessons << DaikeCellLesson(doc, S("002"), Timeslice(1, 1, 1));
    other.substitute = S("003");
    other.xingzhi = S("001");
    other.kepai = false;
    prompt.Clear();
    EXPECT_FALSE(AddDaikeCommand(doc, prompt, other));
    EXPECT_EQ(prompt.Texts()[0], S("您选择的代课教师已经有代课\r\n2026-03-16 ") + Cell(Timeslice(1, 1, 1)));
    // mergeDaike lets 王五 take a second class at a time he already covers. The prompt is not
    // cleared first, so only the return value is checked.
    other.mergeDaike = true;
    EXPECT_TRUE(AddDaikeCommand(doc, prompt, other));
}

TEST_F(DaikeItemsTest, AnAlternateWeekItemIsFreeForATeacherOfTheOtherWeekSide) {
    jgDaike item;
    item.ts = Timeslice(2, 1, 1);
    // For an alternate-week item, the week number decides which side of the course is due.
    item.course_type = LessonKind::kAlternate;
    // In week 2, an even week, 张三's single-week lesson at (2,1,1) is not due, so he is free.
    item.zhouci = 2;  // double week: 张三's lesson there is single-week
    EXPECT_FALSE(DaikeHasLesson(doc, S("001"), item));
    item.zhouci = 3;
    EXPECT_TRUE(DaikeHasLesson(doc, S("001"), item));
    // An ordinary lesson of 李四 at (1,1,1) makes him busy whatever the week.
    item.ts = Timeslice(1, 1, 1);  // an ordinary lesson is busy in every week
    EXPECT_TRUE(DaikeHasLesson(doc, S("002"), item));
}

TEST_F(DaikeItemsTest, TheCandidateFilterKeepsTeachersOfTheClassWhoAreFree) {
    AddDaikeChoices choices = Choices({Timeslice(1, 1, 1)});
    // 李四 is assigned 初一(1) but teaches then; 王五 teaches the class in the alternate-week course and
    // is free; 张三 is the absent one.
    EXPECT_EQ(FilterSubstitutes(doc, prompt, choices), QStringList{S("003")});
    // Once lessons are ignored, 李四 qualifies. Deleting D01 then leaves 王五 with no link to the
    // class, until the same-class rule is also dropped.
    choices.ignoreLessons = true;
    EXPECT_EQ(FilterSubstitutes(doc, prompt, choices), (QStringList{S("002"), S("003")}));
    doc.DeleteDanshuangke(S("D01"));
    EXPECT_EQ(FilterSubstitutes(doc, prompt, choices), QStringList{S("002")});
    choices.sameClass = false;
    EXPECT_EQ(FilterSubstitutes(doc, prompt, choices), (QStringList{S("002"), S("003")}));
    // The same-group rule leaves only 李四.
    choices.sameGroup = true;
    EXPECT_EQ(FilterSubstitutes(doc, prompt, choices), QStringList{S("002")});
    // A merged item names three classes: no teacher teaches a class of that name.
    choices = Choices({Timeslice(1, 2, 1)});
    choices.ignoreLessons = true;
    EXPECT_EQ(FilterSubstitutes(doc, prompt, choices), QStringList());
    prompt.Clear();
    // With no marked lesson the filter returns nullopt, not an empty list, and asks for content.
    choices.markedLessons.clear();
    EXPECT_EQ(FilterSubstitutes(doc, prompt, choices), std::nullopt);
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("请设置代课内容")});
}

TEST_F(DaikeItemsTest, TheGridShowsEachLessonKindAndHoldsTheLessons) {
    CellRecorder grid;
    FillAddDaikeGrid(grid, doc, S("001"));
    const CellRecorder::Cell ordinary = grid.At(Timeslice(1, 1, 1));
    EXPECT_EQ(ordinary.kind, 1);
    EXPECT_EQ(ordinary.content.block1.text0, S("语文"));
    EXPECT_EQ(ordinary.content.block1.text1, S("一1"));
    EXPECT_EQ(ordinary.content.block1.text2, QString());
    EXPECT_EQ(ordinary.lesson.id, S("00001"));
    const CellRecorder::Cell merged = grid.At(Timeslice(1, 2, 1));
    // The merged cell lists its three classes, each followed by a space.
    EXPECT_EQ(merged.content.block1.text1, S("一1 一2 初一(3) "));
    EXPECT_EQ(merged.lesson.id, S("00013"));
    const CellRecorder::Cell alternate = grid.At(Timeslice(2, 1, 1));
    EXPECT_EQ(alternate.kind, 3);
    EXPECT_EQ(alternate.content.block1.text0, S("语"));
    EXPECT_EQ(alternate.content.block1.text1, S("一1 一2(单)"));
    EXPECT_EQ(alternate.content.block2.text0, QString());
    const CellRecorder::Cell free = grid.At(Timeslice(3, 1, 1));
    EXPECT_EQ(free.kind, 0);
    // A free cell still carries its timeslice, with an empty lesson id, so a mark on it can be
    // turned into choices.
    EXPECT_EQ(free.lesson.ts.Code(), 311);
    EXPECT_TRUE(free.lesson.id.isEmpty());
    EXPECT_EQ(grid.cells.size(), 40);
}

TEST_F(DaikeItemsTest, TheDialogListsFilterAndOrderAsTheBoxesShowThem) {
    // Teachers can be found by the initials of their name's romanization or by a character of the
    // name. A lone "s" matches no one.
    EXPECT_EQ(DaikeTeacherList(doc, QString(), S("Z S")), QStringList{S("001")});
    EXPECT_EQ(DaikeTeacherList(doc, QString(), S("三")), QStringList{S("001")});
    EXPECT_EQ(DaikeTeacherList(doc, QString(), S("s")), QStringList());
    // Filtering by group "02" gives 王五.
    EXPECT_EQ(DaikeTeacherList(doc, S("02"), QString()), QStringList{S("003")});
    QStringList groups;
    for (const BoxEntry& e : DaikeGroupEntries(doc)) groups << e.text;
    EXPECT_EQ(groups, (QStringList{S("全部"), S("语文组"), S("数学组")}));
    QStringList parts;
    for (const BoxEntry& e : DaikePartEntries(doc)) parts << e.text;
    EXPECT_EQ(parts, (QStringList{S("上午"), S("下午")}));
    EXPECT_EQ(DaikePeriodEntries(doc, 1).size(), 4);
    EXPECT_TRUE(DaikePeriodEntries(doc, -1).isEmpty());
    EXPECT_EQ(DaikeSubjectEntries(doc).first().text, S("数学[正课]"));
    EXPECT_EQ(CountCommaItems(S("a,b,c")), 3);
    // Only the ASCII comma separates items, so a full-width comma leaves one item.
    EXPECT_EQ(CountCommaItems(S("a，b")), 1);
}

}  // namespace
}  // namespace quorvan
