#pragma once
// The small school of the special-course forms with what the limit and exclusion forms need besides:
// weekdays 周一 (day 1) and 周二 (day 2), four morning and three afternoon periods, a research group.

#include "tests/forms/coursekinds/presenters/course_kind_school.h"

namespace quorvan::testutil {

class LimitSchoolTest : public CourseKindSchoolTest {
  protected:
    void SetUp() override {
        CourseKindSchoolTest::SetUp();
        doc.AddXingqiInfo({1, 1, S("周一"), S("一")}, 0);
        doc.AddXingqiInfo({2, 2, S("周二"), S("二")}, 0);
        doc.SetMorNum(4);
        doc.SetAftNum(3);
        doc.AddJiaoyanInfo({1, S("001"), S("语文组"), S("语")}, 0);
        jgTeacherInfo wang = doc.current.tables.TeacherInfo.GetById(S("003"));
        wang.grade = S("001");  // second group
        doc.ModifyTeacherInfo(wang, 0);
        hints.clear();
        prompt.Clear();
    }
};

}  // namespace quorvan::testutil
