// The self-study pass: the periods of self-study subjects that no course covers, placed without a
// teacher in any part of the day, least free entries first, in one sweep.

#include "scheduler/course_paike.h"

namespace quorvan {

namespace {

// A self-study lesson is built from the entry with the self-study kind and carries no teacher
// checks later.
jgCourseAll ZixiLesson(const jgTeacherXuanke& entry) {
    return AssignmentLesson(entry, LessonKind::kSelfStudy);
}

}  // namespace

// The class must be free and its rules and the subject rules must allow `lesson.ts`. No teacher is
// checked. With `chooseRoom` false the lesson is left unchanged, so the final pass can count cells
// without altering it.
bool CoursePaike::ZixiFits(jgCourseAll& lesson, bool chooseRoom) {
    const Timeslice ts = lesson.ts;
    if (!BanjiRulesOk(lesson.banji, ts) || Cur().CourseAll.HasBanjiAt(lesson.banji, ts)) return false;
    if (!SubjectRulesOk(lesson.banji, lesson.subject, ts, true, true)) return false;
    if (chooseRoom) lesson.JiaoshiBanji.clear();
    const QString kind = PlanRoomKind(lesson.banji, lesson.subject);
    if (kind.isEmpty()) return true;
    // The first fitting room in the kind order, without a draw.
    const JiaoshiBanjiTable& rooms = Cur().tables.JiaoshiBanjiInfo;
    const int first = FindRoomOfKindFirst(rooms, kind);
    const int last = FindRoomOfKindLast(rooms, kind);
    // A kind with no rooms gives `first` below 0, so the loop does not run and the lesson does not
    // fit.
    for (int i = first; i >= 0 && i <= last; ++i) {
        const QString& room = rooms.ByKind()[i].id;
        if (!RoomUsable(room, ts, lesson.banji)) continue;
        if (chooseRoom) lesson.JiaoshiBanji = room;
        return true;
    }
    return false;
}

int CoursePaike::CanPlaceZixi(jgCourseAll& lesson) { return ZixiFits(lesson, true) ? 1 : 0; }

// `entry` is a copy, so counting `num` down here does not touch the caller's record. The list is
// walked from its end, and the walk stops once every period is placed. Each placement also lowers
// `zixi_left` by one under an empty teacher. The answer is 1 only when all periods were placed.
int CoursePaike::PlaceZixiFromCandidates(jgTeacherXuanke entry) {
    QList<TIMESLICE_INT> list;
    BuildMarkList(entry.banji, entry.subject, kAllParts, list);
    jgCourseAll lesson = ZixiLesson(entry);
    for (qsizetype i = list.size() - 1; i >= 0 && entry.num >= 1; --i) {
        lesson.ts = list[i].ts;
        if (!ZixiFits(lesson, true)) continue;
        AddPlacedLesson(lesson, 1);
        CountPlaced(1);
        zixi_left.SubtractNum(QString(), entry.banji, entry.subject, 1);
        --entry.num;
    }
    return entry.num == 0 ? 1 : 0;
}

// Scores each remaining entry by its fitting cells minus its periods. An entry with 5 cells and 3
// periods scores 2, and one with 4 cells and 4 periods scores 0 and goes first. Every scored entry
// is removed after its attempt, placed or not, so the outer loop ends after one sweep.
void CoursePaike::PlaceXuankeFinal() {
    TeacherXuankeTable passList = zixi_left.ToTable();
    while (passList.Count() > 0) {
        struct Scored {
            jgTeacherXuanke entry;
            int score;
        };
        QList<Scored> scored;
        for (const jgTeacherXuanke& entry : passList.ByTeacher()) {
            jgCourseAll lesson = ZixiLesson(entry);
            int count = 0;
            for (const Timeslice& ts : SchoolCells()) {
                lesson.ts = ts;
                if (ZixiFits(lesson, false)) ++count;
            }
            scored.append({entry, count - entry.num});
            // Stopping while scoring returns before anything is placed.
            if (Stopped()) return;
        }
        ExchangeSort(scored, [](const Scored& a, const Scored& b) { return a.score > b.score; });
        // Every entry is handled in this sweep, least free first.
        for (qsizetype i = scored.size() - 1; i >= 0; --i) {
            if (Stopped()) return;
            PlaceZixiFromCandidates(scored[i].entry);
            passList.RemoveRecord(scored[i].entry);
        }
    }
}

}  // namespace quorvan
