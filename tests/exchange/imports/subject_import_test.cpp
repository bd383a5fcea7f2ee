// The subject import: new ids from the current subjects only, ids cut to three characters, every
// refusal logged with the whole run undone, and the record delimiters.

#include "exchange/imports/subject_import.h"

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

// Subjects 000 语文 and 002 数学; 001 is held by the baseline only.
class SubjectImportTest : public testutil::ImportTest {
  protected:
    // The baseline keeps subject 001 while the current table loses it, so 001 is free for new
    // subjects even though the baseline still holds it.
    void SetUp() override {
        ImportTest::SetUp();
        doc_.AddSubjectInfo(jgSubjectInfo{0.0, 1, Q("000"), Q("语文"), Q("语")}, 0);
        doc_.AddSubjectInfo(jgSubjectInfo{0.0, 1, Q("001"), Q("旧课"), Q("")}, 0);
        doc_.AddSubjectInfo(jgSubjectInfo{0.0, 1, Q("002"), Q("数学"), Q("数")}, 0);
        // This copy has to come before the delete; in the other order the baseline would never
        // have held 001.
        doc_.CopyWorkingToReference();
        doc_.DeleteSubjectInfo(0, doc_.current.tables.SubjectInfo.GetById(Q("001")));
        RecordHints();
    }

    // A workbook of the heading row and the rows below it; a cell "#n" is the number n.
    QString Sheet(std::vector<QStringList> rows) {
        // The heading row goes in first, so the caller's first row lands on sheet row 2.
        rows.insert(rows.begin(), {Q("ID"), Q("全称"), Q("简称"), Q("科目类型"), Q("系数")});
        return SaveRows(Q("科目.xlsx"), rows, 1);
    }
    int Import(const QString& path) { return ImportSubjectFromExcel(doc_, path, prompt_, opener_); }

    QString LogPath() const { return LogPathOf(testutil::kAssignmentLog); }
    QStringList LogLines() const { return LogLinesOf(testutil::kAssignmentLog); }
    // The ids come out in the table's id order, which is why the tests compare against sorted
    // lists.
    QStringList Ids() const {
        QStringList ids;
        for (const jgSubjectInfo& s : doc_.current.tables.SubjectInfo.ById()) ids << s.id;
        return ids;
    }
};

// Traced: "物 理" loses its blank and takes 001, the lowest id free in the current table. The second
// 语文 takes 003. "1234" is cut to 123. The number 101 is read as the id "101".
TEST_F(SubjectImportTest, NewSubjectsTakeTheLowestIdsFreeInTheCurrentTable) {
    const QString path = Sheet({{Q(""), Q("物 理"), Q("物"), Q("正课"), Q("#1.5")},
                                {Q(""), Q("语文"), Q(""), Q("晚自习"), Q("")},  // a name twice is fine
                                {Q("1234"), Q("化学"), Q(""), Q("早读"), Q("")},
                                {Q("#101"), Q("生物"), Q(""), Q("自习"), Q("")}});
    EXPECT_EQ(Import(path), 4);
    EXPECT_EQ(Ids(), QStringList({Q("000"), Q("001"), Q("002"), Q("003"), Q("101"), Q("123")}));
    const jgSubjectInfo physics = doc_.current.tables.SubjectInfo.GetById(Q("001"));  // the baseline's
    EXPECT_EQ(physics.quancheng, Q("物理"));
    EXPECT_EQ(physics.type, 1);
    EXPECT_DOUBLE_EQ(physics.rentoufei_xishu, 1.5);
    EXPECT_EQ(doc_.current.tables.SubjectInfo.GetById(Q("003")).type, 3);
    EXPECT_EQ(doc_.current.tables.SubjectInfo.GetById(Q("123")).quancheng, Q("化学"));
    // The run announces hint 1 a single time, however many subjects it adds.
    EXPECT_EQ(hints_, std::vector<int>({1}));
    EXPECT_TRUE(opener_.opened.isEmpty());
    EXPECT_TRUE(LogLines().isEmpty());
}

// Every case starts with a good row, so undoing the run must also remove a subject that was
// already added. The case's own rows start at sheet row 3.
TEST_F(SubjectImportTest, AnyRefusedRowUndoesTheWholeRun) {
    struct Case {
        const char* what;
        std::vector<QStringList> rows;
        QStringList lines;
    } cases[] = {
        {"an id held",
         {{Q("0020"), Q("x"), Q(""), Q("正课"), Q("")}},
         {Q("第3行1列           科目ID已经存在;0020")}},
        {"one new id twice",
         {{Q("500"), Q("x"), Q(""), Q("正课"), Q("")}, {Q("5009"), Q("y"), Q(""), Q("正课"), Q("")}},
         {Q("第4行1列           科目ID已经存在;5009")}},
        {"empty name", {{Q(""), Q(""), Q(""), Q("正课"), Q("")}}, {Q("第3行2列           科目全称不能为空")}},
        {"a kind with a blank",
         {{Q(""), Q("x"), Q(""), Q("正课 "), Q("")}},
         {Q("第3行4列          无效的科目类别:正课 ,科目类别只能是:早读,正课,晚自习,自习 其中之一")}},
        {"record delimiters",
         {{Q("a*>"), Q("b<*"), Q("c*>"), Q("正课"), Q("")}},
         {Q("第3行5列             在文本中不能包含以下字符:  *>  或者  <*"),
          Q("第3行5列             在文本中不能包含以下字符: *>  或者  <*"),
          Q("第3行5列             在文本中不能包含以下字符:  *>  或者  <*")}},
    };
    // In the first case "0020" is cut to 002, which the table holds. In the second, "500" and
    // "5009" both come to 500.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hints_.clear();
        opener_.opened.clear();
        std::vector<QStringList> rows = c.rows;
        rows.insert(rows.begin(), {Q(""), Q("音乐"), Q(""), Q("正课"), Q("")});  // a good row first
        EXPECT_EQ(Import(Sheet(rows)), 0);
        EXPECT_EQ(LogLines(), c.lines);
        // Only the two subjects from setup remain: the good 音乐 row was undone along with the
        // refused ones.
        EXPECT_EQ(Ids(), QStringList({Q("000"), Q("002")}));
        // After a refusal the log is opened exactly once.
        EXPECT_EQ(opener_.opened, QStringList({LogPath()}));
        EXPECT_EQ(std::count(hints_.begin(), hints_.end(), 1), 0);  // no "subjects added"
    }
}

}  // namespace
}  // namespace quorvan
