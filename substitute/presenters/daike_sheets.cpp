#include "substitute/presenters/daike_sheets.h"

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/base_record_import.h"
#include "exchange/imports/sheet_exchange.h"
#include "model/school_info.h"
#include "model/text_util.h"
#include "model/value_conversions.h"
#include "sheet/sheet_reader.h"
#include "substitute/presenters/daike_items.h"
#include "substitute/presenters/daike_list.h"

namespace quorvan {

namespace {

constexpr uint32_t kDarkBlue = 0x0000AA;  // red 0, green 0, blue 170

struct DaikeColumn {
    const char16_t* header;
    double width;
    bool centred;
};

SheetFormat Centred() {
    SheetFormat f;
    f.horizontal = SheetHAlign::kCenter;
    return f;
}

// Header row (centred, widths), then every data cell of a centred column centred.
void WriteHeader(SheetModel& sheet, const QList<DaikeColumn>& columns) {
    sheet.FreezePanes(2, 1);
    for (int c = 0; c < columns.size(); ++c) {
        sheet.SetText(1, c + 1, QString::fromUtf16(columns[c].header));
        sheet.FormatCell(1, c + 1, Centred());
        sheet.SetColumnWidth(c + 1, c + 1, columns[c].width);
    }
}

void CentreRow(SheetModel& sheet, int row, const QList<DaikeColumn>& columns) {
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].centred) sheet.FormatCell(row, c + 1, Centred());
    }
}

void Frame(SheetModel& sheet, int lastRow, int lastColumn, uint32_t color, bool shrink) {
    SheetFormat f;
    f.border = SheetBorderWeight::kThin;
    f.borderColor = color;
    if (shrink) f.shrinkToFit = true;
    sheet.FormatRange({1, 1, lastRow, lastColumn}, f);
}

void SetDateCell(SheetModel& sheet, int row, int column, const OleDate& date) {
    SheetFormat f;
    f.dateFormat = true;
    sheet.FormatCell(row, column, f);
    sheet.SetDate(row, column, date);
}

// Layouts 1 and 2: one row per record, grouped by the first teacher, the group's total merged in I.
SheetModel GroupedList(const CCourseDoc& doc, const DaikeSet& listed, const DaikeTongjiCanshu& tongji,
                       bool byDaike) {
    const QList<DaikeColumn> columns = {
        {byDaike ? u"代课教师" : u"请假教师", 8, true},
        {byDaike ? u"请假教师" : u"代课教师", 8, true},
        {u"课程内容", 35, false},
        {u"原因", 35, false},
        {u"代课日期", 12, true},
        {u"代课性质", 8, true},
        {u"周次", 8, true},
        {u"备注", 8, true},
        {byDaike ? u"合计(节数)" : u"合计", 12, true},
    };
    SheetModel sheet;
    WriteHeader(sheet, columns);
    const QList<jgDaike>& records = byDaike ? listed.ByDaike() : listed.ByQingjia();
    const auto teacherOf = [&](const jgDaike& r) { return byDaike ? r.dteacher : r.qteacher; };
    int groupStart = 2;
    const auto closeGroup = [&](int lastRow, const QString& teacher) {
        sheet.Merge({groupStart, 9, lastRow, 9});
        sheet.SetColumnWidth(9, 9, 6);
        SheetFormat f;
        f.horizontal = SheetHAlign::kCenter;
        f.vertical = SheetVAlign::kCenter;
        sheet.FormatCell(groupStart, 9, f);
        const double total =
            byDaike ? listed.CountDaikePeriods(teacher, QString(), tongji.xishu, tongji.fangshi)
                    : listed.CountQingjiaPeriods(teacher, QString(), tongji.xishu, tongji.fangshi);
        sheet.SetNumber(groupStart, 9, total);
    };
    for (int i = 0; i < records.size(); ++i) {
        const jgDaike& r = records[i];
        const int row = i + 2;
        if (i > 0 && teacherOf(r) != teacherOf(records[i - 1])) {
            closeGroup(row - 1, teacherOf(records[i - 1]));
            groupStart = row;
        }
        CentreRow(sheet, row, columns);
        sheet.SetText(row, 1, teacherOf(r));
        sheet.SetText(row, 2, byDaike ? r.qteacher : r.dteacher);
        sheet.SetText(row, 3, DaikeLessonText(doc, r));
        sheet.SetText(row, 4, r.yuanyin);
        SetDateCell(sheet, row, 5, r.riqi);
        sheet.SetText(row, 6, QingjiaName(doc, r.xingzhi));
        sheet.SetText(row, 7, QString::asprintf("第%d周", r.zhouci));
        sheet.SetText(row, 8, r.beizhu);
    }
    if (!records.isEmpty()) closeGroup(static_cast<int>(records.size()) + 1, teacherOf(records.last()));
    Frame(sheet, static_cast<int>(records.size()) + 1, 9, 0x000000, true);
    return sheet;
}

