// The class-pair and teacher-pair exclusion forms without a window: "增加" with its refusals in order
// (a pair held in either order refused), the part-of-day and period choices, the rows in key order and
// the delete with one hint.

#include "forms/constraints/presenters/pair_exclusion_form.h"

#include "tests/forms/constraints/presenters/limit_school.h"

namespace quorvan {
namespace {

using testutil::S;

// Both forms share the fixture's doc and prompt. They are built as members, before SetUp fills the
// school, so what they show depends on the calls made after SetUp.
class PairExclusionFormTest : public testutil::LimitSchoolTest {
  protected:
    PairExclusionForm classes{PairExclusionForm::Members::kClasses, doc, prompt};
    PairExclusionForm teachers{PairExclusionForm::Members::kTeachers, doc, prompt};
};

// Each case fails exactly one check, and only the first failing check prompts. The same-class case
// also lacks a part and a period, yet it is answered with the different-class text, so that check
// runs before the part and period checks.
TEST_F(PairExclusionFormTest, AddRefusesInOrderAndAPairInEitherOrder) {
    struct Case {
        const char* first;
        const char* second;
        int part;
        int period;
        const char* text;
    } cases[] = {
        {"", "00002", 1, 4, "请选择班级1."},
        {"00001", "", 1, 4, "请选择班级2."},
        {"00001", "00001", -1, -1, "请选择两个不同的班级."},
        {"00001", "00002", -1, 4, "请选择午别."},
        {"00001", "00002", 1, -1, "请选择课节."},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        EXPECT_FALSE(classes.Add(S(c.first), S(c.second), c.part, c.period)) << c.text;
        EXPECT_EQ(prompt.Texts(), std::vector<QString>{S(c.text)});
    }
    // No refused Add announces anything.
    EXPECT_TRUE(hints.empty());

    prompt.Clear();
    ASSERT_TRUE(classes.Add(S("00001"), S("00002"), 1, 4));
    EXPECT_EQ(hints, std::vector<int>{288});
    // Part 1 and period 4 are stored as Timeslice(0, 4, 1), with day 0.
    EXPECT_TRUE(doc.current.tables.banji_res_huchi.Contains(S("00001"), S("00002"), Timeslice(0, 4, 1)));
    // The reversed pair at the same place counts as the same record; at period 3 it is new, which
    // gives two records.
    EXPECT_FALSE(classes.Add(S("00002"), S("00001"), 1, 4));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("您要添加的项目已经存在!!")});
    EXPECT_TRUE(classes.Add(S("00002"), S("00001"), 1, 3));
    EXPECT_EQ(doc.current.tables.banji_res_huchi.Count(), 2);

    prompt.Clear();
    // The teacher form uses its own wording for the same refusal and announces its own hint on
    // success.
    EXPECT_FALSE(teachers.Add(S("001"), S("001"), 1, 1));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("请选择两个不同的教师.")});
    hints.clear();
    ASSERT_TRUE(teachers.Add(S("002"), S("001"), 2, 1));
    EXPECT_EQ(hints, std::vector<int>{109});
}

