#include "print/layout/teacher_hours.h"

#include <cmath>

#include "document/course_doc.h"
#include "model/code_texts.h"
#include "print/layout/print_texts.h"

namespace quorvan {

namespace {

QString HoursValueText(double v) {
    return v == std::trunc(v) ? QString::number(v, 'f', 0) : QString::number(v, 'f', 2);
}

double RowSum(const jgjintie_tongji_jieshu& r) {
    return r.zhengke_jieshu + r.wanshang_jieshu + r.zaodu_jieshu;
}

}  // namespace

void TeacherHoursTally::Reset(const CCourseDoc& doc) {
    rows = JintieTongjiTable();
    const JintieInfoTable& kinds = doc.current.tables.jintie_info;
    for (int i = 0; i < kinds.Count(); ++i) {
        const jgjintie_info kind = GetJintieAt(kinds, i);
        jgjintie_tongji_jieshu row;
        row.jintie = kind.id;
        row.type = kind.type;
        AddJintieTongji(rows, row);
    }
    AddJintieTongji(rows, jgjintie_tongji_jieshu{});
}

void TeacherHoursTally::Count(const CCourseDoc& doc, const QString& teacher) {
    Reset(doc);
    const CourseAllSet& all = doc.current.CourseAll;
    const QList<Timeslice>& cells = doc.current.SchoolInfo.timeslice_info.Items();
    for (qsizetype k = cells.size() - 1; k >= 0; --k) {
        const int first = all.FindFirstTeacherAt(teacher, cells[k]);
        if (first < 0) continue;
        const int n = all.FindLastTeacherAt(teacher, cells[k]) - first + 1;
        const jgCourseAll l = all.GetAtInTeacherOrder(first);
        // A lesson whose allowance kind is unknown counts with the lessons without one.
        jgjintie_tongji_jieshu* row = GetJintieTongji(l.jintie, rows);
        if (row == nullptr) row = GetJintieTongji(QString(), rows);
        double value = 0.0;
        switch (l.type) {
            case LessonKind::kOrdinary:
                value = 1.0;
                break;
            case LessonKind::kMerged:
                value = KeshiFangshiWeight(canshu.heban_fangshi, canshu.heban_xishu, n);
                break;
            case LessonKind::kAlternate:
                value = n * 0.5;
                break;
            case LessonKind::kCombined:
                value = KeshiFangshiWeight(canshu.zuhe_fangshi, canshu.zuhe_xishu, n);
                break;
            default:
                break;
        }
        switch (l.ts.part) {
            case 0:
                row->zaodu_jieshu += value;
                break;
            case 1:
            case 2:
                row->zhengke_jieshu += value;
                break;
            case 3:
                row->wanshang_jieshu += value;
                break;
            default:
                break;
        }
    }
}

QString TeacherHoursTally::SummaryText(const CCourseDoc& doc) const {
    const JintieInfoTable& kinds = doc.current.tables.jintie_info;
    QString text = PrintText(PrintTextId::kHoursHeading);
    for (int kind = 0; kind <= 2; ++kind) {
        double total = 0.0;
        QString detail;
        for (const jgjintie_tongji_jieshu& r : rows.Rows()) {
            if (r.type != kind) continue;
            const double sum = RowSum(r);
            total += sum;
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
