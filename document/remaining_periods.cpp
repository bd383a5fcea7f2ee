/*
 * Counts the periods of each class and subject already given out and derives the periods still
 * free, in two ways. The table-based functions walk the tables again on every query.
 * AssignedPeriodCounts instead sums all four tables once in its constructor and then grows as its
 * Take calls add courses that a reader has accepted. Both forms feed the same two walks:
 * SmallestRemaining, which stops early, for alternate-week and combined courses, and
 * SmallestOfClasses, which does not stop early, for merged-class courses.
 */
#include "document/remaining_periods.h"

#include <QSet>
#include <algorithm>

#include "model/danshuangke_table.h"
#include "model/grade_xuanke_table.h"
#include "model/teacher_xuanke_table.h"
#include "model/zuheke_table.h"

namespace quorvan {
namespace {

// The walk of the alternate-week and combined courses: subject by subject, class by class, the
// smallest free count so far, ending as soon as it is below 1.
template <class Entries, class Classes, class Free>
auto SmallestRemaining(const Entries& entries, const Classes& classes, Free free) {
    // The result starts at 0, so a course with no entries or no classes returns 0. The seen flag
    // makes the first free count the starting minimum instead of comparing it with 0. Example:
    // free counts 3 then 2 give 3, then 2; a 0 after that ends the walk.
    decltype(free(QString(), QString())) result = 0;
    bool seen = false;
    for (const auto& entry : entries) {
        for (const auto& link : classes) {
            const auto left = free(link.banji, entry.subject);
            result = seen ? std::min(result, left) : left;
            seen = true;
            // Below 1, no course with a positive period count can fit, so the remaining pairs are
            // skipped and the value returned may be above the true minimum.
            if (result < 1) return result;
        }
    }
    return result;
}

// The walk of the merged-class courses: the smallest free count of the course's subject over all its
// classes.
template <class Free>
auto SmallestOfClasses(const jghebanke& course, Free free) {
    decltype(free(QString(), QString())) result = 0;
    bool seen = false;
    // Every class is checked, even after a count below 1 has been seen.
    for (const jgHebankeB& link : course.banji) {
        const auto left = free(link.banji, course.course.subject);
        result = seen ? std::min(result, left) : left;
        seen = true;
    }
    return result;
}

// The distinct texts of a field over a list, in first-seen order.
template <class List, class T>
QList<QString> Distinct(const List& list, QString T::*field) {
    // The set answers membership questions, while the list keeps the first-seen order that callers
    // iterate in.
    QSet<QString> seen;
    QList<QString> texts;
    for (const T& e : list) {
        if (!seen.contains(e.*field)) {
            seen.insert(e.*field);
            texts.append(e.*field);
        }
    }
    return texts;
}

}  // namespace

int CountAssignedPeriods(const PeriodTables& tables, const QString& banji, const QString& subject) {
    // Each of the four tables gives its own share for the pair, and the shares are simply added
    // together.
    return tables.teacherXuanke.SumNumOfBanjiSubject(banji, subject) +
           SumHebankePeriods(tables.hebanke, banji, subject) +
           CollectDanshuangkeOfClass(tables.danshuangke, banji, subject) +
           SumZuhekePeriods(tables.zuheke, banji, subject);
}

int GetRemainingPeriods(const PeriodTables& tables, const QString& banji, const QString& subject) {
    // Example: 6 teaching hours, with assignments of 4 and a merged course of 3, gives -1, which
    // means nothing is left.
    return tables.gradeXuanke.Get(banji, subject).num - CountAssignedPeriods(tables, banji, subject);
}

int HasPeriodsForDanshuangke(const PeriodTables& tables, const jgdanshuangke& course) {
    return SmallestRemaining(course.kecheng, course.banji, [&](const QString& banji, const QString& subject) {
        return GetRemainingPeriods(tables, banji, subject);
    });
}

int HasPeriodsForZuheke(const PeriodTables& tables, const jgzuheke& course) {
    return SmallestRemaining(course.kecheng, course.banji, [&](const QString& banji, const QString& subject) {
        return GetRemainingPeriods(tables, banji, subject);
    });
}

int HasPeriodsForHebanke(const PeriodTables& tables, const jghebanke& course) {
    return SmallestOfClasses(course, [&](const QString& banji, const QString& subject) {
        // A missing teaching-hours record gives 0 before any subtraction, so a class without hours
        // blocks the course instead of going negative.
        const int at = FindGradeXuanke(tables.gradeXuanke, banji, subject);
        return at < 0 ? 0 : tables.gradeXuanke.GetAt(at).num - CountAssignedPeriods(tables, banji, subject);
    });
}

// Only a reference to the hours table is kept, while the sums are built here from each table.
AssignedPeriodCounts::AssignedPeriodCounts(const PeriodTables& tables) : hours_(tables.gradeXuanke) {
    for (const jgTeacherXuanke& a : tables.teacherXuanke.ByBanji()) Add(a.banji, a.subject, a.num);

    // A merged-class course counts once per class pair, found by its id.
    const HebankeTable& merged = tables.hebanke;
    for (const jgHebankeB& pair : merged.PairsByClass()) {
        // A pair whose id has no course record adds nothing. Otherwise the course's num is added
        // under the pair's class and the course's subject.
        const int k = FindHebankeIndex(merged, pair.id);
        if (k >= 0) Add(pair.banji, merged.CoursesById()[k].subject, merged.CoursesById()[k].num);
    }

    // An alternate-week course counts once per class pair and subject of its entries.
    const DanshuangkeTable& alternate = tables.danshuangke;
    for (const jgDanshuangKeB& pair : alternate.ClassesByClass()) {
        const int first = FindDanshuangkeEntryFirst(alternate, pair.id);
        // k locates the record whose num is added. A pair that lacks this record or has no entries
        // adds nothing.
        const int k = FindCombinedCourse(alternate, pair.id);
        if (first < 0 || k < 0) continue;
        const QList<jgDanshuangKeT>& entries = alternate.EntriesById();
        const int last = FindDanshuangkeEntryLast(alternate, pair.id);
        for (int i = first; i <= last; ++i) {
            // An entry counts only when its subject differs from the previous entry's. Example:
            // entries math, math, art add num once for math and once for art.
            if (i == first || entries[i].subject != entries[i - 1].subject)
                Add(pair.banji, entries[i].subject, alternate.Ids()[k].num);
        }
    }

    // A combined course counts once per class and subject it has.
    const ZuhekeTable& combined = tables.zuheke;
    for (const jgzuheke_id& record : combined.Ids()) {
        const int cf = FindZuhekeClassesFirst(combined, record.id);
        const int mf = FindZuhekeKechengFirst(combined, record.id);
        if (cf < 0 || mf < 0) continue;
        const int cl = FindZuhekeClassesLast(combined, record.id);
        const int ml = FindZuhekeKechengLast(combined, record.id);
        const QList<jgzuheke_banji>& classes = combined.ClassesById();
        const QList<jgzuheke_kecheng>& members = combined.MembersById();
        for (int c = cf; c <= cl; ++c) {
            // A class repeated next to itself is skipped, so it is counted once per course.
            if (c > cf && classes[c].banji == classes[c - 1].banji) continue;
            for (int m = mf; m <= ml; ++m) {
                if (m == mf || members[m].subject != members[m - 1].subject)
                    Add(classes[c].banji, members[m].subject, record.num);
            }
        }
    }
}

void AssignedPeriodCounts::Add(const QString& banji, const QString& subject, int64_t periods) {
    // operator[] inserts 0 for a new pair before adding, so the first Add simply stores the
    // periods.
    assigned_[{banji, subject}] += periods;
}

int64_t AssignedPeriodCounts::Assigned(const QString& banji, const QString& subject) const {
    // A pair that was never added reads as 0 assigned.
    return assigned_.value({banji, subject}, 0);
}

int64_t AssignedPeriodCounts::Remaining(const QString& banji, const QString& subject) const {
    return hours_.Get(banji, subject).num - Assigned(banji, subject);
}

int64_t AssignedPeriodCounts::RemainingOfPlan(const QString& banji, const QString& subject) const {
    const int at = FindGradeXuanke(hours_, banji, subject);
    // This has the same missing-record rule as the table version of HasPeriodsForHebanke: the
    // result is 0, not the negative of the assigned count.
    return at < 0 ? 0 : hours_.GetAt(at).num - Assigned(banji, subject);
}

void AssignedPeriodCounts::TakeAssignment(const jgTeacherXuanke& assignment) {
    Add(assignment.banji, assignment.subject, assignment.num);
}

void AssignedPeriodCounts::TakeHebanke(const jghebanke& course) {
    // Each listed class adds the course's num, in the same way as the constructor's once-per-pair
    // count.
    for (const jgHebankeB& link : course.banji) Add(link.banji, course.course.subject, course.course.num);
}

void AssignedPeriodCounts::TakeDanshuangke(const jgdanshuangke& course) {
    // Subjects are made distinct so that each class gets num once per subject, matching the
    // constructor's skip of repeated subjects.
    const QList<QString> subjects = Distinct(course.kecheng, &jgDanshuangKeT::subject);
    for (const jgDanshuangKeB& link : course.banji) {
        for (const QString& subject : subjects) Add(link.banji, subject, course.num);
    }
}

void AssignedPeriodCounts::TakeZuheke(const jgzuheke& course) {
    const QList<QString> subjects = Distinct(course.kecheng, &jgzuheke_kecheng::subject);
    // Classes are made distinct here as well, matching the constructor's skip of repeated classes
    // for combined courses.
    for (const QString& banji : Distinct(course.banji, &jgzuheke_banji::banji)) {
        for (const QString& subject : subjects) Add(banji, subject, course.num);
    }
}

int64_t HasPeriodsForDanshuangke(const AssignedPeriodCounts& counts, const jgdanshuangke& course) {
    return SmallestRemaining(course.kecheng, course.banji, [&](const QString& banji, const QString& subject) {
        return counts.Remaining(banji, subject);
    });
}

int64_t HasPeriodsForZuheke(const AssignedPeriodCounts& counts, const jgzuheke& course) {
    return SmallestRemaining(course.kecheng, course.banji, [&](const QString& banji, const QString& subject) {
        return counts.Remaining(banji, subject);
    });
}

// RemainingOfPlan, not Remaining, so a class without a teaching-hours record counts 0.
int64_t HasPeriodsForHebanke(const AssignedPeriodCounts& counts, const jghebanke& course) {
    return SmallestOfClasses(course, [&](const QString& banji, const QString& subject) {
        return counts.RemainingOfPlan(banji, subject);
    });
}

}  // namespace quorvan
