// The invigilation table form: its boxes, both list modes, the refreshes of each hint and the workbook.

#include "exams/presenters/kaochang_teacher_form.h"

#include <gtest/gtest.h>

#include "model/value_conversions.h"
#include "tests/exams/presenters/exam_test_school.h"

namespace quorvan {
namespace {

TEST(KaochangTeacherForm, BoxesAndBothListModes) {
    CCourseDoc doc;
    FillExamSchool(doc);
    const KaochangTeacherForm form(doc);
    // The session box starts with an "all" entry at -100, then each session at its index.
    // ItemEntries given nullopt or -100 lists all three items.
    EXPECT_EQ(form.SessionEntries(),
              (QList<ExamEntry>{{Q("全部"), -100}, {Q("第一场"), 0}, {Q("第二场"), 1}}));
    EXPECT_EQ(form.ItemEntries(std::nullopt).size(), 3);
    EXPECT_EQ(form.ItemEntries(-100).size(), 3);
    // Session index 1 narrows the items to that session's only item, 语文C, at item index 2.
    EXPECT_EQ(form.ItemEntries(1), (QList<ExamEntry>{{Q("语文C"), 2}}));

    EXPECT_EQ(KaochangTeacherForm::Columns(false).size(), 5);
    // With no item chosen, each item-room pair is a row. The teacher names are joined with a
    // trailing space each, and a room with no teacher has an empty cell.
    EXPECT_EQ(form.Rows(std::nullopt),
              (QList<QStringList>{{Q("第一场"), Q("语文A"), Q("一号"), Q("张三 李四 "), Q("2人")},
                                  {Q("第一场"), Q("语文A"), Q("二号"), Q(""), Q("1人")},
                                  {Q("第二场"), Q("语文C"), Q("一号"), Q(""), Q("1人")}}));
    // Once an item is chosen, rows drop the session and item columns and keep only room, teachers
    // and the needed count.
    EXPECT_EQ(KaochangTeacherForm::Columns(true), (QStringList{Q("考场"), Q("教师"), Q("应有监考人数")}));
    EXPECT_EQ(form.Rows(2), (QList<QStringList>{{Q("一号"), Q(""), Q("1人")}}));
    EXPECT_TRUE(form.Rows(1).isEmpty());  // an item without rooms

    using R = KaochangTeacherForm::Refresh;
    // Each hint maps to the refreshes it needs: 202 also refreshes the sessions, 205 the items,
    // 218 only the list, and 0 nothing.
    EXPECT_EQ(KaochangTeacherForm::RefreshesFor(202), (QList<R>{R::kList, R::kSessions}));
    EXPECT_EQ(KaochangTeacherForm::RefreshesFor(205), (QList<R>{R::kList, R::kItems}));
    EXPECT_EQ(KaochangTeacherForm::RefreshesFor(218), QList<R>{R::kList});
    EXPECT_TRUE(KaochangTeacherForm::RefreshesFor(0).isEmpty());
}

TEST(KaochangTeacherForm, WorkbookLaysSessionsSideBySide) {
    CCourseDoc doc;
    // An empty document refuses the export with a message. A filled one gives an empty refusal
    // text.
    EXPECT_EQ(KaochangTeacherForm(doc).ExportRefusal(), Q("请至少要设置好场次 项目等信息!"));
    FillExamSchool(doc);
    const KaochangTeacherForm form(doc);
    EXPECT_EQ(form.ExportRefusal(), QString());
    const SheetModel sheet = form.ExportSheet();
    auto text = [&](int r, int c) { return VariantToText(sheet.Value(r, c)); };

    EXPECT_EQ(sheet.FrozenRow(), 1);  // nothing frozen
    // Session headers join name, date and time with LF. The first session starts at column 1, the
    // second at column 7.
    EXPECT_EQ(text(1, 1), Q("第一场\n2026-01-05\n08:00--10:00"));
    EXPECT_EQ(text(1, 7), Q("第二场\n2026-01-06\n14:00--16:00"));
    // Within a session the items follow the session order of the item table, the newest first.
    EXPECT_EQ(text(2, 1), Q("语文B\n08:00--10:00"));
    // Each item takes two columns, room and teacher. 语文B sits at columns 1–2 and 语文A at 4–5, with
    // column 3 left between them.
    EXPECT_EQ(text(2, 4), Q("语文A\n08:00--10:00"));
    EXPECT_EQ(text(2, 7), Q("语文C\n14:00--16:00"));
    EXPECT_EQ(text(3, 1), Q("考场"));
    EXPECT_EQ(text(3, 5), Q("教师"));
    EXPECT_TRUE(sheet.Value(4, 1).IsEmpty());  // 语文B has no room: only its headers
    EXPECT_EQ(text(4, 4), Q("一号"));
    EXPECT_EQ(text(4, 5), Q("张三 李四 "));
    EXPECT_EQ(text(5, 4), Q("二号"));
    EXPECT_TRUE(sheet.Value(5, 5).IsEmpty());
    EXPECT_EQ(text(4, 7), Q("一号"));

    // Row 1 merges across each session and row 2 across each item. Column 3 is merged down rows
    // 2–5 between items, and column 6 down rows 1–5 between sessions. The size check below rules
    // out extra merges.
    const std::vector<SheetRange> merges{{1, 1, 1, 5}, {2, 1, 2, 2}, {2, 4, 2, 5}, {1, 7, 1, 8},
                                         {2, 7, 2, 8}, {2, 3, 5, 3}, {1, 6, 5, 6}};
    for (const SheetRange& m : merges) {
        EXPECT_NE(std::find(sheet.Merges().begin(), sheet.Merges().end(), m), sheet.Merges().end())
            << m.top << "," << m.left << "-" << m.bottom << "," << m.right;
    }
    EXPECT_EQ(sheet.Merges().size(), merges.size());
    // Room columns are 12 wide, the gap between items 4 and the gap between sessions 8.
    EXPECT_EQ(sheet.ColumnWidth(1), 12.0);
    EXPECT_EQ(sheet.ColumnWidth(3), 4.0);
    EXPECT_EQ(sheet.ColumnWidth(6), 8.0);
    EXPECT_EQ(sheet.RowHeight(1), 60.0);
    EXPECT_EQ(sheet.RowHeight(2), 30.0);
    // The bottom-right filled cell has a thin border and top alignment. The cells just below and
    // to its right have no border, so borders stop at the filled area.
    EXPECT_EQ(sheet.CellFormat(5, 8).border, SheetBorderWeight::kThin);
    EXPECT_EQ(sheet.CellFormat(5, 8).vertical, SheetVAlign::kTop);
    EXPECT_FALSE(sheet.CellFormat(6, 8).border.has_value());
    EXPECT_FALSE(sheet.CellFormat(5, 9).border.has_value());
    EXPECT_EQ(sheet.CellFormat(4, 1).shrinkToFit, true);
    // The header characters are bold, 14 points in row 1 and 12 below; room cells keep the plain font.
    for (const auto& [row, column, points] : {std::tuple{1, 1, 14.0}, {2, 4, 12.0}, {3, 5, 12.0}}) {
        const std::vector<SheetTextRun> runs = sheet.TextRuns(row, column);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].font.size, points);
        EXPECT_EQ(runs[0].font.bold, true);
    }
    // A room cell sets no bold at all, rather than setting it to false.
    EXPECT_FALSE(sheet.TextRuns(4, 4).at(0).font.bold.has_value());
    EXPECT_FALSE(sheet.CellFormat(3, 1).shrinkToFit.has_value());
}

}  // namespace
}  // namespace quorvan
