/*
 * Checks the spreadsheet exports. tongji_feiyong_doc keeps teachers, fee items and one result per
 * teacher and item, and merges more results from a data set or a read sheet. Its sheet has amount,
 * 节数 and 备注 columns per shown item and a total column. The keshi functions lay out allowance and
 * period counts and write counts as numbers; KeshiNumberText shows whole numbers bare and others
 * with two decimals.
 */
#include <gtest/gtest.h>

#include "sheet/sheet_model.h"
#include "sheet/sheet_reader.h"
#include "statistics/presenters/keshi_tongji_sheets.h"
#include "statistics/presenters/tongji_feiyong_doc.h"
#include "test_text.h"

namespace quorvan {
namespace {

// SetResult replaces a result with the same teacher and item rather than adding to it, so 12.5 and
// remark y stand. The unknown item 外部 gets a single column before 合计, without 节数 or 备注.
TEST(FeeTable, SetResultReplacesAndAppendsRowsAndColumns) {
    tongji_feiyong_doc t;
    TeacherInfoTable none;
    t.ResetWithTeachers(none);
    t.SetResult({Q("A"), Q("超课时费"), 10, Q("x"), 1});
    t.SetResult({Q("A"), Q("超课时费"), 12.5, Q("y"), 2});
    t.SetResult({Q("A"), Q("外部"), 1, Q(""), 0});
    EXPECT_EQ(t.Results().Count(), 2);
    EXPECT_DOUBLE_EQ(t.Results().SumAmountByName(Q("A")), 13.5);
    EXPECT_EQ(t.Results().GetByNameItem(Q("A"), Q("超课时费")).remark, Q("y"));
    EXPECT_EQ(t.HeaderTexts().join(u'|'),
              Q("教师|超课时费|节数|备注|人头费|节数|备注|班主任津贴|节数|备注|外部|合计"));

    KeshifeiDataSet set;
    set.Add({Q("C"), Q("人头费"), 1, Q(""), 1});
    set.Add({Q("B"), Q("人头费"), 2, Q(""), 1});
    // Teachers found only in merged results are appended in the set's name order, so B precedes C.
    t.MergeResults(set);
    ASSERT_EQ(t.Teachers().size(), 3);
    EXPECT_EQ(t.Teachers()[1].name, Q("B"));
    EXPECT_EQ(t.Teachers()[2].name, Q("C"));

    const SheetModel sheet = t.BuildSheet();
    EXPECT_EQ(sheet.FrozenRow(), 2);
    EXPECT_EQ(sheet.FrozenColumn(), 1);
    EXPECT_EQ(sheet.Value(2, 1).Text(), Q("A"));
    EXPECT_EQ(sheet.Value(2, 2).Number(), 12.5);
    EXPECT_EQ(sheet.Value(2, 3).Number(), 2);
    EXPECT_EQ(sheet.Value(2, 4).Text(), Q("y"));
    // Column 11 holds 外部 and column 12 the total 12.5 + 1.
    EXPECT_EQ(sheet.Value(2, 11).Number(), 1);
    EXPECT_EQ(sheet.Value(2, 12).Number(), 13.5);
    EXPECT_EQ(sheet.Value(3, 5).Number(), 2);  // B's per-head fee
    EXPECT_EQ(sheet.Value(3, 2).Number(), 0);  // no result reads as zero
    EXPECT_EQ(sheet.CellFormat(4, 12).border, SheetBorderWeight::kThin);
    EXPECT_EQ(sheet.CellFormat(4, 12).shrinkToFit, true);
    EXPECT_EQ(sheet.ColumnWidth(12), 12);
}

TEST(FeeTable, EmptyTableExportsTheTwoHeadersBordered) {
    tongji_feiyong_doc t;
    const SheetModel sheet = t.BuildSheet();
    EXPECT_EQ(sheet.Value(1, 1).Text(), Q("教师"));
    EXPECT_EQ(sheet.Value(1, 2).Text(), Q("合计"));
    EXPECT_EQ(sheet.CellFormat(1, 2).border, SheetBorderWeight::kThin);
    EXPECT_EQ(sheet.LastRow(), 1);
}

TEST(KeshiSheets, NumbersWholeOrTwoDecimals) {
    EXPECT_EQ(KeshiNumberText(3), Q("3"));
    EXPECT_EQ(KeshiNumberText(2.5), Q("2.50"));
    EXPECT_EQ(KeshiNumberText(-1), Q("-1"));
    // The double nearest 1.005 lies just below it, so it shows as 1.00.
    EXPECT_EQ(KeshiNumberText(1.005), Q("1.00"));
}

// The kindless row's 4 正课 go under 基本 with no amount. The type-1 kind's 1.5 + 2 = 3.5 periods at
// factor 20 give 70, shown in its own group and in the 超课时 subtotal. 合计 adds 4 + 3.5 = 7.5.
TEST(KeshiSheets, AllowanceExportGroupsKindsAndCountsAsNumbers) {
    JintieInfoTable kinds;
    jgjintie_info k;
    k.id = Q("01"), k.name = Q("课时津贴"), k.Jiancheng = Q("课津"), k.type = 1, k.xishu = 20;
    kinds.Add(k);
    jintie_tongji_jieshu t;
    t.rows.name = Q("张老师");
    jgjintie_tongji_jieshu empty;
    empty.zhengke_jieshu = 4;
    AddJintieTongji(t.rows, empty);
    jgjintie_tongji_jieshu kind;
    kind.jintie = Q("01"), kind.type = 1, kind.xishu = 20, kind.wanshang_jieshu = 1.5, kind.zaodu_jieshu = 2;
    AddJintieTongji(t.rows, kind);

    SheetModel sheet;
    FillKeshiJintieSheet(sheet, kinds, {t});
    EXPECT_EQ(sheet.FrozenRow(), 2);
    EXPECT_EQ(sheet.FrozenColumn(), 2);
    // 基本 B-F, empty G, 超课时 H-L, 课津 M-Q, empty R, 其它 S-W, empty X, 合计 Y-AC.
    EXPECT_EQ(sheet.Value(1, 2).Text(), Q("基本"));
    EXPECT_EQ(sheet.Value(1, 8).Text(), Q("超课时"));
    EXPECT_EQ(sheet.Value(1, 13).Text(), Q("课津"));
    EXPECT_EQ(sheet.Value(1, 19).Text(), Q("其它"));
    EXPECT_EQ(sheet.Value(1, 25).Text(), Q("合计"));
    EXPECT_EQ(sheet.Value(2, 25).Text(), Q("正课"));
    EXPECT_EQ(sheet.Value(2, 26).Text(), Q("晚自习"));
    EXPECT_EQ(sheet.Value(2, 27).Text(), Q("早读"));
    EXPECT_EQ(sheet.Value(2, 6).Text(), Q("小计金额"));
    EXPECT_EQ(sheet.Value(2, 29).Text(), Q("合计金额"));
    // Row 1 merges each five-column group heading: 基本, 超课时, 课津, 其它 and 合计.
    ASSERT_EQ(sheet.Merges().size(), 5u);
    EXPECT_EQ(sheet.Merges()[2], (SheetRange{1, 13, 1, 17}));
    EXPECT_EQ(sheet.Value(3, 1).Text(), Q("张老师"));
    // The counts are numbers, as the spreadsheet program stored the texts written to it: a sum works.
    EXPECT_EQ(sheet.Value(3, 2).GetType(), CellValue::Type::kNumber);
    EXPECT_EQ(sheet.Value(3, 2).Number(), 4);     // 基本 正课
    EXPECT_EQ(sheet.Value(3, 5).Number(), 4);     // 小计, a number
    EXPECT_EQ(sheet.Value(3, 14).Number(), 1.5);  // 课津 晚自习
    EXPECT_EQ(sheet.Value(3, 15).Number(), 2);    // 课津 早读
    EXPECT_EQ(sheet.Value(3, 16).Number(), 3.5);
    EXPECT_EQ(sheet.Value(3, 17).Number(), 70);
    EXPECT_EQ(sheet.Value(3, 11).Number(), 3.5);  // 超课时 小计
    EXPECT_EQ(sheet.Value(3, 27).Number(), 2);    // 合计 早读
    EXPECT_EQ(sheet.Value(3, 28).Number(), 7.5);
    EXPECT_EQ(sheet.Value(3, 29).Number(), 70);
    EXPECT_TRUE(sheet.Value(3, 7).IsEmpty());
    EXPECT_EQ(sheet.CellFormat(3, 29).border, SheetBorderWeight::kThin);
    EXPECT_EQ(sheet.LastColumn(), 29);

    EXPECT_EQ(KeshiJintieHeaders(kinds).join(u'|'),
              Q("教师|基本|基本(金额)||超课时|超课时(金额)|课津||其它|其它(金额)||合计|合计金额"));
    // The text form goes through KeshiNumberText, so 3.5 reads 3.50.
    EXPECT_EQ(KeshiJintieRowTexts(kinds, t).join(u'|'), Q("张老师|4|0||3.50|70|3.50||0|0||7.50|70"));
}

TEST(KeshiSheets, PeriodExportBeforeAnyCountHoldsTheHeadings) {
    SheetModel sheet;
    FillKeshiPeriodsSheet(sheet, {});
    EXPECT_EQ(sheet.Value(1, 4).Text(), Q("晚自习节数"));
    EXPECT_EQ(sheet.LastRow(), 1);
    EXPECT_EQ(sheet.CellFormat(1, 5).border, SheetBorderWeight::kThin);
}

}  // namespace
}  // namespace quorvan