TEST_F(PairExclusionFormTest, RowsFollowTheKeysAndDeleteAnnouncesOnce) {
    ASSERT_TRUE(classes.Add(S("00002"), S("00001"), 2, 1));
    ASSERT_TRUE(classes.Add(S("00001"), S("00002"), 1, 4));
    ASSERT_TRUE(classes.Add(S("00001"), S("00002"), 1, 2));
    // Added directly to the document, so none of Add's checks apply; its row still shows, with an
    // empty second name.
    doc.AddBanjiResHuchi({Timeslice(0, 1, 1), S("00001"), S("09999")}, 0);  // a class that is gone
    classes.Refill();
    QStringList shown;
    for (const FormRow& row : classes.Rows()) shown << row.cells.join(u'|');
    EXPECT_EQ(shown, (QStringList{S("初一(1)班|初一(2)班|上午|2"), S("初一(1)班|初一(2)班|上午|4"),
                                  S("初一(1)班||上午|1"), S("初一(2)班|初一(1)班|下午|1")}));
    hints.clear();
    EXPECT_FALSE(classes.DeleteRows({}));
    EXPECT_EQ(prompt.Texts().back(), S("请在列表中至少选中一条记录!"));
    // Three rows deleted at once announce one hint; the 上午 4 row is the one left.
    EXPECT_TRUE(classes.DeleteRows({classes.Rows()[0].key, classes.Rows()[2].key, classes.Rows()[3].key}));
    EXPECT_EQ(hints, std::vector<int>{288});
    EXPECT_EQ(doc.current.tables.banji_res_huchi.Count(), 1);

    ASSERT_TRUE(teachers.Add(S("001"), S("002"), 1, 1));
    teachers.Refill();
    hints.clear();
    EXPECT_TRUE(teachers.DeleteRows({teachers.Rows()[0].key}));
    EXPECT_EQ(hints, std::vector<int>{110});
    // Each form reloads its records only on its own hints; other hints reach the filter or member
    // lists, or nothing.
    EXPECT_EQ(teachers.RefreshOn(110), PairExclusionForm::kRecords);
    EXPECT_EQ(classes.RefreshOn(288), PairExclusionForm::kRecords);
    EXPECT_EQ(classes.RefreshOn(110), 0);
    EXPECT_EQ(classes.RefreshOn(6), PairExclusionForm::kFilters);
    EXPECT_EQ(teachers.RefreshOn(17), PairExclusionForm::kMembers);
}

TEST_F(PairExclusionFormTest, PlacesFollowTheSchoolAndMembersTheirFilters) {
    QStringList parts;
    for (const auto& [text, part] : classes.PartChoices()) parts << text;
    EXPECT_EQ(parts, (QStringList{S("上午"), S("下午")}));  // no morning reading, no evening
    // Three afternoon periods, from the school's SetAftNum(3); part 3 does not exist, so it gives
    // no periods.
    const auto afternoon = classes.PeriodChoices(2);
    ASSERT_EQ(afternoon.size(), 3);
    EXPECT_EQ(afternoon.first(), (std::pair<QString, int>{S("第1节"), 1}));
    EXPECT_TRUE(classes.PeriodChoices(3).isEmpty());
    EXPECT_EQ(PickKeys(classes.MemberPicks(S("000"), QString())), (QStringList{S("00001"), S("00002")}));
    EXPECT_TRUE(classes.MemberPicks(S("001"), QString()).isEmpty());
    EXPECT_EQ(PickKeys(teachers.MemberPicks(QString(), S("zs"))), QStringList{S("001")});
    // Teacher 003 was moved to group 001 in the school's SetUp, so it is the only member of that
    // group.
    EXPECT_EQ(PickKeys(teachers.MemberPicks(S("001"), QString())), QStringList{S("003")});
    // One choice per class grade filter of the small school.
    EXPECT_EQ(classes.FilterChoices().size(), 2);
}

// The teacher pair form filters by pinyin initials only, compared with the text as typed; the shared
// teacher filter of the other forms also passes a name holding the text.
TEST_F(PairExclusionFormTest, TypedTeacherFilterMatchesInitialsOnly) {
    // In the pair form, the typed text must be a lowercase prefix of the initials ("z" matches,
    // "ZS" and 张 do not). The shared filter also accepts a character of the name.
    struct Case {
        const char* typed;
        QStringList pair;    // the pair form's teachers
        QStringList shared;  // the shared filter, initials or name
    } cases[] = {
        {"", {S("002"), S("003"), S("001")}, {S("002"), S("003"), S("001")}},
        {"zs", {S("001")}, {S("001")}},
        {"z", {S("001")}, {S("001")}},
        {"张", {}, {S("001")}},
        {"三", {}, {S("001")}},
        {"ZS", {}, {}},
        {"zsx", {}, {}},  // initials shorter than the filter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickKeys(teachers.MemberPicks(QString(), S(c.typed))), c.pair) << c.typed;
        EXPECT_EQ(PickKeys(GroupTeacherPicks(doc, QString(), S(c.typed))), c.shared) << c.typed;
    }
}

}  // namespace
}  // namespace quorvan
