#pragma once
// The ribbon rows of the special-course forms.

namespace quorvan {

class CommandHandlers;

void RegisterCourseKindForms(CommandHandlers& handlers);

}  // namespace quorvan
