#include "print/views/print_forms_entry.h"

#include "print/views/print_course_hang_view.h"
#include "print/views/print_course_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

namespace {

template <class View>
FormBinding BindPrintForm() {
    return FormBinding{[](CCourseDoc& doc) -> QWidget* { return new View(doc); }, nullptr,
                       [](QWidget* view) { static_cast<View*>(view)->InitialUpdate(); }};
}

}  // namespace

void RegisterPrintForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32819, BindPrintForm<CPrintCourseView>());
    handlers.RegisterForm(32886, BindPrintForm<print_course_hang_view>());
}

}  // namespace quorvan
