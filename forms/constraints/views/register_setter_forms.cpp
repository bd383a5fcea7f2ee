/*
 * Binds the limit-setting views and the pair exclusion views to their ribbon commands.
 */
#include "forms/constraints/views/register_setter_forms.h"

#include "forms/constraints/views/pair_exclusion_view.h"
#include "forms/constraints/views/subject_limit_view.h"
#include "forms/constraints/views/teacher_limit_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

// One view class serves several commands, and each call hands BindForm a different kind or member
// set. SubjectLimitView is bound three times, TeacherLimitView four times and PairExclusionView
// twice, each time with its own argument.
void RegisterConstraintSetterForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32893, BindForm<SubjectLimitView>(SubjectLimitKind::kPerDay));
    handlers.RegisterForm(32895, BindForm<SubjectLimitView>(SubjectLimitKind::kWeekPerPeriod));
    handlers.RegisterForm(32896, BindForm<SubjectLimitView>(SubjectLimitKind::kWeekPerPart));
    handlers.RegisterForm(32899, BindForm<TeacherLimitView>(TeacherLimitKind::kPerDay));
    handlers.RegisterForm(32900, BindForm<TeacherLimitView>(TeacherLimitKind::kWeekPerPeriod));
    handlers.RegisterForm(32901, BindForm<TeacherLimitView>(TeacherLimitKind::kWeekPerPart));
    handlers.RegisterForm(32881, BindForm<TeacherLimitView>(TeacherLimitKind::kConsecutive));
    handlers.RegisterForm(32902, BindForm<PairExclusionView>(PairExclusionForm::Members::kClasses));
    handlers.RegisterForm(32802, BindForm<PairExclusionView>(PairExclusionForm::Members::kTeachers));
}

}  // namespace quorvan
