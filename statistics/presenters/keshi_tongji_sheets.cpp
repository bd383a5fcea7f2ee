/*
 * Turns the count results into list texts and the two spreadsheet exports. Allowance rows are
 * grouped by kind of hours 0 to 2. Each group gets a subtotal, then a column or five-column group
 * per allowance kind taken from JintieKindsOfHours, then an empty spacer. Grand totals come last.
 * Headings and cells walk the same kinds in the same order, so each value lines up under its
 * heading. A row's amount is its periods times its coefficient.
 */
#include "statistics/presenters/keshi_tongji_sheets.h"

#include <cmath>

#include "model/code_texts.h"
#include "sheet/sheet_model.h"

namespace quorvan {

namespace {

// Sums of some rows of one teacher's allowance table.
struct JintieSums {
    double zhengke = 0.0, wanshang = 0.0, zaodu = 0.0, amount = 0.0;
    double Periods() const { return zhengke + wanshang + zaodu; }
    void Add(const jgjintie_tongji_jieshu& r) {
        zhengke += r.zhengke_jieshu;
        wanshang += r.wanshang_jieshu;
        zaodu += r.zaodu_jieshu;
        // A row with 4 regular, 2 evening and 0 morning-reading periods and coefficient 1.5 adds 9
        // to the amount.
        amount += (r.zhengke_jieshu + r.wanshang_jieshu + r.zaodu_jieshu) * r.xishu;
    }
};

// Only rows whose type equals the kind of hours are summed, so the template's empty-key row (type
// 0) falls into kind 0's subtotal.
JintieSums SumOfHoursKind(const JintieTongjiTable& table, int32_t hoursKind) {
    JintieSums s;
    for (const jgjintie_tongji_jieshu& r : table.Rows())
        if (r.type == hoursKind) s.Add(r);
    return s;
}

// Adds every row whatever its type, so the grand total can exceed the sum of the three subtotals.
JintieSums SumOfAll(const JintieTongjiTable& table) {
    JintieSums s;
    for (const jgjintie_tongji_jieshu& r : table.Rows()) s.Add(r);
    return s;
}

// The row of one allowance kind; null when the table has none (kinds changed since the count).
const jgjintie_tongji_jieshu* RowOf(const JintieTongjiTable& table, const QString& id) {
    // Find gives a negative index when the id is absent.
    const int at = table.Find(id);
    return at < 0 ? nullptr : &table.Rows()[at];
}

SheetFormat Centred() {
    SheetFormat f;
    f.horizontal = SheetHAlign::kCenter;
    return f;
}

// Column widths are set on every heading call; repeating this on the same column only sets it
// again.
void Heading(SheetModel& sheet, int row, int column, const QString& text) {
    sheet.FormatCell(row, column, Centred());
    sheet.SetColumnWidth(column, column, 12);
    sheet.SetText(row, column, text);
}

// The range starts at row 1, column 1. With no data rows, lastRow is the heading row, so only the
// headings get borders.
void BorderTable(SheetModel& sheet, int lastRow, int lastColumn) {
    SheetFormat f;
    f.borderColor = 0x000000;
    f.border = SheetBorderWeight::kThin;
    f.shrinkToFit = true;
    sheet.FormatRange({1, 1, lastRow, lastColumn}, f);
}

}  // namespace

// For example, 3.0 gives "3", 2.5 gives "2.50" and 1.333 gives "1.33".
QString KeshiNumberText(double value) {
    return value == std::trunc(value) ? QString::asprintf("%.0f", value) : QString::asprintf("%.2f", value);
}

// Kinds keep the index order of the table, and the name is used when the short name is empty.
QList<JintieKindColumn> JintieKindsOfHours(const JintieInfoTable& kinds, int32_t hoursKind) {
    QList<JintieKindColumn> out;
    for (int i = 0; i < kinds.Count(); ++i) {
        const jgjintie_info kind = GetJintieAt(kinds, i);
        if (kind.type == hoursKind)
            out.append({kind.id, kind.Jiancheng.isEmpty() ? kind.name : kind.Jiancheng});
    }
    return out;
}

QStringList KeshiPeriodHeaders() {
    return {QStringLiteral("教师"), QStringLiteral("正课"), QStringLiteral("早读"), QStringLiteral("晚自习"),
            QStringLiteral("总节数")};
}

QStringList KeshiPeriodRowTexts(const jgKejieTongji& row) {
    return {row.teacher, KeshiNumberText(row.zhengke), KeshiNumberText(row.zaodu),
            KeshiNumberText(row.wanzixi), KeshiNumberText(row.zong)};
}

// The column count is 1, plus for each kind of hours 3 + its number of allowance kinds, plus 2.
// With one allowance kind under hours 0 and none elsewhere, that is 1 + 4 + 3 + 3 + 2 = 13.
QStringList KeshiJintieHeaders(const JintieInfoTable& kinds) {
    QStringList h{QStringLiteral("教师")};
    for (int k = 0; k <= 2; ++k) {
        h << HoursKindText(k) << HoursKindText(k) + QStringLiteral("(金额)");
        for (const JintieKindColumn& c : JintieKindsOfHours(kinds, k)) h << c.title;
        h << QString();
    }
    h << QStringLiteral("合计") << QStringLiteral("合计金额");
    return h;
}

QStringList KeshiJintieRowTexts(const JintieInfoTable& kinds, const jintie_tongji_jieshu& teacher) {
    QStringList cells{teacher.rows.name};
    for (int k = 0; k <= 2; ++k) {
        const JintieSums s = SumOfHoursKind(teacher.rows, k);
        cells << KeshiNumberText(s.Periods()) << KeshiNumberText(s.amount);
        for (const JintieKindColumn& c : JintieKindsOfHours(kinds, k)) {
            // A kind missing from the teacher's rows still yields an empty cell, so later cells
            // keep their column.
            const jgjintie_tongji_jieshu* row = RowOf(teacher.rows, c.id);
            cells << (row == nullptr
                          ? QString()
                          : KeshiNumberText(row->zhengke_jieshu + row->wanshang_jieshu + row->zaodu_jieshu));
        }
        cells << QString();
    }
    const JintieSums all = SumOfAll(teacher.rows);
    cells << KeshiNumberText(all.Periods()) << KeshiNumberText(all.amount);
    return cells;
}

// Headings and rows come from the same kinds argument, and ids is filled in step with rows.
KeshiJintieList BuildKeshiJintieList(const JintieInfoTable& kinds,
                                     const QList<jintie_tongji_jieshu>& teachers) {
    KeshiJintieList list;
    list.headings = KeshiJintieHeaders(kinds);
    list.rows.reserve(teachers.size());
    list.ids.reserve(teachers.size());
    for (const jintie_tongji_jieshu& teacher : teachers) {
        list.rows.append(KeshiJintieRowTexts(kinds, teacher));
        list.ids.append(teacher.id);
    }
    return list;
}

// In data rows only columns 1, 2 and 5 are centred; the morning and evening counts keep the
// default alignment.
void FillKeshiPeriodsSheet(SheetModel& sheet, const QList<jgKejieTongji>& rows) {
    sheet.FreezePanes(2, 1);
    const QStringList headings{QStringLiteral("教师"), QStringLiteral("正课节数"), QStringLiteral("早读节数"),
                               QStringLiteral("晚自习节数"), QStringLiteral("总节数")};
    for (int c = 0; c < headings.size(); ++c) Heading(sheet, 1, c + 1, headings[c]);
    int r = 2;
    for (const jgKejieTongji& row : rows) {
        sheet.FormatCell(r, 1, Centred());
        sheet.SetText(r, 1, row.teacher);
        sheet.FormatCell(r, 2, Centred());
        sheet.SetNumber(r, 2, row.zhengke);
        sheet.SetNumber(r, 3, row.zaodu);
        sheet.SetNumber(r, 4, row.wanzixi);
        sheet.FormatCell(r, 5, Centred());
        sheet.SetNumber(r, 5, row.zong);
        ++r;
    }
    // r - 1 is the last row written, or the heading row when there are no results.
    BorderTable(sheet, r - 1, 5);
}

void FillKeshiJintieSheet(SheetModel& sheet, const JintieInfoTable& kinds,
                          const QList<jintie_tongji_jieshu>& rows) {
    sheet.FreezePanes(2, 2);
    Heading(sheet, 1, 1, QStringLiteral("教师"));
    // Positions must match the cells lambda below: the three part titles stand over the regular,
    // evening and morning counts, then the period subtotal.
    const QStringList parts{CourseKindText(1), CourseKindText(3), CourseKindText(2), QStringLiteral("小计")};
    // One five-column group: the title merged over row 1, the part titles in row 2.
    const auto group = [&](int column, const QString& title, const QString& amountTitle) {
        // The first four columns take the part titles; the fifth takes the amount title.
        for (int i = 0; i < 5; ++i) Heading(sheet, 2, column + i, i < 4 ? parts[i] : amountTitle);
        Heading(sheet, 1, column, title);
        for (int i = 1; i < 5; ++i) sheet.FormatCell(1, column + i, Centred());
        sheet.Merge({1, column, 1, column + 4});
    };
    // Groups start after the teacher column, are five wide, and each kind of hours is followed by
    // one spacer. With no allowance kinds, the groups begin at columns 2, 8 and 14, the total at
    // 20, and lastColumn is 24.
    int column = 2;
    for (int k = 0; k <= 2; ++k) {
        group(column, HoursKindText(k), QStringLiteral("小计金额"));
        column += 5;
        for (const JintieKindColumn& c : JintieKindsOfHours(kinds, k)) {
            group(column, c.title, QStringLiteral("小计金额"));
            column += 5;
        }
        ++column;  // the empty column after each kind of hours
    }
    group(column, QStringLiteral("合计"), QStringLiteral("合计金额"));
    const int lastColumn = column + 4;

    int r = 3;
    for (const jintie_tongji_jieshu& teacher : rows) {
        // The three counts are written as number texts; the period sum and the amount are written
        // as numbers.
        const auto cells = [&](int at, const JintieSums& s) {
            sheet.SetNumberText(r, at, KeshiNumberText(s.zhengke));
            sheet.SetNumberText(r, at + 1, KeshiNumberText(s.wanshang));
            sheet.SetNumberText(r, at + 2, KeshiNumberText(s.zaodu));
            sheet.SetNumber(r, at + 3, s.Periods());
            sheet.SetNumber(r, at + 4, s.amount);
        };
        sheet.SetText(r, 1, teacher.rows.name);
        int c = 2;
        for (int k = 0; k <= 2; ++k) {
            cells(c, SumOfHoursKind(teacher.rows, k));
            c += 5;
            for (const JintieKindColumn& kind : JintieKindsOfHours(kinds, k)) {
                // A kind with no row leaves its group blank, but c still advances by 5 so later
                // groups stay under their headings.
                if (const jgjintie_tongji_jieshu* row = RowOf(teacher.rows, kind.id)) {
                    JintieSums s;
                    s.Add(*row);
                    cells(c, s);
                }
                c += 5;
            }
            // Skips the spacer column, matching the ++column in the heading loop.
            ++c;
        }
        cells(c, SumOfAll(teacher.rows));
        sheet.FormatRange({r, 1, r, lastColumn}, Centred());
        ++r;
    }
    BorderTable(sheet, r - 1, lastColumn);
}

}  // namespace quorvan
