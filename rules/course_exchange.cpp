// Exchanges of two cells of a class timetable: the step runner shared by every pair check, the pair
// checks of an ordinary lesson with an empty cell, another ordinary lesson or a kind-4 lesson, and
// the small predicates on lessons and courses.

#include "document/course_doc.h"
#include "model/records.h"
#include "rules/course_check.h"

namespace quorvan {

namespace {

using Step = CourseCheck::RuleStep;

// An ordinary lesson into an empty cell: its teacher block, the fixed-lesson rule, then its subject
// block with the spacing in days before the slot test.
constexpr Step kOrdinaryIntoEmpty[] = {
    Step::kTeacherSlot,     Step::kTeacherLianpai,  Step::kTeacherBusy,  Step::kTeacherDayHalf,
    Step::kTeacherDayWhole, Step::kTeacherKejie,    Step::kTeacherWubie, Step::kTeacherHuchi,
    Step::kFixed,           Step::kSubjectJiange,   Step::kSubjectSlot,  Step::kSubjectDayHalf,
    Step::kSubjectDayWhole, Step::kSubjectQuanxiao, Step::kSubjectKejie, Step::kSubjectWubie,
    Step::kSubjectDayHuchi,
};

}  // namespace

// A lesson without a room gets an empty step list, so a move of such a lesson runs no room step at
// all. Any lesson with a room gets the whole of kRoomGroup.
std::span<const CourseCheck::RuleStep> CourseCheck::RoomSteps(const jgCourseAll& lesson) {
    if (lesson.JiaoshiBanji.isEmpty()) return {};
    return kRoomGroup;
}

// The loop is step-major: each step is tried for both lessons before the next step starts. `first`
// is tested at `second`'s slice and `second` at `first`'s, and `side` limits which of the two
// runs. The first failing code returns at once: reason side 1 blames `first` and 0 blames
// `second`. An empty string means every step passed, and it is also the answer for an empty step
// list.
QString CourseCheck::PairStepsText(std::span<const RuleStep> steps, PairSide side, const jgCourseAll& first,
                                   const jgCourseAll& second) const {
    for (const RuleStep step : steps) {
        if (side != PairSide::kSecond) {
            const int code = StepReason(step, first, second.ts);
            if (code != kPassed) return ExchangeReasonText(1, code, first, second);
        }
        if (side != PairSide::kFirst) {
            const int code = StepReason(step, second, first.ts);
            if (code != kPassed) return ExchangeReasonText(0, code, first, second);
        }
    }
    return QString();
}

// A lesson's room is checked only when it has one and the other lesson does not use that same
// room. Two lessons in one room leave that room's use unchanged by the exchange. Example: rooms A
// and B check A at `second`'s slice, then B at `first`'s; rooms A and A check nothing.
QString CourseCheck::SwapRoomsText(const jgCourseAll& first, const jgCourseAll& second) const {
    if (!first.JiaoshiBanji.isEmpty() && first.JiaoshiBanji != second.JiaoshiBanji) {
        if (QString text = PairStepsText(kRoomGroup, PairSide::kFirst, first, second); !text.isEmpty())
            return text;
    }
    if (!second.JiaoshiBanji.isEmpty() && second.JiaoshiBanji != first.JiaoshiBanji)
        return PairStepsText(kRoomGroup, PairSide::kSecond, first, second);
    return QString();
}

// With no lesson of the class in the slice, a default record is returned that carries only the
// class and the slice, so callers can still treat the cell as a lesson.
jgCourseAll CourseCheck::BanjiLessonAt(const QString& banji, Timeslice ts) const {
    const CourseAllSet& lessons = Data().CourseAll;
    const int at = lessons.FindFirstBanjiAt(banji, ts);
    if (at >= 0) return lessons.GetAtInBanjiOrder(at);
    jgCourseAll empty;
    empty.banji = banji;
    empty.ts = ts;
    return empty;
}

QList<jgCourseAll> CourseCheck::BanjiLessonsAt(const QString& banji, Timeslice ts) const {
    const CourseAllSet& lessons = Data().CourseAll;
    QList<jgCourseAll> found;
    // The lessons of one class in one slice sit next to each other in class order, so the span
    // from the first to the last index holds all of them. With none, the list comes back empty.
    const int first = lessons.FindFirstBanjiAt(banji, ts);
    if (first < 0) return found;
    const int last = lessons.FindLastBanjiAt(banji, ts);
    for (int i = first; i <= last; ++i) found.append(lessons.GetAtInBanjiOrder(i));
    return found;
}

// ---- Ordinary lessons ----

// The exchange of an ordinary lesson with an ordinary (`zixi` false) or a kind-4 lesson: the kind-4
// lesson has no teacher and no subject-kind rule, and its subject block always runs.
QString CourseCheck::OrdinaryPairText(const jgCourseAll& first, const jgCourseAll& second, bool zixi) const {
    // The class steps run for both lessons before the same-cell test, so a class rule is reported
    // even when both lessons share one cell.
    if (QString text = PairStepsText(kClassSteps, PairSide::kBoth, first, second); !text.isEmpty())
        return text;
    if (QString text = SubjectKindRuleText(first.subject, second.ts.part); !text.isEmpty()) return text;
    if (!zixi) {
        if (QString text = SubjectKindRuleText(second.subject, first.ts.part); !text.isEmpty()) return text;
    }
    if (first.ts.Code() == second.ts.Code()) return SameCellText();
    // Two ordinary lessons of one teacher skip the teacher block, because the exchange leaves that
    // teacher's slots unchanged. With a kind-4 lesson only `first` is checked.
    if (zixi || first.teacher != second.teacher) {
        const PairSide side = zixi ? PairSide::kFirst : PairSide::kBoth;
        if (QString text = PairStepsText(kTeacherBlock, side, first, second); !text.isEmpty()) return text;
    }
    if (QString text = PairStepsText({RuleStep::kFixed}, PairSide::kBoth, first, second); !text.isEmpty())
        return text;
    if (zixi || first.subject != second.subject) {
        if (QString text = PairStepsText(kSubjectGroup, PairSide::kBoth, first, second); !text.isEmpty())
            return text;
    }
    // Rooms come last, after every other rule has passed.
    if (QString text = SwapRoomsText(first, second); !text.isEmpty()) return text;
    return OkText();
}

QString CourseCheck::CheckSwapOrdinary(jgCourseAll first, jgCourseAll second) {
    return OrdinaryPairText(first, second, false);
}

QString CourseCheck::CheckSwapOrdinaryZixi(jgCourseAll first, jgCourseAll second) {
    return OrdinaryPairText(first, second, true);
}

// Only `first` is checked, since the empty cell `second` takes part only through its slice.
QString CourseCheck::CheckMoveOrdinaryToEmpty(jgCourseAll first, jgCourseAll second) {
    if (QString text = PairStepsText(kClassSteps, PairSide::kFirst, first, second); !text.isEmpty())
        return text;
    if (QString text = SubjectKindRuleText(first.subject, second.ts.part); !text.isEmpty()) return text;
    if (first.ts.Code() == second.ts.Code()) return SameCellText();
    if (QString text = PairStepsText(kOrdinaryIntoEmpty, PairSide::kFirst, first, second); !text.isEmpty())
        return text;
    if (QString text = PairStepsText(RoomSteps(first), PairSide::kFirst, first, second); !text.isEmpty())
        return text;
    return OkText();
}

// ---- Predicates ----

int CourseCheck::IsSameLesson(const jgCourseAll& x, const jgCourseAll& y) {
    // Slices are compared through their codes. Every listed field must match, and the result is 1
    // or 0.
    const bool same = x.banji == y.banji && x.subject == y.subject && x.teacher == y.teacher &&
                      x.ts.Code() == y.ts.Code() && x.id == y.id && x.DanshuangID == y.DanshuangID &&
                      x.hebanid == y.hebanid && x.ds == y.ds && x.JiaoshiBanji == y.JiaoshiBanji &&
                      x.lock == y.lock && x.type == y.type && x.other_id == y.other_id &&
                      x.jintie == y.jintie && x.copy_flag == y.copy_flag;
    return same ? 1 : 0;
}

int CourseCheck::HasSubject(const jgzuheke& course, const QString& subject) {
    // The scan stops at the first member with the subject. An empty member list gives 0, and so do
    // the other two lookups below.
    for (const jgzuheke_kecheng& member : course.kecheng) {
        if (member.subject == subject) return 1;
    }
    return 0;
}

int CourseCheck::HasSubject(const jgdanshuangke& course, const QString& subject) {
    for (const jgDanshuangKeT& entry : course.kecheng) {
        if (entry.subject == subject) return 1;
    }
    return 0;
}

int CourseCheck::HasTeacher(const jgdanshuangke& course, const QString& teacher) {
    for (const jgDanshuangKeT& entry : course.kecheng) {
        if (entry.teacher == teacher) return 1;
    }
    return 0;
}

}  // namespace quorvan
