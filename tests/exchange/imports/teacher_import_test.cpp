// The teacher import: four-digit ids free in the current and the baseline teachers, rows passed over by
// name, groups and titles by full name, refusals logged with the whole run undone.

#include "exchange/imports/teacher_import.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "document/course_doc.h"
#include "platform/scripted_prompt.h"
#include "sheet/sheet_model.h"
#include "test_text.h"
#include "tests/exchange/imports/import_test_util.h"

namespace quorvan {
namespace {

// Groups 语文组 and 数学组, the title 高级; teachers 0000 张三 and 0002 李四, 0001 held by the
// baseline only.
class TeacherImportTest : public testutil::ImportTest {
  protected:
    void SetUp() override {
        ImportTest::SetUp();
        doc_.AddJiaoyanInfo({1, Q("000"), Q("语文组"), Q("")}, 0);
        doc_.AddJiaoyanInfo({1, Q("001"), Q("数学组"), Q("")}, 0);
        doc_.AddZhichengInfo({30, Q("000"), Q("高级"), Q("")}, 0);
        for (const char* id : {"0000", "0001", "0002"}) {
            jgTeacherInfo t;
            t.id = Q(id);
            t.quancheng = Q(id) == Q("0000") ? Q("张三") : Q(id) == Q("0001") ? Q("旧人") : Q("李四");
            t.jiaoyanzu = Q("000");
            doc_.AddTeacherInfo(t, 0);
        }
        doc_.CopyWorkingToReference();
        doc_.DeleteTeacherInfo(0, doc_.current.tables.TeacherInfo.GetById(Q("0001")));
        RecordHints();
    }

    // A workbook of the heading row (its first cell only) and the rows below it; a cell "#n" is the
    // number n.
    QString Sheet(std::vector<QStringList> rows) {
        rows.insert(rows.begin(), {Q("教师ID")});
        return SaveRows(Q("教师.xlsx"), rows, 1);
    }
    int Import(const QString& path) { return ImportTeacherFromExcel(doc_, path, prompt_, opener_); }

