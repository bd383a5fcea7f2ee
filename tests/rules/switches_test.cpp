#include <gtest/gtest.h>

#include "rules/course_check.h"

namespace quorvan {
namespace {

TEST(CourseCheckSwitches, NewCheckerHasEveryRuleOnAndNoDocument) {
    CourseCheck check;
    EXPECT_EQ(check.document, nullptr);
    int32_t block[CourseCheck::kSwitchCount];
    check.GetSwitches(block);
    for (int32_t value : block) EXPECT_EQ(value, 1);
}

TEST(CourseCheckSwitches, BlockIsCopiedInTheDialogOrder) {
    CourseCheck check;
    int32_t block[CourseCheck::kSwitchCount] = {};
    block[0] = 7;   // 科目午别全周节数
    block[11] = 5;  // 检测课程锁定
    block[17] = 3;  // 场地是否可排
    check.SetSwitches(block);
    EXPECT_EQ(check.check_subject_week_wubie_num, 7);
    EXPECT_EQ(check.check_lock, 5);
    EXPECT_EQ(check.check_changdi_kepai, 3);
    EXPECT_EQ(check.check_guding, 0);
    EXPECT_EQ(CourseCheck::SwitchCaption(0), QString::fromUtf8("科目午别全周节数"));
    EXPECT_EQ(CourseCheck::SwitchCaption(16), QString::fromUtf8("检测固定课(一定排)"));
    EXPECT_TRUE(CourseCheck::SwitchCaption(18).isEmpty());
}

}  // namespace
}  // namespace quorvan
