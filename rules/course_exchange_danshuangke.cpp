// Exchanges with an alternate-week lesson. Its course holds the single-week and the double-week
// lessons of every class of the course in one cell, and the exchange moves all of them, so the check
// runs class by class against what each class holds in the other cell.

#include "document/course_doc.h"
#include "model/records.h"
#include "rules/course_check.h"

namespace quorvan {

namespace {


// Whether every lesson of the teacher (or in the room) in the cell belongs to the alternate-week course.
bool AllOfCourse(const CourseAllSet& lessons, bool by_room, const QString& key, Timeslice ts,
                 const QString& course) {
    // No lesson of the key in the slice counts as true, so a free teacher or room passes.
    const int first =
        by_room ? lessons.FindFirstJiaoshiBanjiAt(key, ts) : lessons.FindFirstTeacherAt(key, ts);
    if (first < 0) return true;
    const int last = by_room ? lessons.FindLastJiaoshiBanjiAt(key, ts) : lessons.FindLastTeacherAt(key, ts);
    // The scan runs over the key's lessons in the slice, in room or teacher order. One lesson of
    // another alternate-week course makes the answer false. Example: two lessons of course D give
    // true for D, and a third lesson of course E gives false.
    for (int i = first; i <= last; ++i) {
        const jgCourseAll lesson =
            by_room ? lessons.GetAtInJiaoshiBanjiOrder(i) : lessons.GetAtInTeacherOrder(i);
        if (lesson.DanshuangID != course) return false;
    }
    return true;
}

}  // namespace

QString CourseCheck::CheckSwapDanshuangke(jgCourseAll first, jgCourseAll second) {
    if (first.ts.Code() == second.ts.Code()) return QStringLiteral("同一节课");
    // An empty target has no subject, so its subject-kind rule is skipped.
    if (second.type != LessonKind::kNone) {
        if (QString text = SubjectKindRuleText(second.subject, first.ts.part); !text.isEmpty()) return text;
    }
    return CheckDanshuangkeClasses(first, second, QString());
}

QString CourseCheck::CheckDanshuangkeClasses(const jgCourseAll& first, const jgCourseAll& second,
                                             const QString& skip_banji) {
    const jgdanshuangke course = GetDanshuangkeCourse(Data().tables.DanshuangKe, first.DanshuangID);
    // Gone, or without a class: nothing the exchange could move class by class.
    if (course.banji.isEmpty()) return MissingCourseText(LessonKind::kAlternate);
    // Each subject of the course must be allowed in the target's part of day before any class is
    // examined.
    for (const jgDanshuangKeT& entry : course.kecheng) {
        if (QString text = SubjectKindRuleText(entry.subject, second.ts.part); !text.isEmpty()) return text;
    }
    for (const jgDanshuangKeB& member : course.banji) {
        if (member.banji == skip_banji) continue;
        jgCourseAll own;
        jgCourseAll other;
        // For each class, `own` is the class's lesson of the course and `other` is what that class
        // holds in the target cell. A class without such a pair stops the check.
        if (!CourseClassPair(member.banji, first, second, own, other))
            return MissingCourseText(LessonKind::kAlternate);
        QString answer;
        switch (other.type) {
            case LessonKind::kNone:
                answer = CheckMoveDanshuangkeToEmpty(own, other);
                break;
            case LessonKind::kOrdinary:
                // The ordinary lesson goes first here, the order that CheckSwapOrdinaryDanshuangke
                // expects.
                answer = CheckSwapOrdinaryDanshuangke(other, own);
                break;
            case LessonKind::kMerged:
                return QStringLiteral("暂时不支持单双课对合班课");
            case LessonKind::kAlternate:
                return QStringLiteral("暂时不支持单双课对单双课");
            case LessonKind::kSelfStudy:
                answer = CheckSwapZixiDanshuangke(own, other);
                break;
            case LessonKind::kCombined:
                return QStringLiteral("暂时不支持单双课对组合课");
            default:
                return QString();
        }
        // The first class whose check is not OK decides the answer.
        if (answer != OkText()) return answer;
    }
    return OkText();
}

QString CourseCheck::CheckSwapZixiDanshuangkeInClasses(jgCourseAll danshuangke, jgCourseAll zixi) {
    const QString answer = CheckSwapZixiDanshuangke(danshuangke, zixi);
    if (answer != OkText()) return answer;
    // The passed alternate-week lesson's own class was already checked by the call above, so only
    // the course's other classes remain.
    return CheckDanshuangkeClasses(danshuangke, zixi, danshuangke.banji);
}

QString CourseCheck::CheckSwapOrdinaryDanshuangke(jgCourseAll first, jgCourseAll second) {
    if (QString text = PairStepsText(kClassSteps, PairSide::kBoth, first, second); !text.isEmpty())
        return text;
    if (QString text = SubjectKindRuleText(first.subject, second.ts.part); !text.isEmpty()) return text;
    if (first.ts.Code() == second.ts.Code()) return QStringLiteral("同一节课!");
    const jgdanshuangke course = GetDanshuangkeCourse(Data().tables.DanshuangKe, second.DanshuangID);
    const CourseAllSet& lessons = Data().CourseAll;
    // `members` holds every lesson of the alternate-week class in its slice, single and double
    // week alike. All of them move to `first`'s cell.
    const QList<jgCourseAll> members = BanjiLessonsAt(second.banji, second.ts);

    if (QString text = PairStepsText({RuleStep::kFixed}, PairSide::kFirst, first, second); !text.isEmpty())
        return text;
    // The subject block runs only for a subject the course lacks. A subject the course holds is
    // already in that slice.
    if (!HasSubject(course, first.subject)) {
        if (QString text = PairStepsText(kSubjectGroup, PairSide::kFirst, first, second); !text.isEmpty())
            return text;
    }
    if (!first.JiaoshiBanji.isEmpty()) {
        bool shared = false;
        for (const jgCourseAll& member : members)
            shared = shared || member.JiaoshiBanji == first.JiaoshiBanji;
        // A room the course's own lessons use is free when only the course holds it there.
        if (shared) {
            // A room that one of the course's own lessons uses passes only while every lesson in
            // that room at the target slice belongs to the course. Otherwise the room is busy.
            if (!AllOfCourse(lessons, true, first.JiaoshiBanji, second.ts, second.DanshuangID))
                return ExchangeReasonText(1, kReasonRoomBusy, first, second);
        } else if (QString text = PairStepsText(kRoomGroup, PairSide::kFirst, first, second);
                   !text.isEmpty()) {
            return text;
        }
    }
    if (!first.teacher.isEmpty()) {
        // A teacher of the course follows the same rule as the room above. Any other teacher runs
        // the full teacher block.
        if (HasTeacher(course, first.teacher)) {
            if (!AllOfCourse(lessons, false, first.teacher, second.ts, second.DanshuangID))
                return ExchangeReasonText(1, kReasonTeacherBusy, first, second);
        } else if (QString text = PairStepsText(kTeacherBlock, PairSide::kFirst, first, second);
                   !text.isEmpty()) {
            return text;
        }
    }
    const GroupMemberRules rules{PairSide::kSecond, true, false, true, true, true};
    // The course's lessons that go to `first`'s cell are checked last, from the second side.
    if (QString text = GroupMembersText(members, first, rules); !text.isEmpty()) return text;
    return OkText();
}

}  // namespace quorvan
