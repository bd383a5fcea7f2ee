#include "forms/constraints/views/register_setter_forms.h"

#include "forms/constraints/views/pair_exclusion_view.h"
#include "forms/constraints/views/subject_limit_view.h"
#include "forms/constraints/views/teacher_limit_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

namespace {

template <class View, class Kind>
FormBinding BindSetterForm(Kind kind) {
    return FormBinding{[kind](CCourseDoc& doc) -> QWidget* { return new View(doc, kind); }, nullptr,
                       [](QWidget* view) { static_cast<View*>(view)->InitialUpdate(); }};
}

}  // namespace

void RegisterConstraintSetterForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32893, BindSetterForm<SubjectLimitView>(SubjectLimitKind::kPerDay));
    handlers.RegisterForm(32895, BindSetterForm<SubjectLimitView>(SubjectLimitKind::kWeekPerPeriod));
    handlers.RegisterForm(32896, BindSetterForm<SubjectLimitView>(SubjectLimitKind::kWeekPerPart));
    handlers.RegisterForm(32899, BindSetterForm<TeacherLimitView>(TeacherLimitKind::kPerDay));
    handlers.RegisterForm(32900, BindSetterForm<TeacherLimitView>(TeacherLimitKind::kWeekPerPeriod));
    handlers.RegisterForm(32901, BindSetterForm<TeacherLimitView>(TeacherLimitKind::kWeekPerPart));
    handlers.RegisterForm(32881, BindSetterForm<TeacherLimitView>(TeacherLimitKind::kConsecutive));
    handlers.RegisterForm(32902, BindSetterForm<PairExclusionView>(PairExclusionForm::Members::kClasses));
    handlers.RegisterForm(32802, BindSetterForm<PairExclusionView>(PairExclusionForm::Members::kTeachers));
}

}  // namespace quorvan
