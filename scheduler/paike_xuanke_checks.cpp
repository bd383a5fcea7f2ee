// The placement check of an ordinary lesson (with its room) and the candidate lists of the ordinary
// passes.

#include "scheduler/course_paike.h"
#include "scheduler/paike_candidates.h"

namespace quorvan {

// The class is free at `ts` only when the current timetable holds no lesson of it there and its
// class rules in `use` allow the cell.
bool CoursePaike::BanjiFreeAt(const QString& banji, Timeslice ts, const BanjiRulesInUse& use) const {
    return !Cur().CourseAll.HasBanjiAt(banji, ts) && BanjiRulesOk(banji, ts, use);
}

// The teacher is free at `ts` only when the busy check reports no lesson there and the teacher
// rules in `use` allow the cell.
bool CoursePaike::TeacherFreeAt(const QString& teacher, Timeslice ts, const TeacherRulesInUse& use) const {
    return !check.IsTeacherBusy(teacher, ts) && TeacherRulesOk(teacher, ts, use);
}

// Keeps one memo keyed by class, subject and teacher. Checking the same lesson at many cells looks
// its rules and room kind up once, and a lesson with another triple overwrites it. The reference
// points into `xuankeMemo_`, so it holds the old rules only until the next call with a different
// triple.
const CoursePaike::XuankeRulesMemo& CoursePaike::XuankeRulesOf(const jgCourseAll& lesson) {
    XuankeRulesMemo& memo = xuankeMemo_;
    if (memo.valid && memo.banji == lesson.banji && memo.subject == lesson.subject &&
        memo.teacher == lesson.teacher)
        return memo;
    memo.banji = lesson.banji;
    memo.subject = lesson.subject;
    memo.teacher = lesson.teacher;
    memo.banjiRules = BanjiRulesOf(lesson.banji);
    memo.teacherRules = TeacherRulesOf(lesson.teacher);
    memo.subjectRules = SubjectRulesOf(lesson.banji, lesson.subject);
    memo.roomKind = PlanRoomKind(lesson.banji, lesson.subject);
    memo.valid = true;
    return memo;
}

// Checks the lesson at `lesson.ts`: class, teacher, subject rules, then the room. `kKeep` accepts
// an empty room or a usable kept room. `kAny` only asks whether some room of the kind is usable
// and leaves the lesson unchanged. `kDraw` replaces the room with a drawn one.
bool CoursePaike::XuankeFits(jgCourseAll& lesson, RoomChoice room) {
    const XuankeRulesMemo& rules = XuankeRulesOf(lesson);
    const QString& banji = lesson.banji;
    const Timeslice ts = lesson.ts;
    // Any rejection here returns before the room is touched, so a refused lesson keeps the room it
    // came with.
    if (!BanjiFreeAt(banji, ts, rules.banjiRules) || !TeacherFreeAt(lesson.teacher, ts, rules.teacherRules))
        return false;
    if (!SubjectRulesOk(banji, lesson.subject, ts, true, true, rules.subjectRules)) return false;
    const QString& kind = rules.roomKind;
    switch (room) {
        case RoomChoice::kKeep:
            return lesson.JiaoshiBanji.isEmpty() || RoomUsable(lesson.JiaoshiBanji, ts, banji);
        case RoomChoice::kAny:
            return kind.isEmpty() || AnyRoomUsable(kind, ts, banji);
        case RoomChoice::kDraw:
            break;
    }
    // Only `kDraw` gets here. The room is cleared first, so a subject without a room kind leaves
    // the lesson roomless and a failed draw leaves it empty.
    lesson.JiaoshiBanji.clear();
    if (kind.isEmpty()) return true;
    lesson.JiaoshiBanji = DrawRoom(kind, ts, banji);
    return !lesson.JiaoshiBanji.isEmpty();
}

// A nonzero `chooseRoom` draws a new room; 0 keeps the lesson's room. The answer is 1 or 0.
int CoursePaike::CanPlaceXuanke(jgCourseAll& lesson, int chooseRoom) {
    return XuankeFits(lesson, chooseRoom ? RoomChoice::kDraw : RoomChoice::kKeep) ? 1 : 0;
}

// The evening and morning-reading checks ask the same rules (in another order, with the same answer)
// and always choose the room.
int CoursePaike::CanPlaceEveningXuanke(jgCourseAll& lesson) { return CanPlaceXuanke(lesson, 1); }
int CoursePaike::CanPlaceZaoduXuanke(jgCourseAll& lesson) { return CanPlaceXuanke(lesson, 1); }

// The subject rules are looked up once and shared by every cell's tag. Spacing is asked for only
// when the class-subject pair has a day-spacing entry. The stride list covers the daytime parts
// for `xuanke.num` periods.
void CoursePaike::BuildXuankeCandidates(const jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list) {
    const SubjectRulesInUse& use = SubjectRulesOf(xuanke.banji, xuanke.subject);
    const bool spacing = Cur().tables.subject_res_jiange_daynum.Find(xuanke.banji, xuanke.subject) >= 0;
    BuildStrideList(
        xuanke.num, spacing, kDaytimeParts,
        [&](const Timeslice& ts) { return MarkGroup(SubjectTag(xuanke.banji, xuanke.subject, ts, use)); },
        list);
}

// Evening and morning-reading lists use only the marks of their one part, with no stride or
// spacing.
void CoursePaike::BuildEveningCandidates(const jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list) {
    BuildMarkList(xuanke.banji, xuanke.subject, kEveningPart, list);
}

void CoursePaike::BuildZaoduCandidates(const jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list) {
    BuildMarkList(xuanke.banji, xuanke.subject, kZaoduPart, list);
}

}  // namespace quorvan
