// The class teaching hours import: cells with periods add missing pairs and count held ones, cells
// without periods are passed over even under a bad heading, a bad heading or class over a cell with
// periods undoes the whole run and opens the log.

#include "exchange/imports/grade_xuanke_import.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "document/course_doc.h"
#include "platform/scripted_prompt.h"
#include "sheet/sheet_model.h"
#include "test_text.h"
#include "tests/exchange/imports/import_test_util.h"

namespace quorvan {
namespace {

// Classes 00001 and 00002, subjects 001 语文 and 002 数学; 00001 has 语文 4 periods.
class GradeXuankeImportTest : public testutil::ImportTest {
  protected:
    void SetUp() override {
        ImportTest::SetUp();
        AddSubjectsAndClasses();
        doc_.AddGradeXuanke({0.0, 4, Q("00001"), Q("001"), QString()}, 0);
        RecordHints();
    }

    // Row 1: the headings; every further row: a class cell, then cells; "#n" is the number n.
    QString Sheet(const std::vector<QStringList>& rows) { return SaveRows(Q("班级选课表.xlsx"), rows, 1); }
    int Import(const QString& path) { return ImportGradeXuankeFromExcel(doc_, path, prompt_, opener_); }
    QStringList LogLines() const { return LogLinesOf(testutil::kAssignmentLog); }
};

const QString kYuwen = Q("语文\r\n正课\r\n001");
const QString kShuxue = Q("数 学\r\n正课\r\n002");  // blanks typed into a heading are dropped

TEST_F(GradeXuankeImportTest, CellsWithPeriodsAddMissingPairsAndCountHeldOnes) {
    const QString path = Sheet({{Q(""), kYuwen, kShuxue, Q("坏\r\n正课\r\n999")},
                                {Q("初一(1)\r\n00001"), Q("#6"), Q("#2.5"), Q("")},
                                {Q("初一(2)\r\n00002"), Q("3节"), Q("#2.4"), Q("#0")},
                                {Q("初一(2)\r\n00002"), Q("#5"), Q("abc"), Q("#-1")}});
    EXPECT_EQ(Import(path), 5);
    const GradeXuankeTable& hours = doc_.current.tables.GradeXuanke;
    EXPECT_EQ(hours.Get(Q("00001"), Q("001")).num, 4);  // held: kept, counted
    EXPECT_EQ(hours.Get(Q("00001"), Q("002")).num, 3);  // 2.5 rounds up
    EXPECT_EQ(hours.Get(Q("00002"), Q("001")).num, 3);  // leading digits of a text
    EXPECT_EQ(hours.Get(Q("00002"), Q("002")).num, 2);
    EXPECT_EQ(hours.Count(), 4);
    EXPECT_EQ(hints_, std::vector<int>{45});
    // The bad heading is logged for every row but fails nothing: no cell with periods lies under it.
    EXPECT_EQ(LogLines().filter(Q("列            科目不存在;坏")).size(), 3);
    EXPECT_TRUE(opener_.opened.isEmpty());
}

TEST_F(GradeXuankeImportTest, AnUnknownClassOrSubjectOverPeriodsUndoesTheRun) {
    struct Case {
        const char* name;
        std::vector<QStringList> rows;
        QString line;
    } cases[] = {
        {"unknown class",
         {{Q(""), kYuwen, kShuxue},
          {Q("初一(2)\r\n00002"), Q("#2"), Q("")},
          {Q("初三(1)\r\n00301"), Q("#1")}},
         Q("第3行1列            班级不存在;初三(1)")},
        {"full-width blank in an id",
         {{Q(""), kShuxue}, {Q("初一(2)\r\n00002"), Q("#2")}, {Q("初一(1)\r\n0000\u30001"), Q("#1")}},
         Q("第3行1列            班级不存在;初一(1)")},
        {"heading without line breaks",
         {{Q(""), kShuxue, Q("语文")}, {Q("初一(2)\r\n00002"), Q("#2"), Q("#1")}},
         Q("第2行3列            科目不存在;语文")},
    };
    for (const Case& c : cases) {
        hints_.clear();
        opener_.opened.clear();
        EXPECT_EQ(Import(Sheet(c.rows)), 0) << c.name;
        EXPECT_EQ(doc_.current.tables.GradeXuanke.Count(), 1) << c.name;
        EXPECT_EQ(std::count(hints_.begin(), hints_.end(), 45), 0) << c.name;
        EXPECT_TRUE(LogLines().join(Q("|")).contains(c.line))
            << c.name << LogLines().join(Q("|")).toStdString();
        EXPECT_EQ(opener_.opened.size(), 1) << c.name;
    }
}

}  // namespace
}  // namespace quorvan
