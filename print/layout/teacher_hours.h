#pragma once
// The weekly teaching hours of one teacher for a printed timetable: per allowance kind and per column
// (regular, evening, morning reading), weighted by lesson kind, with the one-line summary the remark
// band shows and the total the sub-title shows.

#include <QString>

#include "model/jintie_tongji_table.h"
#include "statistics/keshi_tongji_canshu.h"

namespace quorvan {

class CCourseDoc;

struct TeacherHoursTally {
    JintieTongjiTable rows;
    jgKeshiTongjiCanshu canshu;

    // One row per allowance kind of the document (its hours kind), then the empty-key row, all zero.
    void Reset(const CCourseDoc& doc);
    // Resets the rows and counts the teacher's lessons into them.
    void Count(const CCourseDoc& doc, const QString& teacher);
    // "　课时统计　　" with each hours kind's total and details, then "合计：" and the sum.
    QString SummaryText(const CCourseDoc& doc) const;
    double Total() const { return rows.SumPeriods(); }
};

}  // namespace quorvan
