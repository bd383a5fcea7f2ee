/*
 * Exercises the combined-course exchange as a round trip. A course is added to the document,
 * exported into the data folder's exports, deleted, then imported from the exported file, once
 * with the flag off and once with it on. A file that does not exist must be refused with its path
 * in the message. The fixture points QUORVAN_HOME at a temporary directory before the school is
 * built, and the recording opener collects each path the exchange opens.
 */
#include "forms/coursekinds/presenters/course_exchange.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/paths.h"
#include "tests/exchange/imports/import_test_util.h"
#include "tests/forms/coursekinds/presenters/course_kind_school.h"

namespace quorvan {
namespace {

class CourseExchangeTest : public testutil::CourseKindSchoolTest {
  protected:
    void SetUp() override {
        // Set before the base SetUp, so that DataFolder and the exported workbooks resolve inside
        // the temporary directory.
        qputenv("QUORVAN_HOME", home.path().toUtf8());
        CourseKindSchoolTest::SetUp();
    }
    QTemporaryDir home;
    testutil::RecordingOpener opener;
};

// "导 出" saves the courses under exports and opens the workbook; "导 入" of that file brings them back
// with the form's message; a file that is not there is named.
TEST_F(CourseExchangeTest, ExportThenImportThroughTheFormsButtons) {
    jgzuheke course;
    course.id = S("0004");
    course.num = 1;
    course.banji = {{S("00001"), QString()}};
    course.kecheng = {{10, S("001"), S("001"), QString(), QString(), QString()},
                      {12, S("002"), S("002"), QString(), S("000"), QString()}};
    doc.AddZuheke(0, course);
    CourseExchange exchange(doc, prompt, CourseKindSheet::kZuheke);
    EXPECT_EQ(exchange.ImportTitle(), S("导入教师选课"));
    EXPECT_EQ(exchange.ImportFileName(), S("教师选课表.xls"));
    for (bool ticked : {false, true}) {
        SCOPED_TRACE(ticked);
        opener.opened.clear();
        prompt.Clear();
        ASSERT_TRUE(exchange.Export(ticked, opener));
        ASSERT_EQ(opener.opened.size(), 1);
        EXPECT_TRUE(opener.opened.front().startsWith(DataFolder() + S("/exports/组合课-")));
        // Deletes the stored course by the first stored id, so the import alone must bring a
        // course back. It is then looked up under id 0000, not the 0004 it was added with.
        ASSERT_TRUE(doc.DeleteZuheke(0, jgzuheke{0, doc.current.tables.zuheke.Ids().front().id, {}, {}}));
        EXPECT_TRUE(exchange.Import(opener.opened.front(), ticked, opener));
        EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("恭喜您,导入组合课成功!")});
        EXPECT_EQ(GetCombinedCourse(doc.current.tables.zuheke, S("0000")).kecheng.size(), 2);
    }
    prompt.Clear();
    const QString missing = home.filePath(S("无.xlsx"));
    EXPECT_FALSE(exchange.Import(missing, false, opener));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{missing + S(" 不存在!")});
}

}  // namespace
}  // namespace quorvan
