// The pieces shared by the exchanges of alternate-week and combined lessons: the lessons of one class
// of a moving course, and the rules for those lessons against the partner cell of their class. When
// the teacher or the room of such a lesson is held in the partner cell by an ordinary lesson of a
// class that holds the same course, that ordinary lesson leaves the cell in the same exchange (its
// class's own part of the exchange moves it), so the teacher or room counts as free.

#include "document/course_doc.h"
#include "rules/course_check.h"

namespace quorvan {

namespace {

// Whether `lesson` belongs to the same alternate-week or combined course as `member`.
bool SameCourse(const jgCourseAll& lesson, const jgCourseAll& member) {
    if (lesson.type != member.type) return false;
    if (member.type == LessonKind::kAlternate) return lesson.DanshuangID == member.DanshuangID;
    return lesson.other_id == member.other_id;
}

// The holder of the member's teacher (or room) in the partner's cell: kPassed when there is none or it
// leaves in the same exchange (`leaves` then set), else the busy reason when the teacher (room) is
// busy there; an alternate-week member is busy only for its own week side.
int MemberHolderReason(const CourseCheck& check, const CourseAllSet& lessons, const jgCourseAll& member,
                       Timeslice partner, bool by_room, bool& leaves) {
    leaves = false;
    const QString& key = by_room ? member.JiaoshiBanji : member.teacher;
    const int busy_reason = by_room ? CourseCheck::kReasonRoomBusy : CourseCheck::kReasonTeacherBusy;
    const int at =
        by_room ? lessons.FindFirstJiaoshiBanjiAt(key, partner) : lessons.FindFirstTeacherAt(key, partner);
    if (at < 0) return CourseCheck::kPassed;
    const jgCourseAll holder =
        by_room ? lessons.GetAtInJiaoshiBanjiOrder(at) : lessons.GetAtInTeacherOrder(at);
    if (holder.type == LessonKind::kOrdinary) {
        const int back = lessons.FindFirstBanjiAt(holder.banji, member.ts);
        if (back >= 0 && SameCourse(lessons.GetAtInBanjiOrder(back), member)) {
            leaves = true;
            return CourseCheck::kPassed;
        }
        return busy_reason;
    }
    int busy = 0;
    if (member.type == LessonKind::kAlternate) {
        busy = by_room ? check.IsJiaoshiBanjiBusyInWeek(key, partner, member.ds)
                       : check.IsTeacherBusyInWeek(key, partner, member.ds);
    } else {
        busy = by_room ? check.IsJiaoshiBanjiBusy(key, partner) : check.IsTeacherBusy(key, partner);
    }
    return busy ? busy_reason : CourseCheck::kPassed;
}

}  // namespace

bool CourseCheck::CourseClassPair(const QString& banji, const jgCourseAll& course_cell,
                                  const jgCourseAll& partner, jgCourseAll& own, jgCourseAll& other) const {
    const CourseAllSet& lessons = Data().CourseAll;
    const int at = lessons.FindFirstBanjiAt(banji, course_cell.ts);
    if (at < 0) return false;
    own = lessons.GetAtInBanjiOrder(at);
    other = BanjiLessonAt(banji, partner.ts);
    return true;
}

QString CourseCheck::GroupMembersText(const QList<jgCourseAll>& members, const jgCourseAll& partner,
                                      const GroupMemberRules& rules) const {
    const bool member_first = rules.side == PairSide::kFirst;
    for (const jgCourseAll& member : members) {
        const jgCourseAll& first = member_first ? member : partner;
        const jgCourseAll& second = member_first ? partner : member;
        if (rules.part_of_day) {
            if (QString text = SubjectKindRuleText(member.subject, partner.ts.part); !text.isEmpty())
                return text;
        }
        bool leaves = false;
        if (!member.teacher.isEmpty() && !(rules.compare_teacher && member.teacher == partner.teacher)) {
            const int code = MemberHolderReason(*this, Data().CourseAll, member, partner.ts, false, leaves);
            if (code != kPassed) return ExchangeReasonText(member_first ? 1 : 0, code, first, second);
            if (!leaves) {
                if (QString text = PairStepsText(kTeacherGroup, rules.side, first, second); !text.isEmpty())
                    return text;
            }
        }
        if (rules.fixed) {
            if (QString text = PairStepsText({RuleStep::kFixed}, rules.side, first, second); !text.isEmpty())
                return text;
        }
        if (!(rules.compare_subject && member.subject == partner.subject)) {
            if (QString text = PairStepsText(kSubjectGroup, rules.side, first, second); !text.isEmpty())
                return text;
        }
        if (!member.JiaoshiBanji.isEmpty() &&
            !(rules.compare_room && member.JiaoshiBanji == partner.JiaoshiBanji)) {
            const int code = MemberHolderReason(*this, Data().CourseAll, member, partner.ts, true, leaves);
            if (code != kPassed) return ExchangeReasonText(member_first ? 1 : 0, code, first, second);
            if (!leaves) {
                if (QString text = PairStepsText({RuleStep::kChangdiSlot}, rules.side, first, second);
                    !text.isEmpty())
                    return text;
            }
        }
    }
    return QString();
}

}  // namespace quorvan
