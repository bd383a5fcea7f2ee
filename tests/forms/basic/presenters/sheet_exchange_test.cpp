// The spreadsheet side of the forms: each export's layout, and each import's column rules read back
// from a workbook written here (rows skipped silently, counts and hints, an import out of ids taken
// back whole, an unreadable file changing nothing).

#include "exchange/imports/sheet_exchange.h"

#include <QFile>
#include <QTemporaryDir>

#include "forms/basic/presenters/class_form.h"
#include "forms/basic/presenters/grade_form.h"
#include "forms/basic/presenters/jintie_form.h"
#include "forms/basic/presenters/room_form.h"
#include "forms/basic/presenters/school_form.h"
#include "model/value_conversions.h"
#include "tests/forms/basic/presenters/presenter_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

// Fixture that writes input workbooks into a temporary directory, one numbered file per call, for
// the import tests to read back.
class SheetExchangeTest : public testutil::PresenterTest {
  protected:
    // A workbook of the rows (texts; a cell "#n" is the number n); row 1 is the header.
    QString Workbook(const QList<QStringList>& rows) {
        SheetModel sheet;
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                const QString& cell = rows[r][c];
                // A cell written as "#n" becomes a number cell, and an empty string writes
                // nothing, so the cell stays absent instead of holding empty text.
                if (cell.startsWith(QLatin1Char('#'))) {
                    sheet.SetNumber(r + 1, c + 1, cell.mid(1).toDouble());
                } else if (!cell.isEmpty()) {
                    sheet.SetText(r + 1, c + 1, cell);
                }
            }
        }
        // The counter gives every workbook in a test its own file name.
        const QString path = dir_.filePath(QStringLiteral("in%1.xlsx").arg(++files_));
        // SaveXlsx reports success with an empty message; any other text fails the test while the
        // path is still returned.
        EXPECT_EQ(sheet.SaveXlsx(path, QString()), QString());
        return path;
    }
    QTemporaryDir dir_;
    int files_ = 0;
};

TEST_F(SheetExchangeTest, ExportsLayTheTableOutForTheUser) {
    SmallSchool();
    GradeFormPresenter grades(doc, prompt);
    const SheetModel sheet = grades.ExportSheet();
    // The export freezes panes at row 2 and column 2.
    EXPECT_EQ(sheet.FrozenRow(), 2);
    EXPECT_EQ(sheet.FrozenColumn(), 2);
    EXPECT_EQ(VariantToText(sheet.Value(1, 1)), S("年级ID"));
    EXPECT_TRUE(sheet.Value(1, 4).IsEmpty());               // the class count has no header
    EXPECT_EQ(VariantToText(sheet.Value(2, 1)), S("001"));  // 初二 (chu er) before 初一 (chu yi)
    EXPECT_EQ(sheet.Value(2, 4).GetType(), CellValue::Type::kNumber);
    EXPECT_EQ(sheet.CellFormat(5, 1).textFormat, true);  // the id column is text throughout
    EXPECT_EQ(sheet.CellFormat(3, 3).border, SheetBorderWeight::kThin);
    EXPECT_FALSE(sheet.CellFormat(3, 4).border.has_value());  // outside the bordered columns
    EXPECT_EQ(sheet.ColumnWidth(3), 6.0);

    CCourseDoc empty;
    // With an empty document the class export holds only its header row, which is still centred.
    const SheetModel header = ClassFormPresenter(empty, prompt).ExportSheet();
    EXPECT_EQ(header.LastRow(), 1);
    EXPECT_EQ(header.CellFormat(1, 5).horizontal, SheetHAlign::kCenter);
}

TEST_F(SheetExchangeTest, GradeImportAddsNewGradesOnly) {
    SmallSchool();
    GradeFormPresenter grades(doc, prompt);
    const QString path = Workbook({{S("年级ID"), S("全称"), S("简称")},
                                   {S("000"), S("重复"), S("")},    // held id: skipped
                                   {S(""), S("高 一"), S("高一")},  // empty id: a free one
                                   {S("#7"), S("高二"), S("")},     // a number cell: its digits
                                   {S("009"), S(""), S("无名")}});  // empty name: skipped
    // Two of the four data rows are taken: the held id 000 and the row with an empty name are
    // skipped without a prompt.
    EXPECT_EQ(grades.Import(path), 2);
    // The empty id takes 002, the first free one after the two held grades, and the blank inside
    // the name is removed.
    EXPECT_EQ(doc.current.tables.GradeInfo.GetById(S("002")).quancheng, S("高一"));
    // A number cell's digits become the id as they are, 7 and not a padded form.
    EXPECT_EQ(doc.current.tables.GradeInfo.GetById(S("7")).quancheng, S("高二"));
    EXPECT_EQ(prompt.Texts().back(), S("共导入修改成功2个年级"));
    EXPECT_EQ(hints.back(), 5);
}

