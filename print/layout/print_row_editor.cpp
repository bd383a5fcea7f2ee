/*
 * Carries out the printed-row editor's work without a window. It formats a row into its list
 * columns, and inserts, modifies, deletes and time-shifts rows, all through the document's
 * print-row operations. Chosen ids are sorted first, so "the first chosen" always means the lowest
 * id. Deleting and moving announce to the views once, after all rows are handled. FinishPrintRow
 * checks the dialog's values in order and writes nothing to the row until all of them pass.
 */
#include "print/layout/print_row_editor.h"

#include <QTime>
#include <algorithm>
#include <cstdlib>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "model/code_texts.h"
#include "platform/prompt.h"

namespace quorvan {

namespace {

constexpr double kMinutesPerDay = 24.0 * 60.0;

// Date values count days, so one minute is 1/1440. Moving by 30 minutes adds about 0.0208. An
// invalid date is returned unchanged.
OleDate MovedByMinutes(const OleDate& d, int minutes) {
    if (!d.IsValid()) return d;
    OleDate moved = d;
    moved.value += minutes / kMinutesPerDay;
    return moved;
}

// Hours of the span modulo 24 times 60 plus its minutes, the span taken to the nearest second.
int SpanMinutes(const OleDate& start, const OleDate& end) {
    // Rounding to whole seconds keeps a span stored as a day fraction, such as 08:00 to 09:45, at
    // exactly 6300 s. That gives 1 hour and 45 minutes, so 105.
    const long long seconds = std::llround((end.value - start.value) * 86400.0);
    const long long hours = seconds / 3600;
    const long long minutes = (seconds % 3600) / 60;
    return static_cast<int>((hours % 24) * 60 + minutes);
}

QList<int> SortedIds(QList<int> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

QStringList PrintRowLine(const jgprint_course_hang& row) {
    return {QString::number(row.id),
            row.title,
            row.type == kHangWubieGap ? QString() : HalfDayText(row.wubie),
            row.type == kHangPeriod ? QStringLiteral("第%1节").arg(row.kejie) : QString(),
            PrintCourseHangKindText(row.type),
            HourMinuteText(row.start_time),
            HourMinuteText(row.end_time),
            QStringLiteral("%1 分钟").arg(SpanMinutes(row.start_time, row.end_time)),
            QString::number(row.hanggao_xishu, 'f', 2)};
}

void InsertPrintRow(CCourseDoc& doc, const QList<int>& chosenIds, bool insertAfter,
                    const jgprint_course_hang& row) {
    // Ids serve as positions. With chosen {5, 3} and insertAfter, the row goes in at 4.
    const int position = chosenIds.isEmpty() ? doc.current.tables.print_course_hang.Count()
                                             : SortedIds(chosenIds).first() + (insertAfter ? 1 : 0);
    doc.AddPrintCourseHang(position, row);
}

bool RowToModify(const CCourseDoc& doc, const QList<int>& chosenIds, jgprint_course_hang& row,
                 Prompt& prompt) {
    if (chosenIds.isEmpty()) {
        prompt.Message(QStringLiteral("请在列表中选中一条记录."), QString());
        return false;
    }
    jgprint_course_hang key;
    key.id = SortedIds(chosenIds).first();
    const PrintCourseHangTable& table = doc.current.tables.print_course_hang;
    row = GetPrintCourseHangAt(table, FindPrintCourseHangById(table, key));
    return true;
}

void ModifyPrintRow(CCourseDoc& doc, const jgprint_course_hang& row) { doc.ModifyPrintCourseHang(0, row); }

void DeletePrintRows(CCourseDoc& doc, const QList<int>& chosenIds) {
    const QList<int> ids = SortedIds(chosenIds);
    // Deleting from the highest id down keeps the lower ids still to delete pointing at the rows
    // they named when the deletions renumber.
    for (qsizetype i = ids.size() - 1; i >= 0; --i) {
        jgprint_course_hang row;
        row.id = ids[i];
        doc.DeletePrintCourseHang(1, 1, row);
    }
    doc.UpdateAllViews(kHintPrintRowDeleted);
}

bool MovePrintRowTimes(CCourseDoc& doc, const QList<int>& chosenIds, int minutes, Prompt& prompt) {
    // Shifts larger than six hours either way are refused before anything changes.
    if (std::abs(minutes) > 360) {
        prompt.Message(QStringLiteral("您设置的提前量有误,数值太大了."), QString());
        return false;
    }
    if (chosenIds.isEmpty()) {
        prompt.Message(QStringLiteral("请您在列表中至少选择一条记录."), QString());
        return false;
    }
    const QList<int> ids = SortedIds(chosenIds);
    const PrintCourseHangTable& table = doc.current.tables.print_course_hang;
    for (qsizetype i = ids.size() - 1; i >= 0; --i) {
        jgprint_course_hang key;
        key.id = ids[i];
        const int at = FindPrintCourseHangById(table, key);
        // Ids no longer in the table are skipped. The rest are each stored under their own id.
        if (at < 0) continue;
        jgprint_course_hang row = GetPrintCourseHangAt(table, at);
        row.start_time = MovedByMinutes(row.start_time, minutes);
        row.end_time = MovedByMinutes(row.end_time, minutes);
        doc.ModifyPrintCourseHang(0, row);
    }
    doc.UpdateAllViews(kHintPrintRowModified);
    return true;
}

QString FinishPrintRow(const PrintRowFields& f, jgprint_course_hang& row) {
    // Checks run in order: kind first, then half-day (0 to 3, not needed for gap rows), then a
    // period number of at least 1 for period rows.
    if (f.kind < kHangPeriod || f.kind > kHangCustom) return QStringLiteral("请选择类别.");
    if (f.kind != kHangWubieGap && (f.wubie < 0 || f.wubie > 3)) {
        return QStringLiteral("当类别不为午别分隔时,必须设置午别");
    }
    if (f.kind == kHangPeriod && f.kejie < 1) return QStringLiteral("当类别为节次时,节次必须大于0");
    // Both times are put on the same fixed day, so only hour and minute are compared. An end equal
    // to the start is accepted.
    const OleDate start = OleDate::FromDate(2008, 1, 1, f.start.hour(), f.start.minute());
    const OleDate end = OleDate::FromDate(2008, 1, 1, f.end.hour(), f.end.minute());
    if (end < start) return QStringLiteral("结束时间不能小于开始时间.");
    row.hanggao_xishu = f.xishu;
    row.start_time = start;
    row.end_time = end;
    row.type = f.kind;
    row.title = f.title;
    // Gap rows store half-day 0 and non-period rows store period 0. The time text is rebuilt only
    // after both times are set.
    row.wubie = f.kind == kHangWubieGap ? 0 : f.wubie;
    row.kejie = f.kind == kHangPeriod ? f.kejie : 0;
    row.RebuildTimeText();
    return {};
}

}  // namespace quorvan
