#pragma once
// The lessons a timetable cannot hold. Every reader of a timetable file reads the lessons as the file
// gives them; once the whole file is read, one rule decides against the document's final tables which
// of them the timetable holds, leaves out the others and hands them back with their reasons, so that
// what the opened timetable shows is what a save writes and a reopening gives. The file road names
// them to the user when the timetable is open.

#include <QList>
#include <QString>

#include "model/course_all.h"

namespace quorvan {

class CCourseDoc;
struct DocData;

// Why a lesson cannot stand in the timetable, in the order the rule tests: the first that applies is
// the lesson's reason.
enum class LessonMisfit {
    kFits,
    kNoClass,             // its class does not exist
    kNoSubject,           // its subject does not exist
    kNoTeacher,           // it names a teacher who does not exist
    kNoRoom,              // it names a room that does not exist
    kNoMergedCourse,      // a merged lesson whose merged-class course does not exist
    kNoAlternateCourse,   // an alternate-week lesson whose alternate-week course does not exist
    kNoCombinedCourse,    // a combined lesson whose combined course does not exist
    kNoWeekSide,          // an alternate-week lesson of neither the single (1) nor the double (2) week
    kNoHours,             // its class has no teaching hours of its subject
    kNoAssignment,        // an ordinary lesson without its teacher's assignment to its class and subject
    kNotSchoolTimeslice,  // its timeslice is not one of the school's
    kRepeatedId,          // its id is that of a lesson held before it
};

// Whether the lesson can stand in a timetable of these tables, else the first reason it cannot
// (every reason but kRepeatedId, which depends on the other lessons).
LessonMisfit LessonMisfitIn(const DocData& data, const jgCourseAll& lesson);

// The reason as the notice gives it ("班级不存在", "课节不是学校的课节", ...); "" for kFits.
QString LessonMisfitText(LessonMisfit why);

struct LeftOutLesson {
    jgCourseAll lesson;
    LessonMisfit why = LessonMisfit::kFits;
};

// Takes out of the document every lesson that LessonMisfitIn refuses against the current data's
// tables, and every lesson whose id one kept before it in the file already has, from the current data
// and the baseline alike, appending each with its reason to `leftOut` when given, in the writer's order
// (descending ids, lessons of one id as the file gave them). Nothing changes when every lesson fits.
void LeaveOutLessonsThatDoNotFit(CCourseDoc& doc, QList<LeftOutLesson>* leftOut);

// The notice naming the lessons left out, "" for none: "下列N节课与课程表的数据不符,没有读入:" and one
// line per lesson (at most kLeftOutLessonsNamed, then "……"): the class, the subject and the timeslice
// as the file gave it ("星期一上午第3节"; a day that is none of the school's weekdays "第8天", a part of
// day outside 0 to 3 "午别7"), then ":" and the reason. Classes and subjects are named by the
// timetable's names, by their ids when it has none.
constexpr int kLeftOutLessonsNamed = 20;
QString LeftOutLessonsText(const DocData& data, const QList<LeftOutLesson>& lessons);

}  // namespace quorvan