TEST_F(SheetExchangeTest, AnImportOutOfIdsTakesBackWhatItAdded) {
    JintieFormPresenter kinds(doc, prompt);
    // Ids 000 to 998 are held, leaving exactly one free id, so the first row fits and the second
    // runs out.
    for (int i = 0; i < 999; ++i)
        doc.AddJintieInfo({1.0, 0, 0, ThreeDigitId(i), QString::number(i), S("")}, 0);
    const QString path = Workbook({{S("ID"), S("全称"), S("简称"), S("津贴类型"), S("每节(元)")},
                                   {S(""), S("最后一个"), S(""), S("基本"), S("#2.5")},
                                   {S(""), S("多出来的"), S(""), S("基本"), S("#1")}});
    // Running out of ids returns -1 and takes back the row already added, so the count stays at
    // 999.
    EXPECT_EQ(kinds.Import(path), -1);
    EXPECT_EQ(doc.current.tables.jintie_info.Count(), 999);
    EXPECT_EQ(prompt.Texts().back(), QString::fromUtf16(kImportOutOfIds));
}

TEST_F(SheetExchangeTest, ModifyingImportsChangeOnlyWhatTheyName) {
    SmallSchool();
    doc.AddJiaoshiInfo({2, S("000"), S("教室"), S("")}, 0);
    ClassFormPresenter classes(doc, prompt);
    const QString classSheet =
        Workbook({{S("班级ID"), S("班级全称"), S("简称"), S("年级"), S("人数")},
                  {S("00001"), S("一班"), S("一"), S("初二"), S("#-3")},
                  {S("00002"), S("二班"), S(""), S("高三"), S("#40")},  // no such grade
                  {S("99999"), S("无"), S(""), S("初一"), S("#40")}});  // no such class
    // Only the first row applies: the unknown grade and the unknown class are skipped.
    EXPECT_EQ(classes.ImportModify(classSheet), 1);
    const jgBanjiInfo moved = doc.current.tables.BanjiInfo.GetById(S("00001"));
    EXPECT_EQ(moved.grade, S("001"));
    // The negative student count is stored as 0.
    EXPECT_EQ(moved.num, 0);
    EXPECT_EQ(doc.current.tables.BanjiInfo.Count(), 4);

    RoomFormPresenter rooms(doc, prompt);
    // The negative capacity does not stop the row for room 00002, and the unknown room is skipped,
    // giving a count of 1.
    EXPECT_EQ(rooms.ImportModify(Workbook({{S("ID"), S("全称"), S("简称"), S("能容纳的人数")},
                                           {S("00002"), S("二号"), S(""), S("#-5")},
                                           {S("00009"), S("无"), S(""), S("#5")}})),
              1);
    EXPECT_EQ(doc.current.tables.JiaoshiBanjiInfo.GetById(S("00002")).quancheng, S("二号"));
    EXPECT_EQ(prompt.Texts().back(), S("共导入修改成功1个教室"));
    hints.clear();
    // A header-only sheet imports nothing, returns 0 and sends no hint.
    EXPECT_EQ(rooms.ImportModify(Workbook({{S("ID"), S("全称")}})), 0);
    EXPECT_TRUE(hints.empty());
}

TEST_F(SheetExchangeTest, WeekdaysImportIntoTheWorkingTableOnly) {
    doc.SetMorNum(1);
    SchoolFormPresenter school(doc, prompt);
    school.InitialUpdate();
    hints.clear();
    const QString path = Workbook({{S("第几天/星期"), S("全称"), S("简称")},
                                   {S("#3"), S("星 期\u3000三"), S("三")},
                                   {S("#3"), S("又一个"), S("")},
                                   {S("x"), S("无"), S("")},
                                   {S("#4"), S(""), S("四")}});
    // Only the first row is taken: the second repeats day 3, the third has no number for the day,
    // and the fourth has an empty name.
    EXPECT_EQ(school.ImportWeekdays(path), 1);
    EXPECT_EQ(school.WorkingSchool().xingqi_info.GetAtOrDefault(0).quancheng, S("星期三"));
    EXPECT_EQ(school.AddedCells().Count(), 1);
    // The import fills the form's working copy alone; the document's day table and the hints stay
    // untouched until a confirmation.
    EXPECT_EQ(doc.current.SchoolInfo.xingqi_info.Count(), 0);
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(prompt.Texts().back(), S("共导入修改成功1条记录"));
    const SheetModel sheet = school.ExportWeekdays();
    // The export writes the day as a number cell, not as text.
    EXPECT_EQ(sheet.Value(2, 1).Number(), 3.0);
}

TEST_F(SheetExchangeTest, MissingAndUnreadableFilesChangeNothing) {
    SmallSchool();
    GradeFormPresenter grades(doc, prompt);
    const QString missing = dir_.filePath(S("无.xlsx"));
    // A missing file returns -1 with a prompt naming the path.
    EXPECT_EQ(grades.Import(missing), -1);
    EXPECT_EQ(prompt.Texts().back(), missing + S(" 不存在!"));
    const QString et = dir_.filePath(S("a.et"));
    QFile file(et);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("anything");
    file.close();
    // A file that exists but cannot be read as a workbook also returns -1, with the error caption,
    // and leaves the two grades untouched.
    EXPECT_EQ(grades.Import(et), -1);
    EXPECT_EQ(prompt.Calls().back().caption, S("错误提示"));
    EXPECT_TRUE(prompt.Texts().back().contains(S("导入失败")));
    EXPECT_EQ(doc.current.tables.GradeInfo.Count(), 2);
}

}  // namespace
}  // namespace quorvan
