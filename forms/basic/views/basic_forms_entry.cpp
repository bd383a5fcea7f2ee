/*
 * Registers each base-data form's window with the command handlers under its own command id,
 * binding the command to the view class through BindForm.
 */
#include "forms/basic/views/basic_forms_entry.h"

#include "forms/basic/views/banji_info_view.h"
#include "forms/basic/views/grade_info_view.h"
#include "forms/basic/views/jintie_view.h"
#include "forms/basic/views/kind_views.h"
#include "forms/basic/views/school_info_view.h"
#include "forms/basic/views/subject_info_view.h"
#include "forms/basic/views/teacher_info_view.h"
#include "forms/basic/views/time_views.h"
#include "forms/basic/views/zuoxi_shijian_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

void RegisterBasicForms(CommandHandlers& handlers) {
    // There are fourteen registrations: each command id maps to one view class, and no id or class
    // appears twice.
    handlers.RegisterForm(32782, BindForm<CSchoolInfoView>());
    handlers.RegisterForm(32771, BindForm<CSubjectInfoView>());
    handlers.RegisterForm(32774, BindForm<CGradeInfoView>());
    handlers.RegisterForm(32777, BindForm<CBanjiInfoView>());
    handlers.RegisterForm(32807, BindForm<CJiaoshiInfoView>());
    handlers.RegisterForm(32808, BindForm<CJiaoshiBanjiInfoView>());
    handlers.RegisterForm(32875, BindForm<BanzhurenTypeView>());
    handlers.RegisterForm(32874, BindForm<zhicheng_info_view>());
    handlers.RegisterForm(32781, BindForm<CJiaoyanInfoView>());
    handlers.RegisterForm(32780, BindForm<CTeacherInfoView>());
    handlers.RegisterForm(32870, BindForm<jintie_view>());
    handlers.RegisterForm(32864, BindForm<kejie_info_view>());
    handlers.RegisterForm(32889, BindForm<jiaoyan_huodong_ts_view>());
    handlers.RegisterForm(32836, BindForm<CZuoxiShijianView>());
}

}  // namespace quorvan
