// The teacher assignment import: every filled cell takes all the periods left, held triples count
// apart, and a filled cell that cannot be taken undoes the run and opens its log; heading lines alone
// fail nothing.

#include "exchange/imports/teacher_xuanke_import.h"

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

// Classes 00001 and 00002 with 语文 (4 and 2 periods) and 数学 (00001 only, 3); teachers 张三 and 李四.
class TeacherXuankeImportTest : public testutil::ImportTest {
  protected:
    void SetUp() override {
        ImportTest::SetUp();
        AddSubjectsAndClasses();
        doc_.AddTeacherInfo({0.0, Q("001"), Q("张三"), Q(""), Q(""), Q(""), Q(""), Q(""), Q("")}, 0);
        doc_.AddTeacherInfo({0.0, Q("002"), Q("李四"), Q(""), Q(""), Q(""), Q(""), Q(""), Q("")}, 0);
        doc_.AddGradeXuanke({0.0, 4, Q("00001"), Q("001"), QString()}, 0);
        doc_.AddGradeXuanke({0.0, 2, Q("00002"), Q("001"), QString()}, 0);
        doc_.AddGradeXuanke({0.0, 3, Q("00001"), Q("002"), QString()}, 0);
        RecordHints();
    }
    QString Sheet(const std::vector<QStringList>& rows) {
        return SaveRows(Q("教师选课表.xlsx"), rows, 1, false);
    }
    bool Import(const QString& path) {
        // Both counters are zeroed before each run, so a second import reports its own added and
        // held counts rather than a sum.
        added_ = held_ = 0;
        return ImportTeacherXuankeFromExcel(doc_, path, prompt_, opener_, added_, held_);
    }
    QString Log() const { return QString::fromUtf8(LogOf(testutil::kAssignmentLog)); }
    // Counts assignments through the by-teacher index, so an undone run must leave it at zero.
    int Count() const { return static_cast<int>(doc_.current.tables.TeacherXuanke.ByTeacher().size()); }

    int added_ = 0;
    int held_ = 0;
};

// Column headings hold the subject name, the kind and the subject id on separate lines; the ids
// 001 and 002 are the ids the table is searched by below.
const QString kYuwenHeading = Q("语文\r\n正课\r\n001");
const QString kShuxueHeading = Q("数学\r\n正课\r\n002");

TEST_F(TeacherXuankeImportTest, FilledCellsTakeEveryPeriodLeft) {
    const QString path =
        Sheet({{Q(""), kYuwenHeading, kShuxueHeading, Q("备注")},  // names no subject: logged, fails nothing
               {Q("初一(1)\r\n00001"), Q("张 三"), Q("李四"), Q("")},
               {Q("初一(2)\r\n00002"), Q("李四"), Q(""), Q("")}});
    ASSERT_TRUE(Import(path));
    // Three cells are filled: 张三 takes all 4 periods of 001 in 00001, 李四 all 3 of 002 there, and
    // 李四 all 2 of 001 in 00002.
    EXPECT_EQ(added_, 3);
    EXPECT_EQ(held_, 0);
    const TeacherXuankeTable& table = doc_.current.tables.TeacherXuanke;
    // The cell reads 张 三 with an inner space, yet the assignment lands on teacher 001.
    EXPECT_EQ(table.GetAt(table.Find(Q("001"), Q("00001"), Q("001"))).num, 4);
    EXPECT_EQ(table.GetAt(table.Find(Q("002"), Q("00001"), Q("002"))).num, 3);
    EXPECT_EQ(hints_, std::vector<int>{81});
    EXPECT_TRUE(Log().contains(Q("第3行4列             科目名不存在:备注")));
    // The unknown heading is only logged, so no log is opened for the user.
    EXPECT_TRUE(opener_.opened.isEmpty());
    // The same sheet again: every assignment is already there.
    hints_.clear();
    // Importing the same sheet again finds all three triples already held and adds none.
    ASSERT_TRUE(Import(path));
    EXPECT_EQ(added_, 0);
    EXPECT_EQ(held_, 3);
}

TEST_F(TeacherXuankeImportTest, ACellThatCannotBeTakenUndoesTheRun) {
    // Each case holds one sheet that must fail and the log line it must produce.
    struct Case {
        const char* name;
        std::vector<QStringList> rows;
        QString line;
    } cases[] = {
        {"unknown teacher",
         {{Q(""), kYuwenHeading}, {Q("初一(1)\r\n00001"), Q("张三")}, {Q("初一(2)\r\n00002"), Q("王五")}},
         Q("第3行2列             教师不存在;王五")},
        {"no teaching hours",
         {{Q(""), kShuxueHeading}, {Q("初一(2)\r\n00002"), Q("张三")}},
         Q("第2行2列             当前班级没有设置当前科目的课时,则此处不能填写教师名称")},
        {"nothing left",
         {{Q(""), kYuwenHeading}, {Q("初一(1)\r\n00001"), Q("张三")}, {Q("初一(1)\r\n00001"), Q("李四")}},
         Q("第3行2列            当前班级  科目 的剩余节数不够")},
        {"class cell without its line break",
         {{Q(""), kYuwenHeading}, {Q("初一(1)\r\n00001"), Q("")}, {Q("00001"), Q("张三")}},
         Q("第3行1列             班级不存在:00001")},
    };
    // In the unknown teacher case, 张三 on the first data row is valid, so an empty table afterwards
    // shows that the earlier cell was undone too; in the nothing left case, 张三 has already taken
    // all four periods when 李四 asks.
    for (const Case& c : cases) {
        // Cleared for each case so the hint and opener checks see only this run.
        hints_.clear();
        opener_.opened.clear();
        EXPECT_FALSE(Import(Sheet(c.rows))) << c.name;
        EXPECT_EQ(added_, 0) << c.name;
        EXPECT_EQ(Count(), 0) << c.name;
        // A failed run must not record the hint that a successful run records.
        EXPECT_EQ(std::count(hints_.begin(), hints_.end(), 81), 0) << c.name;
        EXPECT_TRUE(Log().contains(c.line)) << c.name << Log().toStdString();
        // Each failure opens the log exactly once.
        EXPECT_EQ(opener_.opened.size(), 1) << c.name;
    }
}

}  // namespace
}  // namespace quorvan