SheetModel ImportableList(const CCourseDoc& doc, const DaikeSet& listed) {
    const QList<DaikeColumn> columns = {
        {u"代课教师", 8, true}, {u"请假教师", 8, true}, {u"班级", 12, false},    {u"课节", 8, false},
        {u"科目", 12, false},   {u"原因", 35, false},   {u"代课日期", 12, true}, {u"代课性质", 8, true},
        {u"周次", 8, true},     {u"备注", 8, true},
    };
    SheetModel sheet;
    WriteHeader(sheet, columns);
    const QList<jgDaike>& records = listed.ByDaike();
    SheetFormat text;
    text.textFormat = true;
    for (int i = 0; i < records.size(); ++i) {
        const jgDaike& r = records[i];
        const int row = i + 2;
        CentreRow(sheet, row, columns);
        sheet.SetText(row, 1, r.dteacher);
        sheet.SetText(row, 2, r.qteacher);
        sheet.SetText(row, 3, r.banji);
        sheet.SetNumber(row, 4, r.ts.Code());
        sheet.SetText(row, 5, r.subject);
        sheet.SetText(row, 6, r.yuanyin);
        SetDateCell(sheet, row, 7, r.riqi);
        sheet.FormatCell(row, 8, text);
        sheet.SetText(row, 8, QingjiaName(doc, r.xingzhi));
        sheet.SetNumber(row, 9, r.zhouci);
        sheet.SetText(row, 10, r.beizhu);
    }
    Frame(sheet, static_cast<int>(records.size()) + 1, 10, kDarkBlue, false);
    return sheet;
}

// Layouts 4 and 5: one row per teacher, one column per leave type, the total, and for substitutes
// the amount.
SheetModel CountTable(const CCourseDoc& doc, const DaikeSet& listed, const DaikeTongjiCanshu& tongji,
                      bool byDaike) {
    const QingjiaXingzhiSet kinds = doc.GetQingjiaXingzhi();
    const QList<jgQingjiaXingzhi>& types = kinds.ById();
    QList<DaikeColumn> columns{{byDaike ? u"代课教师" : u"请假教师", 12, true}};
    SheetModel sheet;
    const int totalColumn = static_cast<int>(types.size()) + 2;
    const int lastColumn = byDaike ? totalColumn + 1 : totalColumn;
    sheet.FreezePanes(2, 1);
    const auto header = [&](int column, const QString& text, double width) {
        sheet.SetText(1, column, text);
        sheet.FormatCell(1, column, Centred());
        sheet.SetColumnWidth(column, column, width);
    };
    header(1, byDaike ? QStringLiteral("代课教师") : QStringLiteral("请假教师"), 12);
    for (int k = 0; k < types.size(); ++k) header(k + 2, types[k].quancheng, 8);
    header(totalColumn, QStringLiteral("总节数"), 8);
    if (byDaike) header(totalColumn + 1, QStringLiteral("总金额"), 8);
    QStringList teachers;
    for (const jgDaike& r : byDaike ? listed.ByDaike() : listed.ByQingjia()) {
        const QString& t = byDaike ? r.dteacher : r.qteacher;
        if (teachers.isEmpty() || teachers.last() != t) teachers << t;
    }
    const auto count = [&](const QString& teacher, const QString& kind) {
        return byDaike ? listed.CountDaikePeriods(teacher, kind, tongji.xishu, tongji.fangshi)
                       : listed.CountQingjiaPeriods(teacher, kind, tongji.xishu, tongji.fangshi);
    };
    for (int i = 0; i < teachers.size(); ++i) {
        const int row = i + 2;
        sheet.SetText(row, 1, teachers[i]);
        double amount = 0.0;
        for (int k = 0; k < types.size(); ++k) {
            const double p = count(teachers[i], types[k].id);
            sheet.SetNumber(row, k + 2, p);
            amount += p * types[k].xishu;
        }
        sheet.SetNumber(row, totalColumn, count(teachers[i], QString()));
        if (byDaike) sheet.SetNumber(row, totalColumn + 1, amount);
        for (int c = 1; c <= lastColumn; ++c) sheet.FormatCell(row, c, Centred());
    }
    Frame(sheet, static_cast<int>(teachers.size()) + 1, lastColumn, 0x000000, false);
    return sheet;
}

