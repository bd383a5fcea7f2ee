#include "forms/coursekinds/views/coursekind_forms_entry.h"

#include "forms/coursekinds/views/danshuangke_view.h"
#include "forms/coursekinds/views/hebanke_view.h"
#include "forms/coursekinds/views/zuheke_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

namespace {
template <class View>
FormBinding BindCourseKindForm() {
    return FormBinding{[](CCourseDoc& doc) -> QWidget* { return new View(doc); }, nullptr,
                       [](QWidget* view) { static_cast<View*>(view)->InitialUpdate(); }};
}
}  // namespace

void RegisterCourseKindForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32792, BindCourseKindForm<CDanshuangkeView>());
    handlers.RegisterForm(32791, BindCourseKindForm<CHebankeView>());
    handlers.RegisterForm(32869, BindCourseKindForm<ZuhekeView>());
}

}  // namespace quorvan
