/*
 * Keeps the fee table in memory: the item columns and teacher rows in insertion order, plus the
 * result set. SetResult, MergeResults and MergeExternalSheet fill it, and HeaderTexts and
 * BuildSheet lay it out. Every result adds its teacher row and item column when they are missing,
 * so the grid covers every result.
 */
#include "statistics/presenters/tongji_feiyong_doc.h"

#include "exchange/imports/exam_sheet_exchange.h"
#include "model/value_conversions.h"
#include "platform/finite_number.h"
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
    for (const QString& item : {kItemChaokeshi, kItemRentoufei, kItemBanzhuren}) AddXiangmu({item, 1, 1});
    for (int i = 0; i < teachers.Count(); ++i) AddTeacherRow({teachers.GetAtInPinyinOrder(i).quancheng});
}

void tongji_feiyong_doc::AddXiangmu(const jgtongji_keshifei_doc_xiangmu& xiangmu) {
    // The first item of a name wins, so its show flags stay when a later result adds the same item
    // with flags 0.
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
        // The row sits in both orders. It is removed from the item order, then from the teacher
        // order at its own index there, before the new row is inserted once into both.
        results_.RemoveAtInItemOrder(a);
        results_.RemoveAtInNameOrder(results_.FindByNameItem(row.teacher, row.item));
    }
    results_.Insert(row);
    AddTeacherRow({row.teacher});
    AddXiangmu({row.item, 0, 0});
}

void tongji_feiyong_doc::MergeResults(const KeshifeiDataSet& set) {
    for (int i = 0; i < set.Count(); ++i) SetResult(set.GetAt(i));
}

int tongji_feiyong_doc::MergeExternalSheet(const SheetReader& sheet) {
    QStringList items;
    // Header cell c becomes items[c - 2], so column 2 holds the first item.
    for (int c = 2; c <= sheet.ColumnCount(); ++c)
        items << RemoveBlanks(VariantToText(sheet.Cell(1, c)), true);
    int merged = 0;
    for (int r = 2; r <= sheet.RowCount(); ++r) {
        // A row whose first cell is blank is still merged, under an empty teacher name.
        const QString teacher = RemoveBlanks(VariantToText(sheet.Cell(r, 1)), true);
        for (int j = 0; j < items.size(); ++j) {
            const CellValue cell = sheet.Cell(r, j + 2);
            if (HoldsNonFiniteNumber(cell)) continue;  // NaN or infinity is no amount
            SetResult({teacher, items[j], VariantToDouble(cell), QString(), 0.0});
            // For example, 3 items and 4 teacher rows with one NaN cell merge 11 values.
            ++merged;
        }
    }
    return merged;
}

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

SheetModel tongji_feiyong_doc::BuildSheet() const {
    SheetModel sheet = NewExchangeSheet(2, 1);
    SheetFormat centred;
    centred.horizontal = SheetHAlign::kCenter;
    const QStringList header = HeaderTexts();
    for (int c = 0; c < header.size(); ++c) {
        sheet.FormatCell(1, c + 1, centred);
        sheet.SetColumnWidth(c + 1, c + 1, 12);
        sheet.SetText(1, c + 1, header[c]);
    }
    int r = 2;
    for (const auto& t : teachers_) {
        int c = 1;
        sheet.SetText(r, c++, t.name);
        for (const auto& x : xiangmu_) {
            // A teacher with no result for the item gets the empty row's amount, periods and
            // remark.
            const jgtongji_keshifei_data result = results_.GetByNameItem(t.name, x.name);
            sheet.SetNumber(r, c++, result.amount);
            if (x.show_jieshu != 0) sheet.SetNumber(r, c++, result.periods);
            if (x.show_beizhu != 0) sheet.SetText(r, c++, result.remark);
        }
        // By now c has advanced past every item group, so the total lands in the column after the
        // last one, under "合计".
        sheet.SetNumber(r, c, results_.SumAmountByName(t.name));
        sheet.FormatRange({r, 1, r, c}, centred);
        ++r;
    }
    // With no teachers, r - 1 is 1, so the frame still covers the header row.
    FrameExchangeBlock(sheet, std::max(1, r - 1), static_cast<int>(header.size()),
                       ExchangeFrame{0x000000, std::nullopt, std::nullopt, true});
    return sheet;
}

}  // namespace quorvan
