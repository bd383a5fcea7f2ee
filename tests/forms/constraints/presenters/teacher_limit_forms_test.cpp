// The teacher limit forms without a window: "设置" over the chosen teachers at every place, one hint per
// kind of change, the hidden evening maximum kept, the teacher list's filters, the values shown and
// the record list's sorting.

#include "forms/constraints/presenters/teacher_limit_forms.h"

#include "tests/forms/constraints/presenters/limit_school.h"

namespace quorvan {
namespace {

using testutil::S;

// Each Make call builds a fresh form of the given kind over the fixture's doc and prompt.
class TeacherLimitFormTest : public testutil::LimitSchoolTest {
  protected:
    std::unique_ptr<TeacherLimitForm> Make(TeacherLimitKind kind) {
        return MakeTeacherLimitForm(kind, doc, prompt);
    }
    // Deliberately not in pinyin order, so any order the forms show is their own.
    const QStringList all{S("003"), S("001"), S("002")};
};

TEST_F(TeacherLimitFormTest, EveryWeekdayWritesOneRecordPerTeacherAndDay) {
    auto form = Make(TeacherLimitKind::kPerDay);
    // Three teachers times two weekdays gives six records, announced with one hint.
    form->Set(all, {{1, 0, 0}, {2, 0, 0}}, {6, 4, 3});
    EXPECT_EQ(hints, std::vector<int>{97});
    const TeacherResDayNumTable& table = doc.current.tables.TeacherResDayNum;
    ASSERT_EQ(table.Count(), 6);
    const jgTeacherResDayNum r = table.GetAt(table.Find(S("002"), 2));
    EXPECT_EQ((std::vector<int>{r.DayNum, r.morNum, r.aftNum, r.eveNum}), (std::vector<int>{6, 4, 3, 0}));
    // A stored evening maximum keeps its record when the shown values are cleared.
    jgTeacherResDayNum evening = r;
    evening.eveNum = 2;
    doc.ModifyTeacherResDayNum(evening, 0);
    hints.clear();
    form->Set(all, {{1, 0, 0}, {2, 0, 0}}, {0, 0, 0});
    // Clearing the shown values deletes five records and modifies the one with an evening value,
    // which keeps it; the delete hint comes before the modify hint.
    EXPECT_EQ(hints, (std::vector<int>{98, 99}));
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table.GetAt(0).eveNum, 2);
    // 李四 (li) comes first in pinyin order.
    EXPECT_EQ(form->ShownValues(all, {2, 0, 0}), (QList<int>{0, 0, 0}));
    // An empty selection gives an empty list, not zeros.
    EXPECT_TRUE(form->ShownValues({}, {2, 0, 0}).isEmpty());
}

TEST_F(TeacherLimitFormTest, ConsecutiveLimitsAddOverwriteAndRemove) {
    auto form = Make(TeacherLimitKind::kConsecutive);
    const TeacherLiangpaiTable& table = doc.current.tables.teacher_res_liangpai;
    struct Step {
        int value;
        int hint;
        int count;
    } steps[] = {{2, 273, 3}, {2, 275, 3}, {120, 275, 3}, {0, 274, 0}};
    for (const Step& step : steps) {
        hints.clear();
        form->Set(all, {{0, 1, 0}}, {step.value});
        EXPECT_EQ(hints, std::vector<int>{step.hint}) << step.value;
        EXPECT_EQ(table.Count(), step.count) << step.value;
        if (step.count) {
            EXPECT_EQ(table.GetAt(0).num, step.value);
        }
    }
    // Only 001 at {0, 2, 0}; ShownValuesOf reads a single teacher and gives 0 where that teacher
    // has no record.
    form->Set({S("001")}, {{0, 2, 0}}, {-1});  // a typed negative number is stored
    EXPECT_EQ(form->ShownValuesOf(S("001"), {0, 2, 0}), QList<int>{-1});
    EXPECT_EQ(form->ShownValuesOf(S("001"), {0, 1, 0}), QList<int>{0});
    EXPECT_TRUE(form->FollowsFocusedTeacher());
}

// perPeriod announces an add and then a delete; perPart announces an add and then a change of its
// own record. These are four distinct hints, all different from the per-day ones.
TEST_F(TeacherLimitFormTest, WeeklyFormsWriteDayZeroAndTheirOwnHints) {
    auto perPeriod = Make(TeacherLimitKind::kWeekPerPeriod);
    perPeriod->Set({S("001"), S("002")}, {{0, 1, 1}}, {3});
    EXPECT_EQ(doc.current.tables.TeacherResWeekKejieNum.GetAt(0).Timeslice, Timeslice(0, 1, 1));
    perPeriod->Set({S("001"), S("002")}, {{0, 1, 1}}, {0});
    auto perPart = Make(TeacherLimitKind::kWeekPerPart);
    perPart->Set({S("001")}, {{0, 2, 0}}, {4});
    perPart->Set({S("001")}, {{0, 2, 0}}, {5});
    EXPECT_EQ(hints, (std::vector<int>{101, 102, 105, 107}));
    // The shown teacher is 李四, the first in pinyin order, who has no record here, so 001's 5 does
    // not show.
    EXPECT_EQ(perPart->ShownValues(all, {0, 2, 0}), QList<int>{0});  // 李四 has none
    EXPECT_EQ(perPart->ShownValues({S("001")}, {0, 2, 0}), QList<int>{5});
    EXPECT_FALSE(perPart->FollowsFocusedTeacher());
}

TEST_F(TeacherLimitFormTest, TeachersFilterByGroupEitherWayAndByTyping) {
    auto form = Make(TeacherLimitKind::kPerDay);
    EXPECT_EQ(PickKeys(form->Teachers(QString(), QString())), (QStringList{S("002"), S("003"), S("001")}));
    EXPECT_EQ(PickKeys(form->Teachers(S("001"), QString())), QStringList{S("003")});  // second group
    // Unlike the pair form, this filter accepts "Z s", so spaces and case do not stop a match; 王
    // matches by name.
    EXPECT_EQ(PickKeys(form->Teachers(QString(), S("Z s"))), QStringList{S("001")});
    EXPECT_EQ(PickKeys(form->Teachers(QString(), S("王"))), QStringList{S("003")});
    const QList<PickItem> groups = form->GroupChoices();
    ASSERT_EQ(groups.size(), 2);
    // 全部 comes first, followed by the school's one research group.
    EXPECT_EQ(groups[0].text, S("全部"));
}

TEST_F(TeacherLimitFormTest, ConsecutiveRowsSortByTheTeacherIdsAsNumbers) {
    doc.AddTeacherInfo({0.0, S("0010"), S("阿明"), S(""), S(""), S(""), S(""), S(""), S("")}, 0);
    doc.AddTeacherInfo({0.0, S("0009"), S("赵六"), S(""), S(""), S(""), S(""), S(""), S("")}, 0);
    auto form = Make(TeacherLimitKind::kConsecutive);
    form->Set({S("0010"), S("0009"), S("001")}, {{0, 1, 0}}, {2});
    form->Refill();
    form->SortBy(0);
    QStringList names;
    for (const FormRow& row : form->Rows()) names << row.cells[0];
    // Consecutive rows order teachers by their ids as numbers: 001 is 1, 0009 is 9 and 0010 is 10.
    EXPECT_EQ(names, (QStringList{S("张三"), S("赵六"), S("阿明")}));
    EXPECT_EQ(form->Rows()[0].cells, (QStringList{S("张三"), S("上午"), S("2")}));

    auto perDay = Make(TeacherLimitKind::kPerDay);  // sorted by the pinyin of the names
    perDay->Set({S("0010"), S("0009"), S("001")}, {{1, 0, 0}}, {1, 0, 0});
    perDay->Refill();
    perDay->SortBy(0);
    names.clear();
    for (const FormRow& row : perDay->Rows()) names << row.cells[0];
    // The per-day form orders by the pinyin of the names: 阿明 (a), 张三 (zhang), 赵六 (zhao).
    EXPECT_EQ(names, (QStringList{S("阿明"), S("张三"), S("赵六")}));
}

TEST_F(TeacherLimitFormTest, RefreshesOnlyOnItsHints) {
    using F = TeacherLimitForm;
    auto perDay = Make(TeacherLimitKind::kPerDay);
    auto perPeriod = Make(TeacherLimitKind::kWeekPerPeriod);
    auto consecutive = Make(TeacherLimitKind::kConsecutive);
    struct Case {
        int hint;
        int day;
        int period;
        int consecutive;
    } cases[] = {{97, F::kShown | F::kRecords, 0, 0},
                 {103, 0, F::kShown | F::kRecords, 0},
                 {274, 0, 0, F::kRecords},
                 {36, F::kPlaces, 0, 0},
                 {29, 0, F::kPlaces, 0},
                 {20, F::kGroups, F::kGroups, F::kGroups | F::kTeachers},
                 {16, F::kTeachers | F::kRecords, F::kTeachers | F::kRecords, F::kTeachers | F::kRecords},
                 {62, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(perDay->RefreshOn(c.hint), c.day) << c.hint;
        EXPECT_EQ(perPeriod->RefreshOn(c.hint), c.period) << c.hint;
        EXPECT_EQ(consecutive->RefreshOn(c.hint), c.consecutive) << c.hint;
    }
}

}  // namespace
}  // namespace quorvan
