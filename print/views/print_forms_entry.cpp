#include "print/views/print_forms_entry.h"

#include "print/views/print_course_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

void RegisterPrintForms(CommandHandlers& handlers) {
    handlers.RegisterForm(
        32819, FormBinding{[](CCourseDoc& doc) -> QWidget* { return new CPrintCourseView(doc); }, nullptr,
                           [](QWidget* view) { static_cast<CPrintCourseView*>(view)->InitialUpdate(); }});
}

}  // namespace quorvan
