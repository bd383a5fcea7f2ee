/*
 * Binds the constraint form views to their ribbon commands. Each RegisterForm call pairs one
 * command number with the view type handed to BindForm.
 */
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

// No view here takes a kind argument, so BindForm is called without one. Each command number
// appears only once in this list.
void RegisterConstraintForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32795, BindForm<CSubjectResView>());
    handlers.RegisterForm(32801, BindForm<CTeacherResView>());
    handlers.RegisterForm(32865, BindForm<CBanzhuren_guding_timeslice_View>());
    handlers.RegisterForm(32885, BindForm<banji_res_kepai_view>());
    handlers.RegisterForm(32904, BindForm<changdi_res_kepai_view>());
    handlers.RegisterForm(32798, BindForm<CSubjectLiantangView>());
    handlers.RegisterForm(32797, BindForm<CSubjectResDayHuchiView>());
    handlers.RegisterForm(32796, BindForm<CSubjectResQuanxiaoView>());
    handlers.RegisterForm(32880, BindForm<subject_res_jiange_daynum_view>());
    handlers.RegisterForm(32818, BindForm<CZhengkeZaoduView>());
}

}  // namespace quorvan
