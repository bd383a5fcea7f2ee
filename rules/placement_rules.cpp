// The rules of the placement checks, each gated by its switch (the busy tests always apply).

#include "rules/placement_rules.h"

namespace quorvan::placement {

// Maps one rule to its reason code. Each gated rule passes whenever its switch is off, while the
// three busy rules are always tested. A value not handled by the switch passes.
int RuleReason(const CourseCheck& c, Rule rule, const jgCourseAll& u, Timeslice at) {
    // Turns a refusal into the given code, and anything else into kPassed.
    auto when = [](bool refused, int code) { return refused ? code : CourseCheck::kPassed; };
    switch (rule) {
        case Rule::kBanjiBusy:
            // Tested without a switch: a class that already has a lesson in the cell always
            // refuses.
            return when(c.IsBanjiBusy(u.banji, at), CourseCheck::kReasonBanjiBusy);
        case Rule::kBanjiSlot:
            return when(c.check_banji_kepai && !c.IsBanjiSlotOpen(u.banji, at),
                        CourseCheck::kReasonBanjiSlot);
        case Rule::kBanjiHuchi:
            return when(c.check_banji_huchi && !c.BanjiHuchiOk(u.banji, at), CourseCheck::kReasonBanjiHuchi);
        case Rule::kTeacherBusy:
            return when(c.IsTeacherBusy(u.teacher, at), CourseCheck::kReasonTeacherBusy);
        case Rule::kTeacherBusyInWeek:
            // Unlike kTeacherBusy, only lessons in the lesson's own week side `ds` count.
            return when(c.IsTeacherBusyInWeek(u.teacher, at, u.ds), CourseCheck::kReasonTeacherBusy);
        case Rule::kTeacherSlot:
            return when(c.check_teacher_kepai && !c.IsTeacherSlotOpen(u.teacher, at),
                        CourseCheck::kReasonTeacherSlot);
        case Rule::kTeacherLianpai:
            return when(c.check_teacher_liangpai && !c.TeacherLianpaiOk(u.teacher, at),
                        CourseCheck::kReasonTeacherLianpai);
        case Rule::kTeacherDayNum:
            // One reason covers two limits: the teacher's count per part of day and the count per
            // day. Either one failing refuses.
            return when(c.check_teacher_day_num && (!c.TeacherWubieDayNumOk(u.teacher, at) ||
                                                    !c.TeacherDayNumOk(u.teacher, at, 0, 0)),
                        CourseCheck::kReasonTeacherDayNum);
        case Rule::kTeacherKejie:
            return when(c.check_teacher_week_kejie_num && !c.TeacherWeekKejieNumOk(u.teacher, at),
                        CourseCheck::kReasonTeacherKejieNum);
        case Rule::kTeacherWubie:
            return when(c.check_teacher_week_wubie_num && !c.TeacherWeekWubieNumOk(u.teacher, at),
                        CourseCheck::kReasonTeacherWubieNum);
        case Rule::kTeacherHuchi:
            return when(c.check_teacher_kejie_huchi && !c.TeacherHuchiOk(u.teacher, at),
                        CourseCheck::kReasonTeacherHuchi);
        case Rule::kSubjectSlot:
            return when(c.check_subject_kepai && !c.IsSubjectSlotOpen(u.banji, u.subject, at),
                        CourseCheck::kReasonSubjectSlot);
        case Rule::kSubjectJiange:
            return when(c.check_subject_jiange_daynum && !c.SubjectJiangeOk(u.banji, u.subject, at),
                        CourseCheck::kReasonSubjectJiange);
        case Rule::kSubjectDayNum:
            // As for teachers, the per-part-of-day limit and the per-day limit both have to hold,
            // and both report the same reason code.
            return when(c.check_subject_day_num && (!c.SubjectWubieDayNumOk(u.banji, u.subject, at) ||
                                                    !c.SubjectDayNumOk(u.banji, u.subject, at.day)),
                        CourseCheck::kReasonSubjectDayNum);
        case Rule::kSubjectQuanxiao:
            // The school-wide test uses only the subject and the cell, not the lesson's class.
            return when(c.check_subject_quanxiao && !c.SubjectQuanxiaoOk(u.subject, at, 0),
                        CourseCheck::kReasonSubjectQuanxiao);
        case Rule::kSubjectKejie:
            return when(c.check_subject_week_kejie_num && !c.SubjectWeekKejieNumOk(u.banji, u.subject, at),
                        CourseCheck::kReasonSubjectKejieNum);
        case Rule::kSubjectWubie:
            return when(c.check_subject_week_wubie_num && !c.SubjectWeekWubieNumOk(u.banji, u.subject, at),
                        CourseCheck::kReasonSubjectWubieNum);
        case Rule::kSubjectDayHuchi:
            return when(c.check_subject_day_huchi && !c.SubjectDayHuchiOk(u.banji, u.subject, at),
                        CourseCheck::kReasonSubjectDayHuchi);
    }
    // Reached only for a rule value that the switch does not handle.
    return CourseCheck::kPassed;
}

}  // namespace quorvan::placement
