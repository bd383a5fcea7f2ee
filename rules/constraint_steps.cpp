// The rule steps of the exchange checks: one rule, gated by its switch, for a lesson leaving its own
// cell for a target cell, answered as a reason code; and the part-of-day rule of subject kinds.

#include "document/course_doc.h"
#include "rules/course_check.h"

namespace quorvan {

namespace {

// Same day and same part of day, whatever the period; moving inside one such half-day leaves that
// half-day's count unchanged.
bool SameDayAndPart(Timeslice a, Timeslice b) { return a.day == b.day && a.part == b.part; }
// Same part and period, on any day.
bool SameSlot(Timeslice a, Timeslice b) { return a.part == b.part && a.period == b.period; }

}  // namespace

// Answers the reason code of one step for moving lesson x from x.ts to target, or kPassed; each
// step applies only when its check_ flag is set, except kTeacherBusy and kRoomBusy, which always
// apply.
int CourseCheck::StepReason(RuleStep step, const jgCourseAll& x, Timeslice target) const {
    const Timeslice from = x.ts;
    // The reason when `refused`, kPassed otherwise.
    auto when = [](bool refused, int code) { return refused ? code : kPassed; };
    switch (step) {
        case RuleStep::kLock:
            // Depends only on the lesson's own lock, not on the target.
            return when(check_lock && x.lock != 0, kReasonLocked);
        case RuleStep::kBanjiSlot:
            return when(check_banji_kepai && !IsBanjiSlotOpen(x.banji, target), kReasonBanjiSlot);
        case RuleStep::kBanjiHuchi:
            return when(check_banji_huchi && !BanjiHuchiOk(x.banji, target), kReasonBanjiHuchi);
        case RuleStep::kTeacherSlot:
            return when(check_teacher_kepai && !IsTeacherSlotOpen(x.teacher, target), kReasonTeacherSlot);
        case RuleStep::kTeacherLianpai:
            return when(check_teacher_liangpai && !TeacherLianpaiOkExcept(x.teacher, from, target),
                        kReasonTeacherLianpai);
        case RuleStep::kTeacherBusy:
            return when(IsTeacherBusy(x.teacher, target), kReasonTeacherBusy);
        case RuleStep::kTeacherDayHalf:
            // Skipped within the same day and part, for example moving from period 2 to period 4
            // there, since the lesson already counts in that half-day.
            return when(check_teacher_day_num && !SameDayAndPart(from, target) &&
                            !TeacherWubieDayNumOk(x.teacher, target),
                        kReasonTeacherDayNum);
        case RuleStep::kTeacherDayWhole:
            // Passes 0 for both with_ arguments, so TeacherDayNumOk lets any target in part 0 or
            // part 3 through.
            return when(
                check_teacher_day_num && from.day != target.day && !TeacherDayNumOk(x.teacher, target, 0, 0),
                kReasonTeacherDayNum);
        case RuleStep::kTeacherKejie:
            return when(check_teacher_week_kejie_num && !SameSlot(from, target) &&
                            !TeacherWeekKejieNumOk(x.teacher, target),
                        kReasonTeacherKejieNum);
        case RuleStep::kTeacherWubie:
            return when(check_teacher_week_wubie_num && from.part != target.part &&
                            !TeacherWeekWubieNumOk(x.teacher, target),
                        kReasonTeacherWubieNum);
        case RuleStep::kTeacherHuchi:
            return when(check_teacher_kejie_huchi && !TeacherHuchiOk(x.teacher, target), kReasonTeacherHuchi);
        case RuleStep::kFixed:
            // Tests the source cell: a lesson sitting in a fixed slot of its subject may not leave
            // it.
            return when(check_guding && IsFixedLessonSlot(x.banji, x.subject, from), kReasonFixed);
        case RuleStep::kSubjectSlot:
            return when(check_subject_kepai && !IsSubjectSlotOpen(x.banji, x.subject, target),
                        kReasonSubjectSlot);
        case RuleStep::kSubjectJiange:
            return when(
                check_subject_jiange_daynum && !SubjectJiangeOkExcept(x.banji, x.subject, from, target),
                kReasonSubjectJiange);
        case RuleStep::kSubjectDayHalf:
            return when(check_subject_day_num && !SameDayAndPart(from, target) &&
                            !SubjectWubieDayNumOk(x.banji, x.subject, target),
                        kReasonSubjectDayNum);
        case RuleStep::kSubjectDayWhole:
            return when(check_subject_day_num && from.day != target.day &&
                            !SubjectDayNumOk(x.banji, x.subject, target.day),
                        kReasonSubjectDayNum);
        case RuleStep::kSubjectQuanxiao:
            // Moving a lesson onto its own cell passes; otherwise the lessons already at target
            // must number fewer than the school-wide limit.
            return when(check_subject_quanxiao && from != target && !SubjectQuanxiaoOk(x.subject, target, 0),
                        kReasonSubjectQuanxiao);
        case RuleStep::kSubjectKejie:
            return when(check_subject_week_kejie_num && !SameSlot(from, target) &&
                            !SubjectWeekKejieNumOk(x.banji, x.subject, target),
                        kReasonSubjectKejieNum);
        case RuleStep::kSubjectWubie:
            return when(check_subject_week_wubie_num && from.part != target.part &&
                            !SubjectWeekWubieNumOk(x.banji, x.subject, target),
                        kReasonSubjectWubieNum);
        case RuleStep::kSubjectDayHuchi:
            return when(check_subject_day_huchi && from.day != target.day &&
                            !SubjectDayHuchiOk(x.banji, x.subject, target),
                        kReasonSubjectDayHuchi);
        case RuleStep::kRoomBusy:
            // IsJiaoshiBanjiBusy treats an empty room id as busy, so a lesson without a room gets
            // kReasonRoomBusy here.
            return when(IsJiaoshiBanjiBusy(x.JiaoshiBanji, target), kReasonRoomBusy);
        case RuleStep::kChangdiSlot:
            return when(check_changdi_kepai && !IsChangdiSlotOpen(x.JiaoshiBanji, target),
                        kReasonChangdiSlot);
    }
    // Reached only for a step value that no case names.
    return kPassed;
}

// Runs the steps in the given order and reports the first refusal, so the order decides which
// reason the caller sees; an empty span passes.
int CourseCheck::StepsReason(std::span<const RuleStep> steps, const jgCourseAll& x, Timeslice target) const {
    for (RuleStep step : steps) {
        const int reason = StepReason(step, x, target);
        if (reason != kPassed) return reason;
    }
    return kPassed;
}

// Answers the refusal text for putting a lesson of the subject in this part, or an empty string
// when allowed; an unknown subject counts as type 0, which allows every part, type 1 allows parts
// 1 and 2, type 2 only part 0 and type 3 only part 3.
QString CourseCheck::SubjectKindRuleText(const QString& subject, int part) const {
    const SubjectInfoTable& subjects = Data().tables.SubjectInfo;
    const int at = subjects.FindById(subject);
    switch (at < 0 ? 0 : subjects.ById()[at].type) {
        case 1:
            if (part != 1 && part != 2) return QString::fromUtf8("正课只能安排在上午或下午时段!");
            break;
        case 2:
            if (part != 0) return QString::fromUtf8("早读课只能安排在早读时段!");
            break;
        case 3:
            if (part != 3) return QString::fromUtf8("晚自习只能安排在晚上时段!");
            break;
        default:
            break;
    }
    return QString();
}

}  // namespace quorvan
