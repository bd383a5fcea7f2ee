/*
 * Reads one part-of-day limit from the per-day record of a teacher and day, found by binary search
 * on (teacher, day).
 */
#include "model/teacher_constraint_tables.h"

namespace quorvan {

int32_t TeacherResDayNumTable::GetLimit(const QString& teacher, int32_t day, int32_t part) const {
    const int at = Find(teacher, day);
    // No record means no limit, so 0.
    if (at < 0) return 0;
    const jgTeacherResDayNum& r = items_[at];
    switch (part) {
        case 1:
            return r.morNum;
        case 2:
            return r.aftNum;
        case 3:
            return r.eveNum;
        default:
            return 0;
    }
}

}  // namespace quorvan
