#pragma once
// A small school for the special-course forms, the hints it announces and a scripted prompt.

#include "document/course_doc.h"
#include "forms/coursekinds/presenters/course_picks.h"
#include "tests/forms/basic/presenters/presenter_test_util.h"
#include "tools/fixture_sheets/fixture_schools.h"

namespace quorvan::testutil {

// The school of FillCourseKindSchool: grade 000 with classes 00001 and 00002; subjects 001 语文, 002 数学
// (regular), 003 自习 (self-study), 004 早读 (morning reading); teachers 001 张三, 002 李四, 003 王五;
// room kind 000 实验室; some periods of each class.
class CourseKindSchoolTest : public PresenterTest {
  protected:
    void SetUp() override {
        PresenterTest::SetUp();
        FillCourseKindSchool(doc);
        hints.clear();
    }
    static QStringList PickKeys(const QList<PickItem>& items) {
        QStringList keys;
        for (const PickItem& item : items) keys << item.key;
        return keys;
    }
    void Hours(const QString& banji, const QString& subject, int num) {
        doc.AddGradeXuanke({0.0, num, banji, subject, QString()}, 0);
    }
};

}  // namespace quorvan::testutil