    QString LogPath() const { return LogPathOf(testutil::kAssignmentLog); }
    QStringList LogLines() const { return LogLinesOf(testutil::kAssignmentLog); }
    QStringList Ids() const {
        QStringList ids;
        for (const jgTeacherInfo& t : doc_.current.tables.TeacherInfo.ById()) ids << t.id;
        return ids;
    }
    jgTeacherInfo Teacher(const char* id) const { return doc_.current.tables.TeacherInfo.GetById(Q(id)); }
};

TEST_F(TeacherImportTest, NewTeachersAreAddedAndKnownNamesPassedOver) {
    const QString path = Sheet({
        {Q(""), Q("王 五"), Q("王"), Q("语文组"), Q("数学组"), Q("高级"), Q("139"), Q("#12")},
        {Q("0000"), Q("张三"), Q(""), Q(""), Q(""), Q(""), Q(""), Q("")},    // a known name: passed over
        {Q("0002"), Q(""), Q(""), Q(""), Q(""), Q(""), Q(""), Q("")},        // no name: passed over
        {Q(""), Q("王五"), Q(""), Q("数学组"), Q(""), Q(""), Q(""), Q("")},  // added above: passed over
        {Q("#1001"), Q("赵六"), Q(""), Q("数学组"), Q(""), Q(""), Q(""), Q("8节")},
    });
    EXPECT_EQ(Import(path), 2);
    EXPECT_EQ(Ids(), QStringList({Q("0000"), Q("0002"), Q("0003"), Q("1001")}));
    const jgTeacherInfo wang = Teacher("0003");
    EXPECT_EQ(wang.quancheng, Q("王五"));
    EXPECT_EQ(wang.jiaoyanzu, Q("000"));
    EXPECT_EQ(wang.grade, Q("001"));
    EXPECT_EQ(wang.zhicheng, Q("000"));
    EXPECT_EQ(wang.phone, Q("139"));
    EXPECT_DOUBLE_EQ(wang.jiben_num, 12);
    EXPECT_EQ(Teacher("1001").zhicheng, Q(""));
    EXPECT_DOUBLE_EQ(Teacher("1001").jiben_num, 8);
    EXPECT_EQ(hints_, std::vector<int>({15}));
    EXPECT_TRUE(LogLines().isEmpty());
    EXPECT_TRUE(opener_.opened.isEmpty());
}

TEST_F(TeacherImportTest, AnyRefusedRowUndoesTheWholeRun) {
    struct Case {
        const char* what;
        QStringList row;
        QStringList lines;
    } cases[] = {
        {"an id held",
         {Q("0002"), Q("新"), Q(""), Q("语文组")},
         {Q("第3行1列           教师ID已经存在;0002")}},
        {"no group", {Q(""), Q("新"), Q(""), Q("")}, {Q("第3行4列          教研组不存在:")}},
        {"unknown second group and title",
         {Q(""), Q("新"), Q(""), Q("语文组"), Q("物理组"), Q("特级")},
         {Q("第3行5列          次要分组的教研组不存在:物理组"), Q("第3行6列          职称不存在:特级")}},
        {"a delimiter in the phone",
         {Q(""), Q("新"), Q(""), Q("语文组"), Q(""), Q(""), Q("1<*2")},
         {Q("第3行8列             在文本中不能包含以下字符:  *>  或者  <*")}},
        {"base periods NaN",
         {Q(""), Q("新"), Q(""), Q("语文组"), Q(""), Q(""), Q(""), Q("nan")},
         {Q("第3行8列          不是有效的数字:nan")}},
        {"base periods infinite",
         {Q(""), Q("新"), Q(""), Q("语文组"), Q(""), Q(""), Q(""), Q("-inf")},
         {Q("第3行8列          不是有效的数字:-inf")}},
        {"base periods too large for a number",
         {Q(""), Q("新"), Q(""), Q("语文组"), Q(""), Q(""), Q(""), Q("1e309")},
         {Q("第3行8列          不是有效的数字:1e309")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hints_.clear();
        opener_.opened.clear();
        EXPECT_EQ(Import(Sheet({{Q(""), Q("好人"), Q(""), Q("语文组")}, c.row})), 0);
        EXPECT_EQ(LogLines(), c.lines);
        EXPECT_EQ(Ids(), QStringList({Q("0000"), Q("0002")}));
        EXPECT_EQ(opener_.opened, QStringList({LogPath()}));
        EXPECT_EQ(std::count(hints_.begin(), hints_.end(), 15), 0);
    }
}

TEST_F(TeacherImportTest, APassedOverRowNeverFailsTheRowsAfterIt) {
    // A row without a name is passed over whatever its id; the next row is judged on its own.
    EXPECT_EQ(Import(Sheet({{Q("0002"), Q("")}, {Q(""), Q("乙"), Q(""), Q("语文组")}})), 1);
    EXPECT_EQ(Teacher("0001").quancheng, Q(""));  // the baseline's id stays free of new teachers
    EXPECT_EQ(Teacher("0003").quancheng, Q("乙"));
    EXPECT_TRUE(LogLines().isEmpty());
}

// Ids are allocated as the run goes, past the ids held, the baseline's and those of earlier rows; a
// row naming an id an earlier row took is refused as one held.
TEST_F(TeacherImportTest, IdsOfTheRunAreTakenInRowOrder) {
    const QString group = Q("语文组");
    EXPECT_EQ(Import(Sheet({{Q(""), Q("甲"), Q(""), group},
                            {Q(""), Q("乙"), Q(""), group},
                            {Q("0005"), Q("丙"), Q(""), group},
                            {Q(""), Q("丁"), Q(""), group},
                            {Q(""), Q("戊"), Q(""), group},
                            {Q(""), Q("己"), Q(""), group}})),
              6);
    EXPECT_EQ(Ids(), QStringList({Q("0000"), Q("0002"), Q("0003"), Q("0004"), Q("0005"), Q("0006"), Q("0007"),
                                  Q("0008")}));
    EXPECT_EQ(Teacher("0006").quancheng, Q("丁"));
    EXPECT_EQ(hints_, std::vector<int>({15}));

    EXPECT_EQ(Import(Sheet({{Q(""), Q("庚"), Q(""), group}, {Q("0009"), Q("辛"), Q(""), group}})), 0);
    EXPECT_EQ(LogLines(), QStringList({Q("第3行1列           教师ID已经存在;0009")}));
    EXPECT_EQ(doc_.current.tables.TeacherInfo.Count(), 8);
}

}  // namespace
}  // namespace quorvan
