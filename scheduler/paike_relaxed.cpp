// Placement through the manual adjustment's checks, and the success-raising pass built on it: a lesson
// that the regular passes could not place goes into a free cell its class timetable accepts, or into
// a cell held by a movable lesson that can move to another free cell of the class.

#include "scheduler/course_paike.h"

namespace quorvan {

namespace {

bool IsOk(const QString& answer) { return answer == QLatin1String("OK"); }

}  // namespace

bool CoursePaike::MayPlaceInCell(jgCourseAll& lesson, const jgCourseAll& cell) {
    return IsOk(check.CheckMoveInClassTimetable(lesson, 1, nullptr, cell));
}

int CoursePaike::PlaceWithChecks(jgCourseAll lesson) {
    if (raise_success == 0 || Stopped()) return 0;
    const CourseAllSet& lessons = Cur().CourseAll;
    auto commit = [&](const Timeslice& ts) {
        lesson.ts = ts;
        AddPlacedLesson(lesson, 1);
        CountPlaced(1);
        xuanke_left.SubtractNum(lesson.teacher, lesson.banji, lesson.subject, 1);
        return 1;
    };
    const QList<Timeslice> cells = SchoolCells();
    for (const Timeslice& t : cells) {
        if (Stopped()) break;
        jgCourseAll empty;
        empty.ts = t;
        const int at = lessons.FindFirstBanjiAt(lesson.banji, t);
        if (at < 0) {
            if (MayPlaceInCell(lesson, empty)) return commit(t);
            continue;
        }
        const jgCourseAll occupant = lessons.GetAtInBanjiOrder(at);
        if (keep_existing != 0 && existing_courses.FindById(occupant.id) >= 0) continue;
        if (occupant.type != LessonKind::kOrdinary && occupant.type != LessonKind::kSelfStudy) continue;
        if (!MayPlaceInCell(lesson, occupant)) continue;
        // Look for another free cell of the class for the occupant.
        for (const Timeslice& c : cells) {
            if (lessons.HasBanjiAt(lesson.banji, c)) continue;
            jgCourseAll moved = occupant;
            moved.ts = c;
            jgCourseAll free;
            free.ts = c;
            const bool movable = occupant.type == LessonKind::kOrdinary
                                     ? IsOk(check.CheckMoveOrdinaryToEmpty(occupant, free))
                                     : IsOk(check.CheckMoveZixiToEmpty(occupant, free));
            if (!movable) continue;
            doc->DeleteCourse(0, 1, occupant);
            doc->AddCourse(1, 0, moved);
            if (MayPlaceInCell(lesson, empty)) return commit(t);
            doc->DeleteCourse(0, 1, moved);
            doc->AddCourse(0, 0, occupant);
        }
    }
    return 0;
}

void CoursePaike::RaiseSuccessRate() {
    if (raise_success == 0) return;
    const QList<jgTeacherXuanke> snapshot = xuanke_left.OpenByTeacher();
    if (Stopped()) return;
    for (const jgTeacherXuanke& xuanke : snapshot) {
        if (Stopped()) return;
        const int kind = SubjectKind(xuanke.subject);
        if (kind != 1 && !(zaodu_mode == 0 && kind == 2)) continue;
        const jgCourseAll lesson = AssignmentLesson(xuanke, LessonKind::kOrdinary);
        for (int k = 0; k < xuanke.num; ++k) {
            if (!PlaceWithChecks(lesson)) break;
        }
    }
}

}  // namespace quorvan
