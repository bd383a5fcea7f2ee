// Exchanges with a combined lesson. A combined course holds its member lessons (each with its own
// subject, teacher and room) in one cell of every class of the course, and the exchange moves all of
// them, so the check runs class by class against what each class holds in the other cell.

#include "document/course_doc.h"
#include "model/records.h"
#include "rules/course_check.h"

namespace quorvan {

namespace {


bool UsesRoom(const QList<jgCourseAll>& members, const QString& room) {
    for (const jgCourseAll& member : members) {
        if (member.JiaoshiBanji == room) return true;
    }
    return false;
}

}  // namespace

QString CourseCheck::CheckSwapZuheke(jgCourseAll first, jgCourseAll second) {
    if (first.ts.Code() == second.ts.Code()) return QStringLiteral("同一节课");
    if (second.type != LessonKind::kNone) {
        if (QString text = SubjectKindRuleText(second.subject, first.ts.part); !text.isEmpty()) return text;
    }
    const jgzuheke course = GetCombinedCourse(Data().tables.zuheke, first.other_id);
    // Gone, or without a class: nothing the exchange could move class by class.
    if (course.banji.isEmpty()) return MissingCourseText(LessonKind::kCombined);
    for (const jgzuheke_kecheng& member : course.kecheng) {
        if (QString text = SubjectKindRuleText(member.subject, second.ts.part); !text.isEmpty()) return text;
    }
    for (const jgzuheke_banji& entry : course.banji) {
        jgCourseAll own;
        jgCourseAll other;
        if (!CourseClassPair(entry.banji, first, second, own, other))
            return MissingCourseText(LessonKind::kCombined);
        QString answer;
        switch (other.type) {
            case LessonKind::kNone:
                answer = CheckMoveZuhekeToEmpty(own, other);
                break;
            case LessonKind::kOrdinary:
                answer = CheckSwapOrdinaryZuheke(course, other, own);
                break;
            case LessonKind::kMerged:
                return QStringLiteral("对不起,暂不支持组合课对合班课");
            case LessonKind::kAlternate:
                return QStringLiteral("对不起,暂不支持组合课对单双周课");
            case LessonKind::kSelfStudy:
                answer = CheckSwapZuhekeZixi(course, own, other);
                break;
            case LessonKind::kCombined:
                return QStringLiteral("对不起,暂不支持组合课对组合课");
            default:
                return QString();
        }
        if (answer != OkText()) return answer;
    }
    return OkText();
}

QString CourseCheck::CheckSwapOrdinaryZuheke(const jgzuheke& course, jgCourseAll first, jgCourseAll second) {
    if (QString text = PairStepsText(kClassSteps, PairSide::kBoth, first, second); !text.isEmpty())
        return text;
    return ZuhekePartnerText(course, first, second, true);
}

QString CourseCheck::CheckSwapZuhekeZixi(const jgzuheke& course, jgCourseAll first, jgCourseAll second) {
    if (QString text = PairStepsText(kClassSteps, PairSide::kBoth, first, second); !text.isEmpty())
        return text;
    return ZuhekePartnerText(course, second, first, false);
}

QString CourseCheck::ZuhekePartnerText(const jgzuheke& course, const jgCourseAll& partner,
                                       const jgCourseAll& combined, bool ordinary) const {
    const QList<jgCourseAll> members = BanjiLessonsAt(combined.banji, combined.ts);
    // A teacher or a subject of the course itself meets only the course's own lessons in that cell; a
    // kind-4 partner has no teacher rules.
    if (ordinary && !course.HasTeacher(partner.teacher)) {
        if (QString text = PairStepsText(kTeacherBlock, PairSide::kFirst, partner, combined); !text.isEmpty())
            return text;
    }
    if (QString text = PairStepsText({RuleStep::kFixed}, PairSide::kFirst, partner, combined);
        !text.isEmpty())
        return text;
    if (!HasSubject(course, partner.subject)) {
        if (QString text = PairStepsText(kSubjectGroup, PairSide::kFirst, partner, combined); !text.isEmpty())
            return text;
    }
    if (!partner.JiaoshiBanji.isEmpty() && !UsesRoom(members, partner.JiaoshiBanji)) {
        if (QString text = PairStepsText(kRoomGroup, PairSide::kFirst, partner, combined); !text.isEmpty())
            return text;
    }
    // The members meet the ordinary partner's teacher, subject and room as their own; against a
    // kind-4 partner only the subject is compared.
    const GroupMemberRules rules{PairSide::kFirst, false, true, ordinary, true, ordinary};
    if (QString text = GroupMembersText(members, partner, rules); !text.isEmpty()) return text;
    return OkText();
}

QString CourseCheck::CheckMoveZuhekeToEmpty(jgCourseAll first, jgCourseAll second) {
    if (QString text = PairStepsText({RuleStep::kLock}, PairSide::kBoth, first, second); !text.isEmpty())
        return text;
    if (QString text =
            PairStepsText({RuleStep::kBanjiSlot, RuleStep::kBanjiHuchi}, PairSide::kFirst, first, second);
        !text.isEmpty())
        return text;
    const GroupMemberRules rules{PairSide::kFirst, false, true, false, false, false};
    if (QString text = GroupMembersText(BanjiLessonsAt(first.banji, first.ts), second, rules);
        !text.isEmpty())
        return text;
    return OkText();
}

}  // namespace quorvan