// Refused rows named in the result message; the rest are counted.
constexpr int kShownDaikeRefusals = 20;

// The highest week number an imported row may hold: 0 (a date before the term's start) to 100, more
// weeks than any term has.
constexpr int kMaxDaikeWeek = 100;

// The week cell's value as a number: a number cell's own, a text's leading number; NaN when it is none.
double WeekCellNumber(const CellValue& cell) {
    return cell.GetType() == CellValue::Type::kNumber ? cell.Number() : VariantToDouble(cell);
}

// A row of the sheet that is not imported: the column of the cell that decides and why.
struct DaikeRowRefusalOf {
    int column = 0;
    QString reason;  // empty: the row can be a substitution
};

// Why an imported row cannot be a substitution (empty when it can): the substitute is the absent
// teacher, the period code (as read) names no cell of the school's week, the date cell holds no date
// between the years 100 and 9999, the week is not one of 0 to 100, or the row lists more classes than
// the school has.
DaikeRowRefusalOf DaikeRowRefusal(const jgSchoolInfo& school, const jgDaike& record, int code,
                                  const CellValue& week, int schoolClasses) {
    if (!record.dteacher.isEmpty() && record.dteacher == record.qteacher) return {1, SelfSubstituteText()};
    if (!school.HoldsCell(record.ts)) return {4, QStringLiteral("课节%1不是本校的课节").arg(code)};
    if (!record.riqi.IsValid()) return {7, QStringLiteral("代课日期不是有效的日期")};
    const double weekNumber = WeekCellNumber(week);
    if (!(weekNumber >= 0.0 && weekNumber <= kMaxDaikeWeek))
        return {9, QStringLiteral("周次%1不在0到%2之间")
                       .arg(QString::number(weekNumber, 'g', 15))
                       .arg(kMaxDaikeWeek)};
    if (record.banjiNum > schoolClasses)
        return {3, QStringLiteral("班级数%1多于本校的%2个班级").arg(record.banjiNum).arg(schoolClasses)};
    return {};
}

// Why a row is passed over before its values are checked (empty when it is not): a leave type the
// timetable lacks, no class, no date. Such rows are no substitution of this timetable: a sheet in another
// layout gives one for every row.
DaikeRowRefusalOf DaikeRowSkipped(const jgDaike& record, const QString& kind, bool knownKind,
                                  const CellValue& dateCell) {
    if (!knownKind) {
        return {8, kind.isEmpty() ? QStringLiteral("代课性质不能为空")
                                  : QStringLiteral("代课性质“%1”在当前课表中不存在").arg(QuotedCell(kind))};
    }
    if (record.banjiNum == 0) return {3, QStringLiteral("班级不能为空")};
    // A row without a date could never be recognised as present again.
    if (dateCell.GetType() == CellValue::Type::kEmpty) return {7, QStringLiteral("代课日期不能为空")};
    return {};
}

// Whether none of the row's ten columns holds anything: a blank line of the sheet, not a record.
bool DaikeRowBlank(const SheetReader& sheet, int row) {
    for (int c = 1; c <= 10; ++c) {
        if (!VariantToText(sheet.Cell(row, c)).isEmpty()) return false;
    }
    return true;
}

// The log lines' gap between the cell and the reason, as the other imports write it.
const QString kDaikeLogGap = QStringLiteral("             ");

}  // namespace

QString DaikeLayoutTitle(DaikeLayout layout) {
    switch (layout) {
        case DaikeLayout::kByQingjia:
            return QStringLiteral("请假教师情况");
        case DaikeLayout::kByDaike:
            return QStringLiteral("代课教师情况");
        case DaikeLayout::kImportable:
            return QStringLiteral("可导入数据");
        case DaikeLayout::kCountQingjia:
            return QStringLiteral("统计请假节数");
        case DaikeLayout::kCountDaike:
            break;
    }
    return QStringLiteral("统计代课节数");
}

