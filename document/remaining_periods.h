#pragma once
// The periods of a class and subject that are still free, and the checks that tell whether a special
// course fits them. A class has a number of weekly periods per subject (its teaching hours); teacher
// assignments, merged-class, alternate-week and combined courses of that class and subject take some
// of them. The spreadsheet imports refuse, and the timetable file readers drop, a special course whose
// smallest number of free periods over the (class, subject) pairs it touches is below its own periods.
//
// Nothing here changes the tables; a course already in the tables counts its own periods as taken.

#include <QHash>
#include <QString>
#include <cstdint>
#include <utility>

#include "model/hebanke_table.h"
#include "model/records.h"

namespace quorvan {

class DanshuangkeTable;
class GradeXuankeTable;
class TeacherXuankeTable;
class ZuhekeTable;

// The current tables of the document that hold teaching hours and give periods out.
struct PeriodTables {
    const GradeXuankeTable& gradeXuanke;
    const TeacherXuankeTable& teacherXuanke;
    const HebankeTable& hebanke;
    const DanshuangkeTable& danshuangke;
    const ZuhekeTable& zuheke;
};

// The periods of the class and subject already given out: the `num` of every teacher assignment of
// the pair, the `num` of every merged-class course of the subject that includes the class, and the
// period count of every alternate-week and every combined course that includes the class and has an
// entry (member) of the subject, once per course.
int CountAssignedPeriods(const PeriodTables& tables, const QString& banji, const QString& subject);

// The teaching hours of the class and subject (0 without a record) minus the periods given out; 0 or
// negative when nothing is left.
int GetRemainingPeriods(const PeriodTables& tables, const QString& banji, const QString& subject);

// The smallest free-period count over the course's entries (in order) and, within each, its classes
// (in order); the walk stops at the first pair that leaves the result below 1. 0 for a course without
// entries or classes. The course's own periods are not compared here; the caller does that.
int HasPeriodsForDanshuangke(const PeriodTables& tables, const jgdanshuangke& course);

// The same walk over the member courses and the classes of a combined course.
int HasPeriodsForZuheke(const PeriodTables& tables, const jgzuheke& course);

// The smallest free-period count of the course's subject over all its classes, without an early stop;
// a class without a teaching-hours record for the subject counts 0. 0 for a course without classes.
int HasPeriodsForHebanke(const PeriodTables& tables, const jghebanke& course);

// The periods given out per class and subject, counted once from the tables and then kept up to date
// as a reader takes course after course into its own list (filling the table once at the end): each
// test then costs the course's own classes and subjects instead of a walk of the tables. Every answer
// is what the function of the same name above gives over the tables with the courses taken since
// added to them; the sums are 64-bit. The teaching-hours table must outlive the counts.
class AssignedPeriodCounts {
  public:
    explicit AssignedPeriodCounts(const PeriodTables& tables);

    // CountAssignedPeriods.
    int64_t Assigned(const QString& banji, const QString& subject) const;
    // GetRemainingPeriods.
    int64_t Remaining(const QString& banji, const QString& subject) const;
    // The free periods a merged-class course finds in a class: 0 without a teaching-hours record.
    int64_t RemainingOfPlan(const QString& banji, const QString& subject) const;

    // A course or an assignment now given out, as its table would count it once added.
    void TakeAssignment(const jgTeacherXuanke& assignment);
    void TakeHebanke(const jghebanke& course);
    void TakeDanshuangke(const jgdanshuangke& course);
    void TakeZuheke(const jgzuheke& course);

  private:
    void Add(const QString& banji, const QString& subject, int64_t periods);

    const GradeXuankeTable& hours_;
    QHash<std::pair<QString, QString>, int64_t> assigned_;
};

int64_t HasPeriodsForDanshuangke(const AssignedPeriodCounts& counts, const jgdanshuangke& course);
int64_t HasPeriodsForZuheke(const AssignedPeriodCounts& counts, const jgzuheke& course);
int64_t HasPeriodsForHebanke(const AssignedPeriodCounts& counts, const jghebanke& course);

}  // namespace quorvan
