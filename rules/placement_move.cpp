// Moving a lesson into a cell of a class timetable: the part-of-day rule, the locked and fixed
// occupants of the target cell, the clearing of that cell, the check of the lesson's kind, and the
// restoring of the document after a check-only or refused run.

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "rules/course_check.h"
#include "rules/placement_rules.h"

namespace quorvan {

namespace {

using placement::Rule;

// The rules of an ordinary lesson before the fixed-lesson test of the target record.
constexpr Rule kOrdinaryClassAndTeacherRules[] = {
    Rule::kBanjiSlot,     Rule::kBanjiHuchi,   Rule::kTeacherBusy,  Rule::kTeacherLianpai, Rule::kTeacherSlot,
    Rule::kTeacherDayNum, Rule::kTeacherKejie, Rule::kTeacherWubie, Rule::kTeacherHuchi,
};
// The class rules alone. The self-study move applies them before it chooses a room and tests the
// subject rules.
constexpr Rule kClassRules[] = {Rule::kBanjiSlot, Rule::kBanjiHuchi};

}  // namespace

// ---- The target cell's occupants ----

void CourseCheck::Displace(const jgCourseAll& occupant) {
    // Taken before the group is deleted, so that each member's place in room order can still be
    // read.
    const CourseAllSet& lessons = document->current.CourseAll;
    // Cleared so that CollectCourseGroup fills the scratch set with this occupant's group only,
    // not with groups left over from an earlier call.
    group_scratch_.RemoveAll();
    document->CollectCourseGroup(occupant, group_scratch_);
    // Each Displace call numbers its group, counting from 1 after a reset. PutBackDisplaced uses
    // this number to restore later groups before earlier ones.
    const int group = ++displaced_groups_;
    for (int i = 0; i < group_scratch_.Count(); ++i) {
        jgCourseAll member = group_scratch_.GetAtInIdOrder(i);
        // The member's index in room order is read while it is still in the document. This index
        // is the sort key that gives the lesson back its former room order when it is restored.
        const int roomIndex = lessons.LocateInJiaoshiBanjiOrder(member);
        // Records whether the member is listed in added_courses, so that PutBackCourse can restore
        // that status as well.
        const bool added = document->added_courses.FindById(member.id) >= 0;
        displaced_.push_back({group, roomIndex, added, std::move(member)});
    }
    // Deletes the whole group from the document. From here on, the records in displaced_ are the
    // only copies used to restore it.
    document->DeleteCourseGroup(0, nullptr, occupant);
}

void CourseCheck::PutBackDisplaced() {
    // A lesson goes before the lessons of an equal room-order key when added: adding the members of a
    // group from the last of their former room places to the first gives them back their order.
    std::stable_sort(displaced_.begin(), displaced_.end(),
                     [](const DisplacedLesson& a, const DisplacedLesson& b) {
                         // Groups come back in reverse order of displacement, and within a group
                         // the highest room index comes first. Example: group 1 at room indices 3
                         // and 5 and group 2 at index 7 are restored as 2/7, then 1/5, then 1/3.
                         return a.group != b.group ? a.group > b.group : a.room_index > b.room_index;
                     });
    for (const DisplacedLesson& d : displaced_) document->PutBackCourse(d.lesson, d.added);
    // Clears the records and resets the group counter, so that the next move starts numbering at
    // 1.
    displaced_.clear();
    displaced_groups_ = 0;
}

// Fills `classes` with every class whose cell the move clears. Returns false when the lesson's
// course record is missing or names no class. Ordinary, self-study and any other kind use the
// lesson's own class and always succeed.
bool CourseCheck::MoveClasses(const jgCourseAll& source, QList<QString>& classes) const {
    const DocTables& t = Data().tables;
    classes.clear();
    switch (source.type) {
        case LessonKind::kMerged: {
            if (FindHebankeIndex(t.Hebanke, source.hebanid) < 0) return false;
            const int first = FindHebankeClassesFirst(t.Hebanke, source.hebanid);
            const int last = FindHebankeClassesLast(t.Hebanke, source.hebanid);
            // When no class entry is found, first is negative, the loop does not run, and the
            // empty list makes the function return false.
            for (int i = first; first >= 0 && i <= last; ++i) classes.append(t.Hebanke.PairsById()[i].banji);
            break;
        }
        case LessonKind::kAlternate: {
            // An alternate-week lesson needs both its combined-course record and at least one
            // subject entry.
            if (FindCombinedCourse(t.DanshuangKe, source.DanshuangID) < 0 ||
                FindDanshuangkeEntryFirst(t.DanshuangKe, source.DanshuangID) < 0)
                return false;
            const int first = FindDanshuangkeClassByIdFirst(t.DanshuangKe, source.DanshuangID);
            const int last = FindDanshuangkeClassByIdLast(t.DanshuangKe, source.DanshuangID);
            for (int i = first; first >= 0 && i <= last; ++i)
                classes.append(t.DanshuangKe.ClassesById()[i].banji);
            break;
        }
        case LessonKind::kCombined: {
            const jgzuheke course = GetCombinedCourse(t.zuheke, source.other_id);
            // An empty subject list is taken to mean that the combined course was not found.
            if (course.kecheng.isEmpty()) return false;
            for (const jgzuheke_banji& c : course.banji) classes.append(c.banji);
            break;
        }
        default:
            classes.append(source.banji);
            return true;
    }
    return !classes.isEmpty();
}

// Returns the first non-empty part-of-day refusal among the subjects the lesson carries, or an
// empty text when all of them may be placed in `part`. Self-study falls to the default case and
// gets no part-of-day test.
QString CourseCheck::MovePartOfDayText(const jgCourseAll& source, int part) const {
    const DocTables& t = Data().tables;
    switch (source.type) {
        case LessonKind::kOrdinary:
        case LessonKind::kMerged:
            return SubjectKindRuleText(source.subject, part);
        case LessonKind::kAlternate: {
            // An alternate-week lesson carries every subject entry of its course, so each entry is
            // tested.
            const int first = FindDanshuangkeEntryFirst(t.DanshuangKe, source.DanshuangID);
            const int last = FindDanshuangkeEntryLast(t.DanshuangKe, source.DanshuangID);
            for (int i = first; first >= 0 && i <= last; ++i) {
                QString text = SubjectKindRuleText(t.DanshuangKe.EntriesById()[i].subject, part);
                if (!text.isEmpty()) return text;
            }
            return QString();
        }
        case LessonKind::kCombined:
            for (const jgzuheke_kecheng& member : GetCombinedCourse(t.zuheke, source.other_id).kecheng) {
                QString text = SubjectKindRuleText(member.subject, part);
                if (!text.isEmpty()) return text;
            }
            return QString();
        default:
            return QString();
    }
}

// ---- The move check ----

QString CourseCheck::CheckMoveInClassTimetable(jgCourseAll& source, int restore, QList<jgCourseAll>* out,
                                               jgCourseAll target) {
    // An absent document or a kind outside the range kOrdinary to kCombined gives an empty text,
    // not OkText.
    if (!document || source.type < LessonKind::kOrdinary || source.type > LessonKind::kCombined)
        return QString();
    const Timeslice at = target.ts;
    // A reused member buffer. MoveClasses clears it before refilling it.
    QList<QString>& classes = move_classes_;
    if (!MoveClasses(source, classes)) return MissingCourseText(source.type);
    QString text = MovePartOfDayText(source, at.part);
    if (!text.isEmpty()) return text;

    // Read before any occupant is displaced, so that a restore can put back the flag the document
    // had before the move.
    const bool wasModified = document->IsModified();
    const bool singleClass = source.type == LessonKind::kOrdinary || source.type == LessonKind::kSelfStudy;
    bool refused = false;
    for (const QString& banji : classes) {
        // Each cell is looked up after the previous class's Displace, so a lesson deleted together
        // with an earlier occupant's group is no longer found here.
        const CourseAllSet& lessons = document->current.CourseAll;
        const int first = lessons.FindFirstBanjiAt(banji, at);
        // The class's cell is already empty, so there is nothing to clear.
        if (first < 0) continue;
        const jgCourseAll occupant = lessons.GetAtInBanjiOrder(first);
        // A locked occupant ends the loop for every kind. Any occupants displaced before it are
        // restored further down, because the text is not OkText.
        if (check_lock && occupant.lock != 0) {
            text = FailureReasonTextShort(0, kReasonLocked, source, occupant);
            refused = true;
            break;
        }
        if (check_guding && IsFixedLessonSlot(occupant.banji, occupant.subject, occupant.ts)) {
            // A fixed occupant ends a single-class move; the other kinds go on, so that a locked
            // occupant of a later class still answers with its own text.
            text = FailureReasonTextShort(0, kReasonFixed, source, occupant);
            // Later fixed occupants overwrite this text, and a later locked one replaces it.
            // Occupants of the remaining classes are still displaced and are put back by the
            // restore step below.
            refused = true;
            if (singleClass) break;
            continue;
        }
        // Removes the occupant's group, so that the kind-specific check sees an empty cell.
        Displace(occupant);
    }

    // The lesson's own kind is checked only when no occupant refused the move.
    if (!refused) {
        switch (source.type) {
            case LessonKind::kOrdinary:
                text = CheckMoveOrdinary(source, out, target);
                break;
            case LessonKind::kMerged:
                text = CheckMoveHebanke(source, out, target);
                break;
            case LessonKind::kAlternate:
                text = CheckMoveDanshuangke(source, out, target);
                break;
            case LessonKind::kSelfStudy:
                text = CheckMoveZixi(source, out, target);
                break;
            default:
                // The remaining kind, combined courses. This check takes `out` before the lesson.
                text = CheckMoveZuheke(out, source, target);
                break;
        }
    }

    // The restore runs for any text other than OkText, the empty text included, as well as for a
    // nonzero `restore`.
    if (restore || text != OkText()) {
        // Check-only and refused runs leave the document as they found it, its modified flag included.
        PutBackDisplaced();
        document->SetModifiedFlag(wasModified);
    } else {
        // A committed move leaves the displaced lessons deleted. Only their records are dropped
        // here.
        displaced_.clear();
        displaced_groups_ = 0;
    }
    return text;
}

// Runs the check without restore, so on success the displaced occupants stay removed, and then
// adds each lesson that the check produced. A refusal has already been undone inside the check.
QString CourseCheck::PlaceLesson(int notify, jgCourseAll source, jgCourseAll target) {
    QList<jgCourseAll> lessons;
    const QString text = CheckMoveInClassTimetable(source, 0, &lessons, target);
    if (text != OkText()) return text;
    for (const jgCourseAll& lesson : lessons) document->AddCourse(0, 1, lesson);
    if (notify) document->UpdateAllViews(kHintCoursesModified);
    return text;
}

// ---- Rooms ----

bool CourseCheck::ChooseRoom(const RoomNeed& need, jgCourseAll& lesson, Timeslice at) {
    // When no room kind is needed the check succeeds and leaves the lesson's room as it is.
    if (need.kind.isEmpty()) return true;
    const JiaoshiBanjiTable& rooms = Data().tables.JiaoshiBanjiInfo;
    const int first = FindRoomOfKindFirst(rooms, need.kind);
    const int last = FindRoomOfKindLast(rooms, need.kind);
    // No room of the needed kind exists, so the caller reports kReasonNoRoom.
    if (first < 0 || last < first) return false;
    room_draws_.clear();
    if (need.random_order) {
        // One draw is thrown away, then each room gets a draw; the largest draws come first.
        random_.Next();
        for (int i = first; i <= last; ++i) room_draws_.emplace_back(random_.Next(), i);
        // The sort is stable, so rooms with equal draws keep their order in the kind table.
        std::stable_sort(room_draws_.begin(), room_draws_.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
    } else {
        for (int i = first; i <= last; ++i) room_draws_.emplace_back(0, i);
    }
    for (const auto& [draw, index] : room_draws_) {
        const jgJiaoshiBanjiInfo& room = rooms.ByKind()[index];
        // Each candidate is written into the lesson before it is tested. After a refusal, the
        // lesson holds the last room tried, and FailureReasonTextShort reads that room's kind for
        // the kReasonNoRoom text.
        lesson.JiaoshiBanji = room.id;
        // A week side of 0 tests the room in any week. Otherwise only the given week counts, and
        // an empty room id is treated as busy.
        const bool busy = need.week_side == 0
                              ? IsJiaoshiBanjiBusy(room.id, at) != 0
                              : room.id.isEmpty() || IsJiaoshiBanjiBusyInWeek(room.id, at, need.week_side);
        if (busy) continue;
        if (check_changdi_kepai && !IsChangdiSlotOpen(room.id, at)) continue;
        // The capacity test is skipped for kAnyCapacity. Example: a class of 45 pupils skips a
        // room whose num is 40.
        if (need.min_capacity != kAnyCapacity && room.num < need.min_capacity) continue;
        return true;
    }
    return false;
}

// ---- Ordinary and kind-4 lessons ----

QString CourseCheck::CheckMoveOrdinary(jgCourseAll& source, QList<jgCourseAll>* out, jgCourseAll target) {
    // Cleared first, so that after a refusal `out` holds nothing.
    if (out) out->clear();
    const Timeslice at = target.ts;
    const DocTables& t = Data().tables;
    const QString kind = t.GradeXuanke.Get(source.banji, source.subject).jiaoshi;
    // Set before the tests, so that the lesson in `out` and any refusal text built from `source`
    // carry the target cell.
    source.ts = at;
    if (kind.isEmpty()) source.JiaoshiBanji.clear();
    const int pupilsAt = t.BanjiInfo.FindById(source.banji);
    // A class missing from the class table counts as 0 pupils.
    const int pupils = pupilsAt < 0 ? 0 : t.BanjiInfo.ById()[pupilsAt].num;
    if (!ChooseRoom({kind, false, 0, pupils}, source, at))
        return PlacementReasonText(kReasonNoRoom, source, target);

    // The order of the tests decides which refusal is shown: class and teacher rules first, then
    // the fixed test on the target cell's former occupant, then the subject rules.
    int reason = placement::RulesReason(*this, kOrdinaryClassAndTeacherRules, source, at);
    if (reason != kPassed) return PlacementReasonText(reason, source, target);
    if (check_guding && IsFixedLessonSlot(target.banji, target.subject, at))
        return FailureReasonTextShort(0, kReasonFixed, source, target);
    reason = placement::RulesReason(*this, placement::kSubjectRules, source, at);
    if (reason != kPassed) return PlacementReasonText(reason, source, target);

    if (out) out->append(source);
    return OkText();
}

QString CourseCheck::CheckMoveZixi(jgCourseAll& source, QList<jgCourseAll>* out, jgCourseAll target) {
    if (out) out->clear();
    const Timeslice at = target.ts;
    // The lock test reads the target record, that is, the occupant the cell held before it was
    // cleared.
    if (check_lock && target.lock != 0) return PlacementReasonText(kReasonLocked, source, target);
    int reason = placement::RulesReason(*this, kClassRules, source, at);
    if (reason != kPassed) return PlacementReasonText(reason, source, target);
    // The lesson becomes self-study before its room is chosen and its subject rules are tested.
    source.type = LessonKind::kSelfStudy;

    const DocTables& t = Data().tables;
    const QString kind = t.GradeXuanke.Get(source.banji, source.subject).jiaoshi;
    if (kind.isEmpty()) source.JiaoshiBanji.clear();
    const int pupilsAt = t.BanjiInfo.FindById(source.banji);
    const int pupils = pupilsAt < 0 ? 0 : t.BanjiInfo.ById()[pupilsAt].num;
    if (!ChooseRoom({kind, false, 0, pupils}, source, at))
        return PlacementReasonText(kReasonNoRoom, source, target);

    reason = placement::RulesReason(*this, placement::kSubjectRules, source, at);
    if (reason != kPassed) return PlacementReasonText(reason, source, target);
    // The cell is set only after every test has passed, so refusal texts describe the lesson at
    // its old cell.
    source.ts = at;
    if (out) out->append(source);
    return OkText();
}

}  // namespace quorvan
