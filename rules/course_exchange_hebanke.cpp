// Exchanges of merged-class lessons (with an empty cell, an ordinary, a merged-class or a kind-4
// lesson) and of kind-4 lessons (with each other and into an empty cell). A merged-class lesson
// stands in every class of its course, so its exchange is checked class by class as an exchange of
// an ordinary lesson with that class's lesson in the other cell.

#include "document/course_doc.h"
#include "model/records.h"
#include "rules/course_check.h"

namespace quorvan {

namespace {

using Step = CourseCheck::RuleStep;

// A kind-4 lesson into an empty cell after the class rules: the fixed-lesson rule, then its subject
// group.
constexpr Step kZixiIntoEmpty[] = {
    Step::kFixed,          Step::kSubjectSlot,     Step::kSubjectJiange,
    Step::kSubjectDayHalf, Step::kSubjectDayWhole, Step::kSubjectQuanxiao,
    Step::kSubjectKejie,   Step::kSubjectWubie,    Step::kSubjectDayHuchi,
};

}  // namespace

QString CourseCheck::CheckSwapOrdinaryHebanke(jgCourseAll first, jgCourseAll second) {
    if (QString text = PairStepsText({RuleStep::kLock}, PairSide::kBoth, first, second); !text.isEmpty())
        return text;
    return CheckSwapHebanke(second, first);
}

QString CourseCheck::CheckSwapHebankeWithCell(jgCourseAll first, jgCourseAll second) {
    if (QString text = PairStepsText({RuleStep::kLock}, PairSide::kBoth, first, second); !text.isEmpty())
        return text;
    return CheckSwapHebanke(first, second);
}

QString CourseCheck::CheckMoveHebankeToEmpty(jgCourseAll first, jgCourseAll second) {
    if (QString text = PairStepsText({RuleStep::kLock}, PairSide::kFirst, first, second); !text.isEmpty())
        return text;
    return CheckSwapHebanke(first, second);
}

QString CourseCheck::CheckSwapHebanke(jgCourseAll first, jgCourseAll second) {
    if (QString text = PairStepsText({RuleStep::kLock}, PairSide::kFirst, first, second); !text.isEmpty())
        return text;
    if (first.ts.Code() == second.ts.Code()) return SameCellText();
    const HebankeTable& courses = Data().tables.Hebanke;
    const int firstClass = FindHebankeClassesFirst(courses, first.hebanid);
    const int lastClass = FindHebankeClassesLast(courses, first.hebanid);
    // A course that is gone or lists no class could not be moved class by class.
    if (firstClass < 0 || lastClass < firstClass) return MissingCourseText(LessonKind::kMerged);

    // Each class of the course sees the merged lesson as an ordinary lesson of its own.
    first.hebanid.clear();
    first.type = LessonKind::kOrdinary;
    first.banji = GetHebankeClassPairAt(courses, firstClass).banji;
    if (QString text = PairStepsText({RuleStep::kLock}, PairSide::kSecond, first, second); !text.isEmpty())
        return text;
    for (int i = firstClass; i <= lastClass; ++i) {
        first.banji = GetHebankeClassPairAt(courses, i).banji;
        const jgCourseAll other = BanjiLessonAt(first.banji, second.ts);
        QString answer;
        switch (other.type) {
            case LessonKind::kNone:
                answer = CheckMoveOrdinaryToEmpty(first, other);
                break;
            case LessonKind::kOrdinary:
                answer = CheckSwapOrdinary(first, other);
                break;
            case LessonKind::kSelfStudy:
                answer = CheckSwapOrdinaryZixi(first, other);
                break;
            case LessonKind::kMerged:
                return QStringLiteral("不支持合班课与合班!");
            case LessonKind::kAlternate:
                return QStringLiteral("不支持合班课与单双课!");
            case LessonKind::kCombined:
                return QStringLiteral("暂不支持合班课对组合课");
            default:
                return QString();
        }
        if (answer != OkText()) return answer;
    }
    return OkText();
}

QString CourseCheck::CheckSwapZixi(jgCourseAll first, jgCourseAll second) {
    if (QString text = PairStepsText(kClassSteps, PairSide::kBoth, first, second); !text.isEmpty())
        return text;
    if (first.ts.Code() == second.ts.Code()) return SameCellText();
    if (QString text = PairStepsText({RuleStep::kFixed}, PairSide::kBoth, first, second); !text.isEmpty())
        return text;
    if (first.subject != second.subject) {
        if (QString text = PairStepsText(kSubjectGroup, PairSide::kBoth, first, second); !text.isEmpty())
            return text;
    }
    if (QString text = SwapRoomsText(first, second); !text.isEmpty()) return text;
    return OkText();
}

QString CourseCheck::CheckMoveZixiToEmpty(jgCourseAll first, jgCourseAll second) {
    if (QString text = PairStepsText(kClassSteps, PairSide::kFirst, first, second); !text.isEmpty())
        return text;
    if (first.ts.Code() == second.ts.Code()) return SameCellText();
    if (QString text = PairStepsText(kZixiIntoEmpty, PairSide::kFirst, first, second); !text.isEmpty())
        return text;
    if (QString text = PairStepsText(RoomSteps(first), PairSide::kFirst, first, second); !text.isEmpty())
        return text;
    return OkText();
}

}  // namespace quorvan
