#pragma once
// Copying the lessons of chosen classes from one weekday to another, or from one period to another,
// optionally repeated over further days at the same distance. Copies go beside the existing
// timetable; the document's lesson copy skips targets where a class, teacher or room is busy.

#include <QList>
#include <QString>

#include "model/course_all.h"
#include "model/timeslice.h"

namespace quorvan {

class CCourseDoc;

// One planned copy.
struct jgcopy_course {
    jgCourseAll lesson;
    Timeslice target{0, 0, -1};
    int repeat = 0;
};

// Inserts `copy` in (lesson id, target code) order unless the plan already holds the same copy: the
// same target and the same lesson id, or the same source cell and the same lesson by its kind (class,
// subject and teacher for ordinary lessons; class and subject for self-study; the course for the
// special courses), so that a course several classes share is planned once.
void InsertCopyPlan(QList<jgcopy_course>& plan, const jgcopy_course& copy);

// What the user chose on a copy form. A day of 0 or below, or an empty cell, is "not chosen".
struct CourseCopyRequest {
    bool byDay = true;
    int sourceDay = 0;  // by day
    int targetDay = 0;
    Timeslice sourceCell{0, 0, -1};  // by period
    Timeslice targetCell{0, 0, -1};
    QList<QString> classes;  // the selected class ids
    int repeat = 0;          // a negative count copies as 0
};

struct CourseCopyResult {
    QString refusal;  // the form's message when a check failed; nothing was copied
    int added = 0;    // lessons added
};

// The checks in the form's order, the plan, the copies (without hints), then hint 121 once.
CourseCopyResult CopyCoursesByRequest(CCourseDoc& doc, const CourseCopyRequest& request);

}  // namespace quorvan
