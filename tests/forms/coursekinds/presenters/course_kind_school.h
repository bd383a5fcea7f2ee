#pragma once
// A small school for the special-course forms, the hints it announces and a scripted prompt.

#include "document/course_doc.h"
#include "forms/coursekinds/presenters/course_picks.h"
#include "tests/forms/basic/presenters/presenter_test_util.h"

namespace quorvan::testutil {

// Grade 000 with classes 00001 and 00002; subjects 001 语文, 002 数学 (regular), 003 自习 (self-study),
// 004 早读 (morning reading); teachers 001 张三, 002 李四, 003 王五; room kind 000 实验室.
class CourseKindSchoolTest : public PresenterTest {
  protected:
    void SetUp() override {
        PresenterTest::SetUp();
        doc.AddGradeInfo(1, 0, {2, S("000"), S("初一"), S("初一")});
        doc.AddSubjectInfo({0.0, 1, S("001"), S("语文"), S("语")}, 0);
        doc.AddSubjectInfo({0.0, 1, S("002"), S("数学"), S("数")}, 0);
        doc.AddSubjectInfo({0.0, 4, S("003"), S("自习"), S("")}, 0);
        doc.AddSubjectInfo({0.0, 2, S("004"), S("早读"), S("")}, 0);
        doc.AddTeacherInfo({0.0, S("001"), S("张三"), S(""), S(""), S(""), S(""), S(""), S("")}, 0);
        doc.AddTeacherInfo({0.0, S("002"), S("李四"), S(""), S(""), S(""), S(""), S(""), S("")}, 0);
        doc.AddTeacherInfo({0.0, S("003"), S("王五"), S(""), S(""), S(""), S(""), S(""), S("")}, 0);
        doc.AddJiaoshiInfo({1, S("000"), S("实验室"), S("实")}, 0);
        doc.AddBanjiInfo(1, 0, {S("00001"), S("初一(1)"), S("一1"), S(""), 40, S("000")});
        doc.AddBanjiInfo(1, 0, {S("00002"), S("初一(2)"), S(""), S(""), 40, S("000")});
        Hours(S("00001"), S("001"), 4);
        Hours(S("00001"), S("002"), 3);
        Hours(S("00001"), S("003"), 2);
        Hours(S("00002"), S("001"), 2);
        Hours(S("00002"), S("002"), 0);
        Hours(S("00002"), S("003"), 2);
        doc.CopyWorkingToReference();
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