namespace quorvan {
namespace {

// Names and items lose ASCII and full-width spaces before matching. Non-finite figures are
// skipped, and an empty cell merges as 0. An existing result is replaced whole, and new items
// (shown without 节数) and new teachers are appended. The return value is the number of results
// merged.
TEST(FeeTable, MergesOutsideFiguresByCleanedNames) {
    tongji_feiyong_doc t;
    TeacherInfoTable none;
    t.ResetWithTeachers(none);
    t.SetResult({Q("张三"), Q("超课时费"), 5, Q("r"), 3});
    SheetReader sheet;
    const QByteArray csv =
        QStringLiteral("教师,超 课时费,奖金\n张 三,12.5,\n李　四,1,2\n王五,nan,-inf\n").toUtf8();
    ASSERT_EQ(sheet.Read(csv, Q("fees.csv")), QString());
    EXPECT_EQ(t.MergeExternalSheet(sheet), 4);  // 王五's figures are no numbers: left out
    EXPECT_LT(t.Results().FindByNameItem(Q("王五"), Q("奖金")), 0);
    const jgtongji_keshifei_data a = t.Results().GetByNameItem(Q("张三"), Q("超课时费"));
    EXPECT_EQ(a.amount, 12.5);
    EXPECT_EQ(a.remark, QString());  // replaced whole
    EXPECT_EQ(t.Results().GetByNameItem(Q("李四"), Q("奖金")).amount, 2);
    EXPECT_EQ(t.Results().FindByNameItem(Q("张三"), Q("奖金")) >= 0, true);  // an empty cell merges as 0
    EXPECT_EQ(t.Xiangmu().last().name, Q("奖金"));
    EXPECT_EQ(t.Xiangmu().last().show_jieshu, 0);
    EXPECT_EQ(t.Teachers().last().name, Q("李四"));

    SheetReader headerOnly;
    ASSERT_EQ(headerOnly.Read(QByteArray("a,b\n"), Q("h.csv")), QString());
    EXPECT_EQ(t.MergeExternalSheet(headerOnly), 0);
}

}  // namespace
}  // namespace quorvan
