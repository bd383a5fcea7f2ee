#pragma once
// A document with a few grades and classes, a scripted prompt, and a record of the hints announced:
// what every presenter test starts from.

#include <gtest/gtest.h>

#include <vector>

#include "document/course_doc.h"
#include "forms/basic/presenters/basic_form.h"
#include "platform/scripted_prompt.h"
#include "tests/model/store_test_util.h"

namespace quorvan::testutil {

class PresenterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadShippedPinyin();
        doc.AddObserver([this](int hint, const void*) { hints.push_back(hint); });
    }
    // Grades 000 初一 and 001 初二 with two classes each; the baseline taken.
    void SmallSchool() {
        doc.AddGradeInfo(1, 0, {2, QStringLiteral("000"), S("初一"), S("初一")});
        doc.AddGradeInfo(1, 0, {2, QStringLiteral("001"), S("初二"), S("初二")});
        doc.CopyWorkingToReference();
        hints.clear();
    }
    static QStringList Keys(const QList<FormRow>& rows) {
        QStringList keys;
        for (const FormRow& row : rows) keys << row.key;
        return keys;
    }

    CCourseDoc doc;
    ScriptedPrompt prompt{PromptAnswer::kYes};
    std::vector<int> hints;
};

}  // namespace quorvan::testutil
