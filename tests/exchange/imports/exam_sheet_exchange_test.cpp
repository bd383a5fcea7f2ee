// The exchange steps every examination and fee statistics form shares: the frame of an export, the
// reading of header ids and cells, and the import frame with its tallies, hint and all-or-nothing end.

#include "exchange/imports/exam_sheet_exchange.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "document/course_doc.h"
#include "platform/scripted_prompt.h"
#include "test_text.h"

namespace quorvan {
namespace {

class ExchangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        doc.AddObserver([this](int hint, const void*) { hints.push_back(hint); });
    }
    // A workbook of the rows (texts; a cell "#n" is the number n); row 1 is the header.
    QString Workbook(const QList<QStringList>& rows) {
        SheetModel sheet;
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                const QString& cell = rows[r][c];
                if (cell.startsWith(u'#'))
                    sheet.SetNumber(r + 1, c + 1, cell.mid(1).toDouble());
                else if (!cell.isEmpty())
                    sheet.SetText(r + 1, c + 1, cell);
            }
        }
        const QString path = dir.filePath(QStringLiteral("in%1.xlsx").arg(++files));
        EXPECT_EQ(sheet.SaveXlsx(path, QString()), QString());
        return path;
    }
    // Adds a room per non-empty cell of column 1 (its text as the id), counting held ids as present;
    // a cell "X" runs out of ids.
    int ImportRooms(const QString& path) {
        return RunExchangeImport(
            doc, prompt, path, 206,
            [](int added, int present) {
                return Q("共导入成功%1位考场\r\n有%2位考场已有").arg(added).arg(present);
            },
            [this](const SheetReader& sheet, int row, ExchangeTally& t) {
                const QString id = RemoveBlanks(ExchangeCellText(sheet, row, 1), true);
                if (id.isEmpty()) return;
                if (id == Q("X")) return t.OutOfIds();
                if (FindKaochangInfoById(doc.current.tables.KaochangInfo, id) >= 0) return t.Present();
                const jgKaochangInfo room{ExchangeCellInt(sheet, row, 2), id, id};
                doc.AddKaochangInfo(room, 0);
                t.Added([this, room] { doc.DeleteKaochangInfo(room, 0); });
            });
    }

    CCourseDoc doc;
    ScriptedPrompt prompt{PromptAnswer::kYes};
    std::vector<int> hints;
    QTemporaryDir dir;
    int files = 0;
};

TEST_F(ExchangeTest, ImportCountsAddedAndPresentAndAnnouncesOnce) {
    doc.AddKaochangInfo({0, Q("001"), Q("一")}, 0);
    hints.clear();
    const QString path = Workbook({{Q("考场ID"), Q("人数")},
                                   {Q("001"), Q("#1")},
                                   {Q("#101"), Q("#2.5")},  // a number read as an id gives its digits
                                   {},                      // a blank row does not end the import
                                   {Q("1 0\u30002"), Q("7人")}});
    EXPECT_EQ(ImportRooms(path), 2);
    EXPECT_EQ(GetKaochangInfoById(doc.current.tables.KaochangInfo, Q("101")).renshu, 3);  // 2.5 -> 3
    EXPECT_EQ(GetKaochangInfoById(doc.current.tables.KaochangInfo, Q("102")).renshu, 7);
    EXPECT_EQ(hints, std::vector<int>{206});
    EXPECT_EQ(prompt.Texts().back(), Q("共导入成功2位考场\r\n有1位考场已有"));
    EXPECT_EQ(prompt.Calls().back().caption, QString());

    hints.clear();
    EXPECT_EQ(ImportRooms(path), 0);  // read back: everything present, no hint
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(prompt.Texts().back(), Q("共导入成功0位考场\r\n有3位考场已有"));
}

TEST_F(ExchangeTest, BadFilesAndRunningOutOfIdsAddNothing) {
    EXPECT_EQ(ImportRooms(dir.filePath(Q("无.xlsx"))), -1);
    EXPECT_EQ(prompt.Texts().back(), dir.filePath(Q("无.xlsx")) + Q(" 不存在!"));

    const QString damaged = dir.filePath(Q("damaged.xlsx"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK\x03\x04 not a workbook");
    file.close();
    EXPECT_EQ(ImportRooms(damaged), -1);
    EXPECT_EQ(prompt.Calls().back().caption, SheetErrorCaption());

    EXPECT_EQ(ImportRooms(Workbook({{Q("考场ID")}, {Q("001")}, {Q("002")}, {Q("X")}})), -1);
    EXPECT_EQ(doc.current.tables.KaochangInfo.Count(), 0);
    EXPECT_TRUE(prompt.Texts().back().startsWith(Q("导入失败")));

    hints.clear();
    EXPECT_EQ(ImportRooms(Workbook({})), 0);  // an empty sheet reports 0 and 0
    EXPECT_EQ(prompt.Texts().back(), Q("共导入成功0位考场\r\n有0位考场已有"));
    EXPECT_TRUE(hints.empty());
}

TEST(ExchangeCells, HeaderIdsAreTheLastThreeCharactersWithoutBlanks) {
    struct Case {
        QString text;
        bool fullWidth;
        QString id;
    };
    const Case cases[] = {
        {Q("语文考试\r\n001"), false, Q("001")},
        {Q("语文 考试  0 01"), false, Q("001")},
        {Q("语文\u3000001\u3000"), false, Q("01\u3000")},
        {Q("语文\u3000001\u3000"), true, Q("001")},
        {Q("01"), false, Q("01")},
        {Q("   "), false, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExchangeHeaderId(c.text, c.fullWidth), c.id) << c.text.toStdString();
}

TEST(ExchangeSheet, FrameCoversTheFilledBlockOnly) {
    SheetModel sheet = NewExchangeSheet();
    EXPECT_EQ(sheet.FrozenRow(), 2);
    EXPECT_EQ(sheet.FrozenColumn(), 2);
    FrameExchangeBlock(sheet, 3, 2, {0x00FF8040, SheetHAlign::kCenter, std::nullopt, std::nullopt});
    EXPECT_EQ(sheet.CellFormat(3, 2).border, SheetBorderWeight::kThin);
    EXPECT_EQ(sheet.CellFormat(3, 2).borderColor, 0x4080FFu);  // blue-green-red in, red-green-blue kept
    EXPECT_EQ(sheet.CellFormat(1, 1).horizontal, SheetHAlign::kCenter);
    EXPECT_FALSE(sheet.CellFormat(4, 2).border.has_value());

    SheetModel empty = NewExchangeSheet(1, 1);
    FrameExchangeBlock(empty, 0, 0, {});
    FrameExchangeBlock(empty, 5, 0, {});
    EXPECT_EQ(empty.LastRow(), 0);
    EXPECT_FALSE(empty.CellFormat(1, 1).border.has_value());
    EXPECT_EQ(ExchangeHeader(Q("第一考场"), Q("001")), Q("第一考场\r\n001"));
}

}  // namespace
}  // namespace quorvan
