#pragma once
// The display texts of the small codes of the data model and their parsers, the lookups that give one
// text member of a class record, and small number routines. They hold no state. The text of a lesson
// kind is LessonKindText (model/course_all.h).

#include <QString>
#include <cstdint>

namespace quorvan {

class BanjiInfoSet;

// Each gives an empty text for a code it does not know.
QString HalfDayText(int32_t part);     // part of day: 0 "早读", 1 "上午", 2 "下午", 3 "晚上"
QString CourseKindText(int32_t type);  // subject kind: 1 "正课", 2 "早读", 3 "晚自习", 4 "自习"
QString HoursKindText(int32_t type);   // allowance kind: 0 "基本", 1 "超课时", 2 "其它"

// The code of a text matching one of the texts above exactly (no trimming), stored into `type`; false,
// with `type` unchanged, for any other text.
bool ParseCourseKind(const QString& text, int32_t& type);
bool ParseHoursKind(const QString& text, int32_t& type);

// The grade id of the class with that id; empty when the table does not hold the class.
QString BanjiTextById(const QString& id, const BanjiInfoSet& classes);

// The number written by the id after its first three characters (a class or room number within its
// grade or kind), read as leading digits: 0 when that rest is empty or does not start with a number.
int TrailingIdNumber(const QString& id);

// Rounded half away from zero; limited to the int range, 0 for a value that is not a number.
int RoundToInt(double x);

}  // namespace quorvan
