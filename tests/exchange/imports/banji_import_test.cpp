/*
 * Runs ImportBanjiFromExcel on small class sheets and checks what each run leaves behind: the
 * class and grade tables, the document hints, the result prompt, the log file and whether the log
 * was opened. A good sheet adds each row as a class of a known grade under the next free id of
 * that grade and raises the grade's class count. Any refused cell writes a log line, leaves the
 * tables as they were and opens the log. The fixture writes each sheet as a CSV file under the
 * home folder. ImportTest provides the document, prompt, opener, hint record and log readers.
 */
#include "exchange/imports/banji_import.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "document/course_doc.h"
#include "platform/scripted_prompt.h"
#include "sheet/sheet_model.h"
#include "test_text.h"
#include "tests/exchange/imports/import_test_util.h"

namespace quorvan {
namespace {

using testutil::kLogHeader;

// Two grades; grade 001 holds two classes; the baseline is taken.
class BanjiImportTest : public testutil::ImportTest {
  protected:
    void SetUp() override {
        ImportTest::SetUp();
        // Two grades, 001 and 002. Both classes below belong to 001.
        doc_.AddGradeInfo(0, 0, jgGradeInfo{0, Q("001"), Q("高一"), Q("高一")});
        doc_.AddGradeInfo(0, 0, jgGradeInfo{0, Q("002"), Q("高二"), Q("高二")});
        doc_.AddBanjiInfo(1, 0, jgBanjiInfo{Q("00101"), Q("高一(1)班"), Q("1班"), QString(), 40, Q("001")});
        doc_.AddBanjiInfo(1, 0, jgBanjiInfo{Q("00102"), Q("高一(2)班"), Q("2班"), QString(), 41, Q("001")});
        // Takes the baseline after the setup rows, then starts recording hints, so the hint record
        // holds only what an import sends.
        doc_.CopyWorkingToReference();
        RecordHints();
    }

