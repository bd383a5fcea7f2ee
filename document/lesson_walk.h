#pragma once
// Walks of the current lessons for the cascading deletions: the run of one teacher (teacher order) or
// of one class (class order), visited from its last position to its first, so that removing the
// lesson at the current position leaves the positions still to visit in place. Each lesson the
// predicate picks is removed with `CCourseDoc::DeleteCourse`, force set (locked lessons go too), no
// hint.

#include <QString>

#include "document/course_doc.h"

namespace quorvan {

template <class Pick>
void DeleteTeacherLessons(CCourseDoc& doc, const QString& teacher, Pick pick) {
    const int first = doc.current.CourseAll.FindFirstTeacher(teacher);
    if (first < 0) return;
    for (int i = doc.current.CourseAll.FindLastTeacher(teacher); i >= first; --i) {
        const jgCourseAll lesson = doc.current.CourseAll.GetAtInTeacherOrder(i);
        if (pick(lesson)) doc.DeleteCourse(0, 1, lesson);
    }
}

template <class Pick>
void DeleteBanjiLessons(CCourseDoc& doc, const QString& banji, Pick pick) {
    const int first = doc.current.CourseAll.FindFirstBanji(banji);
    if (first < 0) return;
    for (int i = doc.current.CourseAll.FindLastBanji(banji); i >= first; --i) {
        const jgCourseAll lesson = doc.current.CourseAll.GetAtInBanjiOrder(i);
        if (pick(lesson)) doc.DeleteCourse(0, 1, lesson);
    }
}

}  // namespace quorvan
