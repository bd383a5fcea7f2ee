// Moving the alternate-week lessons of one class into a cell holding a kind-4 lesson of the class (the
// kind-4 lesson going the other way) or into an empty cell of the class. The lessons of one
// alternate-week cell move together; their teachers and rooms are free in the target cell when what
// stands there belongs to the same course and moves back in the same exchange.

#include "document/course_doc.h"
#include "rules/course_check.h"

namespace quorvan {

// The teacher (`by_room` false) or the room (true) of the alternate-week lesson `e` in the cell `to`:
// kPassed when free and no further rule applies, kFurtherRules when free and the teacher group or the
// venue rule follows, else the busy reason.
int CourseCheck::WeekAwareBusyReason(bool by_room, const jgCourseAll& e, Timeslice to) const {
    const CourseAllSet& lessons = Data().CourseAll;
    const QString& key = by_room ? e.JiaoshiBanji : e.teacher;
    const int busyReason = by_room ? kReasonRoomBusy : kReasonTeacherBusy;
    const int first =
        by_room ? lessons.FindFirstJiaoshiBanjiAt(key, to) : lessons.FindFirstTeacherAt(key, to);
    if (first < 0) return kFurtherRules;
    const jgCourseAll x =
        by_room ? lessons.GetAtInJiaoshiBanjiOrder(first) : lessons.GetAtInTeacherOrder(first);
    if (x.type == LessonKind::kOrdinary) {
        // Free when the ordinary lesson's class holds this course in the vacated cell: that class's
        // own exchange moves the ordinary lesson out.
        const int y = lessons.FindFirstBanjiAt(x.banji, e.ts);
        if (y < 0) return busyReason;
        const jgCourseAll there = lessons.GetAtInBanjiOrder(y);
        return there.type == LessonKind::kAlternate && there.DanshuangID == e.DanshuangID ? kPassed
                                                                                          : busyReason;
    }
    const int busy = by_room ? IsJiaoshiBanjiBusyInWeek(key, to, e.ds) : IsTeacherBusyInWeek(key, to, e.ds);
    return busy ? busyReason : kFurtherRules;
}

int CourseCheck::DanshuangkeLessonReason(const jgCourseAll& e, Timeslice to, bool subject_rules) const {
    if (!e.teacher.isEmpty()) {
        int reason = WeekAwareBusyReason(false, e, to);
        if (reason == kFurtherRules) reason = StepsReason(kTeacherGroup, e, to);
        if (reason != kPassed) return reason;
    }
    if (subject_rules) {
        const int reason = StepsReason(kSubjectGroup, e, to);
        if (reason != kPassed) return reason;
    }
    if (!e.JiaoshiBanji.isEmpty()) {
        int reason = WeekAwareBusyReason(true, e, to);
        if (reason == kFurtherRules) reason = StepReason(RuleStep::kChangdiSlot, e, to);
        if (reason != kPassed) return reason;
    }
    return kPassed;
}

QString CourseCheck::CheckSwapZixiDanshuangke(jgCourseAll first, jgCourseAll second) {
    const jgCourseAll d = first;
    const jgCourseAll k = second;
    if (check_lock && d.lock != 0) return ExchangeReasonText(1, kReasonLocked, d, k);
    if (check_lock && k.lock != 0) return ExchangeReasonText(0, kReasonLocked, d, k);
    // From here on the kind-4 lesson is the first lesson of the pair.
    for (RuleStep step : {RuleStep::kBanjiSlot, RuleStep::kBanjiHuchi}) {
        int reason = StepReason(step, k, d.ts);
        if (reason != kPassed) return ExchangeReasonText(1, reason, k, d);
        reason = StepReason(step, d, k.ts);
        if (reason != kPassed) return ExchangeReasonText(0, reason, k, d);
    }
    if (k.ts == d.ts) return SameCellText();
    const DanshuangkeTable& table = Data().tables.DanshuangKe;
    if (FindCombinedCourse(table, d.DanshuangID) < 0) return MissingCourseText(LessonKind::kAlternate);
    const jgdanshuangke course = GetDanshuangkeCourse(table, d.DanshuangID);

    int reason = StepReason(RuleStep::kFixed, k, d.ts);
    if (reason != kPassed) return ExchangeReasonText(1, reason, k, d);
    if (!HasSubject(course, k.subject)) {
        const QString text = SubjectKindRuleText(k.subject, d.ts.part);
        if (!text.isEmpty()) return text;
        reason = StepsReason(kSubjectGroup, k, d.ts);
        if (reason != kPassed) return ExchangeReasonText(1, reason, k, d);
    }

    const CourseAllSet& lessons = Data().CourseAll;
    const QList<jgCourseAll> moving = BanjiLessonsAt(d.banji, d.ts);
    if (!k.JiaoshiBanji.isEmpty()) {
        bool sharedRoom = false;
        for (const jgCourseAll& e : moving) sharedRoom = sharedRoom || e.JiaoshiBanji == k.JiaoshiBanji;
        if (sharedRoom) {
            // The room is the course's own in that cell: only lessons of the same course may be there.
            const int from = lessons.FindFirstJiaoshiBanjiAt(k.JiaoshiBanji, d.ts);
            const int to = lessons.FindLastJiaoshiBanjiAt(k.JiaoshiBanji, d.ts);
            for (int i = from; from >= 0 && i <= to; ++i) {
                if (lessons.GetAtInJiaoshiBanjiOrder(i).DanshuangID != d.DanshuangID)
                    return ExchangeReasonText(1, kReasonRoomBusy, k, d);
            }
        } else {
            reason = StepsReason(kRoomGroup, k, d.ts);
            if (reason != kPassed) return ExchangeReasonText(1, reason, k, d);
        }
    }

    for (const jgCourseAll& e : moving) {
        const QString text = SubjectKindRuleText(e.subject, k.ts.part);
        if (!text.isEmpty()) return text;
        reason = DanshuangkeLessonReason(e, k.ts, e.subject != k.subject);
        if (reason != kPassed) return ExchangeReasonText(0, reason, k, e);
    }
    return OkText();
}

QString CourseCheck::CheckMoveDanshuangkeToEmpty(jgCourseAll first, jgCourseAll second) {
    const jgCourseAll& d = first;
    const Timeslice to = second.ts;
    for (RuleStep step : {RuleStep::kLock, RuleStep::kBanjiSlot, RuleStep::kBanjiHuchi}) {
        const int reason = StepReason(step, d, to);
        if (reason != kPassed) return ExchangeReasonText(1, reason, d, second);
    }
    if (d.ts == to) return SameCellText();
    if (FindCombinedCourse(Data().tables.DanshuangKe, d.DanshuangID) < 0)
        return MissingCourseText(LessonKind::kAlternate);
    for (const jgCourseAll& e : BanjiLessonsAt(d.banji, d.ts)) {
        const QString text = SubjectKindRuleText(e.subject, to.part);
        if (!text.isEmpty()) return text;
        const int reason = DanshuangkeLessonReason(e, to, true);
        if (reason != kPassed) return ExchangeReasonText(1, reason, e, second);
    }
    return OkText();
}

}  // namespace quorvan
