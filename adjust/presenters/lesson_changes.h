#pragma once
// Which timetables changed since the timetable was last opened or saved: the classes, teachers and
// rooms of the current tables whose lessons differ between the baseline and the current lessons.

#include "document/course_doc.h"

namespace quorvan {

// 1 when the current and the baseline lesson count as the same lesson: every field but the id and
// the lock state agrees (the cell by its code).
int SameLessonRecord(const jgCourseAll& current, const jgCourseAll& baseline);

struct LessonChanges {
    BanjiInfoSet classes;       // in id order
    TeacherInfoTable teachers;  // listed in the pinyin order of their names
    JiaoshiBanjiTable rooms;    // listed in the pinyin order of their names
    // The full names in list order.
    QStringList BanjiNames() const;
    QStringList TeacherNames() const;
    QStringList RoomNames() const;
    // The ids in list order.
    QStringList BanjiIds() const;
    QStringList TeacherIds() const;
    QStringList RoomIds() const;
};

LessonChanges CompareWithBaseline(const CCourseDoc& doc);

}  // namespace quorvan
