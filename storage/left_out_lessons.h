#pragma once
// Lessons at timeslices the school does not have. Every reader of a timetable file leaves them out once
// the whole file is read and hands them back, so that what the opened timetable shows is what a save
// writes and a reopening gives; the file road names them to the user when the timetable is open.

#include <QList>
#include <QString>

namespace quorvan {

class CCourseDoc;
struct DocData;
struct jgCourseAll;

// Takes out of the document every lesson whose timeslice is not one of the school's (`TimesliceInfo`
// of the current data), from the current data and the baseline alike, appending each to `leftOut` when
// given, in the writer's order. Nothing changes when every lesson stands at a school timeslice.
void LeaveOutLessonsOutsideTimeslices(CCourseDoc& doc, QList<jgCourseAll>* leftOut);

// The notice naming the lessons left out, "" for none: "下列N节课所在的课节不是学校的课节,没有读入:" and
// one line per lesson (at most kLeftOutLessonsNamed, then "……"): the class, the subject and the
// timeslice as the file gave it ("星期一上午第3节"; a day that is none of the school's weekdays
// "第8天", a part of day outside 0 to 3 "午别7"). Classes and subjects are named by the timetable's
// names, by their ids when it has none.
constexpr int kLeftOutLessonsNamed = 20;
QString LeftOutLessonsText(const DocData& data, const QList<jgCourseAll>& lessons);

}  // namespace quorvan
