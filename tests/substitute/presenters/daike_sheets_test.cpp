#include "substitute/presenters/daike_sheets.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "model/value_conversions.h"
#include "sheet/sheet_reader.h"
#include "test_text.h"
#include "tests/sheet/sheet_test_files.h"
#include "tests/substitute/presenters/daike_school.h"

namespace quorvan {
namespace {

class DaikeSheetsTest : public testutil::DaikeSchoolTest {
  protected:
    void SetUp() override {
        testutil::DaikeSchoolTest::SetUp();
        savedHome_ = qgetenv("QUORVAN_HOME");
        qputenv("QUORVAN_HOME", home_.path().toUtf8());
    }
    void TearDown() override {
        qputenv("QUORVAN_HOME", savedHome_);
        testutil::DaikeSchoolTest::TearDown();
    }
    DaikeSet Listed() const { return doc.current.tables.Daike; }
    // Rows 2 to `last` of 李四 standing in for 张三 in 初一(1) on 2026-03-10 at period code 111, for
    // leave of the kind; row 1 a heading.
    static void LeaveRows(SheetModel& sheet, int last, const QString& kind) {
        sheet.SetText(1, 1, S("代课教师"));
        for (int r = 2; r <= last; ++r) {
            sheet.SetText(r, 1, S("李四"));
            sheet.SetText(r, 2, S("张三"));
            sheet.SetText(r, 3, S("初一(1)"));
            sheet.SetNumber(r, 4, 111);
            sheet.SetDate(r, 7, OleDate::FromDate(2026, 3, 10));
            sheet.SetText(r, 8, kind);
        }
    }
    // The import's log in the data folder's "logs", as the user reads it.
    QString LogPath() const { return home_.filePath(S("logs/导入代课的结果.text")); }
    QString LogText() const {
        QFile file(LogPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    NullOpener opener;

  private:
    QTemporaryDir home_;
    QByteArray savedHome_;
};

TEST_F(DaikeSheetsTest, CountLayoutsGiveAColumnPerLeaveTypeAndTheAmount) {
    for (int i = 0; i < 3; ++i)
        doc.AddDaike(0, Record(S("张三"), S("李四"), QDate(2026, 3, 9 + i), Timeslice(1 + i, 1, 1)));
    for (int i = 0; i < 2; ++i)
        doc.AddDaike(0,
                     Record(S("王五"), S("李四"), QDate(2026, 3, 9 + i), Timeslice(1 + i, 2, 1), S("001")));
    jgDaike merged = Record(S("王五"), S("张三"), QDate(2026, 3, 12), Timeslice(4, 1, 1));
    merged.banjiNum = 3;
    doc.AddDaike(0, merged);
    const SheetModel five = BuildDaikeSheet(DaikeLayout::kCountDaike, doc, Listed(), {0.5, 1});
    EXPECT_EQ(VariantToText(five.Value(1, 2)), S("病假"));
    EXPECT_EQ(VariantToText(five.Value(1, 4)), S("总节数"));
    EXPECT_EQ(VariantToText(five.Value(1, 5)), S("总金额"));
    EXPECT_EQ(VariantToText(five.Value(2, 1)), S("张三"));
    EXPECT_DOUBLE_EQ(five.Value(2, 2).Number(), 2.0);  // one lesson of three classes: 0.5 × 2 + 1
    EXPECT_DOUBLE_EQ(five.Value(3, 2).Number(), 3.0);
    EXPECT_DOUBLE_EQ(five.Value(3, 3).Number(), 2.0);
    EXPECT_DOUBLE_EQ(five.Value(3, 4).Number(), 5.0);
    EXPECT_DOUBLE_EQ(five.Value(3, 5).Number(), 90.0);
    EXPECT_EQ(five.CellFormat(3, 5).borderColor, 0u);

    const SheetModel one = BuildDaikeSheet(DaikeLayout::kByQingjia, doc, Listed(), {0.5, 2});
    ASSERT_EQ(one.Merges().size(), 2u);
    EXPECT_EQ(one.Merges()[0], (SheetRange{2, 9, 4, 9}));  // 张三's three rows
    EXPECT_DOUBLE_EQ(one.Value(5, 9).Number(), 4.5);       // 王五: 1 + 1 + (0.5 × 3 + 1)
    EXPECT_EQ(one.ColumnWidth(9), 6.0);
    EXPECT_TRUE(one.CellFormat(3, 4).shrinkToFit.value_or(false));
    EXPECT_EQ(one.Value(2, 5).GetType(), CellValue::Type::kDate);
    EXPECT_EQ(BuildDaikeSheet(DaikeLayout::kByDaike, doc, DaikeSet(), {}).ColumnWidth(9), 12.0);
}

TEST_F(DaikeSheetsTest, TheImportableListComesBackAsPresentAndUnusableRowsAreSkipped) {
    jgDaike r = Record(S("张三"), S("李四"), QDate(2026, 3, 10), Timeslice(2, 3, 2));
    r.banji = S("初一(1),初一(2)");
    r.zhouci = 2;
    r.beizhu = S("备注");
    doc.AddDaike(0, r);
    doc.AddDaike(0, Record(S("王五"), S("张三"), QDate(2026, 3, 11), Timeslice(3, 1, 1), S("001")));
    SheetModel three = BuildDaikeSheet(DaikeLayout::kImportable, doc, Listed(), {});
    EXPECT_DOUBLE_EQ(three.Value(3, 4).Number(), 223);
    EXPECT_DOUBLE_EQ(three.Value(3, 9).Number(), 2);
    EXPECT_EQ(three.CellFormat(1, 1).borderColor, 0x0000AAu);
    EXPECT_TRUE(three.CellFormat(2, 8).textFormat.value_or(false));
    // Rows that cannot be taken: an unknown leave type, an empty class, no date.
    const auto extra = [&](int row, const QString& kind, const QString& banji, bool dated) {
        three.SetText(row, 1, S("李四"));
        three.SetText(row, 2, S("王五"));
        three.SetText(row, 3, banji);
        three.SetNumber(row, 4, 111);
        if (dated) three.SetDate(row, 7, OleDate::FromDate(2026, 3, 20));
        three.SetText(row, 8, kind);
    };
    extra(4, S("公假"), S("初一(1)"), true);
    extra(5, S("病假"), QString(), true);
    extra(6, S("病假"), S("初一(1)"), false);
    extra(7, S("病假"), S("初一(1),初一(3)"), true);
    QTemporaryDir dir;
    const QString path = dir.filePath(S("代课.xlsx"));
    ASSERT_EQ(three.SaveXlsx(path, QString()), QString());

    hints.clear();
    DaikeImportResult result = ImportDaikeSheet(doc, prompt, opener, path);
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(result.present, 2);
    // The rows skipped are named with their reasons, in the result and in the log, by row and cell.
    EXPECT_EQ(
        prompt.Texts().back(),
        S("共导入成功1门代课\r\n有2门代课已有\r\n有3行数据有错误,未导入:\r\n第4行:代课性质“公假”在当前课表中"
          "不存在\r\n第5行:班级不能为空\r\n第6行:代课日期不能为空\r\n详细信息见日志文件:") +
            LogPath());
    const QString log = LogText();
    EXPECT_TRUE(log.contains(S("\r\n第4行8列             代课性质“公假”在当前课表中不存在")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(S("\r\n第5行3列             班级不能为空"))) << log.toStdString();
    EXPECT_TRUE(log.contains(S("\r\n第6行7列             代课日期不能为空"))) << log.toStdString();
    EXPECT_EQ(hints, std::vector<int>{133});
    const jgDaike added =
        doc.current.tables.Daike.GetAtByQingjia(doc.current.tables.Daike.LowerBoundByQingjia(S("王五")) + 1);
    EXPECT_EQ(added.ts.Code(), 111);
    EXPECT_EQ(added.banjiNum, 2);
    EXPECT_EQ(added.xingzhi, S("000"));

    result = ImportDaikeSheet(doc, prompt, opener, path);
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(result.present, 3);

    hints.clear();
    prompt.Clear();
    EXPECT_EQ(ImportDaikeSheet(doc, prompt, opener, dir.filePath(S("无.xlsx"))).added, -1);
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{dir.filePath(S("无.xlsx")) + S(" 不存在!")});
    QFile et(dir.filePath(S("a.et")));
    ASSERT_TRUE(et.open(QIODevice::WriteOnly));
    et.write("not a workbook");
    et.close();
    EXPECT_EQ(ImportDaikeSheet(doc, prompt, opener, et.fileName()).added, -1);
    EXPECT_TRUE(hints.empty());
}

// A sheet that gives nothing says for every row why: a sheet in another layout (the class list), a
// leave type the timetable lacks; blank rows are no records and pass unmentioned; past the twentieth
// row the result text stops at "……" and the log names them all.
TEST_F(DaikeSheetsTest, ASheetThatGivesNothingNamesEachRowAndWhy) {
    const auto classRows = [](SheetModel& sheet, int rows) {
        sheet.SetText(1, 1, S("班级ID"));
        sheet.SetText(1, 2, S("班级全称"));
        for (int r = 2; r < rows + 2; ++r) {
            if (r == 4) continue;  // a blank row
            sheet.SetText(r, 1, S("0000%1").arg(r));
            sheet.SetText(r, 2, S("初一(%1)").arg(r));
            sheet.SetText(r, 4, S("初一"));
            sheet.SetNumber(r, 5, 40);
        }
    };
    struct Case {
        const char* name;
        std::function<void(SheetModel&)> fill;
        const char* lines;  // after the counts, up to the log's path
        int logLines;
    } const cases[] = {
        {"class list", [&](SheetModel& sheet) { classRows(sheet, 3); },
         "\r\n有2行数据有错误,未导入:\r\n第2行:代课性质不能为空\r\n第3行:代课性质不能为空", 2},
        {"unknown leave type", [](SheetModel& sheet) { LeaveRows(sheet, 3, S("年假")); },
         "\r\n有2行数据有错误,未导入:\r\n第2行:代课性质“年假”在当前课表中不存在\r\n第3行:"
         "代课性质“年假”在当前课表中不存在",
         2},
        {"more rows than the text shows", [&](SheetModel& sheet) { classRows(sheet, 25); }, nullptr, 24},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SheetModel sheet;
        c.fill(sheet);
        const QString path = dir.filePath(S("%1.xlsx").arg(QString::fromUtf8(c.name)));
        ASSERT_EQ(sheet.SaveXlsx(path, QString()), QString()) << c.name;
        hints.clear();
        prompt.Clear();
        const DaikeImportResult result = ImportDaikeSheet(doc, prompt, opener, path);
        EXPECT_EQ(result.added, 0) << c.name;
        EXPECT_EQ(result.refused, 0) << c.name;
        EXPECT_EQ(result.skipped, c.logLines) << c.name;
        EXPECT_EQ(doc.current.tables.Daike.Count(), 0) << c.name;
        EXPECT_EQ(hints, std::vector<int>{133}) << c.name;
        ASSERT_EQ(prompt.Texts().size(), 1u) << c.name;
        const QString text = prompt.Texts().back();
        const QString log = LogText();
        EXPECT_EQ(log.count(S("\r\n第")), c.logLines) << c.name << log.toStdString();
        if (c.lines != nullptr) {
            EXPECT_EQ(text, S("共导入成功0门代课\r\n有0门代课已有") + QString::fromUtf8(c.lines) +
                                S("\r\n详细信息见日志文件:") + LogPath())
                << c.name;
            continue;
        }
        // Rows 2, 3, then 5 to 22 are the twenty shown; row 26 is in the log alone.
        EXPECT_TRUE(
            text.startsWith(S("共导入成功0门代课\r\n有0门代课已有\r\n有24行数据有错误,未导入:\r\n第2行:")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(S("第22行:代课性质不能为空\r\n……\r\n详细信息见日志文件:")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(S("第4行:")));
        EXPECT_FALSE(text.contains(S("第23行:")));
        EXPECT_TRUE(log.contains(S("第26行8列             代课性质不能为空"))) << log.toStdString();
    }
}

// A leave type of 100,000 characters in each of 25 rows is quoted cut, on one line: the result text
// and the log stay a few kilobytes.
TEST_F(DaikeSheetsTest, LongCellsAreQuotedCut) {
    SheetModel sheet;
    LeaveRows(sheet, 26, S("年\r\n假") + QString(100000, u'长'));
    QTemporaryDir dir;
    const QString path = dir.filePath(S("代课.xlsx"));
    ASSERT_EQ(sheet.SaveXlsx(path, QString()), QString());
    const DaikeImportResult result = ImportDaikeSheet(doc, prompt, opener, path);
    EXPECT_EQ(result.skipped, 25);
    ASSERT_EQ(prompt.Texts().size(), 1u);
    const QString text = prompt.Texts().back();
    EXPECT_LT(text.size(), 2000);
    const QString quoted = S("代课性质“年 假") + QString(37, u'长') + S("…”在当前课表中不存在");
    EXPECT_TRUE(text.contains(S("\r\n第2行:") + quoted + S("\r\n第3行:"))) << text.left(300).toStdString();
    const QString log = LogText();
    EXPECT_LT(log.toUtf8().size(), 8192);
    EXPECT_EQ(log.count(quoted), 25);
    EXPECT_EQ(log.count(S("\r\n")), 25 + 4);  // the rows' lines and the header's
}

// Rows whose cells hold values no substitution can have are refused by row and stored nowhere; the
// rows around them are imported as usual.
TEST_F(DaikeSheetsTest, ImpossibleValuesAreRefusedByRow) {
    struct Case {
        const char* substitute;
        const char* code;  // the period code cell's <v>
        const char* date;  // the date cell's <v>, in a date style
        const char* reason;
        const char* week = "3";           // the week cell's <v>
        const char* classes = "初一(1)";  // the class cell's text
    } cases[] = {
        {"李四", "111", "NaN", "代课日期不是有效的日期"},
        {"李四", "111", "inf", "代课日期不是有效的日期"},
        {"李四", "111", "-inf", "代课日期不是有效的日期"},
        {"李四", "111", "-693959", "代课日期不是有效的日期"},  // year 0
        {"李四", "111", "2958466", "代课日期不是有效的日期"},  // 10000-01-01
        {"李四", "111", "1e15", "代课日期不是有效的日期"},
        {"李四", "2147483647", "46091", "课节2147483647不是本校的课节"},
        {"李四", "115", "46091", "课节115不是本校的课节"},  // a fifth morning period
        {"李四", "811", "46091", "课节811不是本校的课节"},  // an eighth day
        {"李四", "-111", "46091", "课节-111不是本校的课节"},
        {"王五", "111", "46091", "代课教师不能是请假教师本人!"},
        {"李四", "111", "46091", "周次2147483648不在0到100之间", "2147483648"},
        {"李四", "111", "46091", "周次-5不在0到100之间", "-5"},
        {"李四", "111", "46091", "周次101不在0到100之间", "101"},
        {"李四", "111", "46091", "周次1e+300不在0到100之间", "1e300"},
        {"李四", "111", "46091", "班级数4多于本校的3个班级", "3", "初一(1),初一(2),初一(3),初一(4)"},
    };
    const auto text = [](const char* cell, const QByteArray& t) {
        return "<c r=\"" + QByteArray(cell) + "\" t=\"inlineStr\"><is><t>" + t + "</t></is></c>";
    };
    const auto row = [&](int r, const char* substitute, const char* code, const char* date,
                         const char* week = "3", const char* classes = "初一(1)") {
        const QByteArray n = QByteArray::number(r);
        return "<row r=\"" + n + "\">" + text("A" + n, substitute) + text("B" + n, "王五") +
               text("C" + n, classes) + "<c r=\"D" + n + "\"><v>" + code + "</v></c>" + "<c r=\"G" + n +
               "\" s=\"1\"><v>" + date + "</v></c>" + text("H" + n, "病假") + "<c r=\"I" + n + "\"><v>" +
               week + "</v></c>" + "</row>";
    };
    sheet_test::Xlsx book;
    book.styles = "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>";
    book.sheetData = "<row r=\"1\">" + text("A1", "代课教师") + "</row>";
    QString expected =
        S("共导入成功3门代课\r\n有0门代课已有\r\n有%1行数据有错误,未导入:").arg(std::size(cases) + 1);
    int r = 2;
    // 2026-03-10, day 1 morning period 1; a control character in a name and a remark is dropped.
    QByteArray first = row(r++, "李_x0001_四", "111", "46091");
    first.insert(first.size() - 6, text("J2", "_x0001_"));
    book.sheetData += first;
    for (const Case& c : cases) {
        expected += S("\r\n第%1行:").arg(r) + QString::fromUtf8(c.reason);
        book.sheetData += row(r++, c.substitute, c.code, c.date, c.week, c.classes);
    }
    // A class cell of commas lists no class: the row is skipped as one without a class.
    expected += S("\r\n第%1行:班级不能为空").arg(r);
    book.sheetData += row(r++, "李四", "112", "46091", "3", QByteArray(5000, ',').constData());
    // A week of 0 (a date before the term) and one of 100 are taken; empty items are no classes.
    book.sheetData += row(r++, "李四", "224", "46092", "0", ",初一(1),,初一(2),");  // 2026-03-11, 224
    book.sheetData += row(r++, "李四", "111", "46098", "100");                      // 2026-03-17
    QTemporaryDir dir;
    QFile file(dir.filePath(S("代课.xlsx")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(book.Build());
    file.close();

    const DaikeImportResult result = ImportDaikeSheet(doc, prompt, opener, file.fileName());
    EXPECT_EQ(result.added, 3);
    EXPECT_EQ(result.refused, static_cast<int>(std::size(cases)));
    EXPECT_EQ(prompt.Texts().back(), expected + S("\r\n详细信息见日志文件:") + LogPath());
    const DaikeSet& stored = doc.current.tables.Daike;
    ASSERT_EQ(stored.Count(), 3);
    for (const jgDaike& d : stored.ByQingjia()) {
        EXPECT_TRUE(d.riqi.IsValid());
        EXPECT_TRUE(d.ts.Code() == 111 || d.ts.Code() == 224) << d.ts.Code();
        EXPECT_TRUE(d.zhouci == 3 || d.zhouci == 0 || d.zhouci == 100) << d.zhouci;
        EXPECT_EQ(d.banjiNum, d.ts.Code() == 224 ? 2 : 1);
        EXPECT_EQ(d.dteacher, S("李四"));
        EXPECT_EQ(d.beizhu, QString());
    }
}

}  // namespace
}  // namespace quorvan
