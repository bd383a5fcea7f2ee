/*
 * Binds the class course, teacher course and head-teacher views to their command ids in the
 * shell's handlers, so each id opens that form.
 */
#include "forms/assignment/views/assignment_forms_entry.h"

#include "forms/assignment/views/banzhuren_view.h"
#include "forms/assignment/views/grade_xuanke_view.h"
#include "forms/assignment/views/teacher_xuanke_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

void RegisterAssignmentForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32784, BindForm<CGradeXuankeView>());
    handlers.RegisterForm(32790, BindForm<CTeacherXuankeView>());
    handlers.RegisterForm(32793, BindForm<CBanzhurenView>());
}

}  // namespace quorvan
