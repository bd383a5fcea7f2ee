/*
 * Checks the per-head range form. Add gives the next three-digit id unused in both the working and
 * the reference copy. Rows come in descending order with the range as "lo ─ hi" and a two-decimal
 * factor. Modify needs exactly one key, and Delete acts only after the confirmation prompt is
 * answered yes.
 */
#include "statistics/presenters/rentoufei_fanwei_form.h"

#include <gtest/gtest.h>

#include "document/course_doc.h"
#include "platform/scripted_prompt.h"
#include "test_text.h"

namespace quorvan {
namespace {

TEST(RentoufeiFanweiForm, IdsFreeInBothCopiesRowsDescendingAndDeleteAfterTheWarning) {
    CCourseDoc doc;
    ScriptedPrompt prompt;
    RentoufeiFanweiFormPresenter form(doc, prompt);
    EXPECT_EQ(form.Add(1, 30, 1.0), Q("000"));
    EXPECT_EQ(form.Add(31, 45, 1.234), Q("001"));
    EXPECT_EQ(form.Add(46, 60, 2), Q("002"));
    doc.CopyWorkingToReference();
    prompt.Queue(PromptAnswer::kYes);
    ASSERT_TRUE(form.Delete({Q("001")}));
    EXPECT_EQ(prompt.Texts().back(), Q("确定要删除选中数据吗?"));
    EXPECT_EQ(form.Add(61, 90, 3), Q("003"));  // 001 is still in the baseline

    form.Refill();
    ASSERT_EQ(form.Rows().size(), 3);
    EXPECT_EQ(form.Rows()[0].cells, (QStringList{Q("003"), Q("61 ─ 90"), Q("3.00")}));
    EXPECT_EQ(form.Rows()[2].key, Q("000"));
    EXPECT_EQ(form.RangeOf(Q("000")).max_renshu, 30);

    ASSERT_TRUE(form.Modify({Q("002")}, 46, 59, 2.5));
    EXPECT_EQ(GetRentoufeiXishu(doc.current.tables.rentoufei_fanwei, 59), 2.5);
    // Modify refuses both no key and more than one key.
    EXPECT_FALSE(form.Modify({}, 1, 2, 3));
    EXPECT_FALSE(form.Modify({Q("000"), Q("002")}, 1, 2, 3));

    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.Delete({Q("000"), Q("002")}));
    EXPECT_EQ(doc.current.tables.rentoufei_fanwei.Count(), 3);
    prompt.Queue(PromptAnswer::kYes);
    EXPECT_TRUE(form.Delete({Q("000"), Q("002")}));
    EXPECT_EQ(doc.current.tables.rentoufei_fanwei.Count(), 1);
}

}  // namespace
}  // namespace quorvan
