#pragma once
// One teacher's periods of one cycle of the timetable by allowance kind: no dates, holidays or
// absences, each cell the teacher teaches at weighed by its lesson kind (alternate-week lessons by half
// a period per lesson record). The printed timetables and the allowance tagging form count this way.

#include <QString>
#include <cstdint>

#include "model/course_all_set.h"
#include "model/jintie_info_table.h"
#include "model/jintie_tongji_table.h"
#include "model/school_info.h"
#include "statistics/keshi_tongji_canshu.h"

namespace quorvan {

// A row per allowance kind (id order, its hours kind and amount per period) and the empty key, every
// count 0.
JintieTongjiTable JintieKindRows(const JintieInfoTable& kinds);

// Adds a weight to the count of its part of the day in a row: 0 morning reading, 3 evening, the rest
// regular periods.
void AddJintiePeriods(jgjintie_tongji_jieshu& row, int32_t part, double weight);

// Counts the teacher's lessons at every cell of the school's week into `rows` (made by JintieKindRows);
// a lesson naming an allowance kind that is gone counts with the empty key.
void CountWeekJintieHours(const CourseAllSet& courses, const jgSchoolInfo& school,
                          const jgKeshiTongjiCanshu& canshu, const QString& teacher, JintieTongjiTable& rows);

}  // namespace quorvan
