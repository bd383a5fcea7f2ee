/*
 * Keeps a fee statistics sheet as item columns, teacher rows and result records, and writes it
 * into a spreadsheet. Items and rows keep the order they were added in and ignore a name already
 * present. SetResult replaces the record of the same teacher and item and adds any missing row or
 * column, so results from counts and from an external sheet can be merged in any order.
 * HeaderTexts and FillSheet both walk the items with the same flags, which keeps each value under
 * its heading.
 */
#include "statistics/core/tongji_feiyong_doc.h"

#include "forms/basic/presenters/basic_form.h"
#include "model/value_conversions.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_reader.h"

namespace quorvan {

void tongji_feiyong_doc::Reset() {
    xiangmu_.clear();
    teachers_.clear();
    results_.Clear();
}

void tongji_feiyong_doc::ResetWithTeachers(const TeacherInfoTable& teachers) {
    Reset();
    // The three standard items show both the periods column and the remark column (both flags 1).
    for (const QString& item : {kItemChaokeshi, kItemRentoufei, kItemBanzhuren}) AddXiangmu({item, 1, 1});
    for (int i = 0; i < teachers.Count(); ++i) AddTeacherRow({teachers.GetAtInPinyinOrder(i).quancheng});
}

void tongji_feiyong_doc::AddXiangmu(const jgtongji_keshifei_doc_xiangmu& xiangmu) {
    for (const auto& x : xiangmu_)
        if (x.name == xiangmu.name) return;
    xiangmu_.append(xiangmu);
}

void tongji_feiyong_doc::AddTeacherRow(const jgtongji_keshifei_doc_teacher& teacher) {
    for (const auto& t : teachers_)
        if (t.name == teacher.name) return;
    teachers_.append(teacher);
}

void tongji_feiyong_doc::SetResult(const jgtongji_keshifei_data& row) {
    const int a = results_.FindByItemName(row.item, row.teacher);
    if (a >= 0) {
        // The old record is removed at its place in item order and at its place in name order
        // before the new one is inserted.
        results_.RemoveAtInItemOrder(a);
        results_.RemoveAtInNameOrder(results_.FindByNameItem(row.teacher, row.item));
    }
    results_.Insert(row);
    AddTeacherRow({row.teacher});
    // An item first met here shows neither periods nor remark; a known item keeps its flags, since
    // AddXiangmu ignores a name already present.
    AddXiangmu({row.item, 0, 0});
}

void tongji_feiyong_doc::MergeResults(const KeshifeiDataSet& set) {
    for (int i = 0; i < set.Count(); ++i) SetResult(set.GetAt(i));
}

// Row 1 holds item names from column 2 on, column 1 teacher names from row 2 on. Every grid cell
// is merged and counted: a sheet of 5 rows and 4 columns gives 4 × 3 = 12.
int tongji_feiyong_doc::MergeExternalSheet(const SheetReader& sheet) {
    QStringList items;
    for (int c = 2; c <= sheet.ColumnCount(); ++c) items << CleanName(VariantToText(sheet.Cell(1, c)));
    int merged = 0;
    for (int r = 2; r <= sheet.RowCount(); ++r) {
        const QString teacher = CleanName(VariantToText(sheet.Cell(r, 1)));
        for (int j = 0; j < items.size(); ++j) {
            // Only the amount is read from the sheet; periods and remark are left empty.
            SetResult({teacher, items[j], VariantToDouble(sheet.Cell(r, j + 2)), QString(), 0.0});
            ++merged;
        }
    }
    return merged;
}

// Items A (both flags on) and B (both off) give 教师, A, 节数, 备注, B, 合计.
QStringList tongji_feiyong_doc::HeaderTexts() const {
    QStringList header{QStringLiteral("教师")};
    for (const auto& x : xiangmu_) {
        header << x.name;
        if (x.show_jieshu != 0) header << QStringLiteral("节数");
        if (x.show_beizhu != 0) header << QStringLiteral("备注");
    }
    header << QStringLiteral("合计");
    return header;
}

void tongji_feiyong_doc::FillSheet(SheetModel& sheet) const {
    SheetFormat centred;
    centred.horizontal = SheetHAlign::kCenter;
    sheet.FreezePanes(2, 1);
    const QStringList header = HeaderTexts();
    for (int c = 0; c < header.size(); ++c) {
        sheet.FormatCell(1, c + 1, centred);
        sheet.SetColumnWidth(c + 1, c + 1, 12);
        sheet.SetText(1, c + 1, header[c]);
    }
    int r = 2;
    // c moves one column per written cell, so each row's cells follow the same flags as the
    // header.
    for (const auto& t : teachers_) {
        int c = 1;
        sheet.FormatCell(r, c, centred);
        sheet.SetText(r, c++, t.name);
        for (const auto& x : xiangmu_) {
            const jgtongji_keshifei_data result = results_.GetByNameItem(t.name, x.name);
            sheet.FormatCell(r, c, centred);
            sheet.SetNumber(r, c++, result.amount);
            if (x.show_jieshu != 0) {
                sheet.FormatCell(r, c, centred);
                sheet.SetNumber(r, c++, result.periods);
            }
            if (x.show_beizhu != 0) {
                sheet.FormatCell(r, c, centred);
                sheet.SetText(r, c++, result.remark);
            }
        }
        sheet.FormatCell(r, c, centred);
        sheet.SetNumber(r, c, results_.SumAmountByName(t.name));
        ++r;
    }
    SheetFormat block;
    block.borderColor = 0x000000;
    block.border = SheetBorderWeight::kThin;
    block.shrinkToFit = true;
    // r - 1 is the last filled row; with no teacher it is 1, so the border still frames the header
    // row.
    sheet.FormatRange({1, 1, std::max(1, r - 1), static_cast<int>(header.size())}, block);
}

}  // namespace quorvan
