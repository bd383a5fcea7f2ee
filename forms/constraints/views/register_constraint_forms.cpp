#include "forms/constraints/views/register_constraint_forms.h"

#include "forms/constraints/views/availability_view.h"
#include "forms/constraints/views/banzhuren_guding_timeslice_view.h"
#include "forms/constraints/views/subject_liantang_view.h"
#include "forms/constraints/views/subject_res_day_huchi_view.h"
#include "forms/constraints/views/subject_res_jiange_daynum_view.h"
#include "forms/constraints/views/subject_res_quanxiao_view.h"
#include "forms/constraints/views/subject_res_view.h"
#include "forms/constraints/views/teacher_res_view.h"
#include "forms/constraints/views/zhengke_zaodu_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

namespace {
template <class View>
FormBinding BindConstraintForm() {
    return FormBinding{[](CCourseDoc& doc) -> QWidget* { return new View(doc); }, nullptr,
                       [](QWidget* view) { static_cast<View*>(view)->InitialUpdate(); }};
}
}  // namespace

void RegisterConstraintForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32795, BindConstraintForm<CSubjectResView>());
    handlers.RegisterForm(32801, BindConstraintForm<CTeacherResView>());
    handlers.RegisterForm(32865, BindConstraintForm<CBanzhuren_guding_timeslice_View>());
    handlers.RegisterForm(32885, BindConstraintForm<banji_res_kepai_view>());
    handlers.RegisterForm(32904, BindConstraintForm<changdi_res_kepai_view>());
    handlers.RegisterForm(32798, BindConstraintForm<CSubjectLiantangView>());
    handlers.RegisterForm(32797, BindConstraintForm<CSubjectResDayHuchiView>());
    handlers.RegisterForm(32796, BindConstraintForm<CSubjectResQuanxiaoView>());
    handlers.RegisterForm(32880, BindConstraintForm<subject_res_jiange_daynum_view>());
    handlers.RegisterForm(32818, BindConstraintForm<CZhengkeZaoduView>());
}

}  // namespace quorvan
