// What the base-record imports tell at the end: their result text always, and the log's path after it
// when refused rows were written to the log.

#include <gtest/gtest.h>

#include <QDir>

#include "exchange/imports/banji_import.h"
#include "exchange/imports/subject_import.h"
#include "exchange/imports/teacher_import.h"
#include "tests/exchange/imports/import_test_util.h"

namespace quorvan {
namespace {

class ImportResultTextTest : public testutil::ImportTest {
  protected:
    void SetUp() override {
        ImportTest::SetUp();
        doc_.AddGradeInfo(0, 0, jgGradeInfo{0, Q("001"), Q("高一"), Q("高一")});
        doc_.AddJiaoyanInfo({1, Q("000"), Q("语文组"), Q("")}, 0);
    }
};

TEST_F(ImportResultTextTest, TheResultTextIsFollowedByTheLogWhenRowsWereRefused) {
    using Import = int (*)(CCourseDoc&, const QString&, Prompt&, Opener&);
    const struct {
        const char* kind;
        Import import;
        QStringList good;     // a row the import adds
        QStringList refused;  // a row it refuses
        const char* tally;    // the result text with the count
        const char* log;
    } cases[] = {
        {"classes",
         ImportBanjiFromExcel,
         {Q(""), Q("高一(1)班"), Q(""), Q("高一")},
         {Q(""), Q(""), Q(""), Q("高一")},
         "共导入:%1个班级",
         "导入班级信息的结果.text"},
        {"subjects",
         ImportSubjectFromExcel,
         {Q(""), Q("语文"), Q(""), Q("正课")},
         {Q(""), Q(""), Q(""), Q("正课")},
         "功导入成功:%1个科目.",
         "导入教师选课的错误信息.text"},
        {"teachers",
         ImportTeacherFromExcel,
         {Q(""), Q("张三"), Q(""), Q("语文组")},
         {Q(""), Q("李四"), Q(""), Q("无此组")},
         "共导入:%1位教师",
         "导入教师选课的错误信息.text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        prompt_.Clear();
        const QString refused = SaveRows(Q("refused.xlsx"), {{Q("ID")}, c.good, c.refused}, 1);
        EXPECT_EQ(c.import(doc_, refused, prompt_, opener_), 0);
        const QString logPath = QDir::toNativeSeparators(LogPathOf(Q(c.log)));
        EXPECT_EQ(prompt_.Texts(),
                  std::vector<QString>{Q(c.tally).arg(0) + Q("\r\n详细信息见日志文件:") + logPath});

        prompt_.Clear();
        const QString good = SaveRows(Q("good.xlsx"), {{Q("ID")}, c.good}, 1);
        EXPECT_GT(c.import(doc_, good, prompt_, opener_), 0);
        EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q(c.tally).arg(1)});
    }
}

// A cell an import quotes in its log is quoted on one line and cut after 40 characters, however long
// the cell: a sheet of 100,000-character cells gives a log of a few lines.
TEST_F(ImportResultTextTest, ALongCellIsQuotedCutOnOneLine) {
    using Import = int (*)(CCourseDoc&, const QString&, Prompt&, Opener&);
    const QString cell = Q("甲\r\n乙") + QString(100000, u'长');
    const QString quoted = Q("甲 乙") + QString(37, u'长') + Q("…");
    const struct {
        const char* kind;
        Import import;
        QStringList row;  // the long cell in the column the import quotes
        const char* log;
        const char* line;  // the log line, before the quoted cell
    } cases[] = {
        {"classes",
         ImportBanjiFromExcel,
         {Q(""), Q("高一(9)班"), Q(""), cell},
         "导入班级信息的结果.text",
         "第2行4列             年级名称不存在:"},
        {"subjects",
         ImportSubjectFromExcel,
         {Q(""), Q("物理"), Q(""), cell},
         "导入教师选课的错误信息.text",
         "第2行4列          无效的科目类别:"},
        {"teachers",
         ImportTeacherFromExcel,
         {Q(""), Q("王五"), Q(""), cell},
         "导入教师选课的错误信息.text",
         "第2行4列          教研组不存在:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString path = SaveRows(Q("long.xlsx"), {{Q("ID")}, c.row}, 1);
        EXPECT_EQ(c.import(doc_, path, prompt_, opener_), 0);
        const QStringList lines = LogLinesOf(Q(c.log));
        ASSERT_EQ(lines.size(), 1) << lines.join(Q("|")).left(500).toStdString();
        EXPECT_TRUE(lines[0].startsWith(Q(c.line) + quoted)) << lines[0].left(500).toStdString();
        EXPECT_LT(LogOf(Q(c.log)).size(), 1024);
    }
}

}  // namespace
}  // namespace quorvan