SheetModel BuildDaikeSheet(DaikeLayout layout, const CCourseDoc& doc, const DaikeSet& listed,
                           const DaikeTongjiCanshu& tongji) {
    switch (layout) {
        case DaikeLayout::kByQingjia:
            return GroupedList(doc, listed, tongji, false);
        case DaikeLayout::kByDaike:
            return GroupedList(doc, listed, tongji, true);
        case DaikeLayout::kImportable:
            return ImportableList(doc, listed);
        case DaikeLayout::kCountQingjia:
            return CountTable(doc, listed, tongji, false);
        case DaikeLayout::kCountDaike:
            break;
    }
    return CountTable(doc, listed, tongji, true);
}

DaikeImportResult ImportDaikeSheet(CCourseDoc& doc, Prompt& prompt, Opener& opener, const QString& path) {
    DaikeImportResult result;
    if (!ImportFileExists(prompt, path)) {
        result.added = -1;
        return result;
    }
    BaseRecordImport run(QStringLiteral("导入代课的结果.text"), doc.Path(), path, prompt, opener);
    if (!run.OpenLog() || !run.ReadSheet(path)) {
        result.added = -1;
        return result;
    }
    const SheetReader& sheet = run.Sheet();
    const QingjiaXingzhiSet kinds = doc.GetQingjiaXingzhi();
    const jgSchoolInfo& school = doc.current.SchoolInfo;
    const int schoolClasses = doc.current.tables.BanjiInfo.Count();
    QStringList shown;
    // A row not imported goes into the log with its cell; the first of them into the result text too.
    const auto passOver = [&](int row, const DaikeRowRefusalOf& why, int& counter) {
        ++counter;
        run.Refuse(row, why.column, kDaikeLogGap + why.reason);
        if (shown.size() < kShownDaikeRefusals) shown << QStringLiteral("第%1行:").arg(row) + why.reason;
    };
    for (int r = 2; r <= sheet.RowCount(); ++r) {
        if (DaikeRowBlank(sheet, r)) continue;
        jgDaike record;
        record.dteacher = StripC1(VariantToText(sheet.Cell(r, 1)));
        record.qteacher = StripC1(VariantToText(sheet.Cell(r, 2)));
        record.banji = StripC1(VariantToText(sheet.Cell(r, 3)));
        const int code = VariantToInt(sheet.Cell(r, 4));
        record.ts = Timeslice::FromCode(code);
        record.subject = StripC1(VariantToText(sheet.Cell(r, 5)));
        record.yuanyin = StripC1(VariantToText(sheet.Cell(r, 6)));
        const CellValue dateCell = sheet.Cell(r, 7);
        record.riqi = VariantToDate(dateCell);
        const QString kindName = VariantToText(sheet.Cell(r, 8));
        const int kind = kinds.LowerBoundByName(kindName);
        if (kind >= 0) record.xingzhi = kinds.GetByNameAt(kind).id;
        const CellValue weekCell = sheet.Cell(r, 9);
        record.zhouci = VariantToInt(weekCell);
        record.beizhu = StripC1(VariantToText(sheet.Cell(r, 10)));
        record.banjiNum = CountCommaItems(record.banji);
        const DaikeRowRefusalOf skipped = DaikeRowSkipped(record, StripC1(kindName), kind >= 0, dateCell);
        if (!skipped.reason.isEmpty()) {
            passOver(r, skipped, result.skipped);
            continue;
        }
        // A row whose cells hold values no substitution can have is refused by name.
        const DaikeRowRefusalOf refusal = DaikeRowRefusal(school, record, code, weekCell, schoolClasses);
        if (!refusal.reason.isEmpty()) {
            passOver(r, refusal, result.refused);
            continue;
        }
        if (doc.current.tables.Daike.Contains(record)) {
            ++result.present;
            continue;
        }
        doc.AddDaike(0, record);
        ++result.added;
    }
    doc.UpdateAllViews(kHintHintDaikeAdded);
    QString text = QString::asprintf("共导入成功%d门代课\r\n有%d门代课已有", result.added, result.present);
    const int passed = result.refused + result.skipped;
    if (passed > 0) {
        text += QStringLiteral("\r\n有%1行数据有错误,未导入:").arg(passed);
        for (const QString& line : shown) text += QStringLiteral("\r\n") + line;
        if (passed > kShownDaikeRefusals) text += QStringLiteral("\r\n……");
    }
    prompt.Message(text + run.LogNote(), QString());
    // The rows taken stay: only the log tells the run failed.
    run.CloseLog();
    return result;
}

}  // namespace quorvan
