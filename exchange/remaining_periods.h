#pragma once
// The periods of a class and subject that are still free, and the checks that tell whether a special
// course fits them. A class has a number of weekly periods per subject (its teaching hours); teacher
// assignments, merged-class, alternate-week and combined courses of that class and subject take some
// of them. The spreadsheet imports refuse, and the timetable file readers drop, a special course whose
// smallest number of free periods over the (class, subject) pairs it touches is below its own periods.
//
// Everything here only reads; a course already in the tables counts its own periods as taken.

#include <QString>

#include "forms/coursekinds/hebanke_table.h"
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

}  // namespace quorvan