    // A sheet of the rows below the heading row, as a ".csv" file.
    QString Sheet(const std::vector<QStringList>& rows) {
        // The heading row always comes first, so data rows start at sheet row 2 in the log lines.
        QString text = Q("班级ID,班级全称,简称,年级,人数\n");
        for (const QStringList& row : rows) text += row.join(u',') + u'\n';
        // Every call writes the same path, and Truncate replaces the previous sheet.
        const QString path = home_.filePath(Q("班级.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        return path;
    }

    int Import(const QString& path) { return ImportBanjiFromExcel(doc_, path, prompt_, opener_); }

    static inline const QString kLog = Q("导入班级信息的结果.text");
    QString LogPath() const { return LogPathOf(kLog); }
    QByteArray Log() const { return LogOf(kLog); }
    QStringList LogLines() const { return LogLinesOf(kLog); }

    QStringList ClassIds() const {
        QStringList ids;
        for (const jgBanjiInfo& c : doc_.current.tables.BanjiInfo.ById()) ids << c.id;
        return ids;
    }
    // Reads banjinum, the class count a grade holds.
    int GradeCount(const char* id) const { return doc_.current.tables.GradeInfo.GetById(Q(id)).banjinum; }
};

TEST_F(BanjiImportTest, NewClassesTakeTheNextFreeIdOfTheirGrade) {
    // The two blank ids take 00103 and 00104 in grade 001. The given id 99999 is not kept, so
    // 高二(1)班 becomes 00201, the first class of grade 002.
    const QString path = Sheet({{Q(""), Q("高一(3)班"), Q("3 班"), Q("高一"), Q("45")},
                                {Q("99999"), Q("高　二 (1)班"), Q("1班"), Q("高二"), Q("-5")},
                                {Q(""), Q("高一(4)班"), Q(""), Q("高一"), Q("")}});
    EXPECT_EQ(Import(path), 1);
    EXPECT_EQ(ClassIds(), QStringList({Q("00101"), Q("00102"), Q("00103"), Q("00104"), Q("00201")}));
    const jgBanjiInfo second = doc_.current.tables.BanjiInfo.GetById(Q("00201"));
    // The full-width space and the plain space in the name are removed, and -5 students is stored
    // as 0.
    EXPECT_EQ(second.quancheng, Q("高二(1)班"));
    EXPECT_EQ(second.num, 0);
    EXPECT_EQ(second.grade, Q("002"));
    const jgBanjiInfo first = doc_.current.tables.BanjiInfo.GetById(Q("00103"));
    // The short name loses its inner space too: "3 班" becomes "3班".
    EXPECT_EQ(first.Jiancheng, Q("3班"));
    EXPECT_EQ(first.num, 45);
    EXPECT_EQ(GradeCount("001"), 4);
    EXPECT_EQ(GradeCount("002"), 1);
    // The expected hints are 7 then 9 for each added class, and one 11 at the end.
    EXPECT_EQ(hints_, std::vector<int>({7, 9, 7, 9, 7, 9, 11}));
    // With nothing refused, the log holds only its header and is not opened.
    EXPECT_EQ(Log(), kLogHeader);
    EXPECT_TRUE(opener_.opened.isEmpty());
    EXPECT_EQ(prompt_.Texts(), std::vector<QString>({Q("共导入:3个班级")}));
    EXPECT_TRUE(doc_.IsModified());
}

// Ids held by the baseline stay taken; the running number grows past two digits.
TEST_F(BanjiImportTest, IdsSkipTheBaselineAndGrowPastNinetyNine) {
    // 00102 leaves the current table but stays in the baseline, so it is never handed out again.
    doc_.DeleteBanjiInfo(0, doc_.current.tables.BanjiInfo.GetById(Q("00102")));
    for (int n = 3; n <= 99; ++n) {
        // Adds 00103 to 00199, two-digit running numbers 3 to 99. Grade 001 then holds 98 classes.
        doc_.AddBanjiInfo(1, 0,
                          jgBanjiInfo{Q("001%1").arg(n, 2, 10, QChar(u'0')), Q("班%1").arg(n), QString(),
                                      QString(), 0, Q("001")});
    }
    EXPECT_EQ(Import(Sheet({{Q(""), Q("新班"), Q(""), Q("高一"), Q("1")}})), 1);
    // The next number is 100, so the new id is 001 followed by 100, that is 001100.
    EXPECT_EQ(doc_.current.tables.BanjiInfo.GetById(Q("001100")).quancheng, Q("新班"));
    EXPECT_EQ(ClassIds().size(), 99);  // 00102 stays free only in the current table
    EXPECT_EQ(doc_.current.tables.BanjiInfo.FindById(Q("00102")), -1);
}

// Every refused cell writes its line, in the order of the checks; any refusal undoes the run.
TEST_F(BanjiImportTest, RefusedCellsAreLoggedAndTheRunIsUndone) {
    struct Case {
        const char* what;
        std::vector<QStringList> rows;
        QStringList lines;
    } cases[] = {
        {"the export read back",
         {{Q("00101"), Q("高一(1)班"), Q("1班"), Q("高一"), Q("40")},
          {Q("00102"), Q("高一(2)班"), Q("2班"), Q("高一"), Q("41")}},
         {Q("第2行1列             班级ID已经存在或者重复: 00101"),
          Q("第2行2列             班级全称已经存在或者重复:高一(1)班"),
          Q("第3行1列             班级ID已经存在或者重复: 00102"),
          Q("第3行2列             班级全称已经存在或者重复:高一(2)班")}},
        {"a name twice in the sheet",
         {{Q(""), Q("高一(5)班"), Q(""), Q("高一"), Q("")},
          {Q(""), Q("高一 (5)班"), Q(""), Q("高一"), Q("")}},
         {Q("第3行2列             班级全称已经存在或者重复:高一(5)班")}},
        {"empty name and grade",
         {{Q("x"), Q(""), Q(""), Q(""), Q("")}},
         {Q("第2行2列             班级全称不能为空"), Q("第2行4列             年级名称不能为空")}},
        {"unknown grade",
         {{Q(""), Q("高三(1)班"), Q(""), Q("高三"), Q("")}},
         {Q("第2行4列             年级名称不存在:高三")}},
        {"record delimiters",
         {{Q("a<*"), Q("b*>"), Q("c*>"), Q("高一"), Q("")}},
         {Q("第2行5列             在文本中不能包含以下字符:  *>  或者  <*"),
          Q("第2行5列             在文本中不能包含以下字符: *>  或者  <*"),
          Q("第2行5列             在文本中不能包含以下字符: *>  或者  <*")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hints_.clear();
        opener_.opened.clear();
        std::vector<QStringList> rows = c.rows;
        // A good row placed first shows that one refusal undoes the rows that passed, too.
        rows.insert(rows.begin(), {Q(""), Q("高二(9)班"), Q(""), Q("高二"), Q("")});  // a good row first
        QStringList lines;
        for (const QString& line : c.lines) {
            // The good row moved every other row down by one.
            const qsizetype at = line.indexOf(u'行');
            // Renumbers the row in each expected line. In "第2行1列…", '行' is at index 2 and mid(1,
            // 1) gives "2", so the line becomes "第3行1列…".
            lines << Q("第") + QString::number(line.mid(1, at - 1).toInt() + 1) + line.mid(at);
        }
        // Each failing case returns 0 and leaves ids and grade counts as set up. The log is opened
        // once, and 11 is still the last hint.
        EXPECT_EQ(Import(Sheet(rows)), 0);
        EXPECT_EQ(LogLines(), lines);
        EXPECT_EQ(ClassIds(), QStringList({Q("00101"), Q("00102")}));
        EXPECT_EQ(GradeCount("001"), 2);
        EXPECT_EQ(GradeCount("002"), 0);
        EXPECT_EQ(opener_.opened, QStringList({LogPath()}));
        EXPECT_EQ(hints_.back(), 11);
    }
}

TEST_F(BanjiImportTest, TheLogHoldsItsHeaderAndLinesAsBytes) {
    EXPECT_EQ(Import(Sheet({{Q(""), Q(""), Q(""), Q("高一"), Q("")}})), 0);
    // The log is the UTF-8 header, then CR LF and each refused line.
    EXPECT_EQ(Log(), kLogHeader + Q("\r\n第2行2列             班级全称不能为空").toUtf8());
    // A second run writes its own log.
    EXPECT_EQ(Import(Sheet({})), 1);
    EXPECT_EQ(Log(), kLogHeader);
}

TEST_F(BanjiImportTest, AHeadingOnlySheetAddsNothingAndOpensNoLog) {
    // A sheet with only headings returns 1 and reports zero classes, but sends no hint and leaves
    // the document unmodified.
    EXPECT_EQ(Import(Sheet({})), 1);
    EXPECT_EQ(prompt_.Texts(), std::vector<QString>({Q("共导入:0个班级")}));
    EXPECT_TRUE(hints_.empty());
    EXPECT_TRUE(opener_.opened.isEmpty());
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(BanjiImportTest, AnUnreadableFileOrLogStopsBeforeAnyChange) {
    QFile et(home_.filePath(Q("班级.et")));
    ASSERT_TRUE(et.open(QIODevice::WriteOnly));
    et.write("班级ID\n");
    et.close();
    // An .et file is refused under the error caption. The log is still written with its header
    // alone and is not opened.
    EXPECT_EQ(Import(et.fileName()), 0);
    EXPECT_EQ(prompt_.Texts(),
              std::vector<QString>(
                  {Q("ADO访问出错:班级.et 导入失败:不支持.et格式的文件,请另存为.xlsx或.xls后再导入"),
                   Q("共导入:0个班级")}));
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("错误提示"));
    EXPECT_EQ(Log(), kLogHeader);
    EXPECT_TRUE(opener_.opened.isEmpty());

    prompt_.Clear();
    QDir(home_.path()).rmpath(Q("logs/x"));
    // Removes any logs folder, so the plain file created next can take its name and block the log.
    QDir(home_.path() + Q("/logs")).removeRecursively();
    QFile blocker(home_.filePath(Q("logs")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(Import(Sheet({{Q(""), Q("高一(3)班"), Q(""), Q("高一"), Q("")}})), 0);
    // The box's text, then why, naming the log; then the result, which names no log.
    EXPECT_EQ(prompt_.Texts(), std::vector<QString>({Q("不能打开日志文件\n不能写入") + home_.path() +
                                                         Q("/logs/导入班级信息的结果.text:文件夹不存在"),
                                                     Q("共导入:0个班级")}));
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("提示"));
    EXPECT_EQ(ClassIds(), QStringList({Q("00101"), Q("00102")}));
    EXPECT_TRUE(hints_.empty());
}

// The class form's export layout, read from ".xlsx": numbers typed for names read as their digits.
TEST_F(BanjiImportTest, ReadsTheExportLayoutFromAWorkbook) {
    SheetModel sheet;
    const char* headings[] = {"班级ID", "班级全称", "简称", "年级", "人数"};
    // The headings sit in row 3 from column 2, so the reader must find the heading row away from
    // the top-left corner.
    for (int c = 0; c < 5; ++c) sheet.SetText(3, c + 2, Q(headings[c]));
    // The numbers 101 and 7 in the name cells read back as the texts "101" and "7".
    sheet.SetNumber(4, 3, 101);
    sheet.SetNumber(4, 4, 7);
    sheet.SetText(4, 5, Q("高一"));
    sheet.SetNumber(4, 6, 44.5);
    const QString path = home_.filePath(Q("班级.xlsx"));
    ASSERT_EQ(sheet.SaveXlsx(path, QString()), QString());
    EXPECT_EQ(Import(path), 1);
    const jgBanjiInfo added = doc_.current.tables.BanjiInfo.GetById(Q("00103"));
    EXPECT_EQ(added.quancheng, Q("101"));
    EXPECT_EQ(added.Jiancheng, Q("7"));
    // A count of 44.5 is stored as 45.
    EXPECT_EQ(added.num, 45);
}

}  // namespace
}  // namespace quorvan
