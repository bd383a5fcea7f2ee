/*
 * Tallies one teacher's weekly hours into one row per allowance kind and turns them into the
 * summary line. Count resets the rows from the document's allowance table and then fills them, so
 * it must run before SummaryText or Total give that teacher's figures. SummaryText groups the rows
 * by hours type 0 to 2 and ends with the sum of all rows.
 */
#include "print/layout/teacher_hours.h"

#include <cmath>

#include "document/course_doc.h"
#include "model/code_texts.h"
#include "print/layout/print_texts.h"
#include "statistics/week_jintie_hours.h"

namespace quorvan {

namespace {

QString HoursValueText(double v) {
    // Whole numbers print without decimals and others with two: 3.0 gives "3" and 2.5 gives
    // "2.50".
    return v == std::trunc(v) ? QString::number(v, 'f', 0) : QString::number(v, 'f', 2);
}

double RowSum(const jgjintie_tongji_jieshu& r) {
    return r.zhengke_jieshu + r.wanshang_jieshu + r.zaodu_jieshu;
}

}  // namespace

void TeacherHoursTally::Reset(const CCourseDoc& doc) {
    rows = JintieKindRows(doc.current.tables.jintie_info);
}

void TeacherHoursTally::Count(const CCourseDoc& doc, const QString& teacher) {
    Reset(doc);
    CountWeekJintieHours(doc.current.CourseAll, doc.current.SchoolInfo, canshu, teacher, rows);
}

QString TeacherHoursTally::SummaryText(const CCourseDoc& doc) const {
    const JintieInfoTable& kinds = doc.current.tables.jintie_info;
    QString text = PrintText(PrintTextId::kHoursHeading);
    // A type whose total is zero or less is left out of the line. The closing total still sums
    // every row, whatever its type.
    for (int kind = 0; kind <= 2; ++kind) {
        double total = 0.0;
        QString detail;
        for (const jgjintie_tongji_jieshu& r : rows.Rows()) {
            if (r.type != kind) continue;
            const double sum = RowSum(r);
            total += sum;
            // Only rows with hours and an allowance key get a named detail. The empty-key row
            // counts toward its type's total but is never named.
            if (sum > 0 && !r.jintie.isEmpty()) {
                detail += GetJintieById(kinds, r.jintie).name + QStringLiteral("：") + HoursValueText(sum) +
                          QLatin1Char(' ');
            }
        }
        if (total <= 0) continue;
        text += HoursKindText(kind) + QStringLiteral("：") + HoursValueText(total);
        if (!detail.isEmpty()) text += QStringLiteral("（ ") + detail + QStringLiteral("）");
        text += QStringLiteral("　");
    }
    double all = 0.0;
    for (const jgjintie_tongji_jieshu& r : rows.Rows()) all += RowSum(r);
    return text + PrintText(PrintTextId::kHoursTotal) + HoursValueText(all);
}

}  // namespace quorvan
