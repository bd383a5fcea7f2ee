#pragma once
// The counts of the window "实际课时统计" beside the allowance tagging form: one teacher's periods of one
// cycle of the timetable per allowance kind, split into regular, evening and morning-reading periods
// and weighted by lesson kind (alternate-week lessons by half a period per lesson record), then listed
// by hours kind with subtotals and a grand total. Dates, holidays and absences play no part.

#include <QList>
#include <QStringList>

#include "document/course_doc.h"
#include "model/jintie_tongji_table.h"
#include "statistics/keshi_tongji_canshu.h"

namespace quorvan {

// A row per allowance kind (id order, its hours kind) and the empty key, every count 0.
JintieTongjiTable SetjintieRows(const CCourseDoc& doc);
// The teacher's counts; a lesson naming an allowance kind that is gone counts with the empty key.
JintieTongjiTable CountSetjintieTeacher(const CCourseDoc& doc, const jgKeshiTongjiCanshu& canshu,
                                        const QString& teacher);
// The list: per hours kind its heading, its kinds' rows ("无标注" for the empty key; "正", "晚", "早",
// "总"), "小计" and an empty row; then "合计". Five cells a row.
QList<QStringList> SetjintieListRows(const CCourseDoc& doc, const JintieTongjiTable& rows);

class Prompt;

// Gives the lesson (and, through the document, its group) the allowance kind: "要添加任课必须设置津贴类型!"
// without a kind. Announces 123 through the document; an empty cell changes nothing.
void TagLessonJintie(CCourseDoc& doc, const jgCourseAll& lesson, const QString& kindId, Prompt& prompt);
// The teacher line above the grid: "<name> 教师应该有的基本节数:<jiben_num>".
QString SetjintieTeacherLine(const jgTeacherInfo& teacher);

}  // namespace quorvan
