// Adjusting a teacher timetable: only the teacher's ordinary lessons and empty cells take part. Moving
// a lesson into a free cell of the teacher is an exchange inside the lesson's class timetable; two
// lessons of different classes exchange their cells, and in each class the lesson standing at the
// other time comes back the other way, so four lessons move.

#include "document/course_doc.h"
#include "rules/course_check.h"

namespace quorvan {

namespace {

using Step = CourseCheck::RuleStep;

// The fixed-lesson rule and the subject group without the school-wide rule, which the exchange of two
// classes applies to all four lessons at once.
constexpr Step kFixedAndSubjects[] = {
    Step::kFixed,           Step::kSubjectSlot,  Step::kSubjectJiange, Step::kSubjectDayHalf,
    Step::kSubjectDayWhole, Step::kSubjectKejie, Step::kSubjectWubie,  Step::kSubjectDayHuchi,
};

QString Text(const char* text) { return QString::fromUtf8(text); }

QString MergedRefusal() {
    return Text("对不起,教师调课不支持合班课的调整!\r\n要调整合班课请转到相应的班级课表再进行调整.");
}

QString CombinedRefusal() {
    return Text("对不起,教师调课不支持组合课的调整!\r\n请转到相应的班级课表再进行调整.");
}

// The part-of-day rule of a teacher's exchange, by the source's part of day.
QString TeacherPartOfDayText(int source_part, int target_part) {
    if (source_part == 0 && target_part != 0) return Text("早读只能安排在早读时间");
    if ((source_part == 1 || source_part == 2) && target_part != 1 && target_part != 2)
        return Text("正课只能安排在上午或下午");
    if (source_part == 3 && target_part != 3) return Text("晚自习只能安排在晚上");
    return QString();
}

// The refusal when a lesson that would have to come back is of a kind a teacher timetable does not move.
QString OtherLessonKindText(int u_kind, int v_kind) {
    auto either = [&](int kind) { return u_kind == kind || v_kind == kind; };
    if (either(LessonKind::kAlternate))
        return Text(
            "对不起,教师调课暂不支持单双周课!\r\n请转到相关班级课表再进行调整.\r\n"
            "提示:要调动课节的班级的另外一节课为单双周课");
    if (either(LessonKind::kMerged))
        return Text(
            "对不起,教师调课暂不支持合班课周课!\r\n请转到相关班级课表再进行调整.\r\n"
            "提示:要调动课节的班级的另外一节课为合班课");
    if (either(LessonKind::kCombined))
        return Text(
            "对不起,教师调课不支持组合课的调整!\r\n请转到相应的班级课表再进行调整.\r\n"
            "提示:要调动课节的班级的另外一节课为组合课.");
    return QString();
}

}  // namespace

QString CourseCheck::CheckTeacherAdjust(jgCourseAll source, jgCourseAll target) {
    switch (source.type) {
        case LessonKind::kNone:
        case LessonKind::kOrdinary:
            break;
        case LessonKind::kMerged:
            return MergedRefusal();
        case LessonKind::kAlternate:
            return Text(
                "对不起,教师调课不支持单双周课的调整!\r\n要调整合班课请转到相应的班级课表再进行调整.");
        case LessonKind::kCombined:
            return CombinedRefusal();
        default:
            return QString();
    }
    const bool empty_source = source.type == LessonKind::kNone;
    switch (target.type) {
        case LessonKind::kNone:
            return empty_source ? Text("都是空课!") : CheckTeacherMoveToEmpty(source, target);
        case LessonKind::kOrdinary:
            return empty_source ? CheckTeacherMoveToEmpty(target, source)
                                : CheckTeacherSwapOrdinary(source, target);
        case LessonKind::kMerged:
            return MergedRefusal();
        case LessonKind::kAlternate:
            return Text("对不起,教师调课不支持单双课的调整!\r\n要调整合班课请转到相应的班级课表再进行调整.");
        case LessonKind::kCombined:
            return CombinedRefusal();
        default:
            return QString();
    }
}

QString CourseCheck::CheckTeacherMoveToEmpty(jgCourseAll lesson, jgCourseAll empty) {
    const jgCourseAll other = BanjiLessonAt(lesson.banji, empty.ts);
    switch (other.type) {
        case LessonKind::kNone:
            return CheckMoveOrdinaryToEmpty(lesson, other);
        case LessonKind::kOrdinary:
            return CheckSwapOrdinary(lesson, other);
        case LessonKind::kSelfStudy:
            return CheckSwapOrdinaryZixi(lesson, other);
        case LessonKind::kMerged:
            return Text(
                "教师调课不支持合班课的调整!\r\n请转到相关班级课表再进行调整.\r\n提示:"
                "班级的另外一节课是合班课");
        case LessonKind::kAlternate:
            return Text(
                "教师调课不支持单双课的调整!\r\n请转到相关班级课表再进行调整.\r\n提示:"
                "班级的另外一节课是双周课");
        case LessonKind::kCombined:
            return Text(
                "对不起,教师调课不支持组合课的调整!\r\n请转到相应的班级课表再进行调整.\r\n"
                "提示:要调动课节的班级的另外一节课为组合课.");
        default:
            return OkText();
    }
}

QString CourseCheck::CheckTeacherSwapOrdinary(jgCourseAll source, jgCourseAll target) {
    const jgCourseAll& s = source;  // class C1, cell P; goes to Q
    const jgCourseAll& t = target;  // class C2, cell Q; goes to P
    if (s.banji == t.banji) return CheckSwapOrdinary(s, t);
    if (s.ts.Code() == t.ts.Code()) return Text("同一节课!");
    if (QString text = TeacherPartOfDayText(s.ts.part, t.ts.part); !text.isEmpty()) return text;
    const jgCourseAll u = BanjiLessonAt(s.banji, t.ts);  // C1's lesson at Q; goes to P
    const jgCourseAll v = BanjiLessonAt(t.banji, s.ts);  // C2's lesson at P; goes to Q

    // The four arrivals: the lesson, the lesson whose cell it takes (its pair in the texts), the
    // other lesson leaving that cell, and the lesson arriving there with it.
    struct Arrival {
        const jgCourseAll& x;
        const jgCourseAll& pair;
        const jgCourseAll& leaving;
        const jgCourseAll& with;
    };
    const Arrival arrivals[] = {{s, u, t, v}, {u, s, v, t}, {t, v, s, u}, {v, t, u, s}};

    for (const Arrival& a : arrivals) {
        if (QString text = PairStepsText({RuleStep::kLock}, PairSide::kFirst, a.x, a.pair); !text.isEmpty())
            return text;
    }
    if (QString text = OtherLessonKindText(u.type, v.type); !text.isEmpty()) return text;
    for (const RuleStep step : {RuleStep::kBanjiSlot, RuleStep::kBanjiHuchi}) {
        // The source's class at Q is described against its pair (S, U) for the class slot and against
        // (S, T) for the class exclusion.
        const jgCourseAll& sourcePair = step == RuleStep::kBanjiSlot ? u : t;
        if (QString text = PairStepsText({step}, PairSide::kFirst, s, sourcePair); !text.isEmpty())
            return text;
        if (QString text = PairStepsText({step}, PairSide::kSecond, s, t); !text.isEmpty()) return text;
        for (const Arrival& a : {arrivals[1], arrivals[3]}) {
            if (a.x.type == LessonKind::kNone) continue;
            if (QString text = PairStepsText({step}, PairSide::kFirst, a.x, a.pair); !text.isEmpty())
                return text;
        }
    }
    if (check_subject_quanxiao) {
        for (const Arrival& a : arrivals) {
            if (a.x.subject.isEmpty()) continue;
            // A subject that leaves the cell as well keeps the count; one arriving twice counts once more.
            const bool twice = a.x.subject == a.with.subject;
            const bool kept = a.x.subject == a.pair.subject || (!twice && a.x.subject == a.leaving.subject);
            if (!kept && !SubjectQuanxiaoOk(a.x.subject, a.pair.ts, twice ? 1 : 0))
                return ExchangeReasonText(1, kReasonSubjectQuanxiao, a.x, a.pair);
        }
    }
    // The teacher of S and T only changes cells inside that teacher's timetable.
    if (u.teacher != t.teacher) {
        for (const Arrival& a : {arrivals[1], arrivals[3]}) {
            if (a.x.teacher.isEmpty()) continue;
            if (QString text = PairStepsText(kTeacherBlock, PairSide::kFirst, a.x, a.pair); !text.isEmpty())
                return text;
        }
    }
    for (const Arrival& a : arrivals) {
        const QString& room = a.x.JiaoshiBanji;
        if (room.isEmpty() || room == a.pair.JiaoshiBanji || room == a.leaving.JiaoshiBanji) continue;
        if (QString text = PairStepsText(kRoomGroup, PairSide::kFirst, a.x, a.pair); !text.isEmpty())
            return text;
    }
    for (const Arrival& a : {arrivals[0], arrivals[2]}) {
        if (a.x.subject == a.pair.subject) continue;
        const std::span<const RuleStep> own =
            a.x.subject.isEmpty() ? std::span<const RuleStep>(kFixedAndSubjects, 1) : kFixedAndSubjects;
        if (QString text = PairStepsText(own, PairSide::kFirst, a.x, a.pair); !text.isEmpty()) return text;
        if (a.pair.subject.isEmpty()) continue;
        if (QString text = PairStepsText(kFixedAndSubjects, PairSide::kSecond, a.x, a.pair); !text.isEmpty())
            return text;
    }
    return OkText();
}

void CourseCheck::SwapInTeacherTimetable(int notify, jgCourseAll source, jgCourseAll target) {
    if (!document) return;
    CourseAllSet moved;
    const bool ordinary_source = source.type == LessonKind::kOrdinary;
    const bool ordinary_target = target.type == LessonKind::kOrdinary;
    if (ordinary_source != ordinary_target) {
        const bool empty_other = (ordinary_source ? target : source).type == LessonKind::kNone;
        if (!empty_other) return;
        // The lesson L goes to the empty cell; its class's lesson there comes back to L's cell.
        const jgCourseAll& lesson = ordinary_source ? source : target;
        const Timeslice q = (ordinary_source ? target : source).ts;
        const jgCourseAll back = BanjiLessonAt(lesson.banji, q);
        if (LessonKind::IsSingle(back.type)) MoveOut(back, lesson.ts, moved);
        MoveOut(lesson, q, moved);
    } else if (ordinary_source) {
        if (source.banji != target.banji) {
            const jgCourseAll u = BanjiLessonAt(source.banji, target.ts);
            const jgCourseAll v = BanjiLessonAt(target.banji, source.ts);
            if (LessonKind::IsSingle(u.type)) MoveOut(u, source.ts, moved);
            if (LessonKind::IsSingle(v.type)) MoveOut(v, target.ts, moved);
        }
        MoveOut(target, source.ts, moved);
        MoveOut(source, target.ts, moved);
    }
    PutBackMoved(notify, moved);
}

}  // namespace quorvan
