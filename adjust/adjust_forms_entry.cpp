#include "adjust/adjust_forms_entry.h"

#include "adjust/tiaoke_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

void RegisterAdjustForms(CommandHandlers& handlers) {
    handlers.RegisterForm(
        32812, FormBinding{[](CCourseDoc& doc) -> QWidget* { return new CTiaokeView(doc); }, nullptr,
                           [](QWidget* view) { static_cast<CTiaokeView*>(view)->InitialUpdate(); }});
}

}  // namespace quorvan
