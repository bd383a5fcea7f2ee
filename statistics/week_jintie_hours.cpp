/*
 * Counts one teacher's weighted periods over one week of the timetable, split by allowance kind.
 * JintieKindRows builds the table: a row per kind plus a catch-all row with the empty key.
 * CountWeekJintieHours weighs the teacher's lesson at each cell and adds it through
 * AddJintiePeriods to its kind's row.
 */
#include "statistics/week_jintie_hours.h"

namespace quorvan {

JintieTongjiTable JintieKindRows(const JintieInfoTable& kinds) {
    JintieTongjiTable rows;
    for (int i = 0; i < kinds.Count(); ++i) {
        const jgjintie_info kind = GetJintieAt(kinds, i);
        jgjintie_tongji_jieshu row;
        row.jintie = kind.id;
        row.type = kind.type;
        row.xishu = kind.xishu;
        AddJintieTongji(rows, row);
    }
    // The empty-key row is where lessons of a vanished kind fall back to; the fallback lookup in
    // CountWeekJintieHours expects it in the table.
    AddJintieTongji(rows, jgjintie_tongji_jieshu{});
    return rows;
}

void AddJintiePeriods(jgjintie_tongji_jieshu& row, int32_t part, double weight) {
    if (part == 0)
        row.zaodu_jieshu += weight;
    else if (part == 3)
        row.wanshang_jieshu += weight;
    else
        row.zhengke_jieshu += weight;
}

void CountWeekJintieHours(const CourseAllSet& courses, const jgSchoolInfo& school,
                          const jgKeshiTongjiCanshu& canshu, const QString& teacher,
                          JintieTongjiTable& rows) {
    const QList<Timeslice>& cells = school.timeslice_info.Items();
    for (qsizetype i = cells.size() - 1; i >= 0; --i) {
        const int first = courses.FindFirstTeacherAt(teacher, cells[i]);
        if (first < 0) continue;
        // n counts the teacher's lesson records at this cell, e.g. first 4 and last 6 give 3; only
        // the first record's kind and allowance decide the weight and the row.
        const int n = courses.FindLastTeacherAt(teacher, cells[i]) - first + 1;
        const jgCourseAll lesson = courses.GetAtInTeacherOrder(first);
        double weight = 0.0;
        switch (lesson.type) {
            case LessonKind::kOrdinary:
                weight = 1.0;
                break;
            case LessonKind::kMerged:
                weight = KeshiFangshiWeight(canshu.heban_fangshi, canshu.heban_xishu, n);
                break;
            case LessonKind::kCombined:
                weight = KeshiFangshiWeight(canshu.zuhe_fangshi, canshu.zuhe_xishu, n);
                break;
            case LessonKind::kAlternate:
                // Half a period per record, e.g. two alternate-week records give 1.0.
                weight = n * 0.5;
                break;
            // Any other lesson kind keeps weight 0, so it adds nothing to its row.
            default:
                break;
        }
        jgjintie_tongji_jieshu* row = GetJintieTongji(lesson.jintie, rows);
        if (row == nullptr) row = GetJintieTongji(QString(), rows);
        AddJintiePeriods(*row, lesson.ts.part, weight);
    }
}

}  // namespace quorvan
