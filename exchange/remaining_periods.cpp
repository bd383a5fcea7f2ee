/*
 * Counts the periods of a class and subject already given out across the teacher-assignment,
 * hebanke, danshuangke and zuheke tables, and subtracts them from the class's teaching hours. The
 * special-course checks build on that remainder and take its minimum over every class and subject
 * pair the course touches. Only PeriodTables references are read.
 */
#include "exchange/remaining_periods.h"

#include <algorithm>

#include "forms/assignment/grade_xuanke_table.h"
#include "forms/coursekinds/danshuangke_table.h"
#include "forms/coursekinds/zuheke_table.h"
#include "model/teacher_xuanke_table.h"

namespace quorvan {
namespace {

// The walk of the alternate-week and combined courses: subject by subject, class by class, the
// smallest free count so far, ending as soon as it is below 1.
template <class Entries, class Classes>
int SmallestRemaining(const PeriodTables& tables, const Entries& entries, const Classes& classes) {
    // The first pair seeds the minimum because `seen` is still false. With no pair at all, 0 is
    // returned.
    int result = 0;
    bool seen = false;
    for (const auto& entry : entries) {
        for (const auto& link : classes) {
            const int free = GetRemainingPeriods(tables, link.banji, entry.subject);
            result = seen ? std::min(result, free) : free;
            seen = true;
            // For example, free counts 3, 2, 0 return 0 at the third pair, and later pairs are
            // never read.
            if (result < 1) return result;
        }
    }
    return result;
}

}  // namespace

int CountAssignedPeriods(const PeriodTables& tables, const QString& banji, const QString& subject) {
    // The sum of the four kinds of course. For example, teacher assignments of 3 and one combined
    // course of 2 give 5.
    return tables.teacherXuanke.SumNumOfBanjiSubject(banji, subject) +
           SumHebankePeriods(tables.hebanke, banji, subject) +
           CollectDanshuangkeOfClass(tables.danshuangke, banji, subject) +
           SumZuhekePeriods(tables.zuheke, banji, subject);
}

int GetRemainingPeriods(const PeriodTables& tables, const QString& banji, const QString& subject) {
    // For example, 5 hours minus 5 assigned gives 0, and 4 minus 6 gives -2.
    return tables.gradeXuanke.Get(banji, subject).num - CountAssignedPeriods(tables, banji, subject);
}

int HasPeriodsForDanshuangke(const PeriodTables& tables, const jgdanshuangke& course) {
    return SmallestRemaining(tables, course.kecheng, course.banji);
}

int HasPeriodsForZuheke(const PeriodTables& tables, const jgzuheke& course) {
    return SmallestRemaining(tables, course.kecheng, course.banji);
}

int HasPeriodsForHebanke(const PeriodTables& tables, const jghebanke& course) {
    const QString& subject = course.course.subject;
    int result = 0;
    bool seen = false;
    for (const jgHebankeB& link : course.banji) {
        // A class with no teaching-hours record counts 0 free periods, which pulls the minimum to
        // 0 or below.
        const int at = FindGradeXuanke(tables.gradeXuanke, link.banji, subject);
        const int free =
            at < 0 ? 0 : tables.gradeXuanke.GetAt(at).num - CountAssignedPeriods(tables, link.banji, subject);
        result = seen ? std::min(result, free) : free;
        seen = true;
    }
    return result;
}

}  // namespace quorvan
