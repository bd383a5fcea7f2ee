/*
 * Registers the three adjustment forms with the command handlers. The two copy forms are bound
 * directly, and the adjustment view is bound through a factory that gives each new view the
 * change-print hook.
 */
#include "adjust/adjust_forms_entry.h"

#include "adjust/copy_course_views.h"
#include "adjust/tiaoke_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

void RegisterAdjustForms(CommandHandlers& handlers, ChangesPrintHook printChanges) {
    handlers.RegisterForm(32907, BindForm<copy_course_day_view>());
    handlers.RegisterForm(32905, BindForm<copy_course_kejie_view>());
    // The lambda captures printChanges by value, so every view built later gets the hook passed
    // here. An empty hook is handed on as it is.
    handlers.RegisterForm(32812, BindFormWith<CTiaokeView>([printChanges](CCourseDoc& doc) {
                              auto* view = new CTiaokeView(doc);
                              view->SetChangesPrint(printChanges);
                              return view;
                          }));
}

}  // namespace quorvan
