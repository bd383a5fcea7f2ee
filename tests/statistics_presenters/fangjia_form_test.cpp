#include "statistics/presenters/fangjia_form.h"

#include <gtest/gtest.h>

#include "platform/scripted_prompt.h"
#include "stats_fixture.h"

namespace quorvan {
namespace {

using namespace statsfixture;

TEST(FangjiaForm, AddsPerPeriodAndClassInTheCycleOfThePickedDateOnce) {
    CCourseDoc doc;
    MakeSchool(doc);
    ScriptedPrompt prompt;
    FangjiaFormPresenter form(doc, prompt);
    int announced = 0;
    doc.AddObserver([&](int hint, const void*) { announced += hint == 137; });
    // Wednesday 2026-03-04 is cycle day 3: a Monday period falls two days earlier, a Friday one two later.
    const QList<Timeslice> periods{{5, 1, 1}, {1, 2, 1}};
    EXPECT_EQ(
        form.Add({Q("10101"), Q("10102"), Q("10103")}, periods, QDate(2026, 3, 4), Q("运动会"), QString()),
        6);
    EXPECT_EQ(announced, 1);
    form.Refill();
    ASSERT_EQ(form.Rows().size(), 6);
    EXPECT_EQ(form.Rows()[0].cells[0], Q("2026-3-2"));
    EXPECT_EQ(form.Rows()[0].cells[2], Q("一班"));
    EXPECT_EQ(form.Rows()[0].cells[3], Q("运动会"));
    EXPECT_EQ(form.Rows()[1].cells[0], Q("2026-3-6"));
    EXPECT_EQ(doc.current.tables.Fangjia.Items()[0].riqi, Day(3, 2));  // midnight

    EXPECT_EQ(form.Add({Q("10101")}, periods, QDate(2026, 3, 4), Q("x"), QString()), 0);  // present already
    EXPECT_EQ(form.Add({}, periods, QDate(2026, 3, 4), Q("x"), QString()), 0);
    EXPECT_EQ(prompt.Texts().back(), Q("请至少选中一个班级."));
    // Before the term start the date is day 0: a period of day 2 lies two days later.
    EXPECT_EQ(form.Add({Q("10101")}, {{2, 1, 1}}, QDate(2026, 2, 1), Q("x"), QString()), 1);

    form.Refill();
    const QString third = form.Rows()[3].cells.join(u'|');
    EXPECT_EQ(form.Delete({Q("0"), Q("1"), Q("2")}), 3);
    EXPECT_EQ(doc.current.tables.Fangjia.Count(), 4);
    form.Refill();
    EXPECT_EQ(form.Rows()[0].cells.join(u'|'), third);
    EXPECT_EQ(form.Delete({}), 0);
}

}  // namespace
}  // namespace quorvan
