// The examination exchange sheets whose headers name an item or a room ("name, line break, id") come
// back after LibreOffice Calc opened and saved them unchanged (it keeps the LF and drops the CR of a
// CR LF). The saved copies are under tests/data/saved_by_calc; make-fixture-sheets writes the exports
// they were made from.

#include <gtest/gtest.h>

#include <functional>

#include "exams/presenters/kaochang_banji_form.h"
#include "exams/presenters/xiangmu_kaochang_form.h"
#include "exams/presenters/xiangmu_teacher_form.h"
#include "quorvan_test_paths.h"
#include "tests/exams/presenters/exam_test_school.h"
#include "tools/fixture_sheets/fixture_schools.h"

namespace quorvan {
namespace {

// The small examination with both classes seated in room 001 and 张三 and 李四 invigilating item 001,
// 李四 item 003.
class SavedExamSheetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FillExamSchool(doc);
        ASSERT_TRUE(SeatAndInvigilate(doc, prompt));
        prompt.Clear();
    }

    CCourseDoc doc;
    ScriptedPrompt prompt{PromptAnswer::kYes};
};

struct ExamSheet {
    const char* file;
    std::function<int(CCourseDoc&, Prompt&, const QString&)> import;
    int held;  // the pairs of the sheet, every one already held
};

const ExamSheet kExamSheets[] = {
    {"item-rooms.xlsx",
     [](CCourseDoc& d, Prompt& p, const QString& f) { return XiangmuKaochangFormPresenter(d, p).Import(f); },
     3},
    {"room-classes.xlsx",
     [](CCourseDoc& d, Prompt& p, const QString& f) { return KaochangBanjiFormPresenter(d, p).Import(f); },
     2},
    {"item-teachers.xlsx",
     [](CCourseDoc& d, Prompt& p, const QString& f) {
         return XiangmuTeacherFormPresenter(d, p).ImportGrid(f);
     },
     3},
    {"item-teacher-lists.xlsx",
     [](CCourseDoc& d, Prompt& p, const QString& f) {
         return XiangmuTeacherFormPresenter(d, p).ImportLists(f);
     },
     3},
};

// Read back into the school they came from, every pair of a saved copy is found held: each header's id
// was read.
TEST_F(SavedExamSheetsTest, SavedCopiesReadEveryPairBack) {
    for (const ExamSheet& s : kExamSheets) {
        SCOPED_TRACE(s.file);
        prompt.Clear();
        const QString path = QStringLiteral(QUORVAN_TEST_DATA "/saved_by_calc/") + QString::fromUtf8(s.file);
        EXPECT_EQ(s.import(doc, prompt, path), 0);
        ASSERT_FALSE(prompt.Texts().empty());
        EXPECT_EQ(prompt.Texts().back(), QStringLiteral("共导入成功0 条,\r\n有%1条已有").arg(s.held));
    }
}

}  // namespace
}  // namespace quorvan
