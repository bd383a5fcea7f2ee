#include "forms/basic/views/basic_forms_entry.h"

#include "forms/basic/views/grade_info_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

namespace {

template <class View>
FormBinding BindForm() {
    return FormBinding{[](CCourseDoc& doc) -> QWidget* { return new View(doc); }, nullptr,
                       [](QWidget* view) { static_cast<View*>(view)->InitialUpdate(); }};
}

}  // namespace

void RegisterBasicForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32774, BindForm<CGradeInfoView>());
}

}  // namespace quorvan
