// The head teachers' fixed periods: at the school's head-teacher cells every selected class gets
// locked lessons of its own head teacher, the assignments with the most open periods first. The
// daytime, morning-reading and evening checks ask the ordinary lesson's rules and choose the room.

#include "scheduler/course_paike.h"

namespace quorvan {

// The second argument is the subject kind that SubjectKind must return for an assignment to count
// (1 daytime, 2 morning reading, 3 evening), and the first narrows the fixed head-teacher cells to
// the matching parts.
void CoursePaike::PlaceBanzhurenDaytime() { PlaceBanzhurenPart(kDaytimeParts, 1); }
void CoursePaike::PlaceBanzhurenZaodu() { PlaceBanzhurenPart(kZaoduPart, 2); }
void CoursePaike::PlaceBanzhurenEvening() { PlaceBanzhurenPart(kEveningPart, 3); }

// The list is taken by value, so the caller's set stays whole while PlaceBanzhurenCandidates
// removes used cells from this copy; the result is 0 when the class has no head-teacher row or the
// run stopped during collection, else 1, even if nothing was placed.
int CoursePaike::PlaceBanzhurenLessons(const QString& banji, TimesliceSet list) {
    return PlaceBanzhurenCandidates(banji, list, 1);
}
int CoursePaike::PlaceBanzhurenZaoduLessons(const QString& banji, TimesliceSet list) {
    return PlaceBanzhurenCandidates(banji, list, 2);
}
int CoursePaike::PlaceBanzhurenEveningLessons(const QString& banji, TimesliceSet list) {
    return PlaceBanzhurenCandidates(banji, list, 3);
}

// Only fixed head-teacher cells that are school cells within the given parts are kept; when none
// remain, or the run is stopped, no class is visited.
void CoursePaike::PlaceBanzhurenPart(int parts, int subjectKind) {
    TimesliceSet list;
    for (const Timeslice& ts : Cur().tables.Banzhuren_guding_timeslice.Items()) {
        if (IsSchoolCell(ts) && InParts(parts, ts)) list.Insert(ts);
    }
    if (Stopped() || list.IsEmpty()) return;
    for (const jgBanjiInfo& banji : banji_list.ById()) {
        if (Stopped()) break;
        PlaceBanzhurenCandidates(banji.id, list, subjectKind);  // each class starts from the whole list
    }
}

// Counting the assignment down by one closes it at 0, so later Find and ForEachOfTeacher calls in
// this pass no longer offer it.
void CoursePaike::CommitBanzhurenLesson(const jgCourseAll& lesson) {
    AddPlacedLesson(lesson, 1);
    xuanke_left.SubtractNum(lesson.teacher, lesson.banji, lesson.subject, 1);
    CountPlaced(1);
}

int CoursePaike::PlaceBanzhurenCandidates(const QString& banji, TimesliceSet& list, int subjectKind) {
    const BanzhurenSet& heads = Cur().tables.Banzhuren;
    // The head-teacher rows of the class run from firstHead to lastHead inclusive; a negative
    // first bound means the class has none.
    const int firstHead = heads.LowerBoundByBanji(banji);
    const int lastHead = heads.UpperBoundByBanji(banji);
    if (firstHead < 0) return 0;

    // One lesson value is reused for every trial; subject, teacher and cell are overwritten before
    // each XuankeFits check.
    jgCourseAll lesson;
    lesson.type = LessonKind::kOrdinary;
    lesson.lock = 1;
    lesson.banji = banji;

    if (subjectKind == 2) {
        // Morning reading in front of the day's first morning period, when that lesson's subject is
        // linked to a morning-reading subject the head teacher has open.
        const ZhengkeZaoduTable& links = Cur().tables.ZhengkeZaodu;
        const CourseAllSet& lessons = Cur().CourseAll;
        // The walk runs from the last cell down, so removing the current cell leaves the lower
        // indexes still to visit unchanged.
        for (int i = list.Count() - 1; i >= 0; --i) {
            const Timeslice ts = list.At(i);
            const int at = lessons.FindFirstBanjiAt(banji, Timeslice(ts.day, 1, 1));
            if (at < 0) continue;
            const int link = FindZhengkeZaoduByZhengke(links, lessons.GetAtInBanjiOrder(at).subject);
            if (link < 0) continue;
            const QString zaodu = GetZhengkeZaoduAt(links, link).zaodu;
            // Head teachers are tried in row order, and at most one morning reading is placed per
            // cell: the first with an open assignment that fits wins.
            for (int h = firstHead; h <= lastHead; ++h) {
                const QString teacher = heads.GetAt(h).teacher;
                if (xuanke_left.Find(teacher, banji, zaodu) < 0) continue;
                lesson.subject = zaodu;
                lesson.teacher = teacher;
                lesson.ts = ts;
                if (!XuankeFits(lesson, RoomChoice::kDraw)) continue;
                CommitBanzhurenLesson(lesson);
                list.Remove(ts);
                break;
            }
        }
    }

    QList<jgTeacherXuanke> candidates;
    for (int h = firstHead; h <= lastHead; ++h) {
        const QString teacher = heads.GetAt(h).teacher;
        bool stopped = false;
        xuanke_left.ForEachOfTeacher(teacher, [&](const jgTeacherXuanke& xuanke) {
            if ((stopped = Stopped())) return false;
            if (xuanke.banji == banji && SubjectKind(xuanke.subject) == subjectKind)
                candidates.append(xuanke);
            return true;
        });
        // A stop during collection gives 0 at once, before anything of the main kind is placed.
        if (stopped) return 0;
    }
    // Ascending by open periods, so the walk from the end takes the largest first: nums 3, 1, 2
    // sort to 1, 2, 3 and the assignment with 3 is tried first.
    ExchangeSort(candidates,
                 [](const jgTeacherXuanke& a, const jgTeacherXuanke& b) { return a.num < b.num; });
    if (Stopped()) return 0;

    for (qsizetype c = candidates.size() - 1; c >= 0 && !list.IsEmpty() && !Stopped(); --c) {
        lesson.subject = candidates[c].subject;
        lesson.teacher = candidates[c].teacher;
        // The count comes from the snapshot taken before placing, so at most that many cells go to
        // this assignment even though SubtractNum lowers the stored value as it goes.
        int remaining = candidates[c].num;
        for (int i = list.Count() - 1; i >= 0 && remaining > 0; --i) {
            lesson.ts = list.At(i);
            if (!XuankeFits(lesson, RoomChoice::kDraw)) continue;
            CommitBanzhurenLesson(lesson);
            // A used cell leaves the list, so a later candidate cannot take it and the outer loop
            // ends once every cell is used.
            list.Remove(lesson.ts);
            --remaining;
        }
    }
    return 1;
}

}  // namespace quorvan
