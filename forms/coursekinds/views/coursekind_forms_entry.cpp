/*
 * Registers the three special-course form views with the shell's command handlers, binding each
 * view class to its command id through BindForm.
 */
#include "forms/coursekinds/views/coursekind_forms_entry.h"

#include "forms/coursekinds/views/danshuangke_view.h"
#include "forms/coursekinds/views/hebanke_view.h"
#include "forms/coursekinds/views/zuheke_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

void RegisterCourseKindForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32792, BindForm<CDanshuangkeView>());
    handlers.RegisterForm(32791, BindForm<CHebankeView>());
    handlers.RegisterForm(32869, BindForm<ZuhekeView>());
}

}  // namespace quorvan
