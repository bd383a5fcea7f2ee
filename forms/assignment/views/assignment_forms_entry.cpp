#include "forms/assignment/views/assignment_forms_entry.h"

#include "forms/assignment/views/banzhuren_view.h"
#include "forms/assignment/views/grade_xuanke_view.h"
#include "forms/assignment/views/teacher_xuanke_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

namespace {
template <class View>
FormBinding BindAssignmentForm() {
    return FormBinding{[](CCourseDoc& doc) -> QWidget* { return new View(doc); }, nullptr,
                       [](QWidget* view) { static_cast<View*>(view)->InitialUpdate(); }};
}
}  // namespace

void RegisterAssignmentForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32784, BindAssignmentForm<CGradeXuankeView>());
    handlers.RegisterForm(32790, BindAssignmentForm<CTeacherXuankeView>());
    handlers.RegisterForm(32793, BindAssignmentForm<CBanzhurenView>());
}

}  // namespace quorvan
