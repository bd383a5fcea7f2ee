/*
 * Binds eight examination view classes to the shell's command handlers through BindForm, one
 * command number for each view type.
 */
#include "exams/views/exam_forms_entry.h"

#include "exams/views/exam_link_views.h"
#include "exams/views/exam_record_views.h"
#include "exams/views/kaochang_teacher_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

// Each call pairs one number with one view type, and no number is used twice in this list.
void RegisterExamForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32847, BindForm<CChangciInfoView>());
    handlers.RegisterForm(32848, BindForm<CXiangmuInfoView>());
    handlers.RegisterForm(32849, BindForm<CKaochangInfoView>());
    handlers.RegisterForm(32855, BindForm<CXiangmuKaochangView>());
    handlers.RegisterForm(32856, BindForm<CXiangmuTeacherView>());
    handlers.RegisterForm(32857, BindForm<CKaochangBanjiView>());
    handlers.RegisterForm(32858, BindForm<CKaochangTeacherView>());
    handlers.RegisterForm(32862, BindForm<CTeacherJiankaoCishuView>());
}

}  // namespace quorvan
